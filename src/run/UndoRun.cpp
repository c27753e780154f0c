#include "UndoRun.h"

#include "PlannedDisk.h"
#include "platform/FileCompare.h"
#include "platform/FileOps.h"
#include "platform/FileStatus.h"

namespace {

using platform::FileIdentity;
using platform::FileStamp;
using platform::FileStatus;

QString FolderOf(const QString& path)
{
    return path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
}

FileIdentity IdentityOf(const FileStamp& s)
{
    return {s.Device, s.Inode};
}

FileIdentity IdentityOf(const FileStatus& s)
{
    return {s.Device, s.Inode};
}

bool SameFile(const std::optional<FileStamp>& now, const std::optional<FileStamp>& then)
{
    return now && then && *now == *then;
}

// What undoing one file came to.
struct Step
{
    enum
    {
        Restored,    // back as before the run, now
        AlreadyBack, // back already: an undo before got to it
        NotPart,     // the run never changed it
        Skipped      // left alone, for the reason given
    } Outcome;
    QString Reason = {};
};

const QString Changed = QStringLiteral("changed or moved since the run");

// With `dryRun`, only checks, against the disk as the files undone before would leave it.
Step UndoRename(const JournalContents::Entry& e, PlannedDisk* dryRun)
{
    if (SameFile(platform::StampOf(e.File.To), e.File.Source)) {
        if (dryRun) {
            if (dryRun->taken(e.File.From))
                return {Step::Skipped, QStringLiteral("its old name is taken")};
            dryRun->planRename(e.File.To, e.File.From);
            return {Step::Restored};
        }
        const platform::RenameResult r = platform::RenameNoReplace(e.File.To, e.File.From);
        if (r.status == platform::RenameStatus::TargetExists)
            return {Step::Skipped, QStringLiteral("its old name is taken")};
        return r.status == platform::RenameStatus::Ok ? Step{Step::Restored}
                                                      : Step{Step::Skipped, r.error};
    }
    const std::optional<FileStamp> atOldName = platform::StampOf(e.File.From);
    if (SameFile(atOldName, e.File.Source))
        return {e.Done ? Step::AlreadyBack : Step::NotPart};
    // A file under its old name, unrecorded: the run never got to it.
    if (!e.Done && atOldName)
        return {Step::NotPart};
    // Unfound, the file may be on a disk not mounted now: it stays to be undone.
    return {Step::Skipped, Changed};
}

// True when nothing is at `path` and its folder is there, on the disk `device`: the file is
// surely gone, and not merely out of reach.
bool Gone(const QString& path, quint64 device)
{
    const QString folder = FolderOf(path);
    const std::optional<FileStatus> f = platform::StatusOf(folder);
    return f && f->Device == device && platform::DirectoryError(folder).isEmpty() &&
           !platform::EntryStatusOf(path);
}

Step UndoCopy(const JournalContents::Entry& e, bool dryRun)
{
    // A copy is placed only once its record is durable: with none, it never was.
    if (!e.Copy)
        return {e.Done ? Step::Skipped : Step::NotPart, Changed};
    const std::optional<FileStatus> copy = platform::EntryStatusOf(e.File.To);
    if (!copy) {
        if (Gone(e.File.To, e.Copy->Device))
            return {e.Done ? Step::AlreadyBack : Step::NotPart};
        return {Step::Skipped, Changed};
    }
    if (!platform::IsRegular(*copy) || IdentityOf(*copy) != IdentityOf(*e.Copy))
        return {e.Done ? Step::Skipped : Step::NotPart, Changed};
    // The photo must survive as the file the run copied, never reached through a link.
    const std::optional<FileStatus> source = platform::EntryStatusOf(e.File.From);
    if (!source || !platform::IsRegular(*source) || !e.File.Source ||
        IdentityOf(*source) != IdentityOf(*e.File.Source))
        return {Step::Skipped, QStringLiteral("its original is gone or changed")};
    const platform::ContentComparison same =
        platform::CompareFiles(e.File.To, IdentityOf(*copy), e.File.From, IdentityOf(*source));
    if (same.result == platform::Sameness::Different)
        return {Step::Skipped, QStringLiteral("it differs from its original")};
    if (same.result == platform::Sameness::Unreadable)
        return {Step::Skipped, same.error};
    const QString error = dryRun ? QString() : platform::RemoveFile(e.File.To);
    return error.isEmpty() ? Step{Step::Restored} : Step{Step::Skipped, error};
}

} // namespace

int UnreadFiles(const JournalContents& run)
{
    return run.Planned - int(run.Entries.size());
}

bool HasFilesLeft(const JournalContents& run)
{
    return UnreadFiles(run) > 0 || std::any_of(run.Entries.cbegin(), run.Entries.cend(),
                                               [&](const JournalContents::Entry& e) {
                                                   return !e.Undone && (e.Done || !run.Ended);
                                               });
}

int RemoveTemporaryFiles(const JournalContents& run)
{
    if (run.Mode != RunMode::Copy || run.RunId.isEmpty())
        return 0;
    QSet<QString> folders;
    for (const JournalContents::Entry& e : run.Entries)
        folders.insert(FolderOf(e.File.To));
    int removed = 0;
    for (const QString& folder : std::as_const(folders))
        removed += platform::RemoveFilesStartingWith(folder, QStringLiteral(".quentora-") +
                                                                 run.RunId + QLatin1Char('-'));
    return removed;
}

RunUndo UndoRun(Journal& journal, const JournalContents& run, bool dryRun)
{
    RunUndo result;
    PlannedDisk planned;
    for (qsizetype i = run.Entries.size() - 1; i >= 0; --i) {
        const JournalContents::Entry& e = run.Entries.at(i);
        // A run that came to its end recorded every file it changed.
        if (e.Undone || (!e.Done && run.Ended))
            continue;
        const Step step = run.Mode == RunMode::Copy ? UndoCopy(e, dryRun)
                                                    : UndoRename(e, dryRun ? &planned : nullptr);
        if (step.Outcome == Step::NotPart)
            continue;
        ++result.Total;
        if (step.Outcome == Step::Skipped) {
            result.Log.append(QStringLiteral("Undo skipped: ") + e.File.To + QStringLiteral(" (") +
                              step.Reason + QStringLiteral(")"));
            result.Files.append({e.File.To, e.File.From, UndoneFile::Skipped, step.Reason});
            continue;
        }
        result.Files.append(
            {e.File.To, e.File.From,
             step.Outcome == Step::Restored ? UndoneFile::Undone : UndoneFile::AlreadyBack});
        ++result.Undone;
        if (step.Outcome == Step::Restored && run.Mode == RunMode::InPlace)
            result.Restored.append({e.File.To, e.File.From});
        if (!dryRun && result.JournalError.isEmpty())
            result.JournalError = journal.undone(e.Index, FolderOf(e.File.To));
    }
    if (dryRun)
        return result;
    if (!run.Ended) {
        const int removed = RemoveTemporaryFiles(run);
        if (removed > 0)
            result.Log.append(QStringLiteral("Removed ") + QString::number(removed) +
                              QStringLiteral(" temporary files left by the interrupted run."));
    }
    // Files whose plan is lost may be left: only a whole journal can tell the run is over.
    const QString error = journal.endUndo(result.Undone < result.Total || UnreadFiles(run) > 0);
    if (result.JournalError.isEmpty())
        result.JournalError = error;
    return result;
}
