#include "Queueing.h"

QueuedFiles QueuedFilesOf(const QVector<QueueRow>& queue, qsizetype more)
{
    QueuedFiles queued(queue.size() + more);
    for (const QueueRow& row : queue)
        (void)queued.insert(row.Columns.Directory, row.Columns.Name);
    return queued;
}

QVector<QueueRow> RowsToQueue(const QVector<QueueRow>& queue, const QVector<ListRow>& files,
                              QStringList& log)
{
    QueuedFiles queued = QueuedFilesOf(queue, files.size());
    return RowsToQueue(queued, files, log);
}

QVector<QueueRow> RowsToQueue(QueuedFiles& queued, const QVector<ListRow>& files, QStringList& log,
                              const std::function<bool()>& cancelled)
{
    // Asked every so many files: the question costs more than a file.
    constexpr qsizetype CancelEvery = 256;
    QVector<QueueRow> added;
    added.reserve(files.size());
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (cancelled && i % CancelEvery == 0 && cancelled())
            break;
        const ListRow& file = files.at(i);
        // The row and the set of queued files share the texts of its folder and its name.
        if (!queued.insert(file.Directory, file.Name, file.Identity)) {
            log.append(QStringLiteral("Duplicat file name:") + file.Directory + file.Name);
            continue;
        }
        added.append(QueueRow{file});
    }
    return added;
}
