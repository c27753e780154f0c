#pragma once

#include "FileOps.h"
#include "FolderLooks.h"

#include <QString>
#include <QVector>

namespace platform {

// Copies made durable together and then put in place one by one, so that a batch of copies
// pays for one flush to disk instead of one each. Each copy goes into a file with no name yet
// in its target's folder (or, where the file system cannot make one, a temporary file beside
// its target); sync() makes them all durable at once; place() gives one its name, never over
// an existing entry; syncFolders() makes the placements durable. Every copy not placed is gone
// when the batch goes, whatever happened before: one with no name is never seen at all.
class CopyBatch
{
public:
    // Temporary files are named ".quentora-<tag>-XXXXXX".
    explicit CopyBatch(QString tempTag = {});
    ~CopyBatch();
    CopyBatch(const CopyBatch&) = delete;
    CopyBatch& operator=(const CopyBatch&) = delete;

    // Writes the bytes, last-write time and permission bits of `source` into a new temporary
    // file beside `target`. Ok: the copy waits as the batch's last one. TargetExists when
    // anything is at `target` already; Failed when the copy cannot be written (nothing waits).
    [[nodiscard]] RenameResult add(const QString& source, const QString& target);

    [[nodiscard]] int count() const { return int(copies_.size()); }
    [[nodiscard]] qint64 bytes() const { return bytes_; }
    // The stamp of a waiting copy; the placed file keeps it.
    [[nodiscard]] const FileStamp& stamp(int copy) const { return copies_.at(copy).stamp; }

    // Makes every waiting copy durable; the system's text when it cannot, and then no copy of
    // the batch may be placed.
    [[nodiscard]] QString sync();
    // Puts one durable copy in place, never over an existing entry; a refused or failed copy's
    // temporary file is removed at once.
    [[nodiscard]] RenameResult place(int copy);
    // Drops one waiting copy, removing its temporary file.
    void discard(int copy);
    // Makes the placements so far durable in their folders; the system's text when it cannot.
    [[nodiscard]] QString syncFolders();

private:
    struct Copy
    {
        int unnamed = -1; // the copy with no name yet, open until placed or dropped
        QByteArray temp;  // else its temporary file; empty once placed or removed
        QByteArray target;
        FileStamp stamp;
    };
    // A new file with no name in the folder of `target`; -1 when none can be had.
    int createUnnamed(const QString& target);

    QString tag_;
    // The sources and the targets are mostly each in one folder: looked at through a handle
    // on it.
    FolderLooks sources_;
    FolderLooks targets_;
    QVector<Copy> copies_;
    QVector<QByteArray> folders_; // the folders written to, each once
    qint64 bytes_ = 0;
    int unnamedOpen_ = 0;
    bool unnamedRefused_ = false; // the file system makes no unnamed files
    bool synced_ = false;
};

} // namespace platform
