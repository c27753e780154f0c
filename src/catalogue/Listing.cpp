#include "Listing.h"

#include "fileinfo.h"
#include "platform/DirSearch.h"

QVector<ListRow> ListFolderRows(const QString& folder, const QString& mask)
{
    TFileInfo info;
    TFileInfoRec rec;
    const QStringList names = platform::FindFiles(folder, mask);
    QVector<ListRow> rows;
    rows.reserve(names.size());
    for (const QString& name : names) {
        // Not the previous file's details, and no row rather than a wrong one.
        if (!info.GetInfo(folder + name, rec))
            continue;
        rows.append({name, folder, rec.TypeName, QString::number(rec.Size),
                     DateTimeText(rec.LastAccessTime)});
    }
    return rows;
}
