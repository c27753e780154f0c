#pragma once

#include "FileIdentity.h"

#include <QHashFunctions>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// File operations of the rename run. Every path is a full path (the process's current
// directory is never changed), and no operation here can replace or damage a file it was not
// asked to replace.
namespace platform {

struct FileStatus;

enum class RenameStatus
{
    Ok,
    TargetExists,
    Failed
};

struct RenameResult
{
    RenameStatus status = RenameStatus::Failed;
    QString error; // the system's text when the rename did not happen
};

// Renames `from` to `to` atomically, and never over an existing entry: a file that appears at
// `to` at any moment before the rename makes it fail with TargetExists.
[[nodiscard]] RenameResult RenameNoReplace(const QString& from, const QString& to);

// What recognises one file later: where it is on disk, and its size and last-write time.
struct FileStamp
{
    quint64 Device = 0;
    quint64 Inode = 0;
    qint64 Size = 0;
    qint64 WrittenNs = 0; // last-write time, nanoseconds since 1970
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The stamp of the file at `path` (links followed); nothing when no file is there.
[[nodiscard]] std::optional<FileStamp> StampOf(const QString& path);
// The same stamp from a status already read.
[[nodiscard]] FileStamp StampOf(const FileStatus& status);

struct CopyOptions
{
    // Names the temporary file ".quentora-<tag>-XXXXXX", so that a run's leftovers can be
    // told apart from another's.
    QString TempTag;
    // Called with the stamp of the finished, durable copy just before it is put in place
    // (the placed file keeps it); false stops the copy, which then fails.
    std::function<bool(const FileStamp&)> BeforePlacing;
};

// Copies `source` to `target`, and never over an existing entry: anything at `target`, before
// the copy or appearing while it is written, makes it end with TargetExists and leaves that
// entry untouched. The bytes go into a temporary file in the target's folder first, made
// durable, then put in place with the no-replace rename, so a failed copy leaves no partial
// file behind. Only a regular file is read, and opening it never blocks (a pipe or device
// that took its place fails the copy). The copy keeps the source's last-write time and
// permission bits.
[[nodiscard]] RenameResult CopyNoReplace(const QString& source, const QString& target,
                                         const CopyOptions& options = {});

// Renames one of the program's own files, never over an existing entry, unseen by the test
// hook of renames. The system's text when it cannot, else empty.
[[nodiscard]] QString MoveOwnFile(const QString& from, const QString& to);

// Removes the file at `path` (not a folder); the system's text when it cannot, else empty.
[[nodiscard]] QString RemoveFile(const QString& path);

// Removes the regular files of `folder` whose names begin with `prefix`; how many went.
int RemoveFilesStartingWith(const QString& folder, const QString& prefix);

// Makes the entries of `folder` durable: a rename, a new or a removed file in it survives a
// power cut from now on. The system's text when it cannot, else empty.
QString SyncFolder(const QString& folder);

// Creates `folder` and every missing folder above it; the folders made, the outermost first,
// or nothing when it cannot. Each one made is durable only once its parent is synced.
[[nodiscard]] std::optional<QStringList> MakeFolders(const QString& folder);

// True when a directory is at `path` (links followed).
[[nodiscard]] bool DirectoryExists(const QString& path);
// True when something other than a directory is at `path` (links followed).
[[nodiscard]] bool FileExists(const QString& path);
// True when a regular file is at `path` (links followed).
[[nodiscard]] bool RegularFileExists(const QString& path);
// Why no regular file is at `path` (links followed): the system's text, or what is there
// instead; empty when one is.
[[nodiscard]] QString RegularFileError(const QString& path);
// The system's text for why `path` cannot be entered as a folder; empty when it can.
[[nodiscard]] QString DirectoryError(const QString& path);
// The identity of what is at `path` (links followed); nothing when nothing is there.
[[nodiscard]] std::optional<FileIdentity> IdentityOf(const QString& path);
// True when both paths reach one existing file or folder.
[[nodiscard]] bool SameEntry(const QString& a, const QString& b);

// Faults a test injects into the operations above. Every hook is off until a test sets it.
namespace faults {

// Called just before every rename system call (the no-replace rename, also where it puts a
// finished copy in place).
void SetBeforeRename(std::function<void(const QString& from, const QString& to)> hook);
// A copy's writes fail with "no space left" once this many bytes were written; negative: never.
void SetWriteLimit(qint64 bytes);
// The no-replace rename answers "not supported", as some file systems do.
void SetNoReplaceUnsupported(bool unsupported);
// copy_file_range answers "not supported", as it does between some file systems.
void SetCopyRangeUnsupported(bool unsupported);
// Files with no name (O_TMPFILE) cannot be made, as on some file systems: copies go through
// named temporary files.
void SetUnnamedFilesUnsupported(bool unsupported);
// Reading the folder at `folder` (as the listing spells it, with its closing separator) is
// refused, as for a folder the user may not read.
void SetUnreadableFolder(const QString& folder);
// Called before each folder is read, on the thread that reads it.
void SetBeforeReadFolder(std::function<void(const QString& folder)> hook);
// Turns every fault off.
void Reset();

} // namespace faults

} // namespace platform
