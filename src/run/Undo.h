#pragma once

#include "Journal.h"

#include <QPair>
#include <QStringList>

struct UndoResult
{
    RunMode Mode = RunMode::InPlace;
    QStringList Log; // one "Undo skipped:" line per file left alone, then "Undone: n of N files."
    int Undone = 0;
    int Total = 0;
    // Each renamed file given its old name back: (the name the run gave, the old name).
    QVector<QPair<QString, QString>> Restored;
    QString Error; // the journal could not be used; nothing was done
};

// True when the journal at `path` holds a run that touched files and is not undone yet.
[[nodiscard]] bool CanUndo(const QString& journalPath);

// Takes back the last run, in the reverse order of its files. A renamed file that is still
// the file the run renamed gets its old name back, never over another file; a copy is removed
// only while it is still the very file the run wrote and its source is still there as it
// was. Anything else is left alone with one log line. A dry run looks and touches nothing.
[[nodiscard]] UndoResult UndoLastRun(const QString& journalPath, bool dryRun = false);

// Removes the temporary files of a run that never came to its end (the program was killed);
// how many went. A run still going on in another process keeps its files.
int RemoveLeftovers(const QString& journalPath);
