/*
 * Checks the capture date and camera name read from pictures and movies, both from bytes built in
 * memory and from sample files on disk. initTestCase writes the samples once, and later tests and
 * their _data functions rely on the directory and list it fills. Tests on bytes mostly go through
 * Read, where an empty result means that no date was found. Tests on files go through the naming
 * functions, which fall back to the last-write time and say so. Small box builders put together
 * movie headers and metadata, and a source with a huge hole shows which parts of a file are asked
 * for.
 */
#include "MediaFiles.h"
#include "TestSupport.h"
#include "TiffBuilder.h"
#include "formats/CaptureDate.h"
#include "naming/FileSource.h"
#include "naming/OutputLines.h"
#include "naming/PictureDate.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

using namespace testsupport;
using formats::Kind;

// Needed for the Kind columns in the test tables.
Q_DECLARE_METATYPE(formats::Kind)

namespace {

// The last-write time of every sample, so that the file date can be told from a capture date.
const QDateTime FileTime(QDate(2015, 3, 4), QTime(12, 30, 0));
// The day of FileTime in the form PictureDate returns; the two must change together.
const QString FileDate = QStringLiteral("20150304");
// The length 20 takes in the closing NUL after the 19 characters, as Exif stores a date.
const QByteArray Taken("2022:12:24 18:00:00", 20);

// The span points into the array and owns nothing, so the array must outlive it and stay
// unchanged.
std::span<const std::uint8_t> Span(const QByteArray& bytes)
{
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())};
}

// The source looks at the caller's bytes without a file; the date is copied out before the source
// goes away.
QByteArray Read(const QByteArray& bytes, Kind kind)
{
    exif::BufferSource source(Span(bytes));
    return QByteArray::fromStdString(formats::CaptureFacts(source, kind).Date);
}

// A file that cannot be opened gives an empty array, just as an empty file does.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray DatedTiff(const QByteArray& date = Taken)
{
    ExifSpec spec;
    spec.dateTimeOriginal = date;
    return ExifTiff(spec);
}

// A movie header of `version` 0 (32-bit times) or 1 (64-bit times).
QByteArray Mvhd(int version, quint64 created)
{
    // Version 1 widens the two times and the duration to 8 bytes, while the time scale of 600
    // stays at 4. The fields ahead of the 80 zero bytes thus take 16 bytes in version 0 and 28 in
    // version 1.
    const int width = version == 1 ? 8 : 4;
    return IsoFullBox("mvhd", quint8(version),
                      BigEndian(created, width) + BigEndian(created, width) + BigEndian(600, 4) +
                          BigEndian(0, width) + QByteArray(80, '\0'));
}

// QuickTime's metadata holding a make and the creation date `date`: in QuickTime's own
// "meta" (no version and flags) or in an ISO full box, as ffmpeg writes it into "udta".
QByteArray AppleMeta(const QByteArray& date, bool isoBox, const QByteArray& model = {})
{
    // The size of a key counts its own 4 bytes and the 4 of "mdta" besides the name.
    const auto key = [](const QByteArray& name) {
        return BigEndian(quint64(8 + name.size()), 4) + "mdta" + name;
    };
    // In place of a four-letter type an item carries the number of its key, counted from 1. For
    // "Apple" the data box is 8 + 8 + 5 = 21 bytes and the item around it 29.
    const auto item = [](quint32 index, const QByteArray& text) {
        const QByteArray data = IsoBox("data", BigEndian(1, 4) + BigEndian(0, 4) + text);
        return BigEndian(quint64(8 + data.size()), 4) + BigEndian(index, 4) + data;
    };
    // The order of the keys fixes the item numbers 1, 2 and 3 below. The model key is declared
    // even when its item is left out, so a key without a value must not upset the reader.
    const QByteArray body =
        IsoFullBox("hdlr", 0, BigEndian(0, 4) + "mdta" + QByteArray(13, '\0')) +
        IsoFullBox("keys", 0,
                   BigEndian(3, 4) + key("com.apple.quicktime.make") +
                       key("com.apple.quicktime.creationdate") + key("com.apple.quicktime.model")) +
        IsoBox("ilst", item(1, "Apple") + item(2, date) + (model.isEmpty() ? "" : item(3, model)));
    // The ISO form puts 4 bytes of version and flags before "hdlr", so a reader has to find out
    // which of the two layouts it has.
    return isoBox ? IsoFullBox("meta", 0, body) : IsoBox("meta", body);
}

