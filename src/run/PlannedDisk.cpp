/*
 * Answers what a path would hold once the planned steps were done. Each question cuts the path
 * into folder and name, asks that folder's planned names first, and turns to the disk only when
 * the plan says nothing. Even the const questions write to shared caches, so threads cannot use
 * one object at the same time without a lock.
 */
#include "PlannedDisk.h"

#include "platform/PathCodec.h"

#include <algorithm>
#include <cerrno>

namespace {

// Questions about one folder after which it is read whole: a few names are looked up faster
// one by one than a large folder is read.
constexpr int SnapshotAfter = 64;

} // namespace

PlannedDisk::Place PlannedDisk::placeOf(const QString& path) const
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    // "/a/b.jpg" gives the folder "/a/" and the name "b.jpg"; with no slash, the folder is empty
    // and the whole path is the name.
    const QStringView folder = QStringView(path).left(slash + 1);
    if (!last_ || folder != lastFolder_) {
        lastFolder_ = folder.toString();
        // Adding a folder may move the others in the hash, so `last_` is taken afresh whenever one
        // may have been added.
        last_ = &folders_[lastFolder_];
        last_->seed = qHash(lastFolder_);
    }
    return {*last_, QStringView(path).mid(slash + 1), slash >= 0};
}

std::optional<bool> PlannedDisk::planned(const Place& place) const
{
    // Most sets stay empty: those need no text made of the name.
    if (place.folder.placed.isEmpty() && place.folder.emptied.isEmpty())
        return std::nullopt;
    // The name asked for goes into room kept for it: a lookup takes no text of its own.
    QString& name = probe_;
    name.setUnicode(place.name.data(), place.name.size());
    if (place.folder.placed.contains(name))
        return true;
    if (place.folder.emptied.contains(name))
        return false;
    return std::nullopt;
}

size_t PlannedDisk::KeyOf(size_t folderSeed, QStringView name)
{
    return qHash(name, folderSeed);
}

size_t PlannedDisk::FolderSeed::of(const QString& folder)
{
    // Compares the buffers, not the characters: equal text held elsewhere is merely hashed again.
    // Keeping `Folder` stops its buffer from being reused for another text; the null test makes
    // the first call compute a seed.
    if (Folder.constData() != folder.constData() || Folder.isNull()) {
        Folder = folder;
        Seed = qHash(folder);
    }
    return Seed;
}

void PlannedDisk::keepOnly(std::vector<size_t> keys)
{
    keep_ = std::move(keys);
}

bool PlannedDisk::kept(const Place& place) const
{
    if (!keep_)
        return true;
    // Two names sharing a key only cause one name too many to be kept.
    return std::binary_search(keep_->cbegin(), keep_->cend(), KeyOf(place.folder.seed, place.name));
}

const platform::FolderSnapshot* PlannedDisk::snapshotFor(const Place& place) const
{
    if (!place.inFolder)
        return nullptr;
    Folder& folder = place.folder;
    // Equality makes the 64th question read the folder, once; later ones reuse that reading.
    // `lastFolder_` is still this place's folder, as no other placeOf call has come between.
    if (++folder.asked == SnapshotAfter)
        folder.snapshot.emplace(lastFolder_);
    return folder.snapshot ? &*folder.snapshot : nullptr;
}

const QByteArray& PlannedDisk::encoded(QStringView name) const
{
    platform::EncodePathInto(name, encoded_);
    return encoded_;
}

bool PlannedDisk::onDisk(const QString& path, const Place& place) const
{
    const platform::FolderSnapshot* snapshot = snapshotFor(place);
    // The snapshot can only rule a name out; a name it may hold is still looked up.
    if (snapshot && !snapshot->mayHold(encoded(place.name)))
        return false;
    return disk_.entryExists(path);
}

QString PlannedDisk::fileError(const QString& path) const
{
    const Place place = placeOf(path);
    // The plan outranks the disk: after a rename from a to b, a is reported missing though the
    // disk still has it.
    if (const std::optional<bool> file = planned(place))
        return *file ? QString() : qt_error_string(ENOENT);
    const platform::FolderSnapshot* snapshot = snapshotFor(place);
    if (snapshot && snapshot->heldRegularFile(encoded(place.name)))
        return {};
    return disk_.regularFileError(path);
}

bool PlannedDisk::taken(const QString& path) const
{
    const Place place = placeOf(path);
    if (const std::optional<bool> file = planned(place))
        return *file;
    return onDisk(path, place);
}

void PlannedDisk::planRename(const QString& from, const QString& to, const QString& fromName)
{
    const Place source = placeOf(from);
    if (kept(source)) {
        const QString name = fromName.isEmpty() ? source.name.toString() : fromName;
        // A name stands in one set at most: after a to b, then b to c, b has moved from `placed`
        // to `emptied`.
        source.folder.placed.remove(name);
        source.folder.emptied.insert(name);
    }
    // This comes last because its placeOf call may move the folder that `source` refers to.
    planCopy(to);
}

void PlannedDisk::planCopy(const QString& to)
{
    const Place target = placeOf(to);
    if (!kept(target))
        return;
    const QString name = target.name.toString();
    target.folder.emptied.remove(name);
    target.folder.placed.insert(name);
}
