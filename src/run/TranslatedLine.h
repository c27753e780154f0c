#pragma once

#include <QString>

// The engine and the command line write their log lines in English: the undo journal and
// scripts read them so. A person reads them in the language loaded: the line's form is found
// among the known ones and translated, the names, numbers and system messages in it kept as
// they are. A line of no known form stays as it is.
[[nodiscard]] QString TranslatedLine(const QString& line);
