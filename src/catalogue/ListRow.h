#pragma once

#include "platform/FileIdentity.h"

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
    // The file the listing found (links followed), so that queueing it needs no second look;
    // none for a row made otherwise. Not part of what the row shows.
    platform::FileIdentity Identity = {};
    friend bool operator==(const ListRow& a, const ListRow& b)
    {
        return a.Name == b.Name && a.Directory == b.Directory && a.Type == b.Type &&
               a.Size == b.Size && a.Date == b.Date && a.Companions == b.Companions;
    }
};
