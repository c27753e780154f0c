#pragma once

#include "ListRow.h"

#include <QStringList>
#include <QVector>
#include <optional>

class FileInfo;

// Files a run has just renamed, as the queue's rows show them now (their new names, sizes, dates
// and files), so that listing them needs no second look: the rows, shared, and the indices of
// those the run renamed. The other rows are not taken.
struct KnownFiles
{
    QVector<ListRow> Rows;
    QVector<int> Known;
};

// KnownFiles looked up by folder and name, by way of their indices sorted: made by the listing,
// on its own thread, since sorting many takes a while. `known` must outlive it.
class KnownIndex
{
public:
    // The known files of one folder.
    class InFolder
    {
    public:
        // The known row of the file `name`; none when it is not known.
        [[nodiscard]] const ListRow* find(const QString& name) const;

    private:
        friend class KnownIndex;
        InFolder(const QVector<ListRow>& rows, const int* begin, const int* end)
            : rows_(rows), begin_(begin), end_(end)
        {
        }
        const QVector<ListRow>& rows_;
        const int* begin_;
        const int* end_;
    };

    explicit KnownIndex(const KnownFiles& known);
    // Looked up once for all of the folder's names.
    [[nodiscard]] InFolder in(const QString& folder) const;

private:
    const QVector<ListRow>& rows_;
    QVector<int> sorted_; // by folder, then name
};

// The folder list's mask: every name with a dot followed by "j" that ends in "g".
inline constexpr QLatin1String PictureMask("*.j*g");

// The rows of the folder list for `folder` (ending with the separator): one per regular file
// matching `mask`, in the listing order, with its type, size and last-access date. A file
// that vanished since the search gets no row. A file found in `known` takes its size, date and
// file from there, and its name's text: a run that has just renamed it read them.
[[nodiscard]] QVector<ListRow> ListFolderRows(const QString& folder, const QString& mask,
                                              const KnownFiles& known = {});

// The rows of `names` in `folder`, in their order, as ListFolderRows makes them; `info` keeps
// the type names it has looked up for the next folder.
[[nodiscard]] QVector<ListRow> ListRowsOf(const QString& folder, const QStringList& names,
                                          const KnownIndex& known, FileInfo& info);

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
