#pragma once

#include "Journal.h"

#include <QPair>
#include <QStringList>

// One file of a run as its undo found it.
struct UndoneFile
{
    QString Path;     // what the run made: the file under its new name, or the copy
    QString Original; // the file's old name, or the original the copy was made from
    enum
    {
        Undone,      // back as before the run now, or with a dry run would be
        AlreadyBack, // an undo before got to it
        Skipped      // left alone, for the reason given
    } Outcome = Undone;
    QString Reason = {};
};

// What undoing one run did, or would do.
struct RunUndo
{
    QStringList Log; // one "Undo skipped:" line per file left alone, then the leftovers removed
    int Undone = 0;  // files back as they were before the run, now or by an undo before
    int Total = 0;   // files of the run not yet recorded back
    // Each renamed file given its old name back: (the name the run gave, the old name).
    QVector<QPair<QString, QString>> Restored;
    QVector<UndoneFile> Files; // each file counted in Total, its last first
    QString JournalError;      // the undo could not be recorded
};

// Takes back what is left of one run, its last file first, recording each file as it goes.
// A renamed file that is still the file the run renamed gets its old name back, never over
// another file. A copy is removed only while it is the very file the run wrote and its
// original is still the file the run copied, under its path, as a regular file, with the same
// bytes, compared now. Anything else is left alone with one log line, and stays to be undone
// later. A file already back, from an undo that was stopped, is counted without a line. The
// undo of a killed run removes its temporary files too. A dry run looks and touches nothing.
[[nodiscard]] RunUndo UndoRun(Journal& journal, const JournalContents& run, bool dryRun);

// The files of the plan whose lines could not be read.
[[nodiscard]] int UnreadFiles(const JournalContents& run);
// True when some file of the run may still need to be undone.
[[nodiscard]] bool HasFilesLeft(const JournalContents& run);

// Removes the temporary files a copy run left when it was killed, wherever it wrote; how many.
int RemoveTemporaryFiles(const JournalContents& run);
