#pragma once

#include "FileOps.h"

#include <QByteArray>
#include <sys/stat.h>

// What the copy code shares with the other file operations: the no-replace move and the test
// faults that act on both.
namespace platform::detail {

// Moves `from` to `to` in one step, never over an existing entry; 0 or an errno, EEXIST when
// something is at `to`.
int moveNoReplace(const QByteArray& from, const QByteArray& to);
// Runs the test hook set to be called before every rename.
void beforeRename(const QString& from, const QString& to);
// How many more bytes a copy may write after `written` before the test's "no space left";
// negative: no limit.
qint64 writeRoom(qint64 written);
// The test's "this folder cannot be read".
bool folderRefused(const QString& folder);
// Runs the test hook set to be called before every folder is read.
void beforeReadFolder(const QString& folder);
// The test's "copy_file_range is not supported here".
bool copyRangeRefused();
// The test's "this file system makes no unnamed files".
bool unnamedFilesRefused();

RenameResult resultOf(int code);
// Why an entry of this kind is no file to rename or copy.
QString notRegularText(const struct stat& info);
FileStamp stampOf(const struct stat& info);

} // namespace platform::detail
