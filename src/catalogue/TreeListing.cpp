#include "TreeListing.h"

#include "Companions.h"
#include "FileInfo.h"
#include "PathHelpers.h"
#include "formats/FileKind.h"
#include "platform/DirSearch.h"
#include "platform/FileOps.h"

#include <QDir>
#include <QFileInfo>

namespace {

struct Taken
{
    QStringList Names;
    QVector<quint64> Inodes;                // each name's, where the folder's read gave them
    QHash<QString, QStringList> Companions; // by lead
    int HiddenPhotos = 0;
};

// The names of one folder's files that the listing takes, in the listing order; where no
// companions are gathered, each with its inode from `inodes` (those of `files`, if any).
Taken TakeNames(const QStringList& files, QVector<quint64> inodes, const QString& mask, Kinds kinds,
                bool companions)
{
    Taken taken;
    // Room made once: a list grown name by name ends with room for many names more.
    taken.Names.reserve(files.size());
    const auto takes = [&](const QString& name) {
        return platform::MatchesMask(name, mask) &&
               (kinds == Kinds::Any || formats::IsPhotoOrVideo(name));
    };
    const auto takeAlone = [&](const QString& name) {
        if (takes(name))
            taken.Names.append(name);
        else if (!platform::MatchesMask(name, mask) && formats::IsPhotoOrVideo(name))
            ++taken.HiddenPhotos;
    };
    if (!companions) {
        // The inodes of the names taken close up in place.
        const bool withInodes = !inodes.isEmpty();
        for (qsizetype i = 0; i < files.size(); ++i) {
            const qsizetype before = taken.Names.size();
            takeAlone(files.at(i));
            if (withInodes && taken.Names.size() > before)
                inodes[before] = inodes.at(i);
        }
        if (withInodes) {
            inodes.resize(taken.Names.size());
            taken.Inodes = std::move(inodes);
        }
        return taken;
    }
    for (const CompanionGroup& group : GroupCompanions(files)) {
        if (group.Lead.isEmpty()) {
            for (const QString& name : group.Others)
                takeAlone(name);
            continue;
        }
        // The group is listed when the listing takes any of its members.
        bool any = takes(group.Lead);
        for (const QString& name : group.Others)
            any = any || takes(name);
        if (!any) {
            takeAlone(group.Lead);
            for (const QString& name : group.Others)
                takeAlone(name);
            continue;
        }
        taken.Names.append(group.Lead);
        if (!group.Others.isEmpty())
            taken.Companions.insert(group.Lead, group.Others);
    }
    platform::SortNames(taken.Names);
    return taken;
}

// The rows of the names taken, made from what the folder's read said of each: no file is looked
// at, so no row has a size or a date, and a row with no inode has no file.
QVector<ListRow> EntryRows(const QString& folder, const Taken& taken, quint64 device,
                           FileInfo& info)
{
    QVector<ListRow> rows;
    rows.reserve(taken.Names.size());
    for (qsizetype i = 0; i < taken.Names.size(); ++i) {
        const QString& name = taken.Names.at(i);
        const quint64 inode = taken.Inodes.value(i);
        rows.append(ListRow{
            name, folder, info.typeIndex(name, false), 0, 0, {}, {inode != 0 ? device : 0, inode}});
    }
    return rows;
}

} // namespace

const CompanionGroup* CompanionFolders::groupOf(const QString& folder, const QString& name)
{
    auto it = folders_.find(folder);
    if (it == folders_.end()) {
        Folder read;
        read.Groups = GroupCompanions(platform::ReadFolder(folder).Files);
        for (qsizetype g = 0; g < read.Groups.size(); ++g) {
            const CompanionGroup& group = read.Groups.at(g);
            if (group.Lead.isEmpty())
                continue;
            read.GroupOf.insert(group.Lead, g);
            for (const QString& other : group.Others)
                read.GroupOf.insert(other, g);
        }
        it = folders_.insert(folder, std::move(read));
    }
    const auto found = it->GroupOf.constFind(name);
    return found == it->GroupOf.cend() ? nullptr : &it->Groups.at(*found);
}

