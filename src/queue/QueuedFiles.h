#pragma once

#include "platform/FileOps.h"

#include <QSet>
#include <QString>

// The files a queue holds: each by its path as written, and by the file on disk it reaches,
// so that another spelling of a path or a link to a queued file finds it too.
class QueuedFiles
{
public:
    explicit QueuedFiles(qsizetype size = 0);
    // Adds the file at `path`; false when it was there already. `listed`, when it has an
    // inode, is the file a listing just found there, so that the disk needs no second look.
    bool insert(const QString& path, const platform::FileIdentity& listed = {});
    [[nodiscard]] bool contains(const QString& path) const;

private:
    QSet<QString> paths_;
    QSet<platform::FileIdentity> files_;
};
