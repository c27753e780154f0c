/*
 * Drives the main window through rename and copy runs, then compares the disk, the queue, the
 * folder list and the log with what the run should leave. A test writes pictures into a temporary
 * folder, queues them and calls run(); the numbers in the new names show which row was which.
 * Trouble that ends a whole run comes as one box, trouble with a single row as a log line. Some
 * tests plant a callback that changes the disk just before a rename, in the part of another
 * program.
 */
#include "ExifJpeg.h"
#include "RunFixture.h"
#include "app/OutputListBox.h"
#include "catalogue/FileInfo.h"
#include "catalogue/FolderModel.h"
#include "catalogue/Listing.h"
#include "dialogs/Dialogs.h"
#include "platform/FileOps.h"
#include "queue/QueueModel.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using platform::Dialogs;

// Qt Test runs the private slots as tests, except those ending in _data, which supply the rows for
// the test of the same name. Each test makes its own RunFixture and queues its own files.
class TestInPlaceRun : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void missingOutputFolderStopsEverything_data();
    void missingOutputFolderStopsEverything();
    void inPlaceRunIgnoresTheOutputFolder_data();
    void inPlaceRunIgnoresTheOutputFolder();
    void renamesAndUpdatesRows();
    void sameRunTwiceRenamesNothing();
    void letterCaseOnlyChangeRenames();
    void chainOfNamesTakesTwoRuns();
    void fileAppearingBeforeTheRenameIsKept_data();
    void fileAppearingBeforeTheRenameIsKept();
    void listAfterTheRunShowsOthersChanges();
    void removedFolderStopsTheRun();
    void folderRemovedAfterItsFirstRenameStopsTheRun();
    void undatedRowIsRefused();
    void previewDatesServeTheRun_data();
    void previewDatesServeTheRun();
    void prefixNoNameCanHoldIsRefused_data();
    void prefixNoNameCanHoldIsRefused();
};

// Each row gives the text typed and the text the field must hold after the refusal: outer blanks
// cut, one separator added. Blank text stays empty, since a lone separator would name the root
// folder.
void TestInPlaceRun::missingOutputFolderStopsEverything_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("missing, with blanks") << " /no/such/folder "
                                          << "/no/such/folder/";
    QTest::newRow("missing") << "/no/such/folder"
                             << "/no/such/folder/";
    QTest::newRow("blank") << " \t "
                           << "";
    QTest::newRow("relative") << "photos"
                              << "photos/";
    // The test puts a real picture's path in place of FILE, because the temporary folder has no
    // known path when the rows are made. The path exists, yet is refused for not being a folder.
    QTest::newRow("a file") << "FILE"
                            << "FILE/";
}

// The folder is checked before the run changes anything else, so files, log and output lines stay
// as they were and only the field's text is tidied.
void TestInPlaceRun::missingOutputFolderStopsEverything()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    RunFixture r;
    QVERIFY(WritePhotos(r.photos, {"a.jpg", "b.jpg"}));
    QVERIFY(r.queueAll(r.photos));
    if (typed == "FILE") {
        typed = r.photos + "a.jpg";
        shown = typed + "/";
    }
    r.copyInto(typed);
    r.form().LogError("earlier line");
    r.form().clearLogBeforeRunCheck->setChecked(true);
    Dialogs::takeShown();

    r.run();
    const QList<Dialogs::Shown> boxes = Dialogs::takeShown();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().icon, Dialogs::Icon::Warning);
    QCOMPARE(boxes.first().text, "The output directory " + shown + " does not exist!");
    QCOMPARE(r.form().outputFolderEdit->text(), shown);
    QCOMPARE(FilesIn(r.photos), (QStringList{"a.jpg", "b.jpg"}));
    // The line survives although clearing the log before a run is switched on: the refusal comes
    // before the clearing.
    QCOMPARE(r.log(), QStringList{"earlier line"});
    QCOMPARE(r.form().outputListBox->count(), 0);
    QVERIFY(r.form().renameButton->isEnabled());
}

void TestInPlaceRun::inPlaceRunIgnoresTheOutputFolder_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("missing, with blanks") << " /no/such/folder "
                                          << "/no/such/folder/";
    QTest::newRow("blank") << " \t "
                           << "";
}

