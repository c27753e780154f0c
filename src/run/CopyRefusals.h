#pragma once

#include "platform/FileOps.h"

#include <QStringList>
#include <QVector>
#include <optional>

// The checks that refuse copies before a copy run touches a file. Each gives the refused queue
// rows in the order their log lines are written; a row may stand more than once. Paths compare
// as whole texts without regard to letter case, and a search yields its first match.

// For each folder-list path, in order: the row whose output line names that file.
[[nodiscard]] QVector<int> RefusedByFolder(const QStringList& folderPaths,
                                           const QStringList& outputLines);

// For each output line, in order: the row whose source path it names, then the copying row
// itself when that is another row, so that no queued file is ever replaced.
[[nodiscard]] QVector<int> RefusedByQueue(const QStringList& outputLines,
                                          const QStringList& sourcePaths);

// The same rule on disk, for paths that differ as text and still reach one file (links, "..",
// letter case on a file system that ignores it): for each row still copying, in order, whose
// target is a queued file, that file's row and then the copying row itself when it is another.
[[nodiscard]] QVector<int>
RefusedBySameFile(const QVector<std::optional<platform::FileIdentity>>& targets,
                  const QVector<std::optional<platform::FileIdentity>>& sources,
                  const QVector<bool>& copying);

// Every row still copying whose output line names the same file as another row's line, in row
// order: all rows of such a group are refused, so the outcome never depends on their order.
[[nodiscard]] QVector<int> RefusedBySharedOutput(const QStringList& outputLines,
                                                 const QVector<bool>& copying);
