#include "ExifJpeg.h"
#include "MediaFiles.h"
#include "TestSupport.h"
#include "preview/PictureLoader.h"

#include <QBuffer>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using namespace testsupport;

Q_DECLARE_METATYPE(PreviewState)

namespace {

// 64 x 32, quadrants red, blue / green, white: each one whole JPEG blocks, so colours stay true.
QImage Quadrants()
{
    QImage image(64, 32, QImage::Format_RGB32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            image.setPixel(x, y,
                           y < 16 ? (x < 32 ? qRgb(255, 0, 0) : qRgb(0, 0, 255))
                                  : (x < 32 ? qRgb(0, 255, 0) : qRgb(255, 255, 255)));
    return image;
}

bool Near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) < 48 && std::abs(qGreen(a) - qGreen(b)) < 48 &&
           std::abs(qBlue(a) - qBlue(b)) < 48;
}

// The colour at the middle of each quarter of `image` against `corners` (top-left, top-right,
// bottom-left, bottom-right); empty when all four are near, else the first that is not.
QString CornerMismatch(const QImage& image, const QList<QRgb>& corners)
{
    const int qx = image.width() / 4, qy = image.height() / 4;
    const QPoint at[] = {{qx, qy}, {3 * qx, qy}, {qx, 3 * qy}, {3 * qx, 3 * qy}};
    for (int i = 0; i < 4; ++i) {
        if (!Near(image.pixel(at[i]), corners.at(i)))
            return QStringLiteral("%1 x %2, corner %3: %4")
                .arg(image.width())
                .arg(image.height())
                .arg(i)
                .arg(image.pixel(at[i]), 8, 16);
    }
    return {};
}

// `image` written by Qt in `format`, at its best quality (lossless for WebP).
QByteArray Written(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(100);
    return writer.write(image) ? bytes : QByteArray();
}

// A HEIC or AVIF (by the extension) of `image` made by heif-enc; empty when it fails.
QByteArray Heif(const QString& path, const QImage& image)
{
    if (!MakeHeif(path, QString(), image))
        return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray JpegOf(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(qRgb(30, 160, 90));
    return PlainJpeg(image);
}

} // namespace

class TestPictureLoader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dctScaledSize_data();
    void dctScaledSize();
    void orientation_data();
    void orientation();
    void drawsExactSizes();
    void reusesDecodeWhenShrinking();
    void kindsShowTheirPicture_data();
    void kindsShowTheirPicture();
    void shownAsText_data();
    void shownAsText();
    void undecodable_data();
    void undecodable();
    void pipeIsNotRead();

private:
    QTemporaryDir dir;
};

void TestPictureLoader::dctScaledSize_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("atLeast");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("eighth") << QSize(6000, 4000) << QSize(700, 467) << QSize(750, 500);
    QTest::newRow("two eighths") << QSize(6000, 4000) << QSize(751, 400) << QSize(1500, 1000);
    QTest::newRow("rounds up") << QSize(6001, 4001) << QSize(700, 467) << QSize(751, 501);
    QTest::newRow("seven eighths") << QSize(800, 800) << QSize(650, 650) << QSize(700, 700);
    QTest::newRow("full") << QSize(800, 800) << QSize(790, 10) << QSize(800, 800);
    QTest::newRow("height decides") << QSize(4000, 6000) << QSize(300, 1000) << QSize(1000, 1500);
}

void TestPictureLoader::dctScaledSize()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, atLeast);
    QFETCH(QSize, expected);
    QCOMPARE(DctScaledSize(picture, atLeast), expected);
}

