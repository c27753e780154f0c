#pragma once

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

namespace platform {

// The names of a folder's entries at one moment, kept as hashes: which names were surely not
// there, told with no look at the disk. Answering for many names of one folder, it takes one
// reading of the folder instead of one lookup each, and a lookup of a name that is not there
// is the costliest kind: the file system searches the whole folder for it.
class FolderSnapshot
{
public:
    // Reads the entries of `folder` (a path, with or without its closing separator).
    explicit FolderSnapshot(const QString& folder);

    // False when the folder could not be read: then it knows nothing.
    [[nodiscard]] bool read() const { return read_; }
    // False when no entry of that name (its bytes on disk) was in the folder when it was read;
    // true when one may have been.
    [[nodiscard]] bool mayHold(const QByteArray& name) const;
    // True when the entry of that name was a regular file itself, not a link, when the folder
    // was read: a dry run need not look at it again. Told by the name's 63-bit hash: another
    // name passes for it less than once in a trillion questions, even among a million files.
    [[nodiscard]] bool heldRegularFile(const QByteArray& name) const;

private:
    // The hashes a lookup of `hash` need search: those that share its top bits.
    [[nodiscard]] std::pair<const quint64*, const quint64*> runOf(quint64 hash) const;

    // Each name's hash with its lowest bit set for a regular file, sorted.
    std::vector<quint64> hashes_;
    // Where the hashes of each value of their top `topBits_` bits begin, and their end last:
    // a lookup in a large folder searches a few neighbours, not the whole list, whose far
    // ends would each cost a wait for memory.
    std::vector<quint32> runStarts_;
    int topBits_ = 0;
    bool read_ = false;
};

} // namespace platform
