#pragma once

#include "QueueModel.h"
#include "QueuedFiles.h"

#include <QStringList>
#include <functional>

// The files `queue` holds, with room for `more` to come: each the file its row's listing found
// (a rename in place keeps it), so that the disk is looked at only for rows made otherwise.
[[nodiscard]] QueuedFiles QueuedFilesOf(const QVector<ListRow>& queue, qsizetype more = 0);

// The queue rows for `files`, in their order, leaving out each file already in `queue` or
// earlier in `files` with one "Duplicat file name:" line in `log`: a row holds the file at a
// path when its source path is that path exactly, or reaches the same file on disk (another
// spelling, a link). Letter case counts, as it does on the file system.
// With no file left out, the rows are `files` themselves, not a copy.
[[nodiscard]] QVector<ListRow> RowsToQueue(const QVector<ListRow>& queue, QVector<ListRow> files,
                                           QStringList& log);
// The same, `queued` holding the queue's files and taking those added: a queue built in many
// steps looks at each of its files once. Stops early once `cancelled` answers true.
[[nodiscard]] QVector<ListRow> RowsToQueue(QueuedFiles& queued, QVector<ListRow> files,
                                           QStringList& log,
                                           const std::function<bool()>& cancelled = {});
