#pragma once

#include "QueueModel.h"

#include <QStringList>

// True when a queue row holds the file at `path`: its source path is `path` exactly, or
// reaches the same file on disk (another spelling, a link). Letter case counts, as it does on
// the file system.
[[nodiscard]] bool IsQueuedIn(const QVector<QueueRow>& queue, const QString& path);

// The queue rows for `files`, in their order, leaving out each file already in `queue` or
// earlier in `files` (as IsQueuedIn tells) with one "Duplicat file name:" line in `log`.
[[nodiscard]] QVector<QueueRow> RowsToQueue(const QVector<QueueRow>& queue,
                                            const QVector<ListRow>& files, QStringList& log);
