/*
 * Serves a tree of folders that reads a node's subfolders when a view or a path lookup first asks
 * for them. fetchMore marks the node loaded, has its folder watched and calls sync, which brings
 * the children in line with the disk; folderChanged runs sync again when the watcher reports that
 * folder. A node is owned by its parent's children list or by top_, while model indexes and
 * watched_ hold raw pointers to it, so it has to leave watched_ before it is destroyed.
 */
#include "FolderTreeModel.h"

#include "platform/DirSearch.h"

#include <QAbstractFileIconProvider>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QIcon>
#include <QSet>
#include <QStorageInfo>
#include <QTextDocument>
#include <algorithm>

struct FolderTreeModel::Node
{
    QString name; // the text shown
    QString path; // "/" or a path without its closing separator
    // Null for a top folder, whose parent index is therefore the invalid one.
    Node* parent = nullptr;
    // The position in the parent's children or in top_. indexOf builds indexes from it, so
    // renumber has to follow an insertion or removal among the children.
    int row = 0;
    bool loaded = false;
    std::vector<std::unique_ptr<Node>> children;
};

namespace {

// The root already ends with the separator: "/" and "usr" give "/usr", while "/usr" and "lib" give
// "/usr/lib".
QString ChildPath(const QString& parent, const QString& name)
{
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
        // The added separator keeps "/devices" from matching "/dev". Removable media sit below
        // "/run" but are wanted: "/run/media/u/stick" matches "/run" and still gives false, while
        // "/run/user" gives true.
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

FolderTreeModel::FolderTreeModel(QObject* parent) : QAbstractItemModel(parent)
{
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this,
            &FolderTreeModel::folderChanged);
    // The top folders are taken once, here; a volume mounted later does not join top_.
    for (const QString& path : TopFolders()) {
        auto node = std::make_unique<Node>();
        node->name = path;
        node->path = path;
        node->row = int(top_.size());
        top_.push_back(std::move(node));
    }
}

FolderTreeModel::~FolderTreeModel() = default;

// Home comes first, then the root, then the other mounted volumes sorted by name. Paths are
// cleaned before they are compared, so a home folder that is itself a mount is not listed twice.
QStringList FolderTreeModel::TopFolders()
{
    QStringList folders{CleanFolder(QDir::homePath()), QStringLiteral("/")};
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
    platform::SortNames(volumes);
    return folders + volumes;
}

FolderTreeModel::Node* FolderTreeModel::nodeOf(const QModelIndex& index) const
{
    return static_cast<Node*>(index.internalPointer());
}

QModelIndex FolderTreeModel::indexOf(const Node* node) const
{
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
    // By the convention of Qt's item models, only column 0 has children.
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
        return node->name;
    case Qt::ToolTipRole:
        // A tooltip reads a text that looks like markup as rich text; the path is escaped.
        return Qt::convertFromPlainText(node->path, Qt::WhiteSpacePre);
    case Qt::DecorationRole: {
        // Made at the first request and shared by all nodes, sparing a lookup for each row drawn.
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
    // A folder not yet read claims to have children, so that it gets an expander without a look at
    // the disk; once it is loaded, the real list decides.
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
    // Set before sync announces any rows, so that a view asking canFetchMore in response does not
    // start a second load.
    node->loaded = true;
    watched_.insert(node->path, node);
    // Watching starts before the folder is read: a subfolder made in between is then reported
    // rather than missed.
    watcher_.addPath(node->path);
    sync(node);
}

void FolderTreeModel::folderChanged(const QString& path)
{
    // A path without an entry in watched_, such as one forgotten meanwhile, gives null and is
    // passed over.
    if (Node* node = watched_.value(path))
        sync(node);
}

// Makes the node's children match the folders on disk. Nodes that are still present keep their
// address, so their indexes, loaded subtrees and expanded state survive.
void FolderTreeModel::sync(Node* node)
{
    const QModelIndex parent = indexOf(node);
    const QStringList names = platform::FindFolders(node->path);
    auto& list = node->children;

    // The first fill announces all rows in one step: three names are inserted as rows 0 to 2, the
    // last row being inclusive.
    if (list.empty() && !names.isEmpty()) {
        beginInsertRows(parent, 0, int(names.size()) - 1);
        for (const QString& name : names)
            list.push_back(makeChild(node, name));
        renumber(node, 0);
        endInsertRows();
    } else {
        const QSet<QString> present(names.begin(), names.end());
        // Going from the last row to the first, a removal shifts only rows already looked at.
        for (int row = int(list.size()) - 1; row >= 0; --row) {
            if (present.contains(list[size_t(row)]->name))
                continue;
            beginRemoveRows(parent, row, row);
            // Has to come before the erase, which destroys the node and its subtree while watched_
            // may still point into them.
            forget(list[size_t(row)].get());
            list.erase(list.begin() + row);
            renumber(node, row);
            endRemoveRows();
        }
        for (const QString& name : names)
            if (!findChild(node, name))
                insertChild(node, name);
    }
    Q_EMIT dataChanged(parent, parent); // the expander follows whether children exist
}

// The new node's row stays 0 until the caller, having put it in the list, calls renumber.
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
    for (size_t i = size_t(from); i < node->children.size(); ++i)
        node->children[i]->row = int(i);
}

// Drops the watches of a whole subtree, since folders opened below the removed one have entries of
// their own. The nodes themselves are left for the caller to erase.
void FolderTreeModel::forget(Node* node)
{
    if (node->loaded) {
        watched_.remove(node->path);
        watcher_.removePath(node->path);
    }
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

FolderTreeModel::Node* FolderTreeModel::insertChild(Node* node, const QString& name)
{
    auto& list = node->children;
    // The search relies on the children being in NameLess order. With "b" and "d" present, "c"
    // lands at row 1, and renumber from 1 then gives "c" row 1 and "d" row 2.
    const auto at =
        std::lower_bound(list.begin(), list.end(), name, [](const auto& child, const QString& n) {
            return platform::NameLess(child->name, n);
        });
    const int row = int(at - list.begin());
    beginInsertRows(indexOf(node), row, row);
    Node* added = list.insert(at, makeChild(node, name))->get();
    renumber(node, row);
    endInsertRows();
    return added;
}

// Finds the child of that name, loading the node first if need be; null when the disk does not
// have it either.
FolderTreeModel::Node* FolderTreeModel::childNamed(Node* node, const QString& name)
{
    fetchMore(indexOf(node));
    if (Node* child = findChild(node, name))
        return child;
    // The folder may be newer than the last look at its parent.
    sync(node);
    return findChild(node, name);
}

// Walks down from a top folder one name at a time, loading nodes on the way, so a lookup can
// insert rows. A relative path, or one with a name that is not found, gives the invalid index.
QModelIndex FolderTreeModel::indexOfPath(const QString& path)
{
    if (!path.startsWith(QLatin1Char('/')))
        return {};
    const QString clean = CleanFolder(path);
    // The top folder that holds the path most closely.
    Node* best = nullptr;
    for (const auto& top : top_) {
        const QString& root = top->path;
        // With "/home/u" and "/" as top folders, both hold "/home/u/pics" and the longer one wins.
        // The added separator keeps "/home/u" from claiming "/home/u2".
        const bool holds = clean == root || root == QLatin1String("/") ||
                           clean.startsWith(root + QLatin1Char('/'));
        if (holds && (!best || root.size() > best->path.size()))
            best = top.get();
    }
    if (!best)
        return {};
    Node* node = best;
    // For "/home/u/pics" below "/home/u" this is "/pics", which splits into the one name "pics".
    // For the top folder itself it is empty, and the loop leaves the node as it is.
    const QString rest = clean.mid(best->path.size());
    for (const QString& name : rest.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        node = childNamed(node, name);
        if (!node)
            return {};
    }
    return indexOf(node);
}
