/*
 * Builds the folder list's rows from a search of the folder, taking the details of just renamed
 * files from KnownFiles instead of the disk. KnownIndex sorts the indices of those files, in
 * narrows them to one folder and find looks up a name there. ListFolderRows and ListFolderKinds
 * choose the names, and ListRowsOf makes the rows from them.
 */
#include "Listing.h"

#include "FileInfo.h"
#include "PathHelpers.h"
#include "formats/FileKind.h"
#include "platform/DirSearch.h"

#include <algorithm>
#include <type_traits>

KnownIndex::KnownIndex(const KnownFiles& known) : rows_(known.Rows), sorted_(known.Known)
{
    // A folder's rows share its text: equal pointers need no look at the letters.
    std::sort(sorted_.begin(), sorted_.end(), [this](int a, int b) {
        const ListRow& x = rows_.at(a);
        const ListRow& y = rows_.at(b);
        // Different pointers can still hold equal text, so the letters are compared before the
        // folders count as different.
        if (x.Directory.constData() != y.Directory.constData() && x.Directory != y.Directory)
            return x.Directory < y.Directory;
        return x.Name < y.Name;
    });
}

// Gives the stretch of sorted_ whose rows lie in the folder. The result points into sorted_ and
// must not outlive this object.
KnownIndex::InFolder KnownIndex::in(const QString& folder) const
{
    // equal_range calls the comparison with an index on either side and the folder's text on the
    // other, so both kinds are turned into a folder text here.
    const auto folderOf = [this](const auto& x) -> const QString& {
        if constexpr (std::is_same_v<std::decay_t<decltype(x)>, int>)
            return rows_.at(x).Directory;
        else
            return x;
    };
    const int* first = sorted_.constData();
    const auto [begin, end] =
        std::equal_range(first, first + sorted_.size(), folder,
                         [&](const auto& a, const auto& b) { return folderOf(a) < folderOf(b); });
    return InFolder(rows_, begin, end);
}

const ListRow* KnownIndex::InFolder::find(const QString& name) const
{
    // Within one folder the indices are sorted by name, which is what allows a binary search. It
    // stops at the first name not less than the wanted one, so equality still has to be checked.
    const int* found = std::lower_bound(
        begin_, end_, name, [this](int i, const QString& n) { return rows_.at(i).Name < n; });
    return found != end_ && rows_.at(*found).Name == name ? &rows_.at(*found) : nullptr;
}

std::optional<ListRow> ListFileRow(const QString& folder, const QString& name, FileInfo& info)
{
    return info.listRow(folder, name);
}

QVector<ListRow> ListRowsOf(const QString& folder, const QStringList& names,
                            const KnownIndex& known, FileInfo& info)
{
    QVector<ListRow> rows;
    rows.reserve(names.size());
    const KnownIndex::InFolder knownHere = known.in(folder);
    for (const QString& name : names) {
        if (const ListRow* found = knownHere.find(name)) {
            // The type is worked out from the name, and Companions starts empty; size, date and
            // identity come from the known row.
            rows.append(ListRow{found->Name,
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
    return ListRowsOf(folder, platform::FindFiles(folder, mask), KnownIndex(known), info);
}

FolderListing ListFolderKinds(const QString& folder, const QString& mask, Kinds kinds,
                              const KnownFiles& known)
{
    // The search lets in photos and videos as well as names the mask matches, so that one read
    // serves both the rows and the count.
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
    listing.Rows = ListRowsOf(folder, shown, KnownIndex(known), info);
    return listing;
}
