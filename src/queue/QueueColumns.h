#pragma once

#include <QSortFilterProxyModel>

// The queue as its list shows it: the five columns of the folder list. The source path and the
// row's flag stay in the model for the hidden list alone.
class QueueColumns : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool filterAcceptsColumn(int column, const QModelIndex& parent) const override;
};
