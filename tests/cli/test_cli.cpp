/*
 * Runs the real program as a child process and judges it by what a script would see: exit code,
 * stdout, stderr and the files left behind. Each test builds its own Cli tree, so nothing carries
 * over from one to the next, while the runs within a test share the tree and its undo journals and
 * depend on their order. A common path is a dry run, the same command for real, then an undo that
 * must bring the first contents back. Exit codes seen here are 0 for all done, 1 for something not
 * done, 2 for a usage error and 130 for an interrupt.
 */
#include "CliFixture.h"
#include "ExifJpeg.h"
#include "MediaFiles.h"
#include "TestSupport.h"
#include "cli/CommandLine.h"
#include "naming/SchemeStore.h"
#include "platform/DirSearch.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTest>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

class TestCli : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void versionAndHelp();
    void usageErrorsTouchNothing_data();
    void usageErrorsTouchNothing();
    void dryRunForetellsTheRunWhichUndoTakesBack();
    void dryRunOverAManyFileFolderForetellsEveryTakenName();
    void oneFileForBothStreamsKeepsTheirOrder();
    void copyNeverReplaces();
    void exifTextThatIsNoDateGivesWayToTheFileDate();
    void linkToNothingAtTheNewNameIsForetold();
    void folderOrderMaskAndDuplicates();
    void allKindsTakesEveryPhotoAndVideo();
    void companionsAndSubfoldersRenamedAndUndone();
    void takenTargetRefusesTheGroup();
    void everyKindIsDated();
    void interruptStopsBetweenFiles();
    void folderWithoutPicturesIsSaid_data();
    void folderWithoutPicturesIsSaid();
    void closedStdoutLetsTheRunFinish();
    void fullJournalDiskKeepsTheRunBefore();
    void keptRunsListedAndUndoneByTheirId();
    void everyEscapePrintedIsListed();
    void namingOptionsMatchTheSavedScheme_data();
    void namingOptionsMatchTheSavedScheme();
    void tooLongNameIsRefusedNeverCut();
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
    // A failing check names the missing part. An option added to the program is not covered until
    // it is added to this list by hand.
    for (const char* part :
         {"quentora rename", "quentora undo", "--prefix",    "--date",           "--separator",
          "--start",         "--step",        "--digits",    "--copy-to",        "--dry-run",
          "--all-kinds",     "--companions",  "--recursive", "File date used: ", "--time",
          "--camera",        "--keep-name",   "--count",     "--clock-offset",   "--scheme",
          "--by-date",       "--json"})
        QVERIFY2(text.contains(QLatin1String(part)), part);
    QCOMPARE(help.Err, QStringList{});
}

void TestCli::usageErrorsTouchNothing_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("err"); // the one line on stderr
    // Errors in the command line's form share this frame. The prefix errors further down do not,
    // as their text is a sentence of its own, yet they end with the same exit code.
    const auto usage = [](const QString& problem) {
        return "quentora: " + problem + "; see quentora --help";
    };

    QTest::newRow("unknown option")
        << QStringList{"rename", "--force", "pics"} << usage("unknown option --force");
    QTest::newRow("no PATH") << QStringList{"rename", "-p", "x"} << usage("no PATH given");
    QTest::newRow("number out of range")
        << QStringList{"rename", "--digits", "0", "pics"}
        << usage("--digits must be a whole number from 1 to 5, not 0");
    QTest::newRow("bad clock offset") << QStringList{"rename", "--clock-offset", "1h30", "pics"}
                                      << usage("--clock-offset must be +h:mm or -h:mm, not 1h30");
    QTest::newRow("bad count") << QStringList{"rename", "--count=week", "pics"}
                               << usage("--count must be run, day or folder, not week");
    QTest::newRow("unknown scheme") << QStringList{"rename", "--scheme", "Nope", "pics"}
                                    << usage("no scheme named Nope is saved");
    QTest::newRow("bad separator")
        << QStringList{"rename", "-s", "+", "pics"} << usage("--separator must be - or _, not +");
    // The good PATH comes first on purpose: pics/a.jpg must keep its name, so every PATH has to be
    // checked before the first rename.
    QTest::newRow("missing PATH after a good one")
        << QStringList{"rename", "pics/a.jpg", "pics/none.jpg"}
        << usage("pics/none.jpg does not exist");
    QTest::newRow("missing copy folder") << QStringList{"rename", "-o", "nowhere", "pics"}
                                         << usage("the folder nowhere does not exist");
    QTest::newRow("copy folder is a file") << QStringList{"rename", "-o", "pics/a.jpg", "pics"}
                                           << usage("the folder pics/a.jpg does not exist");
    // An unset variable in a script must not mean the current folder.
    QTest::newRow("empty PATH") << QStringList{"rename", "", "pics"} << usage("a PATH is empty");
    QTest::newRow("undo with an argument")
        << QStringList{"undo", "now"} << usage("unexpected argument now");
    const QString slash = QStringLiteral("The prefix cannot contain \"/\".");
    QTest::newRow("prefix with a slash") << QStringList{"rename", "-p", "a/b", "pics"} << slash;
    // Joined to the copy folder this prefix would climb two levels up, so the slash has to be
    // refused before any target path is built.
    QTest::newRow("prefix leading out of the copy folder")
        << QStringList{"rename", "--prefix=../../x", "-o", "out", "pics"} << slash;
}

void TestCli::usageErrorsTouchNothing()
{
    QFETCH(QStringList, args);
    QFETCH(QString, err);
    Cli cli;
    const QMap<QString, QByteArray> files{{"a.jpg", "A"}, {"b.jpg", "B"}};
    QVERIFY(cli.write(files));

    const Result r = cli.run(args);
    QCOMPARE(r.Exit, 2);
    QCOMPARE(r.Out, QStringList{});
    QCOMPARE(r.Err, QStringList{err});
    QCOMPARE(Contents(cli.pics), files);
    QCOMPARE(Contents(cli.out), (QMap<QString, QByteArray>{}));
    // Contents lists files and not folders, so the tree's root counts as empty although pics, out
    // and home are in it. A file written beside them would show here.
    QCOMPARE(Contents(cli.root.path()), (QMap<QString, QByteArray>{}));
    // A refused command must not leave a journal either, or a later undo would find a run that did
    // nothing.
    QCOMPARE(cli.journals(), QStringList{});
}

