#include "EngineFixture.h"
#include "TestSupport.h"
#include "platform/FileOps.h"
#include "run/KeptRuns.h"
#include "run/Undo.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Writes `bytes` over the file at `path` and puts its last-write time back to the nanosecond,
// as "keep the file date" options and `touch -r` do.
bool EditKeepingTime(const QString& path, const QByteArray& bytes)
{
    struct stat before;
    const QByteArray name = QFile::encodeName(path);
    if (::stat(name.constData(), &before) != 0 || !testsupport::WriteFile(path, bytes))
        return false;
    const timespec times[2] = {before.st_atim, before.st_mtim};
    return ::utimensat(AT_FDCWD, name.constData(), times, 0) == 0;
}

// Begins a journal of `plan`, given to it an entry at a time as a run does.
std::optional<Journal> BeginJournal(const QString& folder, RunMode mode, const QString& runId,
                                    const QVector<PlannedFile>& plan, QString& error)
{
    int next = 0;
    return Journal::Begin(
        folder, mode, runId, int(plan.size()), [&] { return plan.at(next++); }, error);
}

QStringList Undone(int n, int of)
{
    return {QStringLiteral("Undone: %1 of %2 files.").arg(n).arg(of)};
}

} // namespace

class TestUndo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { platform::faults::Reset(); }
    void undoInPlaceWorksBackwards();
    void copyGoesOnlyWhenProvablyRedundant_data();
    void copyGoesOnlyWhenProvablyRedundant();
    void skippedFilesStayUndoable_data();
    void skippedFilesStayUndoable();
    void filesAlreadyBackGetNoLine_data();
    void filesAlreadyBackGetNoLine();
    void runThatChangesNothingLeavesNoJournal_data();
    void runThatChangesNothingLeavesNoJournal();
    void keepsTheLastRuns();
    void undoAfterACrash();
    void leftoversOfAnUnfinishedCopyRunGo();
};

// A run can rename T3 to T2 and then T5 to T3; only the reverse order gives each its name back.
void TestUndo::undoInPlaceWorksBackwards()
{
    EngineFixture f({"T3.jpg", "T5.jpg"});
    f.request.Scheme.Start = 2;
    QStringList log;
    f.run(&log);
    QCOMPARE(log, QStringList());
    QCOMPARE(ReadAll(f.photos + "T2.jpg"), Bytes("T3.jpg"));
    QCOMPARE(ReadAll(f.photos + "T3.jpg"), Bytes("T5.jpg"));

    const UndoResult undo = UndoLastRun(f.runs);
    QCOMPARE(undo.Error, QString());
    QCOMPARE(undo.Log, Undone(2, 2));
    QCOMPARE(Files(f.photos), (QStringList{"T3.jpg", "T5.jpg"}));
    QCOMPARE(ReadAll(f.photos + "T3.jpg"), Bytes("T3.jpg"));
    QCOMPARE(ReadAll(f.photos + "T5.jpg"), Bytes("T5.jpg"));
    QCOMPARE(undo.Restored.size(), 2);
    QCOMPARE(undo.Restored.at(0), qMakePair(f.photos + "T3.jpg", f.photos + "T5.jpg"));
    // Nothing of the run is left: it leaves the kept runs.
    QVERIFY(!CanUndo(f.runs));
    QCOMPARE(f.journals(), QStringList());
}

void TestUndo::copyGoesOnlyWhenProvablyRedundant_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("reason"); // empty: the copy goes

    QTest::newRow("nothing changed") << ""
                                     << "";
    const QString gone = "its original is gone or changed";
    QTest::newRow("original replaced by a link to the copy") << "link source" << gone;
    QTest::newRow("original replaced by a hard link to the copy") << "hard link source" << gone;
    QTest::newRow("original replaced by a file of the same bytes") << "rewrite source" << gone;
    QTest::newRow("original gone") << "remove source" << gone;
    QTest::newRow("copy edited, its time put back") << "edit copy"
                                                    << "it differs from its original";
    QTest::newRow("original edited, its time put back") << "edit source"
                                                        << "it differs from its original";
    const QString changed = "changed or moved since the run";
    QTest::newRow("copy replaced by another file") << "replace copy" << changed;
    QTest::newRow("copy replaced by a link to its original") << "link copy" << changed;
}

