#pragma once

#include "platform/FolderLooks.h"
#include "platform/FolderSnapshot.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <optional>
#include <vector>

// The file system as a dry run would leave it: what is on disk now, with the renames and copies
// planned so far laid over it. Nothing on disk is touched.
class PlannedDisk
{
public:
    // Why no regular file would be at `path`; empty when one would.
    [[nodiscard]] QString fileError(const QString& path) const;
    // True when anything at all would be at `path`.
    [[nodiscard]] bool taken(const QString& path) const;

    // Lay a rename or a copy over the model; the disk itself is never touched. `fromName`, when
    // given, is the text of `from`'s name held elsewhere (its row's), kept rather than a copy.
    void planRename(const QString& from, const QString& to, const QString& fromName = {});
    void planCopy(const QString& to);

    // The key of a name in a folder, for keepOnly, made from the folder's seed.
    [[nodiscard]] static size_t KeyOf(size_t folderSeed, QStringView name);
    // The seed of a folder (ending with the separator), made again only when the text differs
    // from the last one's.
    struct FolderSeed
    {
        [[nodiscard]] size_t of(const QString& folder);
        QString Folder;
        size_t Seed = 0;
    };
    // From now on, keeps only the planned names whose keys are in `keys` (sorted): those the
    // plan will be asked about again. A name asked about once, planned and never asked about
    // again changes no answer, and a run of many files need not hold them all. Without this
    // call every planned name is kept.
    void keepOnly(std::vector<size_t> keys);

private:
    struct Folder
    {
        int asked = 0;
        size_t seed = 0; // for KeyOf
        std::optional<platform::FolderSnapshot> snapshot;
        // The names a planned rename took a file from, and those a planned rename or copy left
        // a file at: a name takes far less room than its path, which nothing else holds.
        QSet<QString> emptied;
        QSet<QString> placed;
    };
    // A path cut once, for all that one question asks of it: its folder as far as it is
    // planned, and its name there.
    struct Place
    {
        Folder& folder;
        QStringView name;
        bool inFolder; // the path has a folder at all
    };
    // The place of `path`; the last folder asked for is kept at hand. Another call may move
    // the folders, so a place serves only until the next.
    Place placeOf(const QString& path) const;
    // True when the plan has a file at the place, false when it has taken the file from there;
    // nothing when it has not touched the place.
    [[nodiscard]] std::optional<bool> planned(const Place& place) const;
    [[nodiscard]] bool kept(const Place& place) const;
    // The reading of the place's folder when it has been asked about often enough to be read
    // whole (this question counted); null before, and for a path with no folder.
    const platform::FolderSnapshot* snapshotFor(const Place& place) const;
    // True when anything is at `path` on disk now. Asked about many names of one folder, it
    // reads the folder once and tells the names surely not there without a lookup each.
    bool onDisk(const QString& path, const Place& place) const;
    // The bytes of `name` on disk, valid until the next call.
    const QByteArray& encoded(QStringView name) const;

    mutable QHash<QString, Folder> folders_;
    mutable QString lastFolder_;
    mutable Folder* last_ = nullptr;
    mutable platform::FolderLooks disk_;
    mutable QByteArray encoded_;
    mutable QString probe_;
    std::optional<std::vector<size_t>> keep_;
};
