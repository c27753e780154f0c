#include "TestSupport.h"
#include "platform/FileOps.h"
#include "run/RunEngine.h"
#include "run/Undo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray Bytes(const QString& name)
{
    return "picture " + name.toUtf8();
}

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList Files(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// A folder of pictures, a journal beside it, and a run request over them.
struct Fixture
{
    QTemporaryDir dir;
    QString photos = dir.filePath("photos") + "/";
    QString out = dir.filePath("out") + "/";
    RunRequest request;

    explicit Fixture(const QStringList& names, RunMode mode = RunMode::InPlace)
    {
        QDir().mkdir(photos);
        QDir().mkdir(out);
        for (const QString& name : names) {
            testsupport::WriteFile(photos + name, Bytes(name));
            request.Rows.append(testsupport::QueuedFile(photos, name));
        }
        request.Scheme.Prefix = "T";
        request.Mode = mode;
        request.OutputFolder = out;
        request.JournalFolder = dir.filePath("state");
        request.RunId = "r1";
    }

    QStringList lines() const
    {
        QStringList lines;
        for (int i = 0; i < request.Rows.size(); ++i)
            lines.append((request.Mode == RunMode::Copy ? out : photos) + "T" +
                         QString::number(request.Scheme.Start + i * request.Scheme.Increment) +
                         ".jpg");
        return lines;
    }

    // Runs the request; `cancelAfter` rows handled, Cancel is pressed.
    RunEnd run(QStringList* log = nullptr, int cancelAfter = -1)
    {
        int done = 0;
        RunReport report;
        report.Cancelled = [&] { return cancelAfter >= 0 && done >= cancelAfter; };
        report.Progress = [&](int n, int) { done = n; };
        report.Events = [&](const QVector<RowEvent>& events) {
            for (const RowEvent& e : events)
                if (log && !e.LogLine.isEmpty())
                    log->append(e.LogLine);
        };
        return ExecuteRun(request, lines(), QVector<bool>(request.Rows.size(), false), report);
    }
};

} // namespace

class TestRunEngine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { platform::faults::Reset(); }
    void cancelStopsAfterTheFileInHand_data();
    void cancelStopsAfterTheFileInHand();
    void copyBatchLogsEachRowInRowOrder();
    void copyBatchesFollowEachOther();
    void runDoesNotStartWithoutAJournal();
    void undoInPlaceWorksBackwards();
    void undoCopyKeepsWhatIsNotSurelyARedundantCopy();
    void undoAfterACrash();
    void leftoversOfAnUnfinishedCopyRunGo();
};

void TestRunEngine::cancelStopsAfterTheFileInHand_data()
{
    QTest::addColumn<bool>("copy");
    QTest::newRow("in place") << false;
    QTest::newRow("copy") << true;
}

void TestRunEngine::cancelStopsAfterTheFileInHand()
{
    QFETCH(bool, copy);
    Fixture f({"a.jpg", "b.jpg", "c.jpg", "d.jpg"}, copy ? RunMode::Copy : RunMode::InPlace);
    const RunEnd end = f.run(nullptr, 2);
    QVERIFY(end.Cancelled);
    QCOMPARE(end.Handled, 2);
    QCOMPARE(end.Total, 4);
    if (copy) {
        QCOMPARE(Files(f.out), (QStringList{"T1.jpg", "T2.jpg"}));
        QCOMPARE(Files(f.photos), (QStringList{"a.jpg", "b.jpg", "c.jpg", "d.jpg"}));
    } else {
        QCOMPARE(Files(f.photos), (QStringList{"T1.jpg", "T2.jpg", "c.jpg", "d.jpg"}));
    }
    QVERIFY(CanUndo(f.request.JournalFolder));
}