// A copy is removed only when the photo provably survives it: the original is still the file
// the run copied, under its path and not through a link, the copy is the file the run wrote,
// and their bytes are equal now.
void TestUndo::copyGoesOnlyWhenProvablyRedundant()
{
    QFETCH(QString, change);
    QFETCH(QString, reason);
    EngineFixture f({"a.jpg"}, RunMode::Copy);
    f.run();
    const QString source = f.photos + "a.jpg";
    const QString copy = f.out + "T1.jpg";
    QCOMPARE(ReadAll(copy), Bytes("a.jpg"));
    const QByteArray edited = "picture a.jpX"; // as long as the photo's bytes
    QCOMPARE(edited.size(), Bytes("a.jpg").size());

    // A file replaced stays here, so that its replacement cannot take its inode number.
    const QString held = f.dir.filePath("held");
    if (change == "link source" || change == "hard link source" || change == "remove source" ||
        change == "rewrite source")
        QVERIFY(QFile::rename(source, held));
    if (change == "link source")
        QVERIFY(QFile::link(copy, source));
    if (change == "hard link source")
        QCOMPARE(::link(QFile::encodeName(copy).constData(), QFile::encodeName(source).constData()),
                 0);
    if (change == "rewrite source")
        QVERIFY(testsupport::WriteFile(source, Bytes("a.jpg")));
    if (change == "edit copy")
        QVERIFY(EditKeepingTime(copy, edited));
    if (change == "edit source")
        QVERIFY(EditKeepingTime(source, edited));
    if (change == "replace copy" || change == "link copy")
        QVERIFY(QFile::rename(copy, held));
    if (change == "replace copy")
        QVERIFY(testsupport::WriteFile(copy, Bytes("a.jpg")));
    if (change == "link copy")
        QVERIFY(QFile::link(source, copy));
    const QByteArray copyHeld = ReadAll(copy);

    const UndoResult undo = UndoLastRun(f.runs);
    if (reason.isEmpty()) {
        QCOMPARE(undo.Log, Undone(1, 1));
        QCOMPARE(Files(f.out), QStringList());
        QCOMPARE(ReadAll(source), Bytes("a.jpg"));
        QVERIFY(!CanUndo(f.runs));
        return;
    }
    QCOMPARE(undo.Log, QStringList{"Undo skipped: " + copy + " (" + reason + ")"} + Undone(0, 1));
    QVERIFY(QFileInfo(copy).exists() || QFileInfo(copy).isSymLink());
    QCOMPARE(ReadAll(copy), copyHeld);
    QVERIFY(CanUndo(f.runs));
}

void TestUndo::skippedFilesStayUndoable_data()
{
    QTest::addColumn<bool>("folderAway");
    QTest::newRow("the renamed folder out of reach") << true;
    QTest::newRow("an old name taken") << false;
}

