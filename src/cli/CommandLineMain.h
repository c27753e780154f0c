#pragma once

#include "CommandLine.h"

namespace cli {

// The arguments after the program's name, decoded as file names are.
[[nodiscard]] QStringList Arguments(int argc, char* argv[]);

// Carries out a command of the command line (anything but Command::Window) with no window
// and no display; returns the exit status.
[[nodiscard]] int RunCommand(const CommandLine& line);

} // namespace cli
