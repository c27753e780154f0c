#include "FolderSnapshot.h"

#include "PathCodec.h"

#include <QHashFunctions>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>

namespace platform {
namespace {

quint64 HashOf(const char* name, size_t size)
{
    return quint64(qHashBits(name, size, 0));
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
        hashes_.push_back(HashOf(entry->d_name, std::strlen(entry->d_name)));
    }
    read_ = errno == 0;
    ::closedir(dir);
    std::sort(hashes_.begin(), hashes_.end());
}

bool FolderSnapshot::mayHold(const QByteArray& name) const
{
    return !read_ || std::binary_search(hashes_.cbegin(), hashes_.cend(),
                                        HashOf(name.constData(), size_t(name.size())));
}

} // namespace platform
