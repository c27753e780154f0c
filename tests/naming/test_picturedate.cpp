/*
 * Checks how a picture gets its date: the text helpers that cut and reorder a date, the choice
 * between the EXIF capture date and the last-write time, and the cache that must hand back the
 * same facts on later passes. Each _data() slot fills a table, and Qt Test runs the slot of the
 * matching name once per row. Tests that need a file write it into a fresh temporary folder, then
 * set its times or permissions, then ask for the date. The expected capture date is in 2009 and
 * the usual file time in 2015, so a result shows its source.
 */
#include "ExifJpeg.h"
#include "TestSupport.h"
#include "naming/FactsCache.h"
#include "naming/PictureDate.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

using namespace testsupport;

namespace {

// The explicit length of 20 keeps the terminating NUL behind the 19 characters, as EXIF stores its
// text; without it QByteArray would stop before the NUL.
const QByteArray FullDate("2009:06:28 14:03:11", 20);
// The last-write time of the test files, so that the file date can be told from the EXIF one.
const QDateTime FileTime(QDate(2015, 3, 4), QTime(12, 30, 0));

ExifSpec DateSpec(const QByteArray& date, bool bigEndian = false)
{
    ExifSpec spec;
    spec.bigEndian = bigEndian;
    spec.dateTimeOriginal = date;
    return spec;
}

// `count` bytes of comment segments, each at most 65533 bytes of data.
QByteArray Comments(qsizetype count)
{
    QByteArray out;
    while (count > 0) {
        // Each segment spends 4 bytes on its marker and length field, which count towards the
        // total. For 100000 the first segment takes 65533 + 4 bytes, leaving 34463, and the second
        // takes 34459 + 4, leaving 0.
        const qsizetype data = std::min<qsizetype>(count - 4, 65533);
        out += Segment(0xfe, QByteArray(data, 'c'));
        count -= data + 4;
    }
    return out;
}

} // namespace

class TestPictureDate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstWord_data();
    void firstWord();
    void compactDate_data();
    void compactDate();
    void pictureDate_data();
    void pictureDate();
    void fileDate_data();
    void fileDate();
    void noDateForAMissingFile();
    void noDateForAnUnreadableFile();
    void keptFactsAreThoseRead_data();
    void keptFactsAreThoseRead();
};

void TestPictureDate::firstWord_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("no blank") << "2009:06:28"
                              << "2009:06:28";
    QTest::newRow("date and time") << "2009:06:28 14:03:11"
                                   << "2009:06:28";
    QTest::newRow("two blanks") << "a  b"
                                << "a";
    // The cut is made at the first blank even at position 0, so text must be trimmed beforehand if
    // its first word is wanted.
    QTest::newRow("leading blank") << " a"
                                   << "";
    QTest::newRow("tab is no blank") << "a\tb c"
                                     << "a\tb";
}

void TestPictureDate::firstWord()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(FirstWord(text), expected);
}

void TestPictureDate::compactDate_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("expected");
    QTest::newRow("YYYY:MM:DD") << "2009:06:28"
                                << "20090628";
    QTest::newRow("DD/MM/YYYY") << "28/06/2009"
                                << "20090628";
    QTest::newRow("DD.MM.YYYY") << "28.06.2009"
                                << "20090628";
    // Without a colon the characters are taken by position as DD?MM?YYYY, whatever they are. Here
    // the year from position 6 is "009", the month from position 3 is "8/" and the day is "6/",
    // which gives "0098/6/".
    QTest::newRow("M/d/yyyy") << "6/28/2009"
                              << "0098/6/";
    // One colon anywhere selects the YYYY?MM?DD positions, even if the date itself is written with
    // dashes.
    QTest::newRow("colon anywhere") << "2009-06-28T1:2"
                                    << "20090628";
    QTest::newRow("single-digit month") << "2009:6:28"
                                        << "20096:8";
    QTest::newRow("short with colon") << "2009:0"
                                      << "20090";
    // Positions beyond the end add nothing: the year is empty, the month is the "9" at position 3
    // and the day is "20".
    QTest::newRow("short without colon") << "2009"
                                         << "920";
    QTest::newRow("empty") << ""
                           << "";
}

