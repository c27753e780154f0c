/*
 * Runs copies through the window on real files and checks what arrives, what is refused or fails,
 * and that files already there stay as they were. A test writes and queues pictures, sets the
 * output folder, and may then show another folder, put a file in the way or set a fault before it
 * clicks Rename. The folder on show matters: its files can cause a refusal of their own, and the
 * list is made again when it shows the output folder. A row that is refused or fails gets no copy,
 * and its number is not passed on to the next row.
 */
#include "RunFixture.h"
#include "app/OutputListBox.h"
#include "app/SpinEdit.h"
#include "dialogs/Dialogs.h"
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
#include <sys/stat.h>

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
    void failedCopyLeavesNothing_data();
    void failedCopyLeavesNothing();
    void existingTargetIsNeverReplaced_data();
    void existingTargetIsNeverReplaced();
    void targetAppearingBeforePlacementIsKept();
    void refreshWhenListShowsOutput_data();
    void refreshWhenListShowsOutput();
    void undatedRowIsNotCopied();
};

void TestCopyRun::copiesKeepingQueueTimesAndSources()
{
    RunFixture r;
    QVERIFY(WritePhotos(r.photos, {"a.jpg", "b.JPG"}));
    // An old time and a read-only mode are not what a newly made file would have, so a copy that
    // failed to carry them over would show.
    const QDateTime written(QDate(2009, 6, 28), QTime(14, 3, 10));
    QVERIFY(testsupport::SetFileTimes(r.photos + "a.jpg", written, written));
    QVERIFY(QFile::setPermissions(r.photos + "b.JPG", QFile::ReadOwner | QFile::ReadGroup));
    QVERIFY(r.queueAll(r.photos));
    const QStringList namesBefore = r.queueNames(), sourcesBefore = r.queueSources();
    // The folder is typed without its closing slash, and the field is expected to show it with one
    // after the run.
    r.copyInto(r.out.chopped(1));

    r.run();
    QCOMPARE(r.log(), QStringList());
    // The ending keeps the letter case of its source: b.JPG becomes T2.JPG.
    QCOMPARE(FilesIn(r.out), (QStringList{"T1.jpg", "T2.JPG"}));
    QCOMPARE(ReadFile(r.out + "T1.jpg"), PhotoBytes("a.jpg"));
    QCOMPARE(ReadFile(r.out + "T2.JPG"), PhotoBytes("b.JPG"));
    QCOMPARE(QFileInfo(r.out + "T1.jpg").lastModified(), written);
    QCOMPARE(QFileInfo(r.out + "T2.JPG").permissions(),
             QFileInfo(r.photos + "b.JPG").permissions());
    QCOMPARE(FilesIn(r.photos), (QStringList{"a.jpg", "b.JPG"}));
    QCOMPARE(ReadFile(r.photos + "a.jpg"), PhotoBytes("a.jpg"));
    // Unlike a rename in place, a copy leaves the queue pointing at the sources, so the same rows
    // can be run again.
    QCOMPARE(r.queueNames(), namesBefore);
    QCOMPARE(r.queueSources(), sourcesBefore);
    QCOMPARE(r.form().outputFolderEdit->text(), r.out);
    QCOMPARE(r.form().progressBar->value(), r.form().progressBar->maximum());
    QVERIFY(r.form().renameButton->isEnabled());
}