// The dry run says exactly what the run then does, the renames of earlier rows included: the
// second row takes the name the first one frees.
void TestCli::dryRunForetellsTheRunWhichUndoTakesBack()
{
    Cli cli;
    // The counter gives 2.jpg the name 1.jpg, x.jpg the freed 2.jpg, y.jpg the name 3.jpg and the
    // last file 4.jpg. 3.jpg is not queued and stays where it is, so y.jpg fails, and its number
    // is used up all the same.
    const QMap<QString, QByteArray> before{{"2.jpg", "two"},
                                           {"x.jpg", "x"},
                                           {"y.jpg", "y"},
                                           {"3.jpg", "bystander"},
                                           {"tab\there.jpg", "tab"}};
    QVERIFY(cli.write(before));
    const QStringList args{"pics/2.jpg", "pics/x.jpg", "pics/y.jpg", "pics/tab\there.jpg"};
    // A tab parts the old path from the new one, so the tab inside a name is printed as a
    // backslash and a t. Splitting a line at its tab therefore gives exactly two paths.
    const QStringList out{cli.pics + "2.jpg\t" + cli.pics + "1.jpg",
                          cli.pics + "x.jpg\t" + cli.pics + "2.jpg",
                          cli.pics + "tab\\there.jpg\t" + cli.pics + "4.jpg"};
    const QStringList err{"Rename failed:" + cli.pics + "3.jpg existed "};

    const Result dry = cli.run(QStringList{"rename", "-n"} + args);
    QCOMPARE(dry.Out, out);
    QCOMPARE(dry.Err, err);
    QCOMPARE(dry.Exit, 1);
    QCOMPARE(Contents(cli.pics), before);
    QCOMPARE(cli.journals(), QStringList{});

    const Result run = cli.run(QStringList{"rename"} + args);
    QCOMPARE(run.Out, out);
    QCOMPARE(run.Err, err);
    QCOMPARE(run.Exit, 1);
    const QMap<QString, QByteArray> after{
        {"1.jpg", "two"}, {"2.jpg", "x"}, {"y.jpg", "y"}, {"3.jpg", "bystander"}, {"4.jpg", "tab"}};
    QCOMPARE(Contents(cli.pics), after);

    // The count is 3 of 3, not of 4: y.jpg was never renamed, so there is nothing to take back for
    // it.
    const Result dryUndo = cli.run({"undo", "-n"});
    QCOMPARE(dryUndo.Exit, 0);
    QCOMPARE(dryUndo.Err, QStringList{"Undone: 3 of 3 files."});
    QCOMPARE(Contents(cli.pics), after);
    // The renames form a chain, so 2.jpg must become x.jpg again before 1.jpg can go back to
    // 2.jpg. Undoing them in the order they were made would meet a taken name.
    const Result undo = cli.run({"undo"});
    QCOMPARE(undo.Exit, 0);
    QCOMPARE(undo.Err, QStringList{"Undone: 3 of 3 files."});
    QCOMPARE(Contents(cli.pics), before);
    // Nothing is left to undo.
    QCOMPARE(cli.run({"undo"}).Exit, 1);
}

// Over a folder of many files, whose names the dry run stops looking up one by one, it still
// finds every new name taken, by a file, a link to nothing or a folder, early or late.
void TestCli::dryRunOverAManyFileFolderForetellsEveryTakenName()
{
    Cli cli;
    QMap<QString, QByteArray> files{{"T7.jpg", "taken"}};
    // Three padded digits make the names sort by number, so row i asks for the name Ti.jpg. T7.jpg
    // sorts after all of them and is still in place when a007.jpg wants its name.
    for (int i = 1; i <= 150; ++i)
        files.insert(QStringLiteral("a%1.jpg").arg(i, 3, 10, QLatin1Char('0')), "a");
    QVERIFY(cli.write(files));
    QVERIFY(QFile::link(cli.pics + "gone.jpg", cli.pics + "T120.jpg"));
    QVERIFY(QDir(cli.pics).mkdir("T140.jpg"));
    const QStringList err{"Rename failed:" + cli.pics + "T7.jpg existed ",
                          "Rename failed:" + cli.pics + "T120.jpg existed ",
                          "Rename failed:" + cli.pics + "T140.jpg existed "};

    const Result dry = cli.run({"rename", "-n", "-p", "T", "pics"});
    QCOMPARE(dry.Err, err);
    // 150 numbered files and T7.jpg make 151 rows, and three of them fail. The link to nothing and
    // the folder are not queued themselves.
    QCOMPARE(dry.Out.size(), 148);
    QCOMPARE(Contents(cli.pics).size(), files.size());
    const Result run = cli.run({"rename", "-p", "T", "pics"});
    QCOMPARE(run.Err, err);
    QCOMPARE(run.Out, dry.Out);
}

void TestCli::oneFileForBothStreamsKeepsTheirOrder()
{
    Cli cli;
    QVERIFY(cli.write({{"2.jpg", "two"}, {"x.jpg", "x"}, {"y.jpg", "y"}, {"3.jpg", "3"}}));
    QProcess p;
    // Both streams go into one pipe, as with 2>&1 in a shell. If the program held back stdout in a
    // buffer while stderr went out at once, the failure would come ahead of the lines printed
    // before it.
    p.setProcessChannelMode(QProcess::MergedChannels);
    // 3.jpg is queued as well, but after y.jpg, so its name is not yet free when y.jpg asks for
    // it.
    cli.start(p, {"rename", "-n", "pics/2.jpg", "pics/x.jpg", "pics/y.jpg", "pics/3.jpg"});
    QVERIFY(p.waitForFinished(120000));
    // y.jpg's failure comes between the files before and after it.
    QCOMPARE(Lines(p.readAllStandardOutput()),
             (QStringList{cli.pics + "2.jpg\t" + cli.pics + "1.jpg",
                          cli.pics + "x.jpg\t" + cli.pics + "2.jpg",
                          "Rename failed:" + cli.pics + "3.jpg existed ",
                          cli.pics + "3.jpg\t" + cli.pics + "4.jpg"}));
}

