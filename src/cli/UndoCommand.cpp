/*
 * Carries out the undo command: it lists the kept runs, or undoes one and reports the result as
 * log lines and, on request, as JSON. RunUndo() picks the path and turns the UndoResult into an
 * exit status, while the undoing itself is left to UndoLastRun() or UndoRunWithId(). Listing and
 * undoing work on the same default folder.
 */
#include "UndoCommand.h"

#include "Console.h"
#include "JsonOutput.h"
#include "catalogue/EscapedForDisplay.h"
#include "run/KeptRuns.h"
#include "run/TranslatedLine.h"
#include "run/Undo.h"

namespace cli {

namespace {

// Prints a tab-separated line per run: id, time, mode, files done, files left, folder. A run with
// a problem makes the status ExitNotAll, but the loop goes on to the other runs.
int ListRuns()
{
    int status = ExitDone;
    for (const KeptRun& run : ListKeptRuns(keptruns::DefaultFolder())) {
        if (!run.Problem.isEmpty()) {
            PrintLog(run.Id + QStringLiteral(": ") + TranslatedLine(run.Problem));
            status = ExitNotAll;
        }
        // A run can have a problem and still be listed; only one without a time is left out.
        if (run.Time.isEmpty())
            continue;
        PrintOut(QStringList{
            run.Id, run.Time,
            run.Mode == RunMode::Copy ? QStringLiteral("copy") : QStringLiteral("rename"),
            QString::number(run.Done), QString::number(run.Left), EscapedForConsole(run.Folder)}
                     .join(QLatin1Char('\t')));
    }
    return status;
}

// One object per file undone or left alone, then the counts.
void PrintUndoJson(const UndoResult& result, bool dryRun)
{
    for (const UndoneFile& file : result.Files) {
        QJsonObject object;
        SetJsonPath(object, QStringLiteral("path"), file.Path);
        SetJsonPath(object, QStringLiteral("original"), file.Original);
        // The outcome is tested before the dry run: a skipped file or one already back says so
        // even in a dry run, and only the others become "planned".
        QString status = QStringLiteral("undone");
        if (file.Outcome == UndoneFile::Skipped)
            status = QStringLiteral("skipped");
        else if (file.Outcome == UndoneFile::AlreadyBack)
            status = QStringLiteral("already_undone");
        else if (dryRun)
            status = QStringLiteral("planned");
        object.insert(QStringLiteral("status"), status);
        object.insert(QStringLiteral("reason"), file.Outcome == UndoneFile::Skipped
                                                    ? QJsonValue(file.Reason)
                                                    : QJsonValue(QJsonValue::Null));
        PrintJson(object);
    }
    // The skipped count is derived, not tallied above: a Total of 5 with 3 Undone gives 2.
    const QJsonObject counts{{QStringLiteral("run"), result.RunId},
                             {QStringLiteral("mode"), result.Mode == RunMode::Copy
                                                          ? QStringLiteral("copy")
                                                          : QStringLiteral("rename")},
                             {QStringLiteral("total"), result.Total},
                             {QStringLiteral("undone"), result.Undone},
                             {QStringLiteral("skipped"), result.Total - result.Undone},
                             {QStringLiteral("dry_run"), dryRun}};
    PrintJson({{QStringLiteral("counts"), counts}});
}

} // namespace

int RunUndo(const CommandLine& line)
{
    // Listing comes first: a run id, a dry run or JSON on the same line has no effect then.
    if (line.ListRuns)
        return ListRuns();
    const QString folder = keptruns::DefaultFolder();
    const UndoResult result = line.RunId.isEmpty() ? UndoLastRun(folder, line.DryRun)
                                                   : UndoRunWithId(folder, line.RunId, line.DryRun);
    // Printed before the error check, so that lines logged ahead of a failure still appear.
    for (const QString& logLine : result.Log)
        PrintLog(logLine);
    if (!result.Error.isEmpty()) {
        PrintLog(QStringLiteral("Cannot undo: ") + result.Error);
        return ExitNotAll;
    }
    // Comes after the error return, so a failed undo prints no JSON, but before the journal check,
    // so a journal error does not suppress it.
    if (line.Json)
        PrintUndoJson(result, line.DryRun);
    // The files are back, but the next undo would try them again.
    if (!result.JournalError.isEmpty()) {
        PrintLog(QStringLiteral("Cannot write the undo journal: ") + result.JournalError);
        return ExitNotAll;
    }
    // A result with 0 of 0 files undone counts as done, unless it is Faulty.
    return result.Undone == result.Total && !result.Faulty ? ExitDone : ExitNotAll;
}

} // namespace cli
