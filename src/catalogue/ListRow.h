#pragma once

#include "TDateTime.h"
#include "platform/FileIdentity.h"

#include <QStringBuilder>
#include <QStringList>

// A row of the folder list and of the queue. A folder's rows share the text of its Directory;
// the type, the size and the date are kept as numbers, their texts made only for the rows a
// view shows.
struct ListRow
{
    QString Name;
    QString Directory; // ends with the separator
    quint32 Type = 0;  // the index of its type's name, as IndexOfTypeName gives it
    qint64 Size = 0;
    TDateTime Date = 0; // the last access
    // The files in Directory that go with this one (its pair, its sidecars), renamed with it.
    QStringList Companions = {};
    // The file the listing found (links followed), so that queueing it needs no second look;
    // none for a row made otherwise. Not part of what the row shows.
    platform::FileIdentity Identity = {};

    // Directory followed by Name, made when asked: a path kept in every row would take more
    // room than the row itself. Made in one piece, so that a path kept takes no room to grow.
    [[nodiscard]] QString path() const { return QStringView(Directory) % Name; }

    friend bool operator==(const ListRow& a, const ListRow& b)
    {
        return a.Name == b.Name && a.Directory == b.Directory && a.Type == b.Type &&
               a.Size == b.Size && a.Date == b.Date && a.Companions == b.Companions;
    }
};
