#include "UndoCommand.h"

#include "Console.h"
#include "run/Undo.h"

namespace cli {

int RunUndo(bool dryRun)
{
    const UndoResult result = UndoLastRun(Journal::DefaultPath(), dryRun);
    if (result.Log.isEmpty()) {
        PrintLog(QStringLiteral("Cannot undo: ") + result.Error);
        return ExitNotAll;
    }
    for (const QString& line : result.Log)
        PrintLog(line);
    // The files are back, but the window would still offer to undo them.
    if (!result.Error.isEmpty()) {
        PrintLog(QStringLiteral("Cannot write the undo journal: ") + result.Error);
        return ExitNotAll;
    }
    return result.Undone == result.Total ? ExitDone : ExitNotAll;
}

} // namespace cli
