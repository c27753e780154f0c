#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

namespace platform {

// True when `name` matches `mask` without regard to letter case; "*" stands for any run of
// characters, dots included, and "?" for exactly one.
bool MatchesMask(const QString& name, const QString& mask);

// The order of names: each code unit in upper case, compared by code; ties broken by the exact
// name.
bool NameLess(const QString& a, const QString& b);
// With `along`, its items move with the names, each staying with the name at its index.
void SortNames(QStringList& names, QVector<quint64>* along = nullptr);

// The names of the regular files in `folder` that match `mask`, sorted by SortNames. Folders,
// hidden entries (names beginning with "."), devices, sockets and pipes are skipped; a link
// counts as what it points to. A folder that cannot be read gives nothing.
QStringList FindFiles(const QString& folder, const QString& mask);

// The same for the names that `want` takes instead of a mask.
QStringList FindFilesWhere(const QString& folder, const std::function<bool(const QString&)>& want);

// What one read of a folder finds: its regular files and its own folders, neither hidden, each
// sorted by SortNames. A link counts as the file it points to; a link to a folder is left out.
struct FolderEntries
{
    QStringList Files;
    QStringList Folders;
    QString Error; // the folder could not be read: the system's text
    // With inodes asked for, those of Files in their order on the folder's Device, as the folder
    // says them; 0 for a link, whose file may be elsewhere.
    QVector<quint64> FileInodes;
    quint64 Device = 0;
};
FolderEntries ReadFolder(const QString& folder, bool inodes = false);

// The names of the folders in `folder`, hidden ones included, sorted by SortNames.
QStringList FindFolders(const QString& folder);

} // namespace platform