void TestCopyRun::repeatedWhileListShowsOutputRefusesAll()
{
    RunFixture r;
    QVERIFY(WritePhotos(r.photos, {"a.jpg", "b.jpg"}));
    QVERIFY(r.queueAll(r.photos));
    r.copyInto(r.out);
    // The output folder is shown while still empty, so the copies can be listed afterwards only if
    // the list is made again.
    QVERIFY(r.show(r.out));
    r.run();
    QCOMPARE(r.log(), QStringList());
    QCOMPARE(r.listedNames(), (QStringList{"T1.jpg", "T2.jpg"}));
    // The edit makes a second copy visible: if the run replaced T1.jpg, the content of a.jpg would
    // be back.
    QVERIFY(testsupport::WriteFile(r.out + "T1.jpg", "edited since"));

    r.run();
    // Queue and prefix are unchanged, so the same two targets come out again and each meets its
    // listed copy, giving one line per row.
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
    // The only file is already called T1.jpg, so with the same folder as output its target is its
    // own path.
    QVERIFY(WritePhotos(r.out, {"T1.jpg"}));
    QVERIFY(r.queueAll(r.out));
    r.copyInto(r.out);
    QVERIFY(r.show(listed ? r.out : r.other));

    r.run();
    const QString line = "Rename refused:" + r.out + "T1.jpg To " + r.out + "T1.jpg";
    // The queue alone refuses the row once. When the folder is listed too, the row is refused
    // against the list as well, and the same line appears twice.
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
        // Here the queued file is the one in the way: t1.jpg is row 0 and its target T1.jpg
        // differs from it only in letter case.
        QVERIFY(WritePhotos(r.out, {"t1.jpg"}));
        QVERIFY(r.queueAll(r.out));
        // An unrelated folder is shown, so the list has no part in this refusal.
        QVERIFY(r.show(r.other));
        refused = "Rename refused:" + r.out + "t1.jpg To " + r.out + "T1.jpg";
    }
    r.copyInto(r.out);

    r.run();
    QCOMPARE(r.log(), QStringList{refused});
    // Where the file system tells letter case apart, T1.jpg would be a free name; still no second
    // file may appear.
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
    // The order of these two calls sets the rows: a.jpg is row 0 and aims at T1.jpg, while T1.jpg
    // is row 1 and aims at T2.jpg.
    QVERIFY(r.queueAll(r.photos));
    QVERIFY(r.queueAll(r.out));
    QVERIFY(r.show(r.other));
    QString output = r.out;
    // Through the link the target's text no longer equals the queued path, so the clash can be
    // found only by asking which file the path leads to.
    if (throughLink) {
        output = r.base.filePath("link") + "/";
        // The link's own name must not end in a slash, so the slash is chopped here and kept in
        // the output text.
        QVERIFY(QFile::link(r.out, output.chopped(1)));
    }
    r.copyInto(output);

    // Row 0 would replace row 1's file: row 1 is refused, and row 0 with it.
    r.run();
    // Row 1 comes first because it owns the file in danger. Its own target T2.jpg is free, yet it
    // is refused together with row 0.
    QCOMPARE(r.log(),
             (QStringList{"Rename refused:" + r.out + "T1.jpg To " + output + "T2.jpg",
                          "Rename refused:" + r.photos + "a.jpg To " + output + "T1.jpg"}));
    QCOMPARE(FilesIn(r.out), QStringList{"T1.jpg"});
    QCOMPARE(ReadFile(r.out + "T1.jpg"), PhotoBytes("T1.jpg"));
}

void TestCopyRun::failedCopyLeavesNothing_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason");
    // The expected reason is built from the error number, so it matches the system's own wording
    // and is not spelled out here.
    QTest::newRow("write error part-way") << "write" << qt_error_string(ENOSPC);
    QTest::newRow("source vanished") << "vanished" << qt_error_string(ENOENT);
    QTest::newRow("source now a pipe") << "pipe"
                                       << "Not a regular file";
}

