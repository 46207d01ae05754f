// Where the tutorial window stands beside a work window, pulled back inside the screen.
#include <gtest/gtest.h>

#include "startup/TutorialPlacement.h"

using tutorial::Rect;
using tutorial::TutorialPlacement;

TEST(TutorialPlacementTest, RightOfTheWindowAndInsideTheScreen)
{
    struct Case { Rect window; int tw, th; int left, top; };
    const Case cases[] = {
        {{100, 100, 800, 600}, 300, 200, 903, 300},
        {{1000, 100, 800, 600}, 300, 200, 1623, 300}, // 1800 + 300 >= 1920: pulled back to 1620
        {{100, 800, 800, 600}, 300, 400, 903, 680},   // 900 + 400 >= 1080
        {{100, 580, 800, 600}, 300, 200, 903, 780},   // 780 + 200 < 1080: stays
        {{-500, -400, 800, 600}, 300, 200, 303, -200}, // no lower bound
    };
    for (const Case& c : cases) {
        const Rect r = TutorialPlacement(c.window, c.tw, c.th, 1920, 1080);
        EXPECT_EQ(r.left, c.left) << c.window.left << "," << c.window.top;
        EXPECT_EQ(r.top, c.top) << c.window.left << "," << c.window.top;
    }
}
