#pragma once

#include <QString>

// The five texts of a row of the folder list and of the queue, as the user sees them.
struct ListRow
{
    QString Name;
    QString Directory; // ends with the separator
    QString Type;
    QString Size;
    QString Date;
    friend bool operator==(const ListRow&, const ListRow&) = default;
};
