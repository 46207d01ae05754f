// Where the tutorial window stands beside the work window that opened it.
#pragma once

class QWidget;

namespace tutorial {

struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
};

// Right of the window, centred on its height, pulled back inside a screen of the given size
// at the right and the bottom (no bound at the left or the top).
Rect TutorialPlacement(const Rect& window, int tutorialW, int tutorialH, int screenW, int screenH);

// Moves tutorial (nothing when the user has closed it) to TutorialPlacement beside
// window on the primary screen.
void PlaceTutorialWindow(QWidget* tutorial, const Rect& window);

} // namespace tutorial
