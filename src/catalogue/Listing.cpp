#include "Listing.h"

#include "fileinfo.h"
#include "orvantis_filelib.h"
#include "platform/DirSearch.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Not the previous file's details, and no row rather than a wrong one.
void AppendRow(QVector<ListRow>& rows, TFileInfo& info, const QString& folder, const QString& name)
{
    TFileInfoRec rec;
    if (!info.GetInfo(folder + name, rec))
        return;
    rows.append(
        {name, folder, rec.TypeName, QString::number(rec.Size), DateTimeText(rec.LastAccessTime)});
}

} // namespace

QVector<ListRow> ListFolderRows(const QString& folder, const QString& mask)
{
    TFileInfo info;
    const QStringList names = platform::FindFiles(folder, mask);
    QVector<ListRow> rows;
    rows.reserve(names.size());
    for (const QString& name : names)
        AppendRow(rows, info, folder, name);
    return rows;
}

QVector<ListRow> DroppedRows(const QStringList& paths, const QString& mask)
{
    TFileInfo info;
    QVector<ListRow> rows;
    for (const QString& path : paths) {
        const QFileInfo dropped(QDir::cleanPath(path));
        if (dropped.isDir())
            rows += ListFolderRows(IncludeBackslash(dropped.filePath()), mask);
        else if (dropped.isFile())
            AppendRow(rows, info, IncludeBackslash(dropped.path()), dropped.fileName());
    }
    return rows;
}
