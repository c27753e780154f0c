#include "RunFixture.h"
#include "platform/Dialogs.h"
#include "platform/FileOps.h"
#include "queue/QueueModel.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

class TestCopyRun : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void copiesKeepingQueueTimesAndSources();
    void repeatedWhileListShowsOutputRefusesAll();
    void queuedFileOntoItself_data();
    void queuedFileOntoItself();
    void letterCaseIgnored_data();
    void letterCaseIgnored();
    void ontoAnotherQueuedFileRefusesBoth_data();
    void ontoAnotherQueuedFileRefusesBoth();
    void failedCopyKeepsTheOldTarget_data();
    void failedCopyKeepsTheOldTarget();
    void refreshWhenListShowsOutput_data();
    void refreshWhenListShowsOutput();
    void undatedRowIsNotCopied();
};

void TestCopyRun::copiesKeepingQueueTimesAndSources()
{
    RunFixture r;
    QVERIFY(WritePhotos(r.photos, {"a.jpg", "b.JPG"}));
    const QDateTime written(QDate(2009, 6, 28), QTime(14, 3, 10));
    QVERIFY(testsupport::SetFileTimes(r.photos + "a.jpg", written, written));
    QVERIFY(QFile::setPermissions(r.photos + "b.JPG", QFile::ReadOwner | QFile::ReadGroup));
    QVERIFY(r.queueAll(r.photos));
    const QStringList namesBefore = r.queueNames(), sourcesBefore = r.queueSources();
    r.copyInto(r.out.chopped(1));

    r.run();
    QCOMPARE(r.log(), QStringList());
    QCOMPARE(FilesIn(r.out), (QStringList{"T1.jpg", "T2.JPG"}));
    QCOMPARE(ReadFile(r.out + "T1.jpg"), PhotoBytes("a.jpg"));
    QCOMPARE(ReadFile(r.out + "T2.JPG"), PhotoBytes("b.JPG"));
    QCOMPARE(QFileInfo(r.out + "T1.jpg").lastModified(), written);
    QCOMPARE(QFileInfo(r.out + "T2.JPG").permissions(),
             QFileInfo(r.photos + "b.JPG").permissions());
    QCOMPARE(FilesIn(r.photos), (QStringList{"a.jpg", "b.JPG"}));
    QCOMPARE(ReadFile(r.photos + "a.jpg"), PhotoBytes("a.jpg"));
    QCOMPARE(r.queueNames(), namesBefore);
    QCOMPARE(r.queueSources(), sourcesBefore);
    QCOMPARE(r.form().Edit3->text(), r.out);
    QCOMPARE(r.form().ProgressBar1->value(), r.form().ProgressBar1->maximum());
    QVERIFY(r.form().renameButton->isEnabled());
}

void TestCopyRun::repeatedWhileListShowsOutputRefusesAll()
{
    RunFixture r;
    QVERIFY(WritePhotos(r.photos, {"a.jpg", "b.jpg"}));
    QVERIFY(r.queueAll(r.photos));
    r.copyInto(r.out);
    QVERIFY(r.show(r.out));
    r.run();
    QCOMPARE(r.log(), QStringList());
    QCOMPARE(r.listedNames(), (QStringList{"T1.jpg", "T2.jpg"}));
    QVERIFY(testsupport::WriteFile(r.out + "T1.jpg", "edited since"));

    r.run();
    QCOMPARE(r.log(), (QStringList{"Rename refused:" + r.photos + "a.jpg To " + r.out + "T1.jpg",
                                   "Rename refused:" + r.photos + "b.jpg To " + r.out + "T2.jpg"}));
    QCOMPARE(ReadFile(r.out + "T1.jpg"), QByteArray("edited since"));
    QCOMPARE(FilesIn(r.out), (QStringList{"T1.jpg", "T2.jpg"}));
}

void TestCopyRun::queuedFileOntoItself_data()
{
    QTest::addColumn<bool>("listed");
    QTest::newRow("not listed") << false;
    QTest::newRow("listed") << true;
}

void TestCopyRun::queuedFileOntoItself()
{
    QFETCH(bool, listed);
    RunFixture r;
    QVERIFY(WritePhotos(r.out, {"T1.jpg"}));
    QVERIFY(r.queueAll(r.out));
    r.copyInto(r.out);
    QVERIFY(r.show(listed ? r.out : r.other));

    r.run();
    const QString line = "Rename refused:" + r.out + "T1.jpg To " + r.out + "T1.jpg";
    QCOMPARE(r.log(), listed ? (QStringList{line, line}) : QStringList{line});
    QCOMPARE(FilesIn(r.out), QStringList{"T1.jpg"});
    QCOMPARE(ReadFile(r.out + "T1.jpg"), PhotoBytes("T1.jpg"));
}

void TestCopyRun::letterCaseIgnored_data()
{
    QTest::addColumn<bool>("againstList");
    QTest::newRow("listed file") << true;
    QTest::newRow("queued file") << false;
}

void TestCopyRun::letterCaseIgnored()
{
    QFETCH(bool, againstList);
    RunFixture r;
    QString refused;
    if (againstList) {
        // The listed t1.JPG and the target T1.jpg are one file where letter case is ignored.
        QVERIFY(WritePhotos(r.photos, {"a.jpg"}));
        QVERIFY(WritePhotos(r.out, {"t1.JPG"}));
        QVERIFY(r.queueAll(r.photos));
        QVERIFY(r.show(r.out));
        refused = "Rename refused:" + r.photos + "a.jpg To " + r.out + "T1.jpg";
    } else {
        QVERIFY(WritePhotos(r.out, {"t1.jpg"}));
        QVERIFY(r.queueAll(r.out));
        QVERIFY(r.show(r.other));
        refused = "Rename refused:" + r.out + "t1.jpg To " + r.out + "T1.jpg";
    }
    r.copyInto(r.out);

    r.run();
    QCOMPARE(r.log(), QStringList{refused});
    QCOMPARE(FilesIn(r.out), QStringList{againstList ? "t1.JPG" : "t1.jpg"});
}

