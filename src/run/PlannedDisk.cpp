#include "PlannedDisk.h"

#include <cerrno>

QString PlannedDisk::fileError(const QString& path) const
{
    const auto it = planned_.constFind(path);
    if (it == planned_.cend())
        return disk_.regularFileError(path);
    return *it ? QString() : qt_error_string(ENOENT);
}

bool PlannedDisk::taken(const QString& path) const
{
    const auto it = planned_.constFind(path);
    return it == planned_.cend() ? disk_.entryExists(path) : *it;
}

void PlannedDisk::planRename(const QString& from, const QString& to)
{
    planned_.insert(from, false);
    planCopy(to);
}

void PlannedDisk::planCopy(const QString& to)
{
    planned_.insert(to, true);
}
