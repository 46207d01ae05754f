// The wait of a long step while its window is minimised: the step goes on once the
// window is restored, and not at all once it is leaving.
#pragma once

#include <functional>

class QWidget;

namespace MinimizedWait {

// Sleeps in the event loop while window is on screen minimised, until it is restored,
// hidden or gone, leaving() holds (its close has begun) or a quit is requested. The
// window's own state is watched, not the state the last window event of any window
// stored. Returns whether it waited at all.
bool WaitWhileMinimized(QWidget* window, const std::function<bool()>& leaving);

} // namespace MinimizedWait
