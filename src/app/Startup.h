// Start-up from the process entry to the event loop.
#pragma once

namespace Startup {

// The whole run: application object, early start-up, the main window once the
// event loop runs, the loop itself. Returns the process exit code.
int Run(int argc, char** argv);

// Image types and the application menubar, before any window exists.
void _EarlyStartup();
// Creates and opens the main window (its opening runs before this returns).
void _LateStartup();

} // namespace Startup
