#include "FolderSnapshot.h"

#include "PathCodec.h"

#include <QHashFunctions>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>

namespace platform {
namespace {

constexpr quint64 RegularBit = 1;

quint64 HashOf(const char* name, size_t size)
{
    return quint64(qHashBits(name, size, 0)) & ~RegularBit;
}

} // namespace

FolderSnapshot::FolderSnapshot(const QString& folder)
{
    DIR* dir = ::opendir(EncodePath(folder).constData());
    if (!dir)
        return;
    // A reading cut short would tell of names missing that are there: it counts as none.
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (!entry)
            break;
        hashes_.push_back(HashOf(entry->d_name, std::strlen(entry->d_name)) |
                          (entry->d_type == DT_REG ? RegularBit : 0));
    }
    read_ = errno == 0;
    ::closedir(dir);
    std::sort(hashes_.begin(), hashes_.end());
}

bool FolderSnapshot::mayHold(const QByteArray& name) const
{
    if (!read_)
        return true;
    const quint64 hash = HashOf(name.constData(), size_t(name.size()));
    const auto at = std::lower_bound(hashes_.cbegin(), hashes_.cend(), hash);
    return at != hashes_.cend() && (*at & ~RegularBit) == hash;
}

bool FolderSnapshot::heldRegularFile(const QByteArray& name) const
{
    const quint64 hash = HashOf(name.constData(), size_t(name.size())) | RegularBit;
    return read_ && std::binary_search(hashes_.cbegin(), hashes_.cend(), hash);
}

} // namespace platform
