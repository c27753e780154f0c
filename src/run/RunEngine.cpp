#include "RunEngine.h"

#include "CopyRefusals.h"
#include "PlannedDisk.h"
#include "catalogue/FileInfo.h"
#include "catalogue/PathHelpers.h"
#include "platform/CopyBatch.h"
#include "platform/FileOps.h"
#include "platform/FileStatus.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QSet>
#include <atomic>

namespace {

QVector<std::optional<platform::FileIdentity>> Identities(const QStringList& paths)
{
    QVector<std::optional<platform::FileIdentity>> ids;
    ids.reserve(paths.size());
    for (const QString& path : paths)
        ids.append(platform::IdentityOf(path));
    return ids;
}

// A failure's reason as its log line ends with it.
QString Reason(const QString& reason)
{
    return QStringLiteral(" (") + reason + QLatin1Char(')');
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
        fail(row,
             QStringLiteral("Rename refused:") + source(row) + QStringLiteral(" To ") +
                 lines_.at(row),
             true, true);
    }
    // The copy itself failed, for `reason`; the row keeps its flag.
    void copyFailed(int row, const QString& reason)
    {
        fail(row,
             QStringLiteral("Rename failed:") + source(row) + QStringLiteral(" To ") +
                 lines_.at(row) + Reason(reason),
             false);
    }
    // The row is left out with no line of its own: another line says why.
    void setAside(int row) { fail(row, {}); }
    void refuseAll(const QVector<int>& rows)
    {
        for (int row : rows)
            refuse(row);
    }
    void fail(int row, const QString& line, bool clearFlag = true, bool refused = false)
    {
        if (clearFlag)
            flags_[row] = false;
        events_.append({row, line, clearFlag, refused, false, {}, {}, false});
    }
    void renamed(int row, const ListRow& now)
    {
        events_.append({row, {}, false, false, true, now.Name, now.Date, false});
        renamed_.insert(now.Directory + now.Name, now);
    }
    void copied(int row) { events_.append({row, {}, false, false, false, {}, {}, true}); }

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
        // A row already left out writes nothing, so its line clashes with nothing.
        QStringList targets = lines_;
        for (int q = 0; q < targets.size(); ++q) {
            if (!flags_.at(q))
                targets[q].clear();
        }
        refuseAll(RefusedByFolder(request_.ListedPaths, targets));
        refuseAll(RefusedByQueue(targets, sources));
        refuseAll(RefusedBySameFile(Identities(targets), Identities(sources), flags_));
        refuseAll(RefusedBySharedOutput(targets, flags_));
    }

    QHash<QString, ListRow> takeRenamed() { return std::move(renamed_); }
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
    QHash<QString, ListRow> renamed_;
    QElapsedTimer sinceReport_;
};

// The file each flagged row would rename or copy, the index of each row's entry, and in place
// each entry's row as the list would show it renamed: a rename keeps the file's size and dates,
// so its status is read once, here.
QVector<PlannedFile> Plan(const Run& run, const RunRequest& request, QVector<int>& entryOf,
                          QVector<ListRow>& renamedRows)
{
    QVector<PlannedFile> plan;
    plan.reserve(request.Rows.size());
    if (request.Mode == RunMode::InPlace)
        renamedRows.reserve(request.Rows.size());
    entryOf.fill(-1, request.Rows.size());
    for (int q = 0; q < request.Rows.size(); ++q) {
        if (!run.flagged(q))
            continue;
        PlannedFile file;
        ListRow row; // in place: the row renamed
        if (request.Mode == RunMode::Copy) {
            file = {run.source(q), run.line(q), {}};
        } else {
            row = run.columns(q);
            const QString newName = NameOfPath(run.line(q));
            // A file keeping its name is not touched.
            if (row.Name == newName)
                continue;
            file = {row.Directory + row.Name, row.Directory + newName, {}};
            row.Name = newName;
        }
        const std::optional<platform::FileStatus> status = platform::StatusOf(file.From);
        if (status)
            file.Source = platform::StampOf(*status);
        entryOf[q] = int(plan.size());
        plan.append(file);
        if (request.Mode == RunMode::InPlace) {
            if (status) {
                row.Size = QString::number(status->Size);
                row.Date = LastAccessText(*status);
            }
            renamedRows.append(row);
        }
    }
    return plan;
}

// The rename as it would go on the dry run's disk, laid over it when it would succeed.
platform::RenameResult PlannedRename(PlannedDisk& disk, const QString& from, const QString& to)
{
    if (const QString error = disk.fileError(from); !error.isEmpty())
        return {platform::RenameStatus::Failed, error};
    if (disk.taken(to))
        return {platform::RenameStatus::TargetExists, {}};
    disk.planRename(from, to);
    return {platform::RenameStatus::Ok, {}};
}

