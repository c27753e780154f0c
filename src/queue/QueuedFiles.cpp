#include "QueuedFiles.h"

QueuedFiles::QueuedFiles(qsizetype size)
{
    paths_.reserve(size);
    files_.reserve(size);
}

namespace {

std::pair<QString, QString> FolderAndName(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return {path.left(slash + 1), path.mid(slash + 1)};
}

} // namespace

bool QueuedFiles::insert(const QString& folder, const QString& name,
                         const platform::FileIdentity& listed)
{
    std::pair<QString, QString> path{folder, name};
    // A path already there needs no look at the disk.
    if (paths_.contains(path))
        return false;
    const std::optional<platform::FileIdentity> file =
        listed.Inode != 0 ? listed : platform::IdentityOf(folder + name);
    if (file && files_.contains(*file))
        return false;
    paths_.insert(std::move(path));
    if (file)
        files_.insert(*file);
    return true;
}

bool QueuedFiles::contains(const QString& path) const
{
    if (paths_.contains(FolderAndName(path)))
        return true;
    const std::optional<platform::FileIdentity> file = platform::IdentityOf(path);
    return file && files_.contains(*file);
}
