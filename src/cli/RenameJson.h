#pragma once

#include "catalogue/ListRow.h"
#include "naming/OutputLines.h"
#include "run/RunEngine.h"

#include <QHash>
#include <QSet>

namespace cli {

// The --json lines of a rename: one object per file the run dealt with (each member of a
// group), then the counts.
class RenameJson
{
public:
    RenameJson(const QVector<ListRow>& rows, bool dated, bool dryRun);

    // The new names are known: from now on each event prints its file's object.
    void setOutput(const OutputLines& out);
    void print(const RowEvent& event);
    // The last line: how many files came to what; `leftOut` files were given more than once.
    void printCounts(int leftOut) const;

private:
    const QVector<ListRow>& rows_;
    const OutputLines* out_ = nullptr;
    bool dated_;
    bool dryRun_;
    QHash<int, QString> dateProblems_; // each row with no date: its log line
    QHash<QString, int> counts_;
    QSet<int> printed_; // a group's row may come with a line per member: the first speaks for it
};

} // namespace cli
