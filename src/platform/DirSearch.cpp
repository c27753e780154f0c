#include "DirSearch.h"

#include "FileOpsDetail.h"
#include "PathCodec.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

enum class Kind
{
    File,
    Folder,
    Other
};

// The kind of an entry, following links; the directory's own type field spares a stat.
Kind KindOf(int dirFd, const dirent* entry)
{
    switch (entry->d_type) {
    case DT_REG:
        return Kind::File;
    case DT_DIR:
        return Kind::Folder;
    case DT_LNK:
    case DT_UNKNOWN:
        break;
    default:
        return Kind::Other;
    }
    struct stat st;
    if (fstatat(dirFd, entry->d_name, &st, 0) != 0)
        return Kind::Other;
    if (S_ISREG(st.st_mode))
        return Kind::File;
    if (S_ISDIR(st.st_mode))
        return Kind::Folder;
    return Kind::Other;
}

// Calls `take` with each entry of `folder` except "." and "..".
template <class F> void ForEachEntry(const QString& folder, F&& take)
{
    const QByteArray encoded = EncodePath(folder);
    if (encoded.isEmpty())
        return;
    DIR* dir = opendir(encoded.constData());
    if (!dir)
        return;
    const int fd = dirfd(dir);
    while (const dirent* entry = readdir(dir)) {
        const char* n = entry->d_name;
        if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0)))
            continue;
        take(fd, entry);
    }
    closedir(dir);
}

bool SameFolded(QChar a, QChar b)
{
    return a == b || a.toCaseFolded() == b.toCaseFolded();
}

// Each code unit on its own in upper case, the way the reference platform's search orders
// names: "_" and "[" come after the letters, and no letter turns into two.
QString UpperFolded(const QString& name)
{
    QString upper(name.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < name.size(); ++i)
        upper[i] = name[i].toUpper();
    return upper;
}

// The regular files, not hidden, whose names `want` takes, sorted.
template <class F> QStringList FindFilesIf(const QString& folder, F&& want)
{
    QStringList names;
    ForEachEntry(folder, [&](int fd, const dirent* entry) {
        if (entry->d_name[0] == '.')
            return;
        const QString name = DecodePath(entry->d_name);
        if (want(name) && KindOf(fd, entry) == Kind::File)
            names.append(name);
    });
    SortNames(names);
    return names;
}

} // namespace

bool MatchesMask(const QString& name, const QString& mask)
{
    // Greedy matching that backs up to the latest "*" on a mismatch.
    qsizetype n = 0, m = 0, starMask = -1, starName = 0;
    while (n < name.size()) {
        if (m < mask.size() && mask[m] == QLatin1Char('*')) {
            starMask = m++;
            starName = n;
        } else if (m < mask.size() &&
                   (mask[m] == QLatin1Char('?') || SameFolded(mask[m], name[n]))) {
            ++m;
            ++n;
        } else if (starMask >= 0) {
            m = starMask + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == QLatin1Char('*'))
        ++m;
    return m == mask.size();
}

bool NameLess(const QString& a, const QString& b)
{
    if (const int c = UpperFolded(a).compare(UpperFolded(b)))
        return c < 0;
    return a < b;
}

void SortNames(QStringList& names)
{
    // Folding each name once, not at every comparison.
    struct Keyed
    {
        QString folded;
        QString name;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(names.size());
    for (QString& name : names)
        keyed.push_back({UpperFolded(name), std::move(name)});
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (const int c = a.folded.compare(b.folded))
            return c < 0;
        return a.name < b.name;
    });
    for (qsizetype i = 0; i < names.size(); ++i)
        names[i] = std::move(keyed[i].name);
}

QStringList FindFiles(const QString& folder, const QString& mask)
{
    return FindFilesIf(folder, [&](const QString& name) { return MatchesMask(name, mask); });
}

QStringList FindFilesWhere(const QString& folder, const std::function<bool(const QString&)>& want)
{
    return FindFilesIf(folder, want);
}

FolderEntries ReadFolder(const QString& folder)
{
    detail::beforeReadFolder(folder);
    FolderEntries found;
    const QByteArray encoded = EncodePath(folder);
    DIR* dir = nullptr;
    int code = 0;
    if (encoded.isEmpty())
        code = ENOENT;
    else if (detail::folderRefused(folder))
        code = EACCES;
    else if (!(dir = opendir(encoded.constData())))
        code = errno;
    if (!dir) {
        found.Error = qt_error_string(code);
        return found;
    }
    const int fd = dirfd(dir);
    while (const dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        if (entry->d_type == DT_DIR) {
            found.Folders.append(DecodePath(entry->d_name));
            continue;
        }
        // A link to a folder would lead out of the tree, or round in a loop.
        if (KindOf(fd, entry) == Kind::File)
            found.Files.append(DecodePath(entry->d_name));
        else if (entry->d_type == DT_UNKNOWN) {
            struct stat st;
            if (fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode))
                found.Folders.append(DecodePath(entry->d_name));
        }
    }
    closedir(dir);
    SortNames(found.Files);
    SortNames(found.Folders);
    return found;
}

QStringList FindFolders(const QString& folder)
{
    QStringList names;
    ForEachEntry(folder, [&](int fd, const dirent* entry) {
        if (KindOf(fd, entry) == Kind::Folder)
            names.append(DecodePath(entry->d_name));
    });
    SortNames(names);
    return names;
}

} // namespace platform