// Copies into a folder where the first new name is taken. The file there must survive the run and
// also the undo, which may remove only what the run made.
void TestCli::copyNeverReplaces()
{
    Cli cli;
    const QMap<QString, QByteArray> photos{{"a.jpg", "A"}, {"b.jpg", "B"}};
    QVERIFY(cli.write(photos));
    // The files hold a single letter and no EXIF date, so the name's date comes from the file
    // times. They are set by hand to make 20240506 certain.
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
        // Here -n follows the PATHs, so this also shows that an option is accepted after them.
        const Result r = cli.run(dryRun ? args + QStringList{"-n"} : args);
        QCOMPARE(r.Exit, 1);
        // The order is part of the check: all remarks about dates come before the first copy is
        // tried, and old.jpg, though last in the queue, is named first because its date cannot be
        // read.
        QCOMPARE(r.Err,
                 (QStringList{
                     "Cannot read date:" + cli.pics + "old.jpg",
                     "File date used: " + cli.pics + "a.jpg",
                     "File date used: " + cli.pics + "b.jpg",
                     "Rename refused:" + cli.pics + "a.jpg To " + cli.out + "P_20240506_1.jpg",
                 }));
        // a.jpg was refused number 1 and b.jpg still gets number 2. A refused row does not hand
        // its number on.
        QCOMPARE(r.Out, QStringList{cli.pics + "b.jpg\t" + cli.out + "P_20240506_2.jpg"});
        QCOMPARE(Contents(cli.pics), sources);
        QCOMPARE(Contents(cli.out), dryRun ? taken : copies);
        // Only the real run leaves a journal, which is what the undo below relies on.
        QCOMPARE(cli.journals().size(), dryRun ? 0 : 1);
    }

    const Result undo = cli.run({"undo"});
    QCOMPARE(undo.Exit, 0);
    QCOMPARE(Contents(cli.out), taken);
    QCOMPARE(Contents(cli.pics), sources);
}

// Camera makers write zeros, blanks and colons where they know no date, and a hostile file
// writes a path: the file date stands in, and every copy lands in the output folder.
void TestCli::exifTextThatIsNoDateGivesWayToTheFileDate()
{
    Cli cli;
    // The lengths count the closing zero byte, which is part of an EXIF text: 19 characters and
    // the zero make 20. Without a length QByteArray would stop before it.
    const QList<QByteArray> texts{QByteArray("../.:./:ev", 11),
                                  QByteArray("0000:00:00 00:00:00", 20),
                                  QByteArray("    :  :     :  :  ", 20)};
    QStringList out;
    QStringList err;
    for (int i = 0; i < texts.size(); ++i) {
        testsupport::ExifSpec spec;
        spec.dateTimeOriginal = texts.at(i);
        const QString name = QStringLiteral("%1.jpg").arg(i);
        QVERIFY(WriteFile(cli.pics + name, testsupport::ExifJpeg(spec)));
        QVERIFY(testsupport::SetFileTimes(cli.pics + name, QDateTime({2024, 5, 6}, {12, 0}),
                                          QDateTime({2024, 5, 6}, {12, 0})));
        // The file names count from 0 and the new names from 1, so 0.jpg becomes 20240506-1.jpg.
        out.append(cli.pics + name + "\t" + cli.out + QStringLiteral("20240506-%1.jpg").arg(i + 1));
        err.append("File date used: " + cli.pics + name);
    }

    const Result r = cli.run({"rename", "-d", "-s", "-", "-o", "out", "pics"});
    QCOMPARE(r.Err, err);
    QCOMPARE(r.Out, out);
    QCOMPARE(r.Exit, 0);
    QCOMPARE(Contents(cli.out).keys(),
             (QStringList{"20240506-1.jpg", "20240506-2.jpg", "20240506-3.jpg"}));
    // A date text used as it stands could carry ../ into the new name, and the copy would then
    // land outside out/, for instance here.
    QCOMPARE(Contents(cli.root.path()), (QMap<QString, QByteArray>{}));
}

// A link pointing nowhere takes its name as a file would: the no-replace rename refuses it, and
// the dry run says so too.
void TestCli::linkToNothingAtTheNewNameIsForetold()
{
    Cli cli;
    QVERIFY(cli.write({{"a.jpg", "a"}}));
    // The first argument is where the link points, the second is the link itself. gone.jpg is not
    // created, so 1.jpg exists as a name but leads nowhere.
    QVERIFY(QFile::link(cli.pics + "gone.jpg", cli.pics + "1.jpg"));
    for (const bool dryRun : {true, false}) {
        const Result r = cli.run(dryRun ? QStringList{"rename", "-n", "pics/a.jpg"}
                                        : QStringList{"rename", "pics/a.jpg"});
        QCOMPARE(r.Exit, 1);
        QCOMPARE(r.Err, QStringList{"Rename failed:" + cli.pics + "1.jpg existed "});
        QCOMPARE(r.Out, QStringList{});
        QVERIFY(QFileInfo::exists(cli.pics + "a.jpg"));
        // isSymLink asks about the link itself. QFileInfo::exists follows it and would answer no
        // although the link is still there.
        QVERIFY(QFileInfo(cli.pics + "1.jpg").isSymLink());
    }
}

// A folder queues what the folder list shows, in its order; a file named on its own is queued
// whatever its name, and once only, however its path is spelled.
void TestCli::folderOrderMaskAndDuplicates()
{
    Cli cli;
    // From the folder only A.jpeg, b.JPG and c.jg are queued, together with the two links made
    // below. c.jg fits because the middle star of *.j*g may stand for nothing. d.png gets in only
    // by being named, and the hidden file, f.jpg.txt and the folder sub.jpg stay out.
    QVERIFY(cli.write({{"b.JPG", "b"},
                       {"A.jpeg", "a"},
                       {"c.jg", "c"},
                       {"d.png", "d"},
                       {".e.jpg", "e"},
                       {"f.jpg.txt", "f"}}));
    QVERIFY(QDir(cli.pics).mkdir("sub.jpg"));
    // Two more names of b.JPG in its own folder: the same file, listed twice.
    QVERIFY(QFile::link(cli.pics + "b.JPG", cli.pics + "h.jpg"));
    // A hard link has no target to follow, so g.jpg can be known as b.JPG only by the identity of
    // the file, not by comparing paths.
    QCOMPARE(::link(QFile::encodeName(cli.pics + "b.JPG").constData(),
                    QFile::encodeName(cli.pics + "g.jpg").constData()),
             0);

    const Result r = cli.run({"rename", "-n", "--digits", "2", "--start", "7", "--step", "3",
                              "pics", "./pics/../pics/b.JPG", "pics/d.png"});
    // A file left out is a file not done.
    QCOMPARE(r.Exit, 1);
    QCOMPARE(r.Err, (QStringList{"Duplicat file name:" + cli.pics + "g.jpg",
                                 "Duplicat file name:" + cli.pics + "h.jpg",
                                 "Duplicat file name:" + cli.pics + "b.JPG"}));
    // From 7 in steps of 3 the numbers are 7, 10, 13 and 16, padded to two digits. The duplicates
    // use up none: d.png comes after three of them and still gets 16.
    QCOMPARE(r.Out, (QStringList{cli.pics + "A.jpeg\t" + cli.pics + "07.jpeg",
                                 cli.pics + "b.JPG\t" + cli.pics + "10.JPG",
                                 cli.pics + "c.jg\t" + cli.pics + "13.jg",
                                 cli.pics + "d.png\t" + cli.pics + "16.png"}));
}

