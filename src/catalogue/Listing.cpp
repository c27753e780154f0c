#include "Listing.h"

#include "FileInfo.h"
#include "PathHelpers.h"
#include "formats/FileKind.h"
#include "platform/DirSearch.h"

std::optional<ListRow> ListFileRow(const QString& folder, const QString& name, FileInfo& info)
{
    return info.listRow(folder, name);
}

QVector<ListRow> ListRowsOf(const QString& folder, const QStringList& names,
                            const KnownFiles& known, FileInfo& info)
{
    QVector<ListRow> rows;
    rows.reserve(names.size());
    const QHash<QString, KnownFile> knownHere = known.value(folder);
    for (const QString& name : names) {
        if (const auto found = knownHere.constFind(name); found != knownHere.cend()) {
            rows.append(ListRow{name,
                                folder,
                                info.typeIndex(name, false),
                                found->Size,
                                found->Date,
                                {},
                                found->Identity});
            continue;
        }
        // No row rather than a wrong one for a file that vanished since the search.
        if (std::optional<ListRow> row = ListFileRow(folder, name, info))
            rows.append(std::move(*row));
    }
    return rows;
}

QVector<ListRow> ListFolderRows(const QString& folder, const QString& mask, const KnownFiles& known)
{
    FileInfo info;
    return ListRowsOf(folder, platform::FindFiles(folder, mask), known, info);
}

FolderListing ListFolderKinds(const QString& folder, const QString& mask, Kinds kinds,
                              const KnownFiles& known)
{
    const QStringList names = platform::FindFilesWhere(folder, [&](const QString& name) {
        return formats::IsPhotoOrVideo(name) || platform::MatchesMask(name, mask);
    });
    FolderListing listing;
    QStringList shown;
    for (const QString& name : names) {
        if (!platform::MatchesMask(name, mask))
            ++listing.HiddenPhotos; // found for being a photo or video
        else if (kinds == Kinds::Any || formats::IsPhotoOrVideo(name))
            shown.append(name);
    }
    FileInfo info;
    listing.Rows = ListRowsOf(folder, shown, known, info);
    return listing;
}
