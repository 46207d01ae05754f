// Where the tutorial window stands beside the work window that opened it.
#pragma once

class QWidget;

namespace tutorial {

struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
};

// 3 pixels right of the window, centred on its height (halves rounded away from zero), and
// kept whole inside area, the available part of the screen that holds the window: pulled
// back from the right and bottom edges, then from the left and top ones.
Rect TutorialPlacement(const Rect& window, int tutorialW, int tutorialH, const Rect& area);
// The same on a screen of the given size with its origin at (0, 0).
Rect TutorialPlacement(const Rect& window, int tutorialW, int tutorialH, int screenW, int screenH);

// The available area of the screen that holds the centre of window (the primary screen
// when no screen does).
Rect ScreenAreaOf(const Rect& window);

// Moves tutorial (nothing when the user has closed it) to TutorialPlacement beside window,
// inside the available area of window's screen.
void PlaceTutorialWindow(QWidget* tutorial, const Rect& window);

} // namespace tutorial
