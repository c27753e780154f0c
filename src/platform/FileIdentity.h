#pragma once

#include <QHashFunctions>
#include <QtGlobal>

namespace platform {

// One file or folder on disk, whatever path reaches it.
struct FileIdentity
{
    quint64 Device = 0;
    quint64 Inode = 0;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
    friend size_t qHash(const FileIdentity& id, size_t seed = 0)
    {
        return qHashMulti(seed, id.Device, id.Inode);
    }
};

} // namespace platform
