/*
 * Builds small JPEG and TIFF files, many of them damaged on purpose, and checks which date text
 * the reader takes from them. Rows are built from an ExifSpec, some with a few bytes patched or
 * segments spliced in. They go through Read(), which hands over the whole file in memory, while
 * other tests pass a ByteSource to see how far the reader looks and whether small pieces from a
 * file give the same text. For the broken structures in the table the answer is an empty text, not
 * a partial one.
 */
#include "ExifJpeg.h"
#include "TestSupport.h"
#include "naming/ExifReader.h"
#include "naming/FileSource.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <unistd.h>

using namespace testsupport;

namespace {

// The explicit length 20 takes in the literal's terminator after the 19 characters. Expected texts
// are without it, hence the chopped(1) further down.
const QByteArray FullDate("2009:06:28 14:03:11", 20); // with its closing zero byte

ExifSpec DateSpec(const QByteArray& date, bool bigEndian = false)
{
    ExifSpec spec;
    spec.bigEndian = bigEndian;
    spec.dateTimeOriginal = date;
    return spec;
}

QByteArray Soi()
{
    return QByteArray("\xff\xd8", 2);
}

QByteArray Read(const QByteArray& bytes)
{
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    return QByteArray::fromStdString(exif::DateTimeOriginal({data, std::size_t(bytes.size())}));
}

// Overwrites a field of the DateTimeOriginal entry of a little-endian file: its type (2 bytes
// at 2), its count (4 bytes at 4) or its value offset (4 bytes at 8).
QByteArray PatchDateEntry(QByteArray bytes, int field, quint32 value)
{
    // Tag 0x9003 followed by type 2, ASCII, each with the low byte first. A big-endian file stores
    // this entry the other way round, so the file must be little-endian.
    const qsizetype at = bytes.indexOf(QByteArray("\x03\x90\x02\x00", 4));
    Q_ASSERT(at >= 0);
    const int width = field == 2 ? 2 : 4;
    // Low byte first: 0xfffffffe is written as fe ff ff ff.
    for (int i = 0; i < width; ++i)
        bytes[at + field + i] = char((value >> (8 * i)) & 0xff);
    return bytes;
}

// A source over a buffer that remembers how far into it it was asked to read.
class CountingSource final : public exif::ByteSource
{
public:
    explicit CountingSource(const QByteArray& data)
        : bytes(data), inner({reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                              std::size_t(bytes.size())})
    {
    }
    std::span<const std::uint8_t> Bytes(std::uint64_t offset, std::size_t n) override
    {
        // Counted before the read, so a request that is refused counts too.
        furthest = std::max(furthest, offset + n);
        return inner.Bytes(offset, n);
    }
    std::uint64_t Size() override { return inner.Size(); }

    // Declared before inner, because members are built in this order and inner looks into these
    // bytes.
    const QByteArray bytes;
    exif::BufferSource inner;
    std::uint64_t furthest = 0;
};

} // namespace

class TestExifReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsDateTimeOriginal_data();
    void readsDateTimeOriginal();
    void everyTruncationGivesNothingOrTheWholeDate_data();
    void everyTruncationGivesNothingOrTheWholeDate();
    void walkStopsAtTheStartOfScan();
    void fileSourceReadsInPieces_data();
    void fileSourceReadsInPieces();
    void fileSourceRefusesALyingLength();
};

