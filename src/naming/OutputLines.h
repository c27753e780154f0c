#pragma once

#include "NamingScheme.h"
#include "catalogue/ListRow.h"
#include "catalogue/PathList.h"

#include <QStringList>
#include <QVector>
#include <functional>

class FactsCache;

// The output list of a queue: one output path per row, index for index.
struct OutputLines
{
    PathList Lines;
    QVector<bool> DateMissing; // the row's picture date could not be read
    QVector<bool> FileDate;    // the row's date is its file's own: no capture date was found
    QStringList Log;           // one "Cannot read date:" line per such row
    bool Complete = true;      // false when stopped before the last row
};

// Builds the output line of every row: the row's own folder in place, else `outputFolder`
// (normalised), then the new name and the row's extension. `step` is called after each row
// with the number of rows done; when it answers false the build stops there. With `cache`, the
// pictures' facts come through it. Lines all equal to `earlier`'s are `earlier` itself.
[[nodiscard]] OutputLines BuildOutputLines(const QVector<ListRow>& rows, const NamingScheme& scheme,
                                           bool copyMode, const QString& outputFolder,
                                           const std::function<bool(int done)>& step = {},
                                           FactsCache* cache = nullptr,
                                           const PathList& earlier = {});
