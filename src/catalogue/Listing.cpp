#include "Listing.h"

#include "fileinfo.h"
#include "platform/DirSearch.h"

std::optional<ListRow> ListFileRow(const QString& folder, const QString& name, TFileInfo& info)
{
    TFileInfoRec rec;
    if (!info.GetInfo(folder + name, rec))
        return std::nullopt;
    return ListRow{name, folder, rec.TypeName, QString::number(rec.Size),
                   DateTimeText(rec.LastAccessTime)};
}

QVector<ListRow> ListFolderRows(const QString& folder, const QString& mask)
{
    TFileInfo info;
    const QStringList names = platform::FindFiles(folder, mask);
    QVector<ListRow> rows;
    rows.reserve(names.size());
    for (const QString& name : names) {
        // No row rather than a wrong one for a file that vanished since the search.
        if (std::optional<ListRow> row = ListFileRow(folder, name, info))
            rows.append(std::move(*row));
    }
    return rows;
}
