#pragma once

#include "QueuedFiles.h"
#include "catalogue/ListRowModel.h"

#include <QStringBuilder>
#include <QVector>
#include <optional>

// One queue row: the five texts the user sees, and beside them the row's flag that the hidden
// list keeps. Holding them in one structure keeps them index for index by construction.
struct QueueRow
{
    ListRow Columns;
    bool Flag = true;         // read and written by the rename run
    bool DateMissing = false; // the latest output list found no date for this row

    // Made when asked: a path kept in every row would take more room than the row itself. Made
    // in one piece, so that a path kept by a run's plan takes no room to grow.
    [[nodiscard]] QString sourcePath() const
    {
        return QStringView(Columns.Directory) % Columns.Name;
    }
};

class QueueModel : public ListRowModel
{
    Q_OBJECT

public:
    // The column the hidden list shows: the source path.
    static constexpr int SourcePathColumn = ColumnCount;

    using ListRowModel::ListRowModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    const ListRow& listRow(int row) const override { return rows_.at(row).Columns; }

    const QVector<QueueRow>& rows() const { return rows_; }
    const QueueRow& row(int i) const { return rows_.at(i); }
    int size() const { return int(rows_.size()); }

    void append(QVector<QueueRow> rows);
    // Appends rows whose files `files` holds along with those of the queue before, as
    // RowsToQueue leaves it: the queue knows its files without looking at them again.
    void append(QVector<QueueRow> rows, QueuedFiles files);
    // The files the queue holds, looked at once after each change that is no append.
    [[nodiscard]] const QueuedFiles& files() const;
    void removeRowsAt(const QVector<int>& indices);
    void clear();
    void setRow(int i, QueueRow row);
    // Puts the rows in `order`: entry i is the index of the row that goes to place i.
    void reorder(const QVector<int>& order);
    void setFlag(int i, bool flag) { rows_[i].Flag = flag; }
    void setDateMissing(int i, bool missing) { rows_[i].DateMissing = missing; }

private:
    QVector<QueueRow> rows_;
    mutable std::optional<QueuedFiles> files_; // none until asked for, and after a change
};
