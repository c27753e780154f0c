#include "PictureDate.h"

#include "ExifReader.h"
#include "FileSource.h"
#include "NameComposer.h"
#include "catalogue/fileinfo.h"
#include "platform/FileStatus.h"

#include <QDate>
#include <ctime>

namespace {

exif::Format FormatOfPath(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    if (dot < 0 || path.indexOf(u'/', dot) >= 0)
        return exif::Format::Unknown;
    return exif::FormatOfExtension(path.mid(dot + 1).toLatin1().toStdString());
}

// The EXIF capture-date text, read only when the content is of the format that the extension
// names.
QString ExifDateText(int fd, const QString& path)
{
    const exif::Format format = FormatOfPath(path);
    if (format == exif::Format::Unknown)
        return {};
    exif::FileSource source(fd);
    if (exif::FormatOfContent(source) != format)
        return {};
    const std::string text = exif::DateTimeOriginal(source, format);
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

std::optional<QString> PictureDate(const QString& path)
{
    const platform::ReadOnlyFile file(path);
    if (!file.isOpen())
        return std::nullopt;
    const QString text = TrimText(ExifDateText(file.descriptor(), path));
    if (!text.isEmpty())
        return CompactDate(FirstWord(text));
    return FileDate(file);
}

std::optional<QDateTime> PictureDateTime(const QString& path)
{
    const platform::ReadOnlyFile file(path);
    if (!file.isOpen())
        return std::nullopt;
    const QDateTime taken = QDateTime::fromString(TrimText(ExifDateText(file.descriptor(), path)),
                                                  QStringLiteral("yyyy:MM:dd HH:mm:ss"));
    if (taken.isValid())
        return taken;
    const std::optional<platform::FileTime> written = file.lastWrite();
    if (!written)
        return std::nullopt;
    return QDateTime::fromSecsSinceEpoch(written->Seconds);
}