// The run goes on with the next row, and a failed copy leaves no file; a pipe swapped in for a
// queued file is not opened in a way that could block.
void TestCopyRun::failedCopyLeavesNothing()
{
    QFETCH(QString, fault);
    QFETCH(QString, reason);
    RunFixture r;
    // At 256 KiB the picture is larger than the 100 KiB write limit used below, so the write
    // breaks off after some of it has been written.
    QByteArray big(256 * 1024, 'x');
    for (int i = 0; i < big.size(); ++i)
        big[i] = char(i * 31);
    QVERIFY(testsupport::WriteFile(r.photos + "a.jpg", big));
    QVERIFY(WritePhotos(r.photos, {"b.jpg"}));
    QVERIFY(r.queueAll(r.photos));
    QVERIFY(r.show(r.other));
    r.copyInto(r.out);
    if (fault == "write") {
        // The limit stays set for the whole run; b.jpg is small enough to be copied in spite of
        // it.
        platform::faults::SetWriteLimit(100 * 1024);
    } else {
        // Done after queuing, so the row stays in the queue while its file is gone or, in the pipe
        // case, is something else under the same name.
        QVERIFY(QFile::remove(r.photos + "a.jpg"));
        // No process writes to this pipe, so an ordinary open for reading would not return and the
        // run would never become idle.
        if (fault == "pipe")
            QCOMPARE(::mkfifo(QFile::encodeName(r.photos + "a.jpg").constData(), 0600), 0);
    }

    r.run();
    QCOMPARE(r.log(), QStringList{"Rename failed:" + r.photos + "a.jpg To " + r.out + "T1.jpg (" +
                                  reason + ")"});
    // The failed row keeps its number: b.jpg is still T2.jpg and does not move up to T1.jpg.
    QCOMPARE(FilesIn(r.out), QStringList{"T2.jpg"});
    QCOMPARE(ReadFile(r.out + "T2.jpg"), PhotoBytes("b.jpg"));
    QVERIFY(r.form().renameButton->isEnabled());
}

void TestCopyRun::existingTargetIsNeverReplaced_data()
{
    QTest::addColumn<QString>("output"); // "%1" stands for the base folder
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("line");
    // This row and the next three show the output folder but spell its path differently, so
    // comparing path texts alone would miss the file. The log is expected to repeat the spelling
    // that was typed.
    QTest::newRow("doubled separator") << "%1//out"
                                       << "T"
                                       << "out"
                                       << "out/T1.jpg"
                                       << "%1//out/T1.jpg";
    QTest::newRow("closing dot") << "%1/out/."
                                 << "T"
                                 << "out"
                                 << "out/T1.jpg"
                                 << "%1/out/./T1.jpg";
    QTest::newRow("through ..") << "%1/photos/../out"
                                << "T"
                                << "out"
                                << "out/T1.jpg"
                                << "%1/photos/../out/T1.jpg";
    QTest::newRow("through a link") << "%1/link"
                                    << "T"
                                    << "out"
                                    << "out/T1.jpg"
                                    << "%1/link/T1.jpg";
    // The list shows a folder without the target, and the target is not queued either, so the file
    // on disk has to be noticed by itself.
    QTest::newRow("unlisted and read-only") << "%1/out"
                                            << "T"
                                            << "other"
                                            << "out/T1.jpg"
                                            << "%1/out/T1.jpg";
    // Source and output folder are the same here, and T1.jpg lies beside the queued a.jpg without
    // being queued.
    QTest::newRow("unqueued file of the source folder") << "%1/photos"
                                                        << "T"
                                                        << "other"
                                                        << "photos/T1.jpg"
                                                        << "%1/photos/T1.jpg";
}

// A file at the target, however its path is spelled and whatever the list shows, refuses the
// row and stays as it was, its mode and times included.
void TestCopyRun::existingTargetIsNeverReplaced()
{
    QFETCH(QString, output);
    QFETCH(QString, prefix);
    QFETCH(QString, shown);
    QFETCH(QString, target);
    QFETCH(QString, line);
    RunFixture r;
    const QString base = r.base.path();
    QVERIFY(QFile::link(r.out, base + "/link"));
    QVERIFY(WritePhotos(r.photos, {"a.jpg"}));
    QVERIFY(r.queueAll(r.photos));
    const QString targetPath = base + "/" + target;
    const QByteArray old = "a file of the user's";
    // Written after the queue was made, so that it is not queued even when the target lies in the
    // source folder.
    QVERIFY(testsupport::WriteFile(targetPath, old));
    // A time long past shows up a file that was replaced or written to, even if its bytes were the
    // same.
    const QDateTime written(QDate(2005, 5, 5), QTime(5, 5, 6));
    QVERIFY(testsupport::SetFileTimes(targetPath, written, written));
    QVERIFY(QFile::setPermissions(targetPath, QFile::ReadOwner | QFile::ReadGroup));
    // The mode is read back and not taken from the flags above, because permissions() also reports
    // the rights of the current user.
    const QFile::Permissions mode = QFileInfo(targetPath).permissions();
    // Comparing the whole folder afterwards also catches an extra file left beside the target.
    const QStringList before = FilesIn(QFileInfo(targetPath).path());
    QVERIFY(r.show(base + "/" + shown));
    r.form().prefixEdit->setText(prefix);
    r.copyInto(output.arg(base));

    r.run();
    // The base folder is filled into both the output text and the expected line, so each case is
    // checked with the spelling it was run with.
    QCOMPARE(r.log(), QStringList{"Rename refused:" + r.photos + "a.jpg To " + line.arg(base)});
    QCOMPARE(ReadFile(targetPath), old);
    QCOMPARE(QFileInfo(targetPath).lastModified(), written);
    QCOMPARE(QFileInfo(targetPath).permissions(), mode);
    QCOMPARE(FilesIn(QFileInfo(targetPath).path()), before);
    QCOMPARE(ReadFile(r.photos + "a.jpg"), PhotoBytes("a.jpg"));
}

