/*
 * Drives the main window's folder list and queue with simulated clicks and checks what the picture
 * view then shows: size, zoom, position, message and painted pixels. The test files are written to
 * a temporary directory that lasts for the whole run, while the window is built anew for each
 * test. Most tests fill a list, click a row through a helper that also waits for the view's
 * worker, and then read the view's state and a grab of its viewport. Tests about timing call the
 * window's handler directly, so that they can look before the worker has finished or pile up
 * requests.
 */
#include "ExifJpeg.h"
#include "MediaFiles.h"
#include "TestSupport.h"
#include "catalogue/FolderModel.h"
#include "preview/ListClickFilter.h"
#include "preview/PictureView.h"
#include "queue/QueueModel.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

using namespace testsupport;

namespace {

// One flat colour makes a single pixel at the centre enough to tell which picture was painted, at
// whatever size it is drawn.
QByteArray JpegOf(QSize size, QRgb colour = qRgb(200, 60, 40))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return PlainJpeg(image);
}

// JPEG coding and scaling shift colours a little, so each channel may differ by up to 47. The
// colours used here stay distinct under that: red 200,60,40 and blue 40,60,200 are 160 apart in
// two channels, and the grey 128,128,128 is 72 away from that red in the first channel alone.
bool Near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) < 48 && std::abs(qGreen(a) - qGreen(b)) < 48 &&
           std::abs(qBlue(a) - qBlue(b)) < 48;
}

} // namespace

class TestPreviewPane : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void clickFitsPicture_data();
    void clickFitsPicture();
    void resetShowsLargePictureAtFullSize();
    void resetKeepsSmallPictureEnlarged();
    void resizeRefits();
    void topmostSelectedRowIsShown();
    void arrowKeysDoNotChangePicture();
    void clickOnEmptySpaceHides();
    void clickDecodesOnTheWorker();
    void missingFileBlanksAndHides();
    void shownPictureOutlivesItsFile_data();
    void shownPictureOutlivesItsFile();
    void turnedPictureShowsUpright();
    void otherKindsShown_data();
    void otherKindsShown();
    void textInsteadOfPicture_data();
    void textInsteadOfPicture();
    void newerClickSupersedes();
    void brokenFileShowsBackground_data();
    void brokenFileShowsBackground();

private:
    QString addFile(const QString& name, const QByteArray& bytes);
    void setFolderRows(const QStringList& names);
    // Clicks `row` of a list (or, with row -1, the empty space below the rows) and waits until
    // the click handler has run.
    void click(QTreeView* list, int row, Qt::KeyboardModifiers modifiers = {});
    // Waits until the view's worker has brought back all it was asked for.
    void settle();
    // Checks the picture lies wholly in the viewport, centred, touching two opposite sides.
    void verifyFitted();

    // Shared by the tests: a file written or renamed by one of them stays that way for those that
    // run later, so tests that spoil a file use a name of their own.
    QTemporaryDir files;
    std::unique_ptr<WindowFixture> fx;
    // Borrowed from the fixture along with the view below: both are set in init() and must not be
    // used once cleanup() has destroyed the window.
    MainWindow* form = nullptr;
    PictureView* view = nullptr;
};

// These three files are written once and never changed by a test. Their sizes differ so that
// PictureSize() alone tells which one is shown.
void TestPreviewPane::initTestCase()
{
    QVERIFY(files.isValid());
    addFile(QStringLiteral("large.jpg"), JpegOf(QSize(3000, 2000)));
    addFile(QStringLiteral("small.jpg"), JpegOf(QSize(60, 40)));
    addFile(QStringLiteral("tall.jpg"), JpegOf(QSize(300, 900), qRgb(40, 60, 200)));
}

// The view tab has to be the current one, or the view could not become visible however the click
// is handled. The view itself starts hidden, which the last check pins down: the first click is
// what shows it.
void TestPreviewPane::init()
{
    fx = std::make_unique<WindowFixture>();
    form = fx->form.get();
    view = form->pictureView;
    form->show();
    form->workTabs->setCurrentWidget(form->viewTab);
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QVERIFY(!view->isVisible());
}

void TestPreviewPane::cleanup()
{
    fx.reset();
}

