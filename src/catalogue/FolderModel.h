#pragma once

#include "ListRowModel.h"

#include <QVector>

// The rows of the folder list: one per listed file.
class FolderModel : public ListRowModel
{
    Q_OBJECT

public:
    using ListRowModel::ListRowModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    const ListRow& listRow(int row) const override { return rows_.at(row); }

    const QVector<ListRow>& rows() const { return rows_; }
    void setRows(QVector<ListRow> rows);

private:
    QVector<ListRow> rows_;
};
