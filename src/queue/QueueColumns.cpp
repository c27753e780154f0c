#include "QueueColumns.h"

#include "catalogue/ListRowModel.h"

bool QueueColumns::filterAcceptsColumn(int column, const QModelIndex&) const
{
    return column < ListRowModel::ColumnCount;
}
