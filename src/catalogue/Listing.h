#pragma once

#include "ListRow.h"

#include <QHash>
#include <QStringList>
#include <QVector>
#include <optional>

class FileInfo;

// What a run saw of a file it has just renamed, kept by the file's new path, so that listing it
// needs no second look: all its row holds besides its name and its type. Kept by folder (ending
// with the separator), then name: the folder's text is held once.
struct KnownFile
{
    qint64 Size = 0;
    TDateTime Date = 0;
    platform::FileIdentity Identity = {};
};
using KnownFiles = QHash<QString, QHash<QString, KnownFile>>;

// The folder list's mask: every name with a dot followed by "j" that ends in "g".
inline constexpr QLatin1String PictureMask("*.j*g");

// The rows of the folder list for `folder` (ending with the separator): one per regular file
// matching `mask`, in the listing order, with its type, size and last-access date. A file
// that vanished since the search gets no row. A file found in `known` takes
// its size and date from there: a run that has just renamed it read them.
[[nodiscard]] QVector<ListRow> ListFolderRows(const QString& folder, const QString& mask,
                                              const KnownFiles& known = {});

// The rows of `names` in `folder`, in their order, as ListFolderRows makes them; `info` keeps
// the type names it has looked up for the next folder.
[[nodiscard]] QVector<ListRow> ListRowsOf(const QString& folder, const QStringList& names,
                                          const KnownFiles& known, FileInfo& info);

// Which files a listing takes: every one the mask matches, or only the photos and videos of
// the kinds the program knows.
enum class Kinds
{
    Any,
    PhotosAndVideos
};

struct FolderListing
{
    QVector<ListRow> Rows;
    int HiddenPhotos = 0; // photos and videos in the folder that the mask does not match
};

// The rows of ListFolderRows, restricted to `kinds`, with the count of the photos and videos
// that the mask hides, all from one read of the folder.
[[nodiscard]] FolderListing ListFolderKinds(const QString& folder, const QString& mask, Kinds kinds,
                                            const KnownFiles& known = {});

// The row of the file `name` in `folder` (ending with the separator), as the folder list shows
// it; nothing when the file is not there.
[[nodiscard]] std::optional<ListRow> ListFileRow(const QString& folder, const QString& name,
                                                 FileInfo& info);
