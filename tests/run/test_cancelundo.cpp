/*
 * Checks that a run can be stopped part-way and that finished runs can be taken back, using the
 * window's own Cancel, close and Undo. The run works on a thread of its own, so Gate stops it at a
 * chosen file while the test acts, and the tests wait for the form to be idle before they read
 * results. Each undo is judged by the log, the files on disk and whether Undo is still enabled,
 * because a wrong undo could look right in one of them.
 */
#include "QueuedInput.h"
#include "RunFixture.h"
#include "app/SpinEdit.h"
#include "dialogs/Dialogs.h"
#include "platform/FileOps.h"
#include "queue/QueueModel.h"
#include "run/Worker.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSemaphore>
#include <QStatusBar>
#include <QTest>
#include <QThread>
#include <QTimer>

using platform::Dialogs;

namespace {

QStringList Names(int count, const char* prefix)
{
    // Numbers start at 1 and are padded to two digits, so Names(20, "a") runs from a01.jpg to
    // a20.jpg and is already in name order.
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names.append(
            QStringLiteral("%1%2.jpg").arg(QLatin1String(prefix)).arg(i, 2, 10, QChar('0')));
    return names;
}

// Holds the run just before the rename of its `at`-th file until it is cancelled, so that the
// test knows which file is in hand when Cancel arrives.
struct Gate
{
    // Released on the run's thread and acquired on the test's: once acquired, the run is standing
    // at the chosen file.
    QSemaphore reached;
    void holdAt(int at, const Worker* worker)
    {
        // The hook keeps the addresses of this gate and of the worker, so both must live until the
        // run ends. Set it before Rename is clicked, or the run may already be past the file.
        platform::faults::SetBeforeRename(
            [this, at, worker, calls = 0](const QString&, const QString&) mutable {
                // The count lives in the lambda and starts at 0: with at = 3 two renames pass, the
                // third is held, and later ones pass again.
                if (++calls != at)
                    return;
                // This must come before the wait, because the test cancels only after it has
                // acquired; the other way round both sides would wait until the time ran out.
                reached.release();
                // The limit turns a Cancel that never arrives into a failed check later on instead
                // of a test that hangs.
                const QDeadlineTimer bound(30000);
                while (!worker->cancelled() && !bound.hasExpired())
                    QThread::yieldCurrentThread();
            });
    }
};

} // namespace

class TestCancelUndo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cancelStopsAfterTheFileInHand_data();
    void cancelStopsAfterTheFileInHand();
    void closingDuringARunAsks();
    void undoInPlace_data();
    void undoInPlace();
    void undoCopyKeepsEditedAndOrphanedCopies();
    void threeRunsUndoneOneAfterAnother();
    void undoOutlivesARunThatChangesNothing_data();
    void undoOutlivesARunThatChangesNothing();
    void commandLineRunUndoneFromAnOpenWindow();
};

void TestCancelUndo::cancelStopsAfterTheFileInHand_data()
{
    QTest::addColumn<bool>("copy");
    QTest::addColumn<bool>("escape");
    QTest::newRow("in place, Cancel") << false << false;
    QTest::newRow("in place, Escape") << false << true;
    QTest::newRow("copy, Cancel") << true << false;
    QTest::newRow("copy, Escape") << true << true;
}

