#include "FileCompare.h"

#include "PathCodec.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

// One side of the comparison, open for reading; closed when it goes.
class Side
{
public:
    explicit Side(const QString& path)
        : fd_(::open(EncodePath(path).constData(),
                     O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC))
    {
        if (fd_ < 0)
            error_ = errno;
    }
    ~Side()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Side(const Side&) = delete;
    Side& operator=(const Side&) = delete;

    // 0 when open, else the errno of the open.
    int error() const { return error_; }
    // True when it is a regular file and the one `is` names; its size in `size`.
    bool is(const FileIdentity& is, qint64& size) const
    {
        struct stat st;
        if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode) ||
            FileIdentity{quint64(st.st_dev), quint64(st.st_ino)} != is)
            return false;
        size = st.st_size;
        return true;
    }
    // Fills `buffer` as far as the file goes; the bytes read, or -1 with errno set.
    ssize_t read(char* buffer, size_t size)
    {
        size_t got = 0;
        while (got < size) {
            const ssize_t n = ::read(fd_, buffer + got, size - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return -1;
            if (n == 0)
                break;
            got += size_t(n);
        }
        return ssize_t(got);
    }

private:
    int fd_;
    int error_ = 0;
};

} // namespace

ContentComparison CompareFiles(const QString& a, const FileIdentity& aIs, const QString& b,
                               const FileIdentity& bIs)
{
    Side first(a);
    Side second(b);
    if (first.error() == ELOOP || second.error() == ELOOP)
        return {Sameness::Different, {}};
    if (const int e = first.error() ? first.error() : second.error())
        return {Sameness::Unreadable, qt_error_string(e)};
    qint64 firstSize = 0;
    qint64 secondSize = 0;
    if (!first.is(aIs, firstSize) || !second.is(bIs, secondSize) || firstSize != secondSize)
        return {Sameness::Different, {}};
    constexpr size_t Chunk = 1024 * 1024;
    std::vector<char> x(Chunk);
    std::vector<char> y(Chunk);
    for (;;) {
        const ssize_t n = first.read(x.data(), Chunk);
        const ssize_t m = n < 0 ? 0 : second.read(y.data(), Chunk);
        if (n < 0 || m < 0)
            return {Sameness::Unreadable, qt_error_string(errno)};
        if (n != m || std::memcmp(x.data(), y.data(), size_t(n)) != 0)
            return {Sameness::Different, {}};
        if (n == 0)
            return {Sameness::Same, {}};
    }
}

} // namespace platform
