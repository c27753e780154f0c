#include "PictureDate.h"

#include "FileSource.h"
#include "NameComposer.h"
#include "catalogue/fileinfo.h"
#include "formats/CaptureDate.h"
#include "formats/FileKind.h"
#include "platform/FileStatus.h"

#include <QDate>
#include <ctime>

namespace {

// The capture-date text, read as the kind that the extension names.
QString CaptureText(int fd, const QString& path)
{
    exif::FileSource source(fd);
    const std::string text = formats::CaptureDateText(source, formats::KindOfFile(path));
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

// The last-write date in local time, within the years that a DOS date can hold.
std::optional<QString> FileDate(const platform::ReadOnlyFile& file)
{
    const std::optional<platform::FileTime> written = file.lastWrite();
    struct tm local;
    if (!written || !LocalDosTime(time_t(written->Seconds), local))
        return std::nullopt;
    return QDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday).toString(u"yyyyMMdd");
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

std::optional<QString> PictureDate(const QString& path, bool* fileDateUsed)
{
    const platform::ReadOnlyFile file(path);
    if (!file.isOpen())
        return std::nullopt;
    const QString text = TrimText(CaptureText(file.descriptor(), path));
    if (!text.isEmpty())
        return CompactDate(FirstWord(text));
    if (fileDateUsed)
        *fileDateUsed = true;
    return FileDate(file);
}

std::optional<QDateTime> PictureDateTime(const QString& path)
{
    const platform::ReadOnlyFile file(path);
    if (!file.isOpen())
        return std::nullopt;
    const QDateTime taken = QDateTime::fromString(TrimText(CaptureText(file.descriptor(), path)),
                                                  QStringLiteral("yyyy:MM:dd HH:mm:ss"));
    if (taken.isValid())
        return taken;
    const std::optional<platform::FileTime> written = file.lastWrite();
    if (!written)
        return std::nullopt;
    return QDateTime::fromSecsSinceEpoch(written->Seconds);
}