void TestCancelUndo::cancelStopsAfterTheFileInHand()
{
    QFETCH(bool, copy);
    QFETCH(bool, escape);
    RunFixture r;
    MainWindow& form = r.form();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(WritePhotos(r.photos, Names(20, "a")));
    QVERIFY(r.queueAll(r.photos));
    if (copy)
        r.copyInto(r.out);
    // Cancel is checked before, during and after the run, as it may be enabled only while there is
    // something to stop.
    QVERIFY(!form.cancelButton->isEnabled());
    auto* worker = form.findChild<Worker*>();
    QVERIFY(worker);
    Gate gate;
    gate.holdAt(3, worker);

    form.renameButton->click();
    // Waiting here handles no window events, so the busy state and the enabled Cancel button
    // checked next must come from the click itself.
    QVERIFY(gate.reached.tryAcquire(1, 30000));
    QVERIFY(form.Busy());
    QVERIFY(form.cancelButton->isEnabled());
    if (escape)
        QueueKey(&form, Qt::Key_Escape);
    else
        QueueClick(form.cancelButton);
    QVERIFY(testsupport::WaitIdle(form));

    // The third file was held before its rename when Cancel arrived, and it is still finished, so
    // the count is 3 and not 2.
    QCOMPARE(r.log(), QStringList{"Cancelled: 3 of 20 files done."});
    // The bar tells what the log tells; an outcome the user asked for does not blink, and
    // stands in the status bar.
    QCOMPARE(form.progressBar->text(), QStringLiteral("3 of 20"));
    QVERIFY(!form.logTimer->isActive());
    QCOMPARE(form.queueStatusBar->currentMessage(),
             QStringLiteral("Cancelled: 3 of 20 files done."));
    // A copy run must leave the source folder with all 20 names; only the in-place case changes
    // this list.
    QStringList expected = Names(20, "a");
    if (copy) {
        QCOMPARE(FilesIn(r.out), (QStringList{"T1.jpg", "T2.jpg", "T3.jpg"}));
        QCOMPARE(ReadFile(r.out + "T3.jpg"), PhotoBytes("a03.jpg"));
    } else {
        // The first three rows take new names and mid(3) keeps a04.jpg to a20.jpg. The queue is
        // compared in row order first, and the list is then sorted to match the order of FilesIn,
        // where the T names come last.
        expected = QStringList{"T1.jpg", "T2.jpg", "T3.jpg"} + expected.mid(3);
        QCOMPARE(ReadFile(r.photos + "T3.jpg"), PhotoBytes("a03.jpg"));
        QCOMPARE(r.queueNames(), expected);
        expected.sort(Qt::CaseInsensitive);
    }
    QCOMPARE(FilesIn(r.photos), expected);
    QVERIFY(!form.cancelButton->isEnabled());
    QVERIFY(form.renameButton->isEnabled());
    // A cancelled run can be undone too, for the files it did finish.
    QVERIFY(form.undoAction->isEnabled());
}

void TestCancelUndo::closingDuringARunAsks()
{
    RunFixture r;
    MainWindow& form = r.form();
    form.show();
    QVERIFY(WritePhotos(r.photos, Names(20, "a")));
    QVERIFY(r.queueAll(r.photos));
    Gate gate;
    gate.holdAt(2, form.findChild<Worker*>());
    form.renameButton->click();
    QVERIFY(gate.reached.tryAcquire(1, 30000));
    // Forgets dialogs recorded earlier, so that the count below covers this close alone.
    Dialogs::takeShown();

    // The question is asked and answered inside close(), so the answer has to be ready before the
    // call.
    Dialogs::setNextAnswer(Dialogs::Button::No);
    form.close();
    const QList<Dialogs::Shown> asked = Dialogs::takeShown();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().text, "A rename is in progress. Cancel it and exit?");
    // After No the window stays open and the run stays held, since nothing has cancelled it.
    QVERIFY(form.isVisible());
    QVERIFY(form.Busy());

    // Yes cancels the run, which lets the gate go. There is no wait after close(), so the run must
    // have ended by the time it returns.
    Dialogs::setNextAnswer(Dialogs::Button::Yes);
    form.close();
    QVERIFY(!form.isVisible());
    QVERIFY(!form.Busy());
    // The run stopped after the file in hand.
    QStringList expected = QStringList{"T1.jpg", "T2.jpg"} + Names(20, "a").mid(2);
    expected.sort(Qt::CaseInsensitive);
    QCOMPARE(FilesIn(r.photos), expected);
}

void TestCancelUndo::undoInPlace_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("start");
    QTest::addColumn<QStringList>("renamed");
    QTest::newRow("plain") << QStringList{"a.jpg", "b.jpg"} << 1 << QStringList{"T1.jpg", "T2.jpg"};
    // T3 becomes T2, then T5 becomes T3: only the reverse order gives each its name back.
    QTest::newRow("a name freed and taken in one run")
        << QStringList{"T3.jpg", "T5.jpg"} << 2 << QStringList{"T2.jpg", "T3.jpg"};
}

