// The application object's services: event pumping, the mouse cursor, the executable.
#pragma once

#include <QString>

namespace App {

// Lets the event loop process pending events once (DoEvents -1).
void DoEvents(int milliseconds = -1);
void SetArrowCursor();
void SetWaitCursor();
// Full path of the running program.
QString ExecutableFile();

} // namespace App
