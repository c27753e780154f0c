#pragma once

#include <QAbstractItemModel>
#include <QHash>
#include <QStringList>
#include <memory>
#include <vector>

class FolderWatcher;

// The folder tree: the home folder, the root "/" and the mounted volumes at the top, and below
// each the real folders, hidden ones included. A folder's children are read when the view
// first expands it (or a path is looked up), on the spot, so nothing waits on a thread; from
// then on the folder is watched and its children follow what is made or removed in it.
class FolderTreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    explicit FolderTreeModel(QObject* parent = nullptr);
    ~FolderTreeModel() override;

    // The folders at the top: home, "/", then each mounted volume that is neither of them and
    // not a pseudo file system.
    static QStringList TopFolders();

    // The file-system path of a node: "/" keeps its separator, other folders come without one.
    QString pathOf(const QModelIndex& index) const;
    // The node of a folder, reading the levels above it as needed; invalid when the tree has
    // no such folder.
    QModelIndex indexOfPath(const QString& path);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

Q_SIGNALS:
    // Around the rows that follow folders made or removed on disk, by this program or another;
    // not around a folder's first reading, which the view asks for.
    void aboutToFollowDisk();
    void followedDisk();

private:
    struct Node;

    Node* nodeOf(const QModelIndex& index) const;
    QModelIndex indexOf(const Node* node) const;
    Node* childNamed(Node* node, const QString& name);
    Node* findChild(Node* node, const QString& name) const;
    std::unique_ptr<Node> makeChild(Node* node, const QString& name) const;
    void renumber(Node* node, int from);
    void sync(Node* node);
    void removeGone(Node* node, const QStringList& names);
    void insertNew(Node* node, const QStringList& names);
    void forget(Node* node);
    void folderChanged(const QString& path);
    void folderWatched(const QString& path, const QStringList& names);

    std::vector<std::unique_ptr<Node>> top_;
    // Folders whose children were read follow the file system from then on. One folder can
    // stand in the tree more than once (home is also under "/"), and every node of it follows.
    FolderWatcher* watcher_;
    QMultiHash<QString, Node*> watched_;
};
