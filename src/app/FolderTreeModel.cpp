/*
 * Keeps a tree of folders for a Qt item view, reading a folder's subfolders the first time they
 * are asked for. fetchMore marks a node as loaded, has its path watched and calls sync, which
 * compares the names on disk with the children and announces removals and insertions in runs.
 * Later reports from the watcher find the nodes of a path through watched_ and end in the same
 * sync. Indexes and watched_ hold plain Node pointers, so forget must take a node out of watched_
 * before its owner deletes it.
 */
#include "FolderTreeModel.h"

#include "FolderWatcher.h"
#include "catalogue/EscapedForDisplay.h"
#include "platform/DirSearch.h"

#include <QAbstractFileIconProvider>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QSet>
#include <QStorageInfo>
#include <QTextDocument>
#include <algorithm>
#include <iterator>

// Owned by top_ or by the parent's children. The unique_ptr keeps a node at one address while the
// vector around it grows or shifts, which the pointers in indexes and in watched_ depend on.
struct FolderTreeModel::Node
{
    QString name; // the text shown
    QString path; // "/" or a path without its closing separator
    Node* parent = nullptr;
    // The node's place in its parent's list, stored so that indexOf needs no search; renumber
    // corrects it after rows come or go.
    int row = 0;
    bool loaded = false;
    std::vector<std::unique_ptr<Node>> children;
};

namespace {

QString ChildPath(const QString& parent, const QString& name)
{
    // "/" already ends in the separator: "/" and "home" give "/home", while "/home" and "ann" give
    // "/home/ann".
    return parent.endsWith(QLatin1Char('/')) ? parent + name : parent + QLatin1Char('/') + name;
}

// Kernel and container plumbing rather than places where pictures live.
bool IsPseudoVolume(const QStorageInfo& volume)
{
    static const QSet<QByteArray> pseudoTypes = {
        "autofs", "binfmt_misc", "bpf",     "cgroup",    "cgroup2",  "configfs",   "debugfs",
        "devpts", "devtmpfs",    "fusectl", "hugetlbfs", "mqueue",   "nsfs",       "proc",
        "pstore", "securityfs",  "sysfs",   "tracefs",   "efivarfs", "rpc_pipefs", "squashfs"};
    if (pseudoTypes.contains(volume.fileSystemType()))
        return true;
    const QString root = volume.rootPath();
    for (const char* system : {"/proc", "/sys", "/dev", "/run", "/snap", "/boot"}) {
        const QString prefix = QLatin1String(system);
        // The added separator keeps "/device" from matching "/dev". A volume at "/run/media/usb"
        // matches "/run" but is let through, while one at "/run/user" is not.
        if (root == prefix || root.startsWith(prefix + QLatin1Char('/')))
            return !root.startsWith(QLatin1String("/run/media/"));
    }
    return false;
}

QString CleanFolder(const QString& path)
{
    return QDir::cleanPath(path);
}

} // namespace

FolderTreeModel::FolderTreeModel(QObject* parent)
    : QAbstractItemModel(parent), watcher_(new FolderWatcher(this))
{
    connect(watcher_, &FolderWatcher::changed, this, &FolderTreeModel::folderChanged);
    connect(watcher_, &FolderWatcher::watching, this, &FolderTreeModel::folderWatched);
    for (const QString& path : TopFolders()) {
        auto node = std::make_unique<Node>();
        node->name = path;
        node->path = path;
        node->row = int(top_.size());
        top_.push_back(std::move(node));
    }
}

FolderTreeModel::~FolderTreeModel() = default;

QStringList FolderTreeModel::TopFolders()
{
    QStringList folders{CleanFolder(QDir::homePath()), QStringLiteral("/")};
    // With "/" as the home folder both entries are the same, and one goes.
    if (folders[0] == folders[1])
        folders.removeFirst();
    QStringList volumes;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QString root = CleanFolder(volume.rootPath());
        if (!volume.isValid() || !volume.isReady() || IsPseudoVolume(volume) ||
            folders.contains(root) || volumes.contains(root) || !QFileInfo(root).isDir())
            continue;
        volumes.append(root);
    }
    // The volumes are sorted apart, so home and "/" stay first.
    platform::SortNames(volumes);
    return folders + volumes;
}

FolderTreeModel::Node* FolderTreeModel::nodeOf(const QModelIndex& index) const
{
    return static_cast<Node*>(index.internalPointer());
}

QModelIndex FolderTreeModel::indexOf(const Node* node) const
{
    // A null node stands for the invisible root, whose index is the invalid one; parent() gets
    // here with null for a top folder.
    return node ? createIndex(node->row, 0, const_cast<Node*>(node)) : QModelIndex();
}