void TestCli::allKindsTakesEveryPhotoAndVideo()
{
    Cli cli;
    QVERIFY(cli.write({{"a.jpg", "a"}, {"b.HEIC", "b"}, {"c.mov", "c"}, {"d.txt", "d"}}));
    QVERIFY(WriteFile(cli.out + "e.txt", "e"));

    const Result jpegs = cli.run({"rename", "-n", "-p", "P", "pics"});
    QCOMPARE(jpegs.Out, QStringList{cli.pics + "a.jpg\t" + cli.pics + "P1.jpg"});

    // A file named is taken whatever its kind.
    const Result all = cli.run({"rename", "-n", "-p", "P", "--all-kinds", "pics", "out/e.txt"});
    QCOMPARE(all.Exit, 0);
    QCOMPARE(all.Err, QStringList{});
    // One counter runs across both PATHs, so e.txt gets 4, yet each file stays in its own folder.
    QCOMPARE(all.Out, (QStringList{cli.pics + "a.jpg\t" + cli.pics + "P1.jpg",
                                   cli.pics + "b.HEIC\t" + cli.pics + "P2.HEIC",
                                   cli.pics + "c.mov\t" + cli.pics + "P3.mov",
                                   cli.out + "e.txt\t" + cli.out + "P4.txt"}));
}

// A pair with both sidecar conventions, letter case mixed, in a tree with a hidden folder, a
// link to a folder and the copy folder inside it.
void TestCli::companionsAndSubfoldersRenamedAndUndone()
{
    Cli cli;
    // All four files form one group and share one number: the names before the extension are
    // matched without regard to case, and a sidecar may be named after the whole file,
    // IMG_1.CR2.xmp, or after its stem, IMG_1.xmp. Each keeps what follows the stem, so the first
    // becomes T1.CR2.xmp.
    QVERIFY(cli.write(
        {{"IMG_1.JPG", "j"}, {"img_1.CR2", "r"}, {"IMG_1.CR2.xmp", "x"}, {"IMG_1.xmp", "y"}}));
    for (const char* folder : {"pics/a/b", "pics/.hidden", "pics/copies", "elsewhere"})
        QVERIFY(QDir(cli.root.path()).mkpath(folder));
    QVERIFY(WriteFile(cli.pics + "a/b/c.jpg", "c"));
    QVERIFY(WriteFile(cli.pics + ".hidden/h.jpg", "h"));
    QVERIFY(WriteFile(cli.pics + "copies/old.jpg", "o"));
    QVERIFY(WriteFile(cli.root.path() + "/elsewhere/e.jpg", "e"));
    QVERIFY(QFile::link(cli.root.path() + "/elsewhere", cli.pics + "a/link"));

    // The walk must leave out copies, since it is the target folder here. Otherwise old.jpg would
    // be copied into the folder it already lies in, and a later run would take up the copies of an
    // earlier one.
    const Result copy =
        cli.run({"rename", "-n", "-r", "--companions", "-p", "T", "-o", "pics/copies", "pics"});
    QCOMPARE(copy.Exit, 0);
    QCOMPARE(copy.Err, QStringList{});
    const QString to = cli.pics + "copies/";
    QCOMPARE(copy.Out, (QStringList{cli.pics + "IMG_1.JPG\t" + to + "T1.JPG",
                                    cli.pics + "img_1.CR2\t" + to + "T1.CR2",
                                    cli.pics + "IMG_1.CR2.xmp\t" + to + "T1.CR2.xmp",
                                    cli.pics + "IMG_1.xmp\t" + to + "T1.xmp",
                                    cli.pics + "a/b/c.jpg\t" + to + "T2.jpg"}));

    const QMap<QString, QByteArray> before = Contents(cli.pics);
    const Result r = cli.run({"rename", "--recursive", "--companions", "-p", "T", "pics"});
    QCOMPARE(r.Exit, 0);
    // Without -o the folder copies is an ordinary subfolder, so old.jpg joins in: four group
    // members, c.jpg and old.jpg make six. The hidden folder and the linked one are still passed
    // by.
    QCOMPARE(r.Out.size(), 6);
    QCOMPARE(Contents(cli.pics),
             (QMap<QString, QByteArray>{
                 {"T1.JPG", "j"}, {"T1.CR2", "r"}, {"T1.CR2.xmp", "x"}, {"T1.xmp", "y"}}));
    // Contents looks at one folder only, so files further down are read one by one. A renamed file
    // stays in its own subfolder while the number runs on through the tree.
    QCOMPARE(ReadAll(cli.pics + "a/b/T2.jpg"), "c");
    QCOMPARE(ReadAll(cli.pics + "copies/T3.jpg"), "o");
    QCOMPARE(ReadAll(cli.pics + ".hidden/h.jpg"), "h");
    QCOMPARE(ReadAll(cli.root.path() + "/elsewhere/e.jpg"), "e");

    const Result undo = cli.run({"undo"});
    QCOMPARE(undo.Exit, 0);
    QCOMPARE(Contents(cli.pics), before);
    QCOMPARE(ReadAll(cli.pics + "a/b/c.jpg"), "c");
}

