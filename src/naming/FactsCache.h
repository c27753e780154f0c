#pragma once

#include "PictureDate.h"

#include <QHash>
#include <QString>

// The facts of the pictures that the last output list read, each with what identified its
// file then, so that the list built next (the run's, right after a preview) takes them for the
// files left unchanged instead of reading every file again. Used by one thread at a time.
class FactsCache
{
public:
    // The facts of the picture at `path`, as ReadPictureFacts gives them: those kept from the
    // pass before when the file has the same size, last-write time and inode and the offset is
    // the same, else read from the file.
    [[nodiscard]] PictureFacts read(const QString& path, qint64 clockOffset);
    // Starts a pass over a list: the facts of the pass before that it did not ask for go.
    void beginPass();

private:
    struct Stamp
    {
        qint64 Size = -1;
        qint64 WrittenSeconds = 0;
        quint32 WrittenNanoseconds = 0;
        quint64 Device = 0;
        quint64 Inode = 0;
        qint64 ClockOffset = 0;
        bool operator==(const Stamp&) const = default;
    };
    struct Kept
    {
        Stamp Identity;
        PictureFacts Facts;
    };
    QHash<QString, Kept> before_; // the pass before
    QHash<QString, Kept> now_;    // this pass
};
