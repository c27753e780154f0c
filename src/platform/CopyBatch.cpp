#include "CopyBatch.h"

#include "FileOpsDetail.h"
#include "PathCodec.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {
namespace {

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
    int release() { return std::exchange(fd_, -1); }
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

// How much of `want` bytes may be written now; 0 means no space is left.
qint64 allowed(qint64 want, qint64 written)
{
    const qint64 room = detail::writeRoom(written);
    return room < 0 ? want : std::min(want, room);
}

// Writes all of `size` bytes; 0 or an errno.
int writeAll(int fd, const char* data, qint64 size, qint64& written)
{
    while (size > 0) {
        const qint64 chunk = allowed(size, written);
        if (chunk == 0)
            return ENOSPC;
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

// Copies the rest of one open file into another through a buffer; 0 or an errno.
int readWrite(int from, int to, qint64& written)
{
    std::array<char, 128 * 1024> buffer;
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

// Errors of copy_file_range that only mean "not between these files": the buffer copy does it.
bool rangeUnsupported(int code)
{
    return code == EXDEV || code == ENOSYS || code == EINVAL || code == EOPNOTSUPP ||
           code == EBADF || code == EPERM;
}

// Copies the bytes of one open file into another, letting the kernel share or offload them
// where the file system can; 0 or an errno.
int copyBytes(int from, int to, qint64 size)
{
    qint64 written = 0;
    while (!detail::copyRangeRefused() && written < size) {
        const qint64 chunk = allowed(size - written, written);
        if (chunk == 0)
            return ENOSPC;
        const ssize_t n = ::copy_file_range(from, nullptr, to, nullptr, size_t(chunk), 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && written == 0 && rangeUnsupported(errno))
            break;
        if (n < 0)
            return errno;
        if (n == 0) // the file shrank meanwhile
            break;
        written += n;
    }
    // The buffer copies what the kernel could not, and anything added meanwhile.
    return readWrite(from, to, written);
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

RenameResult notRegular(const struct stat& info)
{
    return {RenameStatus::Failed, detail::notRegularText(info)};
}

// Everything after the copy's file exists: fill it and give it the source's times and
// permissions. 0 or an errno.
int fill(int source, const struct stat& info, const Fd& temp, FileStamp& stamp)
{
    if (const int rc = copyBytes(source, temp.get(), info.st_size))
        return rc;
    if (::fchmod(temp.get(), info.st_mode & 07777) != 0)
        return errno;
    const std::array<timespec, 2> times{timespec{0, UTIME_NOW}, info.st_mtim};
    if (::futimens(temp.get(), times.data()) != 0)
        return errno;
    struct stat written;
    if (::fstat(temp.get(), &written) != 0)
        return errno;
    stamp = detail::stampOf(written);
    return 0;
}

// Unnamed copies are put in place through their link in /proc.
bool ProcFdReachable()
{
    static const bool reachable = ::access("/proc/self/fd", X_OK) == 0;
    return reachable;
}

// How many unnamed copies a batch may hold open at once: half of what the process may open.
int UnnamedBudget()
{
    static const int budget = [] {
        struct rlimit limit;
        if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
            return 512;
        return int(std::min<rlim_t>(limit.rlim_cur / 2, 1 << 20));
    }();
    return budget;
}

// Runs `action` on an open descriptor of each folder; 0 or the first errno.
template <typename Action> int onEachFolder(const QVector<QByteArray>& folders, Action action)
{
    for (const QByteArray& folder : folders) {
        Fd fd(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (fd.get() < 0)
            return errno;
        if (action(fd.get()) != 0)
            return errno;
    }
    return 0;
}

} // namespace

CopyBatch::CopyBatch(QString tempTag) : tag_(std::move(tempTag)) {}

CopyBatch::~CopyBatch()
{
    for (int i = 0; i < count(); ++i)
        discard(i);
}

RenameResult CopyBatch::add(const QString& source, const QString& target)
{
    if (targets_.entryExists(target))
        return detail::resultOf(EEXIST);
    // No device is ever opened.
    if (const QString error = sources_.regularFileError(source); !error.isEmpty())
        return {RenameStatus::Failed, error};
    // A pipe swapped in after the test above must not block the open.
    Fd input(sources_.openForReading(source));
    if (input.get() < 0)
        return detail::resultOf(errno);
    struct stat info;
    if (::fstat(input.get(), &info) != 0)
        return detail::resultOf(errno);
    if (!S_ISREG(info.st_mode))
        return notRegular(info);

    const QByteArray to = EncodePath(target);
    const QByteArray folder = folderOf(to);
    Copy copy{-1, {}, to, {}};
    if (Fd unnamed(createUnnamed(target)); unnamed.get() >= 0) {
        if (const int rc = fill(input.get(), info, unnamed, copy.stamp))
            return detail::resultOf(rc);
        copy.unnamed = unnamed.release();
        ++unnamedOpen_;
    } else {
        QByteArray pattern = folder;
        if (!pattern.endsWith('/'))
            pattern += '/';
        pattern += ".quentora-";
        if (!tag_.isEmpty())
            pattern += EncodePath(tag_) + '-';
        pattern += "XXXXXX";
        Fd temp(::mkostemp(pattern.data(), O_CLOEXEC));
        if (temp.get() < 0)
            return detail::resultOf(errno);
        // Closed here, so that a delayed write error is seen before the copy counts as written.
        int rc = fill(input.get(), info, temp, copy.stamp);
        if (rc == 0)
            rc = temp.close();
        if (rc != 0) {
            ::unlink(pattern.constData());
            return detail::resultOf(rc);
        }
        copy.temp = pattern;
    }
    if (!folders_.contains(folder))
        folders_.append(folder);
    bytes_ += copy.stamp.Size;
    copies_.append(std::move(copy));
    synced_ = false;
    return detail::resultOf(0);
}

int CopyBatch::createUnnamed(const QString& target)
{
    if (unnamedRefused_ || unnamedOpen_ >= UnnamedBudget() || !ProcFdReachable() ||
        detail::unnamedFilesRefused())
        return -1;
    const int fd = targets_.createUnnamed(target);
    // EISDIR: a kernel too old to know O_TMPFILE.
    if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR))
        unnamedRefused_ = true;
    return fd;
}

QString CopyBatch::sync()
{
    // One flush of each file system written to makes every copy on it durable at once.
    if (const int rc = onEachFolder(folders_, [](int fd) { return ::syncfs(fd); }))
        return qt_error_string(rc);
    synced_ = true;
    return {};
}

RenameResult CopyBatch::place(int copy)
{
    Copy& c = copies_[copy];
    if (!synced_ || (c.unnamed < 0 && c.temp.isEmpty())) {
        discard(copy);
        return detail::resultOf(EIO);
    }
    if (c.unnamed < 0) {
        detail::beforeRename(DecodePath(c.temp), DecodePath(c.target));
        const int rc = detail::moveNoReplace(c.temp, c.target);
        if (rc == 0)
            c.temp.clear();
        else
            discard(copy);
        return detail::resultOf(rc);
    }
    // A new link never replaces an entry: EEXIST when one is there.
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(c.unnamed);
    detail::beforeRename(DecodePath(link), DecodePath(c.target));
    const int rc =
        ::linkat(AT_FDCWD, link.constData(), AT_FDCWD, c.target.constData(), AT_SYMLINK_FOLLOW) == 0
            ? 0
            : errno;
    discard(copy);
    return detail::resultOf(rc);
}

void CopyBatch::discard(int copy)
{
    Copy& c = copies_[copy];
    if (c.unnamed >= 0) {
        // Closed with no name, the copy is gone.
        ::close(c.unnamed);
        c.unnamed = -1;
        --unnamedOpen_;
    }
    if (c.temp.isEmpty())
        return;
    ::unlink(c.temp.constData());
    c.temp.clear();
}

QString CopyBatch::syncFolders()
{
    const int rc = onEachFolder(folders_, [](int fd) { return ::fsync(fd); });
    return rc == 0 ? QString() : qt_error_string(rc);
}

RenameResult CopyNoReplace(const QString& source, const QString& target, const CopyOptions& options)
{
    CopyBatch batch(options.TempTag);
    const RenameResult written = batch.add(source, target);
    if (written.status != RenameStatus::Ok)
        return written;
    if (const QString error = batch.sync(); !error.isEmpty())
        return {RenameStatus::Failed, error};
    if (options.BeforePlacing && !options.BeforePlacing(batch.stamp(0)))
        return detail::resultOf(ECANCELED);
    const RenameResult placed = batch.place(0);
    if (placed.status == RenameStatus::Ok)
        (void)batch.syncFolders();
    return placed;
}

} // namespace platform
