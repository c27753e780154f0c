/*
 * Drives one picture view from two lists: a handler for each list shows the file of its topmost
 * selected row, and two more switch between full size and fitted. Both lists share the view, so
 * the last handler run decides what it shows.
 */
#include "MainWindow.h"
#include "catalogue/ListRowModel.h"
#include "platform/FileOps.h"
#include "preview/PictureView.h"

#include <QItemSelectionModel>
#include <QTreeView>
#include <algorithm>

namespace {

// Shows the file of the list's topmost selected row; with no row selected, hides the view.
void ShowSelectedFile(PictureView* view, const QTreeView* list)
{
    const QItemSelection selection = list->selectionModel()->selection();
    if (selection.isEmpty()) {
        view->hide();
        return;
    }
    // Selection ranges need not be in row order, so the smallest top is searched for: ranges 7 to
    // 9 and 2 to 3 give row 2. The empty check above keeps the dereference valid.
    const int top = std::min_element(selection.begin(), selection.end(),
                                     [](const QItemSelectionRange& a,
                                        const QItemSelectionRange& b) { return a.top() < b.top(); })
                        ->top();
    // Each newly selected row goes back to fitting, even after full size was chosen.
    view->AutoFit = true;

    const QString path = list->model()->index(top, 0).data(ListRowModel::PathRole).toString();
    if (platform::RegularFileExists(path)) {
        view->show();
        view->LoadFromFile(path);
    } else {
        view->Blank();
        view->hide();
    }
}

} // namespace

void MainWindow::showFolderRowPicture()
{
    ShowSelectedFile(pictureView, folderListView);
}

void MainWindow::showQueueRowPicture()
{
    ShowSelectedFile(pictureView, queueView);
}

void MainWindow::showPictureAtFullSize()
{
    pictureView->AutoFit = false;
    pictureView->AutoStretch = true;
    pictureView->Redraw();
    pictureView->LayOut();
}

void MainWindow::fitPicture()
{
    pictureView->AutoFit = true;
    pictureView->AutoStretch = false;
    pictureView->Redraw();
    pictureView->LayOut();
}
