/*
 * Connects the folder tree to the file list. A change of selection, or Button3, leads through
 * OrtusShellTreeView1Change to ListFolder, which searches the selected folder with the filter's
 * text and replaces the rows. SelectFolder goes the other way, from a path to a selected node.
 */
#include "ListingHandlers.h"

#include "ErrorDisplay.h"
#include "FolderModel.h"
#include "FolderTreeModel.h"
#include "Unit1.h"
#include "fileinfo.h"
#include "naming/NameComposer.h"
#include "orvantis_filelib.h"
#include "platform/DirSearch.h"

#include <QDir>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTreeView>

void StartFolderTree(TForm1& form)
{
    // Done before the connection below, so this first selection does not list the folder through
    // it.
    form.SelectFolder(QDir::homePath());
    form.OrtusShellTreeView1->expand(form.OrtusShellTreeView1->currentIndex());
    TForm1* f = &form;
    QObject::connect(form.OrtusShellTreeView1->selectionModel(),
                     &QItemSelectionModel::selectionChanged, f,
                     [f] { RunGuarded(f, [f] { f->OrtusShellTreeView1Change(); }); });
}

void TForm1::ListFolder(const QString& path)
{
    // While listing is off, both the rows and G.CurrentFolder stay as they were.
    if (!G.ListingEnabled)
        return;
    TFileInfo info;
    G.CurrentFolder = path;
    // A blank path lists nothing; the counts still follow the emptied list.
    if (TrimText(G.CurrentFolder).isEmpty()) {
        folderRows->setRows({});
        UpdateCounts();
        return;
    }
    // Follows the blank check because IncludeBackslash would make a bare separator of an empty
    // text. The closing separator lets a name be appended directly.
    G.CurrentFolder = IncludeBackslash(G.CurrentFolder);

    QVector<ListRow> rows;
    TFileInfoRec rec;
    const QStringList names = platform::FindFiles(G.CurrentFolder, filterEdit->text());
    rows.reserve(names.size());
    for (const QString& name : names) {
        // A file that vanished since the search gets no row rather than the previous
        // file's details.
        if (!info.GetInfo(G.CurrentFolder + name, rec))
            continue;
        rows.append({name, G.CurrentFolder, rec.TypeName, QString::number(rec.Size),
                     DateTimeText(rec.LastAccessTime)});
    }
    // The rows are gathered first and set once, so the view is reset a single time.
    folderRows->setRows(std::move(rows));
    UpdateCounts();
}

// Empty when nothing is selected, which makes ListFolder clear the list.
QString TForm1::SelectedFolderPath() const
{
    const QModelIndexList selected = OrtusShellTreeView1->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? QString() : folderTree->pathOf(selected.first());
}

bool TForm1::SelectFolder(const QString& path)
{
    // The lookup loads the folders along the path, so the index and its ancestors exist before the
    // view is touched. A path that is not found leaves the selection alone.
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

// Reads the folder again though the selection is the same, which by itself would send no signal;
// new files and a changed filter show up this way.
void TForm1::Button3Click()
{
    OrtusShellTreeView1Change();
}
