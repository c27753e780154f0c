#include "RunEngine.h"

#include "CopyRefusals.h"
#include "PlannedDisk.h"
#include "catalogue/fileinfo.h"
#include "catalogue/orvantis_filelib.h"
#include "platform/FileOps.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>

namespace {

QVector<std::optional<platform::FileIdentity>> Identities(const QStringList& paths)
{
    QVector<std::optional<platform::FileIdentity>> ids;
    ids.reserve(paths.size());
    for (const QString& path : paths)
        ids.append(platform::IdentityOf(path));
    return ids;
}

// One run over a request: the rows' flags, and the events not yet reported.
class Run
{
public:
    Run(const RunRequest& request, const QStringList& lines, const RunReport& report)
        : request_(request), lines_(lines), report_(report), flags_(request.Rows.size(), true)
    {
        sinceReport_.start();
    }

    void refuse(int row)
    {
        fail(row, QStringLiteral("Rename refused:") + source(row) + QStringLiteral(" To ") +
                      lines_.at(row));
    }
    // The copy itself failed; the row keeps its flag.
    void copyFailed(int row)
    {
        fail(row,
             QStringLiteral("Rename failed:") + source(row) + QStringLiteral(" To ") +
                 lines_.at(row),
             false);
    }
    void refuseAll(const QVector<int>& rows)
    {
        for (int row : rows)
            refuse(row);
    }
    void fail(int row, const QString& line, bool clearFlag = true)
    {
        if (clearFlag)
            flags_[row] = false;
        events_.append({row, line, clearFlag, false, {}, {}, false});
    }
    void renamed(int row, const QString& name, const QString& date)
    {
        events_.append({row, {}, false, true, name, date, false});
    }
    void copied(int row) { events_.append({row, {}, false, false, {}, {}, true}); }

    // Reports the events so far when enough time has passed, or always when `now`.
    void report(bool now)
    {
        if (events_.isEmpty() || (!now && sinceReport_.elapsed() < report_.EventsEveryMs))
            return;
        if (report_.Events)
            report_.Events(events_);
        events_.clear();
        sinceReport_.restart();
    }
    void forgetEvents() { events_.clear(); }

    void refuseClashes()
    {
        QStringList sources;
        for (const QueueRow& row : request_.Rows)
            sources.append(row.SourcePath);
        refuseAll(RefusedByFolder(request_.ListedPaths, lines_));
        refuseAll(RefusedByQueue(lines_, sources));
        refuseAll(RefusedBySameFile(Identities(lines_), Identities(sources), flags_));
        refuseAll(RefusedBySharedOutput(lines_, flags_));
    }