// Seconds since 1904 of a time in UTC.
quint64 Since1904(const QDateTime& utc)
{
    // The constant is the 24107 days from 1904 to 1970, times 86400 seconds.
    return quint64(utc.toSecsSinceEpoch() + 2082844800);
}

// A file of `head`, then `gap` bytes never stored, then `tail`; it remembers whether any byte
// of the gap was asked for.
class GapSource final : public exif::ByteSource
{
public:
    GapSource(const QByteArray& head, quint64 gap, const QByteArray& tail)
        : head(head), gap(gap), tail(tail)
    {
    }

    // Returns a view into head or tail, valid as long as this source lives. It is empty for a
    // request of no bytes, one that runs past the end, or one that head or tail cannot serve
    // whole.
    std::span<const std::uint8_t> Bytes(std::uint64_t offset, std::size_t n) override
    {
        // The offset is compared with the size first, since the subtraction after it would wrap
        // round for an offset beyond the end.
        if (n == 0 || offset > Size() || n > Size() - offset)
            return {};
        // Counted before the lookup, so requests for the gap are included and repeated reads add
        // up.
        asked += n;
        const std::uint64_t tailAt = quint64(head.size()) + gap;
        if (offset + n <= quint64(head.size()))
            return Span(head).subspan(offset, n);
        if (offset >= tailAt)
            return Span(tail).subspan(offset - tailAt, n);
        // Reads that merely touch the gap land here too: with a head of 40 bytes, 8 bytes from
        // offset 36 end at 44 and are refused.
        touchedGap = true;
        return {};
    }

    std::uint64_t Size() override { return quint64(head.size()) + gap + quint64(tail.size()); }

    const QByteArray head;
    const quint64 gap;
    const QByteArray tail;
    bool touchedGap = false;
    std::uint64_t asked = 0;
};

} // namespace

class TestCaptureDates : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test knows this slot by its name and runs it once before the tests and their tables.
    void initTestCase();
    void everyKindIsDated_data();
    void everyKindIsDated();
    void outputLinesMarkTheFileDate();
    void videoDateTimes();
    void heifLayouts_data();
    void heifLayouts();
    void movieDatedWhereverItsMoovSits();
    void movieHeaderInLocalTime();
    void appleCreationDate_data();
    void appleCreationDate();
    void contentMustMatchTheKind_data();
    void contentMustMatchTheKind();
    void everyTruncationGivesNothingOrTheDate_data();
    void everyTruncationGivesNothingOrTheDate();
    void everyKindNamesItsCamera_data();
    void everyKindNamesItsCamera();

private:
    // Removes the directory with the samples when the test object is destroyed.
    QTemporaryDir samplesDir;
    // Ends in a slash, so a sample's name can be appended directly.
    QString dir;
    // A sample with an empty Date holds no capture date, and its file date is expected instead.
    QList<KindSample> samples;
};

void TestCaptureDates::initTestCase()
{
    QVERIFY(samplesDir.isValid());
    dir = samplesDir.path() + '/';
    samples = WriteKindSamples(dir, FileTime);
    // An empty list would leave the loops over the samples with nothing to check. A failure here
    // makes Qt Test skip the tests.
    QVERIFY(!samples.isEmpty());
}

void TestCaptureDates::everyKindIsDated_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("date");
    for (const KindSample& s : samples)
        QTest::newRow(qPrintable(s.Name)) << s.Name << s.Date;
}

void TestCaptureDates::everyKindIsDated()
{
    QFETCH(QString, name);
    QFETCH(QString, date);
    bool fileDateUsed = false;
    // A sample without a date must give 20150304 and set the flag; one with a date must leave the
    // flag false.
    QCOMPARE(PictureDate(dir + name, &fileDateUsed),
             std::optional<QString>(date.isEmpty() ? FileDate : date));
    QCOMPARE(fileDateUsed, date.isEmpty());
}

