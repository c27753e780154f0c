/*
 * Owns one descriptor on an exclusively locked file, from opening to destruction. Create and
 * OpenExisting each get a descriptor and pass it through locked(), which gives it back or closes
 * it and returns -1, so a failure yields an object that is not open. Appended bytes go straight to
 * the system, and sync() then makes them durable.
 */
#include "LockedFile.h"

#include "FileStatus.h"
#include "PathCodec.h"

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
        // One call may take only part: of 100 bytes it may write 60, and the next turn offers the
        // other 40. After an error, what was already written stays in the file.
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

// Locks an open file; closes it and says why when it cannot.
int locked(int fd, QString& error)
{
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        return fd;
    // The text is made before the close, which could change errno.
    error = errno == EWOULDBLOCK ? LockedFile::HeldElsewhere() : qt_error_string(errno);
    ::close(fd);
    return -1;
}

} // namespace

QString LockedFile::HeldElsewhere()
{
    return QStringLiteral("another Quentora is using it");
}

QString LockedFile::NotRegular()
{
    return QStringLiteral("not a regular file");
}

LockedFile LockedFile::Create(const QString& path, QString& error)
{
    const int fd = ::open(EncodePath(path).constData(),
                          O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = qt_error_string(errno);
        return {};
    }
    return LockedFile(locked(fd, error));
}

LockedFile LockedFile::OpenExisting(const QString& path, QString& error)
{
    // Only a regular file is opened: opening a device or a pipe could block or act.
    const std::optional<FileStatus> entry = EntryStatusOf(path);
    if (!entry) {
        error = qt_error_string(errno);
        return {};
    }
    if (!IsRegular(*entry)) {
        error = LockedFile::NotRegular();
        return {};
    }
    // The entry may have been replaced since it was looked at: a link now fails with ELOOP, and a
    // pipe cannot block the open.
    const int fd = ::open(EncodePath(path).constData(),
                          O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = errno == ELOOP ? LockedFile::NotRegular() : qt_error_string(errno);
        return {};
    }
    struct stat st;
    // Checks the opened file itself, which no later change at the path can swap.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = LockedFile::NotRegular();
        ::close(fd);
        return {};
    }
    return LockedFile(locked(fd, error));
}

LockedFile::LockedFile(LockedFile&& other) noexcept : fd_(other.fd_)
{
    other.fd_ = -1;
}

LockedFile& LockedFile::operator=(LockedFile&& other) noexcept
{
    // The descriptor held before, and its lock, pass to `other` and last until that is destroyed.
    std::swap(fd_, other.fd_);
    return *this;
}

LockedFile::~LockedFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

qint64 LockedFile::size() const
{
    struct stat st;
    return ::fstat(fd_, &st) == 0 ? qint64(st.st_size) : -1;
}

std::optional<QByteArray> LockedFile::readStart(qint64 maxBytes) const
{
    // The whole of `maxBytes` is allocated up front, however short the file is.
    QByteArray bytes(maxBytes, Qt::Uninitialized);
    qint64 at = 0;
    while (at < maxBytes) {
        const ssize_t n = ::pread(fd_, bytes.data() + at, size_t(maxBytes - at), at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        at += n;
    }
    bytes.truncate(at);
    return bytes;
}

std::optional<QByteArray> LockedFile::readAll(qint64 maxBytes) const
{
    return ReadAllOf(fd_, maxBytes);
}

QString LockedFile::append(const QByteArray& bytes)
{
    // Moves to the end before each write, as the file is not opened with O_APPEND.
    if (::lseek(fd_, 0, SEEK_END) < 0)
        return qt_error_string(errno);
    return writeAll(fd_, bytes);
}

QString LockedFile::sync()
{
    // fdatasync also writes the new file size, needed to read the data back, but can leave out the
    // timestamps.
    return ::fdatasync(fd_) == 0 ? QString() : qt_error_string(errno);
}

} // namespace platform
