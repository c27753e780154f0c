#include "PictureDate.h"

#include "ExifReader.h"
#include "FileSource.h"
#include "NameComposer.h"
#include "catalogue/fileinfo.h"

#include <QDate>
#include <QFile>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class FileHandle
{
public:
    explicit FileHandle(const QString& path)
        // Non-blocking, so that a pipe put in the place of a picture cannot hang the open.
        : fd(open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK))
    {
    }
    ~FileHandle()
    {
        if (fd >= 0)
            close(fd);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    const int fd;
};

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
std::optional<QString> FileDate(int fd)
{
    struct stat st;
    struct tm local;
    if (fstat(fd, &st) != 0 || !LocalDosTime(st.st_mtim.tv_sec, local))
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
    const FileHandle file(path);
    if (file.fd < 0)
        return std::nullopt;
    const QString text = TrimText(ExifDateText(file.fd, path));
    if (!text.isEmpty())
        return CompactDate(FirstWord(text));
    return FileDate(file.fd);
}

std::optional<QDateTime> PictureDateTime(const QString& path)
{
    const FileHandle file(path);
    if (file.fd < 0)
        return std::nullopt;
    const QDateTime taken = QDateTime::fromString(TrimText(ExifDateText(file.fd, path)),
                                                  QStringLiteral("yyyy:MM:dd HH:mm:ss"));
    if (taken.isValid())
        return taken;
    struct stat st;
    if (fstat(file.fd, &st) != 0)
        return std::nullopt;
    return QDateTime::fromSecsSinceEpoch(st.st_mtim.tv_sec);
}