// A group is renamed whole or not at all. T1.jpg is free and only T1.NEF is taken, but renaming
// the JPEG alone would part the two files.
void TestCli::takenTargetRefusesTheGroup()
{
    Cli cli;
    QVERIFY(cli.write({{"IMG_1.jpg", "j"}, {"IMG_1.NEF", "r"}, {"T1.NEF", "taken"}}));
    const QMap<QString, QByteArray> before = Contents(cli.pics);
    // A member named on its own brings its group.
    const Result r = cli.run({"rename", "--companions", "-p", "T", "pics/IMG_1.NEF"});
    QCOMPARE(r.Exit, 1);
    QCOMPARE(r.Out, QStringList{});
    QCOMPARE(r.Err,
             (QStringList{"Rename refused:" + cli.pics + "IMG_1.jpg To " + cli.pics + "T1.jpg",
                          "Rename refused:" + cli.pics + "IMG_1.NEF To " + cli.pics + "T1.NEF"}));
    QCOMPARE(Contents(cli.pics), before);

    // Each member is one object to --json, the lead first, then the counts.
    const Result json = cli.run({"rename", "--json", "--companions", "-p", "T", "pics"});
    QCOMPARE(json.Exit, 1);
    // With --json refused files are reported on stdout too, where the plain output above left it
    // empty: two members and the closing counts make three lines.
    QCOMPARE(json.Out.size(), 3);
    const QJsonObject member = QJsonDocument::fromJson(json.Out.at(1).toUtf8()).object();
    QCOMPARE(member.value("from").toString(), cli.pics + "IMG_1.NEF");
    QCOMPARE(member.value("to").toString(), cli.pics + "T1.NEF");
    QCOMPARE(member.value("status").toString(), QString("refused"));
    const QJsonObject counts =
        QJsonDocument::fromJson(json.Out.at(2).toUtf8()).object().value("counts").toObject();
    QCOMPARE(counts.value("refused").toInt(), 2);
    // A refused file was tried, so it does not count as one the run did not get to.
    QCOMPARE(counts.value("not_reached").toInt(), 0);
    QCOMPARE(Contents(cli.pics), before);
}

// Works out the expected lines from the samples themselves, so a new kind added to
// WriteKindSamples is tested here without a change.
void TestCli::everyKindIsDated()
{
    Cli cli;
    const QDateTime fileTime({2015, 3, 4}, {12, 30});
    const QList<testsupport::KindSample> samples =
        testsupport::WriteKindSamples(cli.pics, fileTime);
    QVERIFY(!samples.isEmpty());
    QStringList names;
    QMap<QString, QString> dates;
    for (const testsupport::KindSample& s : samples) {
        names.append(s.Name);
        dates.insert(s.Name, s.Date);
    }
    // The program numbers a folder's files in its listing order. Sorting with the same function
    // makes index i the row that gets number i + 1.
    platform::SortNames(names);

    const Result r = cli.run({"rename", "-n", "-a", "-d", "-s", "_", "pics"});
    QCOMPARE(r.Exit, 0);
    QStringList out, err;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString& name = names.at(i);
        const QString date = dates.value(name);
        // A sample with an empty Date has none of its own to read, so the file time set above
        // stands in as 20150304, and stderr must say so for that file. The third name in order, if
        // undated, becomes 20150304_3 with its extension kept.
        out.append(cli.pics + name + '\t' + cli.pics + (date.isEmpty() ? "20150304" : date) + '_' +
                   QString::number(i + 1) + '.' + name.section('.', -1));
        if (date.isEmpty())
            err.append("File date used: " + cli.pics + name);
    }
    QCOMPARE(r.Out, out);
    QCOMPARE(r.Err, err);

    // Without -d no date is read and nothing is said.
    QCOMPARE(cli.run({"rename", "-n", "-a", "pics"}).Err, QStringList{});
}

// Stops a long run with SIGINT and checks that it ends between two files: each file has either its
// old name or its new one, and the output says truly how many were done.
void TestCli::interruptStopsBetweenFiles()
{
    constexpr int Count = 3000;
    Cli cli;
    // Long names make the output fill the pipe long before the run could end, so the run
    // waits on it until the signal is sent, however fast the disk.
    const QString folder = cli.root.path() + "/" + QString(120, QLatin1Char('p')) + "/";
    QVERIFY(QDir().mkpath(folder));
    // The old names are padded so that listing order equals i. The new ones are not, as the loop
    // below looks them up by number and does not depend on their sorting.
    auto oldName = [](int i) { return QStringLiteral("old-%1.jpg").arg(i, 4, 10, QChar('0')); };
    auto newName = [](int i) { return QStringLiteral("new-%1.jpg").arg(i + 1); };
    for (int i = 0; i < Count; ++i)
        QVERIFY(WriteFile(folder + oldName(i), QByteArray::number(i)));

    QProcess p;
    cli.start(p, {"rename", "-p", "new", "-s", "-", folder});
    // Waits for the first output, so the signal meets a run that has already begun. Nothing reads
    // the pipe again until waitForFinished, which keeps the program held up in between.
    QVERIFY(p.waitForReadyRead(60000));
    QCOMPARE(::kill(pid_t(p.processId()), SIGINT), 0);
    QVERIFY(p.waitForFinished(120000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    // 130 is 128 plus 2, the number of SIGINT, as shells report it. NormalExit above shows that
    // the program ended by itself and was not killed by the signal.
    QCOMPARE(p.exitCode(), 130);
    const QStringList out = Lines(p.readAllStandardOutput());
    // One line is printed per file done, so the count of lines is the border between new and old
    // names, and the loop below tests it on the bytes of every file.
    const int done = int(out.size());
    QVERIFY(done > 0 && done < Count);
    QCOMPARE(Lines(p.readAllStandardError()),
             QStringList{QStringLiteral("Cancelled: %1 of %2 files done.").arg(done).arg(Count)});
    for (int i = 0; i < Count; ++i) {
        const QString now = folder + (i < done ? newName(i) : oldName(i));
        QCOMPARE(ReadAll(now), QByteArray::number(i));
    }
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), Count);

    // The journal of an interrupted run must cover the files it did get to, or they could not be
    // taken back.
    const Result undo = cli.run({"undo"});
    QCOMPARE(undo.Exit, 0);
    for (int i = 0; i < Count; ++i)
        QCOMPARE(ReadAll(folder + oldName(i)), QByteArray::number(i));
}

