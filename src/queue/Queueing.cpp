#include "Queueing.h"

QVector<QueueRow> RowsToQueue(const QVector<QueueRow>& queue, const QVector<ListRow>& files,
                              QStringList& log)
{
    QueuedFiles queued(queue.size() + files.size());
    for (const QueueRow& row : queue)
        (void)queued.insert(row.SourcePath);
    return RowsToQueue(queued, files, log);
}

QVector<QueueRow> RowsToQueue(QueuedFiles& queued, const QVector<ListRow>& files, QStringList& log,
                              const std::function<bool()>& cancelled)
{
    // Asked every so many files: the question costs more than a file.
    constexpr qsizetype CancelEvery = 256;
    QVector<QueueRow> added;
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (cancelled && i % CancelEvery == 0 && cancelled())
            break;
        const ListRow& file = files.at(i);
        const QString path = file.Directory + file.Name;
        if (!queued.insert(path)) {
            log.append(QStringLiteral("Duplicat file name:") + path);
            continue;
        }
        // The row's path is the one the queue's files hold: one copy for both.
        added.append(QueueRow{file, path, true, false});
    }
    return added;
}
