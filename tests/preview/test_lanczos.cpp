/*
 * Checks the Lanczos resampler from the inside out: first the kernel's values, then the weights
 * built for one axis, then whole images. The image tests use patterns whose result can be worked
 * out by hand, and where the picture's edge would disturb that result they check just the pixels
 * whose filter window lies fully inside the source.
 */
#include "preview/Lanczos.h"

#include <QTest>
#include <cmath>

class TestLanczos : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void kernel_data();
    void kernel();
    void weightsSumToOne_data();
    void weightsSumToOne();
    void constantStaysConstant_data();
    void constantStaysConstant();
    void halvesAlternatingColumns();
    void halvesRampInside();
    void sameSizeIsACopy();
    void keepsTransparency();
};

void TestLanczos::kernel_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("expected");
    QTest::newRow("0") << 0.0 << 1.0;
    // The kernel is sinc(x) * sinc(x / 3): at 0.5 that is 0.6366198 * 0.9549297 = 0.6079271. It is
    // zero at whole numbers other than 0, and from 3 outwards.
    QTest::newRow("0.5") << 0.5 << 0.6079271;
    QTest::newRow("-0.5") << -0.5 << 0.6079271;
    QTest::newRow("1") << 1.0 << 0.0;
    QTest::newRow("1.5") << 1.5 << -0.1350949;
    QTest::newRow("2") << 2.0 << 0.0;
    QTest::newRow("2.5") << 2.5 << 0.0243171;
    QTest::newRow("3") << 3.0 << 0.0;
    QTest::newRow("4") << 4.0 << 0.0;
}

void TestLanczos::kernel()
{
    QFETCH(double, x);
    QFETCH(double, expected);
    QVERIFY2(std::abs(Lanczos3Kernel(x) - expected) < 1e-6,
             qPrintable(QString::number(Lanczos3Kernel(x), 'g', 10)));
}

void TestLanczos::weightsSumToOne_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("target");
    QTest::newRow("reduce 8.57x") << 6000 << 700;
    QTest::newRow("reduce 1.07x") << 750 << 700;
    QTest::newRow("enlarge 10x") << 70 << 700;
    QTest::newRow("to one") << 9 << 1;
    // With a single source pixel, each of the five targets must take it at full weight.
    QTest::newRow("from one") << 1 << 5;
}

void TestLanczos::weightsSumToOne()
{
    QFETCH(int, source);
    QFETCH(int, target);
    // The weights lie in one flat array with `taps` slots per target pixel, so those of pixel i
    // start at i * taps, and the first count[i] of them are in use.
    const AxisWeights w = Lanczos3Weights(source, target);
    QCOMPARE(int(w.first.size()), target);
    for (int i = 0; i < target; ++i) {
        QVERIFY(w.first[i] >= 0 && w.count[i] >= 1 && w.count[i] <= w.taps);
        // The window must stay inside the source, or applying the weights would read past its
        // edge.
        QVERIFY(w.first[i] + w.count[i] <= source);
        double sum = 0;
        for (int k = 0; k < w.count[i]; ++k)
            sum += w.weights[size_t(i) * w.taps + k];
        QVERIFY2(std::abs(sum - 1.0) < 1e-5, qPrintable(QString::number(i)));
    }
}

void TestLanczos::constantStaysConstant_data()
{
    QTest::addColumn<QSize>("from");
    QTest::addColumn<QSize>("to");
    QTest::newRow("reduce") << QSize(601, 403) << QSize(70, 47);
    QTest::newRow("enlarge") << QSize(7, 5) << QSize(70, 51);
    // Width shrinks while height grows, so each axis needs weights of its own.
    QTest::newRow("mixed") << QSize(40, 9) << QSize(13, 30);
}

