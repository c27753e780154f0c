#include "TestSupport.h"

#include <QDir>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

using testsupport::WriteFile;

struct Result
{
    int Exit = -1;
    QStringList Out;
    QStringList Err;
};

QStringList Lines(const QByteArray& bytes)
{
    QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Every file of a folder with its bytes.
QMap<QString, QByteArray> Contents(const QString& folder)
{
    QMap<QString, QByteArray> files;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden))
        files.insert(name, ReadAll(dir.filePath(name)));
    return files;
}

// A temporary tree with pics/ and out/, and the program run in it with no display: any
// attempt to start a window fails on the made-up platform name.
struct Cli
{
    QTemporaryDir root;
    QString pics = root.path() + "/pics/";
    QString out = root.path() + "/out/";
    QString journal = root.path() + "/state/quentora/journal";

    Cli()
    {
        QDir(root.path()).mkpath("pics");
        QDir(root.path()).mkpath("out");
        QDir(root.path()).mkpath("home");
    }

    void start(QProcess& p, const QStringList& args) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.insert("QT_QPA_PLATFORM", "no-such-platform");
        env.insert("HOME", root.path() + "/home");
        env.insert("XDG_STATE_HOME", root.path() + "/state");
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(root.path());
        p.start(QUENTORA_EXE, args);
    }

    Result run(const QStringList& args) const
    {
        QProcess p;
        start(p, args);
        Result r;
        if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit)
            return r;
        r.Exit = p.exitCode();
        r.Out = Lines(p.readAllStandardOutput());
        r.Err = Lines(p.readAllStandardError());
        return r;
    }

    bool write(const QMap<QString, QByteArray>& files) const
    {
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            if (!WriteFile(pics + it.key(), it.value()))
                return false;
        }
        return true;
    }
};

} // namespace

class TestCli : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void versionAndHelp();
    void usageErrorsTouchNothing_data();
    void usageErrorsTouchNothing();
    void dryRunForetellsTheRunWhichUndoTakesBack();
    void copyNeverReplaces();
    void folderOrderMaskAndDuplicates();
    void interruptStopsBetweenFiles();
    void everyEscapePrintedIsListed();
};

void TestCli::versionAndHelp()
{
    Cli cli;
    const Result version = cli.run({"--version"});
    QCOMPARE(version.Exit, 0);
    QCOMPARE(version.Out, QStringList{"Quentora 2.2"});
    QCOMPARE(version.Err, QStringList{});

    const Result help = cli.run({"--help"});
    QCOMPARE(help.Exit, 0);
    const QString text = help.Out.join('\n');
    for (const char* part :
         {"quentora rename", "quentora undo", "--prefix", "--date", "--separator", "--start",
          "--step", "--digits", "--copy-to", "--dry-run"})
        QVERIFY2(text.contains(QLatin1String(part)), part);
    QCOMPARE(help.Err, QStringList{});
}

void TestCli::usageErrorsTouchNothing_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("problem");

    QTest::newRow("unknown option")
        << QStringList{"rename", "--force", "pics"} << "unknown option --force";
    QTest::newRow("no PATH") << QStringList{"rename", "-p", "x"} << "no PATH given";
    QTest::newRow("number out of range") << QStringList{"rename", "--digits", "0", "pics"}
                                         << "--digits must be a whole number from 1 to 5, not 0";
    QTest::newRow("bad separator")
        << QStringList{"rename", "-s", "+", "pics"} << "--separator must be - or _, not +";
    QTest::newRow("missing PATH after a good one")
        << QStringList{"rename", "pics/a.jpg", "pics/none.jpg"} << "pics/none.jpg does not exist";
    QTest::newRow("missing copy folder")
        << QStringList{"rename", "-o", "nowhere", "pics"} << "the folder nowhere does not exist";
    QTest::newRow("copy folder is a file") << QStringList{"rename", "-o", "pics/a.jpg", "pics"}
                                           << "the folder pics/a.jpg does not exist";
    QTest::newRow("undo with an argument")
        << QStringList{"undo", "now"} << "unexpected argument now";
}

void TestCli::usageErrorsTouchNothing()
{
    QFETCH(QStringList, args);
    QFETCH(QString, problem);
    Cli cli;
    const QMap<QString, QByteArray> files{{"a.jpg", "A"}, {"b.jpg", "B"}};
    QVERIFY(cli.write(files));

    const Result r = cli.run(args);
    QCOMPARE(r.Exit, 2);
    QCOMPARE(r.Out, QStringList{});
    QCOMPARE(r.Err, QStringList{"quentora: " + problem + "; see quentora --help"});
    QCOMPARE(Contents(cli.pics), files);
    QVERIFY(!QFile::exists(cli.journal));
}

