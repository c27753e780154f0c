#include "ListingHandlers.h"
#include "MainWindow.h"
#include "SchemeOf.h"
#include "WorkReports.h"
#include "app/OutputListBox.h"
#include "catalogue/FolderModel.h"
#include "catalogue/TreeListing.h"
#include "naming/ShootingOrder.h"
#include "queue/Queueing.h"
#include "run/Worker.h"

#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTreeView>
#include <algorithm>

bool MainWindow::IsQueued(const QString& path) const
{
    return queue->files().contains(path);
}

namespace {

// Which rows of a view are selected, from one walk over the selection's ranges: asking the
// selection row by row walks every range for each row.
QVector<bool> SelectedRows(const QItemSelectionModel& selection, int rowCount)
{
    QVector<bool> selected(rowCount, false);
    for (const QItemSelectionRange& range : selection.selection()) {
        for (int row = std::max(range.top(), 0); row <= std::min(range.bottom(), rowCount - 1);
             ++row)
            selected[row] = true;
    }
    return selected;
}

// The folder rows to add to the queue, in folder-list order.
QVector<ListRow> RowsToAdd(const MainWindow& form, bool selectedOnly)
{
    const QVector<ListRow>& folder = form.folderRows->rows();
    if (!selectedOnly)
        return folder; // shared, not copied
    const QVector<bool> selected =
        SelectedRows(*form.folderListView->selectionModel(), int(folder.size()));
    QVector<ListRow> files;
    for (int i = 0; i < folder.size(); ++i) {
        if (selected[i])
            files.append(folder.at(i));
    }
    return files;
}

} // namespace

void MainWindow::QueueInBackground(QVector<ListRow> files)
{
    WorkAndWait([this, files = std::move(files), queued = queue->rows()](Worker& worker) mutable {
        QueueOnWorker(worker, std::move(files), queued);
    });
}

void MainWindow::QueueOnWorker(Worker& worker, QVector<ListRow> files,
                               const QVector<ListRow>& inQueue)
{
    // Known again from the rows, with no look at the disk, rather than kept beside the queue
    // between two additions: for a queue of many files that set is as large as half its rows.
    QueuedFiles queued = QueuedFilesOf(inQueue, files.size());
    QStringList log;
    QVector<ListRow> added =
        RowsToQueue(queued, std::move(files), log, [&worker] { return worker.cancelled(); });
    if (worker.cancelled())
        return;
    // Moved: the window holds them alone, or shares them with its folder list when they are
    // all of its rows.
    worker.post([this, added = std::move(added)]() mutable { queue->append(std::move(added)); });
    PostLog(worker, log);
}

void MainWindow::queueSelectedRows()
{
    QueueInBackground(RowsToAdd(*this, true));
}

void MainWindow::queueAllRows()
{
    QueueInBackground(RowsToAdd(*this, false));
}

void MainWindow::removeSelectedFromQueue()
{
    const QVector<bool> selected = SelectedRows(*queueView->selectionModel(), queue->size());
    QVector<int> doomed;
    for (int i = 0; i < selected.size(); ++i) {
        if (selected[i])
            doomed.append(i);
    }
    queue->removeRowsAt(doomed);
    UpdateCounts();
}

void MainWindow::clearQueue()
{
    queue->clear();
    UpdateCounts();
}

void MainWindow::sortQueueByDate()
{
    if (queue->size() == 0 || ClockOffsetRefused(*this))
        return;
    QStringList paths;
    for (const ListRow& row : queue->rows())
        paths.append(row.path());
    StartWork(
        [this, paths, offset = SchemeOf(*this).ClockOffset](Worker& worker) {
            ProgressReport progress(this, worker);
            const int total = int(paths.size());
            const std::optional<QVector<int>> order = ShootingOrder(
                paths,
                [&](int done) {
                    progress(done, total);
                    return !worker.cancelled();
                },
                offset);
            if (order) {
                worker.post([this, order = *order] {
                    queue->reorder(order);
                    // Its lines follow the old order.
                    outputListBox->clear();
                });
            }
        },
        {});
}

void MainWindow::dropOnQueue(const QStringList& paths)
{
    // A dropped folder may hold many thousands of files: it is read on the worker too.
    WorkAndWait([this, paths, mask = filterEdit->text(), options = ListingChoices(*this),
                 queued = queue->rows()](Worker& worker) mutable {
        ListingReport report;
        report.Cancelled = [&worker] { return worker.cancelled(); };
        TreeListing dropped = DroppedRows(paths, mask, options, report);
        PostLog(worker, dropped.Log);
        QueueOnWorker(worker, std::move(dropped.Rows), queued);
    });
}
