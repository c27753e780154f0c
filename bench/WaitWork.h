#pragma once

class MainWindow;

namespace bench {

// Runs the event loop until the window's work in hand has finished, as the program's own loop
// would run it (polling would add its own wait to what is measured); false after two minutes.
bool WaitWork(MainWindow& form);

} // namespace bench