QString TestPreviewPane::addFile(const QString& name, const QByteArray& bytes)
{
    const QString path = files.filePath(name);
    // QVERIFY returns without a value and so cannot be used in a function that returns a string. A
    // failed write ends the whole run instead.
    if (!WriteFile(path, bytes))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// Puts rows straight into the model without listing the directory, so a row may name a file that
// does not exist. The path is the directory plus the name, hence the slash at the end.
void TestPreviewPane::setFolderRows(const QStringList& names)
{
    QVector<ListRow> rows;
    for (const QString& name : names)
        rows.append(ListRow{name, files.path() + QLatin1Char('/'), {}, {}, {}});
    form->folderRows->setRows(rows);
}

// A check that fails in here returns only from this helper: the test is marked as failed, but its
// caller goes on with the next line.
void TestPreviewPane::click(QTreeView* list, int row, Qt::KeyboardModifiers modifiers)
{
    auto* filter = list->findChild<ListClickFilter*>();
    QVERIFY(filter);
    // The spy must be in place before the mouse click, or a signal sent during the click would be
    // missed.
    QSignalSpy clicked(filter, &ListClickFilter::clicked);
    const QPoint at = row >= 0 ? list->visualRect(list->model()->index(row, 0)).center()
                               : QPoint(10, list->viewport()->height() - 5);
    // The row has to be in sight already, as nothing is scrolled here. For row -1 the point near
    // the lower edge must hit no row, so the list must be short enough to leave space there.
    QVERIFY(row < 0 || list->viewport()->rect().contains(at));
    QVERIFY(row >= 0 || !list->indexAt(at).isValid());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, at);
    // wait() sees only signals that arrive after it starts. If the click was reported before that,
    // it returns false and the count decides.
    QVERIFY(clicked.wait(5000) || clicked.count() == 1);
    settle();
}

// The macro keeps running the event loop while it polls, so results the worker hands back through
// events can arrive in the meantime.
void TestPreviewPane::settle()
{
    QTRY_VERIFY_WITH_TIMEOUT(!view->Busy(), 20000);
}

void TestPreviewPane::verifyFitted()
{
    const QRect vp = view->viewport()->rect();
    const QRect pic = view->PictureRect();
    QVERIFY2(vp.contains(pic), qPrintable(QStringLiteral("%1x%2 at %3,%4 in %5x%6")
                                              .arg(pic.width())
                                              .arg(pic.height())
                                              .arg(pic.x())
                                              .arg(pic.y())
                                              .arg(vp.width())
                                              .arg(vp.height())));
    // A fitted picture keeps its proportions, so in general it fills the viewport in one direction
    // only and leaves margins in the other.
    QVERIFY(pic.width() == vp.width() || pic.height() == vp.height());
    // right() is the last column inside the picture, hence the extra 1. A picture 100 wide at x =
    // 100 in a viewport 301 wide ends at column 199 and leaves 301 - 199 - 1 = 101 on the right
    // against 100 on the left: an odd margin may differ by one.
    QVERIFY(std::abs(pic.left() - (vp.width() - pic.right() - 1)) <= 1);
    QVERIFY(std::abs(pic.top() - (vp.height() - pic.bottom() - 1)) <= 1);
    // A range of 0 means there is nothing to scroll, as must hold when the whole picture is in
    // view.
    QCOMPARE(view->horizontalScrollBar()->maximum(), 0);
    QCOMPARE(view->verticalScrollBar()->maximum(), 0);
}

void TestPreviewPane::clickFitsPicture_data()
{
    QTest::addColumn<bool>("queue");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("folder list, large") << false << "large.jpg" << QSize(3000, 2000);
    QTest::newRow("folder list, small") << false << "small.jpg" << QSize(60, 40);
    QTest::newRow("folder list, tall") << false << "tall.jpg" << QSize(300, 900);
    QTest::newRow("queue, large") << true << "large.jpg" << QSize(3000, 2000);
    QTest::newRow("queue, small") << true << "small.jpg" << QSize(60, 40);
}