std::optional<ListRow> LeadFileRow(const QString& folder, const QString& name,
                                   CompanionFolders* companions, FileInfo& info)
{
    if (const CompanionGroup* group = companions ? companions->groupOf(folder, name) : nullptr) {
        std::optional<ListRow> row = ListFileRow(folder, group->Lead, info);
        if (row)
            row->Companions = group->Others;
        return row;
    }
    return ListFileRow(folder, name, info);
}

TreeListing DroppedRows(const QStringList& paths, const QString& mask,
                        const ListingOptions& options, const ListingReport& report)
{
    TreeListing dropped;
    FileInfo info(options.TypeNames);
    CompanionFolders companions;
    for (const QString& path : paths) {
        if (report.Cancelled && report.Cancelled()) {
            dropped.Cancelled = true;
            break;
        }
        const QFileInfo entry(QDir::cleanPath(path));
        if (platform::DirectoryExists(entry.filePath())) {
            const TreeListing tree =
                ListTree(IncludeBackslash(entry.filePath()), mask, Kinds::Any, options, report);
            dropped.Rows += tree.Rows;
            dropped.Log += tree.Log;
            dropped.Cancelled = dropped.Cancelled || tree.Cancelled;
        } else if (platform::RegularFileExists(entry.filePath())) {
            if (std::optional<ListRow> row =
                    LeadFileRow(IncludeBackslash(entry.path()), entry.fileName(),
                                options.Companions ? &companions : nullptr, info))
                dropped.Rows.append(std::move(*row));
        }
    }
    return dropped;
}

QString UnreadableFolderLine(const QString& folder, const QString& reason)
{
    return QStringLiteral("Cannot read folder:") + folder + QStringLiteral(" (") + reason +
           QLatin1Char(')');
}

TreeListing ListTree(const QString& folder, const QString& mask, Kinds kinds,
                     const ListingOptions& options, const ListingReport& report,
                     const KnownFiles& known)
{
    TreeListing listing;
    FileInfo info(options.TypeNames);
    const KnownIndex knownIndex(known);
    const bool byEntry = !options.FileStatuses && !options.Companions;
    // Depth first, each folder's own files before those of the folders in it.
    QStringList pending{folder};
    int foldersRead = 0;
    while (!pending.isEmpty()) {
        if (report.Cancelled && report.Cancelled()) {
            listing.Cancelled = true;
            break;
        }
        const QString here = pending.takeLast();
        platform::FolderEntries entries = platform::ReadFolder(here, byEntry);
        ++foldersRead;
        // The top folder unread is an empty list, as it always was; one below it is worth a line.
        if (!entries.Error.isEmpty() && here != folder)
            listing.Log.append(UnreadableFolderLine(here, entries.Error));
        const Taken taken = TakeNames(entries.Files, std::move(entries.FileInodes), mask, kinds,
                                      options.Companions);
        // The folder's list of names goes before its rows are made: they share the names taken.
        entries.Files = {};
        listing.HiddenPhotos += taken.HiddenPhotos;
        QVector<ListRow> rows = byEntry ? EntryRows(here, taken, entries.Device, info)
                                        : ListRowsOf(here, taken.Names, knownIndex, info);
        for (ListRow& row : rows)
            row.Companions = taken.Companions.value(row.Name);
        if (listing.Rows.isEmpty())
            listing.Rows = std::move(rows); // no copy into a growing list for a single folder
        else
            listing.Rows += rows;
        if (report.Progress)
            report.Progress(foldersRead, int(listing.Rows.size()));
        if (!options.Subfolders)
            continue;
        for (qsizetype i = entries.Folders.size() - 1; i >= 0; --i) {
            const QString below = here + entries.Folders.at(i) + QLatin1Char('/');
            if (below != options.SkipFolder)
                pending.append(below);
        }
    }
    return listing;
}
