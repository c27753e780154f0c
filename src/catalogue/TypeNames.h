#pragma once

#include <QString>

struct ListRow;

// The type names that rows show, each held once for the whole program: a row keeps the index
// of its type's name, not a text of its own. Safe from any thread.
[[nodiscard]] quint32 IndexOfTypeName(const QString& name);
// The name at `index`; empty for 0 and for an index never given.
[[nodiscard]] QString TypeNameAt(quint32 index);

// The row's type as the list shows it: its type's name, and for a group the count of the
// lead's companions ("JPEG image +2").
[[nodiscard]] QString TypeText(const ListRow& row);
