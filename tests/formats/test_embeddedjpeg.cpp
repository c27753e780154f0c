/*
 * Builds RAW files in memory and checks which embedded JPEG the preview finders pick from them.
 * The data slots put a file together, then look up the JPEG's bytes in the finished file to get
 * the expected offset and length, so no expected position is written by hand. The test slots wrap
 * the same bytes in an exif::BufferSource, call a finder and compare the result with the expected
 * one. Files with both JPEGs expect the 160 by 120 one, while broken files expect an empty
 * optional.
 */
#include "MediaFiles.h"
#include "TiffBuilder.h"
#include "formats/EmbeddedJpeg.h"

#include <QImage>
#include <QTest>

using namespace testsupport;
using formats::EmbeddedJpeg;

namespace {

enum : quint16
{
    TagNewSubfileType = 0x00fe,
    TagCompression = 0x0103,
    TagStripOffsets = 0x0111,
    TagOrientation = 0x0112,
    TagStripByteCounts = 0x0117,
    TagSubIfds = 0x014a,
    TagJpegOffset = 0x0201,
    TagJpegLength = 0x0202,
    TagJpgFromRaw = 0x002e
};

// One flat colour is enough, as the tests look at position and size. JPEGs of different sizes
// differ in their frame header, so a search for one does not hit the other.
QByteArray Jpeg(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    return PlainJpeg(image);
}

// RAW data stored as a lossless JPEG: a start-of-frame 3 marker that viewers cannot decode.
QByteArray LosslessJpeg(int width, int height, qsizetype size)
{
    // The explicit length 7 keeps the zero byte in the literal. After the two markers come the
    // segment length 0x000b and the precision 0x0e, 14 bits.
    QByteArray out("\xff\xd8\xff\xc3\x00\x0b\x0e", 7);
    out += BigEndian(quint64(height), 2) + BigEndian(quint64(width), 2) + "\x01\x01\x11\x00";
    return out.leftJustified(size, '\x55');
}

// The span does not own the bytes, so the QByteArray must outlive it and a source made from it.
// That is why the tests keep the files in named variables.
std::span<const std::uint8_t> Span(const QByteArray& bytes)
{
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())};
}

// The JPEG found in `file`, as offset and length of `expected` in it.
std::optional<EmbeddedJpeg> At(const QByteArray& file, const QByteArray& expected, int orientation)
{
    // Takes the first match, so the expected JPEG should occur once in the file. An orientation of
    // 0 stands for none.
    const qsizetype at = file.indexOf(expected);
    if (at < 0)
        return std::nullopt;
    return EmbeddedJpeg{quint64(at), quint64(expected.size()), orientation};
}

// The JPEG as entries of an IFD: JPEGInterchangeFormat and its length.
void PointTo(TiffBuilder& tiff, int ifd, int blob, qsizetype length)
{
    tiff.addBlobOffset(ifd, TagJpegOffset, blob);
    tiff.addLong(ifd, TagJpegLength, quint32(length));
}

// The JPEG as the one strip of an IFD with JPEG compression.
void Strip(TiffBuilder& tiff, int ifd, int blob, qsizetype length, quint16 compression = 6)
{
    // Compression 6 is TIFF's old-style JPEG and 7 the new style. One offset and one byte count
    // make the strip hold the whole JPEG file.
    tiff.addShort(ifd, TagCompression, compression);
    tiff.addBlobOffset(ifd, TagStripOffsets, blob);
    tiff.addLong(ifd, TagStripByteCounts, quint32(length));
}

} // namespace

// Lets QFETCH and the data columns carry the optional. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(std::optional<formats::EmbeddedJpeg>)

class TestEmbeddedJpeg : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls a slot named with _data first and then runs the slot without that ending once
    // per row.
    void tiffRaw_data();
    void tiffRaw();
    void rafAndCr3();
    void brokenFilesGiveNothing_data();
    void brokenFilesGiveNothing();
};