void TestExifReader::readsDateTimeOriginal_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray jpeg = PlainJpeg();
    const QByteArray full = "2009:06:28 14:03:11";
    const QByteArray exifLe = Segment(0xe1, ExifPayload(DateSpec(FullDate)));
    const QByteArray other = Segment(0xe1, ExifPayload(DateSpec("2001:01:01 00:00:00")));

    QTest::newRow("little-endian, at an offset") << ExifJpeg(DateSpec(FullDate)) << full;
    QTest::newRow("big-endian, at an offset") << ExifJpeg(DateSpec(FullDate, true)) << full;
    // Four bytes fit into the value field of the entry itself, so there is no offset to follow.
    QTest::newRow("little-endian, inline") << ExifJpeg(DateSpec("1999")) << QByteArray("1999");
    QTest::newRow("big-endian, inline")
        << ExifJpeg(DateSpec(QByteArray("ab\0", 3), true)) << QByteArray("ab");
    QTest::newRow("no closing zero")
        << ExifJpeg(DateSpec("2009:06:28")) << QByteArray("2009:06:28");
    // The 11 bytes are 2009, a zero, :06 and three zeros. The last three go, which leaves 4 + 1 +
    // 3 = 8.
    QTest::newRow("trailing zeros removed, inner kept")
        << ExifJpeg(DateSpec(QByteArray("2009\0:06\0\0\0", 11))) << QByteArray("2009\0:06", 8);
    QTest::newRow("type BYTE read as text")
        << PatchDateEntry(ExifJpeg(DateSpec(FullDate)), 2, 1) << QByteArray(full);
    QTest::newRow("type SHORT is no text")
        << PatchDateEntry(ExifJpeg(DateSpec(FullDate)), 2, 3) << QByteArray();
    QTest::newRow("XMP before Exif")
        << SpliceAfterSoi(jpeg, {Segment(0xe1, XmpPayload()), exifLe}) << full;
    QTest::newRow("first Exif segment counts") << SpliceAfterSoi(jpeg, {exifLe, other}) << full;
    // The search ends at the first Exif segment, even if a later one has the date.
    QTest::newRow("first Exif segment without the date")
        << SpliceAfterSoi(jpeg, {Segment(0xe1, ExifPayload({})), exifLe}) << QByteArray();
    QTest::newRow("fill bytes before a marker")
        << SpliceAfterSoi(jpeg, {QByteArray("\xff\xff\xff", 3) + exifLe}) << full;
    // Five bytes are enough for the segment to count as the Exif one, so the good segment after it
    // is not tried.
    QTest::newRow("Exif header only")
        << SpliceAfterSoi(jpeg, {Segment(0xe1, QByteArray("Exif\0", 5)), exifLe}) << QByteArray();

    ExifSpec dateTimeOnly;
    dateTimeOnly.dateTime = FullDate;
    QTest::newRow("DateTime without DateTimeOriginal") << ExifJpeg(dateTimeOnly) << QByteArray();
    QTest::newRow("no Exif segment") << jpeg << QByteArray();
    ExifSpec noExifIfd = DateSpec(FullDate);
    noExifIfd.exifIfd = false;
    QTest::newRow("no Exif IFD") << ExifJpeg(noExifIfd) << QByteArray();

    QTest::newRow("TIFF little-endian") << TiffFile(DateSpec(FullDate)) << full;
    QTest::newRow("TIFF big-endian") << TiffFile(DateSpec(FullDate, true)) << full;

    // Broken and lying structures.
    ExifSpec selfLoop = DateSpec(FullDate);
    selfLoop.exifIfdPointer = 8; // the Exif IFD is IFD0 again
    QTest::newRow("Exif IFD pointing at IFD0") << ExifJpeg(selfLoop) << QByteArray();
    ExifSpec far = DateSpec(FullDate);
    far.exifIfdPointer = 0xfffffff0;
    QTest::newRow("Exif IFD beyond the data") << ExifJpeg(far) << QByteArray();
    QTest::newRow("count past the data")
        << PatchDateEntry(ExifJpeg(DateSpec(FullDate)), 4, 0xffffffff) << QByteArray();
    // An end computed in 32 bits would wrap, 0xfffffffe + 20 giving 18, and so seem to lie inside
    // the data.
    QTest::newRow("offset past the data")
        << PatchDateEntry(ExifJpeg(DateSpec(FullDate)), 8, 0xfffffffe) << QByteArray();
    // A segment's length counts its own two bytes, so 0 and 1 are impossible and the walk must
    // stop instead of stepping by them.
    QTest::newRow("segment length 0")
        << SpliceAfterSoi(jpeg, {QByteArray("\xff\xe0\x00\x00", 4), exifLe}) << QByteArray();
    QTest::newRow("segment length 1")
        << SpliceAfterSoi(jpeg, {QByteArray("\xff\xfe\x00\x01", 4), exifLe}) << QByteArray();
    // Length 3 covers the length field and the x, so the y stands where the next marker's ff
    // belongs.
    QTest::newRow("no marker after a segment")
        << SpliceAfterSoi(jpeg, {QByteArray("\xff\xfe\x00\x03xy", 6), exifLe}) << QByteArray();
    const QByteArray payload = ExifPayload(DateSpec(FullDate));
    const qsizetype value = payload.indexOf(FullDate);
    // The segment ends just before the date, whose bytes follow loose. The offset is right within
    // the file, but a value must lie in its own segment.
    QTest::newRow("value outside its segment")
        << SpliceAfterSoi(jpeg, {Segment(0xe1, payload.left(value)) + payload.mid(value)})
        << QByteArray();
    QByteArray ifdCount = ExifJpeg(DateSpec(FullDate));
    // SOI is 2 bytes, marker and length 4, the Exif header 6 and the TIFF header 8, so the count
    // is at 20. It becomes 65535 entries of 12 bytes.
    ifdCount[2 + 4 + 6 + 8] = char(0xff); // IFD0 entry count 0x..ff
    ifdCount[2 + 4 + 6 + 9] = char(0xff);
    QTest::newRow("IFD0 entry count past the data") << ifdCount << QByteArray();
    QByteArray badOrder = ExifJpeg(DateSpec(FullDate));
    badOrder[2 + 4 + 6] = 'X';
    QTest::newRow("unknown byte order") << badOrder << QByteArray();
    QTest::newRow("SOI only") << Soi() << QByteArray();
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("neither JPEG nor TIFF") << QByteArray("GIF89a...") << QByteArray();
}

