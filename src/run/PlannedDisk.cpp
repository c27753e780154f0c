#include "PlannedDisk.h"

#include "platform/PathCodec.h"

#include <cerrno>

namespace {

// Questions about one folder after which it is read whole: a few names are looked up faster
// one by one than a large folder is read.
constexpr int SnapshotAfter = 64;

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
    return folderOf(path).emptied.contains(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1));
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
    if (placed_.contains(path))
        return {};
    return emptied(path) ? qt_error_string(ENOENT) : disk_.regularFileError(path);
}

bool PlannedDisk::taken(const QString& path) const
{
    return placed_.contains(path) || (!emptied(path) && onDisk(path));
}

void PlannedDisk::planRename(const QString& from, const QString& to, const QString& fromName)
{
    placed_.remove(from);
    folderOf(from).emptied.insert(
        fromName.isEmpty() ? from.mid(from.lastIndexOf(QLatin1Char('/')) + 1) : fromName);
    planCopy(to);
}

void PlannedDisk::planCopy(const QString& to)
{
    folderOf(to).emptied.remove(to.mid(to.lastIndexOf(QLatin1Char('/')) + 1));
    placed_.insert(to);
}
