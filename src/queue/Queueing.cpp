#include "Queueing.h"

QVector<QueueRow> RowsToQueue(const QVector<QueueRow>& queue, const QVector<ListRow>& files,
                              QStringList& log)
{
    QueuedFiles queued(queue.size() + files.size());
    for (const QueueRow& row : queue)
        (void)queued.insert(row.SourcePath);
    return RowsToQueue(queued, files, log);
}

QVector<QueueRow> RowsToQueue(QueuedFiles& queued, const QVector<ListRow>& files, QStringList& log)
{
    QVector<QueueRow> added;
    for (const ListRow& file : files) {
        const QString path = file.Directory + file.Name;
        if (!queued.insert(path, file.Identity)) {
            log.append(QStringLiteral("Duplicat file name:") + path);
            continue;
        }
        added.append(MakeQueueRow(file));
    }
    return added;
}
