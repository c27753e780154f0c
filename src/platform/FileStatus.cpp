#include "FileStatus.h"

#include "PathCodec.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace platform {
namespace {

FileTime TimeOf(const struct statx_timestamp& ts)
{
    return {qint64(ts.tv_sec), ts.tv_nsec};
}

} // namespace

std::optional<FileStatus> StatusOf(const QString& path)
{
    const QByteArray encoded = EncodePath(path);
    struct statx st = {};
    if (encoded.isEmpty() ||
        ::statx(AT_FDCWD, encoded.constData(), 0, STATX_BASIC_STATS | STATX_BTIME, &st) != 0)
        return std::nullopt;
    return FileStatus{makedev(st.stx_dev_major, st.stx_dev_minor),
                      st.stx_ino,
                      st.stx_mode,
                      st.stx_uid,
                      st.stx_gid,
                      qint64(st.stx_size),
                      TimeOf(st.stx_atime),
                      TimeOf(st.stx_mtime),
                      TimeOf((st.stx_mask & STATX_BTIME) ? st.stx_btime : st.stx_ctime)};
}

ReadOnlyFile::ReadOnlyFile(const QString& path)
    : fd_(::open(EncodePath(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK))
{
}

ReadOnlyFile::~ReadOnlyFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

std::optional<FileTime> ReadOnlyFile::lastWrite() const
{
    struct stat st;
    if (::fstat(fd_, &st) != 0)
        return std::nullopt;
    return FileTime{qint64(st.st_mtim.tv_sec), quint32(st.st_mtim.tv_nsec)};
}

std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 maxBytes)
{
    const ReadOnlyFile file(path);
    struct stat st;
    if (!file.isOpen() || ::fstat(file.descriptor(), &st) != 0 || !S_ISREG(st.st_mode) ||
        st.st_size > maxBytes)
        return std::nullopt;
    return ReadAllOf(file.descriptor());
}

std::optional<QByteArray> ReadAllOf(int descriptor)
{
    QByteArray bytes;
    char buffer[64 * 1024];
    off_t at = 0;
    for (;;) {
        const ssize_t n = ::pread(descriptor, buffer, sizeof buffer, at);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return std::nullopt;
        }
        if (n == 0)
            return bytes;
        bytes.append(buffer, n);
        at += n;
    }
}

} // namespace platform