// Files an undo has to leave stay undoable: a later undo restores them once the obstacle is
// gone, with no line for the files already back. Meanwhile an undo passes over the run, for
// the run before it.
void TestUndo::skippedFilesStayUndoable()
{
    QFETCH(bool, folderAway);
    EngineFixture f({"a.jpg", "b.jpg"});
    const QString other = f.dir.filePath("other") + "/";
    QVERIFY(QDir().mkdir(other));
    QVERIFY(testsupport::WriteFile(other + "o.jpg", Bytes("o.jpg")));
    const QVector<ListRow> photos = f.request.Rows;
    f.request.Rows = {testsupport::QueuedFile(other, "o.jpg")};
    f.run();
    f.request.Rows = photos;
    f.run();
    QCOMPARE(Files(f.photos), (QStringList{"T1.jpg", "T2.jpg"}));

    const QString away = f.dir.filePath("away");
    if (folderAway)
        QVERIFY(QDir().rename(f.photos, away));
    else
        QVERIFY(testsupport::WriteFile(f.photos + "a.jpg", "newcomer"));
    const int left = folderAway ? 2 : 1;
    const UndoResult first = UndoLastRun(f.runs);
    if (folderAway)
        QCOMPARE(
            first.Log,
            QStringList({"Undo skipped: " + f.photos + "T2.jpg (changed or moved since the run)",
                         "Undo skipped: " + f.photos + "T1.jpg (changed or moved since the run)"}) +
                Undone(0, 2));
    else
        QCOMPARE(first.Log,
                 QStringList{"Undo skipped: " + f.photos + "T1.jpg (its old name is taken)"} +
                     Undone(1, 2));

    const QVector<KeptRun> kept = ListKeptRuns(f.runs);
    QCOMPARE(kept.size(), 2);
    QCOMPARE(kept.first().Done, 2);
    QCOMPARE(kept.first().Left, left);
    const UndoResult second = UndoLastRun(f.runs);
    QCOMPARE(second.Log, QStringList{QStringLiteral("Passed over the run of %1: %2 files could "
                                                    "not be undone.")
                                         .arg(kept.first().Time)
                                         .arg(left)} +
                             Undone(1, 1));
    QCOMPARE(ReadAll(other + "o.jpg"), Bytes("o.jpg"));

    if (folderAway)
        QVERIFY(QDir().rename(away, f.photos));
    else
        QVERIFY(QFile::remove(f.photos + "a.jpg"));
    const UndoResult third = UndoLastRun(f.runs);
    QCOMPARE(third.Log, Undone(left, left));
    QCOMPARE(Files(f.photos), (QStringList{"a.jpg", "b.jpg"}));
    QCOMPARE(ReadAll(f.photos + "a.jpg"), Bytes("a.jpg"));
    QCOMPARE(ReadAll(f.photos + "b.jpg"), Bytes("b.jpg"));
    QCOMPARE(UndoLastRun(f.runs).Error, "there is no run to undo");
    QCOMPARE(f.journals(), QStringList());
}

void TestUndo::filesAlreadyBackGetNoLine_data()
{
    QTest::addColumn<bool>("copy");
    QTest::newRow("in place") << false;
    QTest::newRow("copy") << true;
}

// An undo stopped part-way leaves files back that its journal does not record yet: the next
// undo counts them, with no line.
void TestUndo::filesAlreadyBackGetNoLine()
{
    QFETCH(bool, copy);
    const QStringList names{"a.jpg", "b.jpg", "c.jpg", "d.jpg"};
    EngineFixture f(names, copy ? RunMode::Copy : RunMode::InPlace);
    f.run();
    // The last two files were undone first.
    for (const int i : {2, 3}) {
        if (copy)
            QVERIFY(QFile::remove(f.out + QStringLiteral("T%1.jpg").arg(i + 1)));
        else
            QVERIFY(QFile::rename(f.photos + QStringLiteral("T%1.jpg").arg(i + 1),
                                  f.photos + names.at(i)));
    }
    QCOMPARE(UndoLastRun(f.runs).Log, Undone(4, 4));
    QCOMPARE(Files(f.photos), names);
    QCOMPARE(Files(f.out), QStringList());
    QCOMPARE(f.journals(), QStringList());
}

void TestUndo::runThatChangesNothingLeavesNoJournal_data()
{
    QTest::addColumn<bool>("copy");
    QTest::addColumn<bool>("dryRun");
    QTest::newRow("copy, every copy refused") << true << false;
    QTest::newRow("in place, every new name taken") << false << false;
    QTest::newRow("dry run") << false << true;
}

// A run that renames or copies nothing leaves no journal, and the run before stays as it was.
void TestUndo::runThatChangesNothingLeavesNoJournal()
{
    QFETCH(bool, copy);
    QFETCH(bool, dryRun);
    EngineFixture f({"a.jpg", "b.jpg"}, copy ? RunMode::Copy : RunMode::InPlace);
    f.run();
    const QStringList kept = f.journals();
    QCOMPARE(kept.size(), 1);
    const QByteArray journal = ReadAll(f.runs + "/" + kept.first());

    if (!copy) {
        f.request.Rows = {testsupport::QueuedFile(f.photos, "T1.jpg"),
                          testsupport::QueuedFile(f.photos, "T2.jpg")};
        f.request.Scheme.Prefix = "U";
        for (const char* name : {"U1.jpg", "U2.jpg"})
            QVERIFY(testsupport::WriteFile(f.photos + name, "in the way"));
    }
    f.request.DryRun = dryRun;
    QStringList log;
    f.run(&log);
    QCOMPARE(log.size(), 2);
    QCOMPARE(f.journals(), kept);
    QCOMPARE(ReadAll(f.runs + "/" + kept.first()), journal);

    QCOMPARE(UndoLastRun(f.runs).Log, Undone(2, 2));
    const QStringList after =
        copy ? QStringList() : QStringList{"U1.jpg", "U2.jpg", "a.jpg", "b.jpg"};
    QCOMPARE(Files(copy ? f.out : f.photos), after);
}

