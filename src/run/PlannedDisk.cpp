#include "PlannedDisk.h"

#include <cerrno>

QString PlannedDisk::fileError(const QString& path) const
{
    if (added_.contains(path))
        return {};
    return removed_.contains(path) ? qt_error_string(ENOENT) : disk_.regularFileError(path);
}

bool PlannedDisk::taken(const QString& path) const
{
    return added_.contains(path) || (!removed_.contains(path) && disk_.entryExists(path));
}

void PlannedDisk::planRename(const QString& from, const QString& to)
{
    added_.remove(from);
    removed_.insert(from);
    planCopy(to);
}

void PlannedDisk::planCopy(const QString& to)
{
    removed_.remove(to);
    added_.insert(to);
}
