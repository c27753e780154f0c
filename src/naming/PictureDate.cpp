#include "PictureDate.h"

#include "FileSource.h"
#include "NameComposer.h"
#include "catalogue/FileInfo.h"
#include "formats/CaptureDate.h"
#include "formats/FileKind.h"
#include "platform/FileStatus.h"
#include "platform/FolderLooks.h"

#include <QDate>
#include <algorithm>
#include <ctime>

namespace {

// The capture-date text and the camera model, read as the kind that the extension names.
exif::Facts CaptureFacts(int fd, const QString& path)
{
    exif::FileSource source(fd);
    return formats::CaptureFacts(source, formats::KindOfFile(path));
}

QString Latin1(const std::string& text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

// The day that eight digits YYYYMMDD name, when it is a real one.
QDate RealDay(const QString& digits)
{
    if (digits.size() != 8 || !std::all_of(digits.cbegin(), digits.cend(),
                                           [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return {};
    // QDate has no year 0, and knows the length of each month.
    return QDate(digits.mid(0, 4).toInt(), digits.mid(4, 2).toInt(), digits.mid(6, 2).toInt());
}

// When the capture-date text says the picture was taken: the day its first word gives, which must
// be a real one, at the time of day its second word gives (midnight without one). Camera makers
// write zeros, blanks and colons, or a cut value where they know no date: no date at all.
std::optional<QDateTime> ExifTaken(const QString& exifText)
{
    const QString text = TrimText(exifText);
    const QDate day = RealDay(CompactDate(FirstWord(text)));
    if (!day.isValid())
        return std::nullopt;
    const QTime time = QTime::fromString(text.section(u' ', 1, 1), QStringLiteral("HH:mm:ss"));
    return QDateTime(day, time.isValid() ? time : QTime(0, 0));
}

// The digits of a day of a four-digit year, YYYYMMDD, and of a time of day, HHMMSS, each made
// as one number's: one text, not three joined.
void SetDigits(PictureFacts& facts, int year, int month, int day, int hour, int minute, int second)
{
    facts.Date = ZeroPadded(year * 10000 + month * 100 + day, 8);
    facts.Time = ZeroPadded(hour * 10000 + minute * 100 + second, 6);
}

// The same of a moment; a year of other than four digits is written as QDate writes it.
void SetDigits(PictureFacts& facts, QDate day, QTime time)
{
    // The calendar worked out once for all three fields.
    int year = 0, month = 0, dayOfMonth = 0;
    day.getDate(&year, &month, &dayOfMonth);
    const bool fourDigits = year >= 1 && year <= 9999;
    SetDigits(facts, fourDigits ? year : 0, month, dayOfMonth, time.hour(), time.minute(),
              time.second());
    if (!fourDigits)
        facts.Date = day.toString(u"yyyyMMdd");
}

} // namespace

QString FirstWord(const QString& text)
{
    const qsizetype blank = text.indexOf(u' ');
    return blank < 0 ? text : text.left(blank);
}

QString CompactDate(const QString& word)
{
    if (word.contains(u':'))
        return word.mid(0, 4) + word.mid(5, 2) + word.mid(8, 2);
    return word.mid(6, 4) + word.mid(3, 2) + word.mid(0, 2);
}

PictureFacts ReadPictureFacts(const QString& path, qint64 clockOffset, platform::FolderLooks* looks)
{
    const platform::ReadOnlyFile file =
        looks ? platform::ReadOnlyFile(path, *looks) : platform::ReadOnlyFile(path);
    return ReadPictureFacts(file, path, clockOffset);
}

PictureFacts ReadPictureFacts(const platform::ReadOnlyFile& file, const QString& path,
                              qint64 clockOffset)
{
    PictureFacts facts;
    if (!file.isOpen())
        return facts;
    const exif::Facts read = CaptureFacts(file.descriptor(), path);
    facts.Camera = Latin1(read.Model);
    // No capture-date text, as in most files without one, needs no reading.
    const std::optional<QDateTime> taken =
        read.Date.empty() ? std::nullopt : ExifTaken(Latin1(read.Date));
    if (taken) {
        // A camera's clock knows no summer time: the offset moves the time as it was written.
        const QDateTime moved =
            QDateTime(taken->date(), taken->time(), Qt::UTC).addSecs(clockOffset);
        facts.Taken = QDateTime(moved.date(), moved.time());
        SetDigits(facts, facts.Taken->date(), facts.Taken->time());
        return facts;
    }
    facts.FileDate = true;
    const std::optional<platform::FileTime> written = file.lastWrite();
    if (!written)
        return facts;
    // A moment, only ever compared: kept in UTC, it needs no time-zone lookup.
    facts.Taken = QDateTime::fromSecsSinceEpoch(written->Seconds, Qt::UTC);
    // The last write in local time, within the years that a DOS date can hold. The calendar's
    // fields give the digits: a local time made of them again would cost a time-zone lookup.
    struct tm local;
    if (LocalDosTime(time_t(written->Seconds), local))
        SetDigits(facts, local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                  local.tm_min, local.tm_sec);
    return facts;
}

std::optional<QString> PictureDate(const QString& path, bool* fileDateUsed)
{
    const PictureFacts facts = ReadPictureFacts(path);
    if (fileDateUsed)
        *fileDateUsed = facts.FileDate;
    return facts.Date;
}

std::optional<QDateTime> PictureDateTime(const QString& path)
{
    return ReadPictureFacts(path).Taken;
}

QString ZeroPadded(int value, int width)
{
    QString text(width, u'0');
    QChar* digits = text.data();
    for (int i = width - 1; i >= 0 && value > 0; --i, value /= 10)
        digits[i] = QChar(u'0' + value % 10);
    return text;
}
