/*
 * Holds the folder list's rows and swaps them all at once through setRows.
 */
#include "FolderModel.h"

int FolderModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

void FolderModel::setRows(QVector<ListRow> rows)
{
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}
