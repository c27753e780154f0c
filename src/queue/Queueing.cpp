#include "Queueing.h"

QueuedFiles QueuedFilesOf(const QVector<ListRow>& queue, qsizetype more)
{
    QueuedFiles queued(queue.size() + more);
    for (const ListRow& row : queue)
        (void)queued.insert(row.Directory, row.Name, row.Identity);
    return queued;
}

QVector<ListRow> RowsToQueue(const QVector<ListRow>& queue, QVector<ListRow> files,
                             QStringList& log)
{
    QueuedFiles queued = QueuedFilesOf(queue, files.size());
    return RowsToQueue(queued, std::move(files), log);
}

QVector<ListRow> RowsToQueue(QueuedFiles& queued, QVector<ListRow> files, QStringList& log,
                             const std::function<bool()>& cancelled)
{
    // Asked every so many files: the question costs more than a file.
    constexpr qsizetype CancelEvery = 256;
    QVector<qsizetype> left; // the rows left out, in order
    qsizetype looked = 0;
    for (; looked < files.size(); ++looked) {
        if (cancelled && looked % CancelEvery == 0 && cancelled())
            break;
        const ListRow& file = files.at(looked);
        // The row and the set of queued files share the texts of its folder and its name.
        if (!queued.insert(file.Directory, file.Name, file.Identity)) {
            log.append(QStringLiteral("Duplicat file name:") + file.Directory + file.Name);
            left.append(looked);
        }
    }
    // The files become the rows as they are: shared with whoever shares them, copied only when
    // some are left out.
    if (left.isEmpty() && looked == files.size())
        return files;
    QVector<ListRow> added;
    added.reserve(looked - left.size());
    qsizetype next = 0;
    for (qsizetype i = 0; i < looked; ++i) {
        if (next < left.size() && left.at(next) == i)
            ++next;
        else
            added.append(files.at(i));
    }
    return added;
}
