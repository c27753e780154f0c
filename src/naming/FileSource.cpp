#include "FileSource.h"

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace exif {

bool FileSource::Fits(std::uint64_t offset, std::size_t n) const
{
    return offset >= start && offset - start <= filled && n <= filled - (offset - start);
}

std::uint64_t FileSource::Size()
{
    if (end == UINT64_MAX) {
        struct stat st;
        end = fstat(fd, &st) == 0 && st.st_size >= 0 ? std::uint64_t(st.st_size) : 0;
    }
    return end;
}

std::span<const std::uint8_t> FileSource::Bytes(std::uint64_t offset, std::size_t n)
{
    if (n == 0 || offset > end || n > end - offset)
        return {};
    if (Fits(offset, n))
        return {buffer.get() + (offset - start), n};
    // A request beyond a chunk (a lying count, mostly) is checked before it is allocated.
    if (n > chunk && (offset > Size() || n > end - offset))
        return {};
    const std::size_t want = std::max(n, chunk);
    if (capacity < want) {
        buffer = std::make_unique_for_overwrite<std::uint8_t[]>(want);
        capacity = want;
    }
    // One read per chunk: a short read from a regular file means its end.
    ssize_t got;
    do
        got = pread(fd, buffer.get(), want, off_t(offset));
    while (got < 0 && errno == EINTR);
    start = offset;
    filled = got < 0 ? 0 : std::size_t(got);
    if (filled < n)
        return {};
    return {buffer.get(), n};
}

} // namespace exif
