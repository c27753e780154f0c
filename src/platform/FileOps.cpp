#include "FileOps.h"

#include "PathCodec.h"

#include <QByteArray>
#include <array>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

struct Faults
{
    std::function<void(const QString&, const QString&)> beforeRename;
    qint64 writeLimit = -1;
    bool noReplaceUnsupported = false;
};

Faults& faultState()
{
    static Faults f;
    return f;
}

QString systemText(int code)
{
    return qt_error_string(code);
}

void beforeRename(const QString& from, const QString& to)
{
    if (faultState().beforeRename)
        faultState().beforeRename(from, to);
}

// 0 or an errno.
int renameNoReplace(const char* from, const char* to)
{
    if (faultState().noReplaceUnsupported)
        return EINVAL;
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0 ? 0 : errno;
}

// Moves `from` to `to` in one step, never over an existing entry; 0 or an errno, EEXIST when
// something is at `to`.
int moveNoReplace(const QByteArray& from, const QByteArray& to)
{
    int code = renameNoReplace(from.constData(), to.constData());
    if (code != EINVAL && code != ENOSYS)
        return code;
    // The file system cannot rename without replacing; a hard link cannot replace either.
    if (::link(from.constData(), to.constData()) != 0)
        return errno;
    if (::unlink(from.constData()) == 0)
        return 0;
    code = errno;
    ::unlink(to.constData()); // both names are the one file: nothing is lost
    return code;
}

// Closes a descriptor on every way out.
class Fd
{
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    // Closes now, so that a failing close (a delayed write error) is seen; 0 or an errno.
    int close()
    {
        const int rc = ::close(fd_);
        fd_ = -1;
        return rc == 0 ? 0 : errno;
    }

private:
    int fd_;
};

// Removes the temporary file unless the copy got through.
class TempFile
{
public:
    explicit TempFile(QByteArray path) : path_(std::move(path)) {}
    ~TempFile()
    {
        if (!path_.isEmpty())
            ::unlink(path_.constData());
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    const QByteArray& path() const { return path_; }
    void release() { path_.clear(); }

private:
    QByteArray path_;
};

// Writes all of `size` bytes; 0 or an errno.
int writeAll(int fd, const char* data, qint64 size, qint64& written)
{
    while (size > 0) {
        qint64 chunk = size;
        const qint64 limit = faultState().writeLimit;
        if (limit >= 0 && written + chunk > limit) {
            chunk = limit - written;
            if (chunk <= 0)
                return ENOSPC;
        }
        const ssize_t n = ::write(fd, data, size_t(chunk));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += n;
        size -= n;
        written += n;
    }
    return 0;
}

// Copies the bytes of one open file into another; 0 or an errno.
int copyBytes(int from, int to)
{
    std::array<char, 128 * 1024> buffer;
    qint64 written = 0;
    for (;;) {
        const ssize_t n = ::read(from, buffer.data(), buffer.size());
        if (n == 0)
            return 0;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (const int rc = writeAll(to, buffer.data(), n, written))
            return rc;
    }
}

QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    if (slash == 0)
        return QByteArrayLiteral("/");
    return path.left(slash);
}

