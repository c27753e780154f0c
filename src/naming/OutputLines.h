#pragma once

#include "NamingScheme.h"
#include "catalogue/ListRow.h"
#include "catalogue/PathList.h"

#include <QStringList>
#include <QVector>
#include <functional>

class FactsCache;

// The size and last write of a row's file as its facts were read: with the row's Identity, the
// file's stamp. A Size of -1 where none was taken (no file read, or not the file listed).
struct ReadStamp
{
    qint64 Size = -1;
    qint64 WrittenNs = 0;
};

// The output list of a queue: one output path per row, index for index.
struct OutputLines
{
    PathList Lines;
    QVector<bool> DateMissing; // the row's picture date could not be read
    QVector<bool> FileDate;    // the row's date is its file's own: no capture date was found
    QStringList Log;           // one "Cannot read date:" line per such row
    QVector<ReadStamp> Stamps; // when asked for, one per row
    bool Complete = true;      // false when stopped before the last row
};

// Builds the output line of every row: the row's own folder in place, else `outputFolder`
// (normalised), then the new name and the row's extension. `step` is called after each row
// with the number of rows done; when it answers false the build stops there. With `cache`, the
// pictures' facts come through it. Lines all equal to `earlier`'s are `earlier` itself. With
// `keepStamps` (and no cache), the files read leave their stamps, so that a run right after
// needs no second look at them.
[[nodiscard]] OutputLines BuildOutputLines(const QVector<ListRow>& rows, const NamingScheme& scheme,
                                           bool copyMode, const QString& outputFolder,
                                           const std::function<bool(int done)>& step = {},
                                           FactsCache* cache = nullptr,
                                           const PathList& earlier = {}, bool keepStamps = false);