// The output folder is only written by a copy run, and is not even shown in place.
void TestInPlaceRun::inPlaceRunIgnoresTheOutputFolder()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    RunFixture r;
    QVERIFY(WritePhotos(r.photos, {"a.jpg"}));
    QVERIFY(r.queueAll(r.photos));
    r.form().outputFolderEdit->setText(typed);
    Dialogs::takeShown();

    r.run();
    QVERIFY(Dialogs::takeShown().isEmpty());
    QCOMPARE(r.log(), QStringList());
    QCOMPARE(FilesIn(r.photos), QStringList{"T1.jpg"});
    // The field is tidied in this mode too, though nobody checks that the folder exists.
    QCOMPARE(r.form().outputFolderEdit->text(), shown);
}

void TestInPlaceRun::renamesAndUpdatesRows()
{
    RunFixture r;
    // Written out of order on purpose. The rows are queued by name, a.JPG, b.jpg, c.jpeg, so they
    // become T1.JPG, T2.jpg and T3.jpeg, each keeping its extension as spelt.
    QVERIFY(WritePhotos(r.photos, {"b.jpg", "a.JPG", "c.jpeg"}));
    QVERIFY(r.queueAll(r.photos));
    const QVector<ListRow> before = r.form().queue->rows();
    // The closing separator is cut off and blanks are put around the path; the run must turn this
    // back into exactly r.out.
    r.form().outputFolderEdit->setText("  " + r.out.chopped(1) + " ");
    r.form().LogError("old line");
    r.form().clearLogBeforeRunCheck->setChecked(true);

    r.run();
    QCOMPARE(r.log(), QStringList());
    QCOMPARE(Dialogs::takeShown().size(), 0);
    QCOMPARE(r.form().outputFolderEdit->text(), r.out);
    QCOMPARE(FilesIn(r.photos), (QStringList{"T1.JPG", "T2.jpg", "T3.jpeg"}));
    // The dates first: reading a file's content below moves its last-access time.
    QCOMPARE(r.queueNames(), (QStringList{"T1.JPG", "T2.jpg", "T3.jpeg"}));
    FileInfo info;
    for (int i = 0; i < 3; ++i) {
        const ListRow& row = r.form().queue->row(i);
        QCOMPARE(row.path(), r.photos + row.Name);
        QCOMPARE(row.Directory, before.at(i).Directory);
        QCOMPARE(row.Type, before.at(i).Type);
        QCOMPARE(row.Size, before.at(i).Size);
        FileInfoRecord rec;
        QVERIFY(info.GetInfo(row.path(), rec));
        QCOMPARE(row.Date, rec.LastAccessTime);
    }
    // The run knows the files it renamed; the list shows them as a fresh listing would.
    QCOMPARE(r.form().folderRows->rows(), ListFolderRows(r.photos, r.form().filterEdit->text()));
    // The content of each picture depends on its first name, so these lines prove which file got
    // which number, not just that three names exist.
    QCOMPARE(ReadFile(r.photos + "T1.JPG"), PhotoBytes("a.JPG"));
    QCOMPARE(ReadFile(r.photos + "T2.jpg"), PhotoBytes("b.jpg"));
    QCOMPARE(ReadFile(r.photos + "T3.jpeg"), PhotoBytes("c.jpeg"));
    QCOMPARE(r.listedNames(), FilesIn(r.photos));

    QCOMPARE(r.form().progressBar->value(), r.form().progressBar->maximum());
    QVERIFY(r.form().renameButton->isEnabled());
}

// The first run leaves T1.jpg and T2.jpg in the queue, and the second works out the same names for
// them. Such a row is logged and left alone, and the next one still gets its turn.
void TestInPlaceRun::sameRunTwiceRenamesNothing()
{
    RunFixture r;
    QVERIFY(WritePhotos(r.photos, {"a.jpg", "b.jpg"}));
    QVERIFY(r.queueAll(r.photos));
    r.run();
    QCOMPARE(r.log(), QStringList());
    r.run();
    QCOMPARE(r.log(), (QStringList{"Rename failed:same input output file name! T1.jpg",
                                   "Rename failed:same input output file name! T2.jpg"}));
    QCOMPARE(FilesIn(r.photos), (QStringList{"T1.jpg", "T2.jpg"}));
    QCOMPARE(ReadFile(r.photos + "T1.jpg"), PhotoBytes("a.jpg"));
    QCOMPARE(r.queueNames(), (QStringList{"T1.jpg", "T2.jpg"}));
}