// Runs the same checks through either list: the queue and the folder list have separate models and
// views but feed the same picture view.
void TestPreviewPane::clickFitsPicture()
{
    QFETCH(bool, queue);
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const ListRow row{name, files.path() + QLatin1Char('/'), {}, {}, {}};
    if (queue)
        form->queue->append({row});
    else
        form->folderRows->setRows({row});

    click(queue ? form->queueView : form->folderListView, 0);
    QVERIFY(view->isVisible());
    QVERIFY(view->AutoFit);
    QCOMPARE(view->PictureSize(), size);
    // Both sides are conditions: only the 60 x 40 picture is narrower than 100 and must be
    // enlarged, and the other two must not go above 100 %.
    QCOMPARE(view->Zoom() > 100, size.width() < 100);
    verifyFitted();

    // What is painted: the picture inside, the grey background round it.
    const QImage shot = view->viewport()->grab().toImage();
    const QRect pic = view->PictureRect();
    QVERIFY(
        Near(shot.pixel(pic.center()), name == "tall.jpg" ? qRgb(40, 60, 200) : qRgb(200, 60, 40)));
    // Picks a point in a margin that exists: column 1 at half height if the picture is narrower
    // than the pane, otherwise row 1 at half width, above the picture.
    const QPoint outside =
        pic.width() < shot.width() ? QPoint(1, shot.height() / 2) : QPoint(shot.width() / 2, 1);
    QCOMPARE(shot.pixel(outside), qRgb(128, 128, 128));
}

void TestPreviewPane::resetShowsLargePictureAtFullSize()
{
    setFolderRows({QStringLiteral("large.jpg")});
    click(form->folderListView, 0);
    // The button turns fitting off and stretching on. Stretching enlarges small pictures only, so
    // this one, larger than the pane, lands on exactly 100 %.
    form->fullSizeButton->click();
    QVERIFY(!view->AutoFit);
    QVERIFY(view->AutoStretch);
    QCOMPARE(view->Zoom(), 100.0);
    QCOMPARE(view->PictureRect().size(), QSize(3000, 2000));
    QTRY_VERIFY(view->horizontalScrollBar()->isVisible());
    QTRY_VERIFY(view->verticalScrollBar()->isVisible());
    // Read after both bars are visible, because each bar takes its width from the viewport and so
    // adds to the range.
    QCOMPARE(view->horizontalScrollBar()->maximum(), 3000 - view->viewport()->width());
    QCOMPARE(view->verticalScrollBar()->maximum(), 2000 - view->viewport()->height());

    // Dragging moves the picture with the mouse.
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, QPoint(200, 200));
    QTest::mouseMove(view->viewport(), QPoint(150, 170));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, QPoint(150, 170));
    // The pointer went from 200,200 to 150,170, that is 50 left and 30 up. The scroll values grow
    // by as much, and the picture's corner lies at their negative.
    QCOMPARE(view->horizontalScrollBar()->value(), 50);
    QCOMPARE(view->verticalScrollBar()->value(), 30);
    QCOMPARE(view->PictureRect().topLeft(), QPoint(-50, -30));

    // "Fit" brings the whole picture back.
    form->fitButton->click();
    QVERIFY(view->AutoFit);
    QVERIFY(!view->AutoStretch);
    QTRY_VERIFY(!view->horizontalScrollBar()->isVisible());
    verifyFitted();
}

// With fitting off and stretching on, a picture smaller than the pane is still enlarged until it
// touches the sides, so the zoom is the same as the fitted one.
void TestPreviewPane::resetKeepsSmallPictureEnlarged()
{
    setFolderRows({QStringLiteral("small.jpg")});
    click(form->folderListView, 0);
    const double fitted = view->Zoom();
    QVERIFY(fitted > 100);
    form->fullSizeButton->click();
    QCOMPARE(view->Zoom(), fitted);
    verifyFitted();
}

void TestPreviewPane::resizeRefits()
{
    setFolderRows({QStringLiteral("large.jpg")});
    click(form->folderListView, 0);
    // The grab forces a paint, so that the count taken next includes whatever showing the picture
    // at this size has cost.
    view->viewport()->grab();
    const int decodes = view->DecodeCount();
    const double before = view->Zoom();
    const QSize pane = view->viewport()->size();
    form->resize(form->width() - 150, form->height() - 100);
    // The new size has to reach the viewport first: settling before that could find the view idle
    // and compare the old layout.
    QTRY_VERIFY(view->viewport()->size() != pane);
    settle();
    QVERIFY(view->Zoom() < before);
    verifyFitted();
    // A smaller pane only resamples the picture already decoded.
    const QImage shot = view->viewport()->grab().toImage();
    QCOMPARE(view->DecodeCount(), decodes);
    QVERIFY(Near(shot.pixel(view->PictureRect().center()), qRgb(200, 60, 40)));
}

