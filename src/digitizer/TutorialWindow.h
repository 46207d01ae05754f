// Placing the tutorial window beside the work window that opened it.
#pragma once

#include "digitizer/XYSetupIcons.h"

class QWidget;

namespace xyicons {

// Moves tutorial (nothing when the user has closed it) to TutorialPlacement beside
// window on the primary screen.
void PlaceTutorialWindow(QWidget* tutorial, const Rect& window);

} // namespace xyicons