void TestCaptureDates::outputLinesMarkTheFileDate()
{
    QVector<ListRow> rows;
    for (const KindSample& s : samples)
        rows.append(QueuedFile(dir, s.Name));
    NamingScheme scheme;
    scheme.AddDate = true;
    scheme.Sep = SchemeSeparator(false, true);
    // All samples go through in one batch, so dated and undated files stand side by side and the
    // marks must line up with the rows.
    const OutputLines out = BuildOutputLines(rows, scheme, false, {});
    QCOMPARE(out.Lines.size(), samples.size());
    QVERIFY(out.Log.isEmpty());
    for (qsizetype i = 0; i < samples.size(); ++i) {
        const KindSample& s = samples.at(i);
        const QString date = s.Date.isEmpty() ? FileDate : s.Date;
        // The number is the place in the list counted from 1, and the ending keeps its case:
        // phone.MOV at index 4 would become 20200203_5.MOV.
        QCOMPARE(out.Lines.at(i),
                 dir + date + '_' + QString::number(i + 1) + '.' + s.Name.section('.', -1));
        QCOMPARE(out.FileDate.at(i), s.Date.isEmpty());
        QVERIFY(!out.DateMissing.at(i));
    }
    // Without the date wanted nothing is read and nothing marked.
    scheme.AddDate = false;
    QCOMPARE(BuildOutputLines(rows, scheme, false, {}).FileDate,
             QVector<bool>(samples.size(), false));
}

void TestCaptureDates::videoDateTimes()
{
    // The movie header's UTC time in local time; the camera's own date as written.
    QCOMPARE(PictureDateTime(dir + "dated.mp4"),
             std::optional<QDateTime>(
                 QDateTime(QDate(2019, 3, 2), QTime(12, 0), Qt::UTC).toLocalTime()));
    // Late evening is a telling time: a shift of half an hour or more forwards would change the
    // day.
    QCOMPARE(PictureDateTime(dir + "phone.MOV"),
             std::optional<QDateTime>(QDateTime(QDate(2020, 2, 3), QTime(23, 30))));
}

void TestCaptureDates::heifLayouts_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("expected");
    // The reader returns the date without the closing NUL.
    const QByteArray date = Taken.chopped(1);
    // Each row starts from the same dated file and changes just what it is about. The parameter is
    // auto because every lambda passed in has a type of its own.
    const auto make = [](auto change) {
        HeifSpec spec;
        spec.tiff = DatedTiff();
        change(spec);
        return HeifFile(spec);
    };
    QTest::newRow("plain") << make([](HeifSpec&) {}) << date;
    // The length is given because the text contains NULs, which would otherwise end it after
    // "Exif".
    QTest::newRow("Exif header before the TIFF header")
        << make([](HeifSpec& s) { s.prefix = QByteArray("Exif\0\0", 6); }) << date;
    // The version decides how the item location box lays out its fields; the date found must be
    // the same for all three.
    for (int v : {0, 1, 2})
        QTest::newRow(qPrintable(QStringLiteral("iloc version %1").arg(v)))
            << make([v](HeifSpec& s) { s.ilocVersion = v; }) << date;
    QTest::newRow("infe version 3") << make([](HeifSpec& s) { s.infeVersion = 3; }) << date;
    QTest::newRow("in idat") << make([](HeifSpec& s) { s.inIdat = true; }) << date;
    QTest::newRow("base offset") << make([](HeifSpec& s) { s.baseOffset = true; }) << date;
    // The Exif item is split into several extents, which must be joined in order before the TIFF
    // data can be read.
    QTest::newRow("three pieces") << make([](HeifSpec& s) { s.pieces = 3; }) << date;
    QTest::newRow("three pieces in idat") << make([](HeifSpec& s) {
        s.pieces = 3;
        s.inIdat = true;
    }) << date;

    QTest::newRow("no date in the Exif item")
        << make([](HeifSpec& s) { s.tiff = ExifTiff({}); }) << QByteArray();
    // The item begins with a 4-byte offset to its TIFF header, here 4 for the four x bytes. It is
    // overwritten with 0x1000, or 4096. Searching for offset and x bytes together finds the right
    // place, and the equal length keeps the box sizes true.
    QTest::newRow("TIFF header offset beyond the item")
        << make([](HeifSpec& s) {
               s.prefix = QByteArray(4, 'x');
           }).replace(QByteArray("\0\0\0\4xxxx", 8), QByteArray("\0\0\x10\0xxxx", 8))
        << QByteArray();
    // The Exif item's extent made to run past the end of the file.
    QByteArray beyond = make([](HeifSpec&) {});
    // The item's length as the file stores it: the TIFF data plus the 4-byte header offset in
    // front.
    const QByteArray length = BigEndian(quint64(DatedTiff().size() + 4), 4);
    // Searches backwards from "mdat" to hit the length in the item location box, and puts 65536
    // there. The replacement is also 4 bytes wide, so nothing else in the file moves.
    beyond.replace(beyond.lastIndexOf(length, beyond.indexOf("mdat")), 4, BigEndian(0x10000, 4));
    QTest::newRow("extent beyond the file") << beyond << QByteArray();
    // The TIFF data is there, but with no meta box pointing to it, it must not be picked up.
    QTest::newRow("no meta box") << IsoBox("ftyp", "heic") + IsoBox("mdat", DatedTiff())
                                 << QByteArray();
}

