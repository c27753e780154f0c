#pragma once

#include "ListRow.h"

#include <QAbstractTableModel>

// The five columns "Name", "Directory", "Type", "Size", "Date" over rows a subclass keeps.
class ListRowModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        NameColumn,
        DirectoryColumn,
        TypeColumn,
        SizeColumn,
        DateColumn,
        ColumnCount
    };

    // The row's file, Directory followed by Name, as the file system knows it; the columns
    // show names in their escaped display form.
    static constexpr int PathRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;

    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    virtual const ListRow& listRow(int row) const = 0;
};
