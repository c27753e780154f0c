#pragma once

#include "platform/FileOps.h"
#include "platform/LockedFile.h"

#include <QSet>
#include <QString>
#include <QVector>
#include <functional>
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

// What a journal holds, as read back: the plan, how far the run got, what undo took back, and
// what could not be read.
struct JournalContents
{
    struct Entry
    {
        int Index = 0; // in the plan
        PlannedFile File;
        std::optional<platform::FileStamp> Copy; // the copy written, just before its placement
        bool Done = false;                       // renamed, or the copy placed
        bool Undone = false;                     // back as it was before the run
    };
    RunMode Mode = RunMode::InPlace;
    QString RunId;
    qint64 StartedMs = 0;   // since 1970
    int Planned = 0;        // files in the plan
    QVector<Entry> Entries; // the plan's files that could be read, in the plan's order
    bool Ended = false;     // the run came to its end, cancelled or not, and its records tell all
    bool Tried = false;     // an undo went through it and left the files it could not undo
    // What could not be read.
    bool StartMissing = false; // then nothing else is known
    int BadRecords = 0;
    bool EndMissing = false; // the run came to its end, but its last records are gone

    // What is missing, as the undo reports it; empty when the journal is whole.
    [[nodiscard]] QString damage() const;
};

// The journal of one run, in a file of its own among the kept runs: its plan, made durable
// before the first file is touched, then one record per file as the run goes, then the
// records of its undo. It is locked while a run or an undo uses it, so that two processes
// never work on one journal at once.
class Journal
{
public:
    // Writes the plan of a new run, its `files` planned files as `next` gives them one at a
    // time, in order, to a journal of its own in `folder`, durable in its file and its folder.
    // Nothing, with the reason in `error`, when it cannot: then no journal of it is left and no
    // other one is touched.
    [[nodiscard]] static std::optional<Journal> Begin(const QString& folder, RunMode mode,
                                                      const QString& runId, int files,
                                                      const std::function<PlannedFile()>& next,
                                                      QString& error);
    // Locks the journal at `path` for an undo; `finished` when its name says the run ended.
    [[nodiscard]] static std::optional<Journal> Lock(const QString& path, bool finished,
                                                     QString& error);

    // The file at `index` of the plan: its copy is written and about to be placed. The record
    // waits for others; sync() writes it, and must come before the copy is placed.
    [[nodiscard]] QString copyWritten(int index, const platform::FileStamp& copy);
    // The file at `index` of the plan is renamed in `folder`, or its copy placed. The record
    // waits for others, and `folder` is synced before they are written.
    [[nodiscard]] QString done(int index, const QString& folder = {});
    // Makes the records so far durable.
    [[nodiscard]] QString sync();
    // The run came to its end: the journal is made durable and named so, and the oldest runs
    // beyond the kept number are removed; or, when the run touched no file, the journal is.
    [[nodiscard]] QString finish();

    // The journal as it stands; nothing, with the reason in `error`, when it cannot be read or
    // is larger than its run could make it (TooLarge()), which is known before it is read.
    [[nodiscard]] std::optional<JournalContents> read(QString& error) const;
    static QString TooLarge();
    // The file at `index` is back as it was, in `folder`; recorded as done() records.
    [[nodiscard]] QString undone(int index, const QString& folder);
    // An undo went through the run: with files left, that is recorded, durable; with none,
    // the journal goes.
    [[nodiscard]] QString endUndo(bool filesLeft);

private:
    Journal(platform::LockedFile file, QString path, bool finished)
        : file_(std::move(file)), path_(std::move(path)), finished_(finished)
    {
    }
    // Adds a record after those waiting and writes them all.
    QString record(const QByteArray& line);
    // Syncs the folders of the records waiting, then writes them.
    QString flush();
    // Adds the record {"`key`":`index`} to those waiting; writes them once they are many.
    QString waiting(const char* key, int index, const QString& folder);

    platform::LockedFile file_;
    QString path_;
    bool finished_ = false;
    QByteArray pending_;
    QSet<QString> pendingFolders_;
    QString lastPendingFolder_; // the last one put in pendingFolders_
    bool anyDone_ = false;
};
