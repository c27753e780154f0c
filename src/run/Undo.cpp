/*
 * Undoes kept runs from their journals, lists them, and clears up after interrupted ones. Each
 * entry point walks the list from keptruns and opens a journal through one helper, which locks,
 * reads and sorts the outcome into contents, a problem or an error. The two undo functions pick a
 * run, by position or by id, and share one helper that carries out the undo and fills the result.
 * Log lines are built in English in the forms TranslatedLine knows, so a change of wording here
 * must be made there too.
 */
#include "Undo.h"

#include "KeptRuns.h"
#include "UndoRun.h"

#include <QDateTime>
#include <QFile>
#include <QSet>

namespace {

// A kept run's journal, locked and read.
struct Opened
{
    std::optional<Journal> File;
    // Empty when the lock or the read failed. A damaged journal can have both Contents and a
    // Problem, so test Contents before use, not Problem.
    std::optional<JournalContents> Contents;
    QString Problem; // why it cannot be used: the line to log, or empty
    QString Error;   // another process uses it
};

Opened Open(const keptruns::Run& run)
{
    Opened o;
    QString error;
    o.File = Journal::Lock(run.Path, run.Finished, error);
    if (o.File)
        o.Contents = o.File->read(error);
    // Checked first: a journal held elsewhere has no Contents either, and would otherwise be
    // reported as unreadable.
    if (error == platform::LockedFile::HeldElsewhere())
        o.Error = error;
    else if (!o.Contents)
        o.Problem = (error == platform::LockedFile::NotRegular() || error == Journal::TooLarge()
                         ? QStringLiteral("Not an undo journal: ")
                         : QStringLiteral("Cannot read the undo journal: ")) +
                    run.Path + QStringLiteral(" (") + error + QStringLiteral(")");
    else if (const QString damage = o.Contents->damage(); !damage.isEmpty())
        o.Problem = QStringLiteral("The undo journal of this run is damaged: ") + damage;
    return o;
}

QString TimeOf(qint64 startedMs)
{
    return QDateTime::fromMSecsSinceEpoch(startedMs).toString(
        QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Undoes one opened run, the kept run `id`, into `result`.
void Undo(Opened& o, const QString& id, bool dryRun, UndoResult& result)
{
    // Damage does not stop the undo: it is logged, and the entries that were read are still
    // undone. Callers must have checked that Contents is there.
    if (!o.Problem.isEmpty()) {
        result.Log.append(o.Problem);
        result.Faulty = true;
    }
    const RunUndo undo = UndoRun(*o.File, *o.Contents, dryRun);
    result.Mode = o.Contents->Mode;
    result.Log += undo.Log;
    result.Undone = undo.Undone;
    result.Total = undo.Total;
    result.Restored = undo.Restored;
    result.Files = undo.Files;
    result.RunId = id;
    result.JournalError = undo.JournalError;
    result.Log.append(QStringLiteral("Undone: ") + QString::number(result.Undone) +
                      QStringLiteral(" of ") + QString::number(result.Total) +
                      QStringLiteral(" files."));
}

} // namespace

bool CanUndo(const QString& runsFolder)
{
    return keptruns::Any(runsFolder);
}

// Relies on the list giving the newest run first. Log lines and the Faulty flag of runs passed
// over stay in the result of the run finally undone.
UndoResult UndoLastRun(const QString& runsFolder, bool dryRun)
{
    UndoResult result;
    for (const keptruns::Run& run : keptruns::List(runsFolder)) {
        Opened o = Open(run);
        // Stops here instead of going on, which would undo an older run while this one is in use.
        if (!o.Error.isEmpty()) {
            result.Error = o.Error;
            return result;
        }
        if (!o.Contents || o.Contents->StartMissing) {
            result.Log.append(o.Problem);
            result.Faulty = true;
            continue;
        }
        if (!HasFilesLeft(*o.Contents))
            continue;
        // Files the last undo had to leave are tried again only when some would now go back:
        // otherwise the run before is undone, and this one waits.
        if (o.Contents->Tried) {
            // A trial with dryRun set. With 5 files in Total, none undoable and 1 unread, left is
            // 6 and the run is passed over; if 2 could go back, it is undone now.
            const RunUndo check = UndoRun(*o.File, *o.Contents, true);
            const int left = check.Total - check.Undone + UnreadFiles(*o.Contents);
            if (check.Undone == 0 && left > 0) {
                result.Log.append(QStringLiteral("Passed over the run of ") +
                                  TimeOf(o.Contents->StartedMs) + QStringLiteral(": ") +
                                  QString::number(left) +
                                  QStringLiteral(" files could not be undone."));
                continue;
            }
        }
        Undo(o, run.Id, dryRun, result);
        return result;
    }
    result.Error = QStringLiteral("there is no run to undo");
    return result;
}

// A run asked for by id is tried even when an earlier undo had to leave its files; the trial of
// UndoLastRun is not made here.
UndoResult UndoRunWithId(const QString& runsFolder, const QString& id, bool dryRun)
{
    UndoResult result;
    for (const keptruns::Run& run : keptruns::List(runsFolder)) {
        if (run.Id != id)
            continue;
        Opened o = Open(run);
        if (!o.Error.isEmpty()) {
            result.Error = o.Error;
        } else if (!o.Contents || o.Contents->StartMissing) {
            result.Log.append(o.Problem);
            result.Faulty = true;
            result.Error = QStringLiteral("the run ") + id + QStringLiteral(" cannot be read");
        } else if (!HasFilesLeft(*o.Contents)) {
            result.Error =
                QStringLiteral("nothing of the run ") + id + QStringLiteral(" is left to undo");
        } else {
            Undo(o, run.Id, dryRun, result);
        }
        return result;
    }
    result.Error = QStringLiteral("there is no run ") + id;
    return result;
}

QVector<KeptRun> ListKeptRuns(const QString& runsFolder)
{
    QVector<KeptRun> list;
    for (const keptruns::Run& run : keptruns::List(runsFolder)) {
        const Opened o = Open(run);
        // A run whose journal cannot be used is still listed, with zero counts and the reason.
        KeptRun kept{
            run.Id, {}, RunMode::InPlace, {}, 0, 0, o.Error.isEmpty() ? o.Problem : o.Error};
        if (o.Contents && !o.Contents->StartMissing) {
            const JournalContents& c = *o.Contents;
            kept.Time = TimeOf(c.StartedMs);
            kept.Mode = c.Mode;
            QStringList folders;
            QSet<QString> seen;
            for (const JournalContents::Entry& e : c.Entries) {
                kept.Done += e.Done;
                // With 8 entries done, 3 of them undone, and 2 unread files added below, Left is
                // 7.
                kept.Left += e.Done && !e.Undone;
                const QString& path = c.Mode == RunMode::Copy ? e.File.To : e.File.From;
                // Keeps the trailing slash; a path without one gives an empty folder, as -1 + 1 is
                // 0.
                const QString folder = path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
                if (!seen.contains(folder)) {
                    seen.insert(folder);
                    folders.append(folder);
                }
            }
            kept.Left += UnreadFiles(c);
            // The first folder met, or empty without entries; three folders read as the first "and
            // 2 more".
            kept.Folder = folders.value(0);
            if (folders.size() > 1)
                kept.Folder += QStringLiteral(" and ") + QString::number(folders.size() - 1) +
                               QStringLiteral(" more");
        }
        list.append(kept);
    }
    return list;
}

int RemoveLeftovers(const QString& runsFolder)
{
    int removed = 0;
    for (const keptruns::Run& run : keptruns::List(runsFolder)) {
        if (run.Finished)
            continue;
        const Opened o = Open(run);
        // A journal held by another process has no Contents, so the temporary files of a run still
        // working there stay.
        if (o.Contents && !o.Contents->Ended)
            removed += RemoveTemporaryFiles(*o.Contents);
    }
    keptruns::Prune(runsFolder);
    return removed;
}