// Renames the picture file at `from`, never over another file. Whatever took its place since
// it was queued (a folder, a pipe, a link to a device) is left where it is.
platform::RenameResult RenamePicture(const QString& from, const QString& to)
{
    if (const QString error = platform::RegularFileError(from); !error.isEmpty())
        return {platform::RenameStatus::Failed, error};
    // The no-replace rename itself finds anything in the way: no look beforehand.
    return platform::RenameNoReplace(from, to);
}

// Why a row was not renamed: its log line, empty when it was.
struct RowFailure
{
    QString Line;
    bool Refused = false; // its new name was taken
};

// Renames one row's planned file in its own folder, never over another file; with `dryRun`,
// only checks that it would.
RowFailure RenameRow(Run& run, Journal* journal, int q, int entry, const PlannedFile& file,
                     const ListRow& renamed, PlannedDisk* dryRun)
{
    const ListRow& c = run.columns(q);
    const platform::RenameResult result =
        dryRun ? PlannedRename(*dryRun, file.From, file.To) : RenamePicture(file.From, file.To);
    if (result.status == platform::RenameStatus::TargetExists)
        return {QStringLiteral("Rename failed:") + run.line(q) + QStringLiteral(" existed "), true};
    if (result.status != platform::RenameStatus::Ok) {
        return {QStringLiteral("Rename failed:") + c.Name + QStringLiteral(" To ") + run.line(q) +
                QStringLiteral("Path: ") + c.Directory + Reason(result.error)};
    }
    // The record only speeds the undo: it recognises the file by its stamp all the same.
    if (journal)
        (void)journal->done(entry, c.Directory);
    run.renamed(q, renamed);
    return {};
}

// A batch of copies is flushed to disk once; it stays small enough for Cancel to answer within
// a second on a slow disk.
constexpr int BatchFiles = 256;
constexpr qint64 BatchBytes = 32 * 1024 * 1024;

// Copies the rows from `first` on into the output folder, never over another file: one batch,
// cut short by Cancel after the file in hand. Each copy is written, the batch made durable,
// each copy recorded in the journal, and only then placed, row by row. Returns the rows handled.
int CopyRows(Run& run, Journal& journal, const QVector<int>& entryOf, int first,
             const RunRequest& request, const RunReport& report)
{
    struct Written
    {
        int row;
        platform::RenameResult result;
        int copy; // in the batch, when written
    };
    platform::CopyBatch batch(request.RunId);
    QVector<Written> written;
    bool cancelledWhileWriting = false;
    const int total = int(request.Rows.size());
    for (int q = first; q < total && batch.count() < BatchFiles && batch.bytes() < BatchBytes;
         ++q) {
        if (q > first && report.Cancelled && report.Cancelled()) {
            cancelledWhileWriting = true;
            break;
        }
        platform::RenameResult result{platform::RenameStatus::Ok, {}};
        if (run.flagged(q))
            result = batch.add(run.source(q), run.line(q));
        const bool waits = run.flagged(q) && result.status == platform::RenameStatus::Ok;
        written.append({q, result, waits ? batch.count() - 1 : -1});
        // Writing is most of a copy's time: the bar follows it.
        if (report.Progress)
            report.Progress(q + 1, total);
    }

    // The copy is recorded, durable, before it takes its name, so that an undo after a crash
    // finds it.
    // Why no copy of the batch may be placed, and why each one may not; empty when it may.
    QString unsafe = batch.count() == 0 ? QString() : batch.sync();
    QVector<QString> unrecorded(batch.count());
    for (const Written& w : written) {
        if (unsafe.isEmpty() && w.copy >= 0)
            unrecorded[w.copy] = journal.copyWritten(entryOf.at(w.row), batch.stamp(w.copy));
    }
    if (unsafe.isEmpty() && batch.count() > 0)
        unsafe = journal.sync();

    int handled = int(written.size());
    for (const Written& w : written) {
        const int q = w.row;
        // Cancel while writing leaves the copies written as the files in hand; Cancel while
        // placing stops after the one in hand, and the copies not placed are dropped.
        if (!cancelledWhileWriting && q > first && report.Cancelled && report.Cancelled()) {
            handled = q - first;
            break;
        }
        platform::RenameResult result = w.result;
        if (w.copy >= 0) {
            const QString notSafe = unsafe.isEmpty() ? unrecorded.at(w.copy) : unsafe;
            result = notSafe.isEmpty()
                         ? batch.place(w.copy)
                         : platform::RenameResult{platform::RenameStatus::Failed, notSafe};
        }
        if (run.flagged(q)) {
            switch (result.status) {
            case platform::RenameStatus::Ok:
                (void)journal.done(entryOf.at(q));
                run.copied(q);
                break;
            case platform::RenameStatus::TargetExists:
                run.refuse(q);
                break;
            case platform::RenameStatus::Failed:
                run.copyFailed(q, result.error);
                break;
            }
        }
    }
    (void)batch.syncFolders();
    return first + handled;
}

