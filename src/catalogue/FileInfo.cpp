#include "FileInfo.h"

#include "TypeGlobs.h"
#include "TypeNames.h"
#include "platform/FileStatus.h"

#include <QDate>
#include <QLocale>
#include <QThreadPool>
#include <QTime>
#include <algorithm>
#include <limits>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace {

constexpr qint64 SecondsPerDay = 86400;

const qint64 DayZero = QDate(1899, 12, 30).toJulianDay();

// Local time with the DOS format's even seconds and 1980..2107 range; 0 outside that range.
TDateTime FromFileTime(const platform::FileTime& ts)
{
    struct tm local = {};
    if (!LocalDosTime(time_t(ts.Seconds), local))
        return 0;
    const qint64 days =
        QDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday).toJulianDay() - DayZero;
    const int secondOfDay = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec / 2 * 2;
    return double(days) + double(secondOfDay) / SecondsPerDay;
}

// The long time format without its time zone: a file's time is shown in local time, and the
// zone of today would be wrong for a time on the other side of a daylight-saving change.
QString TimeFormatWithoutZone(const QString& format)
{
    QString out;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        if (quoted || c != QLatin1Char('t'))
            out += c;
    }
    out.remove(QStringLiteral("()"));
    out.remove(QStringLiteral("[]"));
    return out.simplified();
}

// The user's formats, worked out once per thread: a listing formats thousands of dates, and
// asking the system locale for a format each time costs more than the formatting.
struct UserFormats
{
    QLocale Locale = QLocale::system();
    QString Date = Locale.dateFormat(QLocale::ShortFormat);
    QString Time = TimeFormatWithoutZone(Locale.timeFormat(QLocale::LongFormat));
    // Files listed together are mostly of a few days, and files copied together of a few
    // seconds: the last day's text and the last whole text are kept.
    qint64 Day = std::numeric_limits<qint64>::min();
    QString DayText;
    qint64 Seconds = std::numeric_limits<qint64>::min();
    QString Text;
};

} // namespace

bool LocalDosTime(time_t seconds, struct tm& local)
{
    if (!localtime_r(&seconds, &local))
        return false;
    const int year = local.tm_year + 1900;
    return year >= 1980 && year <= 2107;
}

QString DateTimeText(TDateTime value)
{
    const qint64 totalSeconds = qRound64(value * SecondsPerDay);
    thread_local UserFormats user;
    if (totalSeconds == user.Seconds)
        return user.Text;
    qint64 days = totalSeconds / SecondsPerDay;
    qint64 secondOfDay = totalSeconds % SecondsPerDay;
    if (secondOfDay < 0) {
        secondOfDay += SecondsPerDay;
        --days;
    }
    if (days != user.Day) {
        user.Day = days;
        user.DayText = user.Locale.toString(QDate::fromJulianDay(DayZero + days), user.Date);
    }
    user.Seconds = totalSeconds;
    user.Text = secondOfDay == 0
                    ? user.DayText
                    : user.DayText + QLatin1Char(' ') +
                          user.Locale.toString(QTime(0, 0).addSecs(int(secondOfDay)), user.Time);
    return user.Text;
}

QString AttrText(quint32 attributes)
{
    static const struct
    {
        quint32 bit;
        char letter;
    } letters[] = {
        {faDirectory, 'd'}, {faReadOnly, 'r'}, {faHidden, 'h'}, {faSysFile, 's'}, {faArchive, 'a'}};
    QString text;
    for (const auto& l : letters)
        if (attributes & l.bit)
            text += QLatin1Char(l.letter);
    return text;
}

void LoadTypeDatabaseInBackground()
{
    QThreadPool::globalInstance()->start([] {
        FileInfo info;
        (void)info.typeName(QStringLiteral("a.jpg"), false);
    });
}

FileInfo::FileInfo(bool namesTypes) : namesTypes_(namesTypes), uid_(geteuid()), gid_(getegid())
{
    const int count = getgroups(0, nullptr);
    if (count > 0) {
        groups_.resize(count);
        groups_.resize(std::max(0, getgroups(count, groups_.data())));
    }
}

