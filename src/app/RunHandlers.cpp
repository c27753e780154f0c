// Rename, Cancel and Undo: the window hands a snapshot to the engine on the worker thread and
// applies what comes back.
#include "ErrorDisplay.h"
#include "MainWindow.h"
#include "OutputListBox.h"
#include "SchemeOf.h"
#include "WorkReports.h"
#include "catalogue/FolderModel.h"
#include "catalogue/PathHelpers.h"
#include "dialogs/Dialogs.h"
#include "naming/FactsCache.h"
#include "naming/OutputLines.h"
#include "platform/FileOps.h"
#include "queue/QueueModel.h"
#include "run/KeptRuns.h"
#include "run/RunEngine.h"
#include "run/TranslatedLine.h"
#include "run/Undo.h"
#include "run/Worker.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>

namespace {

// An empty or relative text names no folder the user can see: a relative one would be taken
// from the process's own current folder.
bool OutputFolderExists(const QString& folder)
{
    return folder.startsWith(QLatin1Char('/')) && platform::DirectoryExists(folder);
}

// Only a copy run looks at them: a run in place builds none of these paths.
QStringList ListedPaths(const MainWindow& form, bool copyMode)
{
    if (!copyMode)
        return {};
    QStringList paths;
    paths.reserve(form.folderRows->rows().size());
    for (const ListRow& row : form.folderRows->rows())
        paths.append(row.Directory + row.Name);
    return paths;
}

} // namespace

void MainWindow::renameFiles()
{
    if (PrefixRefused(*this) || ClockOffsetRefused(*this))
        return;
    outputFolderEdit->setText(NormaliseOutputFolder(outputFolderEdit->text()));
    const QString output = outputFolderEdit->text();
    // Only a copy run writes into the output folder.
    const bool copyMode = copyToFolderRadio->isChecked();
    if (copyMode && !OutputFolderExists(output)) {
        platform::Dialogs::message(this, platform::Dialogs::Icon::Warning,
                                   QStringLiteral("Quentora"),
                                   tr("The output directory %1 does not exist!").arg(output));
        return;
    }
    if (clearLogBeforeRunCheck->isChecked())
        clearLog();
    for (int i = 0; i < queue->size(); ++i)
        queue->setFlag(i, true);

    RunRequest request{queue->rows(),
                       SchemeOf(*this),
                       copyMode ? RunMode::Copy : RunMode::InPlace,
                       output,
                       ListedPaths(*this, copyMode),
                       keptruns::DefaultFolder(),
                       NewRunId()};
    request.ShownLines = outputListBox->lines();
    auto end = std::make_shared<RunEnd>();
    StartWork(
        [this, request = std::move(request), end, cache = facts_](Worker& worker) mutable {
            // The run reads the rows the queue shares (with the folder list too, after ">>").
            // In place the queue changes a row as its file is renamed: it gets a copy of its own
            // made here, else the window would copy them all when it marks the first row done.
            if (request.Mode == RunMode::InPlace) {
                QVector<ListRow> own = request.Rows;
                own.detach();
                worker.post([this, shared = request.Rows, own = std::move(own)]() mutable {
                    queue->ownRows(shared, std::move(own));
                });
            }
            RunReport report;
            report.Cancelled = [&worker] { return worker.cancelled(); };
            ProgressReport progress(this, worker);
            report.Progress = [&](int done, int all) { progress(done, all); };
            // In pieces, each in a turn of the event loop of its own: the window paints between.
            report.Events = [this, &worker](const QVector<RowEvent>& events) {
                worker.postInPieces(
                    events, [this](const QVector<RowEvent>& piece) { ApplyRowEvents(piece); });
            };
            *end = BuildAndRun(
                request, report,
                [this, &worker, &request, &cache](const OutputLines& out) {
                    // The dates kept were read under the names the run is about to change: few
                    // would serve again, and the run has better use for their room.
                    if (out.Complete && request.Mode == RunMode::InPlace)
                        cache->clear();
                    PostOutputLines(worker, out, request.Rows);
                },
                cache.get());
        },
        [this, end, copyMode] { FinishRun(*end, copyMode); });
}

