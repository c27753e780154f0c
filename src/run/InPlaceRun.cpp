#include "RunSteps.h"
#include "Unit1.h"
#include "app/BusyProgress.h"
#include "app/ErrorDisplay.h"
#include "catalogue/fileinfo.h"
#include "catalogue/orvantis_filelib.h"
#include "platform/FileOps.h"
#include "queue/QueueModel.h"

namespace {

// Renames one row's file in its own folder, never over another file. The new name is taken
// from the output line and put in the row's folder, as the row's file is.
void RenameRow(TForm1& form, int q, const QString& outputLine)
{
    const ListRow& columns = form.queue->row(q).Columns;
    const QString newName = NameOfPath(outputLine);
    if (columns.Name == newName) {
        form.LogError(QStringLiteral("Rename failed:same input output file name! ") + columns.Name);
        form.queue->setFlag(q, false);
        return;
    }
    if (platform::FileExists(columns.Directory + newName)) {
        form.LogError(QStringLiteral("Rename failed:") + outputLine + QStringLiteral(" existed "));
        form.queue->setFlag(q, false);
        return;
    }
    const platform::RenameResult result =
        platform::RenameNoReplace(columns.Directory + columns.Name, columns.Directory + newName);
    if (result.status != platform::RenameStatus::Ok) {
        form.LogError(QStringLiteral("Rename failed:") + columns.Name + QStringLiteral(" To ") +
                      outputLine + QStringLiteral("Path: ") + columns.Directory);
        form.queue->setFlag(q, false);
    }
}

// Gives the renamed rows among the first `count` their new name, the date of the renamed
// file and their new source path.
void UpdateRenamedRows(TForm1& form, const QStringList& outputLines, int count)
{
    TFileInfo info;
    TFileInfoRec rec;
    for (int q = 0; q < count; ++q) {
        QueueRow row = form.queue->row(q);
        if (!row.Flag)
            continue;
        row.Columns.Name = NameOfPath(outputLines.at(q));
        row.SourcePath = row.Columns.Directory + row.Columns.Name;
        // A file gone again since its rename keeps the date it had.
        if (info.GetInfo(row.SourcePath, rec))
            row.Columns.Date = DateTimeText(rec.LastAccessTime);
        form.queue->setRow(q, std::move(row));
    }
}

} // namespace

void RenameInPlace(TForm1& form, const QStringList& outputLines)
{
    const int count = int(outputLines.size());
    QString stop;
    int handled = 0;
    {
        BusyProgress progress(form.ProgressBar1, count);
        for (; handled < count; ++handled) {
            progress.step(handled);
            const QueueRow& row = form.queue->row(handled);
            if (!row.Flag)
                continue;
            const QString problem = platform::DirectoryError(row.Columns.Directory);
            if (!problem.isEmpty()) {
                stop = QStringLiteral("The folder ") + row.Columns.Directory +
                       QStringLiteral(" cannot be opened: ") + problem;
                break;
            }
            RenameRow(form, handled, outputLines.at(handled));
        }
        if (stop.isEmpty())
            progress.finish();
    }
    // The rows renamed before a stop are brought up to date too, so that the lists never name
    // files that are gone and the next run's refusal checks see the files as they are.
    form.ListFolder(form.SelectedFolderPath());
    UpdateRenamedRows(form, outputLines, handled);
    if (!stop.isEmpty())
        throw QuentoraError(stop);
}