void TestPictureLoader::orientation_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("drawn");
    QTest::addColumn<QList<QRgb>>("corners"); // top-left, top-right, bottom-left, bottom-right

    const QRgb r = qRgb(255, 0, 0), b = qRgb(0, 0, 255), g = qRgb(0, 255, 0),
               w = qRgb(255, 255, 255);
    const QSize wide(64, 32), tall(32, 64);
    QTest::newRow("1") << 1 << wide << QList<QRgb>{r, b, g, w};
    QTest::newRow("2 mirrored") << 2 << wide << QList<QRgb>{b, r, w, g};
    QTest::newRow("3 turned half") << 3 << wide << QList<QRgb>{w, g, b, r};
    QTest::newRow("4 flipped") << 4 << wide << QList<QRgb>{g, w, r, b};
    QTest::newRow("5 transposed") << 5 << tall << QList<QRgb>{r, g, b, w};
    QTest::newRow("6 turned right") << 6 << tall << QList<QRgb>{g, r, w, b};
    QTest::newRow("7 transversed") << 7 << tall << QList<QRgb>{w, b, g, r};
    QTest::newRow("8 turned left") << 8 << tall << QList<QRgb>{b, w, r, g};
    // Reduced decoding must turn the picture just the same.
    QTest::newRow("6 reduced") << 6 << QSize(16, 32) << QList<QRgb>{g, r, w, b};
    QTest::newRow("8 reduced") << 8 << QSize(8, 16) << QList<QRgb>{b, w, r, g};
    QTest::newRow("3 reduced") << 3 << QSize(24, 12) << QList<QRgb>{w, g, b, r};
}

void TestPictureLoader::orientation()
{
    QFETCH(int, orientation);
    QFETCH(QSize, drawn);
    QFETCH(QList<QRgb>, corners);

    ExifSpec spec;
    spec.orientation = quint16(orientation);
    const QString path = dir.filePath(QStringLiteral("o%1.jpg").arg(orientation));
    QVERIFY(WriteFile(path, ExifJpeg(spec, Quadrants())));

    PictureLoader picture;
    picture.open(path);
    QCOMPARE(picture.size(), orientation <= 4 ? QSize(64, 32) : QSize(32, 64));
    const QImage image = picture.drawn(drawn);
    QCOMPARE(image.size(), drawn);
    const QString mismatch = CornerMismatch(image, corners);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestPictureLoader::kindsShowTheirPicture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<QRgb>>("corners"); // upright: top-left, top-right, bottom-left, ...

    const QRgb r = qRgb(255, 0, 0), b = qRgb(0, 0, 255), g = qRgb(0, 255, 0),
               w = qRgb(255, 255, 255);
    const QList<QRgb> upright{r, b, g, w}, turnedRight{g, r, w, b}, turnedLeft{b, w, r, g};
    const QImage quadrants = Quadrants();
    const QByteArray jpeg = PlainJpeg(quadrants);
    ExifSpec halfTurn;
    halfTurn.orientation = 3;
    ExifSpec right;
    right.orientation = 6;
    Cr3Spec cr3;
    cr3.preview = jpeg;
    cr3.orientation = 6;

    QTest::newRow("PNG") << "p.png" << Written(quadrants, "png") << upright;
    QTest::newRow("WebP") << "p.webp" << Written(quadrants, "webp") << upright;
    QTest::newRow("TIFF") << "p.tif" << Written(quadrants, "tiff") << upright;
    QTest::newRow("HEIC") << "p.heic" << Heif(dir.filePath("made.heic"), quadrants) << upright;
    QTest::newRow("AVIF") << "p.avif" << Heif(dir.filePath("made.avif"), quadrants) << upright;
    QTest::newRow("NEF, turned by IFD0") << "p.nef" << TiffRawFile(jpeg, 6) << turnedRight;
    // The RAW file's orientation holds, not the one its preview carries.
    QTest::newRow("NEF, IFD0 over the preview's EXIF")
        << "p.NEF" << TiffRawFile(ExifJpeg(halfTurn, quadrants), 8) << turnedLeft;
    QTest::newRow("DNG without orientation: the preview's")
        << "p.dng" << TiffRawFile(ExifJpeg(right, quadrants), 0) << turnedRight;
    QTest::newRow("RAF") << "p.raf" << RafFile(jpeg) << upright;
    QTest::newRow("CR3, turned") << "p.cr3" << Cr3File(cr3) << turnedRight;
}

