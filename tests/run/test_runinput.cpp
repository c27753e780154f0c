/*
 * Checks that a click or key press queued while a run is under way does nothing once that run
 * ends. Each data row gives its input twice: first outside a run, to prove that it does act, then
 * from the hook called before a rename. The queue's names and the log are taken right after the
 * run and compared again once pending events are processed.
 */
#include "QueuedInput.h"
#include "RunFixture.h"
#include "platform/FileOps.h"
#include "queue/QueueModel.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

class TestRunInput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void inputDuringRunDoesNotActAfterIt_data();
    void inputDuringRunDoesNotActAfterIt();
};

void TestRunInput::inputDuringRunDoesNotActAfterIt_data()
{
    QTest::addColumn<QString>("input");
    QTest::newRow("click on Clear") << "clear";
    QTest::newRow("click on the disabled Rename") << "rename";
    QTest::newRow("Alt+R, the Rename button's key") << "alt-r";
}

void TestRunInput::inputDuringRunDoesNotActAfterIt()
{
    QFETCH(QString, input);
    RunFixture r;
    r.form().show();
    r.form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&r.form()));
    QVERIFY(WritePhotos(r.photos, {"a.jpg", "b.jpg"}));
    QVERIFY(r.queueAll(r.photos));
    MainWindow& form = r.form();
    const auto give = [&] {
        if (input == "clear")
            QueueClick(form.clearQueueButton);
        else if (input == "rename")
            QueueClick(form.renameButton);
        else
            QueueKey(&form, Qt::Key_R, Qt::AltModifier);
    };

    // The same input outside a run acts: the queue is cleared, or a run starts.
    give();
    if (input == "clear") {
        QTRY_COMPARE(form.queue->size(), 0);
        // The click emptied the queue, and the run below needs files.
        QVERIFY(r.queueAll(r.photos));
    } else {
        QTRY_VERIFY(QFile::exists(r.photos + "T1.jpg"));
        QVERIFY(testsupport::WaitIdle(form));
    }
    // After the rename rows the photos are already T1.jpg and T2.jpg, so a new prefix gives the
    // second run something to rename.
    form.prefixEdit->setText("U");

    bool given = false;
    platform::faults::SetBeforeRename([&](const QString&, const QString&) {
        // Two files are renamed, so the flag keeps a second call from queueing the input again.
        if (!given)
            give();
        given = true;
    });
    r.run();
    QVERIFY(given);
    const QStringList logAfterRun = r.log();
    const QStringList namesAfterRun = r.queueNames();
    QCOMPARE(namesAfterRun, (QStringList{"U1.jpg", "U2.jpg"}));

    // Whatever still waits now would act after the run the user asked for.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    QCOMPARE(r.queueNames(), namesAfterRun);
    QCOMPARE(r.log(), logAfterRun);
    QVERIFY(form.renameButton->isEnabled());
}

QTEST_MAIN(TestRunInput)
#include "test_runinput.moc"
