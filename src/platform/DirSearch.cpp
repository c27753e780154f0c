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
    // Each name is folded once, not at every comparison. A folder's names mostly share a
    // beginning: the code units after it, packed into one number, settle most comparisons,
    // eight of them where they are all below 256, else four. What is sorted is that number and
    // an index, small enough that a large folder's sort stays in the caches.
    std::vector<QString> folded;
    folded.reserve(size_t(names.size()));
    qsizetype shared = -1;
    for (const QString& name : names) {
        folded.push_back(UpperFolded(name));
        const QString& f = folded.back();
        if (shared < 0)
            shared = f.size();
        else if (shared > 0)
            shared = std::mismatch(folded.front().cbegin(), folded.front().cbegin() + shared,
                                   f.cbegin(), f.cend())
                         .first -
                     folded.front().cbegin();
    }
    const auto unitAt = [&](const QString& f, qsizetype i) -> quint64 {
        // Units past a name's end count as 0, below every unit a name can hold.
        return i < f.size() ? f.at(i).unicode() : 0u;
    };
    bool narrow = true;
    for (const QString& f : folded) {
        for (qsizetype i = shared; narrow && i < shared + 8; ++i)
            narrow = unitAt(f, i) < 0x100;
    }
    struct Order
    {
        quint64 head;
        quint32 at;
    };
    std::vector<Order> order;
    order.reserve(folded.size());
    for (size_t at = 0; at < folded.size(); ++at) {
        quint64 head = 0;
        for (qsizetype i = shared; i < shared + (narrow ? 8 : 4); ++i)
            head = head << (narrow ? 8 : 16) | unitAt(folded[at], i);
        order.push_back({head, quint32(at)});
    }
    std::sort(order.begin(), order.end(), [&](const Order& a, const Order& b) {
        if (a.head != b.head)
            return a.head < b.head;
        if (const int c = folded[a.at].compare(folded[b.at]))
            return c < 0;
        return names.at(a.at) < names.at(b.at);
    });
    QStringList sorted;
    sorted.reserve(names.size());
    for (const Order& o : order)
        sorted.append(std::move(names[o.at]));
    names = std::move(sorted);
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