void TestPictureLoader::kindsShowTheirPicture()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QList<QRgb>, corners);
    QVERIFY(!bytes.isEmpty());
    const QString path = dir.filePath(name);
    QVERIFY(WriteFile(path, bytes));

    PictureLoader picture;
    picture.open(path);
    QCOMPARE(picture.state(), PreviewState::Picture);
    const bool turned = corners.first() != qRgb(255, 0, 0);
    QCOMPARE(picture.size(), turned ? QSize(32, 64) : QSize(64, 32));
    // At full size, and reduced as the decoders that can reduce do it.
    for (const QSize drawn : {picture.size(), picture.size() / 2}) {
        const QImage image = picture.drawn(drawn);
        QCOMPARE(image.size(), drawn);
        const QString mismatch = CornerMismatch(image, corners);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }
}

void TestPictureLoader::shownAsText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<PreviewState>("opened"); // the state once the header is read
    QTest::addColumn<QSize>("size");

    const QSize huge(11584, 11584);
    // Its decode alone fits in 512 MiB, with hardly a byte to spare: resampling it does not.
    QTest::newRow("PNG, RGB, 11584 x 11584")
        << "huge.png" << PngDeclaring(huge, false) << PreviewState::Picture << huge;
    // Its decode and the premultiplied copy the drawing needs do not fit.
    QTest::newRow("PNG, RGBA, 11584 x 11584")
        << "huge-alpha.png" << PngDeclaring(huge, true) << PreviewState::TooLarge << QSize();
    // A HEIC whose image spatial extents claim 20000 x 20000 pixels (square, so that no clean
    // aperture crops it).
    QImage square(64, 64, QImage::Format_RGB32);
    square.fill(Qt::darkCyan);
    QByteArray heic = Heif(dir.filePath("small.heic"), square);
    const qsizetype ispe = heic.indexOf("ispe");
    if (ispe > 0)
        heic.replace(ispe + 8, 8, BigEndian(20000, 4) + BigEndian(20000, 4));
    QTest::newRow("HEIC, 20000 x 20000")
        << "huge.heic" << heic << PreviewState::TooLarge << QSize();
    QTest::newRow("video") << "clip.MOV" << QByteArray() << PreviewState::Video << QSize();
    // A TIFF of more bytes than showing may take, not read at all (grown as a sparse file).
    QTest::newRow("TIFF beyond 512 MiB")
        << "huge.tif" << Written(Quadrants(), "tiff") << PreviewState::TooLarge << QSize();
}

void TestPictureLoader::shownAsText()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(PreviewState, opened);
    QFETCH(QSize, size);
    const QString path = dir.filePath(name);
    QVERIFY(bytes.isEmpty() ? MakeVideo(path, QString(), QString()) : WriteFile(path, bytes));
    if (name == "huge.tif")
        QVERIFY(QFile::resize(path, MaxShowingBytes + 1));

    PictureLoader picture;
    picture.open(path);
    QCOMPARE(picture.state(), opened);
    QCOMPARE(picture.size(), size);
    QVERIFY(picture.drawn(QSize(700, 700)).isNull());
    QCOMPARE(picture.state(), opened == PreviewState::Video ? opened : PreviewState::TooLarge);
    QCOMPARE(picture.decodeCount(), 0); // refused before anything was decoded
}

void TestPictureLoader::drawsExactSizes()
{
    const QString path = dir.filePath(QStringLiteral("big.jpg"));
    QVERIFY(WriteFile(path, JpegOf(QSize(1600, 1200))));
    PictureLoader picture;
    picture.open(path);
    QCOMPARE(picture.size(), QSize(1600, 1200));
    for (const QSize s : {QSize(700, 525), QSize(1600, 1200), QSize(3, 2), QSize(3200, 2400)}) {
        const QImage image = picture.drawn(s);
        QCOMPARE(image.size(), s);
        QVERIFY(Near(image.pixel(s.width() / 2, s.height() / 2), qRgb(30, 160, 90)));
    }
}

