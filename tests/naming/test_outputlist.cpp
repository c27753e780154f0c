/*
 * Drives the main window to check the list of output names it shows for the queued pictures. A
 * typical test opens a window through the fixture, sets the naming scheme through the widgets,
 * appends rows to the queue and calls BuildOutputList. It then waits until the window is idle,
 * because the lines, log and marks are only settled by then. Tests without a date in the name use
 * paths that need not exist, while the date tests write real pictures into a temporary folder.
 */
#include "ExifJpeg.h"
#include "TestSupport.h"
#include "app/OutputListBox.h"
#include "app/SpinEdit.h"
#include "queue/QueueModel.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

using testsupport::QueuedFile;
using testsupport::WindowFixture;

class TestOutputList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void linesFollowScheme_data();
    void linesFollowScheme();
    void copyModeNormalisesOutputFolder_data();
    void copyModeNormalisesOutputFolder();
    void rowsFromTwoFoldersShareOneCounter();
    void datesFromExif();
    void unreadableDateIsLoggedAndMarked();
    void fileDateLinesGreyed_data();
    void fileDateLinesGreyed();
    void previewShowsItsTab();
    void extentCoversWidestLine_data();
    void extentCoversWidestLine();
};

namespace {

// Sets the scheme through the widgets, as a user would. It expects a fresh window: click toggles
// the box, so a second call with underscore set would switch the separator off again.
void useScheme(MainWindow& w, const QString& prefix, bool underscore, int digits)
{
    w.prefixEdit->setText(prefix);
    if (underscore)
        w.underscoreSeparatorCheck->click();
    // Types into the line edit inside the spin box, so the build has to take the number of digits
    // from typed text.
    w.digitsSpin->findChild<QLineEdit*>()->setText(QString::number(digits));
}

} // namespace

// The extension is what follows the last dot, and the line always gets a dot before it. A name
// without a dot is taken whole as the extension, so "photo" ends up as Trip_01.photo. With nothing
// after the last dot, only the dot remains. A name whose sole dot is its first character counts as
// having no extension.
void TestOutputList::linesFollowScheme_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("line");
    QTest::newRow("extension case kept") << "IMG_0001.JPG"
                                         << "/Photos/Trip_01.JPG";
    QTest::newRow("last dot counts") << "a.b.jpeg"
                                     << "/Photos/Trip_01.jpeg";
    QTest::newRow("no dot") << "photo"
                            << "/Photos/Trip_01.photo";
    QTest::newRow("ends with a dot") << "photo."
                                     << "/Photos/Trip_01.";
    QTest::newRow("only a leading dot") << ".jpg"
                                        << "/Photos/Trip_01.";
}

void TestOutputList::linesFollowScheme()
{
    QFETCH(QString, name);
    QFETCH(QString, line);
    WindowFixture f;
    MainWindow& w = *f.form;
    useScheme(w, QStringLiteral("Trip"), true, 2);
    w.queue->append({QueuedFile("/Photos/", name)});
    w.BuildOutputList();
    QVERIFY(testsupport::WaitIdle(w));
    QCOMPARE(w.outputListBox->lines().toStringList(), QStringList{line});
}

// Blanks and control characters at both ends are dropped and a closing slash is added unless there
// is one, so "/" does not become "//". An empty field stays empty: a slash added there would turn
// it into the root folder.
void TestOutputList::copyModeNormalisesOutputFolder_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("normalised");
    QTest::newRow("blanks around") << "  /tmp/out  "
                                   << "/tmp/out/";
    QTest::newRow("already closed") << "/tmp/out/"
                                    << "/tmp/out/";
    QTest::newRow("root") << "/"
                          << "/";
    QTest::newRow("control characters") << "\t/tmp/out\n"
                                        << "/tmp/out/";
    QTest::newRow("empty after trimming stays empty") << "   "
                                                      << "";
}

// The build writes the tidied folder back into the field and puts that same text in front of the
// names, so the field and the lines must agree.
void TestOutputList::copyModeNormalisesOutputFolder()
{
    QFETCH(QString, typed);
    QFETCH(QString, normalised);
    WindowFixture f;
    MainWindow& w = *f.form;
    useScheme(w, QStringLiteral("Trip"), true, 2);
    w.copyToFolderRadio->click();
    w.outputFolderEdit->setText(typed);
    w.queue->append(
        {QueuedFile("/Photos/", "IMG_0001.JPG"), QueuedFile("/Photos/", "IMG_0002.JPG")});
    w.BuildOutputList();
    QVERIFY(testsupport::WaitIdle(w));
    QCOMPARE(w.outputFolderEdit->text(), normalised);
    QCOMPARE(w.outputListBox->lines().toStringList(),
             (QStringList{normalised + "Trip_01.JPG", normalised + "Trip_02.JPG"}));

    // In place the field is normalised all the same, and the rows keep their folders.
    w.renameInPlaceRadio->click();
    // The first build replaced the typed text, so it has to be entered again for this half to test
    // anything.
    w.outputFolderEdit->setText(typed);
    w.BuildOutputList();
    QVERIFY(testsupport::WaitIdle(w));
    QCOMPARE(w.outputFolderEdit->text(), normalised);
    QCOMPARE(w.outputListBox->lines().toStringList().first(),
             QStringLiteral("/Photos/Trip_01.JPG"));
}