void TestCaptureDates::heifLayouts()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, expected);
    QCOMPARE(Read(bytes, Kind::Heif), expected);
}

void TestCaptureDates::movieDatedWhereverItsMoovSits()
{
    const QByteArray ftyp = IsoBox("ftyp", "isom" + BigEndian(0x200, 4) + "isomiso2mp41");
    const QByteArray moov =
        IsoBox("moov", Mvhd(1, Since1904(QDateTime(QDate(2021, 7, 14), QTime(12, 0), Qt::UTC))));
    // The cast comes before the shift because 4 << 30 does not fit in an int. The result also
    // exceeds 32 bits, which is why the mdat below needs a 64-bit size.
    const quint64 gap = quint64(4) << 30;
    // A 4 GiB mdat with a 64-bit size, then moov.
    const QByteArray mdat = BigEndian(1, 4) + "mdat" + BigEndian(16 + gap, 8);
    // The size 1 in the mdat header says that the real size follows the type; its 16 counts the
    // header itself, 4 + 4 + 8 bytes.
    GapSource source(ftyp + mdat, gap, moov);
    QCOMPARE(formats::VideoFacts(source).Date, std::string("2021:07:14 12:00:00"));
    QVERIFY(!source.touchedGap);
    // Leaves room for box headers and the movie header, but not for searching through the data.
    QVERIFY2(source.asked < 512, qPrintable(QString::number(source.asked)));

    // moov first, then the 4 GiB mdat that runs to the end (size 0).
    GapSource first(ftyp + moov + BigEndian(0, 4) + "mdat", gap, {});
    QCOMPARE(formats::VideoFacts(first).Date, std::string("2021:07:14 12:00:00"));
    QVERIFY(!first.touchedGap);
}

void TestCaptureDates::movieHeaderInLocalTime()
{
    const QDateTime utc(QDate(2021, 7, 14), QTime(20, 0), Qt::UTC);
    const QByteArray movie = IsoBox("ftyp", "qt  ") + IsoBox("moov", Mvhd(0, Since1904(utc)));
    {
        // In this notation the number is what local time needs to reach UTC, so JST-9 is nine
        // hours ahead: 20:00 UTC is 05:00 on the next day. EST5 below is five hours behind and
        // gives 15:00. The blocks end the life of one zone before the next begins.
        const TimeZone tokyo("JST-9");
        QCOMPARE(Read(movie, Kind::Video), QByteArray("2021:07:15 05:00:00"));
    }
    {
        const TimeZone newYork("EST5");
        QCOMPARE(Read(movie, Kind::Video), QByteArray("2021:07:14 15:00:00"));
    }
    // Never set, and before 1970 (a camera whose clock was never set): no date.
    QCOMPARE(Read(IsoBox("moov", Mvhd(0, 0)), Kind::Video), QByteArray());
    // One day after the start of 1904: not zero, yet still before 1970.
    QCOMPARE(Read(IsoBox("moov", Mvhd(0, 86400)), Kind::Video), QByteArray());
}

