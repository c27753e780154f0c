#pragma once

#include "ListRow.h"
#include "TDateTime.h"
#include "platform/FileIdentity.h"
#include "platform/FolderLooks.h"

#include <QHash>
#include <QMimeDatabase>
#include <QString>
#include <QtGlobal>
#include <ctime>
#include <limits>
#include <optional>
#include <sys/types.h>
#include <vector>

namespace platform {
struct FileStatus;
}

// The local time of a file time, within the DOS format's years 1980 to 2107; false outside
// them or when the time cannot be converted.
[[nodiscard]] bool LocalDosTime(time_t seconds, struct tm& local);

// The short date, a blank and the long time in the user's formats; the date alone at
// exactly midnight.
QString DateTimeText(TDateTime value);

// The last-access date of an entry as a listing shows it, once made a text by DateTimeText.
[[nodiscard]] TDateTime LastAccessDate(const platform::FileStatus& status);

// Attribute bits as the directory search reports them.
enum : quint32
{
    faReadOnly = 0x01,
    faHidden = 0x02,
    faSysFile = 0x04,
    faDirectory = 0x10,
    faArchive = 0x20,
};

// The letters "d", "r", "h", "s", "a" for the bits that are set, in that order.
QString AttrText(quint32 attributes);

struct FileInfoRecord
{
    QString DisplayName;
    QString TypeName;
    QString AttrText;
    quint32 Attributes = 0;
    qint64 Size = 0;
    TDateTime CreationTime = 0;
    TDateTime LastAccessTime = 0;
    TDateTime LastWriteTime = 0;
    int IconIndex = -1; // there is no system icon list
    platform::FileIdentity Identity;
};

// Loads, on a thread of its own, what naming types reads once per program (the MIME database
// and its globs), so that the first folder listed does not wait for it. Returns at once.
void LoadTypeDatabaseInBackground();

// What the file system knows about one file. One object serves a whole pass over many files,
// looking at each folder's files through one handle on it.
class FileInfo
{
public:
    // Without `namesTypes`, every type name is empty: the command line shows none, and so
    // never loads the MIME database.
    explicit FileInfo(bool namesTypes = true);

    // Fills `rec` and returns true when `path` exists; otherwise returns false and leaves
    // `rec` exactly as it was.
    bool GetInfo(const QString& path, FileInfoRecord& rec);
    // The type a listing shows for an entry of that name.
    QString typeName(const QString& name, bool isDir);
    // The index of that type's name, as IndexOfTypeName gives it.
    [[nodiscard]] quint32 typeIndex(const QString& name, bool isDir);
    // The row a listing shows for `name` in `folder` (ending with the separator), with only what
    // a row holds looked up; nothing when no entry is there.
    [[nodiscard]] std::optional<ListRow> listRow(const QString& folder, const QString& name);

private:
    QString describedType(const QString& name); // what the whole name gives
    bool isReadOnly(uid_t owner, gid_t group, unsigned mode) const;
    // A file's times, and files written together, mostly share their second: the last
    // second's local time is kept, sparing the time zone's work.
    TDateTime localTime(const platform::FileTime& time);

    bool namesTypes_;
    uid_t uid_;
    gid_t gid_;
    std::vector<gid_t> groups_;
    QMimeDatabase mimeDb_;
    QHash<QString, QString> typeNames_;       // "image/jpeg" -> "JPEG image"
    QHash<QString, QString> suffixTypeNames_; // ".jpg" -> "JPEG image"
    QString folderTypeName_;
    // A folder's files mostly share their suffix: the last one's type index is kept.
    QString lastSuffix_;
    quint32 lastSuffixIndex_ = 0;
    bool lastSuffixKnown_ = false;
    platform::FolderLooks looks_;
    qint64 lastSeconds_ = std::numeric_limits<qint64>::min();
    TDateTime lastTime_ = 0;
};