// The dry run says exactly what the run then does, the renames of earlier rows included: the
// second row takes the name the first one frees.
void TestCli::dryRunForetellsTheRunWhichUndoTakesBack()
{
    Cli cli;
    const QMap<QString, QByteArray> before{{"2.jpg", "two"},
                                           {"x.jpg", "x"},
                                           {"y.jpg", "y"},
                                           {"3.jpg", "bystander"},
                                           {"tab\there.jpg", "tab"}};
    QVERIFY(cli.write(before));
    const QStringList args{"pics/2.jpg", "pics/x.jpg", "pics/y.jpg", "pics/tab\there.jpg"};
    const QStringList out{cli.pics + "2.jpg\t" + cli.pics + "1.jpg",
                          cli.pics + "x.jpg\t" + cli.pics + "2.jpg",
                          cli.pics + "tab\\there.jpg\t" + cli.pics + "4.jpg"};
    const QStringList err{"Rename failed:" + cli.pics + "3.jpg existed "};

    const Result dry = cli.run(QStringList{"rename", "-n"} + args);
    QCOMPARE(dry.Out, out);
    QCOMPARE(dry.Err, err);
    QCOMPARE(dry.Exit, 1);
    QCOMPARE(Contents(cli.pics), before);
    QVERIFY(!QFile::exists(cli.journal));

    const Result run = cli.run(QStringList{"rename"} + args);
    QCOMPARE(run.Out, out);
    QCOMPARE(run.Err, err);
    QCOMPARE(run.Exit, 1);
    const QMap<QString, QByteArray> after{
        {"1.jpg", "two"}, {"2.jpg", "x"}, {"y.jpg", "y"}, {"3.jpg", "bystander"}, {"4.jpg", "tab"}};
    QCOMPARE(Contents(cli.pics), after);

    const Result dryUndo = cli.run({"undo", "-n"});
    QCOMPARE(dryUndo.Exit, 0);
    QCOMPARE(dryUndo.Err, QStringList{"Undone: 3 of 3 files."});
    QCOMPARE(Contents(cli.pics), after);
    const Result undo = cli.run({"undo"});
    QCOMPARE(undo.Exit, 0);
    QCOMPARE(undo.Err, QStringList{"Undone: 3 of 3 files."});
    QCOMPARE(Contents(cli.pics), before);
    // Nothing is left to undo.
    QCOMPARE(cli.run({"undo"}).Exit, 1);
}

void TestCli::copyNeverReplaces()
{
    Cli cli;
    const QMap<QString, QByteArray> photos{{"a.jpg", "A"}, {"b.jpg", "B"}};
    QVERIFY(cli.write(photos));
    for (const QString& name : photos.keys())
        QVERIFY(testsupport::SetFileTimes(cli.pics + name, QDateTime({2024, 5, 6}, {12, 0}),
                                          QDateTime({2024, 5, 6}, {12, 0})));
    QVERIFY(WriteFile(cli.out + "P_20240506_1.jpg", "taken"));
    // A date before 1980 is no file date.
    QVERIFY(WriteFile(cli.pics + "old.jpg", "old"));
    QVERIFY(testsupport::SetFileTimes(cli.pics + "old.jpg", QDateTime({1975, 1, 1}, {12, 0}),
                                      QDateTime({1975, 1, 1}, {12, 0})));
    QMap<QString, QByteArray> sources = photos;
    sources.insert("old.jpg", "old");

    const QStringList args{"rename", "-p",  "P",          "-d",         "-s",          "_",
                           "-o",     "out", "pics/a.jpg", "pics/b.jpg", "pics/old.jpg"};
    const QMap<QString, QByteArray> taken{{"P_20240506_1.jpg", "taken"}};
    const QMap<QString, QByteArray> copies{{"P_20240506_1.jpg", "taken"},
                                           {"P_20240506_2.jpg", "B"}};
    // The dry run first, then the run: the same lines.
    for (const bool dryRun : {true, false}) {
        const Result r = cli.run(dryRun ? args + QStringList{"-n"} : args);
        QCOMPARE(r.Exit, 1);
        QCOMPARE(r.Err,
                 (QStringList{
                     "Cannot read date:" + cli.pics + "old.jpg",
                     "Rename refused:" + cli.pics + "old.jpg To " + cli.out + "P_3.jpg",
                     "Rename refused:" + cli.pics + "a.jpg To " + cli.out + "P_20240506_1.jpg",
                 }));
        QCOMPARE(r.Out, QStringList{cli.pics + "b.jpg\t" + cli.out + "P_20240506_2.jpg"});
        QCOMPARE(Contents(cli.pics), sources);
        QCOMPARE(Contents(cli.out), dryRun ? taken : copies);
        QCOMPARE(QFile::exists(cli.journal), !dryRun);
    }

    const Result undo = cli.run({"undo"});
    QCOMPARE(undo.Exit, 0);
    QCOMPARE(Contents(cli.out), taken);
    QCOMPARE(Contents(cli.pics), sources);
}

