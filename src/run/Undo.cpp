#include "Undo.h"

#include "PlannedDisk.h"
#include "platform/FileOps.h"
#include "platform/FileStatus.h"

namespace {

using platform::FileStamp;

bool SameFile(const std::optional<FileStamp>& now, const std::optional<FileStamp>& then)
{
    return now && then && *now == *then;
}

// The copy as the run placed it: the same file, which kept the source's size and time.
bool IsTheCopy(const JournalContents::Entry& e)
{
    return SameFile(platform::StampOf(e.File.To), e.Copy);
}

// What undoing one entry did, or why it was left alone.
struct Step
{
    bool Ours = false; // the file at the new path is the one the run put there
    QString Skipped;   // empty when undone
};

// With `dryRun`, only checks, against the disk as the entries undone before would leave it.
Step UndoRename(const JournalContents::Entry& e, PlannedDisk* dryRun)
{
    if (!SameFile(platform::StampOf(e.File.To), e.File.Source))
        return {false, QStringLiteral("changed or moved since the run")};
    if (dryRun) {
        if (dryRun->taken(e.File.From))
            return {true, QStringLiteral("its old name is taken")};
        dryRun->planRename(e.File.To, e.File.From);
        return {true, {}};
    }
    const platform::RenameResult r = platform::RenameNoReplace(e.File.To, e.File.From);
    if (r.status == platform::RenameStatus::TargetExists)
        return {true, QStringLiteral("its old name is taken")};
    return {true, r.error};
}

Step UndoCopy(const JournalContents::Entry& e, bool dryRun)
{
    if (!IsTheCopy(e))
        return {false, QStringLiteral("changed or moved since the run")};
    const std::optional<FileStamp> source = platform::StampOf(e.File.From);
    const bool sourceAsItWas = source && e.File.Source && source->Size == e.File.Source->Size &&
                               source->WrittenNs == e.File.Source->WrittenNs;
    if (!sourceAsItWas)
        return {true, QStringLiteral("its original is gone or changed")};
    return {true, dryRun ? QString() : platform::RemoveFile(e.File.To)};
}

} // namespace

bool CanUndo(const QString& journalPath)
{
    const std::optional<QByteArray> bytes = platform::ReadRegularFile(journalPath);
    const std::optional<JournalContents> j = bytes ? ParseJournal(*bytes) : std::nullopt;
    if (!j || j->Undone || j->Entries.isEmpty())
        return false;
    // A run that never came to its end may have touched files it could not record.
    if (!j->Ended)
        return true;
    return std::any_of(j->Entries.cbegin(), j->Entries.cend(),
                       [](const JournalContents::Entry& e) { return e.Done; });
}

UndoResult UndoLastRun(const QString& journalPath, bool dryRun)
{
    UndoResult result;
    std::optional<Journal> journal = Journal::Lock(journalPath, result.Error);
    if (!journal)
        return result;
    const std::optional<JournalContents> j = journal->read();
    if (!j || j->Undone) {
        result.Error = QStringLiteral("there is no run to undo");
        return result;
    }
    result.Mode = j->Mode;
    PlannedDisk planned;
    for (qsizetype i = j->Entries.size() - 1; i >= 0; --i) {
        const JournalContents::Entry& e = j->Entries.at(i);
        const Step step = j->Mode == RunMode::Copy ? UndoCopy(e, dryRun)
                                                   : UndoRename(e, dryRun ? &planned : nullptr);
        // A file the run never got to, and never recorded, is no part of it.
        if (!step.Ours && !e.Done)
            continue;
        ++result.Total;
        if (!step.Skipped.isEmpty()) {
            result.Log.append(QStringLiteral("Undo skipped: ") + e.File.To + QStringLiteral(" (") +
                              step.Skipped + QStringLiteral(")"));
            continue;
        }
        ++result.Undone;
        if (j->Mode == RunMode::InPlace)
            result.Restored.append({e.File.To, e.File.From});
    }
    result.Log.append(QStringLiteral("Undone: ") + QString::number(result.Undone) +
                      QStringLiteral(" of ") + QString::number(result.Total) +
                      QStringLiteral(" files."));
    if (!dryRun)
        result.Error = journal->markUndone();
    return result;
}

int RemoveLeftovers(const QString& journalPath)
{
    if (!platform::ReadRegularFile(journalPath))
        return 0;
    QString error;
    std::optional<Journal> journal = Journal::Lock(journalPath, error);
    const std::optional<JournalContents> j = journal ? journal->read() : std::nullopt;
    if (!j || j->Ended || j->Mode != RunMode::Copy || j->TempFolder.isEmpty())
        return 0;
    return platform::RemoveFilesStartingWith(j->TempFolder,
                                             QStringLiteral(".quentora-") + j->RunId + '-');
}
