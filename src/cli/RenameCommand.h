#pragma once

#include "CommandLine.h"

namespace cli {

// Queues the PATH arguments, then renames or copies the files as the window's Rename does,
// or with a dry run only says what it would do; returns the exit status.
[[nodiscard]] int RunRename(const CommandLine& line);

} // namespace cli