void TestEmbeddedJpeg::tiffRaw_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<std::optional<EmbeddedJpeg>>("expected");
    const QByteArray small = Jpeg(32, 24), large = Jpeg(160, 120);

    {
        // NEF: a thumbnail in IFD0, the preview in SubIFD 0, the RAW data in SubIFD 1.
        TiffBuilder tiff;
        const int ifd0 = tiff.addIfd(), preview = tiff.addIfd(), raw = tiff.addIfd();
        // The preview's own IFD has no orientation, so the expected 6 can come from IFD0 alone.
        tiff.addShort(ifd0, TagOrientation, 6);
        PointTo(tiff, ifd0, tiff.addBlob(small), small.size());
        tiff.addIfdOffsets(ifd0, TagSubIfds, {preview, raw});
        PointTo(tiff, preview, tiff.addBlob(large), large.size());
        tiff.addShort(raw, TagCompression, 34713);
        tiff.addBlobOffset(raw, TagStripOffsets, tiff.addBlob(QByteArray(4000, 'r')));
        tiff.addLong(raw, TagStripByteCounts, 4000);
        const QByteArray file = tiff.build();
        QTest::newRow("SubIFD preview, turned by IFD0") << file << At(file, large, 6);
    }
    {
        // CR2: the full JPEG as IFD0's strip, a thumbnail in IFD1, the RAW data in IFD3 as a
        // lossless JPEG strip that is larger in bytes and pixels.
        TiffBuilder tiff(true);
        const int ifd0 = tiff.addIfd(), ifd1 = tiff.addIfd(), ifd2 = tiff.addIfd(),
                  ifd3 = tiff.addIfd();
        tiff.chain(ifd0, ifd1);
        tiff.chain(ifd1, ifd2);
        tiff.chain(ifd2, ifd3);
        // Its IFD has compression 6 like that of the preview, so the frame marker has to tell them
        // apart.
        const QByteArray raw = LosslessJpeg(4000, 3000, 20000);
        Strip(tiff, ifd0, tiff.addBlob(large), large.size());
        tiff.addShort(ifd0, TagOrientation, 8);
        PointTo(tiff, ifd1, tiff.addBlob(small), small.size());
        tiff.addShort(ifd2, TagCompression, 1);
        Strip(tiff, ifd3, tiff.addBlob(raw), raw.size());
        const QByteArray file = tiff.build();
        QTest::newRow("IFD0 strip over chained IFDs and lossless RAW")
            << file << At(file, large, 8);
    }
    {
        // DNG: a small preview in IFD0, the RAW data and a larger preview in SubIFDs, both with
        // the new-style JPEG compression.
        TiffBuilder tiff;
        const int ifd0 = tiff.addIfd(), raw = tiff.addIfd(), preview = tiff.addIfd();
        tiff.addLong(ifd0, TagNewSubfileType, 1);
        Strip(tiff, ifd0, tiff.addBlob(small), small.size(), 7);
        // The RAW data is listed first, so taking the first SubIFD would give the wrong strip.
        tiff.addIfdOffsets(ifd0, TagSubIfds, {raw, preview});
        const QByteArray lossless = LosslessJpeg(6000, 4000, 9000);
        Strip(tiff, raw, tiff.addBlob(lossless), lossless.size(), 7);
        Strip(tiff, preview, tiff.addBlob(large), large.size(), 7);
        const QByteArray file = tiff.build();
        QTest::newRow("DNG preview beside lossless RAW") << file << At(file, large, 0);
    }
    {
        // RW2: Panasonic's magic and its JpgFromRaw, the JPEG file as an UNDEFINED value.
        TiffBuilder tiff;
        const int ifd0 = tiff.addIfd();
        tiff.addBlobValue(ifd0, TagJpgFromRaw, tiff.addBlob(large));
        tiff.addShort(ifd0, TagOrientation, 3);
        QByteArray file = tiff.build();
        // Patched after the build and without a change of length, so the offsets in the file stay
        // right.
        file[2] = 0x55;
        QTest::newRow("RW2 JpgFromRaw") << file << At(file, large, 3);
    }
    {
        // ORF: Olympus's magic, a preview in IFD0; an orientation out of range counts as none.
        TiffBuilder tiff;
        const int ifd0 = tiff.addIfd();
        PointTo(tiff, ifd0, tiff.addBlob(large), large.size());
        // Valid values run from 1 to 8, so 9 is the first one past them and comes back as 0, as if
        // the tag were missing.
        tiff.addShort(ifd0, TagOrientation, 9);
        QByteArray file = tiff.build();
        file.replace(0, 4, QByteArray("IIRO", 4));
        QTest::newRow("ORF, orientation out of range") << file << At(file, large, 0);
    }
    {
        // SubIFDs that point back at IFD0 and at themselves end the walk.
        TiffBuilder tiff;
        const int ifd0 = tiff.addIfd(), sub = tiff.addIfd();
        tiff.chain(ifd0, ifd0);
        tiff.addIfdOffsets(ifd0, TagSubIfds, {sub, ifd0});
        tiff.addIfdOffsets(sub, TagSubIfds, {sub, ifd0});
        // The preview hangs on the SubIFD, so the walk has to get there in spite of IFD0 being its
        // own successor.
        PointTo(tiff, sub, tiff.addBlob(large), large.size());
        const QByteArray file = tiff.build();
        QTest::newRow("loops") << file << At(file, large, 0);
    }
    {
        TiffBuilder tiff;
        tiff.addShort(tiff.addIfd(), TagOrientation, 1);
        QTest::newRow("no JPEG") << tiff.build() << std::optional<EmbeddedJpeg>();
    }
    // The bytes are a whole JPEG but have no TIFF header, so the TIFF finder returns nothing.
    QTest::newRow("a JPEG file") << large << std::optional<EmbeddedJpeg>();
}

