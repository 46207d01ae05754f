// The application object's services: event pumping, sleeping, the clock, the
// mouse cursor, the executable and the quit request.
#pragma once

#include <QString>
#include <functional>

namespace App {

// Lets the event loop process pending events once (DoEvents -1), or for up to
// the given milliseconds.
void DoEvents(int milliseconds = -1);
// Sleeps the user-interface thread.
void SleepCurrentThread(int milliseconds);

// Every wait for the user, a timer or a window goes through these two: they block in a
// nested event loop, so an idle program uses no CPU. Never loop on DoEvents instead.
// Runs the event loop until done() holds, checked each time the loop has handled what was
// pending and is about to sleep, or until timeoutMs passes (negative: no limit), or until a
// quit is requested. Returns done().
bool WaitUntil(const std::function<bool()>& done, int timeoutMs = -1);
// Runs the event loop for milliseconds (or until a quit is requested).
void Delay(int milliseconds);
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
