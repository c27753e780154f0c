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

// The kind of an entry, following links; the directory's own type field spares a stat. With
// `identity`, the file it is too: the entry's own inode on the folder's `device` where no stat
// was needed.
Kind KindOf(int dirFd, const dirent* entry, FileIdentity* identity = nullptr, quint64 device = 0)
{
    switch (entry->d_type) {
    case DT_REG:
        if (identity)
            *identity = {device, quint64(entry->d_ino)};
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
    if (identity)
        *identity = {quint64(st.st_dev), quint64(st.st_ino)};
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

void SortNames(QStringList& names, QVector<FileIdentity>* along)
{
    // A folder's names mostly share a beginning: the code units after it, upper-cased and
    // packed into one number, settle most comparisons, eight of them where they are all below
    // 256, else four; the rare tie is settled by NameLess itself. What is sorted is that number
    // and an index, small enough that a large folder's sort stays in the caches, and no folded
    // copy of any name is made.
    const auto unitAt = [](const QString& name, qsizetype i) -> quint64 {
        // Units past a name's end count as 0, below every unit a name can hold.
        if (i >= name.size())
            return 0;
        const char16_t c = name.at(i).unicode();
        if (c < 0x80)
            return c >= u'a' && c <= u'z' ? c - (u'a' - u'A') : c;
        return QChar(c).toUpper().unicode();
    };
    qsizetype shared = names.isEmpty() ? 0 : names.first().size();
    for (const QString& name : std::as_const(names)) {
        qsizetype i = 0;
        while (i < shared && i < name.size() && unitAt(name, i) == unitAt(names.first(), i))
            ++i;
        shared = i;
    }
    struct Order
    {
        quint64 head;
        quint32 at;
    };
    std::vector<Order> order(size_t(names.size()));
    std::vector<quint64> wide(size_t(names.size()));
    bool narrow = true;
    for (qsizetype at = 0; at < names.size(); ++at) {
        quint64 eight = 0, four = 0;
        for (qsizetype i = shared; i < shared + 8; ++i) {
            const quint64 unit = unitAt(names.at(at), i);
            narrow = narrow && unit < 0x100;
            eight = eight << 8 | (unit & 0xFF);
            if (i < shared + 4)
                four = four << 16 | unit;
        }
        order[size_t(at)] = {eight, quint32(at)};
        wide[size_t(at)] = four;
    }
    if (!narrow) {
        for (Order& o : order)
            o.head = wide[o.at];
    }
    wide = {};
    std::sort(order.begin(), order.end(), [&](const Order& a, const Order& b) {
        if (a.head != b.head)
            return a.head < b.head;
        return NameLess(names.at(a.at), names.at(b.at));
    });
    QStringList sorted;
    sorted.reserve(names.size());
    for (const Order& o : order)
        sorted.append(std::move(names[o.at]));
    names = std::move(sorted);
    if (along) {
        QVector<FileIdentity> moved;
        moved.reserve(along->size());
        for (const Order& o : order)
            moved.append(along->at(o.at));
        *along = std::move(moved);
    }
}

QStringList FindFiles(const QString& folder, const QString& mask)
{
    return FindFilesIf(folder, [&](const QString& name) { return MatchesMask(name, mask); });
}

QStringList FindFilesWhere(const QString& folder, const std::function<bool(const QString&)>& want)
{
    return FindFilesIf(folder, want);
}

FolderEntries ReadFolder(const QString& folder, bool identities)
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
    // One look at the folder gives the device of every file that is no link.
    struct stat here;
    const quint64 device = identities && fstat(fd, &here) == 0 ? quint64(here.st_dev) : 0;
    FileIdentity identity;
    while (const dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        if (entry->d_type == DT_DIR) {
            found.Folders.append(DecodePath(entry->d_name));
            continue;
        }
        // A link to a folder would lead out of the tree, or round in a loop.
        if (KindOf(fd, entry, identities ? &identity : nullptr, device) == Kind::File) {
            found.Files.append(DecodePath(entry->d_name));
            if (identities)
                found.FileIdentities.append(identity);
        } else if (entry->d_type == DT_UNKNOWN) {
            struct stat st;
            if (fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode))
                found.Folders.append(DecodePath(entry->d_name));
        }
    }
    closedir(dir);
    SortNames(found.Files, identities ? &found.FileIdentities : nullptr);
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
