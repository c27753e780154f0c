#include "QueuedFiles.h"

QueuedFiles::QueuedFiles(qsizetype size)
{
    paths_.reserve(size);
    files_.reserve(size);
}

bool QueuedFiles::insert(const QString& path, const platform::FileIdentity& listed)
{
    // A path already there needs no look at the disk.
    if (paths_.contains(path))
        return false;
    const std::optional<platform::FileIdentity> file =
        listed.Inode != 0 ? listed : platform::IdentityOf(path);
    if (file && files_.contains(*file))
        return false;
    paths_.insert(path);
    if (file)
        files_.insert(*file);
    return true;
}

bool QueuedFiles::contains(const QString& path) const
{
    if (paths_.contains(path))
        return true;
    const std::optional<platform::FileIdentity> file = platform::IdentityOf(path);
    return file && files_.contains(*file);
}
