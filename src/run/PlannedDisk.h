#pragma once

#include "platform/FolderLooks.h"

#include <QSet>
#include <QString>

// The file system as a dry run would leave it: what is on disk now, with the renames and copies
// planned so far laid over it. Nothing on disk is touched.
class PlannedDisk
{
public:
    // Why no regular file would be at `path`; empty when one would.
    [[nodiscard]] QString fileError(const QString& path) const;
    // True when anything at all would be at `path`.
    [[nodiscard]] bool taken(const QString& path) const;

    // Lay a rename or a copy over the model; the disk itself is never touched.
    void planRename(const QString& from, const QString& to);
    void planCopy(const QString& to);

private:
    // The paths a planned rename or copy left a file at, and those it took one from: two sets
    // hold a path in less room than one table marking each.
    QSet<QString> placed_;
    QSet<QString> emptied_;
    mutable platform::FolderLooks disk_;
};
