#include "ListingHandlers.h"

#include "ErrorDisplay.h"
#include "FolderTreeModel.h"
#include "MainWindow.h"
#include "ViewAnchor.h"
#include "catalogue/FolderModel.h"
#include "catalogue/Listing.h"
#include "catalogue/PathHelpers.h"
#include "naming/NameComposer.h"
#include "platform/FileOps.h"

#include <QCheckBox>
#include <QDir>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTreeView>

void StartFolderTree(MainWindow& form)
{
    form.SelectFolder(QDir::homePath());
    form.folderTreeView->expand(form.folderTreeView->currentIndex());
    // Folders made or removed on disk, such as ~/.local by the first run, leave the selected
    // folder where it stands in view.
    auto* anchor = new ViewAnchor(form.folderTreeView);
    QObject::connect(form.folderTree, &FolderTreeModel::aboutToFollowDisk, anchor,
                     &ViewAnchor::note);
    QObject::connect(form.folderTree, &FolderTreeModel::followedDisk, anchor, &ViewAnchor::restore);
    MainWindow* f = &form;
    // Rows of other folders coming or going move the selection without changing it; Qt still
    // reports that, with nothing selected or deselected, and the list is not made again for it.
    QObject::connect(form.folderTreeView->selectionModel(), &QItemSelectionModel::selectionChanged,
                     f, [f](const QItemSelection& selected, const QItemSelection& deselected) {
                         if (selected.isEmpty() && deselected.isEmpty())
                             return;
                         RunGuarded(f, [f] { f->listChosenFolder(); });
                     });
}

void MainWindow::ListFolder(const QString& path, const QHash<QString, ListRow>& known)
{
    if (!state.ListingEnabled)
        return;
    state.CurrentFolder = path;
    // A blank path lists nothing; the counts still follow the emptied list.
    if (TrimText(state.CurrentFolder).isEmpty()) {
        folderRows->setRows({});
        state.HiddenPhotos = 0;
        UpdateCounts();
        return;
    }
    state.CurrentFolder = IncludeBackslash(state.CurrentFolder);
    const Kinds kinds = allKindsCheckBox->isChecked() ? Kinds::PhotosAndVideos : Kinds::Any;
    FolderListing listing = ListFolderKinds(state.CurrentFolder, filterEdit->text(), kinds, known);
    folderRows->setRows(std::move(listing.Rows));
    state.HiddenPhotos = listing.HiddenPhotos;
    UpdateCounts();
}

QString MainWindow::SelectedFolderPath() const
{
    const QModelIndexList selected = folderTreeView->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? QString() : folderTree->pathOf(selected.first());
}

bool MainWindow::SelectFolder(const QString& path)
{
    const QModelIndex index = folderTree->indexOfPath(path);
    if (!index.isValid())
        return false;
    for (QModelIndex p = index.parent(); p.isValid(); p = p.parent())
        folderTreeView->expand(p);
    folderTreeView->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    folderTreeView->scrollTo(index);
    return true;
}

void MainWindow::listChosenFolder()
{
    ListFolder(SelectedFolderPath());
}

void MainWindow::refreshListing()
{
    listChosenFolder();
}

void MainWindow::allKindsToggled()
{
    filterEdit->setText(allKindsCheckBox->isChecked() ? QStringLiteral("*") : QString(PictureMask));
    listChosenFolder();
}

void MainWindow::dropOnFolderList(const QStringList& paths)
{
    for (const QString& path : paths) {
        if (!platform::DirectoryExists(path))
            continue;
        // A folder already selected raises no change of the tree, yet is listed again.
        const QString before = SelectedFolderPath();
        if (SelectFolder(QDir::cleanPath(path)) && SelectedFolderPath() == before)
            listChosenFolder();
        return;
    }
}
