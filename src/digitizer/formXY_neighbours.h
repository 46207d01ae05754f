// Services of neighbouring windows and modules that the digitizing window calls
// while those are still being built; each forwards to its owner once it exists.
#pragma once

#include <QColor>

namespace xyNeighbours {

// The main window's wait that keeps the event loop running.
void MyDelay(int milliseconds);
// The 16-colour palette of the main window.
QColor myQBColor(int index);
// Shows the tutorial's instruction for a step (empty: the first icon to place).
void ShowTutorialMessageXY(const QString& step);

} // namespace xyNeighbours