void TestInPlaceRun::letterCaseOnlyChangeRenames()
{
    RunFixture r;
    // The new name is T1.jpg. A comparison that ignored letter case would take it for the old
    // name, or for a target already there, and refuse the row.
    QVERIFY(WritePhotos(r.photos, {"t1.jpg"}));
    QVERIFY(r.queueAll(r.photos));
    r.run();
    // This file system tells letter case apart: the file is renamed, not found "existing".
    QCOMPARE(r.log(), QStringList());
    QCOMPARE(FilesIn(r.photos), QStringList{"T1.jpg"});
    QCOMPARE(ReadFile(r.photos + "T1.jpg"), PhotoBytes("t1.jpg"));
    QCOMPARE(r.queueSources(), QStringList{r.photos + "T1.jpg"});
}

// Rows are handled in queue order, so a name freed by a later row is no use to an earlier one. In
// the first run a.jpg wants T1.jpg while that file is still there; only then does T1.jpg become
// T2.jpg. In the second run T1.jpg is free and a.jpg gets it.
void TestInPlaceRun::chainOfNamesTakesTwoRuns()
{
    RunFixture r;
    QVERIFY(WritePhotos(r.photos, {"a.jpg", "T1.jpg"}));
    QVERIFY(r.queueAll(r.photos));
    // The test rests on this order. By byte value T (0x54) comes before a (0x61); T1.jpg would
    // then be row 1 and keep its name, and nothing would collide.
    QCOMPARE(r.queueNames(), (QStringList{"a.jpg", "T1.jpg"}));

    r.run();
    QCOMPARE(r.log(), QStringList{"Rename failed:" + r.photos + "T1.jpg existed "});
    QCOMPARE(FilesIn(r.photos), (QStringList{"a.jpg", "T2.jpg"}));
    QCOMPARE(ReadFile(r.photos + "T2.jpg"), PhotoBytes("T1.jpg"));
    QCOMPARE(r.queueNames(), (QStringList{"a.jpg", "T2.jpg"}));

    r.form().logText->clear();
    r.run();
    QCOMPARE(r.log(), QStringList{"Rename failed:same input output file name! T2.jpg"});
    QCOMPARE(FilesIn(r.photos), (QStringList{"T1.jpg", "T2.jpg"}));
    QCOMPARE(ReadFile(r.photos + "T1.jpg"), PhotoBytes("a.jpg"));
    QCOMPARE(ReadFile(r.photos + "T2.jpg"), PhotoBytes("T1.jpg"));
    QCOMPARE(r.queueNames(), (QStringList{"T1.jpg", "T2.jpg"}));
}

void TestInPlaceRun::fileAppearingBeforeTheRenameIsKept_data()
{
    QTest::addColumn<bool>("folder");
    QTest::newRow("a file") << false;
    QTest::newRow("a folder") << true;
}