// The picture follows the topmost selected row, not the row clicked last. Control clicks add a row
// to the selection or take it out, and the three sizes show which row won.
void TestPreviewPane::topmostSelectedRowIsShown()
{
    setFolderRows(
        {QStringLiteral("small.jpg"), QStringLiteral("large.jpg"), QStringLiteral("tall.jpg")});
    click(form->folderListView, 2);
    QCOMPARE(view->PictureSize(), QSize(300, 900));
    click(form->folderListView, 1, Qt::ControlModifier);
    QCOMPARE(view->PictureSize(),
             QSize(3000, 2000)); // the upper row, which is also the clicked one
    click(form->folderListView, 2, Qt::ControlModifier); // deselects row 2: row 1 stays the top
    click(form->folderListView, 2, Qt::ControlModifier);
    QCOMPARE(view->PictureSize(), QSize(3000, 2000)); // row 2 clicked last, row 1 is the top
    click(form->folderListView, 0, Qt::ControlModifier);
    QCOMPARE(view->PictureSize(), QSize(60, 40));
}

void TestPreviewPane::arrowKeysDoNotChangePicture()
{
    setFolderRows({QStringLiteral("small.jpg"), QStringLiteral("large.jpg")});
    click(form->folderListView, 0);
    QCOMPARE(view->PictureSize(), QSize(60, 40));
    // The key moves the current row, as the next check confirms, but it is no click, and only
    // clicks change the picture.
    QTest::keyClick(form->folderListView, Qt::Key_Down);
    QCOMPARE(form->folderListView->currentIndex().row(), 1);
    // Gives a handler that was queued by the key press the chance to run, so that the size is not
    // compared too early.
    QCoreApplication::processEvents();
    QCOMPARE(view->PictureSize(), QSize(60, 40));
}

// The click leaves the decode to the worker, which decodes once, at the size the pane shows the
// picture; the paint only draws it.
void TestPreviewPane::clickDecodesOnTheWorker()
{
    setFolderRows({QStringLiteral("small.jpg"), QStringLiteral("large.jpg")});
    click(form->folderListView, 0);
    view->viewport()->grab();
    const int decodes = view->DecodeCount();
    // Selects the row and calls the handler by hand instead of using click(), which would wait for
    // the worker. This way the view can be checked while it is still busy and the decode count has
    // not moved.
    form->folderListView->selectionModel()->select(form->folderRows->index(1, 0),
                                                   QItemSelectionModel::ClearAndSelect |
                                                       QItemSelectionModel::Rows);
    form->showFolderRowPicture();
    QVERIFY(view->Busy());
    QCOMPARE(view->DecodeCount(), decodes);
    settle();
    QCOMPARE(view->DecodeCount(), decodes + 1);
    // Painting must not add a decode, which is why the count is compared again after the grab.
    const QImage shot = view->viewport()->grab().toImage();
    QCOMPARE(view->DecodeCount(), decodes + 1);
    QVERIFY(Near(shot.pixel(view->PictureRect().center()), qRgb(200, 60, 40)));
}

void TestPreviewPane::clickOnEmptySpaceHides()
{
    setFolderRows({QStringLiteral("small.jpg")});
    click(form->folderListView, 0);
    QVERIFY(view->isVisible());
    // A click below the rows clears the selection, and with no row selected the view is hidden.
    click(form->folderListView, -1);
    QVERIFY(!form->folderListView->selectionModel()->hasSelection());
    QVERIFY(!view->isVisible());
    // Both modes are kept; the next click shows a picture again.
    click(form->folderListView, 0);
    QVERIFY(view->isVisible());
}

void TestPreviewPane::missingFileBlanksAndHides()
{
    setFolderRows({QStringLiteral("large.jpg"), QStringLiteral("gone.jpg")});
    click(form->folderListView, 0);
    QVERIFY(view->isVisible());
    // No file of this name was ever written, so the row points at nothing. The view must drop the
    // large picture and not just hide it, hence the check on the size.
    click(form->folderListView, 1);
    QVERIFY(!view->isVisible());
    QVERIFY(view->PictureSize().isEmpty());

    // A queued file renamed away since it was added.
    const QString path = addFile(QStringLiteral("renamed.jpg"), JpegOf(QSize(50, 50)));
    form->queue->append(
        {ListRow{QStringLiteral("renamed.jpg"), files.path() + QLatin1Char('/'), {}, {}, {}}});
    click(form->queueView, 0);
    QVERIFY(view->isVisible());
    QVERIFY(QFile::rename(path, path + QStringLiteral(".old")));
    // Clicking the same row again must notice that the file has gone, although its picture was on
    // show a moment ago.
    click(form->queueView, 0);
    QVERIFY(!view->isVisible());
}

