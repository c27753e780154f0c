#pragma once

namespace cli {

// From now on Ctrl+C (SIGINT) asks the work to stop after the file in hand, as Cancel does; a
// second one ends the program at once.
void CatchInterrupt();

// True once Ctrl+C was pressed. Safe to poll from any thread.
[[nodiscard]] bool Interrupted();

} // namespace cli
