/*
 * Turns the events of a rename run into JSON lines, one object per file, and ends with a line of
 * counts. The rows are fixed at construction; setOutput() then supplies the new names and date
 * flags, which print() reads through a stored pointer, so it must come before the first print().
 * print() also tallies the statuses that printCounts() sums up at the end.
 */
#include "RenameJson.h"

#include "JsonOutput.h"
#include "naming/CompanionNames.h"

namespace cli {

// Holds a reference to `rows`: the caller's vector must outlive this object and keep its order,
// since events name their row by index.
RenameJson::RenameJson(const QVector<ListRow>& rows, bool dated, bool dryRun)
    : rows_(rows), dated_(dated), dryRun_(dryRun)
{
}

void RenameJson::setOutput(const OutputLines& out)
{
    // Only the address is kept, so `out` must stay alive until the last print().
    out_ = &out;
    // The log has one line per row with no date, in the rows' order.
    qsizetype next = 0;
    // With DateMissing {no, yes, no, yes} and Log {a, b}, row 1 gets a and row 3 gets b; the walk
    // ends early when the log runs out.
    for (int q = 0; q < out.DateMissing.size() && next < out.Log.size(); ++q) {
        if (out.DateMissing.at(q))
            dateProblems_.insert(q, out.Log.at(next++));
    }
}

void RenameJson::print(const RowEvent& event)
{
    const int q = event.Row;
    // A second event for a row would print its files again and count them twice.
    if (printed_.contains(q))
        return;
    printed_.insert(q);
    const bool noDate = out_->DateMissing.value(q);
    QString status;
    QJsonValue reason;
    if (event.Renamed || event.Copied) {
        status = dryRun_         ? QStringLiteral("planned")
                 : event.Renamed ? QStringLiteral("renamed")
                                 : QStringLiteral("copied");
    } else {
        status = event.Refused ? QStringLiteral("refused") : QStringLiteral("failed");
        reason = event.LogLine.isEmpty() ? dateProblems_.value(q) : event.LogLine;
    }
    const QJsonValue dateSource = !dated_ || noDate         ? QJsonValue(QJsonValue::Null)
                                  : out_->FileDate.value(q) ? QStringLiteral("file")
                                                            : QStringLiteral("capture");
    // A group's members each get their own object, the lead's first: they share its outcome.
    const ListRow& row = rows_.at(q);
    const QStringList from = MemberPaths(row);
    const QStringList to = MemberLines(row, out_->Lines.at(q));
    for (qsizetype m = 0; m < from.size(); ++m) {
        // Counted per object, not per row, to compare with the total of files in printCounts().
        ++counts_[status];
        QJsonObject object;
        SetJsonPath(object, QStringLiteral("from"), from.at(m));
        // With no date, the new name is none of the file's.
        if (noDate)
            object.insert(QStringLiteral("to"), QJsonValue::Null);
        else
            SetJsonPath(object, QStringLiteral("to"), to.at(m));
        object.insert(QStringLiteral("date_source"), dateSource);
        object.insert(QStringLiteral("status"), status);
        object.insert(QStringLiteral("reason"), reason);
        PrintJson(object);
    }
}

void RenameJson::printCounts(int leftOut) const
{
    QJsonObject counts;
    int reported = 0;
    for (const QString& status :
         {QStringLiteral("renamed"), QStringLiteral("copied"), QStringLiteral("planned"),
          QStringLiteral("refused"), QStringLiteral("failed")}) {
        counts.insert(status, counts_.value(status));
        reported += counts_.value(status);
    }
    int total = 0;
    // A row with two companions and a lone file make 4; with three objects printed, not_reached is
    // 1.
    for (const ListRow& row : rows_)
        total += 1 + int(row.Companions.size());
    counts.insert(QStringLiteral("total"), total);
    counts.insert(QStringLiteral("not_reached"), total - reported);
    counts.insert(QStringLiteral("left_out"), leftOut);
    counts.insert(QStringLiteral("dry_run"), dryRun_);
    PrintJson({{QStringLiteral("counts"), counts}});
}

} // namespace cli
