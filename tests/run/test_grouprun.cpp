/*
 * Takes small groups of files, a lead picture with its companions, through a run and then through
 * UndoLastRun, in place and as copies. Groups lays out the folders, and its run() leads from
 * listing through queue rows and output lines to ExecuteRun, collecting the log. The undo finds
 * its work in the journal folder the run was given, so the run has to come first. Tests put a file
 * in the way of one member or kill a child process part-way, then check names and contents on
 * disk.
 */
#include "TestSupport.h"
#include "catalogue/TreeListing.h"
#include "naming/OutputLines.h"
#include "platform/FileOps.h"
#include "queue/Queueing.h"
#include "run/RunEngine.h"
#include "run/Undo.h"

#include <QDir>
#include <QProcess>
#include <QTest>

// Lets QTest carry the enum in a data column. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(RunMode)

namespace {

// IMG_1 with its RAW and both kinds of sidecar, letter case mixed, and IMG_2 alone.
const QStringList Pictures{"IMG_1.JPG", "IMG_1.cr2", "IMG_1.CR2.xmp", "img_1.xmp", "IMG_2.jpg"};
// Each name keeps its own ending and letter case, including the double ending of the RAW's
// sidecar. The order is that of FilesOf(), capitals before small letters, as the lists are
// compared directly.
const QStringList Renamed{"T1.CR2.xmp", "T1.JPG", "T1.cr2", "T1.xmp", "T2.jpg"};

// Pictures is kept in group order, so it has to be sorted before it can match a folder listing.
QStringList Sorted(QStringList names)
{
    names.sort();
    return names;
}

QStringList FilesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QByteArray Contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// photos/ with the pictures, out/, and the kept runs in state/.
struct Groups
{
    // Must stay the first member: the paths below are initialised from it, in order of
    // declaration. Two of them end in a slash because file names are simply appended.
    QTemporaryDir dir;
    QString photos = dir.filePath("photos") + '/';
    QString out = dir.filePath("out") + '/';
    QString runs = dir.filePath("state");

    bool make() const
    {
        if (!QDir().mkpath(photos) || !QDir().mkpath(out))
            return false;
        for (const QString& name : Pictures) {
            // Each file holds its own original name, so its contents tell where it came from
            // whatever it is called later.
            if (!testsupport::WriteFile(photos + name, name.toUtf8()))
                return false;
        }
        return true;
    }

    // Lists photos/ with its companions, names each lead "T<n>" and runs; the log in `log`.
    RunEnd run(RunMode mode, QStringList& log) const
    {
        RunRequest request;
        QStringList duplicates;
        request.Rows = RowsToQueue(
            {}, ListTree(photos, "*.j*g", Kinds::Any, {true, false, {}}).Rows, duplicates);
        request.Scheme.Prefix = "T";
        request.Mode = mode;
        request.OutputFolder = out;
        request.JournalFolder = runs;
        request.RunId = NewRunId();
        const OutputLines lines =
            BuildOutputLines(request.Rows, request.Scheme, mode == RunMode::Copy, out);
        RunReport report;
        // Rows without a log line are passed over, so a run with nothing to report leaves `log`
        // empty.
        report.Events = [&](const QVector<RowEvent>& events) {
            for (const RowEvent& e : events)
                if (!e.LogLine.isEmpty())
                    log.append(e.LogLine);
        };
        return ExecuteRun(request, lines.Lines, lines.DateMissing, report);
    }
};

} // namespace

// A pair and its sidecars renamed or copied as one group, never half of it.
class TestGroupRun : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { platform::faults::Reset(); }
    void groupTakesOneNameAndUndoTakesItBack_data();
    void groupTakesOneNameAndUndoTakesItBack();
    void takenTargetRefusesTheWholeGroup_data();
    void takenTargetRefusesTheWholeGroup();
    void memberFailingPutsTheGroupBack_data();
    void memberFailingPutsTheGroupBack();
    void killedMidGroupIsUndone();
};

void TestGroupRun::groupTakesOneNameAndUndoTakesItBack_data()
{
    QTest::addColumn<RunMode>("mode");
    QTest::newRow("in place") << RunMode::InPlace;
    QTest::newRow("copy") << RunMode::Copy;
}

void TestGroupRun::groupTakesOneNameAndUndoTakesItBack()
{
    QFETCH(RunMode, mode);
    Groups g;
    QVERIFY(g.make());
    QStringList log;
    const RunEnd end = g.run(mode, log);
    QCOMPARE(log, QStringList{});
    const QString target = mode == RunMode::Copy ? g.out : g.photos;
    QCOMPARE(FilesOf(target), Renamed);
    // Row numbers, not files: five files were renamed, but the companions belong to their lead's
    // row, which leaves rows 0 and 1.
    if (mode == RunMode::InPlace) // the folder list finds each lead's row renamed
        QCOMPARE(end.Renamed, (QVector<int>{0, 1}));
    // Both sidecars end in .xmp; their contents show that the RAW's and the picture's were not
    // swapped.
    QCOMPARE(Contents(target + "T1.CR2.xmp"), "IMG_1.CR2.xmp");
    QCOMPARE(Contents(target + "T1.xmp"), "img_1.xmp");

    const UndoResult undo = UndoLastRun(g.runs);
    // The undo counts files, companions included: four of the first group and one of the second.
    QCOMPARE(undo.Undone, 5);
    QCOMPARE(FilesOf(g.photos), Sorted(Pictures));
    QCOMPARE(FilesOf(g.out), QStringList{});
}

