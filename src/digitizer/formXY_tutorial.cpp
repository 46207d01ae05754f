// The digitizing window's steps to the tutorial window beside it.
#include "digitizer/formXY_neighbours.h"
#include "startup/formFloating.h"

namespace xyNeighbours {

void ShowTutorialMessageXY(const QString& step) { formFloating::instance()->ShowTutorialMessageXY(step); }

} // namespace xyNeighbours