void MainWindow::ApplyRowEvents(const QVector<RowEvent>& events)
{
    // One call for all the lines: line by line the log takes far longer.
    QStringList log;
    QVector<std::pair<int, ListRow>> renamed;
    for (const RowEvent& e : events) {
        if (!e.LogLine.isEmpty())
            log.append(e.LogLine);
        if (e.FlagCleared)
            queue->setFlag(e.Row, false);
        if (e.Renamed) {
            ListRow row = queue->row(e.Row);
            row.Name = e.NewName;
            row.Date = e.NewDate;
            row.Size = e.NewSize;
            row.Companions = e.NewCompanions;
            renamed.append({e.Row, std::move(row)});
        }
    }
    queue->setRows(std::move(renamed));
    LogErrors(log);
}

void MainWindow::FinishRun(const RunEnd& end, bool copyMode)
{
    if (!end.JournalError.isEmpty()) {
        progressBar->reset(); // nothing was done
        platform::Dialogs::message(this, platform::Dialogs::Icon::Error, QStringLiteral("Quentora"),
                                   tr("Cannot write the undo journal: %1").arg(end.JournalError));
        return;
    }
    UpdateUndoItem();
    // In place the list always shows the files as they are now; a copy only changes the list
    // when it shows the output folder, however that folder's path is spelled. The rows shown
    // before are out of date: they go first, so the two lists are never held at once.
    if (!copyMode || platform::SameEntry(SelectedFolderPath(), outputFolderEdit->text())) {
        folderRows->setRows({});
        ListFolder(SelectedFolderPath(), KnownFiles{queue->rows(), end.Renamed});
    }
    // The bar ends at the count the log reports, whatever the last step shown was.
    ShowProgress(end.Handled, end.Total);
    if (end.Cancelled)
        LogOutcome(CancelledLine(end.Handled, end.Total));
    if (!end.StopError.isEmpty())
        throw QuentoraError(end.StopError);
}

void MainWindow::undoLastRun()
{
    auto result = std::make_shared<UndoResult>();
    const QString runs = keptruns::DefaultFolder();
    StartWork(
        [runs, result](Worker&) { *result = UndoLastRun(runs); },
        [this, result] {
            UpdateUndoItem();
            // Files left alone are problems; once the undo has run, its last line is its
            // count, an outcome.
            const bool counted = result->Error.isEmpty() && !result->Log.isEmpty();
            for (const QString& line :
                 counted ? result->Log.first(result->Log.size() - 1) : result->Log)
                LogError(line);
            if (!result->JournalError.isEmpty())
                LogError(QStringLiteral("Cannot write the undo journal: ") + result->JournalError);
            if (!result->Error.isEmpty()) {
                platform::Dialogs::message(
                    this, platform::Dialogs::Icon::Error, QStringLiteral("Quentora"),
                    tr("Cannot undo: %1").arg(TranslatedLine(result->Error)));
                return;
            }
            // The queue rows of renamed files get their old names back.
            QHash<QString, QString> oldPath;
            for (const auto& [now, before] : result->Restored)
                oldPath.insert(now, before);
            for (int i = 0; i < queue->size(); ++i) {
                const auto found = oldPath.constFind(queue->row(i).path());
                if (found == oldPath.cend())
                    continue;
                ListRow row = queue->row(i);
                row.Name = NameOfPath(found.value());
                for (QString& name : row.Companions)
                    name = NameOfPath(oldPath.value(row.Directory + name, row.Directory + name));
                queue->setRow(i, std::move(row));
            }
            ListFolder(SelectedFolderPath());
            ShowProgress(result->Undone, result->Total);
            if (counted)
                LogOutcome(result->Log.last());
        });
}
