/*
 * Checks the arithmetic behind the picture view with tables of sizes: which zoom a picture gets,
 * how large it is drawn, where its corner lies, what range the scroll bars need and how many
 * device pixels are worth decoding. These are plain functions of their arguments, so no window is
 * needed and the tests do not depend on each other. The expected values are worked out by hand
 * from the sizes in each row.
 */
#include "preview/ZoomRule.h"

#include <QTest>

class TestZoomRule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void autoZoom_data();
    void autoZoom();
    void drawnSize();
    void origin_data();
    void origin();
    void scrollBars_data();
    void scrollBars();
    void deviceSize_data();
    void deviceSize();
};

void TestZoomRule::autoZoom_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("pane");
    QTest::addColumn<bool>("fit");
    QTest::addColumn<bool>("stretch");
    QTest::addColumn<double>("expected");

    const QSize pane(700, 500);
    // Large picture, width limits: 700/6000 < 500/4000.
    QTest::newRow("large fit") << QSize(6000, 4000) << pane << true << false << 700.0 / 60;
    QTest::newRow("large fit+stretch") << QSize(6000, 4000) << pane << true << true << 700.0 / 60;
    QTest::newRow("large stretch") << QSize(6000, 4000) << pane << false << true << 100.0;
    // With neither setting on, the result is the 37.0 that autoZoom() passes in as the current
    // zoom: it comes back unchanged.
    QTest::newRow("large neither") << QSize(6000, 4000) << pane << false << false << 37.0;
    // Tall picture: the height limits.
    QTest::newRow("tall fit") << QSize(1000, 2000) << pane << true << false << 25.0;
    QTest::newRow("tall stretch") << QSize(1000, 2000) << pane << false << true << 100.0;
    // Small picture: enlarged by either setting.
    QTest::newRow("small fit") << QSize(70, 25) << pane << true << false << 1000.0;
    // 700 / 70 is 10 and 500 / 25 is 20. The smaller factor wins, or the picture would outgrow the
    // pane, so the zoom is 1000 %.
    QTest::newRow("small stretch") << QSize(70, 25) << pane << false << true << 1000.0;
    QTest::newRow("small neither") << QSize(70, 25) << pane << false << false << 37.0;
    // Larger in one dimension only: still reduced by fit, left at 100 % by stretch.
    QTest::newRow("wider only fit") << QSize(1400, 100) << pane << true << false << 50.0;
    QTest::newRow("wider only stretch") << QSize(1400, 100) << pane << false << true << 100.0;
    // Exactly the pane: fitting is 100 %.
    QTest::newRow("same size") << pane << pane << true << false << 100.0;
    // A picture of a single pixel is an exception and stays at 100 % instead of filling the pane.
    // The rule ends there: 1 x 2 is enlarged by 500 / 2 = 250, that is 25000 %.
    QTest::newRow("one pixel fit") << QSize(1, 1) << pane << true << false << 100.0;
    QTest::newRow("one pixel stretch") << QSize(1, 1) << pane << false << true << 100.0;
    QTest::newRow("one pixel neither") << QSize(1, 1) << pane << false << false << 37.0;
    QTest::newRow("one by two") << QSize(1, 2) << pane << true << false << 25000.0;
    // An empty picture or an empty pane gives no ratio to work with, so the current zoom is kept
    // even though fitting is on.
    QTest::newRow("no picture") << QSize() << pane << true << true << 37.0;
    QTest::newRow("no pane") << QSize(100, 100) << QSize(0, 0) << true << false << 37.0;
}

void TestZoomRule::autoZoom()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, pane);
    QFETCH(bool, fit);
    QFETCH(bool, stretch);
    QFETCH(double, expected);
    // QCOMPARE allows doubles a tiny relative difference, so values such as 700.0 / 60 need not
    // match to the last bit.
    QCOMPARE(AutoZoom(picture, pane, fit, stretch, 37.0), expected);
}

void TestZoomRule::drawnSize()
{
    // The height is 4000 * 0.11667 = 466.67 and is rounded to the nearest pixel, 467.
    QCOMPARE(DrawnSize(QSize(6000, 4000), 700.0 / 60), QSize(700, 467));
    QCOMPARE(DrawnSize(QSize(6000, 4000), 100.0), QSize(6000, 4000));
    // 3 pixels at 10 % make 0.3, which would round to 0; a side is kept at 1 or more.
    QCOMPARE(DrawnSize(QSize(1000, 3), 10.0), QSize(100, 1)); // never vanishes
    QCOMPARE(DrawnSize(QSize(), 100.0), QSize());
}