// T1.jpg is not there when the run starts, so a check made beforehand cannot find it. The rename
// itself must refuse to replace what has arrived.
void TestInPlaceRun::fileAppearingBeforeTheRenameIsKept()
{
    QFETCH(bool, folder);
    RunFixture r;
    QVERIFY(WritePhotos(r.photos, {"a.jpg", "b.jpg"}));
    QVERIFY(r.queueAll(r.photos));
    bool buttonWasDisabled = true;
    // Called before each rename with the old and the new path. A QVERIFY failing in here marks the
    // test as failed but returns from the callback alone, so the run goes on.
    platform::faults::SetBeforeRename([&](const QString&, const QString& to) {
        buttonWasDisabled = buttonWasDisabled && !r.form().renameButton->isEnabled();
        if (!to.endsWith("/T1.jpg"))
            return;
        if (folder)
            QVERIFY(QDir().mkdir(to) &&
                    testsupport::WriteFile(to + "/inside", "arrived meanwhile"));
        else
            QVERIFY(testsupport::WriteFile(to, "arrived meanwhile"));
    });

    r.run();
    QVERIFY(buttonWasDisabled);
    // The rename itself finds the file that arrived and reports it as there.
    QCOMPARE(r.log(), QStringList{"Rename failed:" + r.photos + "T1.jpg existed "});
    // Folders are listed too, as T1.jpg may be one here and FilesIn() leaves folders out.
    QCOMPARE(QDir(r.photos).entryList(QDir::AllEntries | QDir::NoDotAndDotDot,
                                      QDir::Name | QDir::IgnoreCase),
             (QStringList{"a.jpg", "T1.jpg", "T2.jpg"}));
    QCOMPARE(ReadFile(r.photos + (folder ? "T1.jpg/inside" : "T1.jpg")),
             QByteArray("arrived meanwhile"));
    QCOMPARE(ReadFile(r.photos + "a.jpg"), PhotoBytes("a.jpg"));
    QCOMPARE(ReadFile(r.photos + "T2.jpg"), PhotoBytes("b.jpg"));
    QCOMPARE(r.queueNames(), (QStringList{"a.jpg", "T2.jpg"}));
    QVERIFY(r.form().renameButton->isEnabled());
}

// The list must show the disk as it is after the run. One built from the run's own renames would
// still hold T1.jpg and lack new.jpg.
void TestInPlaceRun::listAfterTheRunShowsOthersChanges()
{
    RunFixture r;
    QVERIFY(WritePhotos(r.photos, {"a.jpg", "b.jpg"}));
    QVERIFY(r.queueAll(r.photos));
    QVERIFY(r.show(r.photos));
    // Another program adds a file and removes one the run has just renamed.
    platform::faults::SetBeforeRename([&](const QString&, const QString& to) {
        // Rows go in order, so by now T1.jpg exists and can be removed.
        if (to.endsWith("/T2.jpg")) {
            QVERIFY(testsupport::WriteFile(r.photos + "new.jpg", "another program's"));
            QVERIFY(QFile::remove(r.photos + "T1.jpg"));
        }
    });

    r.run();
    QCOMPARE(r.log(), QStringList());
    QCOMPARE(r.listedNames(), (QStringList{"new.jpg", "T2.jpg"}));
    QCOMPARE(r.form().folderRows->rows(), ListFolderRows(r.photos, r.form().filterEdit->text()));
}

// The missing folder is the middle one of three, which tells a run that stops from one that skips
// a row: going on would have turned c.jpg into T3.jpg.
void TestInPlaceRun::removedFolderStopsTheRun()
{
    RunFixture r;
    QVERIFY(WritePhotos(r.photos, {"a.jpg"}));
    QVERIFY(WritePhotos(r.other, {"b.jpg"}));
    QVERIFY(WritePhotos(r.dotted, {"c.jpg"}));
    QVERIFY(r.queueAll(r.photos));
    QVERIFY(r.queueAll(r.other));
    QVERIFY(r.queueAll(r.dotted));
    QVERIFY(r.show(r.photos));
    QVERIFY(QDir(r.other).removeRecursively());
    Dialogs::takeShown();

    r.run();
    const QList<Dialogs::Shown> boxes = Dialogs::takeShown();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().icon, Dialogs::Icon::Error);
    QCOMPARE(boxes.first().title, QStringLiteral("Quentora"));
    // The reason comes from qt_error_string(), so the expected text follows the system's own
    // wording.
    QCOMPARE(boxes.first().text,
             "The folder " + r.other + " cannot be opened: " + qt_error_string(ENOENT) + ".");
    // The row before is done, on disk and in the lists; the row after is untouched.
    QCOMPARE(FilesIn(r.photos), QStringList{"T1.jpg"});
    QCOMPARE(FilesIn(r.dotted), QStringList{"c.jpg"});
    QCOMPARE(r.queueNames(), (QStringList{"T1.jpg", "b.jpg", "c.jpg"}));
    QCOMPARE(r.queueSources().first(), r.photos + "T1.jpg");
    QCOMPARE(r.listedNames(), QStringList{"T1.jpg"});
    QCOMPARE(r.log(), QStringList());
    QVERIFY(r.form().renameButton->isEnabled());
}

