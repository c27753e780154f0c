/*
 * Reads a folder once into a sorted list of name hashes, the lowest bit marking regular files, and
 * answers questions about names from memory. Each lookup searches just the run of hashes that
 * share its top bits. After a failed reading mayHold says true and heldRegularFile false, so
 * neither claims more than is known.
 */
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
        // Some file systems report no type here: the bit then stays clear, and heldRegularFile
        // says false.
        hashes_.push_back(HashOf(entry->d_name, std::strlen(entry->d_name)) |
                          (entry->d_type == DT_REG ? RegularBit : 0));
    }
    read_ = errno == 0;
    ::closedir(dir);
    std::sort(hashes_.begin(), hashes_.end());
    // About four hashes to a run: the hashes are spread evenly over their values.
    while (topBits_ < 30 && (size_t(4) << topBits_) < hashes_.size())
        ++topBits_;
    // For 1,000 hashes topBits_ is 8: 256 runs, plus one entry for the end of the last.
    runStarts_.resize((size_t(1) << topBits_) + 1);
    size_t at = 0;
    for (size_t run = 0; run + 1 < runStarts_.size(); ++run) {
        runStarts_[run] = quint32(at);
        // With no top bits the shift would be by 64, which is undefined, so the one run takes
        // every hash.
        while (at < hashes_.size() && (topBits_ == 0 || hashes_[at] >> (64 - topBits_) == run))
            ++at;
    }
    runStarts_.back() = quint32(hashes_.size());
}

std::pair<const quint64*, const quint64*> FolderSnapshot::runOf(quint64 hash) const
{
    const size_t run = topBits_ == 0 ? 0 : size_t(hash >> (64 - topBits_));
    return {hashes_.data() + runStarts_[run], hashes_.data() + runStarts_[run + 1]};
}

bool FolderSnapshot::mayHold(const QByteArray& name) const
{
    if (!read_)
        return true;
    const quint64 hash = HashOf(name.constData(), size_t(name.size()));
    const auto [first, last] = runOf(hash);
    // The form with the bit clear sorts first, so this finds the name whether or not it is marked
    // regular.
    const quint64* at = std::lower_bound(first, last, hash);
    return at != last && (*at & ~RegularBit) == hash;
}

bool FolderSnapshot::heldRegularFile(const QByteArray& name) const
{
    const quint64 hash = HashOf(name.constData(), size_t(name.size())) | RegularBit;
    if (!read_)
        return false;
    const auto [first, last] = runOf(hash);
    return std::binary_search(first, last, hash);
}

} // namespace platform
