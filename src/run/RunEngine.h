#pragma once

#include "Journal.h"
#include "catalogue/ListRow.h"
#include "catalogue/PathList.h"
#include "naming/NamingScheme.h"
#include "naming/OutputLines.h"

#include <QHash>
#include <QStringList>
#include <QVector>
#include <functional>
#include <optional>

class FactsCache;
struct OutputLines;

// Everything a run reads, copied from the window at the click, so that the run can go on in
// another thread while the window keeps painting.
struct RunRequest
{
    QVector<ListRow> Rows;
    NamingScheme Scheme;
    RunMode Mode = RunMode::InPlace;
    QString OutputFolder;    // normalised
    QStringList ListedPaths; // the full path of each folder-list row, in order
    QString JournalFolder;   // where the kept runs' journals are
    QString RunId;           // names its journal, and tells its temporary files from another's
    // Plan and check only: the same refusals and log lines, and the rows that would be renamed
    // or copied, with no journal and nothing on disk touched.
    bool DryRun = false;
    // In place, the run's end lists each file renamed as the folder list would show it, and
    // each event of a rename has the file's date.
    bool ListRenamed = true;
    // The output list the window shows: lines the run builds all equal to those are that list
    // itself, so that a run right after a preview holds its lines once.
    PathList ShownLines = {};
};

// One thing the run did to one row, in the order it happened.
struct RowEvent
{
    int Row = -1;
    QString LogLine;                // empty when the event logs nothing
    bool FlagCleared = false;       // the row was refused or failed
    bool Refused = false;           // left alone as its new name is taken, clashes or is its own
    bool Renamed = false;           // in place: the file now has its output line's name
    QString NewName;                // with Renamed: that name
    TDateTime NewDate = 0;          // with Renamed: the date of the renamed file
    bool Copied = false;            // copy mode: the copy is in place under its output line
    QStringList NewCompanions = {}; // with Renamed: the new names of the file's companions
    qint64 NewSize = 0;             // with Renamed: the size of the renamed file
};

// How a run ended.
struct RunEnd
{
    int Handled = 0; // rows dealt with, refused ones included
    int Total = 0;
    bool Cancelled = false;
    QString JournalError; // the journal could not be written: no file was touched
    QString StopError;    // in place: a row's folder could not be entered; the run stopped there
    // In place, the rows whose files were renamed, in order: the queue's rows then show what the
    // run saw of each, for the folder list.
    QVector<int> Renamed;
};

// The run's ways to report while it works, called on the run's own thread.
struct RunReport
{
    std::function<bool()> Cancelled;
    std::function<void(int done, int total)> Progress;
    std::function<void(const QVector<RowEvent>&)> Events;
    // How long events gather before they are reported; 0 reports each row as it is handled.
    qint64 EventsEveryMs = 50;
};

// A run's id, unlike that of any other run of this or another process; a later run's id sorts
// after an earlier one's.
[[nodiscard]] QString NewRunId();

// The log line of work stopped by the user.
[[nodiscard]] QString CancelledLine(int done, int total);

// Refuses what must not be done and renames or copies the rest, never replacing a file. The
// plan goes to a journal of its own, durable, before the first file is touched; a run that
// touches no file leaves none.
// `stamps`, where given, are the rows' files as their lines were built: the plan takes those
// instead of looking at the files again.
[[nodiscard]] RunEnd ExecuteRun(const RunRequest& request, const PathList& outputLines,
                                const QVector<bool>& dateMissing, const RunReport& report,
                                const QVector<ReadStamp>& stamps = {});

// Builds the output list of the request's rows, its pictures' facts through `cache` when given,
// and hands it to `built`, also when Cancel stopped it; then runs it. Cancelled while the list
// is built, the run has touched no file and counts none done.
[[nodiscard]] RunEnd BuildAndRun(const RunRequest& request, const RunReport& report,
                                 const std::function<void(const OutputLines&)>& built,
                                 FactsCache* cache = nullptr);
