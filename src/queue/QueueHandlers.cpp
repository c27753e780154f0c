/*
 * Adds folder rows to the queue and takes queued rows out again, in answer to the main window's
 * buttons. Files count as the same when the PathKey of their source paths is equal, both in
 * IsQueued and in the pass that adds rows. The button handlers leave the counts refreshed after
 * the queue has changed.
 */
#include "QueueModel.h"
#include "Unit1.h"
#include "catalogue/FolderModel.h"
#include "catalogue/orvantis_filelib.h"

#include <QItemSelectionModel>
#include <QSet>
#include <QTreeView>

// Walks the queue on each call, whereas AddToQueue builds a set of keys once for its whole pass.
bool TForm1::IsQueued(const QString& path) const
{
    const QString key = PathKey(path);
    for (const QueueRow& row : queue->rows()) {
        if (PathKey(row.SourcePath) == key)
            return true;
    }
    return false;
}

namespace {

// Adds folder rows to the queue in folder-list order, logging each file already queued.
// Rows added earlier in the same pass count as queued too.
void AddToQueue(TForm1& form, bool selectedOnly)
{
    const QVector<ListRow>& folder = form.folderRows->rows();
    const QItemSelectionModel* selection = form.folderListView->selectionModel();
    QSet<QString> queued;
    queued.reserve(form.queue->size() + folder.size());
    for (const QueueRow& row : form.queue->rows())
        queued.insert(PathKey(row.SourcePath));

    QVector<QueueRow> added;
    for (int i = 0; i < folder.size(); ++i) {
        // Relies on row i of the view being entry i of folderRows.
        if (selectedOnly && !selection->isRowSelected(i, {}))
            continue;
        const ListRow& row = folder.at(i);
        const QString path = row.Directory + row.Name;
        const QString key = PathKey(path);
        if (queued.contains(key)) {
            form.LogError(QStringLiteral("Duplicat file name:") + path);
            continue;
        }
        queued.insert(key);
        added.append(MakeQueueRow(row));
    }
    // Appending everything in one call tells the views once, and append() ignores an empty list.
    form.queue->append(added);
    form.UpdateCounts();
}

} // namespace

void TForm1::ToolButton1Click()
{
    AddToQueue(*this, true);
}

void TForm1::ToolButton3Click()
{
    AddToQueue(*this, false);
}

void TForm1::ToolButton7Click()
{
    // The row numbers are gathered before the removal, since the model reset it causes clears the
    // selection.
    QVector<int> selected;
    for (const QModelIndex& index : readyListView->selectionModel()->selectedRows())
        selected.append(index.row());
    queue->removeRowsAt(selected);
    UpdateCounts();
}

void TForm1::ToolButton8Click()
{
    queue->clear();
    UpdateCounts();
}
