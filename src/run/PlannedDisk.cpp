#include "PlannedDisk.h"

#include "catalogue/PathHelpers.h"
#include "platform/PathCodec.h"

#include <algorithm>
#include <cerrno>

namespace {

// Questions about one folder after which it is read whole: a few names are looked up faster
// one by one than a large folder is read.
constexpr int SnapshotAfter = 64;

// True when `names` (those of the folder of `path`) hold the name of `path`. Most sets stay
// empty: those need no name cut from the path.
bool Holds(const QSet<QString>& names, const QString& path)
{
    return !names.isEmpty() && names.contains(NameOfPath(path));
}

// The name of `path` as its folder's snapshot holds it, with no text cut out for it first.
QByteArray EncodedName(const QString& path)
{
    return platform::EncodePath(QStringView(path).mid(path.lastIndexOf(QLatin1Char('/')) + 1));
}

} // namespace

PlannedDisk::Folder& PlannedDisk::folderOf(const QString& path) const
{
    const QStringView folder = QStringView(path).left(path.lastIndexOf(QLatin1Char('/')) + 1);
    if (!last_ || folder != lastFolder_) {
        lastFolder_ = folder.toString();
        last_ = &folders_[lastFolder_];
        last_->seed = qHash(lastFolder_);
    }
    return *last_;
}

bool PlannedDisk::emptied(const QString& path) const
{
    return Holds(folderOf(path).emptied, path);
}

bool PlannedDisk::placed(const QString& path) const
{
    return Holds(folderOf(path).placed, path);
}

size_t PlannedDisk::KeyOf(size_t folderSeed, QStringView name)
{
    return qHash(name, folderSeed);
}

size_t PlannedDisk::FolderSeed::of(const QString& folder)
{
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

bool PlannedDisk::kept(const QString& path, const QString& name) const
{
    if (!keep_)
        return true;
    return std::binary_search(keep_->cbegin(), keep_->cend(), KeyOf(folderOf(path).seed, name));
}

const platform::FolderSnapshot* PlannedDisk::snapshotFor(const QString& path) const
{
    if (path.lastIndexOf(QLatin1Char('/')) < 0)
        return nullptr;
    Folder& folder = folderOf(path);
    if (++folder.asked == SnapshotAfter)
        folder.snapshot.emplace(lastFolder_);
    return folder.snapshot ? &*folder.snapshot : nullptr;
}

bool PlannedDisk::onDisk(const QString& path) const
{
    const platform::FolderSnapshot* snapshot = snapshotFor(path);
    if (snapshot && !snapshot->mayHold(EncodedName(path)))
        return false;
    return disk_.entryExists(path);
}

QString PlannedDisk::fileError(const QString& path) const
{
    if (placed(path))
        return {};
    if (emptied(path))
        return qt_error_string(ENOENT);
    const platform::FolderSnapshot* snapshot = snapshotFor(path);
    if (snapshot && snapshot->heldRegularFile(EncodedName(path)))
        return {};
    return disk_.regularFileError(path);
}

bool PlannedDisk::taken(const QString& path) const
{
    return placed(path) || (!emptied(path) && onDisk(path));
}

void PlannedDisk::planRename(const QString& from, const QString& to, const QString& fromName)
{
    const QString name = fromName.isEmpty() ? NameOfPath(from) : fromName;
    if (kept(from, name)) {
        Folder& source = folderOf(from);
        source.placed.remove(name);
        source.emptied.insert(name);
    }
    planCopy(to);
}

void PlannedDisk::planCopy(const QString& to)
{
    const QString name = NameOfPath(to);
    if (!kept(to, name))
        return;
    Folder& target = folderOf(to);
    target.emptied.remove(name);
    target.placed.insert(name);
}
