#include "Queueing.h"

#include "platform/FileOps.h"

#include <QSet>

namespace {

// The files a queue holds: each by its path as written, and by the file on disk it reaches,
// so that another spelling of a path or a link to a queued file finds it too.
class QueuedFiles
{
public:
    explicit QueuedFiles(qsizetype size)
    {
        paths_.reserve(size);
        files_.reserve(size);
    }

    // Adds the file at `path`; false when it was there already.
    bool insert(const QString& path)
    {
        const std::optional<platform::FileIdentity> file = platform::IdentityOf(path);
        if (paths_.contains(path) || (file && files_.contains(*file)))
            return false;
        paths_.insert(path);
        if (file)
            files_.insert(*file);
        return true;
    }

private:
    QSet<QString> paths_;
    QSet<platform::FileIdentity> files_;
};

} // namespace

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
