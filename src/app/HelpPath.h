#pragma once

#include <QString>

// The help file's fixed name; it does not follow the name of the executable.
inline constexpr const char* HelpFileName = "quentora.html";

// The full path of the help file beside the executable whose full path is given.
QString HelpFilePath(const QString& executablePath);

// Where an installation puts the help file for the executable whose full path is given:
// share/quentora beside the executable's bin folder.
QString InstalledHelpFilePath(const QString& executablePath);

// The help file found beside the executable or, failing that, where an installation puts it;
// the path beside the executable when there is none.
QString FindHelpFile(const QString& executablePath);