// The read-only bit of the Windows world: the write bit of the class (owner, group, others)
// the user belongs to is clear. Mode bits, not access(), so root sees the same as anyone.
bool FileInfo::isReadOnly(uid_t owner, gid_t group, unsigned mode) const
{
    if (owner == uid_)
        return !(mode & S_IWUSR);
    if (group == gid_ || std::find(groups_.begin(), groups_.end(), group) != groups_.end())
        return !(mode & S_IWGRP);
    return !(mode & S_IWOTH);
}

TDateTime LastAccessDate(const platform::FileStatus& status)
{
    return FromFileTime(status.LastAccess);
}

bool FileInfo::GetInfo(const QString& path, FileInfoRecord& rec)
{
    const std::optional<platform::FileStatus> st = looks_.statusOf(path);
    if (!st)
        return false;

    const bool isDir = S_ISDIR(st->Mode);
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString name = slash < 0 || slash + 1 == path.size() ? path : path.mid(slash + 1);

    quint32 attributes = 0;
    if (isDir)
        attributes |= faDirectory;
    if (isReadOnly(st->Owner, st->Group, st->Mode))
        attributes |= faReadOnly;
    if (name.startsWith(QLatin1Char('.')))
        attributes |= faHidden;

    rec.DisplayName = name;
    rec.TypeName = typeName(name, isDir);
    rec.Attributes = attributes;
    rec.AttrText = AttrText(attributes);
    rec.Size = st->Size;
    rec.CreationTime = localTime(st->Creation);
    rec.LastAccessTime = localTime(st->LastAccess);
    rec.LastWriteTime = localTime(st->LastWrite);
    rec.IconIndex = -1;
    rec.Identity = {st->Device, st->Inode};
    return true;
}

TDateTime FileInfo::localTime(const platform::FileTime& time)
{
    if (time.Seconds != lastSeconds_) {
        lastSeconds_ = time.Seconds;
        lastTime_ = FromFileTime(time);
    }
    return lastTime_;
}

QString FileInfo::typeName(const QString& name, bool isDir)
{
    if (!namesTypes_)
        return {};
    if (isDir) {
        if (folderTypeName_.isNull())
            folderTypeName_ = mimeDb_.mimeTypeForName(QStringLiteral("inode/directory")).comment();
        return folderTypeName_;
    }
    // Matching a name against the MIME globs costs far more than a stat. Where only "*.ext"
    // globs can match, the part from the last dot decides, and the answer is kept by it.
    if (WholeNameMayDecideType(name))
        return describedType(name);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString suffix = dot < 0 ? QString() : name.mid(dot);
    auto it = suffixTypeNames_.constFind(suffix);
    if (it == suffixTypeNames_.constEnd())
        it = suffixTypeNames_.insert(suffix, describedType(name));
    return *it;
}

quint32 FileInfo::typeIndex(const QString& name, bool isDir)
{
    if (!namesTypes_)
        return 0;
    if (isDir || WholeNameMayDecideType(name))
        return IndexOfTypeName(typeName(name, isDir));
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QStringView suffix = dot < 0 ? QStringView() : QStringView(name).mid(dot);
    if (!lastSuffixKnown_ || suffix != lastSuffix_) {
        lastSuffixIndex_ = IndexOfTypeName(typeName(name, false));
        lastSuffix_ = suffix.toString();
        lastSuffixKnown_ = true;
    }
    return lastSuffixIndex_;
}

std::optional<ListRow> FileInfo::listRow(const QString& folder, const QString& name)
{
    const std::optional<platform::FileStatus> st = looks_.statusOf(folder + name);
    if (!st)
        return std::nullopt;
    return ListRow{name,
                   folder,
                   typeIndex(name, S_ISDIR(st->Mode)),
                   st->Size,
                   localTime(st->LastAccess),
                   {},
                   {st->Device, st->Inode}};
}

QString FileInfo::describedType(const QString& name)
{
    // Reading a type's description is slower still; descriptions are kept by type.
    const QMimeType type = mimeDb_.mimeTypeForFile(name, QMimeDatabase::MatchExtension);
    auto it = typeNames_.constFind(type.name());
    if (it == typeNames_.constEnd())
        it = typeNames_.insert(type.name(), type.comment());
    return *it;
}