void TestCaptureDates::appleCreationDate_data()
{
    QTest::addColumn<QByteArray>("moov");
    QTest::addColumn<QByteArray>("expected");
    // The header says 2018 and the metadata 2020, so the result shows which of them was used.
    const QByteArray header =
        Mvhd(0, Since1904(QDateTime(QDate(2018, 1, 1), QTime(12, 0), Qt::UTC)));
    // Converted to local time here as well, so that the expected text holds in whatever zone the
    // test runs.
    const QByteArray fromHeader = QDateTime(QDate(2018, 1, 1), QTime(12, 0), Qt::UTC)
                                      .toLocalTime()
                                      .toString("yyyy:MM:dd HH:mm:ss")
                                      .toLatin1();
    // The offset is dropped and the clock time kept; converted to UTC this would be 04:30 on 4
    // February.
    const QByteArray phone = "2020-02-03T23:30:00-0500";
    QTest::newRow("QuickTime meta in moov")
        << header + AppleMeta(phone, false) << QByteArray("2020:02:03 23:30:00");
    // The metadata wins even when it is met before the movie header.
    QTest::newRow("ISO meta in udta, before mvhd")
        << IsoBox("udta", AppleMeta(phone, true)) + header << QByteArray("2020:02:03 23:30:00");
    QTest::newRow("UTC and fractions") << header + AppleMeta("2020-02-03T23:30:00.123Z", false)
                                       << QByteArray("2020:02:03 23:30:00");
    // A date without a time is passed on as it is, with no time made up.
    QTest::newRow("date alone") << header + AppleMeta("2020-02-03", false)
                                << QByteArray("2020:02:03");
    // A text that is no date must not block the fallback to the movie header.
    QTest::newRow("not a date: the movie header")
        << header + AppleMeta("yesterday", false) << fromHeader;
    QTest::newRow("no creation date: the movie header") << header << fromHeader;
}

void TestCaptureDates::appleCreationDate()
{
    QFETCH(QByteArray, moov);
    QFETCH(QByteArray, expected);
    QCOMPARE(Read(IsoBox("ftyp", "qt  ") + IsoBox("moov", moov), Kind::Video), expected);
}

void TestCaptureDates::contentMustMatchTheKind_data()
{
    QTest::addColumn<QString>("sample");
    QTest::addColumn<Kind>("kind");
    // Each dated sample read as another kind gives no date.
    QTest::newRow("HEIC as JPEG") << "dated.heic" << Kind::Jpeg;
    // HEIC, CR3 and MP4 are all built from the same kind of boxes, so well-formed boxes alone must
    // not be enough to accept a file.
    QTest::newRow("HEIC as CR3") << "dated.heic" << Kind::Cr3;
    QTest::newRow("CR3 as HEIF") << "dated.cr3" << Kind::Heif;
    QTest::newRow("HEIC as video") << "dated.heic" << Kind::Video;
    QTest::newRow("PNG as WebP") << "dated.png" << Kind::Webp;
    QTest::newRow("WebP as PNG") << "dated.webp" << Kind::Png;
    QTest::newRow("RAF as TIFF") << "dated.raf" << Kind::TiffRaw;
    QTest::newRow("NEF as RAF") << "dated.nef" << Kind::Raf;
    QTest::newRow("MP4 as HEIF") << "dated.mp4" << Kind::Heif;
    QTest::newRow("PNG as video") << "dated.png" << Kind::Video;
}

void TestCaptureDates::contentMustMatchTheKind()
{
    QFETCH(QString, sample);
    QFETCH(Kind, kind);
    QCOMPARE(Read(ReadAll(dir + sample), kind), QByteArray());
}

void TestCaptureDates::everyTruncationGivesNothingOrTheDate_data()
{
    QTest::addColumn<QString>("sample");
    QTest::addColumn<Kind>("kind");
    for (const auto& [name, kind] : QList<QPair<QString, Kind>>{{"dated.heic", Kind::Heif},
                                                                {"phone.HEIC", Kind::Heif},
                                                                {"dated.cr3", Kind::Cr3},
                                                                {"dated.raf", Kind::Raf},
                                                                {"dated.png", Kind::Png},
                                                                {"dated.webp", Kind::Webp},
                                                                {"dated.rw2", Kind::TiffRaw},
                                                                {"dated.mp4", Kind::Video},
                                                                {"phone.MOV", Kind::Video}})
        QTest::newRow(qPrintable(name)) << name << kind;
}

