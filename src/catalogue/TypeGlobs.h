#pragma once

#include <QString>

// True when more than what follows the last dot of `name` may decide its MIME type: one of
// the database's globs other than plain "*.ext" ones may match it (a whole name such as
// "CMakeLists.txt", a longer tail such as "*.tar.gz", a pattern such as "Makefile.*"). The
// globs are read once from the globs2 files beside the mime.cache files that Qt reads;
// without them every name counts.
[[nodiscard]] bool WholeNameMayDecideType(const QString& name);