void TestCli::folderWithoutPicturesIsSaid_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QStringList>("err");
    QTest::addColumn<QStringList>("out");
    QTest::addColumn<int>("exit");
    QTest::newRow("pictures of another kind")
        << QStringList{"heic"} << QStringList{"No pictures in heic"} << QStringList() << 1;
    // The folder is named as it was typed, closing slash included, not as a full path.
    QTest::newRow("empty folder") << QStringList{"out/"} << QStringList{"No pictures in out/"}
                                  << QStringList() << 1;
    QTest::newRow("two such folders")
        << QStringList{"heic", "out"} << QStringList{"No pictures in heic", "No pictures in out"}
        << QStringList() << 1;
    // One PATH with something to do is enough for exit code 0; the empty folder is still
    // mentioned.
    QTest::newRow("beside a picture")
        << QStringList{"heic", "pics/a.jpg"} << QStringList{"No pictures in heic"}
        << QStringList{"pics/a.jpg\tpics/1.jpg"} << 0;
}

// A script must not read "all done" when there was nothing to do.
void TestCli::folderWithoutPicturesIsSaid()
{
    QFETCH(QStringList, paths);
    QFETCH(QStringList, err);
    QFETCH(QStringList, out);
    QFETCH(int, exit);
    Cli cli;
    QVERIFY(QDir(cli.root.path()).mkdir("heic"));
    QVERIFY(WriteFile(cli.root.path() + "/heic/a.heic", "heic"));
    QVERIFY(cli.write({{"a.jpg", "A"}}));
    // The table is built before the temporary tree exists, so its rows say pics/ and the real
    // folder is put in here. Both paths of a line are replaced.
    out.replaceInStrings("pics/", cli.pics);

    // The dry run has to go first, because the real run renames a.jpg and the same command would
    // then find nothing.
    for (const bool dryRun : {true, false}) {
        const Result r =
            cli.run(QStringList{"rename"} + (dryRun ? QStringList{"-n"} : QStringList()) + paths);
        QCOMPARE(r.Err, err);
        QCOMPARE(r.Out, out);
        QCOMPARE(r.Exit, exit);
    }
    // A run that had nothing to do must not leave a journal, so there is one exactly when a rename
    // was printed.
    QCOMPARE(!cli.journals().isEmpty(), !out.isEmpty());
}

// Piped into head, the reader leaves early: the run goes on to its end all the same, and says
// its lines were lost.
void TestCli::closedStdoutLetsTheRunFinish()
{
    Cli cli;
    QVERIFY(cli.write({{"a.jpg", "A"}, {"b.jpg", "B"}, {"c.jpg", "C"}}));
    // A pipe nobody reads, from the first line on.
    int ends[2];
    // Close-on-exec keeps both pipe ends from reaching the program by accident. A read end left
    // open there would keep the pipe alive and the writes would not fail.
    QCOMPARE(::pipe2(ends, O_CLOEXEC), 0);
    ::close(ends[0]);
    QProcess p;
    // This runs in the child before the program starts. An ignored SIGPIPE would be inherited, so
    // the default is put back and the program has to cope with the signal itself. The descriptor
    // made by dup2 lacks close-on-exec and so stays open. Cli::start sets a modifier of its own
    // when given a size limit, which would replace this one, so none is passed.
    p.setChildProcessModifier([writeEnd = ends[1]] {
        ::signal(SIGPIPE, SIG_DFL);
        ::dup2(writeEnd, STDOUT_FILENO);
    });
    cli.start(p, {"rename", "pics"});
    QVERIFY(p.waitForFinished(120000));
    ::close(ends[1]);
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    // All three files are renamed, yet the code is 1: the caller did not get the list of what was
    // done.
    QCOMPARE(p.exitCode(), 1);
    QCOMPARE(Lines(p.readAllStandardError()),
             QStringList{"stdout was closed; the lines written after that are lost."});
    QCOMPARE(Contents(cli.pics),
             (QMap<QString, QByteArray>{{"1.jpg", "A"}, {"2.jpg", "B"}, {"3.jpg", "C"}}));
}

// A run whose journal cannot be written is refused before it touches a file, and leaves the
// journal of the run before as it was.
void TestCli::fullJournalDiskKeepsTheRunBefore()
{
    Cli cli;
    QVERIFY(cli.write({{"a.jpg", "A"}, {"b.jpg", "B"}}));
    QCOMPARE(cli.run({"rename", "-p", "X", "pics"}).Exit, 0);
    const QStringList kept = cli.journals();
    QCOMPARE(kept.size(), 1);
    // The bytes are kept as well as the name, since a failed run could spoil the old journal
    // without removing it.
    const QByteArray journal = ReadAll(cli.runs + kept.first());
    const QMap<QString, QByteArray> renamed{{"X1.jpg", "A"}, {"X2.jpg", "B"}};

    // No file may grow past 200 bytes in this run, and the fixture ignores SIGXFSZ, so the write
    // fails with EFBIG instead of ending the program. The journal has to need more than that for
    // the test to mean anything.
    const Result refused = cli.run({"rename", "-p", "Y", "pics"}, 200);
    QCOMPARE(refused.Err, QStringList{"Cannot write the undo journal: " + qt_error_string(EFBIG)});
    QCOMPARE(refused.Exit, 1);
    QCOMPARE(refused.Out, QStringList{});
    QCOMPARE(Contents(cli.pics), renamed);
    // The same list as before means that no half-written journal of the refused run is left for
    // undo to pick up.
    QCOMPARE(cli.journals(), kept);
    QCOMPARE(ReadAll(cli.runs + kept.first()), journal);

    // With the refused run leaving no trace, the last run is still the first one, and its journal
    // must still work.
    const Result undo = cli.run({"undo"});
    QCOMPARE(undo.Err, QStringList{"Undone: 2 of 2 files."});
    QCOMPARE(undo.Exit, 0);
    QCOMPARE(Contents(cli.pics), (QMap<QString, QByteArray>{{"a.jpg", "A"}, {"b.jpg", "B"}}));
}