void TestEmbeddedJpeg::tiffRaw()
{
    QFETCH(QByteArray, file);
    QFETCH(std::optional<EmbeddedJpeg>, expected);
    exif::BufferSource source(Span(file));
    const std::optional<EmbeddedJpeg> found = formats::TiffRawPreview(source);
    QCOMPARE(found, expected);
    if (found) {
        // Decodes the found range as well, which shows that a picture can be read there and that
        // it is the large one.
        const QImage shown =
            QImage::fromData(file.mid(qsizetype(found->Offset), qsizetype(found->Length)));
        QCOMPARE(shown.size(), QSize(160, 120));
    }
}

void TestEmbeddedJpeg::rafAndCr3()
{
    const QByteArray large = Jpeg(160, 120);
    const QByteArray raf = RafFile(large);
    exif::BufferSource rafSource(Span(raf));
    QCOMPARE(formats::RafPreview(rafSource), At(raf, large, 0));

    Cr3Spec spec;
    spec.preview = large;
    spec.orientation = 6;
    const QByteArray cr3 = Cr3File(spec);
    exif::BufferSource cr3Source(Span(cr3));
    QCOMPARE(formats::Cr3Preview(cr3Source), At(cr3, large, 6));

    // The orientation stays 6, so this shows that it does not make a result without a preview.
    spec.preview.clear();
    const QByteArray withoutPreview = Cr3File(spec);
    exif::BufferSource noPreview(Span(withoutPreview));
    QCOMPARE(formats::Cr3Preview(noPreview), std::optional<EmbeddedJpeg>());
}

void TestEmbeddedJpeg::brokenFilesGiveNothing_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("kind"); // 0: TIFF RAW, 1: RAF, 2: CR3
    const QByteArray large = Jpeg(160, 120);
    {
        TiffBuilder tiff;
        const int ifd0 = tiff.addIfd();
        PointTo(tiff, ifd0, tiff.addBlob(large), large.size() + 1);
        QTest::newRow("length past the end") << tiff.build() << 0;
    }
    {
        TiffBuilder tiff;
        const int ifd0 = tiff.addIfd();
        // Offset and length add up to 0x1000000f0, which 32-bit arithmetic would wrap to 0xf0, so
        // the sum needs more bits.
        tiff.addLong(ifd0, TagJpegOffset, 0xfffffff0);
        tiff.addLong(ifd0, TagJpegLength, 0x100);
        QTest::newRow("offset past the end") << tiff.build() << 0;
    }
    {
        TiffBuilder tiff;
        const int ifd0 = tiff.addIfd();
        // The range is right here, but the two bytes that open a JPEG are gone, so the content has
        // to be checked.
        PointTo(tiff, ifd0, tiff.addBlob(QByteArray(large).replace(0, 2, "xx")), large.size());
        QTest::newRow("no JPEG where it points") << tiff.build() << 0;
    }
    QByteArray raf = RafFile(large);
    // The JPEG's length is in the four bytes at 88. Since the JPEG starts after the header, a
    // length equal to the file size must run past the end.
    raf.replace(88, 4, BigEndian(quint64(raf.size()), 4));
    QTest::newRow("RAF JPEG longer than the file") << raf << 1;
    QByteArray cr3 = Cr3File({{}, true, 1, large, {}});
    cr3.replace(cr3.indexOf(large) - 4, 4, BigEndian(quint64(large.size() + 100), 4));
    QTest::newRow("CR3 JPEG longer than its box") << cr3 << 2;
    QTest::newRow("CR3 cut short") << Cr3File({{}, true, 1, large, {}}).chopped(200) << 2;
}

void TestEmbeddedJpeg::brokenFilesGiveNothing()
{
    QFETCH(QByteArray, file);
    QFETCH(int, kind);
    exif::BufferSource source(Span(file));
    // A kind other than 0 or 1 goes to the CR3 finder, so a new kind needs its own branch.
    const auto found = kind == 0   ? formats::TiffRawPreview(source)
                       : kind == 1 ? formats::RafPreview(source)
                                   : formats::Cr3Preview(source);
    QCOMPARE(found, std::optional<EmbeddedJpeg>());
}

QTEST_MAIN(TestEmbeddedJpeg)
#include "test_embeddedjpeg.moc"