void TestGroupRun::takenTargetRefusesTheWholeGroup_data()
{
    groupTakesOneNameAndUndoTakesItBack_data();
}

void TestGroupRun::takenTargetRefusesTheWholeGroup()
{
    QFETCH(RunMode, mode);
    Groups g;
    QVERIFY(g.make());
    const QString target = mode == RunMode::Copy ? g.out : g.photos;
    // Only the RAW's new name is taken, yet none of its group may move.
    QVERIFY(testsupport::WriteFile(target + "T1.cr2", "in the way"));
    QStringList log;
    g.run(mode, log);

    // One line for each of the four members, whichever of them is blocked. IMG_2 adds none, as its
    // own group still goes through.
    QCOMPARE(log.size(), 4);
    for (int m = 0; m < 4; ++m)
        QVERIFY2(log.at(m).startsWith("Rename refused:" + g.photos), qPrintable(log.at(m)));
    QVERIFY(log.contains("Rename refused:" + g.photos + "IMG_1.cr2 To " + target + "T1.cr2"));
    QCOMPARE(Contents(target + "T1.cr2"), "in the way");
    QVERIFY(!QFile::exists(target + "T1.JPG"));
    QVERIFY(QFile::exists(target + "T2.jpg"));
    for (const QString& name : Pictures.mid(0, 4))
        QCOMPARE(Contents(g.photos + name), name.toUtf8());
}

void TestGroupRun::memberFailingPutsTheGroupBack_data()
{
    groupTakesOneNameAndUndoTakesItBack_data();
}

// The third member's new name is taken just before it is renamed: the two before it go back.
void TestGroupRun::memberFailingPutsTheGroupBack()
{
    QFETCH(RunMode, mode);
    Groups g;
    QVERIFY(g.make());
    const QString target = mode == RunMode::Copy ? g.out : g.photos;
    const QString intruder = target + "T1.CR2.xmp";
    // The target is still free when the run starts, so the group is not refused up front and has
    // to be taken back half done. The comparison keeps the hook from acting on other renames.
    platform::faults::SetBeforeRename([&](const QString&, const QString& to) {
        if (to == intruder)
            testsupport::WriteFile(intruder, "intruder");
    });
    QStringList log;
    g.run(mode, log);

    QCOMPARE(Contents(intruder), "intruder");
    QCOMPARE(FilesOf(target).filter("T1"), QStringList{"T1.CR2.xmp"});
    QVERIFY(QFile::exists(target + "T2.jpg"));
    for (const QString& name : Pictures.mid(0, 4))
        QCOMPARE(Contents(g.photos + name), name.toUtf8());
    if (mode == RunMode::InPlace) {
        // Members go back in reverse order: the lead was renamed first and the RAW second, so the
        // RAW returns first.
        QCOMPARE(log, (QStringList{"Rename failed:" + intruder + " existed ",
                                   "Put back:" + g.photos + "IMG_1.cr2",
                                   "Put back:" + g.photos + "IMG_1.JPG"}));
    } else {
        // Two removal lines come first, then four more, one place for each member. Index 4 is the
        // third of those, the member whose name was taken.
        QCOMPARE(log.mid(0, 2), (QStringList{"Copy removed:" + g.out + "T1.cr2",
                                             "Copy removed:" + g.out + "T1.JPG"}));
        QCOMPARE(log.size(), 6);
        QCOMPARE(log.at(4), "Rename refused:" + g.photos + "IMG_1.CR2.xmp To " + intruder);
    }

    // The undo takes back what stayed done, and nothing of the group.
    platform::faults::Reset();
    const UndoResult undo = UndoLastRun(g.runs);
    QCOMPARE(undo.Undone, undo.Total);
    QVERIFY(!QFile::exists(target + "T2.jpg"));
    // The intruder was not made by the run, so the undo must leave it alone.
    QCOMPARE(Contents(intruder), "intruder");
    for (const QString& name : Pictures)
        QCOMPARE(Contents(g.photos + name), name.toUtf8());
}

// Killed between two members of a group: the undo puts the members done back.
void TestGroupRun::killedMidGroupIsUndone()
{
    Groups g;
    QVERIFY(g.make());
    QTemporaryDir state;
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Set for the child only, so its journal lands in a folder of this test and this process's own
    // environment stays as it is.
    env.insert("XDG_STATE_HOME", state.path());
    child.setProcessEnvironment(env);
    // The child holds at the third rename, with two members of the first group done and two still
    // under their old names.
    child.start(QStringLiteral(QUENTORA_CRASH_CHILD), {"rename", g.photos, g.out, "3", "pairs"});
    QVERIFY(child.waitForStarted());
    while (!child.canReadLine())
        QVERIFY(child.waitForReadyRead(60000));
    QCOMPARE(child.readLine().trimmed(), "holding");
    // On Unix this sends SIGKILL, which the child cannot catch, so it gets no chance to tidy up.
    child.kill();
    QVERIFY(child.waitForFinished());
    QCOMPARE(FilesOf(g.photos).filter("T1").size(), 2);

    const UndoResult undo = UndoLastRun(state.path() + "/quentora/runs");
    // Only the two finished renames are taken back; the other three files never left their old
    // names.
    QCOMPARE(undo.Undone, 2);
    QCOMPARE(FilesOf(g.photos), Sorted(Pictures));
}

QTEST_MAIN(TestGroupRun)
#include "test_grouprun.moc"
