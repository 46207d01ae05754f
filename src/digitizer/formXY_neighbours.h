// Services of neighbouring windows and modules that the digitizing window calls
// while those are still being built; each forwards to its owner once it exists.
#pragma once

#include <QString>

namespace xyNeighbours {

// Shows the tutorial's instruction for a step (empty: the first icon to place).
void ShowTutorialMessageXY(const QString& step);

} // namespace xyNeighbours