QString FolderTreeModel::pathOf(const QModelIndex& index) const
{
    const Node* node = index.isValid() ? nodeOf(index) : nullptr;
    return node ? node->path : QString();
}

QModelIndex FolderTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (column != 0 || row < 0)
        return {};
    const auto& list = parent.isValid() ? nodeOf(parent)->children : top_;
    if (row >= int(list.size()))
        return {};
    return createIndex(row, 0, list[size_t(row)].get());
}

QModelIndex FolderTreeModel::parent(const QModelIndex& child) const
{
    return child.isValid() ? indexOf(nodeOf(child)->parent) : QModelIndex();
}

int FolderTreeModel::rowCount(const QModelIndex& parent) const
{
    if (parent.column() > 0)
        return 0;
    return int(parent.isValid() ? nodeOf(parent)->children.size() : top_.size());
}

int FolderTreeModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant FolderTreeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const Node* node = nodeOf(index);
    switch (role) {
    case Qt::DisplayRole:
        // Escaped for the view alone: node->name stays as read, since sync and findChild compare
        // it with names from disk.
        return EscapedForDisplay(node->name);
    case Qt::ToolTipRole:
        // A tooltip reads a text that looks like markup as rich text; the path is escaped.
        return Qt::convertFromPlainText(EscapedForDisplay(node->path), Qt::WhiteSpacePre);
    case Qt::DecorationRole: {
        static const QIcon folderIcon =
            QAbstractFileIconProvider().icon(QAbstractFileIconProvider::Folder);
        return folderIcon;
    }
    default:
        return {};
    }
}

bool FolderTreeModel::hasChildren(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return !top_.empty();
    const Node* node = nodeOf(parent);
    // An unread folder claims to have children, so the view offers to expand it and then fetches;
    // once read, the real count decides.
    return !node->loaded || !node->children.empty();
}

bool FolderTreeModel::canFetchMore(const QModelIndex& parent) const
{
    return parent.isValid() && !nodeOf(parent)->loaded;
}

void FolderTreeModel::fetchMore(const QModelIndex& parent)
{
    if (!canFetchMore(parent))
        return;
    Node* node = nodeOf(parent);
    // Set before sync inserts rows, so a view that asks canFetchMore while handling those signals
    // does not start a second read.
    node->loaded = true;
    // Nodes with the same path share one watch. The test has to come before the insert below,
    // which would make it find this node itself.
    if (!watched_.contains(node->path))
        watcher_->watch(node->path);
    watched_.insert(node->path, node);
    sync(node);
}

void FolderTreeModel::folderChanged(const QString& path)
{
    Q_EMIT aboutToFollowDisk();
    // values() returns a list of its own, so forget may take entries out of watched_ while this
    // loop runs.
    for (Node* node : watched_.values(path))
        sync(node);
    Q_EMIT followedDisk();
}

// The names were read on the watcher's thread, maybe before this thread last read the folder:
// they only say whether to read it again, never replace what was read since.
void FolderTreeModel::folderWatched(const QString& path, const QStringList& names)
{
    // Gathered first, so the signals around the change are not sent when the tree already matches.
    QVector<Node*> stale;
    for (Node* node : watched_.values(path)) {
        const auto& children = node->children;
        if (!std::equal(children.cbegin(), children.cend(), names.cbegin(), names.cend(),
                        [](const auto& child, const QString& name) { return child->name == name; }))
            stale.append(node);
    }
    if (stale.isEmpty())
        return;
    Q_EMIT aboutToFollowDisk();
    for (Node* node : stale)
        sync(node);
    Q_EMIT followedDisk();
}

// Both the children and the names are in NameLess order, so one walk over each finds what went
// and what came; a change costs one pass over the folder, not one per child.
void FolderTreeModel::sync(Node* node)
{
    const QStringList names = platform::FindFolders(node->path);
    // The removal comes first because insertNew matches the remaining children against the names
    // in one forward walk; a gone child would never match and would stop that walk from seeing
    // those after it.
    removeGone(node, names);
    insertNew(node, names);
    const QModelIndex parent = indexOf(node);
    Q_EMIT dataChanged(parent, parent); // the expander follows whether children exist
}