// A file that appears at the target while the copy is written is not replaced either, and the
// temporary file goes.
void TestCopyRun::targetAppearingBeforePlacementIsKept()
{
    RunFixture r;
    QVERIFY(WritePhotos(r.photos, {"a.jpg", "b.jpg"}));
    QVERIFY(r.queueAll(r.photos));
    r.copyInto(r.out);
    // The hook is called when the finished copy is about to take its final name, so writing to
    // that name imitates another program getting there first. Only T1.jpg is taken, which leaves
    // b.jpg to be copied. The lambda refers to r, whose destructor clears the hook.
    platform::faults::SetBeforeRename([&](const QString&, const QString& to) {
        if (to == r.out + "T1.jpg")
            QVERIFY(testsupport::WriteFile(to, "arrived just now"));
    });

    r.run();
    // A target found this late is logged as refused, just like one that was there before the run,
    // and not as a failure.
    QCOMPARE(r.log(), QStringList{"Rename refused:" + r.photos + "a.jpg To " + r.out + "T1.jpg"});
    QCOMPARE(FilesIn(r.out), (QStringList{"T1.jpg", "T2.jpg"}));
    QCOMPARE(ReadFile(r.out + "T1.jpg"), QByteArray("arrived just now"));
    QCOMPARE(ReadFile(r.out + "T2.jpg"), PhotoBytes("b.jpg"));
}

// Two rows whose names come out alike (the date 2009:06:21 with counter 1, and a short date
// 2009:06:2 with counter 11) are both refused before any file is touched.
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
    // The text differs from the shown folder's path but leads to the same place, so the list must
    // still be made again.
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
    // The list starts out empty, so any name seen after the run proves that it was made again.
    QVERIFY(r.listedNames().isEmpty());
    // A file that arrives after the listing shows only when the list is made again.
    QVERIFY(WritePhotos(shownFolder, {"z.jpg"}));
    r.copyInto(r.base.filePath(output));

    r.run();
    QCOMPARE(r.log(), QStringList());
    // The file is on disk in each case, so if the list lacks it, the list was left alone and the
    // file was not lost.
    QVERIFY(QFile::exists(shownFolder + "z.jpg"));
    QCOMPARE(r.listedNames(), relisted ? (QStringList{"T1.jpg", "z.jpg"}) : QStringList());
}

void TestCopyRun::undatedRowIsNotCopied()
{
    RunFixture r;
    QVERIFY(r.queueUndatedPair());
    r.copyInto(r.out);

    r.run();
    // The undated row still has an output line, here without a date, so a line in that list does
    // not mean that the row will be copied.
    QCOMPARE(r.form().outputListBox->lines().toStringList().at(0), r.out + "T1.jpg");
    QCOMPARE(r.log(), QStringList{"Cannot read date:" + r.photos + "a.jpg"});
    // b.jpg is the second row: prefix T, date 20090628 and number 2 with nothing between them give
    // T200906282.jpg.
    QCOMPARE(FilesIn(r.out), QStringList{"T200906282.jpg"});
}

QTEST_MAIN(TestCopyRun)
#include "test_copyrun.moc"