// A folder already used in the run and gone before its next rename stops the run as one gone
// before the run does: no line for the row, the rows before kept as renamed.
void TestInPlaceRun::folderRemovedAfterItsFirstRenameStopsTheRun()
{
    RunFixture r;
    QVERIFY(WritePhotos(r.photos, {"a.jpg", "b.jpg"}));
    QVERIFY(WritePhotos(r.other, {"c.jpg"}));
    QVERIFY(r.queueAll(r.photos));
    QVERIFY(r.queueAll(r.other));
    QVERIFY(r.show(r.other));
    platform::faults::SetBeforeRename([&](const QString&, const QString& to) {
        // The folder goes with the renamed T1.jpg in it, and the second rename is the first step
        // to meet the loss.
        if (to.endsWith("/T2.jpg"))
            QVERIFY(QDir(r.photos).removeRecursively());
    });
    Dialogs::takeShown();

    r.run();
    const QList<Dialogs::Shown> boxes = Dialogs::takeShown();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().text,
             "The folder " + r.photos + " cannot be opened: " + qt_error_string(ENOENT) + ".");
    QCOMPARE(r.log(), QStringList());
    // The first row stays T1.jpg although that file went with its folder: the queue records the
    // rename that was done.
    QCOMPARE(r.queueNames(), (QStringList{"T1.jpg", "b.jpg", "c.jpg"}));
    QCOMPARE(FilesIn(r.other), QStringList{"c.jpg"});
}

void TestInPlaceRun::undatedRowIsRefused()
{
    RunFixture r;
    QVERIFY(r.queueUndatedPair());

    r.run();
    const QStringList lines = r.form().outputListBox->lines().toStringList();
    QCOMPARE(lines.at(0), r.photos + "T1.jpg");
    QCOMPARE(r.log(), QStringList{"Cannot read date:" + r.photos + "a.jpg"});
    // The name is T, the date 20090628 and the number 2. The refused row uses up number 1, so a
    // refusal does not shift the numbers of the rows after it.
    QCOMPARE(FilesIn(r.photos), (QStringList{"a.jpg", "T200906282.jpg"}));
    QCOMPARE(r.queueNames(), (QStringList{"a.jpg", "T200906282.jpg"}));
}

// Both rows rewrite the picture and differ only in its write time. The name tells which date was
// used: T, 20090628, 1 for the one Preview read, or T, 20110102, 1 for the one now in the file.
void TestInPlaceRun::previewDatesServeTheRun_data()
{
    QTest::addColumn<bool>("touched");
    QTest::addColumn<QString>("renamed");
    QTest::newRow("same size and write time: kept") << false << "T200906281.jpg";
    QTest::newRow("written since: read again") << true << "T201101021.jpg";
}

// The run takes the dates Preview Output read, unless the file changed since. The picture is
// rewritten with another capture date of the same length, its write time set back or not.
void TestInPlaceRun::previewDatesServeTheRun()
{
    QFETCH(bool, touched);
    QFETCH(QString, renamed);
    RunFixture r;
    const QDateTime written(QDate(2012, 3, 4), QTime(5, 6, 7));
    const auto picture = [](const char* taken) {
        testsupport::ExifSpec spec;
        // The text has 19 characters; the length 20 takes in the closing NUL, which the EXIF field
        // counts. Dates of equal length keep the file size equal.
        spec.dateTimeOriginal = QByteArray(taken, 20);
        return testsupport::ExifJpeg(spec);
    };
    QVERIFY(testsupport::WriteFile(r.photos + "a.jpg", picture("2009:06:28 14:03:11")));
    QVERIFY(testsupport::SetFileTimes(r.photos + "a.jpg", written, written));
    QVERIFY(r.queueAll(r.photos));
    r.form().addDateCheck->setChecked(true);
    r.form().previewButton->click();
    // Preview must have finished reading before the picture is rewritten, or it could pick up the
    // second date.
    QVERIFY(testsupport::WaitIdle(r.form()));
    const PathList shown = r.form().outputListBox->lines();
    QCOMPARE(shown.toStringList(), QStringList{r.photos + "T200906281.jpg"});

    QVERIFY(testsupport::WriteFile(r.photos + "a.jpg", picture("2011:01:02 14:03:11")));
    const QDateTime now = touched ? written.addSecs(60) : written;
    QVERIFY(testsupport::SetFileTimes(r.photos + "a.jpg", now, now));
    r.run();
    // In the untouched case the name says 2009 while the picture now says 2011, which proves that
    // the date was not read again.
    QCOMPARE(FilesIn(r.photos), QStringList{renamed});
    // The lines the run built equal those shown are the list shown itself, held once.
    QCOMPARE(r.form().outputListBox->lines().isSharedWith(shown), !touched);
}

