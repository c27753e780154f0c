#include "CopyRefusals.h"
#include "RunSteps.h"
#include "Unit1.h"
#include "app/BusyProgress.h"
#include "catalogue/FolderModel.h"
#include "platform/FileOps.h"
#include "queue/QueueModel.h"

#include <QLineEdit>

namespace {

QStringList FolderPaths(const TForm1& form)
{
    QStringList paths;
    paths.reserve(form.folderRows->rows().size());
    for (const ListRow& row : form.folderRows->rows())
        paths.append(row.Directory + row.Name);
    return paths;
}

QStringList SourcePaths(const TForm1& form)
{
    QStringList paths;
    paths.reserve(form.queue->size());
    for (const QueueRow& row : form.queue->rows())
        paths.append(row.SourcePath);
    return paths;
}

QVector<std::optional<platform::FileIdentity>> Identities(const QStringList& paths)
{
    QVector<std::optional<platform::FileIdentity>> ids;
    ids.reserve(paths.size());
    for (const QString& path : paths)
        ids.append(platform::IdentityOf(path));
    return ids;
}

// Each row's flag: whether it is still to be copied.
QVector<bool> Copying(const TForm1& form)
{
    QVector<bool> copying;
    copying.reserve(form.queue->size());
    for (const QueueRow& row : form.queue->rows())
        copying.append(row.Flag);
    return copying;
}

void RefuseAll(TForm1& form, const QVector<int>& rows, const QStringList& outputLines)
{
    for (int row : rows)
        RefuseRow(form, row, outputLines);
}

// Refuses every copy that would replace a file the folder list shows or a queued file.
void RefuseClashes(TForm1& form, const QStringList& outputLines)
{
    const QStringList sources = SourcePaths(form);
    RefuseAll(form, RefusedByFolder(FolderPaths(form), outputLines), outputLines);
    RefuseAll(form, RefusedByQueue(outputLines, sources), outputLines);

    RefuseAll(form, RefusedBySameFile(Identities(outputLines), Identities(sources), Copying(form)),
              outputLines);
    RefuseAll(form, RefusedBySharedOutput(outputLines, Copying(form)), outputLines);
}

// True when the folder list shows the output folder, so that the copies may belong in it. One
// folder on disk is one folder whatever the spelling of its path: letter case on a file system
// that ignores it, links, "..".
bool ListShowsOutputFolder(const TForm1& form)
{
    return platform::SameEntry(form.SelectedFolderPath(), form.Edit3->text());
}

} // namespace

void CopyToOutputFolder(TForm1& form, const QStringList& outputLines)
{
    RefuseClashes(form, outputLines);
    const int count = int(outputLines.size());
    {
        BusyProgress progress(form.ProgressBar1, count);
        for (int q = 0; q < count; ++q) {
            progress.step(q);
            const QueueRow& row = form.queue->row(q);
            if (!row.Flag)
                continue;
            // A target that is there however its path is spelled, or that appears while the
            // copy is written, is never replaced: the row is refused.
            switch (platform::CopyNoReplace(row.SourcePath, outputLines.at(q)).status) {
            case platform::RenameStatus::Ok:
                break;
            case platform::RenameStatus::TargetExists:
                RefuseRow(form, q, outputLines);
                break;
            case platform::RenameStatus::Failed:
                form.LogError(QStringLiteral("Rename failed:") + row.SourcePath +
                              QStringLiteral(" To ") + outputLines.at(q));
                break;
            }
        }
        progress.finish();
    }
    if (ListShowsOutputFolder(form))
        form.ListFolder(form.SelectedFolderPath());
}