// Runs with the window's starting scheme: no prefix and one counter for the whole queue. The
// second row from /a/ gets 3, not 2, although it is only the second one in its folder.
void TestOutputList::rowsFromTwoFoldersShareOneCounter()
{
    WindowFixture f;
    MainWindow& w = *f.form;
    w.queue->append(
        {QueuedFile("/a/", "x.jpg"), QueuedFile("/b/", "y.jpg"), QueuedFile("/a/", "z.jpg")});
    w.BuildOutputList();
    QVERIFY(testsupport::WaitIdle(w));
    QCOMPARE(w.outputListBox->lines().toStringList(),
             (QStringList{"/a/1.jpg", "/b/2.jpg", "/a/3.jpg"}));
    w.BuildOutputList(); // the same scheme gives the same lines
    QVERIFY(testsupport::WaitIdle(w));
    QCOMPARE(w.outputListBox->lines().toStringList(),
             (QStringList{"/a/1.jpg", "/b/2.jpg", "/a/3.jpg"}));
}

// The second picture stores its EXIF data in big-endian order, so both byte orders have to give a
// date. Neither row may be marked as missing its date, and a build without trouble leaves the log
// empty.
void TestOutputList::datesFromExif()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    testsupport::ExifSpec first;
    // The length of 20 takes in the literal's closing NUL after its 19 characters.
    first.dateTimeOriginal = QByteArray("2009:06:28 14:03:11", 20);
    testsupport::ExifSpec second;
    second.bigEndian = true;
    second.dateTimeOriginal = QByteArray("2011:12:01 08:00:00", 20);
    QVERIFY(testsupport::WriteFile(folder + "a.jpg", testsupport::ExifJpeg(first)));
    QVERIFY(testsupport::WriteFile(folder + "b.jpg", testsupport::ExifJpeg(second)));

    WindowFixture f;
    MainWindow& w = *f.form;
    useScheme(w, QStringLiteral("Trip"), true, 3);
    w.addDateCheck->click();
    w.queue->append({QueuedFile(folder, "a.jpg"), QueuedFile(folder, "b.jpg")});
    w.BuildOutputList();
    QVERIFY(testsupport::WaitIdle(w));
    QCOMPARE(w.outputListBox->lines().toStringList(),
             (QStringList{folder + "Trip_20090628_001.jpg", folder + "Trip_20111201_002.jpg"}));
    QVERIFY(!w.queue->dateMissing(0));
    QVERIFY(w.logText->toPlainText().isEmpty());
}

// One picture vanishes between queueing and building. The build must carry on past it, log it once
// and mark only its row.
void TestOutputList::unreadableDateIsLoggedAndMarked()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    testsupport::ExifSpec spec;
    spec.dateTimeOriginal = QByteArray("2009:06:28 14:03:11", 20);
    QVERIFY(testsupport::WriteFile(folder + "a.jpg", testsupport::ExifJpeg(spec)));
    QVERIFY(testsupport::WriteFile(folder + "gone.jpg", testsupport::ExifJpeg(spec)));
    QVERIFY(testsupport::WriteFile(folder + "c.jpg", testsupport::ExifJpeg(spec)));

    WindowFixture f;
    MainWindow& w = *f.form;
    useScheme(w, QStringLiteral("T"), true, 1);
    w.addDateCheck->click();
    w.queue->append(
        {QueuedFile(folder, "a.jpg"), QueuedFile(folder, "gone.jpg"), QueuedFile(folder, "c.jpg")});
    // Deleted only after it was queued, so the queue still holds a row for a file that can no
    // longer be read.
    QVERIFY(QFile::remove(folder + "gone.jpg"));
    w.BuildOutputList();
    QVERIFY(testsupport::WaitIdle(w));

    // One line per row all the same; the row without a date is marked for the run to refuse.
    QCOMPARE(w.outputListBox->lines().toStringList(),
             (QStringList{folder + "T_20090628_1.jpg", folder + "T_2.jpg",
                          folder + "T_20090628_3.jpg"}));
    QCOMPARE(w.logText->toPlainText(), QStringLiteral("Cannot read date:") + folder + "gone.jpg");
    QVERIFY(!w.queue->dateMissing(0));
    QVERIFY(w.queue->dateMissing(1));
    QVERIFY(!w.queue->dateMissing(2));

    // Once the file is back, the next build clears the mark.
    QVERIFY(testsupport::WriteFile(folder + "gone.jpg", testsupport::ExifJpeg(spec)));
    w.BuildOutputList();
    QVERIFY(testsupport::WaitIdle(w));
    QVERIFY(!w.queue->dateMissing(1));
}

// The third row shows that a picture without a capture date is not enough: the line is greyed only
// if a date goes into the name and had to come from the file.
void TestOutputList::fileDateLinesGreyed_data()
{
    QTest::addColumn<bool>("exif");
    QTest::addColumn<bool>("addDate");
    QTest::addColumn<bool>("greyed");
    QTest::newRow("capture date") << true << true << false;
    QTest::newRow("file date stands in") << false << true << true;
    QTest::newRow("no date in the name") << false << false << false;
}

