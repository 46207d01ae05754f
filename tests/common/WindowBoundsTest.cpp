// Stored client bounds and Qt geometry: conversions with a made-up frame, and
// stored bounds pulled back whole onto the screen.
#include <gtest/gtest.h>

#include <QWidget>

#include "common/WindowBounds.h"

namespace {
// A window manager's frame: 1 px border, 20 px title bar.
const QMargins kFrame(1, 20, 1, 1);
const QRect kScreen(0, 0, 1280, 800);
} // namespace

TEST(WindowBounds, ClientAndFrameConvertBothWaysWithoutDrift)
{
    QRect client(100, 80, 800, 600);
    EXPECT_EQ(WindowBounds::FrameFromClient(client, kFrame), QRect(99, 60, 802, 621));
    // A hundred hand-overs (window to window and back) leave the bounds where they were.
    for (int i = 0; i < 100; ++i)
        client = WindowBounds::ClientFromFrame(WindowBounds::FrameFromClient(client, kFrame), kFrame);
    EXPECT_EQ(client, QRect(100, 80, 800, 600));
    EXPECT_EQ(WindowBounds::FrameFromClient(client, QMargins()), client) << "no frame at all";
}

TEST(WindowBounds, StoredBoundsArePulledWholeOntoTheScreen)
{
    struct Case { const char* what; QRect stored; QMargins frame; QRect expected; };
    const Case cases[] = {
        {"on screen, unchanged", {100, 80, 800, 600}, kFrame, {100, 80, 800, 600}},
        {"title bar just on screen", {1, 20, 800, 600}, kFrame, {1, 20, 800, 600}},
        {"title bar above the screen", {100, 0, 800, 600}, kFrame, {100, 20, 800, 600}},
        {"negative left and top", {-300, -200, 800, 600}, kFrame, {1, 20, 800, 600}},
        {"far off to the right and below", {5000, 4000, 800, 600}, kFrame, {479, 199, 800, 600}},
        {"larger than the screen", {-10, -10, 2000, 1500}, kFrame, {1, 20, 1278, 779}},
        {"no frame from the window manager", {-5, -5, 800, 600}, QMargins(), {0, 0, 800, 600}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WindowBounds::PullOntoScreen(c.stored, c.frame, kScreen), c.expected) << c.what;
    // A screen whose area does not start at the origin (a panel on top).
    EXPECT_EQ(WindowBounds::PullOntoScreen({50, 10, 800, 600}, kFrame, QRect(0, 30, 1280, 770)),
              QRect(50, 50, 800, 600));
    // The window's smallest size wins over a screen smaller than it, the title bar stays on.
    EXPECT_EQ(WindowBounds::PullOntoScreen({0, 0, 800, 600}, kFrame, QRect(0, 0, 640, 480), QSize(800, 600)),
              QRect(1, 20, 800, 600));
}

TEST(WindowBounds, AWindowIsGivenAndHandsBackItsClientBounds)
{
    QWidget w;
    const QRect applied = WindowBounds::ApplyStoredBounds(&w, QRect(120, 90, 640, 480));
    w.show();
    EXPECT_EQ(applied, QRect(120, 90, 640, 480));
    EXPECT_EQ(WindowBounds::StoredBounds(&w), QRect(120, 90, 640, 480));
    // The offscreen platform frames its windows: the frame corner is not the stored corner.
    EXPECT_NE(w.pos(), QPoint(120, 90));
    EXPECT_EQ(WindowBounds::ApplyStoredBounds(&w, WindowBounds::StoredBounds(&w)), QRect(120, 90, 640, 480));
    EXPECT_EQ(w.geometry(), QRect(120, 90, 640, 480));
}