void FolderTreeModel::removeGone(Node* node, const QStringList& names)
{
    const QSet<QString> present(names.begin(), names.end());
    auto& list = node->children;
    const QModelIndex parent = indexOf(node);
    // Runs of gone children, the last run first, so the rows still to visit keep their numbers.
    for (int last = int(list.size()) - 1; last >= 0; --last) {
        if (present.contains(list[size_t(last)]->name))
            continue;
        // With children a, b, c, d and only a and d on disk, last stops at 2 and first moves down
        // to 1, so rows 1 to 2 go in one removal.
        int first = last;
        while (first > 0 && !present.contains(list[size_t(first - 1)]->name))
            --first;
        beginRemoveRows(parent, first, last);
        // Must run before the erase, which destroys these nodes and all below them.
        for (int row = first; row <= last; ++row)
            forget(list[size_t(row)].get());
        list.erase(list.begin() + first, list.begin() + last + 1);
        renumber(node, first);
        endRemoveRows();
        // Row first now holds a child already found present, or none; the loop's own step goes on
        // below it.
        last = first;
    }
}

void FolderTreeModel::insertNew(Node* node, const QStringList& names)
{
    // The children left are a subsequence of the names, in the same order.
    auto& list = node->children;
    const QModelIndex parent = indexOf(node);
    size_t row = 0;
    for (qsizetype i = 0; i < names.size();) {
        if (row < list.size() && list[row]->name == names[i]) {
            ++row;
            ++i;
            continue;
        }
        // Takes the run of new names up to the next child that exists. With children b, e and
        // names a, b, c, d, e, the first run is a at row 0; b is then passed, and c and d go in
        // together at rows 2 to 3.
        qsizetype end = i;
        while (end < names.size() && !(row < list.size() && list[row]->name == names[end]))
            ++end;
        beginInsertRows(parent, int(row), int(row + size_t(end - i)) - 1);
        std::vector<std::unique_ptr<Node>> added;
        added.reserve(size_t(end - i));
        for (; i < end; ++i)
            added.push_back(makeChild(node, names[i]));
        list.insert(list.begin() + qsizetype(row), std::make_move_iterator(added.begin()),
                    std::make_move_iterator(added.end()));
        renumber(node, int(row));
        // Steps past the added rows to the child that ended the run, now moved up by as many
        // places.
        row += added.size();
        endInsertRows();
    }
}

std::unique_ptr<FolderTreeModel::Node> FolderTreeModel::makeChild(Node* node,
                                                                  const QString& name) const
{
    auto child = std::make_unique<Node>();
    child->name = name;
    child->path = ChildPath(node->path, name);
    child->parent = node;
    return child;
}

void FolderTreeModel::renumber(Node* node, int from)
{
    // Rows before the change keep their numbers, so the walk starts at the first one that moved.
    for (size_t i = size_t(from); i < node->children.size(); ++i)
        node->children[i]->row = int(i);
}

void FolderTreeModel::forget(Node* node)
{
    // Only a loaded node was entered in watched_. Its own entry goes, and the watch ends when no
    // other node has the same path.
    if (node->loaded) {
        watched_.remove(node->path, node);
        if (!watched_.contains(node->path))
            watcher_->unwatch(node->path);
    }
    // The nodes below are destroyed along with this one, so their entries must go too or watched_
    // would keep dangling pointers.
    for (const auto& child : node->children)
        forget(child.get());
}

FolderTreeModel::Node* FolderTreeModel::findChild(Node* node, const QString& name) const
{
    for (const auto& child : node->children)
        if (child->name == name)
            return child.get();
    return nullptr;
}

FolderTreeModel::Node* FolderTreeModel::childNamed(Node* node, const QString& name)
{
    // Does nothing when the folder has already been read.
    fetchMore(indexOf(node));
    if (Node* child = findChild(node, name))
        return child;
    // The folder may be newer than the last look at its parent.
    sync(node);
    return findChild(node, name);
}

QModelIndex FolderTreeModel::indexOfPath(const QString& path)
{
    if (!path.startsWith(QLatin1Char('/')))
        return {};
    const QString clean = CleanFolder(path);
    // The top folder that holds the path most closely.
    Node* best = nullptr;
    for (const auto& top : top_) {
        const QString& root = top->path;
        // "/" is tested by itself because adding a separator would give "//", which no clean path
        // starts with.
        const bool holds = clean == root || root == QLatin1String("/") ||
                           clean.startsWith(root + QLatin1Char('/'));
        // The longest match wins: for "/home/ann/pics", a top folder "/home/ann" is preferred to
        // "/".
        if (holds && (!best || root.size() > best->path.size()))
            best = top.get();
    }
    if (!best)
        return {};
    Node* node = best;
    // Under the top folder "/home/ann", the path "/home/ann/pics/2020" leaves "/pics/2020", walked
    // as pics, then 2020. When the path is the top folder itself nothing is left, and that node is
    // the answer.
    const QString rest = clean.mid(best->path.size());
    for (const QString& name : rest.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        node = childNamed(node, name);
        if (!node)
            return {};
    }
    return indexOf(node);
}
