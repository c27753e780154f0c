#include "FolderLooks.h"

#include "FileOps.h"
#include "FileOpsDetail.h"
#include "PathCodec.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Files held open to be closed together: few enough to stay far below any limit on open files.
constexpr size_t CloseBatch = 64;

} // namespace

FolderLooks::~FolderLooks()
{
    closeHeld();
    if (fd_ >= 0)
        ::close(fd_);
}

void FolderLooks::closeLater(int fd)
{
    toClose_.push_back(fd);
    if (toClose_.size() == CloseBatch)
        closeHeld();
}

void FolderLooks::closeHeld()
{
    // Descriptors open at once are distinct: a run of consecutive ones holds no other, and
    // one call closes it. Others the process holds may lie between the runs.
    std::sort(toClose_.begin(), toClose_.end());
    for (size_t first = 0; first < toClose_.size();) {
        size_t last = first;
        while (last + 1 < toClose_.size() && toClose_[last + 1] == toClose_[last] + 1)
            ++last;
        if (last == first ||
            ::close_range(unsigned(toClose_[first]), unsigned(toClose_[last]), 0) != 0) {
            for (size_t i = first; i <= last; ++i)
                ::close(toClose_[i]);
        }
        first = last + 1;
    }
    toClose_.clear();
}

int FolderLooks::folderOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return -1;
    if (fd_ < 0 || QStringView(path).left(slash + 1) != folder_) {
        if (fd_ >= 0)
            ::close(fd_);
        folder_ = path.left(slash + 1);
        fd_ = ::open(EncodePath(folder_).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    }
    if (fd_ >= 0)
        EncodePathInto(QStringView(path).mid(slash + 1), name_);
    return fd_;
}

QString FolderLooks::regularFileError(const QString& path)
{
    const int folder = folderOf(path);
    if (folder < 0 || name_.isEmpty())
        return RegularFileError(path);
    struct stat info;
    if (::fstatat(folder, name_.constData(), &info, 0) != 0)
        return qt_error_string(errno);
    return S_ISREG(info.st_mode) ? QString() : detail::notRegularText(info);
}

bool FolderLooks::entryExists(const QString& path)
{
    const int folder = folderOf(path);
    struct stat info;
    if (folder < 0 || name_.isEmpty())
        return ::lstat(EncodePath(path).constData(), &info) == 0;
    return ::fstatat(folder, name_.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0;
}

std::optional<FileStatus> FolderLooks::statusOf(const QString& path)
{
    const int folder = folderOf(path);
    if (folder < 0 || name_.isEmpty())
        return StatusOf(path);
    return StatusAt(folder, name_.constData());
}

int FolderLooks::openForReading(const QString& path)
{
    constexpr int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    const int folder = folderOf(path);
    if (folder < 0 || name_.isEmpty())
        return ::open(EncodePath(path).constData(), flags);
    return ::openat(folder, name_.constData(), flags);
}

int FolderLooks::createUnnamed(const QString& path)
{
    // A path with no folder is refused as such; a folder that cannot be opened says why.
    errno = EINVAL;
    const int folder = folderOf(path);
    return folder < 0 ? -1 : ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
}

} // namespace platform
