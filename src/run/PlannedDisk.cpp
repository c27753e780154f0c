#include "PlannedDisk.h"

#include "platform/PathCodec.h"

#include <cerrno>

namespace {

// Questions about one folder after which it is read whole: a few names are looked up faster
// one by one than a large folder is read.
constexpr int SnapshotAfter = 64;

} // namespace

bool PlannedDisk::onDisk(const QString& path) const
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return disk_.entryExists(path);
    const QStringView folder = QStringView(path).left(slash + 1);
    if (!last_ || folder != lastFolder_) {
        lastFolder_ = folder.toString();
        last_ = &folders_[lastFolder_];
    }
    if (++last_->asked == SnapshotAfter)
        last_->snapshot.emplace(lastFolder_);
    if (last_->snapshot && !last_->snapshot->mayHold(platform::EncodePath(path.mid(slash + 1))))
        return false;
    return disk_.entryExists(path);
}

QString PlannedDisk::fileError(const QString& path) const
{
    if (placed_.contains(path))
        return {};
    return emptied_.contains(path) ? qt_error_string(ENOENT) : disk_.regularFileError(path);
}

bool PlannedDisk::taken(const QString& path) const
{
    return placed_.contains(path) || (!emptied_.contains(path) && onDisk(path));
}

void PlannedDisk::planRename(const QString& from, const QString& to)
{
    placed_.remove(from);
    emptied_.insert(from);
    planCopy(to);
}

void PlannedDisk::planCopy(const QString& to)
{
    emptied_.remove(to);
    placed_.insert(to);
}