void TestExifReader::readsDateTimeOriginal()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, expected);
    QCOMPARE(Read(bytes), expected);
}

void TestExifReader::everyTruncationGivesNothingOrTheWholeDate_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("JPEG little-endian") << ExifJpeg(DateSpec(FullDate));
    QTest::newRow("JPEG big-endian") << ExifJpeg(DateSpec(FullDate, true));
    QTest::newRow("TIFF") << TiffFile(DateSpec(FullDate, true));
}

void TestExifReader::everyTruncationGivesNothingOrTheWholeDate()
{
    QFETCH(QByteArray, bytes);
    // The date's value is the last thing the reader needs.
    const qsizetype needed = bytes.indexOf(FullDate) + FullDate.size();
    for (qsizetype size = 0; size <= bytes.size(); ++size) {
        const QByteArray got = Read(bytes.left(size));
        // One byte short of needed, just the closing zero is cut off, and even that gives nothing.
        // From needed on the date comes whole, without its zero.
        QCOMPARE(got, size < needed ? QByteArray() : FullDate.chopped(1));
    }
}

void TestExifReader::walkStopsAtTheStartOfScan()
{
    const QByteArray exif = Segment(0xe1, ExifPayload(DateSpec(FullDate)));
    const QByteArray plain = PlainJpeg();
    const qsizetype sos = plain.indexOf(QByteArray("\xff\xda", 2));
    QVERIFY(sos > 0);

    CountingSource withoutExif(plain);
    QCOMPARE(exif::DateTimeOriginal(withoutExif, exif::Format::Jpeg), std::string());
    // The reader may look at the marker's two bytes and no further.
    QCOMPARE(withoutExif.furthest, std::uint64_t(sos + 2));

    // An Exif segment hidden in the scan data is never reached.
    const QByteArray late = plain.left(sos + 2) + exif + plain.mid(sos + 2);
    QCOMPARE(Read(late), QByteArray());

    CountingSource withExif(SpliceAfterSoi(plain, {exif}));
    QCOMPARE(exif::DateTimeOriginal(withExif, exif::Format::Jpeg),
             FullDate.chopped(1).toStdString());
    // The bound is SOI and the Exif segment, which comes first.
    QVERIFY(withExif.furthest <= std::uint64_t(2 + exif.size()));
}

void TestExifReader::fileSourceReadsInPieces_data()
{
    QTest::addColumn<int>("chunk");
    for (int chunk : {1, 3, 12, 100, int(exif::FileSource::DefaultChunk)})
        QTest::newRow(qPrintable(QString::number(chunk))) << chunk;
}

void TestExifReader::fileSourceReadsInPieces()
{
    QFETCH(int, chunk);
    QTemporaryDir dir;
    const QStringList names = {"le.jpg", "be.jpg", "xmp.jpg", "tiff.tif"};
    const QList<QByteArray> files = {
        ExifJpeg(DateSpec(FullDate)), ExifJpeg(DateSpec(FullDate, true)),
        SpliceAfterSoi(PlainJpeg(), {Segment(0xe1, XmpPayload()),
                                     Segment(0xe1, ExifPayload(DateSpec(FullDate)))}),
        TiffFile(DateSpec(FullDate))};
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString path = dir.filePath(names[i]);
        QVERIFY(WriteFile(path, files[i]));
        const int fd = open(QFile::encodeName(path).constData(), O_RDONLY);
        QVERIFY(fd >= 0);
        exif::FileSource source(fd, std::size_t(chunk));
        const exif::Format format = exif::FormatOfContent(source);
        const std::string text = exif::DateTimeOriginal(source, format);
        // Closed before the comparison, because a failing QCOMPARE returns from the function.
        close(fd);
        QCOMPARE(QByteArray::fromStdString(text), FullDate.chopped(1));
    }
}

void TestExifReader::fileSourceRefusesALyingLength()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.jpg");
    QVERIFY(WriteFile(path, QByteArray(100, 'x')));
    const int fd = open(QFile::encodeName(path).constData(), O_RDONLY);
    QVERIFY(fd >= 0);
    exif::FileSource source(fd, 16);
    QVERIFY(source.Bytes(0, std::size_t(1) << 40).empty());
    // The file has 100 bytes: 90 + 11 ends at 101 and is refused whole, while 90 + 10 in the next
    // line just fits.
    QVERIFY(source.Bytes(90, 11).empty());
    QCOMPARE(source.Bytes(90, 10).size(), std::size_t(10));
    // UINT64_MAX + 1 wraps to 0, so a check of offset plus length alone would let this through.
    QVERIFY(source.Bytes(UINT64_MAX, 1).empty());
    close(fd);
}

QTEST_GUILESS_MAIN(TestExifReader)
#include "test_exifreader.moc"
