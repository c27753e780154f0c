#include "EngineFixture.h"
#include "TestSupport.h"
#include "platform/FileOps.h"
#include "run/RunEngine.h"
#include "run/Undo.h"

#include <QFile>
#include <QTest>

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
    EngineFixture f({"a.jpg", "b.jpg", "c.jpg", "d.jpg"}, copy ? RunMode::Copy : RunMode::InPlace);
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
    QVERIFY(CanUndo(f.runs));
}

// Copies are written and flushed as a batch, then placed one by one: a row refused or failed at
// either step gets its own line, in row order, and leaves no temporary file.
void TestRunEngine::copyBatchLogsEachRowInRowOrder()
{
    EngineFixture f({"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"}, RunMode::Copy);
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
    EngineFixture f(names, RunMode::Copy);
    QStringList log;
    const RunEnd end = f.run(&log);
    QCOMPARE(end.Handled, 600);
    QVERIFY(log.isEmpty());
    QCOMPARE(Files(f.out).size(), 600);
    QCOMPARE(ReadAll(f.out + "T600.jpg"), Bytes("p599.jpg"));
    QCOMPARE(UndoLastRun(f.runs).Undone, 600);
    QVERIFY(Files(f.out).isEmpty());
}

void TestRunEngine::runDoesNotStartWithoutAJournal()
{
    EngineFixture f({"a.jpg"});
    QVERIFY(testsupport::WriteFile(f.dir.filePath("state"), "a file"));
    QStringList log;
    const RunEnd end = f.run(&log);
    QCOMPARE(end.JournalError, "cannot create the folder " + f.dir.filePath("state"));
    QCOMPARE(end.Handled, 0);
    QCOMPARE(Files(f.photos), QStringList{"a.jpg"});
    QVERIFY(log.isEmpty());
}

QTEST_GUILESS_MAIN(TestRunEngine)
#include "test_runengine.moc"
