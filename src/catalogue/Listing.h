#pragma once

#include "ListRow.h"

#include <QVector>

// The rows of the folder list for `folder` (ending with the separator): one per regular file
// matching `mask`, in the listing order, with its type, size and last-access date. A file
// that vanished since the search gets no row.
[[nodiscard]] QVector<ListRow> ListFolderRows(const QString& folder, const QString& mask);