void TestPictureDate::compactDate()
{
    QFETCH(QString, word);
    QFETCH(QString, expected);
    QCOMPARE(CompactDate(word), expected);
}

void TestPictureDate::pictureDate_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");

    const QString fileDate = FileTime.date().toString(u"yyyyMMdd");
    const QByteArray jpeg = PlainJpeg();
    const QByteArray exif = ExifJpeg(DateSpec(FullDate));
    const QByteArray exifSegment = Segment(0xe1, ExifPayload(DateSpec(FullDate)));
    const QByteArray tiff = TiffFile(DateSpec(FullDate, true));

    QTest::newRow("date and time") << "a.jpg" << exif << "20090628";
    QTest::newRow("date alone") << "a.jpg" << ExifJpeg(DateSpec("2009:06:28")) << "20090628";
    QTest::newRow("big-endian") << "a.jpg" << ExifJpeg(DateSpec(FullDate, true)) << "20090628";
    // The 23 bytes include the written NUL. The blank and tab in front must go before the first
    // word is cut, or that word would be empty.
    QTest::newRow("blanks around")
        << "a.jpg" << ExifJpeg(DateSpec(QByteArray(" \t2009:06:28 10:00:00 \0", 23))) << "20090628";
    // The word "28-06-2009" has no colon, so day, month and year are taken from the DD?MM?YYYY
    // positions.
    QTest::newRow("malformed date gives its positions")
        << "a.jpg" << ExifJpeg(DateSpec("28-06-2009 x")) << "20090628";
    // XMP uses the same APP1 marker as Exif, so the search must look at the payload and go on past
    // a segment that is not Exif.
    QTest::newRow("XMP before Exif")
        << "a.jpg" << SpliceAfterSoi(jpeg, {Segment(0xe1, XmpPayload()), exifSegment})
        << "20090628";
    QTest::newRow("two Exif segments, the first counts")
        << "a.jpg"
        << SpliceAfterSoi(jpeg, {exifSegment, Segment(0xe1, ExifPayload(DateSpec("2001:01:01")))})
        << "20090628";
    QTest::newRow("Exif beyond the first 64 KiB")
        << "a.jpg" << SpliceAfterSoi(jpeg, {Comments(100000), exifSegment}) << "20090628";
    // The Exif segment starts behind the 2 bytes of SOI and the comments, at 64 KiB less half its
    // own size, so the mark falls in its middle.
    const qsizetype across = 64 * 1024 - 2 - exifSegment.size() / 2;
    QTest::newRow("Exif across the 64 KiB mark")
        << "a.jpg" << SpliceAfterSoi(jpeg, {Comments(across), exifSegment}) << "20090628";
    for (const char* ext : {"JPG", "jpeg", "JPE", "jfif"})
        QTest::newRow(qPrintable(QStringLiteral("extension ") + ext))
            << QStringLiteral("a.") + ext << exif << "20090628";
    QTest::newRow("TIFF") << "a.tif" << tiff << "20090628";
    QTest::newRow("TIFF as .TIFF") << "a.TIFF" << tiff << "20090628";

    // DateTime on its own does not count as a capture date, so the file date is expected.
    ExifSpec dateTimeOnly;
    dateTimeOnly.dateTime = FullDate;
    QTest::newRow("DateTime without DateTimeOriginal")
        << "a.jpg" << ExifJpeg(dateTimeOnly) << fileDate;
    QTest::newRow("no EXIF") << "a.jpg" << jpeg << fileDate;
    QTest::newRow("blank EXIF date")
        << "a.jpg" << ExifJpeg(DateSpec(QByteArray("    \0", 5))) << fileDate;
    // A capture date counts only as eight digits of a real day; anything else is no date.
    for (const auto& [row, text] : std::initializer_list<std::pair<const char*, QByteArray>>{
             {"zero date", QByteArray("0000:00:00 00:00:00", 20)},
             {"blanks and colons", QByteArray("    :  :     :  :  ", 20)},
             {"NUL inside", QByteArray("2009:0\0:28 10:00:00", 20)},
             {"date cut short", QByteArray("2009:06", 8)},
             {"inline value", QByteArray("2009", 4)},
             {"month 13", QByteArray("2009:13:01 10:00:00", 20)},
             {"day 00", QByteArray("2009:06:00 10:00:00", 20)},
             {"day 32", QByteArray("2009:06:32 10:00:00", 20)},
             {"30 February", QByteArray("2009:02:30 10:00:00", 20)},
             {"letters", QByteArray("YYYY:MM:DD HH:MM:SS", 20)},
             {"sign", QByteArray("+009:06:28 10:00:00", 20)}})
        QTest::newRow(row) << "a.jpg" << ExifJpeg(DateSpec(text)) << fileDate;
    // The extension picks the format to read, not the content: in this row and the next two the
    // EXIF date is there but must not be found.
    QTest::newRow("JPEG named .png") << "a.png" << exif << fileDate;
    QTest::newRow("JPEG named .tif") << "a.tif" << exif << fileDate;
    QTest::newRow("TIFF named .jpg") << "a.jpg" << tiff << fileDate;
    QTest::newRow("no extension") << "jpg" << exif << fileDate;
    // The last dot of the path belongs to the folder, so the file itself has no extension.
    QTest::newRow("dot in the folder only") << "d.jpg/a" << exif << fileDate;
    // The file ends five bytes into the date, after "2009:". A partly read date must lead to the
    // file date.
    QTest::newRow("truncated in the Exif segment")
        << "a.jpg" << exif.left(exif.indexOf(FullDate) + 5) << fileDate;
    ExifSpec loop = DateSpec(FullDate);
    // Offset 8 lies right behind the 8-byte TIFF header. Following the pointer leads back to the
    // first directory, so reading must come to an end without a capture date.
    loop.exifIfdPointer = 8;
    QTest::newRow("Exif IFD pointing at IFD0") << "a.jpg" << ExifJpeg(loop) << fileDate;
    // A JPEG segment length counts its own two bytes, so 0 is invalid. The walk must stop there
    // and not reach the good Exif segment behind it.
    QTest::newRow("segment length 0")
        << "a.jpg" << SpliceAfterSoi(jpeg, {QByteArray("\xff\xe0\x00\x00", 4), exifSegment})
        << fileDate;
    // An empty file still exists and can be read, so it has a file date, unlike a missing one.
    QTest::newRow("empty file") << "a.jpg" << QByteArray() << fileDate;
}

