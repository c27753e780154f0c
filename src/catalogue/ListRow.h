#pragma once

#include <QStringList>

// The five texts of a row of the folder list and of the queue, as the user sees them.
struct ListRow
{
    QString Name;
    QString Directory; // ends with the separator
    QString Type;
    QString Size;
    QString Date;
    // The files in Directory that go with this one (its pair, its sidecars), renamed with it.
    QStringList Companions = {};
    friend bool operator==(const ListRow&, const ListRow&) = default;
};
