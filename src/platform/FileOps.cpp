/*
 * Renames, removes, creates and checks files and folders by path, reporting failure in the
 * returned value. Paths are encoded for the system calls, and an errno mostly comes back as the
 * system's text. Public renames and internal moves meet in moveNoReplace, which keeps the rule
 * that an existing entry is not replaced. One process-wide set of test faults lies beneath: the
 * setters in `faults` change it, the functions in `detail` consult it.
 */
#include "FileOpsDetail.h"
#include "FileStatus.h"
#include "PathCodec.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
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
    bool copyRangeUnsupported = false;
    bool unnamedFilesUnsupported = false;
    QString unreadableFolder;
    std::function<void(const QString&)> beforeReadFolder;
};

// Built on first use and shared by the whole process: a fault stays in force until it is changed
// or Reset runs.
Faults& faultState()
{
    static Faults f;
    return f;
}

QString systemText(int code)
{
    return qt_error_string(code);
}

// 0 or an errno.
int renameNoReplace(const char* from, const char* to)
{
    // EINVAL is what a file system without this flag answers, so the test fault sends
    // moveNoReplace down its hard-link path.
    if (faultState().noReplaceUnsupported)
        return EINVAL;
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0 ? 0 : errno;
}

} // namespace

namespace detail {

int moveNoReplace(const QByteArray& from, const QByteArray& to)
{
    int code = renameNoReplace(from.constData(), to.constData());
    // Only these two codes mean the call itself is unavailable; success, EEXIST and other failures
    // are final and go straight back.
    if (code != EINVAL && code != ENOSYS)
        return code;
    // The file system cannot rename without replacing; a hard link cannot replace either.
    if (::link(from.constData(), to.constData()) != 0)
        return errno;
    // Between the link and this unlink the file has both names; the move is done once the old one
    // is gone.
    if (::unlink(from.constData()) == 0)
        return 0;
    // Kept before the clean-up, whose own unlink may overwrite errno.
    code = errno;
    ::unlink(to.constData()); // both names are the one file: nothing is lost
    return code;
}

void beforeRename(const QString& from, const QString& to)
{
    if (faultState().beforeRename)
        faultState().beforeRename(from, to);
}

qint64 writeRoom(qint64 written)
{
    const qint64 limit = faultState().writeLimit;
    // With a limit of 100 and 30 bytes written this gives 70; with 120 written it gives 0, since a
    // negative answer would mean no limit.
    return limit < 0 ? -1 : std::max<qint64>(limit - written, 0);
}

bool folderRefused(const QString& folder)
{
    return !faultState().unreadableFolder.isEmpty() && faultState().unreadableFolder == folder;
}

void beforeReadFolder(const QString& folder)
{
    if (faultState().beforeReadFolder)
        faultState().beforeReadFolder(folder);
}

bool copyRangeRefused()
{
    return faultState().copyRangeUnsupported;
}

bool unnamedFilesRefused()
{
    return faultState().unnamedFilesUnsupported;
}

RenameResult resultOf(int code)
{
    if (code == 0)
        return {RenameStatus::Ok, {}};
    return {code == EEXIST ? RenameStatus::TargetExists : RenameStatus::Failed, systemText(code)};
}

QString notRegularText(const struct stat& info)
{
    return S_ISDIR(info.st_mode) ? systemText(EISDIR) : QStringLiteral("Not a regular file");
}

FileStamp stampOf(const struct stat& info)
{
    // Seconds and nanoseconds join into one count: 5 s and 7 ns give 5000000007. StampOf for a
    // FileStatus must compute the same, because stamps are compared field by field.
    return {quint64(info.st_dev), quint64(info.st_ino), qint64(info.st_size),
            qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

} // namespace detail

RenameResult RenameNoReplace(const QString& from, const QString& to)
{
    // Runs before the move, so a hook can still put something at `to` and see the rename refused.
    detail::beforeRename(from, to);
    // Kept from one rename to the next: a run renames many files.
    thread_local QByteArray fromBytes, toBytes;
    EncodePathInto(from, fromBytes);
    EncodePathInto(to, toBytes);
    return detail::resultOf(detail::moveNoReplace(fromBytes, toBytes));
}

QString MoveOwnFile(const QString& from, const QString& to)
{
    const int rc = detail::moveNoReplace(EncodePath(from), EncodePath(to));
    return rc == 0 ? QString() : systemText(rc);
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
        // The link itself is looked at, not its target, so a link with the prefix stays even when
        // it points to a regular file.
        if (::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode) && ::unlinkat(::dirfd(dir), entry->d_name, 0) == 0)
            ++removed;
    }
    ::closedir(dir);
    return removed;
}

QString SyncFolder(const QString& folder)
{
    const int fd = ::open(EncodePath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return systemText(errno);
    // errno is taken before close, which may change it.
    const int rc = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return rc == 0 ? QString() : systemText(rc);
}

std::optional<QStringList> MakeFolders(const QString& folder)
{
    // Collected before mkpath, after which none would be missing. The walk goes upwards and
    // prepends: with only /a existing, /a/b/c gives /a/b, then /a/b/c. An existing folder gives an
    // empty list, which is success.
    QStringList missing;
    for (QString f = QDir::cleanPath(folder); !f.isEmpty() && !QFileInfo::exists(f);
         f = QFileInfo(f).path()) {
        missing.prepend(f);
        // The root is its own parent, so the walk could not get past it.
        if (f == QFileInfo(f).path())
            break;
    }
    if (!QDir().mkpath(folder))
        return std::nullopt;
    return missing;
}

std::optional<FileStamp> StampOf(const QString& path)
{
    const std::optional<FileStatus> status = StatusOf(path);
    return status ? std::optional(StampOf(*status)) : std::nullopt;
}

FileStamp StampOf(const FileStatus& status)
{
    return {status.Device, status.Inode, status.Size,
            status.LastWrite.Seconds * 1000000000 + status.LastWrite.Nanoseconds};
}

bool DirectoryExists(const QString& path)
{
    struct stat info;
    return ::stat(EncodePath(path).constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool FileExists(const QString& path)
{
    struct stat info;
    // A dangling link fails stat and so counts as nothing here, though a rename to its name would
    // still meet an existing entry.
    return ::stat(EncodePath(path).constData(), &info) == 0 && !S_ISDIR(info.st_mode);
}

bool RegularFileExists(const QString& path)
{
    struct stat info;
    return ::stat(EncodePath(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

QString RegularFileError(const QString& path)
{
    struct stat info;
    if (::stat(EncodePath(path).constData(), &info) != 0)
        return systemText(errno);
    return S_ISREG(info.st_mode) ? QString() : detail::notRegularText(info);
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
    // Two missing paths would compare equal as empty optionals; testing `first` makes the answer
    // false for them.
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

void SetCopyRangeUnsupported(bool unsupported)
{
    faultState().copyRangeUnsupported = unsupported;
}

void SetUnnamedFilesUnsupported(bool unsupported)
{
    faultState().unnamedFilesUnsupported = unsupported;
}

void SetUnreadableFolder(const QString& folder)
{
    faultState().unreadableFolder = folder;
}

void SetBeforeReadFolder(std::function<void(const QString& folder)> hook)
{
    faultState().beforeReadFolder = std::move(hook);
}

void Reset()
{
    // A fresh Faults brings back the defaults, so a field added there is reset without a change
    // here.
    faultState() = Faults{};
}

} // namespace faults

} // namespace platform