// A line named with the file's own date is greyed and says why; the others look as before.
void TestOutputList::fileDateLinesGreyed()
{
    QFETCH(bool, exif);
    QFETCH(bool, addDate);
    QFETCH(bool, greyed);
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    testsupport::ExifSpec spec;
    spec.dateTimeOriginal = QByteArray("2009:06:28 14:03:11", 20);
    QVERIFY(testsupport::WriteFile(folder + "a.jpg",
                                   exif ? testsupport::ExifJpeg(spec) : testsupport::PlainJpeg()));
    QVERIFY(testsupport::WriteFile(folder + "b.jpg", testsupport::ExifJpeg(spec)));

    WindowFixture f;
    MainWindow& w = *f.form;
    if (addDate)
        w.addDateCheck->click();
    w.queue->append({QueuedFile(folder, "a.jpg"), QueuedFile(folder, "b.jpg")});
    w.BuildOutputList();
    QVERIFY(testsupport::WaitIdle(w));
    QCOMPARE(w.outputListBox->count(), 2);

    const QModelIndex first = w.outputListBox->model()->index(0, 0);
    const QModelIndex second = w.outputListBox->model()->index(1, 0);
    const QColor disabled = w.outputListBox->palette().color(QPalette::Disabled, QPalette::Text);
    // A row without a mark returns no brush, and the default QBrush read from it is black. The
    // comparison therefore needs a palette whose disabled text is not black.
    QCOMPARE(first.data(Qt::ForegroundRole).value<QBrush>().color() == disabled, greyed);
    QCOMPARE(first.data(Qt::ToolTipRole).toString(),
             greyed ? QStringLiteral("Date of the file: no capture date found") : QString());
    // The second picture has a capture date in all cases. Its line must return no colour at all,
    // which leaves the choice to the view.
    QVERIFY(!second.data(Qt::ForegroundRole).isValid());
    QVERIFY(second.data(Qt::ToolTipRole).toString().isEmpty());

    // A list emptied and filled again takes the new rows' marks.
    w.queue->clear();
    w.queue->append({QueuedFile(folder, "b.jpg")});
    w.BuildOutputList();
    QVERIFY(testsupport::WaitIdle(w));
    QVERIFY(!w.outputListBox->model()->index(0, 0).data(Qt::ForegroundRole).isValid());
}

// previewOutput both builds the list and brings its tab to the front, so one call must leave the
// line ready and visible to the user.
void TestOutputList::previewShowsItsTab()
{
    WindowFixture f;
    MainWindow& w = *f.form;
    w.queue->append({QueuedFile("/a/", "x.jpg")});
    w.previewOutput();
    QVERIFY(testsupport::WaitIdle(w));
    QCOMPARE(w.workTabs->currentWidget(), w.previewOutputTab);
    QCOMPARE(w.outputListBox->count(), 1);
}

// Texts whose width is not simply the sum of their letters: kerned pairs and ligatures, accented
// letters, and scripts that are shaped or may come from another font. An extent estimated letter
// by letter could fall short of them. The repeats make each path long enough to need scrolling.
void TestOutputList::extentCoversWidestLine_data()
{
    QTest::addColumn<QString>("deep");
    QTest::newRow("plain") << QStringLiteral("/") + QStringLiteral("folder/").repeated(40);
    QTest::newRow("kerned") << QStringLiteral("/") +
                                   QStringLiteral("AVAWATaYoTyLTffi/").repeated(30);
    QTest::newRow("accents") << QStringLiteral("/") + QStringLiteral("Été à Noël/").repeated(30);
    QTest::newRow("not Latin-1") << QStringLiteral("/") + QStringLiteral("写真 ﻋﺮﺑﻲ/").repeated(30);
}

void TestOutputList::extentCoversWidestLine()
{
    QFETCH(QString, deep);
    WindowFixture f;
    MainWindow& w = *f.form;
    // The wide line comes second, so an extent taken from the first line alone would be too small.
    w.queue->append({QueuedFile("/a/", "x.jpg"), QueuedFile(deep, "y.jpg")});
    w.BuildOutputList();
    QVERIFY(testsupport::WaitIdle(w));
    const int widest = w.outputListBox->fontMetrics().horizontalAdvance(
        w.outputListBox->lines().toStringList()[1]);
    // The view leaves room round a line's text: at least 5 pixels in all.
    QVERIFY(w.outputListBox->horizontalExtent() >= widest + 5);
    // The scroll bar gets its range when the view is laid out, so the window must be shown with
    // the list's tab in front. The last check retries because that layout may come a little later.
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.workTabs->setCurrentWidget(w.previewOutputTab);
    QTRY_VERIFY(w.outputListBox->horizontalScrollBar()->maximum() > 0);
}

// These tests create widgets, so unlike a core application they need the full one that this macro
// sets up.
QTEST_MAIN(TestOutputList)
#include "test_outputlist.moc"
