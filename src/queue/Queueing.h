#pragma once

#include "QueueModel.h"

#include <QStringList>

// True when a queue row's source path is `path`, letter case ignored.
[[nodiscard]] bool IsQueuedIn(const QVector<QueueRow>& queue, const QString& path);

// The queue rows for `files`, in their order, leaving out each file already in `queue` or
// earlier in `files` (letter case ignored) with one "Duplicat file name:" line in `log`.
[[nodiscard]] QVector<QueueRow> RowsToQueue(const QVector<QueueRow>& queue,
                                            const QVector<ListRow>& files, QStringList& log);
