#pragma once

namespace cli {

// Takes back the last run, the window's or the command line's; returns the exit status.
[[nodiscard]] int RunUndo(bool dryRun);

} // namespace cli
