/*
 * Gives each type name a number, its position in one table behind a mutex; entries are never
 * removed, so a number stays good.
 */
#include "TypeNames.h"

#include "ListRow.h"

#include <QHash>
#include <QMutex>
#include <QStringList>

namespace {

struct Table
{
    QMutex Lock;
    // Both members begin with the empty name at 0, so type 0 shows no text.
    QStringList Names{QString()};
    QHash<QString, quint32> Index{{QString(), 0}};
};

Table& TheTable()
{
    static Table table;
    return table;
}

} // namespace

quint32 IndexOfTypeName(const QString& name)
{
    Table& table = TheTable();
    const QMutexLocker locker(&table.Lock);
    const auto found = table.Index.constFind(name);
    if (found != table.Index.cend())
        return *found;
    // Read before the append, while the lock from the lookup still holds, so no name enters twice.
    const auto index = quint32(table.Names.size());
    table.Names.append(name);
    table.Index.insert(name, index);
    return index;
}

QString TypeNameAt(quint32 index)
{
    Table& table = TheTable();
    const QMutexLocker locker(&table.Lock);
    return index < quint32(table.Names.size()) ? table.Names.at(index) : QString();
}

QString TypeText(const ListRow& row)
{
    if (row.Companions.isEmpty())
        return TypeNameAt(row.Type);
    return TypeNameAt(row.Type) + QStringLiteral(" +") + QString::number(row.Companions.size());
}
