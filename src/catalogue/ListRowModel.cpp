/*
 * Turns the ListRow a subclass hands out into the cells, headings and flags of a flat table. data
 * asks the subclass for the row through listRow and makes the text on each request, so the numbers
 * kept in a row cost no formatting until a view shows them.
 */
#include "ListRowModel.h"

#include "EscapedForDisplay.h"
#include "FileInfo.h"
#include "TypeNames.h"

#include <QCoreApplication>

int ListRowModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ListRowModel::data(const QModelIndex& index, int role) const
{
    // Checked before listRow, which a subclass may answer with an unchecked or asserting access.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const ListRow& r = listRow(index.row());
    // Answered before the column is looked at, so any cell of a row gives its path, unescaped and
    // fit for opening the file.
    if (role == PathRole)
        return r.Directory + r.Name;
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    // A name shows every byte it holds, and a line break as "\n": no two names look alike.
    case NameColumn:
        return EscapedForDisplay(r.Name);
    case DirectoryColumn:
        return EscapedForDisplay(r.Directory);
    case TypeColumn:
        return TypeText(r);
    case SizeColumn:
        return QString::number(r.Size);
    case DateColumn:
        return DateTimeText(r.Date);
    default:
        return {};
    }
}

QVariant ListRowModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // In the order of the Column enum, whose values index this array. The macro only marks the
    // texts for translation; the translation itself happens at each call.
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("ListRowModel", "Name"), QT_TRANSLATE_NOOP("ListRowModel", "Directory"),
        QT_TRANSLATE_NOOP("ListRowModel", "Type"), QT_TRANSLATE_NOOP("ListRowModel", "Size"),
        QT_TRANSLATE_NOOP("ListRowModel", "Date")};
    if (section < 0 || section >= ColumnCount)
        return {};
    return QCoreApplication::translate("ListRowModel", names[section]);
}

Qt::ItemFlags ListRowModel::flags(const QModelIndex& index) const
{
    // Never having children spares a tree view asking each of many rows for them.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren
                           : Qt::NoItemFlags;
}
