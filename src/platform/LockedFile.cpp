#include "LockedFile.h"

#include "FileStatus.h"
#include "PathCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

QString writeAll(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return qt_error_string(errno);
        }
        data += n;
        left -= n;
    }
    return {};
}

void syncFolder(const QString& folder)
{
    const int fd = ::open(EncodePath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        (void)::fsync(fd);
        ::close(fd);
    }
}

// The folders of `folder` and above that do not exist yet, the outermost first.
QStringList missingFolders(const QString& folder)
{
    QStringList missing;
    for (QString f = folder; !f.isEmpty() && !QFileInfo::exists(f); f = QFileInfo(f).path()) {
        missing.prepend(f);
        if (f == QFileInfo(f).path())
            break;
    }
    return missing;
}

} // namespace

LockedFile LockedFile::Open(const QString& path, QString& error)
{
    const QString folder = QFileInfo(path).path();
    const QStringList made = missingFolders(folder);
    if (!QDir().mkpath(folder)) {
        error = QStringLiteral("cannot create the folder ") + folder;
        return {};
    }
    const QByteArray encoded = EncodePath(path);
    int fd = ::open(encoded.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    const bool created = fd >= 0;
    if (!created && errno == EEXIST)
        fd = ::open(encoded.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        error = qt_error_string(errno);
        return {};
    }
    // A journal just made keeps its name through a power cut as its records do: each folder
    // made for it is synced in its parent, and the journal in its folder.
    for (const QString& f : made)
        syncFolder(QFileInfo(f).path());
    if (created)
        syncFolder(folder);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        error = errno == EWOULDBLOCK ? QStringLiteral("another Quentora is using it")
                                     : qt_error_string(errno);
        ::close(fd);
        return {};
    }
    return LockedFile(fd);
}

LockedFile::LockedFile(LockedFile&& other) noexcept : fd_(other.fd_)
{
    other.fd_ = -1;
}

LockedFile& LockedFile::operator=(LockedFile&& other) noexcept
{
    std::swap(fd_, other.fd_);
    return *this;
}

LockedFile::~LockedFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

std::optional<QByteArray> LockedFile::readAll() const
{
    return ReadAllOf(fd_);
}

QString LockedFile::replace(const QByteArray& bytes)
{
    if (::ftruncate(fd_, 0) != 0 || ::lseek(fd_, 0, SEEK_SET) != 0)
        return qt_error_string(errno);
    if (QString e = writeAll(fd_, bytes); !e.isEmpty())
        return e;
    return sync();
}

QString LockedFile::append(const QByteArray& bytes)
{
    if (::lseek(fd_, 0, SEEK_END) < 0)
        return qt_error_string(errno);
    return writeAll(fd_, bytes);
}

QString LockedFile::sync()
{
    return ::fdatasync(fd_) == 0 ? QString() : qt_error_string(errno);
}

} // namespace platform
