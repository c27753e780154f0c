#include "PlannedDisk.h"

#include "platform/PathCodec.h"

#include <cerrno>

namespace {

// Questions about one folder after which it is read whole: a few names are looked up faster
// one by one than a large folder is read.
constexpr int SnapshotAfter = 64;

QString NameOf(const QString& path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace

PlannedDisk::Folder& PlannedDisk::folderOf(const QString& path) const
{
    const QStringView folder = QStringView(path).left(path.lastIndexOf(QLatin1Char('/')) + 1);
    if (!last_ || folder != lastFolder_) {
        lastFolder_ = folder.toString();
        last_ = &folders_[lastFolder_];
    }
    return *last_;
}

bool PlannedDisk::emptied(const QString& path) const
{
    return folderOf(path).emptied.contains(NameOf(path));
}

bool PlannedDisk::placed(const QString& path) const
{
    return folderOf(path).placed.contains(NameOf(path));
}

bool PlannedDisk::onDisk(const QString& path) const
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return disk_.entryExists(path);
    Folder& folder = folderOf(path);
    if (++folder.asked == SnapshotAfter)
        folder.snapshot.emplace(lastFolder_);
    if (folder.snapshot && !folder.snapshot->mayHold(platform::EncodePath(path.mid(slash + 1))))
        return false;
    return disk_.entryExists(path);
}

QString PlannedDisk::fileError(const QString& path) const
{
    if (placed(path))
        return {};
    return emptied(path) ? qt_error_string(ENOENT) : disk_.regularFileError(path);
}

bool PlannedDisk::taken(const QString& path) const
{
    return placed(path) || (!emptied(path) && onDisk(path));
}

void PlannedDisk::planRename(const QString& from, const QString& to, const QString& fromName,
                             const QString& toName)
{
    Folder& source = folderOf(from);
    const QString name = fromName.isEmpty() ? NameOf(from) : fromName;
    source.placed.remove(name);
    source.emptied.insert(name);
    planCopy(to, toName);
}

void PlannedDisk::planCopy(const QString& to, const QString& toName)
{
    Folder& target = folderOf(to);
    const QString name = toName.isEmpty() ? NameOf(to) : toName;
    target.emptied.remove(name);
    target.placed.insert(name);
}
