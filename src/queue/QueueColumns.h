#pragma once

#include <QIdentityProxyModel>

// The queue as its list shows it: the five columns of the folder list. The source path and the
// row's flag stay in the model for the hidden list alone. Rows pass through one for one, so that
// a queue of many files costs the list no table of its own.
class QueueColumns : public QIdentityProxyModel
{
    Q_OBJECT

public:
    using QIdentityProxyModel::QIdentityProxyModel;

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    // A change to a column not shown is told as one to the last column shown.
    QModelIndex mapFromSource(const QModelIndex& source) const override;
};
