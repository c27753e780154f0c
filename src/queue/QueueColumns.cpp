/*
 * Narrows a source model to its first ListRowModel::ColumnCount columns, clamping the indices of
 * later ones.
 */
#include "QueueColumns.h"

#include "catalogue/ListRowModel.h"

#include <algorithm>

int QueueColumns::columnCount(const QModelIndex& parent) const
{
    return std::min(QIdentityProxyModel::columnCount(parent), int(ListRowModel::ColumnCount));
}

QModelIndex QueueColumns::mapFromSource(const QModelIndex& source) const
{
    if (!source.isValid())
        return {};
    // With five columns shown, source column 5 becomes 4.
    return createIndex(source.row(), std::min(source.column(), ListRowModel::ColumnCount - 1),
                       source.internalPointer());
}
