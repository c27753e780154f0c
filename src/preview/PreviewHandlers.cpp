/*
 * Ties the two lists and two tool buttons to the picture view. A click in either list shows the
 * file of its topmost selected row, and each button turns one automatic zoom setting on and the
 * other off. The settings are plain flags, so the buttons call LayOut() after changing them.
 */
#include "Unit1.h"
#include "catalogue/ListRowModel.h"
#include "platform/FileOps.h"
#include "preview/ImageEnView.h"

#include <QItemSelectionModel>
#include <QTreeView>
#include <algorithm>

namespace {

// Shows the file of the list's topmost selected row; with no row selected, hides the view.
void ShowSelectedFile(ImageEnView* view, const QTreeView* list)
{
    const QItemSelection selection = list->selectionModel()->selection();
    if (selection.isEmpty()) {
        view->hide();
        return;
    }
    // Ranges need not stand in row order, so the smallest top is searched for: ranges starting at
    // rows 7 and 2 give row 2.
    const int top = std::min_element(selection.begin(), selection.end(),
                                     [](const QItemSelectionRange& a,
                                        const QItemSelectionRange& b) { return a.top() < b.top(); })
                        ->top();
    view->AutoFit = true;

    const QString path = list->model()->index(top, 0).data(ListRowModel::PathRole).toString();
    if (platform::RegularFileExists(path)) {
        view->show();
        view->LoadFromFile(path);
    } else {
        // Dropping the picture as well keeps the old one from reappearing when the view is next
        // shown.
        view->Blank();
        view->hide();
    }
}

} // namespace

void TForm1::folderListViewClick()
{
    ShowSelectedFile(ImageEnView1, folderListView);
}

void TForm1::readyListViewClick()
{
    ShowSelectedFile(ImageEnView1, readyListView);
}

void TForm1::ToolButton9Click()
{
    // In AutoZoom fit wins over stretch for a larger picture, so it must be off for that picture
    // to stay at 100 %.
    ImageEnView1->AutoFit = false;
    ImageEnView1->AutoStretch = true;
    ImageEnView1->Redraw();
    ImageEnView1->LayOut();
}

void TForm1::ToolButton11Click()
{
    ImageEnView1->AutoFit = true;
    ImageEnView1->AutoStretch = false;
    ImageEnView1->Redraw();
    ImageEnView1->LayOut();
}
