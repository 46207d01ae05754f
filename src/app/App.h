// The application object's services: event pumping, sleeping, the clock, the
// mouse cursor, the executable and the quit request.
#pragma once

#include <QString>

namespace App {

// Lets the event loop process pending events once (DoEvents -1), or for up to
// the given milliseconds.
void DoEvents(int milliseconds = -1);
// Sleeps the user-interface thread.
void SleepCurrentThread(int milliseconds);
// Monotonic clock in microseconds, as the timed waits read it.
double Microseconds();

void SetArrowCursor();
void SetWaitCursor();
// Full path of the running program.
QString ExecutableFile();

// Asks the framework to quit: every running event loop ends, the main one last.
void RequestQuit();
// True once RequestQuit ran in this process (tests read it; the start-up clears it).
bool QuitRequested();
void ClearQuitRequest();

} // namespace App
