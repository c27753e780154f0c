#pragma once

#include <QByteArray>
#include <QString>
#include <limits>
#include <optional>

namespace platform {

class FolderLooks;

// A point in time as the file system keeps it.
struct FileTime
{
    qint64 Seconds = 0; // since 1970, UTC
    quint32 Nanoseconds = 0;
};

// What the file system says of one entry (links followed).
struct FileStatus
{
    quint64 Device = 0;
    quint64 Inode = 0;
    unsigned Mode = 0; // type and permission bits, as st_mode
    unsigned Owner = 0;
    unsigned Group = 0;
    qint64 Size = 0;
    FileTime LastAccess;
    FileTime LastWrite;
    FileTime Creation; // birth time where the file system has one, else the status change
};

// Nothing when nothing can be found at `path`.
[[nodiscard]] std::optional<FileStatus> StatusOf(const QString& path);
// The status of the entry at `path` itself: a link is not followed.
[[nodiscard]] std::optional<FileStatus> EntryStatusOf(const QString& path);
// The status of `name` in the folder open as the descriptor `folder` (AT_FDCWD: the current
// folder), `flags` as statx takes them; nothing when nothing is found there.
[[nodiscard]] std::optional<FileStatus> StatusAt(int folder, const char* name, int flags = 0);
// True when the status is that of a regular file.
[[nodiscard]] bool IsRegular(const FileStatus& status);

// A file opened for reading, never blocking on a pipe or device that took a file's place;
// closed when it goes.
class ReadOnlyFile
{
public:
    explicit ReadOnlyFile(const QString& path);
    // The same, opened through the handle `looks` keeps on its folder; closed, it is left to
    // them to close with others, so they outlive it.
    ReadOnlyFile(const QString& path, FolderLooks& looks);
    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    [[nodiscard]] bool isOpen() const { return fd_ >= 0; }
    [[nodiscard]] int descriptor() const { return fd_; }
    // What the open file is, looked at once and kept; nothing when it cannot be read.
    [[nodiscard]] std::optional<FileStatus> status() const;
    // The last-write time of the open file; nothing when it cannot be read.
    [[nodiscard]] std::optional<FileTime> lastWrite() const;

private:
    int fd_;
    FolderLooks* looks_ = nullptr; // closes the file when it was opened through them
    mutable std::optional<std::optional<FileStatus>> status_;
};

// Everything an open file holds, from its start; nothing when it cannot be read or holds more
// than `maxBytes`.
[[nodiscard]] std::optional<QByteArray>
ReadAllOf(int descriptor, qint64 maxBytes = std::numeric_limits<qint64>::max());

// The whole content of the regular file at `path`, read without ever blocking; nothing when
// it is not a regular file, is larger than `maxBytes` or cannot be read.
[[nodiscard]] std::optional<QByteArray>
ReadRegularFile(const QString& path, qint64 maxBytes = std::numeric_limits<qint64>::max());

} // namespace platform
