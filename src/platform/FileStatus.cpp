/*
 * Reads the status and contents of files. Status lookups end in StatusAt, whose flags decide
 * whether links are followed or an open descriptor itself is asked. ReadOnlyFile holds one
 * descriptor and remembers its status; whole-file reads check the descriptor, not the path, then
 * fill a bounded buffer. Failures come back as nothing, without a reason.
 */
#include "FileStatus.h"

#include "FolderLooks.h"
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

std::optional<FileStatus> StatusWith(const QString& path, int flags)
{
    const QByteArray encoded = EncodePath(path);
    if (encoded.isEmpty())
        return std::nullopt;
    return StatusAt(AT_FDCWD, encoded.constData(), flags);
}

} // namespace

std::optional<FileStatus> StatusAt(int folder, const char* name, int flags)
{
    struct statx st = {};
    if (::statx(folder, name, flags, STATX_BASIC_STATS | STATX_BTIME, &st) != 0)
        return std::nullopt;
    // makedev joins the two halves into the number stat gives as st_dev, so devices from either
    // call compare equal. Where no birth time is reported, the status-change time stands in.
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

std::optional<FileStatus> StatusOf(const QString& path)
{
    return StatusWith(path, 0);
}

std::optional<FileStatus> EntryStatusOf(const QString& path)
{
    return StatusWith(path, AT_SYMLINK_NOFOLLOW);
}

bool IsRegular(const FileStatus& status)
{
    return S_ISREG(status.Mode);
}

// Without O_NONBLOCK, opening a pipe that has no writer would wait for one.
ReadOnlyFile::ReadOnlyFile(const QString& path)
    : fd_(::open(EncodePath(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY))
{
}

// `looks` must outlive this object, whose destructor hands the descriptor back to it.
ReadOnlyFile::ReadOnlyFile(const QString& path, FolderLooks& looks)
    : fd_(looks.openForReading(path)), looks_(&looks)
{
}

ReadOnlyFile::~ReadOnlyFile()
{
    if (fd_ < 0)
        return;
    if (looks_)
        looks_->closeLater(fd_);
    else
        ::close(fd_);
}

std::optional<FileStatus> ReadOnlyFile::status() const
{
    // The outer optional says whether the status was asked for, the inner holds the answer: a
    // failure is remembered too, and later changes to the file go unseen.
    if (!status_)
        status_ = fd_ < 0 ? std::nullopt : StatusAt(fd_, "", AT_EMPTY_PATH);
    return *status_;
}

std::optional<FileTime> ReadOnlyFile::lastWrite() const
{
    const std::optional<FileStatus> st = status();
    return st ? std::optional(st->LastWrite) : std::nullopt;
}

std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 maxBytes)
{
    const ReadOnlyFile file(path);
    struct stat st;
    if (!file.isOpen() || ::fstat(file.descriptor(), &st) != 0 || !S_ISREG(st.st_mode) ||
        st.st_size > maxBytes)
        return std::nullopt;
    return ReadAllOf(file.descriptor(), maxBytes);
}

std::optional<QByteArray> ReadAllOf(int descriptor, qint64 maxBytes)
{
    // Read straight into bytes sized by the file, so that a large picture is neither copied
    // through a small buffer nor moved as the bytes grow; a file growing meanwhile still ends
    // up whole.
    struct stat st;
    const qint64 expected = ::fstat(descriptor, &st) == 0 ? qint64(st.st_size) : 0;
    if (expected > maxBytes)
        return std::nullopt;
    // The spare byte lets the end be found without growing: a 10-byte file gets 11, the first read
    // takes 10, the second returns 0.
    QByteArray bytes(expected + 1, Qt::Uninitialized);
    qint64 at = 0;
    for (;;) {
        if (at > maxBytes)
            return std::nullopt;
        // Grows to maxBytes + 1 at most, just enough to notice a file over the limit: with a limit
        // of 10, 4 becomes 8, then 11.
        if (at == bytes.size())
            bytes.resize(bytes.size() > maxBytes / 2 ? maxBytes + 1 : bytes.size() * 2);
        const ssize_t n = ::pread(descriptor, bytes.data() + at, size_t(bytes.size() - at), at);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return std::nullopt;
        }
        if (n == 0) {
            bytes.truncate(at);
            return bytes;
        }
        at += n;
    }
}

} // namespace platform
