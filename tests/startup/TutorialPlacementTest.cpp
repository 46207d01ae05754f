// Where the tutorial window stands beside a work window: inside the available area of the
// screen that holds the window, on every side.
#include <gtest/gtest.h>

#include "startup/TutorialPlacement.h"

using tutorial::Rect;
using tutorial::TutorialPlacement;

TEST(TutorialPlacementTest, RightOfTheWindowAndWhollyInsideTheArea)
{
    struct Case { Rect window; int tw, th; Rect area; int left, top; };
    const Rect screen{0, 0, 1920, 1080};
    const Rect second{1920, 0, 1280, 1024};      // a second screen right of the first
    const Rect panelled{0, 28, 1920, 1052};      // a top bar takes 28 rows
    const Case cases[] = {
        {{100, 100, 800, 600}, 300, 200, screen, 903, 300},
        {{1000, 100, 800, 600}, 300, 200, screen, 1620, 300},  // 1803 + 300 passes 1920: right edge flush
        {{1617, 100, 300, 600}, 300, 200, screen, 1620, 300},  // 1920 exactly fits
        {{1618, 100, 300, 600}, 300, 200, screen, 1620, 300},
        {{100, 800, 800, 600}, 300, 400, screen, 903, 680},   // bottom edge flush
        {{100, 580, 800, 600}, 300, 200, screen, 903, 780},   // 780 + 200 <= 1080: stays
        {{-900, -400, 800, 600}, 300, 200, screen, 0, 0},      // never past the left or top edge
        {{100, 100, 800, 600}, 2000, 1200, screen, 0, 0},      // larger than the screen: its corner shows
        {{2000, 100, 800, 600}, 300, 200, second, 2803, 300},  // measured on its own screen
        {{2900, 100, 800, 600}, 300, 200, second, 2900, 300},
        {{100, -300, 800, 600}, 300, 200, panelled, 903, 28},  // below the top bar
    };
    for (const Case& c : cases) {
        const Rect r = TutorialPlacement(c.window, c.tw, c.th, c.area);
        EXPECT_EQ(r.left, c.left) << c.window.left << "," << c.window.top;
        EXPECT_EQ(r.top, c.top) << c.window.left << "," << c.window.top;
    }
}
