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
    if (a == b)
        return true;
    // Two ASCII units, as in most names: letters differ from their other case by one bit.
    const char16_t x = a.unicode() | 0x20, y = b.unicode() | 0x20;
    if (a.unicode() < 0x80 && b.unicode() < 0x80)
        return x == y && x >= u'a' && x <= u'z';
    return a.toCaseFolded() == b.toCaseFolded();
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

void SortNames(QStringList& names, QVector<quint64>* along)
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
    bool narrow = true;
    for (qsizetype at = 0; at < names.size(); ++at) {
        quint64 eight = 0;
        for (qsizetype i = shared; i < shared + 8; ++i) {
            const quint64 unit = unitAt(names.at(at), i);
            narrow = narrow && unit < 0x100;
            eight = eight << 8 | (unit & 0xFF);
        }
        order[size_t(at)] = {eight, quint32(at)};
    }
    // Rarely, a unit too wide for a byte: four whole units then, read again.
    if (!narrow) {
        for (Order& o : order) {
            quint64 four = 0;
            for (qsizetype i = shared; i < shared + 4; ++i)
                four = four << 16 | unitAt(names.at(o.at), i);
            o.head = four;
        }
    }
    std::sort(order.begin(), order.end(), [&](const Order& a, const Order& b) {
        if (a.head != b.head)
            return a.head < b.head;
        return NameLess(names.at(a.at), names.at(b.at));
    });
    // Each name, and its item along, moved in place one cycle of the order at a time: a sorted
    // copy would take as much again. A place done is marked by pointing at itself.
    for (quint32 start = 0; start < quint32(order.size()); ++start) {
        if (order[start].at == start)
            continue;
        QString firstName = std::move(names[start]);
        const quint64 firstItem = along ? along->at(start) : 0;
        quint32 to = start;
        for (;;) {
            const quint32 from = order[to].at;
            order[to].at = to;
            if (from == start) {
                names[to] = std::move(firstName);
                if (along)
                    (*along)[to] = firstItem;
                break;
            }
            names[to] = std::move(names[from]);
            if (along)
                (*along)[to] = along->at(from);
            to = from;
        }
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

FolderEntries ReadFolder(const QString& folder, bool inodes)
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
    struct stat here;
    if (inodes && fstat(fd, &here) == 0)
        found.Device = quint64(here.st_dev);
    else
        inodes = false;
    while (const dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        if (entry->d_type == DT_DIR) {
            found.Folders.append(DecodePath(entry->d_name));
            continue;
        }
        // A link to a folder would lead out of the tree, or round in a loop.
        if (KindOf(fd, entry) == Kind::File) {
            found.Files.append(DecodePath(entry->d_name));
            // A link's file may be on another device: it is left to a look of its own.
            if (inodes)
                found.FileInodes.append(entry->d_type == DT_REG ? quint64(entry->d_ino) : 0);
        } else if (entry->d_type == DT_UNKNOWN) {
            struct stat st;
            if (fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode))
                found.Folders.append(DecodePath(entry->d_name));
        }
    }
    closedir(dir);
    SortNames(found.Files, inodes ? &found.FileInodes : nullptr);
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
