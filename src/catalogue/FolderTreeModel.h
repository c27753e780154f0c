#pragma once

#include <QStandardItemModel>

// Placeholder until the folder tree is built.
class FolderTreeModel : public QStandardItemModel
{
    Q_OBJECT

public:
    using QStandardItemModel::QStandardItemModel;
};
