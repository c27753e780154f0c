#include "QueuedFiles.h"

QueuedFiles::QueuedFiles(qsizetype size)
{
    files_.reserve(size);
}

bool QueuedFiles::insert(const QString& folder, const QString& name,
                         const platform::FileIdentity& listed)
{
    QSet<QString>& names = names_[folder];
    // Each set is hashed into once per file: what an insert left alone was there already. A
    // path already there needs no look at the disk.
    const qsizetype namesBefore = names.size();
    names.insert(name);
    if (names.size() == namesBefore)
        return false;
    const std::optional<platform::FileIdentity> file =
        listed.Inode != 0 ? listed : platform::IdentityOf(folder + name);
    if (!file)
        return true;
    const qsizetype filesBefore = files_.size();
    files_.insert(*file);
    if (files_.size() == filesBefore) {
        names.remove(name);
        return false;
    }
    return true;
}

bool QueuedFiles::contains(const QString& path) const
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const auto names = names_.constFind(path.left(slash + 1));
    if (names != names_.cend() && names->contains(path.mid(slash + 1)))
        return true;
    const std::optional<platform::FileIdentity> file = platform::IdentityOf(path);
    return file && files_.contains(*file);
}
