/*
 * Runs the picture view in an application scaled by two and checks that a fitted picture is drawn
 * from real device pixels, not from a logical-size picture blown up. The one test compares the
 * sizes the view reports with its viewport, then counts equal neighbours in a grab of what was
 * painted.
 */
#include "TestSupport.h"
#include "preview/PictureView.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

using namespace testsupport;

// The picture view on a screen of two device pixels to the logical one.
class TestPreviewHiDpi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fittedPictureHasDevicePixels();
};

void TestPreviewHiDpi::fittedPictureHasDevicePixels()
{
    // Stripes that change every source column: drawn at the logical size and doubled, each
    // device column would repeat its neighbour.
    QImage picture(1600, 400, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb((x % 64) * 4, 90, 255 - (x % 64) * 4));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stripes.png"));
    QVERIFY(picture.save(path));

    PictureView view;
    view.resize(420, 320);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(view.viewport()->devicePixelRatio(), 2.0);
    view.AutoFit = true;
    view.LoadFromFile(path);
    QTRY_VERIFY_WITH_TIMEOUT(!view.Busy(), 20000);

    const QRect where = view.PictureRect();
    QCOMPARE(where.width(), view.viewport()->width());
    QCOMPARE(view.DrawnPicture().size(), where.size() * 2);
    QCOMPARE(view.DrawnPicture().devicePixelRatio(), 2.0);

    const QImage shot = view.viewport()->grab().toImage();
    QCOMPARE(shot.size(), view.viewport()->size() * 2);
    const int y = 2 * where.center().y();
    int repeats = 0, pairs = 0;
    // x starts even and steps by two, so x and x + 1 are the two device columns of one logical
    // pixel. Plain doubling would make about every pair equal. The 8 device pixels left out at
    // both ends keep the picture's edges out of the count.
    for (int x = 2 * where.left() + 8; x + 1 < 2 * (where.right() - 4); x += 2, ++pairs)
        repeats += shot.pixel(x, y) == shot.pixel(x + 1, y);
    QVERIFY2(repeats < pairs / 4, qPrintable(QStringLiteral("%1 of %2").arg(repeats).arg(pairs)));
}

int main(int argc, char** argv)
{
    // Qt reads this while the application object is built, so it has to be set first.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestPreviewHiDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_preview_hidpi.moc"