// The last runs are kept, the oldest removed first; undo steps back over all of them.
void TestUndo::keepsTheLastRuns()
{
    EngineFixture f({"a.jpg"});
    const auto name = [](int run) { return QStringLiteral("p%1_1.jpg").arg(run); };
    for (int run = 1; run <= keptruns::Kept + 2; ++run) {
        f.request.Scheme.Prefix = QStringLiteral("p%1_").arg(run);
        f.run();
        QCOMPARE(Files(f.photos), QStringList{name(run)});
        f.request.Rows = {testsupport::QueuedFile(f.photos, name(run))};
    }
    const QStringList kept = f.journals();
    QCOMPARE(kept.size(), keptruns::Kept);
    // A run that renames nothing makes no room for itself.
    f.request.Scheme.Prefix = "taken";
    QVERIFY(testsupport::WriteFile(f.photos + "taken1.jpg", "in the way"));
    f.run();
    QCOMPARE(f.journals(), kept);
    QVERIFY(QFile::remove(f.photos + "taken1.jpg"));
    for (int run = keptruns::Kept + 2; run > 2; --run) {
        QCOMPARE(UndoLastRun(f.runs).Log, Undone(1, 1));
        QCOMPARE(Files(f.photos), QStringList{name(run - 1)});
    }
    QCOMPARE(UndoLastRun(f.runs).Error, "there is no run to undo");
}

// A run that never came to its end: what it renamed is found by its stamp, recorded or not.
void TestUndo::undoAfterACrash()
{
    EngineFixture f({"a.jpg", "b.jpg", "c.jpg"});
    const QStringList lines = f.lines();
    QVector<PlannedFile> plan;
    for (int i = 0; i < 3; ++i)
        plan.append({f.photos + f.request.Rows.at(i).Name, lines.at(i),
                     platform::StampOf(f.photos + f.request.Rows.at(i).Name)});
    QString error;
    {
        std::optional<Journal> journal = BeginJournal(f.runs, RunMode::InPlace, "r1", plan, error);
        QVERIFY(journal);
        // Killed after the second rename, before its record.
        QCOMPARE(platform::RenameNoReplace(plan[0].From, plan[0].To).status,
                 platform::RenameStatus::Ok);
        QVERIFY(journal->done(0).isEmpty());
        QCOMPARE(platform::RenameNoReplace(plan[1].From, plan[1].To).status,
                 platform::RenameStatus::Ok);
    }
    QVERIFY(CanUndo(f.runs));
    const UndoResult undo = UndoLastRun(f.runs);
    QCOMPARE(undo.Log, Undone(2, 2));
    QCOMPARE(Files(f.photos), (QStringList{"a.jpg", "b.jpg", "c.jpg"}));
    QCOMPARE(f.journals(), QStringList());
}

void TestUndo::leftoversOfAnUnfinishedCopyRunGo()
{
    EngineFixture f({"a.jpg"}, RunMode::Copy);
    QString error;
    {
        std::optional<Journal> journal = BeginJournal(
            f.runs, RunMode::Copy, "r7",
            {{f.photos + "a.jpg", f.out + "T1.jpg", platform::StampOf(f.photos + "a.jpg")}}, error);
        QVERIFY(journal);
    }
    for (const char* name : {".quentora-r7-abc123", ".quentora-r8-abc123", "T9.jpg"})
        QVERIFY(testsupport::WriteFile(f.out + name, "x"));
    QCOMPARE(RemoveLeftovers(f.runs), 1);
    QCOMPARE(Files(f.out), (QStringList{".quentora-r8-abc123", "T9.jpg"}));
}

QTEST_GUILESS_MAIN(TestUndo)
#include "test_undo.moc"