// A folder queues what the folder list shows, in its order; a file named on its own is queued
// whatever its name, and once only, however its path is spelled.
void TestCli::folderOrderMaskAndDuplicates()
{
    Cli cli;
    QVERIFY(cli.write({{"b.JPG", "b"},
                       {"A.jpeg", "a"},
                       {"c.jg", "c"},
                       {"d.png", "d"},
                       {".e.jpg", "e"},
                       {"f.jpg.txt", "f"}}));
    QVERIFY(QDir(cli.pics).mkdir("sub.jpg"));

    const Result r = cli.run({"rename", "-n", "--digits", "2", "--start", "7", "--step", "3",
                              "pics", "./pics/../pics/b.JPG", "pics/d.png"});
    QCOMPARE(r.Exit, 0);
    QCOMPARE(r.Err, QStringList{"Duplicat file name:" + cli.pics + "b.JPG"});
    QCOMPARE(r.Out, (QStringList{cli.pics + "A.jpeg\t" + cli.pics + "07.jpeg",
                                 cli.pics + "b.JPG\t" + cli.pics + "10.JPG",
                                 cli.pics + "c.jg\t" + cli.pics + "13.jg",
                                 cli.pics + "d.png\t" + cli.pics + "16.png"}));
}

void TestCli::interruptStopsBetweenFiles()
{
    constexpr int Count = 3000;
    Cli cli;
    // Long names make the output fill the pipe long before the run could end, so the run
    // waits on it until the signal is sent, however fast the disk.
    const QString folder = cli.root.path() + "/" + QString(120, QLatin1Char('p')) + "/";
    QVERIFY(QDir().mkpath(folder));
    auto oldName = [](int i) { return QStringLiteral("old-%1.jpg").arg(i, 4, 10, QChar('0')); };
    auto newName = [](int i) { return QStringLiteral("new-%1.jpg").arg(i + 1); };
    for (int i = 0; i < Count; ++i)
        QVERIFY(WriteFile(folder + oldName(i), QByteArray::number(i)));

    QProcess p;
    cli.start(p, {"rename", "-p", "new", "-s", "-", folder});
    QVERIFY(p.waitForReadyRead(60000));
    QCOMPARE(::kill(pid_t(p.processId()), SIGINT), 0);
    QVERIFY(p.waitForFinished(120000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 130);
    const QStringList out = Lines(p.readAllStandardOutput());
    const int done = int(out.size());
    QVERIFY(done > 0 && done < Count);
    QCOMPARE(Lines(p.readAllStandardError()),
             QStringList{QStringLiteral("Cancelled: %1 of %2 files done.").arg(done).arg(Count)});
    for (int i = 0; i < Count; ++i) {
        const QString now = folder + (i < done ? newName(i) : oldName(i));
        QCOMPARE(ReadAll(now), QByteArray::number(i));
    }
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), Count);

    const Result undo = cli.run({"undo"});
    QCOMPARE(undo.Exit, 0);
    for (int i = 0; i < Count; ++i)
        QCOMPARE(ReadAll(folder + oldName(i)), QByteArray::number(i));
}

// Names that cannot be printed as they are reach stdout in escapes, each one of those that
// --help lists, and a backslash doubled, so that every line reads back one way.
void TestCli::everyEscapePrintedIsListed()
{
    Cli cli;
    QVERIFY(cli.write({{"back\\slash.jpg", "1"},
                       {"tab\t.jpg", "2"},
                       {"feed\n.jpg", "3"},
                       {"return\r.jpg", "4"},
                       {"control\x01.jpg", "5"},
                       {QString::fromUtf8("c1\u009e.jpg"), "6"},
                       {QString::fromUtf8("separator\u2028.jpg"), "7"}}));
    const QByteArray raw = QFile::encodeName(cli.pics) + "caf\xe9.jpg";
    const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(::close(fd), 0);

    const Result r = cli.run({"rename", "-n", "pics"});
    QCOMPARE(::unlink(raw.constData()), 0); // beyond the reach of Qt's removal
    QCOMPARE(r.Exit, 0);
    QCOMPARE(r.Out.size(), 8);
    QVERIFY(r.Out.contains(cli.pics + "back\\\\slash.jpg\t" + cli.pics + "1.jpg"));
    static const QRegularExpression escape(QStringLiteral(R"(\\(x[0-9A-F]{2}|u[0-9a-f]{4}|.))"));
    QSet<QString> forms;
    for (const QString& line : r.Out) {
        for (const QRegularExpressionMatch& m : escape.globalMatch(line)) {
            const QString what = m.captured(1);
            forms.insert(what.startsWith('x')   ? QStringLiteral("\\xHH")
                         : what.startsWith('u') ? QStringLiteral("\\uHHHH")
                                                : QStringLiteral("\\") + what);
        }
    }
    QCOMPARE(forms, (QSet<QString>{"\\\\", "\\t", "\\n", "\\r", "\\uHHHH", "\\xHH"}));
    const QString help = cli.run({"--help"}).Out.join('\n');
    for (const QString& form : forms)
        QVERIFY2(help.contains(form), qPrintable(form));
}

QTEST_GUILESS_MAIN(TestCli)
#include "test_cli.moc"
