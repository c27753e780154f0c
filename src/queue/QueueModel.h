#pragma once

#include "QueuedFiles.h"
#include "catalogue/ListRowModel.h"

#include <QVector>
#include <optional>
#include <utility>

// The queue: its rows, which the folder list and a run may share, and beside them each row's
// flag and date mark, kept apart so that marking a row never copies rows shared elsewhere.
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
    const ListRow& listRow(int row) const override { return rows_.at(row); }

    const QVector<ListRow>& rows() const { return rows_; }
    const ListRow& row(int i) const { return rows_.at(i); }
    int size() const { return int(rows_.size()); }
    // Read and written by the rename run.
    [[nodiscard]] bool flag(int i) const { return marks_.at(i).Flag; }
    // The latest output list found no date for the row.
    [[nodiscard]] bool dateMissing(int i) const { return marks_.at(i).DateMissing; }

    void append(QVector<ListRow> rows);
    // The files the queue holds, made from its rows when asked and kept until it changes.
    [[nodiscard]] const QueuedFiles& files() const;
    void removeRowsAt(const QVector<int>& indices);
    void clear();
    void setRow(int i, ListRow row);
    // Puts each row at its index, and tells the views once, for the span the rows cover: row by
    // row, a run of many files kept the window busy telling them.
    void setRows(QVector<std::pair<int, ListRow>> changed);
    // Puts the rows in `order`: entry i is the index of the row that goes to place i.
    void reorder(const QVector<int>& order);
    void setFlag(int i, bool flag) { marks_[i].Flag = flag; }
    void setDateMissing(int i, bool missing) { marks_[i].DateMissing = missing; }
    // Gives the queue `copy` of its rows as its own while they are still those it shares with
    // `shared`, so that the window's next change of a row copies nothing.
    void ownRows(const QVector<ListRow>& shared, QVector<ListRow> copy);

private:
    struct Marks
    {
        bool Flag = true;
        bool DateMissing = false;
    };
    QVector<ListRow> rows_;
    QVector<Marks> marks_;                     // index for index with rows_
    mutable std::optional<QueuedFiles> files_; // none until asked for, and after a change
};
