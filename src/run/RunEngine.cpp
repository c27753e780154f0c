#include "RunEngine.h"

#include "CopyRefusals.h"
#include "PlannedDisk.h"
#include "catalogue/FileInfo.h"
#include "catalogue/PathHelpers.h"
#include "naming/CompanionNames.h"
#include "naming/OutputLines.h"
#include "platform/CopyBatch.h"
#include "platform/FileOps.h"
#include "platform/FileStatus.h"
#include "platform/FolderLooks.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QSet>
#include <algorithm>
#include <atomic>

namespace {

QVector<std::optional<platform::FileIdentity>> Identities(const QStringList& paths)
{
    QVector<std::optional<platform::FileIdentity>> ids;
    ids.reserve(paths.size());
    platform::FolderLooks looks;
    for (const QString& path : paths) {
        const std::optional<platform::FileStatus> status = looks.statusOf(path);
        ids.append(status ? std::optional(platform::FileIdentity{status->Device, status->Inode})
                          : std::nullopt);
    }
    return ids;
}

// The rows' files: as the listing found them where it did, else as they are now.
QVector<std::optional<platform::FileIdentity>> SourceIdentities(const QVector<ListRow>& rows)
{
    QVector<std::optional<platform::FileIdentity>> ids;
    ids.reserve(rows.size());
    for (const ListRow& row : rows) {
        const platform::FileIdentity& listed = row.Identity;
        ids.append(listed.Inode != 0 ? std::optional(listed) : platform::IdentityOf(row.path()));
    }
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
    Run(const RunRequest& request, const PathList& lines, const RunReport& report)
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
    // Refuses the row and its companions, one line each.
    void refuseGroup(int row)
    {
        const QStringList sources = memberSources(row);
        const QStringList lines = memberLines(row);
        for (qsizetype m = 0; m < sources.size(); ++m)
            fail(row,
                 QStringLiteral("Rename refused:") + sources.at(m) + QStringLiteral(" To ") +
                     lines.at(m),
                 true, true);
    }
    // The copy of the row's member `m` (0: the row's own file) failed, for `reason`.
    void memberFailed(int row, int m, const QString& reason)
    {
        if (m == 0) {
            copyFailed(row, reason);
            return;
        }
        fail(row,
             QStringLiteral("Rename failed:") + memberSources(row).at(m) + QStringLiteral(" To ") +
                 memberLines(row).at(m) + Reason(reason),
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
    // The row's file now has the name of its line, which is its new path.
    void renamed(int row, const ListRow& now)
    {
        events_.append(
            {row, {}, false, false, true, now.Name, now.Date, false, now.Companions, now.Size});
        if (request_.ListRenamed)
            renamed_.append(row);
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
        for (const ListRow& row : request_.Rows)
            sources.append(row.path());
        // A row already left out writes nothing, so its line clashes with nothing.
        QStringList targets = lines_.toStringList();
        for (int q = 0; q < targets.size(); ++q) {
            if (!flags_.at(q))
                targets[q].clear();
        }
        refuseAll(RefusedByFolder(request_.ListedPaths, targets));
        refuseAll(RefusedByQueue(targets, sources));
        refuseAll(RefusedBySameFile(Identities(targets), SourceIdentities(request_.Rows), flags_));
        refuseAll(RefusedBySharedOutput(targets, flags_));
    }

    QVector<int> takeRenamed() { return std::move(renamed_); }
    bool flagged(int row) const { return flags_.at(row); }
    QString source(int row) const { return request_.Rows.at(row).path(); }
    const ListRow& columns(int row) const { return request_.Rows.at(row); }
    QString line(int row) const { return lines_.at(row); }
    QStringView newName(int row) const { return lines_.nameAt(row); }
    const QString& newFolder(int row) const { return lines_.folderAt(row); }
    // The row's files, its own first then its companions': where each is, and where it goes.
    QStringList memberSources(int row) const { return MemberPaths(columns(row)); }
    QStringList memberLines(int row) const { return MemberLines(columns(row), line(row)); }
    // The sources are mostly in one folder: looked at through a handle on it.
    platform::FolderLooks& sourceLooks() { return sourceLooks_; }

private:
    const RunRequest& request_;
    const PathList& lines_;
    const RunReport& report_;
    QVector<bool> flags_;
    QVector<RowEvent> events_;
    QVector<int> renamed_;
    QElapsedTimer sinceReport_;
    platform::FolderLooks sourceLooks_;
};

// What an entry's file showed when planned: a rename keeps the file's size and dates, so its
// status is read once, when the plan is made. No size when it was not read.
struct PlannedLook
{
    qint64 Size = -1;
    platform::FileTime LastAccess;
};

// Row `q` as the list would show it renamed, its companions' names included.
ListRow RenamedRow(const Run& run, int q, const PlannedLook& look)
{
    ListRow row = run.columns(q);
    row.Name = run.newName(q).toString();
    row.Companions = CompanionLines(run.columns(q), run.newName(q));
    if (look.Size >= 0) {
        platform::FileStatus status;
        status.LastAccess = look.LastAccess;
        row.Size = look.Size;
        row.Date = LastAccessDate(status);
    }
    return row;
}

// Numbers the entries of the plan: the index of each flagged row's first entry, its
// companions' following it so that the journal holds them together; -1 for a row left out.
// Returns how many entries there are.
int NumberEntries(const Run& run, const RunRequest& request, QVector<int>& entryOf)
{
    entryOf.fill(-1, request.Rows.size());
    int entries = 0;
    for (int q = 0; q < request.Rows.size(); ++q) {
        if (!run.flagged(q))
            continue;
        // A file keeping its name is not touched.
        if (request.Mode == RunMode::InPlace && run.columns(q).Name == run.newName(q))
            continue;
        entryOf[q] = entries;
        entries += int(run.columns(q).Companions.size()) + 1;
    }
    return entries;
}

// The plan's entries one at a time, in order, each with its file's stamp, so that no run holds
// the whole plan; with `looks`, what each entry's file showed, for its row renamed.
class PlanWalk
{
public:
    PlanWalk(const Run& run, const QVector<int>& entryOf, QVector<PlannedLook>* looks,
             const QVector<ReadStamp>& stamps)
        : run_(run), entryOf_(entryOf), looks_(looks), stamps_(stamps)
    {
    }

    PlannedFile next()
    {
        if (member_ == members_) {
            do
                ++row_;
            while (entryOf_.at(row_) < 0);
            members_ = run_.columns(row_).Companions.size() + 1;
            member_ = 0;
            // A lone file, as most are, needs no lists of members.
            if (members_ > 1) {
                sources_ = run_.memberSources(row_);
                lines_ = run_.memberLines(row_);
            }
        }
        PlannedFile file = members_ == 1
                               ? PlannedFile{run_.source(row_), run_.line(row_), {}}
                               : PlannedFile{sources_.at(member_), lines_.at(member_), {}};
        // The row's own file was looked at as its line was built: no second look.
        if (member_ == 0 && !looks_ && row_ < stamps_.size() && stamps_.at(row_).Size >= 0) {
            const platform::FileIdentity& id = run_.columns(row_).Identity;
            file.Source = {id.Device, id.Inode, stamps_.at(row_).Size, stamps_.at(row_).WrittenNs};
        } else {
            const std::optional<platform::FileStatus> status = disk_.statusOf(file.From);
            if (status)
                file.Source = platform::StampOf(*status);
            if (looks_)
                looks_->append(member_ == 0 && status
                                   ? PlannedLook{status->Size, status->LastAccess}
                                   : PlannedLook{});
        }
        ++member_;
        return file;
    }

private:
    const Run& run_;
    const QVector<int>& entryOf_;
    QVector<PlannedLook>* looks_;
    const QVector<ReadStamp>& stamps_;
    platform::FolderLooks disk_;
    int row_ = -1;
    qsizetype members_ = 0; // of the row in hand
    qsizetype member_ = 0;
    QStringList sources_;
    QStringList lines_;
};

// One file's rename: its paths, and where known the text of its name that its row holds.
struct EntryMove
{
    QString From;
    QString To;
    QString FromName = {};
};

// The rename as it would go on the dry run's disk, laid over it when it would succeed.
platform::RenameResult PlannedRename(PlannedDisk& disk, const EntryMove& move)
{
    if (const QString error = disk.fileError(move.From); !error.isEmpty())
        return {platform::RenameStatus::Failed, error};
    if (disk.taken(move.To))
        return {platform::RenameStatus::TargetExists, {}};
    disk.planRename(move.From, move.To, move.FromName);
    return {platform::RenameStatus::Ok, {}};
}

// Renames the picture file at `from`, never over another file. Whatever took its place since
// it was queued (a folder, a pipe, a link to a device) is left where it is.
platform::RenameResult RenamePicture(platform::FolderLooks& looks, const QString& from,
                                     const QString& to)
{
    if (const QString error = looks.regularFileError(from); !error.isEmpty())
        return {platform::RenameStatus::Failed, error};
    // The no-replace rename itself finds anything in the way: no look beforehand.
    return platform::RenameNoReplace(from, to);
}

// Why a row was not renamed: its log lines, none when it was.
struct RowFailure
{
    QStringList Lines;    // the failure line, then those of a group put back
    bool Refused = false; // its new name was taken
};

// Makes `move` (its file named in `folder`), never over another file, as the journal's entry
// `entry`, looking at the file first through `sources`; with `dryRun`, only checks that it would.
RowFailure RenameEntry(platform::FolderLooks& sources, Journal* journal, int entry,
                       const EntryMove& move, const QString& folder, PlannedDisk* dryRun)
{
    const QString& to = move.To;
    const platform::RenameResult result =
        dryRun ? PlannedRename(*dryRun, move) : RenamePicture(sources, move.From, to);
    if (result.status == platform::RenameStatus::TargetExists)
        return {{QStringLiteral("Rename failed:") + to + QStringLiteral(" existed ")}, true};
    if (result.status != platform::RenameStatus::Ok) {
        return {{QStringLiteral("Rename failed:") + move.FromName + QStringLiteral(" To ") + to +
                 QStringLiteral("Path: ") + folder + Reason(result.error)}};
    }
    // The record only speeds the undo: it recognises the file by its stamp all the same.
    if (journal)
        (void)journal->done(entry, folder);
    return {};
}

// Puts the group's first `count` members, renamed from `sources` to `lines` as the journal's
// entries from `entry` on, back under their names, the last first; a line for each.
QStringList PutBack(Journal* journal, const QString& folder, const QStringList& sources,
                    const QStringList& lines, int entry, int count, PlannedDisk* dryRun)
{
    QStringList log;
    for (int m = count - 1; m >= 0; --m) {
        const QString& from = sources.at(m);
        const QString& to = lines.at(m);
        const platform::RenameResult result =
            dryRun ? PlannedRename(*dryRun, {to, from}) : platform::RenameNoReplace(to, from);
        if (result.status != platform::RenameStatus::Ok) {
            // The journal still has it renamed: the undo takes it back later.
            log.append(QStringLiteral("Cannot put back:") + to + QStringLiteral(" To ") + from +
                       Reason(result.error));
            continue;
        }
        if (journal)
            (void)journal->undone(entry + m, folder);
        log.append(QStringLiteral("Put back:") + from);
    }
    return log;
}

// Renames one row's files, its own and its companions', in its own folder, as the journal's
// entries from `entry` on; a member failing puts back those already renamed, so that the group
// is never left half renamed.
RowFailure RenameRow(Run& run, Journal* journal, int q, int entry, const ListRow& renamed,
                     PlannedDisk* dryRun)
{
    const ListRow& lead = run.columns(q);
    const QString& folder = lead.Directory;
    // A lone file, as most are, needs no lists of members: nothing to put back when it fails.
    if (lead.Companions.isEmpty()) {
        RowFailure failure = RenameEntry(run.sourceLooks(), journal, entry,
                                         {run.source(q), run.line(q), lead.Name}, folder, dryRun);
        if (failure.Lines.isEmpty())
            run.renamed(q, renamed);
        return failure;
    }
    const QStringList sources = run.memberSources(q);
    const QStringList lines = run.memberLines(q);
    for (int m = 0; m < sources.size(); ++m) {
        const EntryMove move{sources.at(m), lines.at(m),
                             m == 0 ? lead.Name : lead.Companions.at(m - 1)};
        RowFailure failure =
            RenameEntry(run.sourceLooks(), journal, entry + m, move, folder, dryRun);
        if (failure.Lines.isEmpty())
            continue;
        failure.Lines += PutBack(journal, folder, sources, lines, entry, m, dryRun);
        return failure;
    }
    run.renamed(q, renamed);
    return {};
}

// A group is refused whole, each member with its line, when any member's new path is taken
// or any member is no file to rename: then none of it is touched.
void RefuseBrokenGroups(Run& run, const RunRequest& request)
{
    const PlannedDisk disk; // as it is now
    for (int q = 0; q < request.Rows.size(); ++q) {
        if (!run.flagged(q) || run.columns(q).Companions.isEmpty())
            continue;
        const QStringList sources = run.memberSources(q);
        const QStringList lines = run.memberLines(q);
        bool broken = false;
        for (qsizetype m = 0; m < sources.size() && !broken; ++m)
            broken = (lines.at(m) != sources.at(m) && disk.taken(lines.at(m))) ||
                     !disk.fileError(sources.at(m)).isEmpty();
        if (broken)
            run.refuseGroup(q);
    }
}

// A batch of copies is flushed to disk once, with one flush of its file system: many small
// files make few flushes. Cancel cuts the writing short, and the bytes keep the flush within a
// second on a slow disk.
constexpr int BatchFiles = 4096;
constexpr qint64 BatchBytes = 32 * 1024 * 1024;

// Copies the rows from `first` on into the output folder, never over another file: one batch,
// cut short by Cancel after the file in hand. Each copy is written, the batch made durable,
// each copy recorded in the journal, and only then placed, row by row. A row's companions are
// copied with it; a member failing takes back the copies of its group. Returns the rows handled.
int CopyRows(Run& run, Journal& journal, const QVector<int>& entryOf, int first,
             const RunRequest& request, const RunReport& report)
{
    struct Written
    {
        int row;
        platform::RenameResult result;
        int copy;    // in the batch, the first of the row's group, when written
        int members; // the group's copies waiting from `copy` on
        int failed;  // with a failed result: the member that failed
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
        const int firstCopy = batch.count();
        int members = 0;
        if (run.flagged(q)) {
            const QStringList sources = run.memberSources(q);
            const QStringList lines = run.memberLines(q);
            while (members < sources.size() && result.status == platform::RenameStatus::Ok) {
                result = batch.add(sources.at(members), lines.at(members));
                if (result.status == platform::RenameStatus::Ok)
                    ++members;
            }
            if (result.status != platform::RenameStatus::Ok) {
                for (int c = firstCopy; c < batch.count(); ++c)
                    batch.discard(c);
            }
        }
        const bool waits = run.flagged(q) && result.status == platform::RenameStatus::Ok;
        written.append({q, result, waits ? firstCopy : -1, waits ? members : 0, members});
        // Writing is most of a copy's time: the bar follows it.
        if (report.Progress)
            report.Progress(q + 1, total);
    }

    // The copy is recorded, durable, before it takes its name, so that an undo after a crash
    // finds it.
    // Why no copy of the batch may be placed, and why each one may not; empty when it may.
    QString unsafe = batch.count() == 0 ? QString() : batch.sync();
    // The records go out together: one that cannot be written may take others with it, so then
    // no copy of the batch is placed.
    for (const Written& w : written) {
        for (int m = 0; unsafe.isEmpty() && m < w.members; ++m)
            unsafe = journal.copyWritten(entryOf.at(w.row) + m, batch.stamp(w.copy + m));
    }
    if (unsafe.isEmpty() && batch.count() > 0)
        unsafe = journal.sync();

    int handled = int(written.size());
    for (Written w : written) {
        const int q = w.row;
        // Cancel while writing leaves the copies written as the files in hand; Cancel while
        // placing stops after the one in hand, and the copies not placed are dropped.
        if (!cancelledWhileWriting && q > first && report.Cancelled && report.Cancelled()) {
            handled = q - first;
            break;
        }
        const QStringList lines = run.memberLines(q);
        for (int m = 0; m < w.members; ++m) {
            w.result = unsafe.isEmpty()
                           ? batch.place(w.copy + m)
                           : platform::RenameResult{platform::RenameStatus::Failed, unsafe};
            if (w.result.status == platform::RenameStatus::Ok) {
                (void)journal.done(entryOf.at(q) + m);
                continue;
            }
            w.failed = m;
            for (int later = m + 1; later < w.members; ++later)
                batch.discard(w.copy + later);
            // The group's copies placed so far go: a group is copied whole or not at all.
            for (int placed = m - 1; placed >= 0; --placed) {
                const QString error = platform::RemoveFile(lines.at(placed));
                if (error.isEmpty())
                    (void)journal.undone(entryOf.at(q) + placed, request.OutputFolder);
                run.fail(q,
                         error.isEmpty() ? QStringLiteral("Copy removed:") + lines.at(placed)
                                         : QStringLiteral("Cannot remove the copy:") +
                                               lines.at(placed) + Reason(error),
                         false);
            }
            break;
        }
        if (run.flagged(q)) {
            switch (w.result.status) {
            case platform::RenameStatus::Ok:
                run.copied(q);
                break;
            case platform::RenameStatus::TargetExists:
                run.refuseGroup(q);
                break;
            case platform::RenameStatus::Failed:
                run.memberFailed(q, w.failed, w.result.error);
                break;
            }
        }
    }
    (void)batch.syncFolders();
    return first + handled;
}

// The keys (PlannedDisk::KeyOf) of the names a dry run's plan may be asked about after it has
// planned them: those that stand more than once among the rows' sources and targets. A group's
// stand twice, since a group put back asks about its names again.
std::vector<size_t> AskedAgain(const Run& run, int rows)
{
    std::vector<size_t> keys;
    keys.reserve(2 * size_t(rows));
    // A folder's rows share its text: its seed is made once for them all.
    PlannedDisk::FolderSeed source;
    PlannedDisk::FolderSeed target;
    for (int q = 0; q < rows; ++q) {
        const ListRow& row = run.columns(q);
        const size_t from = source.of(row.Directory);
        const size_t to = target.of(run.newFolder(q));
        const QStringList companions = CompanionLines(row, run.newName(q));
        for (int pass = row.Companions.isEmpty() ? 1 : 2; pass > 0; --pass) {
            keys.push_back(PlannedDisk::KeyOf(from, row.Name));
            keys.push_back(PlannedDisk::KeyOf(to, run.newName(q)));
            for (qsizetype m = 0; m < companions.size(); ++m) {
                keys.push_back(PlannedDisk::KeyOf(from, row.Companions.at(m)));
                keys.push_back(PlannedDisk::KeyOf(to, companions.at(m)));
            }
        }
    }
    std::sort(keys.begin(), keys.end());
    std::vector<size_t> again;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (keys[i] == keys[i - 1] && (again.empty() || again.back() != keys[i]))
            again.push_back(keys[i]);
    }
    return again;
}

// Checks that one row's files could be copied, as CopyRows would find them.
void CheckCopyRow(Run& run, PlannedDisk& disk, int q)
{
    const QStringList sources = run.memberSources(q);
    const QStringList lines = run.memberLines(q);
    for (const QString& line : lines) {
        if (disk.taken(line)) {
            run.refuseGroup(q);
            return;
        }
    }
    for (int m = 0; m < sources.size(); ++m) {
        if (const QString error = disk.fileError(sources.at(m)); !error.isEmpty()) {
            run.memberFailed(q, m, error);
            return;
        }
    }
    for (const QString& line : lines)
        disk.planCopy(line);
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

RunEnd ExecuteRun(const RunRequest& request, const PathList& outputLines,
                  const QVector<bool>& dateMissing, const RunReport& report,
                  const QVector<ReadStamp>& stamps)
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
        const QStringView name = outputLines.nameAt(q);
        if (run.flagged(q) &&
            !(outputLines.folderAt(q) == folder && IsOneName(name) && NameFits(name.toString())))
            run.refuse(q);
    }
    if (request.Mode == RunMode::Copy)
        run.refuseClashes();
    RefuseBrokenGroups(run, request);

    QVector<int> entryOf;
    const int entries = NumberEntries(run, request, entryOf);
    QVector<PlannedLook> looks;
    std::optional<Journal> journal;
    // A dry run keeps no journal. The plan goes to the journal an entry at a time, and the
    // files then take their paths from the rows as they reach them: a run of many files never
    // holds every path twice.
    if (entries > 0 && !request.DryRun) {
        // Only a run that lists the files it renamed needs their looks.
        const bool looksNeeded = request.Mode == RunMode::InPlace && request.ListRenamed;
        if (looksNeeded)
            looks.reserve(entries);
        PlanWalk walk(run, entryOf, looksNeeded ? &looks : nullptr, stamps);
        journal = Journal::Begin(
            request.JournalFolder, request.Mode, request.RunId, entries,
            [&walk] { return walk.next(); }, end.JournalError);
        if (!journal) {
            run.forgetEvents();
            return end;
        }
    }
    run.report(true);

    PlannedDisk planned;
    PlannedDisk* dryRun = request.DryRun ? &planned : nullptr;
    if (dryRun)
        planned.keepOnly(AskedAgain(run, end.Total));
    // A folder is checked at its first row; a row failing in it later checks it again, since
    // that failure may be the folder gone meanwhile. A folder's rows follow one another and
    // share its text: the last one checked is told by that alone.
    QSet<QString> checkedFolders;
    QString lastChecked;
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
                const bool checked = folder.constData() == lastChecked.constData() ||
                                     checkedFolders.contains(folder);
                QString problem = checked ? QString() : platform::DirectoryError(folder);
                RowFailure failure;
                if (problem.isEmpty()) {
                    if (!checked)
                        checkedFolders.insert(folder);
                    lastChecked = folder;
                    // A row whose name stays is left out of the plan.
                    const int entry = entryOf.at(q);
                    failure = entry < 0
                                  ? RowFailure{{QStringLiteral(
                                                    "Rename failed:same input output file name! ") +
                                                run.columns(q).Name},
                                               true}
                                  : RenameRow(run, journal ? &*journal : nullptr, q, entry,
                                              RenamedRow(run, q, looks.value(entry)), dryRun);
                    if (!failure.Lines.isEmpty() && checked)
                        problem = platform::DirectoryError(folder);
                }
                if (!problem.isEmpty()) {
                    for (qsizetype i = 1; i < failure.Lines.size(); ++i)
                        run.fail(q, failure.Lines.at(i));
                    end.StopError = QStringLiteral("The folder ") + folder +
                                    QStringLiteral(" cannot be opened: ") + problem;
                    break;
                }
                for (const QString& line : failure.Lines)
                    run.fail(q, line, true, failure.Refused);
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

RunEnd BuildAndRun(const RunRequest& request, const RunReport& report,
                   const std::function<void(const OutputLines&)>& built, FactsCache* cache)
{
    const int total = int(request.Rows.size());
    const OutputLines out = BuildOutputLines(
        request.Rows, request.Scheme, request.Mode == RunMode::Copy, request.OutputFolder,
        [&](int done) {
            if (report.Progress)
                report.Progress(done, total);
            return !(report.Cancelled && report.Cancelled());
        },
        cache, request.ShownLines);
    if (built)
        built(out);
    if (!out.Complete) {
        RunEnd end;
        end.Total = total;
        end.Cancelled = true;
        return end;
    }
    return ExecuteRun(request, out.Lines, out.DateMissing, report);
}