void TestInPlaceRun::prefixNoNameCanHoldIsRefused_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<bool>("copy");
    QTest::addColumn<bool>("preview"); // else Rename
    for (const bool copy : {false, true}) {
        for (const bool preview : {true, false}) {
            const QString tag =
                QString(copy ? "copy, " : "in place, ") + (preview ? "Preview, " : "Rename, ");
            // With number and extension added this would be a/b1.jpg, a file inside the folder a.
            QTest::newRow(qPrintable(tag + "slash")) << "a/b" << copy << preview;
            QTest::newRow(qPrintable(tag + "up two folders")) << "../../x" << copy << preview;
            QTest::newRow(qPrintable(tag + "NUL"))
                << QString("a") + QChar(0) + "b" << copy << preview;
        }
    }
}

// Nothing is worked out, listed or touched: one box says why.
void TestInPlaceRun::prefixNoNameCanHoldIsRefused()
{
    QFETCH(QString, prefix);
    QFETCH(bool, copy);
    QFETCH(bool, preview);
    RunFixture r;
    // With this folder present, a prefix of a/b that was let through could really move the
    // picture. Without it the rename would fail anyway and the test would prove nothing.
    QVERIFY(QDir(r.photos).mkdir("a"));
    QVERIFY(WritePhotos(r.photos, {"b.jpg"}));
    QVERIFY(r.queueAll(r.photos));
    if (copy)
        r.copyInto(r.out);
    // A preview with a good prefix fills the output list first, so that a list left alone can be
    // told from one emptied by the refusal.
    r.form().previewButton->click();
    QVERIFY(testsupport::WaitIdle(r.form()));
    const QStringList shown = r.form().outputListBox->lines().toStringList();
    // These blanks must still be there afterwards: the prefix is checked before the field is
    // tidied, whereas a missing output folder is reported after the tidying.
    r.form().outputFolderEdit->setText(" " + r.out + " ");
    r.form().clearLogBeforeRunCheck->setChecked(true);
    r.form().LogError("earlier line");
    r.form().workTabs->setCurrentIndex(0);
    r.form().prefixEdit->setText(prefix);
    Dialogs::takeShown();

    (preview ? r.form().previewButton : r.form().renameButton)->click();
    QVERIFY(testsupport::WaitIdle(r.form()));
    const QList<Dialogs::Shown> boxes = Dialogs::takeShown();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().icon, Dialogs::Icon::Warning);
    QCOMPARE(boxes.first().text, QStringLiteral("The prefix cannot contain \"/\"."));
    QCOMPARE(r.form().outputListBox->lines().toStringList(), shown);
    QCOMPARE(r.log(), QStringList{"earlier line"});
    QCOMPARE(r.form().outputFolderEdit->text(), " " + r.out + " ");
    QCOMPARE(r.form().workTabs->currentIndex(), 0);
    QCOMPARE(FilesIn(r.photos), QStringList{"b.jpg"});
    QCOMPARE(FilesIn(r.photos + "a"), QStringList());
    QCOMPARE(FilesIn(r.out), QStringList());
    QCOMPARE(FilesIn(r.base.path()), QStringList());
}

// The class with Q_OBJECT is declared in a .cpp, so its moc output has to be included here;
// without it the meta-object code would be missing at link time.
QTEST_MAIN(TestInPlaceRun)
#include "test_inplacerun.moc"
