/*
 * Holds the queue's rows and, in a parallel vector, their marks, and tells the views of changes.
 * Methods that alter the number or order of rows change both vectors alike between the begin and
 * end notices, so index i means the same row in both. The set of queued files is built when
 * files() is first asked and dropped when rows come, go or change path; reordering keeps it.
 */
#include "QueueModel.h"

#include "Queueing.h"

#include <algorithm>

int QueueModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

int QueueModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : SourcePathColumn + 1;
}

QVariant QueueModel::data(const QModelIndex& index, int role) const
{
    // The row test keeps a stale index away from at(), which needs a position within the vector;
    // such an index goes on to the base class.
    if (index.isValid() && index.column() == SourcePathColumn && index.row() < size()) {
        if (role == Qt::DisplayRole)
            return rows_.at(index.row()).path();
        if (role == Qt::CheckStateRole)
            return flag(index.row()) ? Qt::Checked : Qt::Unchecked;
        return {};
    }
    return ListRowModel::data(index, role);
}

void QueueModel::append(QVector<ListRow> rows)
{
    if (rows.isEmpty())
        return;
    beginInsertRows({}, size(), size() + int(rows.size()) - 1);
    // Must come before the move below, after which the size of `rows` can no longer be relied on.
    // The new entries get the default marks: flag on, date not missing.
    marks_.resize(marks_.size() + rows.size());
    // Into an empty queue the rows move whole (shared with the folder list when they are all of
    // its rows): copied into a growing list, they would hold the window and take half as much
    // memory again.
    if (rows_.isEmpty())
        rows_ = std::move(rows);
    else
        rows_.append(std::move(rows));
    files_.reset();
    endInsertRows();
}

const QueuedFiles& QueueModel::files() const
{
    if (!files_)
        files_ = QueuedFilesOf(rows_);
    return *files_;
}

void QueueModel::removeRowsAt(const QVector<int>& indices)
{
    if (indices.isEmpty())
        return;
    // Marking first makes the order of the indices, repeats and values out of range harmless: {3,
    // 1, 3} on five rows keeps 0, 2 and 4.
    QVector<bool> doomed(rows_.size(), false);
    for (int i : indices) {
        if (i >= 0 && i < size())
            doomed[i] = true;
    }
    // One pass keeps the remaining rows in order, however many go.
    beginResetModel();
    QVector<ListRow> kept;
    QVector<Marks> keptMarks;
    kept.reserve(rows_.size());
    keptMarks.reserve(rows_.size());
    for (int i = 0; i < size(); ++i) {
        if (!doomed[i]) {
            kept.append(rows_.at(i));
            keptMarks.append(marks_.at(i));
        }
    }
    rows_ = std::move(kept);
    marks_ = std::move(keptMarks);
    files_.reset();
    endResetModel();
}

void QueueModel::clear()
{
    beginResetModel();
    rows_.clear();
    marks_.clear();
    files_.reset();
    endResetModel();
}

void QueueModel::setRow(int i, ListRow row)
{
    setRows({{i, std::move(row)}});
}

void QueueModel::setRows(QVector<std::pair<int, ListRow>> changed)
{
    if (changed.isEmpty())
        return;
    int first = changed.front().first;
    int last = first;
    for (auto& [i, row] : changed) {
        const ListRow& before = rows_.at(i);
        // Compared before the move, because `before` refers to the entry about to be overwritten.
        // A row that keeps its name and folder leaves the built set in place.
        if (before.Name != row.Name || before.Directory != row.Directory)
            files_.reset();
        rows_[i] = std::move(row);
        first = std::min(first, i);
        last = std::max(last, i);
    }
    // The span takes in unchanged rows as well: changes at rows 9 and 2 are told as 2 to 9.
    Q_EMIT dataChanged(index(first, 0), index(last, SourcePathColumn));
}

void QueueModel::reorder(const QVector<int>& order)
{
    // Only the length is checked, so the caller must pass each index exactly once; a repeated one
    // would double a row and lose another.
    if (order.size() != rows_.size())
        return;
    beginResetModel();
    QVector<ListRow> sorted;
    QVector<Marks> sortedMarks;
    sorted.reserve(rows_.size());
    sortedMarks.reserve(rows_.size());
    for (int from : order) {
        sorted.append(rows_.at(from));
        sortedMarks.append(marks_.at(from));
    }
    rows_ = std::move(sorted);
    marks_ = std::move(sortedMarks);
    endResetModel();
}

// Any write to the queue's rows since the sharing began has detached them from `shared`. The copy
// would then undo that write, so it is dropped.
void QueueModel::ownRows(const QVector<ListRow>& shared, QVector<ListRow> copy)
{
    // The same rows, held apart: the views see no change.
    if (rows_.isSharedWith(shared) && copy.size() == rows_.size())
        rows_ = std::move(copy);
}
