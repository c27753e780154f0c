#pragma once

#include "QueueModel.h"
#include "platform/FileOps.h"

#include <QSet>
#include <QStringList>

// The files a queue holds: each by its path as written, and by the file on disk it reaches,
// so that another spelling of a path or a link to a queued file finds it too.
class QueuedFiles
{
public:
    explicit QueuedFiles(qsizetype size = 0);
    // Adds the file at `path`; false when it was there already.
    bool insert(const QString& path);

private:
    QSet<QString> paths_;
    QSet<platform::FileIdentity> files_;
};

// True when a queue row holds the file at `path`: its source path is `path` exactly, or
// reaches the same file on disk (another spelling, a link). Letter case counts, as it does on
// the file system.
[[nodiscard]] bool IsQueuedIn(const QVector<QueueRow>& queue, const QString& path);

// The queue rows for `files`, in their order, leaving out each file already in `queue` or
// earlier in `files` (as IsQueuedIn tells) with one "Duplicat file name:" line in `log`.
[[nodiscard]] QVector<QueueRow> RowsToQueue(const QVector<QueueRow>& queue,
                                            const QVector<ListRow>& files, QStringList& log);
// The same, `queued` holding the queue's files and taking those added: a queue built in many
// steps looks at each of its files once.
[[nodiscard]] QVector<QueueRow> RowsToQueue(QueuedFiles& queued, const QVector<ListRow>& files,
                                            QStringList& log);
