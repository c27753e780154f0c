/*
 * Feeds argument lists to ParseCommandLine and checks the command it picks, the problem text it
 * gives and the options it reads for rename. A test's _data function fills a table, then the test
 * body runs once per row and fetches the columns by name, so the names and types in both must
 * agree. The lists begin with the command word, without a program name. Rows that expect a problem
 * belong in the first table, because the second test demands an empty problem before it compares
 * options.
 */
#include "cli/CommandLine.h"

#include <QTest>

using cli::Command;
using cli::CommandLine;
using cli::ParseCommandLine;

// A column type has to fit in a QVariant; without this line addColumn and QFETCH would not compile
// for Command.
Q_DECLARE_METATYPE(Command)

class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void choosesCommand_data();
    void choosesCommand();
    void readsRenameOptions_data();
    void readsRenameOptions();
};

// Rows with a problem still name the expected command, so a refused command line must carry its
// command along with the message.
void TestCommandLine::choosesCommand_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("problem"); // empty: none

    QTest::newRow("nothing") << QStringList{} << Command::Window << "";
    // Arguments that name no command give Window without a problem, so "-platform" is let through
    // here and not reported as an unknown option.
    QTest::newRow("Qt's own option")
        << QStringList{"-platform", "offscreen"} << Command::Window << "";
    // Here "rename" is the value of -session; a command word counts when it comes first.
    QTest::newRow("session") << QStringList{"-session", "rename"} << Command::Window << "";
    // The command must match the whole word, or "rename.jpg" would be taken for rename followed by
    // nothing.
    QTest::newRow("a file named like no command")
        << QStringList{"rename.jpg"} << Command::Window << "";
    QTest::newRow("version") << QStringList{"--version"} << Command::Version << "";
    QTest::newRow("help") << QStringList{"--help"} << Command::Help << "";
    QTest::newRow("version with more")
        << QStringList{"--version", "x"} << Command::Version << "unexpected argument x";
    QTest::newRow("undo") << QStringList{"undo"} << Command::Undo << "";
    QTest::newRow("undo dry") << QStringList{"undo", "--dry-run"} << Command::Undo << "";
    QTest::newRow("undo with a path")
        << QStringList{"undo", "a.jpg"} << Command::Undo << "unexpected argument a.jpg";
    QTest::newRow("undo unknown option")
        << QStringList{"undo", "-f"} << Command::Undo << "unknown option -f";
    QTest::newRow("undo list") << QStringList{"undo", "--list"} << Command::Undo << "";
    QTest::newRow("undo a run") << QStringList{"undo", "--run=r1", "-n"} << Command::Undo << "";
    QTest::newRow("undo a run not named")
        << QStringList{"undo", "--run"} << Command::Undo << "--run needs a value";
    // This row has --list before the other option and the next row has it after, so the refusal
    // must not depend on order.
    QTest::newRow("undo list with more") << QStringList{"undo", "--list", "--run", "r1"}
                                         << Command::Undo << "--list takes no other option";
    QTest::newRow("undo list as JSON") << QStringList{"undo", "--json", "--list"} << Command::Undo
                                       << "--list takes no other option";
    // -n is an option, so no path is left once it is read.
    QTest::newRow("no PATH") << QStringList{"rename", "-n"} << Command::Rename << "no PATH given";
    QTest::newRow("unknown option")
        << QStringList{"rename", "--force", "a.jpg"} << Command::Rename << "unknown option --force";
    // Short options cannot be joined: "-dn" is reported as one unknown option, not read as -d and
    // -n.
    QTest::newRow("bundled short options")
        << QStringList{"rename", "-dn", "a.jpg"} << Command::Rename << "unknown option -dn";
    // The option stands last, so there is no argument to take as its value.
    QTest::newRow("value missing")
        << QStringList{"rename", "a.jpg", "-p"} << Command::Rename << "-p needs a value";
    // 0 and 1001 lie just outside the range; the second test accepts 1 and 1000. The message
    // repeats the refused value.
    QTest::newRow("start 0") << QStringList{"rename", "--start", "0", "a"} << Command::Rename
                             << "--start must be a whole number from 1 to 1000, not 0";
    QTest::newRow("start 1001") << QStringList{"rename", "--start=1001", "a"} << Command::Rename
                                << "--start must be a whole number from 1 to 1000, not 1001";
    QTest::newRow("step 0") << QStringList{"rename", "--step", "0", "a"} << Command::Rename
                            << "--step must be a whole number from 1 to 1000, not 0";
    QTest::newRow("digits 6") << QStringList{"rename", "--digits", "6", "a"} << Command::Rename
                              << "--digits must be a whole number from 1 to 5, not 6";
    // The whole text must be a number; reading up to the first letter would accept this as 2.
    QTest::newRow("digits not a number")
        << QStringList{"rename", "--digits", "2x", "a"} << Command::Rename
        << "--digits must be a whole number from 1 to 5, not 2x";
    // The message uses the long name though -s was typed, unlike the missing value above, which is
    // reported as "-p".
    QTest::newRow("separator") << QStringList{"rename", "-s", ".", "a"} << Command::Rename
                               << "--separator must be - or _, not .";
    QTest::newRow("empty PATH") << QStringList{"rename", "a.jpg", ""} << Command::Rename
                                << "a PATH is empty";
    // After -- arguments are taken as paths as they stand, but an empty one is still refused.
    QTest::newRow("empty PATH after --")
        << QStringList{"rename", "--", ""} << Command::Rename << "a PATH is empty";
    // An empty value differs from a missing one: -o does get its argument, and the argument is
    // then found to be empty.
    QTest::newRow("empty copy folder")
        << QStringList{"rename", "-o", "", "a"} << Command::Rename << "--copy-to needs a folder";
}