void TestZoomRule::origin_data()
{
    QTest::addColumn<QSize>("drawn");
    QTest::addColumn<QSize>("viewport");
    QTest::addColumn<QPoint>("scroll");
    QTest::addColumn<QPoint>("expected");

    QTest::newRow("smaller both ways: centred")
        << QSize(100, 50) << QSize(300, 250) << QPoint(0, 0) << QPoint(100, 100);
    // 201 spare columns are halved to 100 and the odd one goes to the right; the single spare row
    // becomes 0 above and 1 below.
    QTest::newRow("odd margin") << QSize(100, 50) << QSize(301, 51) << QPoint() << QPoint(100, 0);
    QTest::newRow("larger both ways: scrolled")
        << QSize(1000, 800) << QSize(300, 200) << QPoint(40, 70) << QPoint(-40, -70);
    // Each direction is decided by itself: x follows the scroll value, while y is centred at (200
    // - 100) / 2 = 50 and its scroll value of 70 is ignored.
    QTest::newRow("wider only") << QSize(1000, 100) << QSize(300, 200) << QPoint(40, 70)
                                << QPoint(-40, 50);
    QTest::newRow("exact fit") << QSize(300, 200) << QSize(300, 200) << QPoint() << QPoint();
}

void TestZoomRule::origin()
{
    QFETCH(QSize, drawn);
    QFETCH(QSize, viewport);
    QFETCH(QPoint, scroll);
    QFETCH(QPoint, expected);
    QCOMPARE(PictureOrigin(drawn, viewport, scroll), expected);
}

void TestZoomRule::scrollBars_data()
{
    QTest::addColumn<QSize>("drawn");
    QTest::addColumn<QSize>("range");
    QTest::addColumn<QSize>("viewport");

    // Pane 300 x 200, bars 15 wide.
    QTest::newRow("fits") << QSize(300, 200) << QSize(0, 0) << QSize(300, 200);
    QTest::newRow("both") << QSize(1000, 800) << QSize(715, 615) << QSize(285, 185);
    // The height of 190 fits the pane's 200, but the bar for the width leaves 185. So a second bar
    // is needed, with a range of 5, and that one narrows the viewport to 285.
    QTest::newRow("wider, the bar makes it taller")
        << QSize(1000, 190) << QSize(715, 5) << QSize(285, 185);
    // 180 still fits the 185 rows left by the horizontal bar, so no second bar follows.
    QTest::newRow("wider only") << QSize(1000, 180) << QSize(700, 0) << QSize(300, 185);
    QTest::newRow("taller only") << QSize(280, 800) << QSize(0, 600) << QSize(285, 200);
    QTest::newRow("taller, the bar makes it wider")
        << QSize(290, 800) << QSize(5, 615) << QSize(285, 185);
}

void TestZoomRule::scrollBars()
{
    QFETCH(QSize, drawn);
    QFETCH(QSize, range);
    QFETCH(QSize, viewport);
    const ScrollGeometry g = ScrollBarsFor(drawn, QSize(300, 200), QSize(15, 15));
    QCOMPARE(g.range, range);
    QCOMPARE(g.viewport, viewport);
}

void TestZoomRule::deviceSize_data()
{
    QTest::addColumn<QSize>("drawn");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("ratio 1") << QSize(700, 467) << QSize(6000, 4000) << 1.0 << QSize(700, 467);
    QTest::newRow("ratio 2, reduced")
        << QSize(700, 467) << QSize(6000, 4000) << 2.0 << QSize(1400, 934);
    // An enlarged picture gets the full device size too, though that is far more than its own 60 x
    // 40 pixels.
    QTest::newRow("ratio 2, enlarged")
        << QSize(700, 467) << QSize(60, 40) << 2.0 << QSize(1400, 934);
    // 467 * 1.5 = 700.5 becomes 701 and 3 * 1.5 = 4.5 becomes 5: halves go up.
    QTest::newRow("ratio 1.5 rounds") << QSize(467, 3) << QSize(6000, 40) << 1.5 << QSize(701, 5);
    // At 100 % the picture's own pixels are all there are.
    QTest::newRow("ratio 2, own size")
        << QSize(6000, 4000) << QSize(6000, 4000) << 2.0 << QSize(6000, 4000);
}

void TestZoomRule::deviceSize()
{
    QFETCH(QSize, drawn);
    QFETCH(QSize, picture);
    QFETCH(double, ratio);
    QFETCH(QSize, expected);
    QCOMPARE(DeviceSize(drawn, picture, ratio), expected);
}

// No application object is created, which is enough for code that only computes with sizes and
// points.
QTEST_APPLESS_MAIN(TestZoomRule)
#include "test_zoom_rule.moc"