void TestCancelUndo::undoInPlace()
{
    QFETCH(QStringList, names);
    QFETCH(int, start);
    QFETCH(QStringList, renamed);
    RunFixture r;
    MainWindow& form = r.form();
    QVERIFY(WritePhotos(r.photos, names));
    QVERIFY(r.queueAll(r.photos));
    form.startSpin->setValue(start);
    // No run has been made yet, so an enabled Undo here would belong to something else.
    QVERIFY(!form.undoAction->isEnabled());
    r.run();
    QCOMPARE(r.log(), QStringList());
    QCOMPARE(r.queueNames(), renamed);
    QVERIFY(form.undoAction->isEnabled());

    form.undoAction->trigger();
    QVERIFY(testsupport::WaitIdle(form));
    // The rename itself logged nothing, so the line of the undo is the whole log.
    QCOMPARE(r.log(), QStringList{"Undone: 2 of 2 files."});
    QVERIFY(!form.logTimer->isActive());
    QCOMPARE(form.queueStatusBar->currentMessage(), QStringLiteral("Undone: 2 of 2 files."));
    QCOMPARE(form.progressBar->text(), QStringLiteral("2 of 2"));
    // The data rows give their names in folder order, which lets one list stand for the disk, the
    // queue and the folder list.
    QCOMPARE(FilesIn(r.photos), names);
    for (const QString& name : names)
        QCOMPARE(ReadFile(r.photos + name), PhotoBytes(name));
    QCOMPARE(r.queueNames(), names);
    QCOMPARE(r.queueSources(), (QStringList{r.photos + names[0], r.photos + names[1]}));
    QCOMPARE(r.listedNames(), names);
    // The only run has been taken back, so nothing is left to undo.
    QVERIFY(!form.undoAction->isEnabled());
    // The counts come back with the next change of the lists.
    form.clearQueue();
    QVERIFY(form.queueStatusBar->currentMessage().isEmpty());
    QCOMPARE(form.queueStatusText->text(), QStringLiteral("Total files:0"));
}

// A copy is removed only while it is the file the run wrote and its original is still there.
void TestCancelUndo::undoCopyKeepsEditedAndOrphanedCopies()
{
    RunFixture r;
    MainWindow& form = r.form();
    QVERIFY(WritePhotos(r.photos, {"a.jpg", "b.jpg", "c.jpg"}));
    QVERIFY(r.queueAll(r.photos));
    r.copyInto(r.out);
    r.run();
    QCOMPARE(FilesIn(r.out), (QStringList{"T1.jpg", "T2.jpg", "T3.jpg"}));
    // Of the three copies, T1.jpg now differs from a.jpg and T2.jpg has lost b.jpg; only T3.jpg
    // still matches its original and may go.
    QVERIFY(testsupport::WriteFile(r.out + "T1.jpg", "edited after the run"));
    QVERIFY(QFile::remove(r.photos + "b.jpg"));

    form.undoAction->trigger();
    QVERIFY(testsupport::WaitIdle(form));
    // The undo works from the last copy to the first: T3.jpg goes without a line, then T2.jpg and
    // T1.jpg are reported.
    QCOMPARE(r.log(),
             (QStringList{"Undo skipped: " + r.out + "T2.jpg (its original is gone or changed)",
                          "Undo skipped: " + r.out + "T1.jpg (it differs from its original)",
                          "Undone: 1 of 3 files."}));
    // The files left alone blink the log's tab; the count stands in the status bar.
    QVERIFY(form.logTimer->isActive());
    QCOMPARE(form.queueStatusBar->currentMessage(), QStringLiteral("Undone: 1 of 3 files."));
    QCOMPARE(FilesIn(r.out), (QStringList{"T1.jpg", "T2.jpg"}));
    // With b.jpg deleted this copy holds the last of that picture, so removing it would lose the
    // content.
    QCOMPARE(ReadFile(r.out + "T2.jpg"), PhotoBytes("b.jpg"));
    QCOMPARE(FilesIn(r.photos), (QStringList{"a.jpg", "c.jpg"}));
}