// Checks that one row's file could be copied, as CopyRows would find it.
void CheckCopyRow(Run& run, PlannedDisk& disk, int q)
{
    if (disk.taken(run.line(q))) {
        run.refuse(q);
        return;
    }
    if (const QString error = platform::RegularFileError(run.source(q)); !error.isEmpty()) {
        run.copyFailed(q, error);
        return;
    }
    disk.planCopy(run.line(q));
    run.copied(q);
}

} // namespace

QString NewRunId()
{
    // Two runs of one process never share a millisecond.
    static std::atomic<qint64> last = 0;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    qint64 seen = last.load();
    qint64 id = 0;
    do {
        id = std::max(now, seen + 1);
    } while (!last.compare_exchange_weak(seen, id));
    return QString::number(id, 36).rightJustified(9, QLatin1Char('0')) + QLatin1Char('-') +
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
    // The rows whose picture date could not be read: their new names are not theirs, and the
    // date's own line has said so.
    for (int q = 0; q < dateMissing.size(); ++q) {
        if (dateMissing.at(q))
            run.setAside(q);
    }
    // Whatever made a new name, it must be one name in the row's own folder, and one the file
    // system can hold: a name is never cut.
    for (int q = 0; q < end.Total; ++q) {
        const QString& folder =
            request.Mode == RunMode::Copy ? request.OutputFolder : run.columns(q).Directory;
        const QString& line = outputLines.at(q);
        const QString name = line.mid(folder.size());
        if (run.flagged(q) && !(line.startsWith(folder) && IsOneName(name) && NameFits(name)))
            run.refuse(q);
    }
    if (request.Mode == RunMode::Copy)
        run.refuseClashes();

    QVector<int> entryOf;
    QVector<ListRow> renamedRows;
    const QVector<PlannedFile> plan = Plan(run, request, entryOf, renamedRows);
    std::optional<Journal> journal;
    if (!plan.isEmpty() && !request.DryRun) {
        journal = Journal::Begin(request.JournalFolder, request.Mode, request.RunId, plan,
                                 end.JournalError);
        if (!journal) {
            run.forgetEvents();
            return end;
        }
    }
    run.report(true);

    PlannedDisk planned;
    PlannedDisk* dryRun = request.DryRun ? &planned : nullptr;
    // A folder is checked at its first row; a row failing in it later checks it again, since
    // that failure may be the folder gone meanwhile.
    QSet<QString> checkedFolders;
    while (end.Handled < end.Total) {
        if (report.Cancelled && report.Cancelled()) {
            end.Cancelled = true;
            break;
        }
        const int q = end.Handled;
        if (request.Mode == RunMode::Copy && !dryRun) {
            end.Handled = CopyRows(run, *journal, entryOf, q, request, report);
            run.report(false);
            continue;
        }
        if (run.flagged(q)) {
            if (request.Mode == RunMode::Copy) {
                CheckCopyRow(run, *dryRun, q);
            } else {
                const QString folder = run.columns(q).Directory;
                const bool checked = checkedFolders.contains(folder);
                QString problem = checked ? QString() : platform::DirectoryError(folder);
                RowFailure failure;
                if (problem.isEmpty()) {
                    checkedFolders.insert(folder);
                    // A row whose name stays is left out of the plan.
                    const int entry = entryOf.at(q);
                    failure = entry < 0
                                  ? RowFailure{QStringLiteral(
                                                   "Rename failed:same input output file name! ") +
                                                   run.columns(q).Name,
                                               true}
                                  : RenameRow(run, journal ? &*journal : nullptr, q, entry,
                                              plan.at(entry), renamedRows.at(entry), dryRun);
                    if (!failure.Line.isEmpty() && checked)
                        problem = platform::DirectoryError(folder);
                }
                if (!problem.isEmpty()) {
                    end.StopError = QStringLiteral("The folder ") + folder +
                                    QStringLiteral(" cannot be opened: ") + problem;
                    break;
                }
                if (!failure.Line.isEmpty())
                    run.fail(q, failure.Line, true, failure.Refused);
            }
        }
        ++end.Handled;
        run.report(false);
        if (report.Progress)
            report.Progress(end.Handled, end.Total);
    }
    if (journal)
        (void)journal->finish();
    run.report(true);
    end.Renamed = run.takeRenamed();
    return end;
}
