#pragma once

namespace platform {

// Loads the window's library and runs the window until it closes; returns the exit code.
//
// The window lives in a library of its own so that the command line, which needs no display,
// starts without loading Qt's widget and drawing libraries. The library is looked for beside
// the executable (the build tree) and then where the package installs it.
int RunWindowLibrary(int argc, char* argv[]);

} // namespace platform
