#include "PlannedDisk.h"

#include <cerrno>

QString PlannedDisk::fileError(const QString& path) const
{
    if (placed_.contains(path))
        return {};
    return emptied_.contains(path) ? qt_error_string(ENOENT) : disk_.regularFileError(path);
}

bool PlannedDisk::taken(const QString& path) const
{
    return placed_.contains(path) || (!emptied_.contains(path) && disk_.entryExists(path));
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