FileStamp stampOf(const struct stat& info)
{
    return {quint64(info.st_dev), quint64(info.st_ino), qint64(info.st_size),
            qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

// Everything after the temporary file exists: fill it, give it the source's times and
// permissions, make it durable and put it in place. 0 or an errno.
int fillAndPlace(int source, const struct stat& info, Fd& temp, const QByteArray& tempPath,
                 const QString& target, const CopyOptions& options)
{
    if (const int rc = copyBytes(source, temp.get()))
        return rc;
    if (::fchmod(temp.get(), info.st_mode & 07777) != 0)
        return errno;
    const std::array<timespec, 2> times{timespec{0, UTIME_NOW}, info.st_mtim};
    if (::futimens(temp.get(), times.data()) != 0)
        return errno;
    if (::fsync(temp.get()) != 0)
        return errno;
    if (options.BeforePlacing) {
        struct stat written;
        if (::fstat(temp.get(), &written) != 0)
            return errno;
        if (!options.BeforePlacing(stampOf(written)))
            return ECANCELED;
    }
    if (const int rc = temp.close())
        return rc;
    beforeRename(DecodePath(tempPath), target);
    return moveNoReplace(tempPath, EncodePath(target));
}

RenameResult resultOf(int code)
{
    if (code == 0)
        return {RenameStatus::Ok, {}};
    return {code == EEXIST ? RenameStatus::TargetExists : RenameStatus::Failed, systemText(code)};
}

RenameResult notRegular(const struct stat& info)
{
    return {RenameStatus::Failed,
            S_ISDIR(info.st_mode) ? systemText(EISDIR) : QStringLiteral("Not a regular file")};
}

} // namespace

RenameResult RenameNoReplace(const QString& from, const QString& to)
{
    beforeRename(from, to);
    return resultOf(moveNoReplace(EncodePath(from), EncodePath(to)));
}

RenameResult CopyNoReplace(const QString& source, const QString& target, const CopyOptions& options)
{
    const QByteArray to = EncodePath(target);
    struct stat existing;
    if (::lstat(to.constData(), &existing) == 0)
        return resultOf(EEXIST);

    const QByteArray from = EncodePath(source);
    struct stat info;
    if (::stat(from.constData(), &info) != 0)
        return resultOf(errno);
    if (!S_ISREG(info.st_mode))
        return notRegular(info);
    // A pipe swapped in after the test above must not block the open.
    Fd input(::open(from.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (input.get() < 0)
        return resultOf(errno);
    if (::fstat(input.get(), &info) != 0)
        return resultOf(errno);
    if (!S_ISREG(info.st_mode))
        return notRegular(info);

    QByteArray pattern = folderOf(to);
    if (!pattern.endsWith('/'))
        pattern += '/';
    pattern += ".quentora-";
    if (!options.TempTag.isEmpty())
        pattern += EncodePath(options.TempTag) + '-';
    pattern += "XXXXXX";
    Fd temp(::mkostemp(pattern.data(), O_CLOEXEC));
    if (temp.get() < 0)
        return resultOf(errno);
    TempFile guard(pattern);
    if (const int rc = fillAndPlace(input.get(), info, temp, pattern, target, options))
        return resultOf(rc);
    guard.release();
    return resultOf(0);
}

QString RemoveFile(const QString& path)
{
    return ::unlink(EncodePath(path).constData()) == 0 ? QString() : systemText(errno);
}

int RemoveFilesStartingWith(const QString& folder, const QString& prefix)
{
    const QByteArray start = EncodePath(prefix);
    DIR* dir = ::opendir(EncodePath(folder).constData());
    if (!dir)
        return 0;
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        if (!QByteArray(entry->d_name).startsWith(start))
            continue;
        struct stat info;
        if (::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode) && ::unlinkat(::dirfd(dir), entry->d_name, 0) == 0)
            ++removed;
    }
    ::closedir(dir);
    return removed;
}

std::optional<FileStamp> StampOf(const QString& path)
{
    struct stat info;
    if (::stat(EncodePath(path).constData(), &info) != 0)
        return std::nullopt;
    return stampOf(info);
}

bool DirectoryExists(const QString& path)
{
    struct stat info;
    return ::stat(EncodePath(path).constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool FileExists(const QString& path)
{
    struct stat info;
    return ::stat(EncodePath(path).constData(), &info) == 0 && !S_ISDIR(info.st_mode);
}

bool RegularFileExists(const QString& path)
{
    struct stat info;
    return ::stat(EncodePath(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

QString DirectoryError(const QString& path)
{
    const QByteArray name = EncodePath(path);
    struct stat info;
    if (::stat(name.constData(), &info) != 0)
        return systemText(errno);
    if (!S_ISDIR(info.st_mode))
        return systemText(ENOTDIR);
    if (::access(name.constData(), X_OK) != 0)
        return systemText(errno);
    return {};
}

std::optional<FileIdentity> IdentityOf(const QString& path)
{
    struct stat info;
    if (::stat(EncodePath(path).constData(), &info) != 0)
        return std::nullopt;
    return FileIdentity{quint64(info.st_dev), quint64(info.st_ino)};
}

bool SameEntry(const QString& a, const QString& b)
{
    const std::optional<FileIdentity> first = IdentityOf(a);
    return first && first == IdentityOf(b);
}

namespace faults {

void SetBeforeRename(std::function<void(const QString& from, const QString& to)> hook)
{
    faultState().beforeRename = std::move(hook);
}

void SetWriteLimit(qint64 bytes)
{
    faultState().writeLimit = bytes;
}

void SetNoReplaceUnsupported(bool unsupported)
{
    faultState().noReplaceUnsupported = unsupported;
}

void Reset()
{
    faultState() = Faults{};
}

} // namespace faults

} // namespace platform