// undo --list shows the kept runs; --run takes back the one it names, even one the last undo
// passed over; what cannot be a journal is reported.
void TestCli::keptRunsListedAndUndoneByTheirId()
{
    Cli cli;
    QVERIFY(cli.write({{"a.jpg", "A"}, {"b.jpg", "B"}}));
    QCOMPARE(cli.run({"rename", "-p", "X", "pics/a.jpg"}).Exit, 0);
    QCOMPARE(cli.run({"rename", "-p", "Y", "-o", "out", "pics/b.jpg"}).Exit, 0);
    const Result list = cli.run({"undo", "--list"});
    QCOMPARE(list.Exit, 0);
    QCOMPARE(list.Out.size(), 2);
    // The newest run comes first. A line has six fields parted by tabs: the id that --run takes,
    // the time, copy or rename, two numbers and the folder.
    const QStringList newer = list.Out.at(0).split('\t');
    const QStringList older = list.Out.at(1).split('\t');
    QCOMPARE(newer.size(), 6);
    QCOMPARE(newer.mid(2), (QStringList{"copy", "1", "1", cli.out}));
    QCOMPARE(older.mid(2), (QStringList{"rename", "1", "1", cli.pics}));
    QVERIFY(QDateTime::fromString(newer.at(1), "yyyy-MM-dd HH:mm:ss").isValid());

    // The copy is edited: the newer run's undo skips it, and the next undo passes over it.
    QVERIFY(WriteFile(cli.out + "Y1.jpg", "edited"));
    const QString skipped = "Undo skipped: " + cli.out + "Y1.jpg (it differs from its original)";
    Result undo = cli.run({"undo"});
    QCOMPARE(undo.Err, (QStringList{skipped, "Undone: 0 of 1 files."}));
    QCOMPARE(undo.Exit, 1);
    undo = cli.run({"undo"});
    QCOMPARE(undo.Err, (QStringList{"Passed over the run of " + newer.at(1) +
                                        ": 1 files could not be undone.",
                                    "Undone: 1 of 1 files."}));
    QCOMPARE(undo.Exit, 0);
    QVERIFY(QFile::exists(cli.pics + "a.jpg"));
    // The older run is undone and gone from the list. The newer one keeps its line unchanged, so
    // it can still be taken back by its id.
    QCOMPARE(cli.run({"undo", "--list"}).Out, QStringList{list.Out.at(0)});

    undo = cli.run({"undo", "--run", newer.at(0)});
    QCOMPARE(undo.Err, (QStringList{skipped, "Undone: 0 of 1 files."}));
    // With the bytes of b.jpg back in place the copy equals its original again, and the same
    // command that was just refused now removes it.
    QVERIFY(WriteFile(cli.out + "Y1.jpg", "B"));
    undo = cli.run({"undo", "--run", newer.at(0)});
    QCOMPARE(undo.Err, QStringList{"Undone: 1 of 1 files."});
    QCOMPARE(undo.Exit, 0);
    QCOMPARE(Contents(cli.out), (QMap<QString, QByteArray>{}));
    // A run that was fully undone is dropped, so its id is unknown from then on.
    QCOMPARE(cli.run({"undo", "--run", newer.at(0)}).Err,
             QStringList{"Cannot undo: there is no run " + newer.at(0)});

    // Reading /dev/zero would never come to an end, so the entry has to be refused by its file
    // type before its contents are read.
    QVERIFY(QFile::link("/dev/zero", cli.runs + "zero.journal"));
    const QString refused =
        "Not an undo journal: " + cli.runs + "zero.journal (not a regular file)";
    const Result listed = cli.run({"undo", "--list"});
    // The id shown is the file name without .journal. A plain undo names no id and reports the
    // same refusal without it.
    QCOMPARE(listed.Err, QStringList{"zero: " + refused});
    QCOMPARE(listed.Out, QStringList{});
    QCOMPARE(listed.Exit, 1);
    const Result none = cli.run({"undo"});
    QCOMPARE(none.Err, (QStringList{refused, "Cannot undo: there is no run to undo"}));
    QCOMPARE(none.Exit, 1);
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
    // The byte E9 followed by a dot is not valid UTF-8, so no QString stands for this name and the
    // file has to be made through the system call.
    const QByteArray raw = QFile::encodeName(cli.pics) + "caf\xe9.jpg";
    const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(::close(fd), 0);

    const Result r = cli.run({"rename", "-n", "pics"});
    // Done before the results are compared, because a failed check leaves the function at once and
    // the file would stay behind.
    QCOMPARE(::unlink(raw.constData()), 0); // beyond the reach of Qt's removal
    QCOMPARE(r.Exit, 0);
    QCOMPARE(r.Out.size(), 8);
    QVERIFY(r.Out.contains(cli.pics + "back\\\\slash.jpg\t" + cli.pics + "1.jpg"));
    // The single character comes last so that it takes only what the two hex forms do not. A
    // doubled backslash is matched as one pair, so in back\\slash the s after it is not read as an
    // escape of its own.
    static const QRegularExpression escape(QStringLiteral(R"(\\(x[0-9A-F]{2}|u[0-9a-f]{4}|.))"));
    QSet<QString> forms;
    for (const QString& line : r.Out) {
        for (const QRegularExpressionMatch& m : escape.globalMatch(line)) {
            const QString what = m.captured(1);
            // Hex digits are dropped so that escapes of one form fall together and can be looked
            // up in the help text, which shows the form and not a value.
            forms.insert(what.startsWith('x')   ? QStringLiteral("\\xHH")
                         : what.startsWith('u') ? QStringLiteral("\\uHHHH")
                                                : QStringLiteral("\\") + what);
        }
    }
    // Comparing whole sets works both ways: each form must turn up in the output, and a form not
    // named here makes the test fail.
    QCOMPARE(forms, (QSet<QString>{"\\\\", "\\t", "\\n", "\\r", "\\uHHHH", "\\xHH"}));
    const QString help = cli.run({"--help"}).Out.join('\n');
    for (const QString& form : forms)
        QVERIFY2(help.contains(form), qPrintable(form));
}