void TestPictureLoader::reusesDecodeWhenShrinking()
{
    const QString path = dir.filePath(QStringLiteral("reuse.jpg"));
    QVERIFY(WriteFile(path, JpegOf(QSize(1600, 1200))));
    PictureLoader picture;
    picture.open(path);
    QVERIFY(!picture.drawn(QSize(700, 525)).isNull()); // decodes at 800 x 600
    QCOMPARE(picture.decodeCount(), 1);
    QVERIFY(!picture.drawn(QSize(600, 450)).isNull());
    QVERIFY(!picture.drawn(QSize(800, 600)).isNull());
    QCOMPARE(picture.decodeCount(), 1);
    QVERIFY(!picture.drawn(QSize(900, 675)).isNull()); // more than that decode holds
    QCOMPARE(picture.decodeCount(), 2);
    QVERIFY(!picture.drawn(QSize(1600, 1200)).isNull()); // 100 %: the full decode
    QCOMPARE(picture.decodeCount(), 3);
    // Far larger than the drawing needs: decoding again at a reduced size is cheaper.
    QVERIFY(!picture.drawn(QSize(200, 150)).isNull());
    QCOMPARE(picture.decodeCount(), 4);
}

void TestPictureLoader::undecodable_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("sized"); // the header is readable

    const QByteArray jpeg = JpegOf(QSize(640, 480));
    // The frame header (SOF0) claims 60000 x 60000 pixels.
    QByteArray huge = jpeg;
    const qsizetype sof = huge.indexOf("\xFF\xC0");
    QVERIFY(sof > 0);
    huge[sof + 5] = char(0xEA);
    huge[sof + 6] = char(0x60);
    huge[sof + 7] = char(0xEA);
    huge[sof + 8] = char(0x60);
    // Under the limit, with hardly any data behind the scan header.
    const qsizetype sos = jpeg.indexOf("\xFF\xDA");
    QVERIFY(sos > sof);
    QByteArray bigEmpty = jpeg.left(sos + 40);
    bigEmpty[sof + 5] = char(0x27);
    bigEmpty[sof + 6] = char(0x10);
    bigEmpty[sof + 7] = char(0x27);
    bigEmpty[sof + 8] = char(0x10);

    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("text") << QByteArray("not a picture at all") << false;
    QTest::newRow("header only") << jpeg.left(20) << false;
    QTest::newRow("claims 60000 x 60000") << huge << false;
    QTest::newRow("truncated") << jpeg.left(jpeg.size() / 2) << true;
    QTest::newRow("10000 x 10000, no data") << bigEmpty << true;
    QTest::newRow("garbage after scan header")
        << jpeg.left(sos + 14) + QByteArray(5000, '\x5A') << true;
}

void TestPictureLoader::undecodable()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, sized);
    const QString path = dir.filePath(QStringLiteral("bad.jpg"));
    QVERIFY(WriteFile(path, bytes));
    PictureLoader picture;
    picture.open(path);
    QCOMPARE(!picture.size().isEmpty(), sized);
    if (sized) {
        // Whatever the decoder makes of it, the drawing has the asked size or is null.
        const QImage image = picture.drawn(QSize(300, 200));
        QVERIFY(image.isNull() || image.size() == QSize(300, 200));
    }
    QVERIFY(picture.drawn(QSize(64, 48)).isNull() || sized);
}

void TestPictureLoader::pipeIsNotRead()
{
    const QString path = dir.filePath(QStringLiteral("pipe.jpg"));
    QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    PictureLoader picture;
    picture.open(path); // would block for ever if it read
    QVERIFY(picture.size().isEmpty());
}

QTEST_GUILESS_MAIN(TestPictureLoader)
#include "test_picture_loader.moc"