// Copies are written and flushed as a batch, then placed one by one: a row refused or failed at
// either step gets its own line, in row order, and leaves no temporary file.
void TestRunEngine::copyBatchLogsEachRowInRowOrder()
{
    Fixture f({"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"}, RunMode::Copy);
    // b's target is there before the run, d's appears just before d's copy is placed, and c's
    // source is gone before it is written.
    QVERIFY(testsupport::WriteFile(f.out + "T2.jpg", "older"));
    QVERIFY(QFile::remove(f.photos + "c.jpg"));
    platform::faults::SetBeforeRename([&](const QString&, const QString& to) {
        if (to == f.out + "T4.jpg")
            testsupport::WriteFile(to, "newcomer");
    });
    QStringList log;
    const RunEnd end = f.run(&log);
    QCOMPARE(end.Handled, 5);
    QCOMPARE(log, (QStringList{
                      "Rename refused:" + f.photos + "b.jpg To " + f.out + "T2.jpg",
                      "Rename failed:" + f.photos + "c.jpg To " + f.out + "T3.jpg",
                      "Rename refused:" + f.photos + "d.jpg To " + f.out + "T4.jpg",
                  }));
    QCOMPARE(Files(f.out), (QStringList{"T1.jpg", "T2.jpg", "T4.jpg", "T5.jpg"}));
    QCOMPARE(ReadAll(f.out + "T1.jpg"), Bytes("a.jpg"));
    QCOMPARE(ReadAll(f.out + "T2.jpg"), QByteArray("older"));
    QCOMPARE(ReadAll(f.out + "T4.jpg"), QByteArray("newcomer"));
    QCOMPARE(ReadAll(f.out + "T5.jpg"), Bytes("e.jpg"));
}

// More rows than one batch holds: every copy is placed, and an undo takes them all back.
void TestRunEngine::copyBatchesFollowEachOther()
{
    QStringList names;
    for (int i = 0; i < 600; ++i)
        names.append(QStringLiteral("p%1.jpg").arg(i, 3, 10, QLatin1Char('0')));
    Fixture f(names, RunMode::Copy);
    QStringList log;
    const RunEnd end = f.run(&log);
    QCOMPARE(end.Handled, 600);
    QVERIFY(log.isEmpty());
    QCOMPARE(Files(f.out).size(), 600);
    QCOMPARE(ReadAll(f.out + "T600.jpg"), Bytes("p599.jpg"));
    QCOMPARE(UndoLastRun(f.request.JournalFolder).Undone, 600);
    QVERIFY(Files(f.out).isEmpty());
}

void TestRunEngine::runDoesNotStartWithoutAJournal()
{
    Fixture f({"a.jpg"});
    QVERIFY(testsupport::WriteFile(f.dir.filePath("state"), "a file"));
    QStringList log;
    const RunEnd end = f.run(&log);
    QCOMPARE(end.JournalError, "cannot create the folder " + f.dir.filePath("state"));
    QCOMPARE(end.Handled, 0);
    QCOMPARE(Files(f.photos), QStringList{"a.jpg"});
    QVERIFY(log.isEmpty());
}

// A run can rename T3 to T2 and then T5 to T3; only the reverse order gives each its name back.
void TestRunEngine::undoInPlaceWorksBackwards()
{
    Fixture f({"T3.jpg", "T5.jpg"});
    f.request.Scheme.Start = 2;
    QStringList log;
    f.run(&log);
    QCOMPARE(log, QStringList());
    QCOMPARE(ReadAll(f.photos + "T2.jpg"), Bytes("T3.jpg"));
    QCOMPARE(ReadAll(f.photos + "T3.jpg"), Bytes("T5.jpg"));

    const UndoResult undo = UndoLastRun(f.request.JournalFolder);
    QCOMPARE(undo.Error, QString());
    QCOMPARE(undo.Log, QStringList{"Undone: 2 of 2 files."});
    QCOMPARE(Files(f.photos), (QStringList{"T3.jpg", "T5.jpg"}));
    QCOMPARE(ReadAll(f.photos + "T3.jpg"), Bytes("T3.jpg"));
    QCOMPARE(ReadAll(f.photos + "T5.jpg"), Bytes("T5.jpg"));
    QCOMPARE(undo.Restored.size(), 2);
    QCOMPARE(undo.Restored.at(0), qMakePair(f.photos + "T3.jpg", f.photos + "T5.jpg"));
    QVERIFY(!CanUndo(f.request.JournalFolder));
}

