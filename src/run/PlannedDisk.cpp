#include "PlannedDisk.h"

#include "platform/FileOps.h"

bool PlannedDisk::fileAt(const QString& path) const
{
    return added_.contains(path) || (!removed_.contains(path) && platform::FileExists(path));
}

bool PlannedDisk::taken(const QString& path) const
{
    return added_.contains(path) ||
           (!removed_.contains(path) && platform::IdentityOf(path).has_value());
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