void TestPictureDate::pictureDate()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    if (name.contains(u'/'))
        QVERIFY(QDir(dir.path()).mkpath(name.section(u'/', 0, 0)));
    QVERIFY(WriteFile(path, bytes));
    // The times are set after the write, which would otherwise replace them with the current time.
    QVERIFY(SetFileTimes(path, FileTime, FileTime));
    QCOMPARE(PictureDate(path), std::optional<QString>(expected));
}

// The rows sit on both sides of the limits of a DOS date, whose 7-bit year counts from 1980 and so
// ends at 1980 + 127 = 2107. Beyond them no date is expected, not the nearest valid one. Times are
// local: midnight and the last second must both stay on their own day.
void TestPictureDate::fileDate_data()
{
    QTest::addColumn<QDateTime>("lastWrite");
    QTest::addColumn<std::optional<QString>>("expected");
    const auto at = [](int y, int m, int d, QTime t) { return QDateTime(QDate(y, m, d), t); };
    QTest::newRow("midnight") << at(2009, 6, 28, QTime(0, 0)) << std::optional<QString>("20090628");
    QTest::newRow("last second of the day")
        << at(2009, 6, 28, QTime(23, 59, 59)) << std::optional<QString>("20090628");
    QTest::newRow("first DOS day")
        << at(1980, 1, 1, QTime(0, 0)) << std::optional<QString>("19800101");
    QTest::newRow("last DOS day") << at(2107, 12, 31, QTime(12, 0))
                                  << std::optional<QString>("21071231");
    QTest::newRow("before 1980") << at(1979, 12, 31, QTime(23, 59, 59)) << std::optional<QString>();
    QTest::newRow("after 2107") << at(2108, 1, 1, QTime(0, 0)) << std::optional<QString>();
}