void TestCli::namingOptionsMatchTheSavedScheme_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("renames"); // old name > new name, in the order done

    QTest::newRow("none") << QStringList{}
                          << QStringList{"IMG_0001.jpg>1.jpg", "x.jpg>2.jpg", "y.jpg>3.jpg"};
    // The time is hhmmss with the counter straight after it, as no separator is given: 23:30:00
    // and 1 make 2330001.
    QTest::newRow("time") << QStringList{"-t"}
                          << QStringList{"IMG_0001.jpg>2330001.jpg", "x.jpg>0800002.jpg",
                                         "y.jpg>0700003.jpg"};
    // x.jpg holds no camera model, so its name ends after the number with no separator left
    // hanging.
    QTest::newRow("camera") << QStringList{"--camera"}
                            << QStringList{"IMG_0001.jpg>1_Canon EOS R5.jpg", "x.jpg>2.jpg",
                                           "y.jpg>3_NIKON Z 6.jpg"};
    QTest::newRow("keep name") << QStringList{"--keep-name", "-s", "-", "-p", "P"}
                               << QStringList{"IMG_0001.jpg>P-1-IMG_0001.jpg", "x.jpg>P-2-x.jpg",
                                              "y.jpg>P-3-y.jpg"};
    // y.jpg was taken on the same day as IMG_0001.jpg and gets 2, although x.jpg of the next day
    // stands between them. Each day keeps its own count.
    QTest::newRow("count per day") << QStringList{"-d", "--count", "day", "-s", "_"}
                                   << QStringList{"IMG_0001.jpg>20240101_1.jpg",
                                                  "x.jpg>20240102_1.jpg", "y.jpg>20240101_2.jpg"};
    // y.jpg lies in the second folder, where the count begins again at the start value 5.
    QTest::newRow("count per folder")
        << QStringList{"--count=folder", "--start", "5", "--digits", "2"}
        << QStringList{"IMG_0001.jpg>05.jpg", "x.jpg>06.jpg", "y.jpg>05.jpg"};
    // Adding 45 minutes to 23:30 on 1 January gives 00:15 on 2 January, so the offset has to
    // change the date as well as the time.
    QTest::newRow("clock offset") << QStringList{"-d",    "--time", "--clock-offset",
                                                 "+0:45", "-s",     "_"}
                                  << QStringList{"IMG_0001.jpg>20240102_001500_1.jpg",
                                                 "x.jpg>20240102_084500_2.jpg",
                                                 "y.jpg>20240101_074500_3.jpg"};
    // By time taken y.jpg at 07:00 comes first, then IMG_0001.jpg at 23:30, then x.jpg on the next
    // day. The numbers and the order of the lines both follow that.
    QTest::newRow("by date") << QStringList{"--by-date"}
                             << QStringList{"y.jpg>1.jpg", "IMG_0001.jpg>2.jpg", "x.jpg>3.jpg"};
}

// Each naming option gives the names that the same scheme, saved in the window's settings,
// gives through --scheme.
void TestCli::namingOptionsMatchTheSavedScheme()
{
    QFETCH(QStringList, options);
    QFETCH(QStringList, renames);
    Cli cli;
    const auto jpeg = [](const char* taken, const QByteArray& model) {
        testsupport::ExifSpec spec;
        // The length takes in the closing zero byte, as EXIF texts carry it; the model gets its
        // own below.
        spec.dateTimeOriginal = QByteArray(taken, qsizetype(qstrlen(taken) + 1));
        if (!model.isEmpty())
            spec.model = model + '\0';
        return testsupport::ExifJpeg(spec);
    };
    QVERIFY(QDir(cli.root.path()).mkpath("more"));
    QVERIFY(WriteFile(cli.pics + "IMG_0001.jpg", jpeg("2024:01:01 23:30:00", "Canon EOS R5")));
    QVERIFY(WriteFile(cli.pics + "x.jpg", jpeg("2024:01:02 08:00:00", {})));
    QVERIFY(WriteFile(cli.root.path() + "/more/y.jpg", jpeg("2024:01:01 07:00:00", "NIKON Z 6")));
    // Cuts both paths of a line down to file names, since the temporary folder has another name on
    // each run and the table cannot hold it.
    const auto done = [](const QStringList& out) {
        QStringList pairs;
        for (const QString& line : out) {
            const QStringList paths = line.split('\t');
            pairs.append(paths.first().section('/', -1) + '>' + paths.last().section('/', -1));
        }
        return pairs;
    };
    const QStringList paths{"pics", "more"};
    const Result typed = cli.run(QStringList{"rename", "-n"} + options + paths);
    QCOMPARE(typed.Err, QStringList{});
    QCOMPARE(done(typed.Out), renames);
    QCOMPARE(typed.Exit, 0);

    // The options are parsed in this process by the program's own parser, so the scheme that is
    // saved is the very one the typed options stand for.
    const cli::CommandLine line = cli::ParseCommandLine(QStringList{"rename"} + options + paths);
    QVERIFY(line.Problem.isEmpty());
    {
        // This is where the program looks, as the fixture points XDG_CONFIG_HOME at config. The
        // block ends the life of the QSettings object, which writes the file out before the next
        // run reads it.
        QSettings settings(cli.root.path() + "/config/quentora/quentora.conf",
                           QSettings::IniFormat);
        schemes::Save(settings, "Saved one", line.Scheme);
    }
    // The order by date belongs to the command line and not to the scheme, so it has to be given
    // again beside --scheme.
    QStringList order;
    if (line.ByDate)
        order.append("--by-date");
    const Result saved = cli.run(QStringList{"rename", "-n", "--scheme=Saved one"} + order + paths);
    QCOMPARE(saved.Err, QStringList{});
    QCOMPARE(done(saved.Out), renames);
    // An option given beside the scheme changes that part only.
    const Result changed =
        cli.run(QStringList{"rename", "-n", "--scheme", "Saved one", "-p", "Q"} + order + paths);
    QCOMPARE(done(changed.Out).first().section('>', 1).left(1), QString("Q"));
}

// A name longer than a file name can be is refused for its row before anything is touched,
// in the dry run as in the run; the other rows go on.
void TestCli::tooLongNameIsRefusedNeverCut()
{
    Cli cli;
    // 250 letters and .jpg make 254 bytes, which fits the Linux limit of 255 for a file name. With
    // 1_ in front it would be 256, one too many.
    const QString longName = QString(250, 'a') + ".jpg";
    const QMap<QString, QByteArray> files{{longName, "long"}, {"b.jpg", "b"}};
    QVERIFY(cli.write(files));
    for (const bool dryRun : {true, false}) {
        const QStringList args{"rename", "--keep-name", "pics/" + longName, "pics/b.jpg"};
        const Result r = cli.run(dryRun ? args + QStringList{"-n"} : args);
        QCOMPARE(r.Err, QStringList{"Rename refused:" + cli.pics + longName + " To " + cli.pics +
                                    "1_" + QString(250, 'a') + ".jpg"});
        // The refused row keeps number 1, so b.jpg becomes 2_b.jpg.
        QCOMPARE(r.Out, QStringList{cli.pics + "b.jpg\t" + cli.pics + "2_b.jpg"});
        QCOMPARE(r.Exit, 1);
        QCOMPARE(Contents(cli.pics).contains(longName), true);
        QCOMPARE(Contents(cli.pics).contains("2_b.jpg"), !dryRun);
    }
}

// A core application is enough, as the program under test runs in processes of its own.
QTEST_GUILESS_MAIN(TestCli)
#include "test_cli.moc"
