#pragma once

#include "PictureDate.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

// The facts of the pictures that the last output list read, each with what identified its
// file then, so that the list built next (the run's, right after a preview) takes them for the
// files left unchanged instead of reading every file again. Used by one thread at a time.
class FactsCache
{
public:
    // The facts of the picture named `name` in `folder` (which ends with the separator), as
    // ReadPictureFacts gives them: those kept from the pass before when the file has the same
    // size, last-write time and inode and the offset is the same, else read from the file.
    // `looks`, when given, looks at it through the handle it keeps on the file's folder.
    [[nodiscard]] PictureFacts read(const QString& folder, const QString& name, qint64 clockOffset,
                                    platform::FolderLooks* looks = nullptr);
    // Starts a pass over a list: the facts of the pass before that it did not ask for go.
    void beginPass();
    // Forgets every fact kept, and gives back their room.
    void clear();

private:
    struct Stamp
    {
        qint64 Size = -1;
        qint64 WrittenSeconds = 0;
        quint64 Device = 0;
        quint64 Inode = 0;
        quint32 WrittenNanoseconds = 0;
        bool operator==(const Stamp&) const = default;
    };
    // The facts held compactly, for a list of many files: the date's and the time's digits as
    // numbers, their texts made again when asked for, the camera's name as its index in a table
    // that holds each name once, and the moment taken with no flag beside it (a moment taken is
    // always a valid one). The stamp's fields are laid out here, so that the small ones share
    // its last word.
    struct Kept
    {
        qint64 Size = -1;
        qint64 WrittenSeconds = 0;
        quint64 Device = 0;
        quint64 Inode = 0;
        QDateTime Taken; // none when not valid
        quint32 WrittenNanoseconds = 0;
        quint32 Pass = 0; // the last pass that asked for it
        quint32 Day = 0;  // YYYYMMDD as a number; 0 when the facts hold no date
        quint32 Time = 0; // HHMMSS as a number
        quint32 Camera = 0;
        bool FileDate = false;

        [[nodiscard]] Stamp stamp() const
        {
            return {Size, WrittenSeconds, Device, Inode, WrittenNanoseconds};
        }
    };
    [[nodiscard]] Kept keep(const Stamp& stamp, const PictureFacts& facts);
    [[nodiscard]] PictureFacts factsOf(const Kept& kept) const;

    // The passes share one table, so that a list read again is not held twice. Each file is
    // known by a hash of its folder and name: the stamp, checked at every read, tells the file
    // apart all the same, so names that share a hash only cost a reading.
    QHash<quint64, Kept> kept_;
    QStringList cameras_{QString()};
    QHash<QString, quint32> cameraIndex_;
    qint64 clockOffset_ = 0; // the offset every fact kept was read with
    quint32 pass_ = 0;
};
