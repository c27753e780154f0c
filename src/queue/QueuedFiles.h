#pragma once

#include "platform/FileOps.h"

#include <QHash>
#include <QSet>
#include <QString>

// The files a queue holds: each by its path as written, and by the file on disk it reaches,
// so that another spelling of a path or a link to a queued file finds it too.
class QueuedFiles
{
public:
    explicit QueuedFiles(qsizetype size = 0);
    // Adds the file named `name` in `folder` (which ends with the separator); false when it was
    // there already. `listed`, when it has an inode, is the file a listing just found there, so
    // that the disk needs no second look.
    bool insert(const QString& folder, const QString& name,
                const platform::FileIdentity& listed = {});
    [[nodiscard]] bool contains(const QString& path) const;

private:
    // The names in each folder: texts the rows hold already, shared. Kept by folder, a name
    // takes half the room a folder and name pair would.
    QHash<QString, QSet<QString>> names_;
    QSet<platform::FileIdentity> files_;
};
