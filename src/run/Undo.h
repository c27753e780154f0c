#pragma once

#include "Journal.h"
#include "UndoRun.h"

#include <QPair>
#include <QStringList>

struct UndoResult
{
    RunMode Mode = RunMode::InPlace;
    // The runs passed over, what is wrong with a journal, one "Undo skipped:" line per file
    // left alone, then "Undone: n of N files."
    QStringList Log;
    int Undone = 0;
    int Total = 0;
    // Each renamed file given its old name back: (the name the run gave, the old name).
    QVector<QPair<QString, QString>> Restored;
    QVector<UndoneFile> Files; // each file undone or left alone, its last first
    QString RunId;             // of the run undone
    bool Faulty = false;       // a journal was damaged, or was none
    QString Error;             // no run was undone: why
    QString JournalError;      // files were undone, but that could not be recorded
};

// True when a run is kept that may still be undone.
[[nodiscard]] bool CanUndo(const QString& runsFolder);

// Takes back the most recent run of those kept in `runsFolder` that still has files to undo.
// A run whose files left were all skipped by its last undo, and would be skipped again, is
// passed over with a line, for the run before it. A dry run looks and touches nothing.
[[nodiscard]] UndoResult UndoLastRun(const QString& runsFolder, bool dryRun = false);
// Takes back the kept run `id`, whatever came of its undo before.
[[nodiscard]] UndoResult UndoRunWithId(const QString& runsFolder, const QString& id,
                                       bool dryRun = false);

// One kept run, as `quentora undo --list` shows it.
struct KeptRun
{
    QString Id;
    QString Time; // when it started
    RunMode Mode = RunMode::InPlace;
    QString Folder;  // where its files went; with several, the first and how many more
    int Done = 0;    // files renamed or copied
    int Left = 0;    // of them, files not yet undone
    QString Problem; // what is wrong with its journal; empty when nothing is
};
// The kept runs, the newest first.
[[nodiscard]] QVector<KeptRun> ListKeptRuns(const QString& runsFolder);

// Removes the temporary files of the runs that never came to their end (the program was
// killed) and the plans never completed; how many files went. A run still going on in another
// process keeps its files.
int RemoveLeftovers(const QString& runsFolder);