// A copy is removed only while it is the very file the run wrote and its source is as it was.
void TestRunEngine::undoCopyKeepsWhatIsNotSurelyARedundantCopy()
{
    Fixture f({"a.jpg", "b.jpg", "c.jpg", "d.jpg"}, RunMode::Copy);
    f.run();
    QCOMPARE(Files(f.out), (QStringList{"T1.jpg", "T2.jpg", "T3.jpg", "T4.jpg"}));
    QVERIFY(testsupport::WriteFile(f.out + "T2.jpg", "edited after the run"));
    QVERIFY(QFile::remove(f.photos + "c.jpg"));
    QVERIFY(QFile::remove(f.out + "T4.jpg"));
    QVERIFY(testsupport::WriteFile(f.out + "T4.jpg", "another file of that name"));

    const UndoResult undo = UndoLastRun(f.request.JournalFolder);
    QCOMPARE(undo.Log,
             (QStringList{"Undo skipped: " + f.out + "T4.jpg (changed or moved since the run)",
                          "Undo skipped: " + f.out + "T3.jpg (its original is gone or changed)",
                          "Undo skipped: " + f.out + "T2.jpg (it differs from its original)",
                          "Undone: 1 of 4 files."}));
    QCOMPARE(Files(f.out), (QStringList{"T2.jpg", "T3.jpg", "T4.jpg"}));
    QCOMPARE(ReadAll(f.out + "T3.jpg"), Bytes("c.jpg"));
    QCOMPARE(Files(f.photos), (QStringList{"a.jpg", "b.jpg", "d.jpg"}));
}

// A run that never came to its end: what it renamed is found by its stamp, recorded or not.
void TestRunEngine::undoAfterACrash()
{
    Fixture f({"a.jpg", "b.jpg", "c.jpg"});
    const QStringList lines = f.lines();
    QVector<PlannedFile> plan;
    for (int i = 0; i < 3; ++i)
        plan.append({f.photos + f.request.Rows.at(i).Columns.Name, lines.at(i),
                     platform::StampOf(f.photos + f.request.Rows.at(i).Columns.Name)});
    QString error;
    {
        std::optional<Journal> journal =
            Journal::Begin(f.request.JournalFolder, RunMode::InPlace, "r1", plan, error);
        QVERIFY(journal);
        // Killed after the second rename, before its record.
        QCOMPARE(platform::RenameNoReplace(plan[0].From, plan[0].To).status,
                 platform::RenameStatus::Ok);
        QVERIFY(journal->done(0).isEmpty());
        QCOMPARE(platform::RenameNoReplace(plan[1].From, plan[1].To).status,
                 platform::RenameStatus::Ok);
    }
    QVERIFY(CanUndo(f.request.JournalFolder));
    const UndoResult undo = UndoLastRun(f.request.JournalFolder);
    QCOMPARE(undo.Log, QStringList{"Undone: 2 of 2 files."});
    QCOMPARE(Files(f.photos), (QStringList{"a.jpg", "b.jpg", "c.jpg"}));
}

void TestRunEngine::leftoversOfAnUnfinishedCopyRunGo()
{
    Fixture f({"a.jpg"}, RunMode::Copy);
    QString error;
    {
        std::optional<Journal> journal = Journal::Begin(
            f.request.JournalFolder, RunMode::Copy, "r7",
            {{f.photos + "a.jpg", f.out + "T1.jpg", platform::StampOf(f.photos + "a.jpg")}}, error);
        QVERIFY(journal);
    }
    for (const char* name : {".quentora-r7-abc123", ".quentora-r8-abc123", "T9.jpg"})
        QVERIFY(testsupport::WriteFile(f.out + name, "x"));
    QCOMPARE(RemoveLeftovers(f.request.JournalFolder), 1);
    QCOMPARE(Files(f.out), (QStringList{".quentora-r8-abc123", "T9.jpg"}));
}

QTEST_GUILESS_MAIN(TestRunEngine)
#include "test_runengine.moc"