void TestCaptureDates::everyTruncationGivesNothingOrTheDate()
{
    QFETCH(QString, sample);
    QFETCH(Kind, kind);
    const QByteArray bytes = ReadAll(dir + sample);
    const QByteArray whole = Read(bytes, kind);
    // Without a date in the whole file, the comparisons below would prove nothing.
    QVERIFY(!whole.isEmpty());
    // Tries every shorter length, from no bytes to all but the last, so a cut falls inside each
    // box and field once.
    for (qsizetype n = 0; n < bytes.size(); ++n) {
        const QByteArray part = Read(bytes.left(n), kind);
        // A cut may lose the date, but a shortened or different one is a failure.
        if (!part.isEmpty() && part != whole)
            QFAIL(qPrintable(QStringLiteral("%1 bytes: %2").arg(n).arg(QString(part))));
    }
    // Read from the file in small pieces, as the program does, the same.
    const int fd = open(QFile::encodeName(dir + sample).constData(), O_RDONLY);
    QVERIFY(fd >= 0);
    // With pieces of 7 bytes even an 8-byte box header spans two of them, so fields have to be put
    // together across the joins.
    exif::FileSource source(fd, 7);
    const std::string pieces = formats::CaptureFacts(source, kind).Date;
    // The date is already held in a string, and closing before the comparison leaves no descriptor
    // open when QCOMPARE returns early.
    close(fd);
    QCOMPARE(QByteArray::fromStdString(pieces), whole);
}

void TestCaptureDates::everyKindNamesItsCamera_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>(
        "bytes"); // empty: the sample of that name, its Model set by exiftool
    QTest::addColumn<QString>("date");
    // The date column stays blank in these rows, because the test takes the date from the sample
    // itself.
    for (const char* sample : {"dated.heic", "dated.nef", "dated.dng", "dated.png", "dated.webp"})
        QTest::newRow(sample) << sample << QByteArray() << "";
    ExifSpec jpeg;
    jpeg.dateTimeOriginal = QByteArray("2017:08:09 10:11:12", 20);
    // Ten characters and the closing NUL make 11.
    jpeg.model = QByteArray("Test Cam 1", 11);
    QTest::newRow("raf") << "c.raf" << RafFile(ExifJpeg(jpeg)) << "20170809";
    Cr3Spec cr3;
    // The same date and model as in the JPEG, so both rows expect the same result from different
    // containers.
    cr3.dateTimeOriginal = jpeg.dateTimeOriginal;
    cr3.model = jpeg.model;
    QTest::newRow("cr3") << "c.cr3" << Cr3File(cr3) << "20170809";
    QTest::newRow("mov") << "c.mov"
                         << IsoBox("ftyp", "qt  ") + IsoBox("moov", AppleMeta("2017-08-09T10:11:12",
                                                                              false, "Test Cam 1"))
                         << "20170809";
}

// The camera is read beside the date, which stays as it was.
void TestCaptureDates::everyKindNamesItsCamera()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, date);
    // A directory of its own for each row, so that exiftool changes a copy and the shared samples
    // stay as written.
    QTemporaryDir cams;
    const QString path = cams.filePath(name);
    if (bytes.isEmpty()) {
        QVERIFY(QFile::copy(dir + name, path));
        // Needs exiftool on the machine; if the tool fails, the row fails.
        QVERIFY(RunTool("exiftool", {"-q", "-overwrite_original", "-Model=Test Cam 1", path}));
        // Looks up the date the sample was written with and puts it in place of the blank one from
        // the table.
        const auto sample = std::find_if(samples.cbegin(), samples.cend(),
                                         [&](const KindSample& s) { return s.Name == name; });
        QVERIFY(sample != samples.cend());
        date = sample->Date;
    } else {
        QVERIFY(WriteFile(path, bytes));
    }
    const PictureFacts facts = ReadPictureFacts(path);
    QCOMPARE(facts.Camera, QString("Test Cam 1"));
    QCOMPARE(facts.Date, std::optional<QString>(date));
    // Shows that the date came from the picture's content and not from the last-write time of the
    // new file.
    QVERIFY(!facts.FileDate);
}

QTEST_GUILESS_MAIN(TestCaptureDates)
#include "test_capturedates.moc"