void TestCopyRun::ontoAnotherQueuedFileRefusesBoth_data()
{
    QTest::addColumn<bool>("throughLink");
    QTest::newRow("same text") << false;
    QTest::newRow("output folder reached through a link") << true;
}

void TestCopyRun::ontoAnotherQueuedFileRefusesBoth()
{
    QFETCH(bool, throughLink);
    RunFixture r;
    QVERIFY(WritePhotos(r.photos, {"a.jpg"}));
    QVERIFY(WritePhotos(r.out, {"T1.jpg"}));
    QVERIFY(r.queueAll(r.photos));
    QVERIFY(r.queueAll(r.out));
    QVERIFY(r.show(r.other));
    QString output = r.out;
    if (throughLink) {
        output = r.base.filePath("link") + "/";
        QVERIFY(QFile::link(r.out, output.chopped(1)));
    }
    r.copyInto(output);

    // Row 0 would replace row 1's file: row 1 is refused, and row 0 with it.
    r.run();
    QCOMPARE(r.log(),
             (QStringList{"Rename refused:" + r.out + "T1.jpg To " + output + "T2.jpg",
                          "Rename refused:" + r.photos + "a.jpg To " + output + "T1.jpg"}));
    QCOMPARE(FilesIn(r.out), QStringList{"T1.jpg"});
    QCOMPARE(ReadFile(r.out + "T1.jpg"), PhotoBytes("T1.jpg"));
}

void TestCopyRun::failedCopyKeepsTheOldTarget_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("write error part-way") << "write";
    QTest::newRow("source vanished") << "vanished";
}

void TestCopyRun::failedCopyKeepsTheOldTarget()
{
    QFETCH(QString, fault);
    RunFixture r;
    QByteArray big(256 * 1024, 'x');
    for (int i = 0; i < big.size(); ++i)
        big[i] = char(i * 31);
    QVERIFY(testsupport::WriteFile(r.photos + "a.jpg", big));
    QVERIFY(WritePhotos(r.photos, {"b.jpg"}));
    const QByteArray old = "the old T1.jpg, not listed and not queued";
    QVERIFY(testsupport::WriteFile(r.out + "T1.jpg", old));
    QVERIFY(r.queueAll(r.photos));
    QVERIFY(r.show(r.other));
    r.copyInto(r.out);
    if (fault == "write")
        platform::faults::SetWriteLimit(100 * 1024);
    else
        QVERIFY(QFile::remove(r.photos + "a.jpg"));

    r.run();
    // The run goes on with the next row, whose copy is within the write limit.
    QCOMPARE(r.log(), QStringList{"Rename failed:" + r.photos + "a.jpg To " + r.out + "T1.jpg"});
    QCOMPARE(ReadFile(r.out + "T1.jpg"), old);
    QCOMPARE(FilesIn(r.out), (QStringList{"T1.jpg", "T2.jpg"}));
    QCOMPARE(ReadFile(r.out + "T2.jpg"), PhotoBytes("b.jpg"));
    QVERIFY(r.form().renameButton->isEnabled());
}

void TestCopyRun::refreshWhenListShowsOutput_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("relisted");
    QTest::newRow("list shows the output folder") << "out"
                                                  << "out" << true;
    QTest::newRow("list shows another folder") << "other"
                                               << "out" << false;
    QTest::newRow("output folder with a dot in its name") << "my.photos"
                                                          << "my.photos" << true;
    QTest::newRow("output folder spelled another way") << "out"
                                                       << "other/../out" << true;
}

void TestCopyRun::refreshWhenListShowsOutput()
{
    QFETCH(QString, shown);
    QFETCH(QString, output);
    QFETCH(bool, relisted);
    RunFixture r;
    QVERIFY(WritePhotos(r.photos, {"a.jpg"}));
    QVERIFY(r.queueAll(r.photos));
    const QString shownFolder = r.base.filePath(shown) + "/";
    QVERIFY(r.show(shownFolder));
    QVERIFY(r.listedNames().isEmpty());
    // A file that arrives after the listing shows only when the list is made again.
    QVERIFY(WritePhotos(shownFolder, {"z.jpg"}));
    r.copyInto(r.base.filePath(output));

    r.run();
    QCOMPARE(r.log(), QStringList());
    QVERIFY(QFile::exists(shownFolder + "z.jpg"));
    QCOMPARE(r.listedNames(), relisted ? (QStringList{"T1.jpg", "z.jpg"}) : QStringList());
}

void TestCopyRun::undatedRowIsNotCopied()
{
    RunFixture r;
    QVERIFY(r.queueUndatedPair());
    r.copyInto(r.out);

    r.run();
    QCOMPARE(r.log(), (QStringList{"Cannot read date:" + r.photos + "a.jpg",
                                   "Rename refused:" + r.photos + "a.jpg To " + r.out + "T1.jpg"}));
    QCOMPARE(FilesIn(r.out), QStringList{"T200906282.jpg"});
}

QTEST_MAIN(TestCopyRun)
#include "test_copyrun.moc"
