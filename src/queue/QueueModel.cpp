#include "QueueModel.h"

#include "Queueing.h"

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
    if (index.isValid() && index.column() == SourcePathColumn && index.row() < size()) {
        const QueueRow& r = rows_.at(index.row());
        if (role == Qt::DisplayRole)
            return r.sourcePath();
        if (role == Qt::CheckStateRole)
            return r.Flag ? Qt::Checked : Qt::Unchecked;
        return {};
    }
    return ListRowModel::data(index, role);
}

void QueueModel::append(QVector<QueueRow> rows)
{
    if (rows.isEmpty())
        return;
    beginInsertRows({}, size(), size() + int(rows.size()) - 1);
    // Into an empty queue the rows move whole: copied into a growing list, they would hold the
    // window and take half as much memory again.
    if (rows_.isEmpty())
        rows_ = std::move(rows);
    else
        rows_.append(std::move(rows));
    files_.reset();
    endInsertRows();
}

void QueueModel::append(QVector<QueueRow> rows, QueuedFiles files)
{
    append(std::move(rows));
    files_ = std::move(files);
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
    QVector<bool> doomed(rows_.size(), false);
    for (int i : indices) {
        if (i >= 0 && i < size())
            doomed[i] = true;
    }
    // One pass keeps the remaining rows in order, however many go.
    beginResetModel();
    QVector<QueueRow> kept;
    kept.reserve(rows_.size());
    for (int i = 0; i < size(); ++i) {
        if (!doomed[i])
            kept.append(std::move(rows_[i]));
    }
    rows_ = std::move(kept);
    files_.reset();
    endResetModel();
}

void QueueModel::clear()
{
    beginResetModel();
    rows_.clear();
    files_.reset();
    endResetModel();
}

void QueueModel::setRow(int i, QueueRow row)
{
    const ListRow& before = rows_.at(i).Columns;
    if (before.Name != row.Columns.Name || before.Directory != row.Columns.Directory)
        files_.reset();
    rows_[i] = std::move(row);
    Q_EMIT dataChanged(index(i, 0), index(i, SourcePathColumn));
}

void QueueModel::reorder(const QVector<int>& order)
{
    if (order.size() != rows_.size())
        return;
    beginResetModel();
    QVector<QueueRow> sorted;
    sorted.reserve(rows_.size());
    for (int from : order)
        sorted.append(rows_.at(from));
    rows_ = std::move(sorted);
    endResetModel();
}