void TestLanczos::constantStaysConstant()
{
    QFETCH(QSize, from);
    QFETCH(QSize, to);
    QImage src(from, QImage::Format_RGB32);
    src.fill(qRgb(200, 17, 93));
    const QImage out = ResampleLanczos3(src, to);
    QCOMPARE(out.size(), to);
    for (int y = 0; y < to.height(); ++y)
        for (int x = 0; x < to.width(); ++x)
            QCOMPARE(out.pixel(x, y), qRgb(200, 17, 93));
}

void TestLanczos::halvesAlternatingColumns()
{
    // Halving pairs each black column with a white one: away from the edges, where the filter
    // is cut short, every pixel becomes mid grey.
    QImage src(64, 8, QImage::Format_RGB32);
    for (int x = 0; x < 64; ++x)
        for (int y = 0; y < 8; ++y)
            src.setPixel(x, y, x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    const QImage out = ResampleLanczos3(src, QSize(32, 4));
    // Target x is centred on source 2x + 1 and the filter reaches 3 * 2 = 6 pixels each way. For x
    // = 3 that is 1 to 13, for x = 28 it is 51 to 63, both within 0 to 64; x = 2 and x = 29 would
    // be cut.
    for (int x = 3; x < 29; ++x) {
        const int v = qRed(out.pixel(x, 2));
        QVERIFY2(v == 127 || v == 128, qPrintable(QStringLiteral("%1: %2").arg(x).arg(v)));
    }
}

void TestLanczos::halvesRampInside()
{
    // A linear ramp stays linear away from the edges: pixel j averages source 2j and 2j + 1.
    QImage src(128, 4, QImage::Format_RGB32);
    for (int x = 0; x < 128; ++x)
        for (int y = 0; y < 4; ++y)
            src.setPixel(x, y, qRgb(2 * x, 0, 255 - 2 * x));
    const QImage out = ResampleLanczos3(src, QSize(64, 4));
    for (int j = 4; j < 60; ++j) {
        // For j = 10 the sources 20 and 21 have red 40 and 42, so the mean is 41 = 4 * 10 + 1;
        // blue is 255 - 41 = 214.
        QVERIFY(std::abs(qRed(out.pixel(j, 1)) - (4 * j + 1)) <= 1);
        QVERIFY(std::abs(qBlue(out.pixel(j, 1)) - (254 - 4 * j)) <= 1);
    }
}

void TestLanczos::sameSizeIsACopy()
{
    QImage src(5, 3, QImage::Format_RGB32);
    // Every pixel gets a different colour, so a shift or swap would show.
    for (int i = 0; i < 15; ++i)
        src.setPixel(i % 5, i / 5, qRgb(i * 10, 255 - i, i));
    QCOMPARE(ResampleLanczos3(src, src.size()), src);
}

void TestLanczos::keepsTransparency()
{
    QImage src(40, 40, QImage::Format_ARGB32);
    src.fill(Qt::transparent);
    for (int y = 0; y < 40; ++y)
        for (int x = 20; x < 40; ++x)
            src.setPixel(x, y, qRgba(255, 0, 0, 255));
    const QImage out = ResampleLanczos3(src, QSize(10, 10));
    QVERIFY(out.hasAlphaChannel());
    // At a reduction by 4 the filter reaches 12 source pixels. Pixel 0, centred on 2, ends at 14,
    // short of the red that starts at 20; pixel 9, centred on 38, begins at 26 and sees nothing
    // but red.
    QCOMPARE(qAlpha(out.pixel(0, 5)), 0);
    QCOMPARE(out.pixel(9, 5), qRgba(255, 0, 0, 255));
    // The filter's overshoot never gives a colour stronger than its opacity.
    for (int x = 0; x < 10; ++x) {
        const QRgb p = out.convertToFormat(QImage::Format_ARGB32_Premultiplied).pixel(x, 5);
        QVERIFY(qRed(p) <= qAlpha(p));
    }
}

QTEST_APPLESS_MAIN(TestLanczos)
#include "test_lanczos.moc"
