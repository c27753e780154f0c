#pragma once

#include <QString>

// The help file's fixed name; it does not follow the name of the executable.
inline constexpr const char* HelpFileName = "quentora.html";

// The full path of the help file beside the executable whose full path is given.
QString HelpFilePath(const QString& executablePath);
