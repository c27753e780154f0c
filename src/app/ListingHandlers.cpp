#include "ListingHandlers.h"

#include "ErrorDisplay.h"
#include "FolderTreeModel.h"
#include "Unit1.h"
#include "ViewAnchor.h"
#include "catalogue/FolderModel.h"
#include "catalogue/Listing.h"
#include "catalogue/orvantis_filelib.h"
#include "naming/NameComposer.h"
#include "platform/FileOps.h"

#include <QDir>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTreeView>

void StartFolderTree(TForm1& form)
{
    form.SelectFolder(QDir::homePath());
    form.OrtusShellTreeView1->expand(form.OrtusShellTreeView1->currentIndex());
    // Folders made or removed on disk, such as ~/.local by the first run, leave the selected
    // folder where it stands in view.
    auto* anchor = new ViewAnchor(form.OrtusShellTreeView1);
    QObject::connect(form.folderTree, &FolderTreeModel::aboutToFollowDisk, anchor,
                     &ViewAnchor::note);
    QObject::connect(form.folderTree, &FolderTreeModel::followedDisk, anchor, &ViewAnchor::restore);
    TForm1* f = &form;
    // Rows of other folders coming or going move the selection without changing it; Qt still
    // reports that, with nothing selected or deselected, and the list is not made again for it.
    QObject::connect(form.OrtusShellTreeView1->selectionModel(),
                     &QItemSelectionModel::selectionChanged, f,
                     [f](const QItemSelection& selected, const QItemSelection& deselected) {
                         if (selected.isEmpty() && deselected.isEmpty())
                             return;
                         RunGuarded(f, [f] { f->OrtusShellTreeView1Change(); });
                     });
}

void TForm1::ListFolder(const QString& path, const QHash<QString, ListRow>& known)
{
    if (!G.ListingEnabled)
        return;
    G.CurrentFolder = path;
    // A blank path lists nothing; the counts still follow the emptied list.
    if (TrimText(G.CurrentFolder).isEmpty()) {
        folderRows->setRows({});
        UpdateCounts();
        return;
    }
    G.CurrentFolder = IncludeBackslash(G.CurrentFolder);
    folderRows->setRows(ListFolderRows(G.CurrentFolder, filterEdit->text(), known));
    UpdateCounts();
}

QString TForm1::SelectedFolderPath() const
{
    const QModelIndexList selected = OrtusShellTreeView1->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? QString() : folderTree->pathOf(selected.first());
}

bool TForm1::SelectFolder(const QString& path)
{
    const QModelIndex index = folderTree->indexOfPath(path);
    if (!index.isValid())
        return false;
    for (QModelIndex p = index.parent(); p.isValid(); p = p.parent())
        OrtusShellTreeView1->expand(p);
    OrtusShellTreeView1->selectionModel()->setCurrentIndex(index,
                                                           QItemSelectionModel::ClearAndSelect);
    OrtusShellTreeView1->scrollTo(index);
    return true;
}

void TForm1::OrtusShellTreeView1Change()
{
    ListFolder(SelectedFolderPath());
}

void TForm1::Button3Click()
{
    OrtusShellTreeView1Change();
}

void TForm1::folderListViewDrop(const QStringList& paths)
{
    for (const QString& path : paths) {
        if (!platform::DirectoryExists(path))
            continue;
        // A folder already selected raises no change of the tree, yet is listed again.
        const QString before = SelectedFolderPath();
        if (SelectFolder(QDir::cleanPath(path)) && SelectedFolderPath() == before)
            OrtusShellTreeView1Change();
        return;
    }
}