void TestPictureDate::fileDate()
{
    QFETCH(QDateTime, lastWrite);
    QFETCH(std::optional<QString>, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath("a.jpg");
    // A picture without EXIF, so that the last-write time decides the result.
    QVERIFY(WriteFile(path, PlainJpeg()));
    QVERIFY(SetFileTimes(path, lastWrite, FileTime));
    QCOMPARE(PictureDate(path), expected);
}

void TestPictureDate::noDateForAMissingFile()
{
    QTemporaryDir dir;
    QCOMPARE(PictureDate(dir.filePath("gone.jpg")), std::optional<QString>());
    QCOMPARE(PictureDate(QString()), std::optional<QString>());
}

void TestPictureDate::noDateForAnUnreadableFile()
{
    // Permissions do not stop root from reading, so the test would fail there for no fault of the
    // code.
    if (geteuid() == 0)
        QSKIP("root reads every file");
    QTemporaryDir dir;
    const QString path = dir.filePath("locked.jpg");
    QVERIFY(WriteFile(path, ExifJpeg(DateSpec(FullDate))));
    // The file exists and has a last-write time, yet no date is expected: the file date replaces a
    // missing capture date, not a failed read.
    QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    QCOMPARE(PictureDate(path), std::optional<QString>());
}

void TestPictureDate::keptFactsAreThoseRead_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QDateTime>("lastWrite");
    QTest::addColumn<qint64>("clockOffset");
    ExifSpec withCamera = DateSpec(FullDate);
    withCamera.model = QByteArray("Camera X", 9);
    QTest::newRow("capture date and camera") << ExifJpeg(withCamera) << FileTime << qint64(0);
    // Midnight is a day boundary, where a clock offset can change the date as well as the time.
    QTest::newRow("capture at midnight, offset")
        << ExifJpeg(DateSpec(QByteArray("2009:06:28 00:00:00", 20))) << FileTime << qint64(-60);
    // The cache must also return facts that rest on the file date, including a year for which
    // fileDate_data() expects no date.
    QTest::newRow("file date") << PlainJpeg() << FileTime << qint64(0);
    QTest::newRow("file date past the DOS years")
        << PlainJpeg() << QDateTime(QDate(2108, 1, 1), QTime(0, 0)) << qint64(0);
}

// The facts a pass after the first takes from the cache are those the file gives.
void TestPictureDate::keptFactsAreThoseRead()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QDateTime, lastWrite);
    QFETCH(qint64, clockOffset);
    QTemporaryDir dir;
    const QString path = dir.filePath("a.jpg");
    QVERIFY(WriteFile(path, bytes));
    QVERIFY(SetFileTimes(path, lastWrite, FileTime));
    // Read straight from the file with the same offset, as the reference for every pass.
    const PictureFacts read = ReadPictureFacts(path, clockOffset);
    FactsCache cache;
    // The cache starts empty, so the first pass has nothing kept to draw on. The third checks that
    // the facts still hold after a pass that could use kept ones.
    for (int pass = 0; pass < 3; ++pass) {
        cache.beginPass();
        const PictureFacts kept = cache.read(dir.path() + QLatin1Char('/'), "a.jpg", clockOffset);
        QCOMPARE(kept.Taken, read.Taken);
        QCOMPARE(kept.Date, read.Date);
        QCOMPARE(kept.Time, read.Time);
        QCOMPARE(kept.FileDate, read.FileDate);
        QCOMPARE(kept.Camera, read.Camera);
    }
}

QTEST_GUILESS_MAIN(TestPictureDate)
#include "test_picturedate.moc"
