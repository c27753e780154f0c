#pragma once

#include "CommandLine.h"

namespace cli {

// Takes back the last run that has files left to undo, the window's or the command line's, or
// the run the line names, or lists the kept runs; returns the exit status.
[[nodiscard]] int RunUndo(const CommandLine& line);

} // namespace cli