// Each Undo takes back the run before the one it took back last.
void TestCancelUndo::threeRunsUndoneOneAfterAnother()
{
    RunFixture r;
    MainWindow& form = r.form();
    QVERIFY(WritePhotos(r.photos, {"a.jpg", "b.jpg"}));
    QVERIFY(r.queueAll(r.photos));
    // Entry 0 holds the first names and entry n the names after run n, so undoing run n must bring
    // back entry n - 1.
    const QList<QStringList> names{
        {"a.jpg", "b.jpg"}, {"X1.jpg", "X2.jpg"}, {"Y1.jpg", "Y2.jpg"}, {"Z1.jpg", "Z2.jpg"}};
    for (const char* prefix : {"X", "Y", "Z"}) {
        form.prefixEdit->setText(prefix);
        r.run();
    }
    QCOMPARE(FilesIn(r.photos), names.last());
    // Starts at 2 because the disk stands at entry 3: the first undo turns Z1.jpg back into
    // Y1.jpg, the last X1.jpg into a.jpg.
    for (int before = 2; before >= 0; --before) {
        QVERIFY(form.undoAction->isEnabled());
        form.undoAction->trigger();
        QVERIFY(testsupport::WaitIdle(form));
        // Each undo adds a line to the log, so only the last one belongs to this pass.
        QCOMPARE(r.log().last(), "Undone: 2 of 2 files.");
        QCOMPARE(FilesIn(r.photos), names.at(before));
        QCOMPARE(r.queueNames(), names.at(before));
        // The content shows that the file itself came back, which names alone could not tell if
        // two files were swapped.
        QCOMPARE(ReadFile(r.photos + names.at(before).first()), PhotoBytes("a.jpg"));
    }
    QVERIFY(!form.undoAction->isEnabled());
}

void TestCancelUndo::undoOutlivesARunThatChangesNothing_data()
{
    QTest::addColumn<bool>("copy");
    QTest::newRow("Rename&Copy clicked again") << true;
    QTest::newRow("in place, every new name taken") << false;
}

// A run that renames or copies nothing leaves the undo of the run before as it was.
void TestCancelUndo::undoOutlivesARunThatChangesNothing()
{
    QFETCH(bool, copy);
    RunFixture r;
    MainWindow& form = r.form();
    QVERIFY(WritePhotos(r.photos, {"a.jpg", "b.jpg"}));
    QVERIFY(r.queueAll(r.photos));
    if (copy)
        r.copyInto(r.out);
    r.run();
    // The copy case needs no preparation, as T1.jpg and T2.jpg of the first run already stand in
    // the way. In place, the prefix changes to U and both new names are taken by other files.
    if (!copy) {
        form.prefixEdit->setText("U");
        for (const char* name : {"U1.jpg", "U2.jpg"})
            QVERIFY(testsupport::WriteFile(r.photos + name, "in the way"));
    }
    r.run();
    const QStringList log = r.log();
    // Both lines come from the second run, one for each row, since a run without trouble logs
    // nothing.
    QCOMPARE(log.size(), 2);
    QVERIFY(log.first().startsWith(copy ? "Rename refused:" : "Rename failed:"));
    QVERIFY(form.undoAction->isEnabled());

    form.undoAction->trigger();
    QVERIFY(testsupport::WaitIdle(form));
    QCOMPARE(r.log().last(), "Undone: 2 of 2 files.");
    // Empty in both cases: the copies were removed, or the in-place run never wrote here.
    QCOMPARE(FilesIn(r.out), QStringList());
    QStringList after{"a.jpg", "b.jpg"};
    // The files in the way were made by the test and not by a run, so the undo leaves them alone.
    if (!copy)
        after += QStringList{"U1.jpg", "U2.jpg"};
    QCOMPARE(FilesIn(r.photos), after);
    QVERIFY(!form.undoAction->isEnabled());
}

// A run of the command line, made while the window is open, can be undone from the window.
void TestCancelUndo::commandLineRunUndoneFromAnOpenWindow()
{
    RunFixture r;
    MainWindow& form = r.form();
    QVERIFY(WritePhotos(r.photos, {"a.jpg", "b.jpg"}));
    QVERIFY(!form.undoAction->isEnabled());
    QProcess cli;
    cli.start(QStringLiteral(QUENTORA_EXE), {"rename", "-p", "C", r.photos});
    QVERIFY(cli.waitForFinished(120000));
    QCOMPARE(cli.exitCode(), 0);
    QCOMPARE(FilesIn(r.photos), (QStringList{"C1.jpg", "C2.jpg"}));

    // The run was made by another process, so the window needs time to notice it; an immediate
    // check could come too early.
    QVERIFY(QTest::qWaitFor([&] { return form.undoAction->isEnabled(); }, 30000));
    // Nothing was queued in this window, so the undo has to work from what the run recorded and
    // not from the queue.
    form.undoAction->trigger();
    QVERIFY(testsupport::WaitIdle(form));
    QCOMPARE(r.log(), QStringList{"Undone: 2 of 2 files."});
    QCOMPARE(FilesIn(r.photos), (QStringList{"a.jpg", "b.jpg"}));
    QVERIFY(!form.undoAction->isEnabled());
}

QTEST_MAIN(TestCancelUndo)
#include "test_cancelundo.moc"
