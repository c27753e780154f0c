#include "Queueing.h"

#include "catalogue/orvantis_filelib.h"

#include <QSet>

bool IsQueuedIn(const QVector<QueueRow>& queue, const QString& path)
{
    const QString key = PathKey(path);
    return std::any_of(queue.cbegin(), queue.cend(),
                       [&](const QueueRow& row) { return PathKey(row.SourcePath) == key; });
}

QVector<QueueRow> RowsToQueue(const QVector<QueueRow>& queue, const QVector<ListRow>& files,
                              QStringList& log)
{
    QSet<QString> queued;
    queued.reserve(queue.size() + files.size());
    for (const QueueRow& row : queue)
        queued.insert(PathKey(row.SourcePath));
    QVector<QueueRow> added;
    for (const ListRow& file : files) {
        const QString path = file.Directory + file.Name;
        const QString key = PathKey(path);
        if (queued.contains(key)) {
            log.append(QStringLiteral("Duplicat file name:") + path);
            continue;
        }
        queued.insert(key);
        added.append(MakeQueueRow(file));
    }
    return added;
}