    bool flagged(int row) const { return flags_.at(row); }
    QString source(int row) const { return request_.Rows.at(row).SourcePath; }
    const ListRow& columns(int row) const { return request_.Rows.at(row).Columns; }
    QString line(int row) const { return lines_.at(row); }

private:
    const RunRequest& request_;
    const QStringList& lines_;
    const RunReport& report_;
    QVector<bool> flags_;
    QVector<RowEvent> events_;
    QElapsedTimer sinceReport_;
};

// The file each flagged row would rename or copy, and the index of each row's entry.
QVector<PlannedFile> Plan(const Run& run, const RunRequest& request, QVector<int>& entryOf)
{
    QVector<PlannedFile> plan;
    entryOf.fill(-1, request.Rows.size());
    for (int q = 0; q < request.Rows.size(); ++q) {
        if (!run.flagged(q))
            continue;
        PlannedFile file;
        if (request.Mode == RunMode::Copy) {
            file = {run.source(q), run.line(q), {}};
        } else {
            const ListRow& c = run.columns(q);
            const QString newName = NameOfPath(run.line(q));
            // A file keeping its name is not touched.
            if (c.Name == newName)
                continue;
            file = {c.Directory + c.Name, c.Directory + newName, {}};
        }
        file.Source = platform::StampOf(file.From);
        entryOf[q] = int(plan.size());
        plan.append(file);
    }
    return plan;
}

// Renames one row's file in its own folder, never over another file; with `dryRun`, only
// checks that it would.
void RenameRow(Run& run, Journal* journal, int q, int entry, TFileInfo& info, PlannedDisk* dryRun)
{
    const ListRow& c = run.columns(q);
    const QString newName = NameOfPath(run.line(q));
    if (c.Name == newName) {
        run.fail(q, QStringLiteral("Rename failed:same input output file name! ") + c.Name);
        return;
    }
    const QString from = c.Directory + c.Name;
    const QString to = c.Directory + newName;
    if (dryRun ? dryRun->fileAt(to) : platform::FileExists(to)) {
        run.fail(q, QStringLiteral("Rename failed:") + run.line(q) + QStringLiteral(" existed "));
        return;
    }
    const bool ok = dryRun
                        ? dryRun->fileAt(from) && !dryRun->taken(to)
                        : platform::RenameNoReplace(from, to).status == platform::RenameStatus::Ok;
    if (!ok) {
        run.fail(q, QStringLiteral("Rename failed:") + c.Name + QStringLiteral(" To ") +
                        run.line(q) + QStringLiteral("Path: ") + c.Directory);
        return;
    }
    if (dryRun) {
        dryRun->rename(from, to);
        run.renamed(q, newName, c.Date);
        return;
    }
    // The record only speeds the undo: it recognises the file by its stamp all the same.
    if (journal)
        (void)journal->done(entry);
    TFileInfoRec rec;
    // A file gone again since its rename keeps the date it had.
    run.renamed(q, newName,
                info.GetInfo(c.Directory + newName, rec) ? DateTimeText(rec.LastAccessTime)
                                                         : c.Date);
}

// Copies one row's file into the output folder, never over another file.
void CopyRow(Run& run, Journal& journal, int q, int entry, const QString& runId)
{
    platform::CopyOptions options;
    options.TempTag = runId;
    // The copy is recorded before it takes its name, so that an undo after a crash finds it.
    options.BeforePlacing = [&](const platform::FileStamp& copy) {
        return journal.copyWritten(entry, copy).isEmpty();
    };
    switch (platform::CopyNoReplace(run.source(q), run.line(q), options).status) {
    case platform::RenameStatus::Ok:
        (void)journal.done(entry);
        run.copied(q);
        break;
    case platform::RenameStatus::TargetExists:
        run.refuse(q);
        break;
    case platform::RenameStatus::Failed:
        run.copyFailed(q);
        break;
    }
}

// Checks that one row's file could be copied, as CopyRow would find it.
void CheckCopyRow(Run& run, PlannedDisk& disk, int q)
{
    if (disk.taken(run.line(q))) {
        run.refuse(q);
        return;
    }
    if (!platform::RegularFileExists(run.source(q))) {
        run.copyFailed(q);
        return;
    }
    disk.copy(run.line(q));
    run.copied(q);
}

} // namespace

QString NewRunId()
{
    return QString::number(QDateTime::currentMSecsSinceEpoch(), 36) + QLatin1Char('-') +
           QString::number(QCoreApplication::applicationPid(), 36);
}

QString CancelledLine(int done, int total)
{
    return QStringLiteral("Cancelled: ") + QString::number(done) + QStringLiteral(" of ") +
           QString::number(total) + QStringLiteral(" files done.");
}

RunEnd ExecuteRun(const RunRequest& request, const QStringList& outputLines,
                  const QVector<bool>& dateMissing, const RunReport& report)
{
    RunEnd end;
    end.Total = int(request.Rows.size());
    Run run(request, outputLines, report);
    // The rows whose picture date could not be read: their new names are not theirs.
    for (int q = 0; q < dateMissing.size(); ++q) {
        if (dateMissing.at(q))
            run.refuse(q);
    }
    if (request.Mode == RunMode::Copy)
        run.refuseClashes();

    QVector<int> entryOf;
    const QVector<PlannedFile> plan = Plan(run, request, entryOf);
    std::optional<Journal> journal;
    if (!plan.isEmpty() && !request.DryRun) {
        journal = Journal::Begin(request.JournalPath, request.Mode, request.RunId,
                                 request.OutputFolder, plan, end.JournalError);
        if (!journal) {
            run.forgetEvents();
            return end;
        }
    }
    run.report(true);

    TFileInfo info;
    PlannedDisk planned;
    PlannedDisk* dryRun = request.DryRun ? &planned : nullptr;
    for (; end.Handled < end.Total; ++end.Handled) {
        if (report.Cancelled && report.Cancelled()) {
            end.Cancelled = true;
            break;
        }
        const int q = end.Handled;
        if (run.flagged(q)) {
            if (request.Mode == RunMode::Copy) {
                if (dryRun)
                    CheckCopyRow(run, *dryRun, q);
                else
                    CopyRow(run, *journal, q, entryOf.at(q), request.RunId);
            } else {
                const QString folder = run.columns(q).Directory;
                const QString problem = platform::DirectoryError(folder);
                if (!problem.isEmpty()) {
                    end.StopError = QStringLiteral("The folder ") + folder +
                                    QStringLiteral(" cannot be opened: ") + problem;
                    break;
                }
                RenameRow(run, journal ? &*journal : nullptr, q, entryOf.at(q), info, dryRun);
            }
        }
        run.report(false);
        if (report.Progress)
            report.Progress(q + 1, end.Total);
    }
    if (journal)
        (void)journal->finish();
    run.report(true);
    return end;
}
