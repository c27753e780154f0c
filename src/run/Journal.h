#pragma once

#include "platform/FileOps.h"
#include "platform/LockedFile.h"

#include <QString>
#include <QVector>
#include <optional>

enum class RunMode
{
    InPlace,
    Copy
};

// One file a run is about to rename or copy, and what recognises its source afterwards.
struct PlannedFile
{
    QString From;
    QString To;
    std::optional<platform::FileStamp> Source;
};

// What a journal holds, as read back: the plan, and how far the run got.
struct JournalContents
{
    struct Entry
    {
        PlannedFile File;
        std::optional<platform::FileStamp> Copy; // the copy written, just before its placement
        bool Done = false;                       // renamed, or the copy placed
    };
    RunMode Mode = RunMode::InPlace;
    QString RunId;
    QString TempFolder; // where the run's copies were written (copy mode)
    QVector<Entry> Entries;
    bool Ended = false;  // the run came to its end, cancelled or not
    bool Undone = false; // an undo has worked through it
};

// The journal of the last run: its plan, made durable before the first file is touched, then
// one record per file as the run goes. It is locked while a run or an undo uses it, so that
// two processes never work on one journal at once.
class Journal
{
public:
    // $XDG_STATE_HOME/quentora/journal, by default ~/.local/state/quentora/journal.
    [[nodiscard]] static QString DefaultPath();

    // Locks the journal at `path` and replaces what it held by the plan of a new run, made
    // durable; nothing, with the reason in `error`, when it cannot.
    [[nodiscard]] static std::optional<Journal>
    Begin(const QString& path, RunMode mode, const QString& runId, const QString& tempFolder,
          const QVector<PlannedFile>& plan, QString& error);
    // Locks the journal at `path` for an undo.
    [[nodiscard]] static std::optional<Journal> Lock(const QString& path, QString& error);

    // The file at `index` of the plan: its copy is written and about to be placed.
    [[nodiscard]] QString copyWritten(int index, const platform::FileStamp& copy);
    // The file at `index` of the plan is renamed, or its copy placed. The record may wait for
    // the next one that must be written at once.
    [[nodiscard]] QString done(int index);
    // Makes the records so far durable.
    [[nodiscard]] QString sync();
    // The run came to its end; everything is made durable.
    [[nodiscard]] QString finish();
    // An undo has worked through the run.
    [[nodiscard]] QString markUndone();

    [[nodiscard]] std::optional<JournalContents> read() const;
    // True once a file of the run is recorded done: the run can be undone.
    [[nodiscard]] bool anyDone() const { return anyDone_; }

private:
    explicit Journal(platform::LockedFile file) : file_(std::move(file)) {}
    // Writes `line` after the records still waiting.
    QString record(const QByteArray& line);
    platform::LockedFile file_;
    QByteArray pending_;
    bool anyDone_ = false;
};

// The journal's bytes read back; nothing when they hold no run.
[[nodiscard]] std::optional<JournalContents> ParseJournal(const QByteArray& bytes);
