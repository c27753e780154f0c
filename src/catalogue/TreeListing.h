#pragma once

#include "Companions.h"
#include "Listing.h"

#include <QHash>
#include <functional>

// How a listing gathers its files. With both off it lists as ListFolderKinds does.
struct ListingOptions
{
    bool Companions = false; // list a pair and its sidecars as one row, its lead's
    bool Subfolders = false; // also list every folder below, not hidden, not through a link
    QString SkipFolder;      // a folder never listed (the output folder), with its separator
    bool TypeNames = true;   // fill the Type column (the command line shows none)
    // Look at each file for its size and date. Without, a row holds only what the folder's own
    // entry says (its file), and no size or date: the command line shows neither. Companions
    // are always looked at.
    bool FileStatuses = true;
};

// The listing's ways to report while it works.
struct ListingReport
{
    std::function<bool()> Cancelled;
    std::function<void(int folders, int files)> Progress; // after each folder read
};

struct TreeListing
{
    QVector<ListRow> Rows; // folder by folder, each in the listing order
    int HiddenPhotos = 0;  // photos and videos that the mask does not match
    QStringList Log;       // one line per folder that could not be read
    bool Cancelled = false;
};

// The rows of `folder` (ending with the separator) and, with Subfolders, of the folders below
// it, taking the files that `mask` and `kinds` take.
[[nodiscard]] TreeListing ListTree(const QString& folder, const QString& mask, Kinds kinds,
                                   const ListingOptions& options, const ListingReport& report = {},
                                   const KnownFiles& known = {});

// The companion groups of the folders asked about so far: each folder is read once, however
// many of its files are named.
class CompanionFolders
{
public:
    // The group with a lead that `name` in `folder` (ending with the separator) belongs to;
    // nullptr when it belongs to none.
    const CompanionGroup* groupOf(const QString& folder, const QString& name);

private:
    struct Folder
    {
        QVector<CompanionGroup> Groups;
        QHash<QString, qsizetype> GroupOf; // each member's name: its group
    };
    QHash<QString, Folder> folders_;
};

// The row of the file `name` in `folder` (ending with the separator); with `companions`, that
// of its group's lead, which takes the group's other files with it. Nothing when the file is
// not there.
[[nodiscard]] std::optional<ListRow> LeadFileRow(const QString& folder, const QString& name,
                                                 CompanionFolders* companions, FileInfo& info);

// The rows for paths dropped from a file manager, in their order: a folder gives its rows as
// ListTree lists them, a regular file the row LeadFileRow gives it, anything else no row.
[[nodiscard]] TreeListing DroppedRows(const QStringList& paths, const QString& mask,
                                      const ListingOptions& options,
                                      const ListingReport& report = {});

// The log line of a folder that could not be read.
[[nodiscard]] QString UnreadableFolderLine(const QString& folder, const QString& reason);