void TestPreviewPane::shownPictureOutlivesItsFile_data()
{
    // Each step draws the picture at a size not decoded yet.
    QTest::addColumn<QString>("step");
    QTest::newRow("Reset") << "Reset";
    QTest::newRow("Fit after Reset") << "Fit";
    QTest::newRow("pane made larger") << "larger";
}

void TestPreviewPane::shownPictureOutlivesItsFile()
{
    QFETCH(QString, step);
    const QRgb green = qRgb(40, 160, 60);
    // The data tag gives each step a file of its own, such as "Fit after Reset.jpg", since the
    // step renames it away and the next step needs a file that is still there.
    const QString name = QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".jpg");
    const QString path = addFile(name, JpegOf(QSize(3000, 2000), green));
    form->queue->append({QueuedFile(files.path() + QLatin1Char('/'), name)});
    // Starts from a smaller pane, so that the later growth by 800 x 600 asks for more pixels than
    // the first decode gave.
    if (step == "larger")
        form->resize(form->width() - 200, form->height() - 150);
    click(form->queueView, 0);
    view->viewport()->grab();
    int decodes = view->DecodeCount();

    // The run renames the file in place after the click.
    QVERIFY(QFile::rename(path, path + QStringLiteral(".renamed")));
    if (step == "larger") {
        const QSize pane = view->viewport()->size();
        form->resize(form->width() + 800, form->height() + 600);
        QTRY_VERIFY(view->viewport()->size() != pane);
    } else {
        form->fullSizeButton->click();
        if (step == "Fit") {
            settle();
            // Reset has caused a decode of its own by now. Counting afresh makes the final check
            // prove that Fit needed another one.
            decodes = view->DecodeCount();
            form->fitButton->click();
        }
    }
    settle();
    const QImage shot = view->viewport()->grab().toImage();
    // The picture was decoded again after its path had stopped existing, so a view that reopened
    // the path would fail here.
    QVERIFY(view->DecodeCount() > decodes);
    QVERIFY(Near(shot.pixel(view->viewport()->rect().center()), green));
}

void TestPreviewPane::turnedPictureShowsUpright()
{
    // Stored 64 x 32, left half red, right half blue; orientation 6 turns it a quarter right,
    // so upright it is 32 x 64, red on top and blue below.
    QImage stored(64, 32, QImage::Format_RGB32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            stored.setPixel(x, y, x < 32 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
    ExifSpec spec;
    spec.orientation = 6;
    addFile(QStringLiteral("turned.jpg"), ExifJpeg(spec, stored));
    setFolderRows({QStringLiteral("turned.jpg")});
    click(form->folderListView, 0);
    QCOMPARE(view->PictureSize(), QSize(32, 64));
    verifyFitted();

    const QImage shot = view->viewport()->grab().toImage();
    const QRect pic = view->PictureRect();
    QVERIFY(pic.height() > pic.width());
    // Samples at a quarter and three quarters of the height stay well clear of the seam in the
    // middle, where scaling and JPEG coding mix red and blue.
    const QPoint top(pic.center().x(), pic.top() + pic.height() / 4);
    const QPoint bottom(pic.center().x(), pic.top() + 3 * pic.height() / 4);
    QVERIFY(Near(shot.pixel(top), qRgb(255, 0, 0)));
    QVERIFY(Near(shot.pixel(bottom), qRgb(0, 0, 255)));
}

void TestPreviewPane::otherKindsShown_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("HEIC") << "photo.heic" << QSize(640, 480);
    // The sides are swapped against the 640 x 480 picture that goes into the file: the embedded
    // preview has to come out turned.
    QTest::newRow("RAW with an embedded preview") << "photo.nef" << QSize(480, 640);
    QTest::newRow("PNG") << "photo.png" << QSize(640, 480);
    QTest::newRow("WebP") << "photo.webp" << QSize(640, 480);
}

void TestPreviewPane::otherKindsShown()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const QRgb colour = qRgb(200, 60, 40);
    QImage picture(640, 480, QImage::Format_RGB32);
    picture.fill(colour);
    const QString path = files.filePath(name);
    // The suffix chooses how the file is made. PNG and WebP go through QImage::save(), which takes
    // the format from the suffix.
    if (name.endsWith(".heic")) {
        QVERIFY(MakeHeif(path, QString(), picture));
    } else if (name.endsWith(".nef")) {
        QVERIFY(WriteFile(path, TiffRawFile(PlainJpeg(picture), 8)));
    } else {
        QVERIFY(picture.save(path));
    }
    setFolderRows({name});
    click(form->folderListView, 0);
    // Rules out a message or an empty view before the size and the colour are compared.
    QCOMPARE(view->State(), PreviewState::Picture);
    QCOMPARE(view->PictureSize(), size);
    verifyFitted();
    const QImage shot = view->viewport()->grab().toImage();
    QVERIFY(Near(shot.pixel(view->PictureRect().center()), colour));
}

