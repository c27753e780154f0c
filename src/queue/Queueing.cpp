#include "Queueing.h"

QueuedFiles::QueuedFiles(qsizetype size)
{
    paths_.reserve(size);
    files_.reserve(size);
}

bool QueuedFiles::insert(const QString& path)
{
    const std::optional<platform::FileIdentity> file = platform::IdentityOf(path);
    if (paths_.contains(path) || (file && files_.contains(*file)))
        return false;
    paths_.insert(path);
    if (file)
        files_.insert(*file);
    return true;
}

bool IsQueuedIn(const QVector<QueueRow>& queue, const QString& path)
{
    QueuedFiles queued(queue.size());
    for (const QueueRow& row : queue)
        (void)queued.insert(row.SourcePath);
    return !queued.insert(path);
}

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
        if (!queued.insert(path)) {
            log.append(QStringLiteral("Duplicat file name:") + path);
            continue;
        }
        added.append(MakeQueueRow(file));
    }
    return added;
}