void TestCommandLine::choosesCommand()
{
    QFETCH(QStringList, args);
    QFETCH(Command, command);
    QFETCH(QString, problem);
    const CommandLine line = ParseCommandLine(args);
    QCOMPARE(line.What, command);
    QCOMPARE(line.Problem, problem);
}

void TestCommandLine::readsRenameOptions_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<bool>("date");
    // One list for three numbers keeps the rows short; the order must match the list built in
    // readsRenameOptions.
    QTest::addColumn<QList<int>>("numbers"); // start, step, digits
    QTest::addColumn<QString>("copyTo");
    QTest::addColumn<bool>("dryRun");
    QTest::addColumn<bool>("allKinds");
    QTest::addColumn<QStringList>("paths");

    // With no options, the numbers are all 1 and the texts and switches are empty or off.
    QTest::newRow("defaults") << QStringList{"rename", "a.jpg"} << ""
                              << "" << false << QList<int>{1, 1, 1} << "" << false << false
                              << QStringList{"a.jpg"};
    QTest::newRow("short") << QStringList{"rename", "-p",  "Trip", "-d", "-s", "_",
                                          "-o",     "out", "-n",   "-a", "a",  "b"}
                           << "Trip"
                           << "_" << true << QList<int>{1, 1, 1} << "out" << true << true
                           << QStringList{"a", "b"};
    // A value may itself start with a dash, as "-" does after --prefix. Paths may stand between
    // options: x and y are collected in order.
    QTest::newRow("long, at the bounds")
        << QStringList{"rename",    "x",      "--prefix", "-",         "--separator", "-",
                       "--start",   "1000",   "--step",   "1",         "--digits",    "5",
                       "--copy-to", "/tmp/o", "--date",   "--dry-run", "y",           "--all-kinds"}
        << "-"
        << "-" << true << QList<int>{1000, 1, 5} << "/tmp/o" << true << true
        << QStringList{"x", "y"};
    // The text splits at the first = alone, so the prefix is "a=b". Behind -- the words -n and -a
    // are paths, which is why both switches stay false.
    QTest::newRow("with =, and paths after --")
        << QStringList{"rename", "--prefix=a=b", "--step=1000", "--", "-n", "-a", "-"} << "a=b"
        << "" << false << QList<int>{1, 1000, 1} << "" << false << false
        << QStringList{"-n", "-a", "-"};
    QTest::newRow("the last value counts")
        << QStringList{"rename", "-s", "-", "-s", "_", "-p", "x", "-p", "y", "a"} << "y"
        << "_" << false << QList<int>{1, 1, 1} << "" << false << false << QStringList{"a"};
}

void TestCommandLine::readsRenameOptions()
{
    QFETCH(QStringList, args);
    QFETCH(QString, prefix);
    QFETCH(QString, separator);
    QFETCH(bool, date);
    QFETCH(QList<int>, numbers);
    QFETCH(QString, copyTo);
    QFETCH(bool, dryRun);
    QFETCH(bool, allKinds);
    QFETCH(QStringList, paths);
    const CommandLine line = ParseCommandLine(args);
    // Compared first, so that a row refused by mistake fails with the parser's own message.
    QCOMPARE(line.Problem, QString());
    QCOMPARE(line.What, Command::Rename);
    QCOMPARE(line.Scheme.Prefix, prefix);
    QCOMPARE(line.Scheme.Sep.Text, separator);
    // The flag must be set exactly when a separator was given.
    QCOMPARE(line.Scheme.Sep.Flag, !separator.isEmpty());
    QCOMPARE(line.Scheme.AddDate, date);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE((QList<int>{line.Scheme.Start, line.Scheme.Increment, line.Scheme.Digits}), numbers);
    QCOMPARE(line.CopyTo, copyTo);
    QCOMPARE(line.DryRun, dryRun);
    QCOMPARE(line.AllKinds, allKinds);
    QCOMPARE(line.Paths, paths);
}

// Runs with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_commandline.moc"