void TestPreviewPane::textInsteadOfPicture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("huge PNG") << "huge.png"
                              << "Picture too large to preview";
    QTest::newRow("video") << "clip.mp4"
                           << "No preview for video files";
}

void TestPreviewPane::textInsteadOfPicture()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    const QString path = files.filePath(name);
    QVERIFY(name.endsWith(".png") ? WriteFile(path, PngDeclaring(QSize(11584, 11584), true))
                                  : MakeVideo(path, QString(), QString()));
    setFolderRows({QStringLiteral("large.jpg"), name});
    // A real picture is shown first, so that the message has to replace something and pixels left
    // over from it would be counted below.
    click(form->folderListView, 0);
    click(form->folderListView, 1);
    QVERIFY(view->isVisible());
    QCOMPARE(view->Message(), text);
    QVERIFY(view->PictureRect().isEmpty());
    // The text stands on the grey background, where the last picture was.
    const QImage shot = view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Counts pixels that are not background. More than 20 shows that text was painted, and less
    // than a tenth of the pane shows that the red picture is gone: in a pane of 600 x 400 the
    // limit would be 24000.
    int written = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            written += shot.pixel(x, y) != qRgb(128, 128, 128);
    QVERIFY(written > 20);
    QVERIFY(written < shot.width() * shot.height() / 10);
}

// Each click supersedes the work still under way for the one before: only the last file clicked
// is decoded and shown.
void TestPreviewPane::newerClickSupersedes()
{
    setFolderRows({QStringLiteral("large.jpg"), QStringLiteral("tall.jpg")});
    const int decodes = view->DecodeCount();
    QItemSelectionModel* selection = form->folderListView->selectionModel();
    // The loop never goes back to the event loop, so four requests are made in a row, ending with
    // row 1, tall.jpg. Together they may add only one decode.
    for (const int row : {0, 1, 0, 1}) {
        selection->select(form->folderRows->index(row, 0),
                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        form->showFolderRowPicture();
    }
    settle();
    QCOMPARE(view->DecodeCount(), decodes + 1);
    QCOMPARE(view->PictureSize(), QSize(300, 900));
    verifyFitted();
    const QImage shot = view->viewport()->grab().toImage();
    QVERIFY(Near(shot.pixel(view->PictureRect().center()), qRgb(40, 60, 200)));
}

void TestPreviewPane::brokenFileShowsBackground_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray jpeg = JpegOf(QSize(800, 600));
    QTest::newRow("not a picture") << QByteArray("GIF89a? no, just text");
    QTest::newRow("empty") << QByteArray();
    // Only the first third of the bytes is kept, so the file begins like a proper JPEG and breaks
    // off midway.
    QTest::newRow("truncated") << jpeg.left(jpeg.size() / 3);
}

void TestPreviewPane::brokenFileShowsBackground()
{
    QFETCH(QByteArray, bytes);
    addFile(QStringLiteral("broken.jpg"), bytes);
    setFolderRows({QStringLiteral("broken.jpg")});
    click(form->folderListView, 0);
    QVERIFY(view->isVisible()); // the file exists: shown, whatever it holds
    const QImage shot = view->viewport()->grab().toImage();
    QCOMPARE(shot.size(), view->viewport()->size());
    // A decoder may still make something of a file cut short, so the grey centre is required only
    // if the view reports no picture.
    if (view->PictureSize().isEmpty())
        QCOMPARE(shot.pixel(shot.width() / 2, shot.height() / 2), qRgb(128, 128, 128));
}

QTEST_MAIN(TestPreviewPane)
#include "test_preview_pane.moc"
