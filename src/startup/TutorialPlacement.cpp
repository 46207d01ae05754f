// Where the tutorial window stands beside the work window that opened it.
#include "startup/TutorialPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace tutorial {

Rect TutorialPlacement(const Rect& w, int tw, int th, const Rect& area)
{
    // The gap belongs to the position that is tested, so the window never ends past the edge.
    int left = w.left + w.width + 3;
    // Halves round away from zero, as everywhere in the program.
    int top = w.top + int(std::lround(w.height * 0.5)) - int(std::lround(th * 0.5));
    const int right = area.left + area.width, bottom = area.top + area.height;
    if (left + tw > right)
        left = right - tw;
    if (top + th > bottom)
        top = bottom - th;
    // A tutorial wider or taller than the area keeps its title bar and left edge in reach.
    left = std::max(left, area.left);
    top = std::max(top, area.top);
    return {left, top, tw, th};
}

Rect TutorialPlacement(const Rect& window, int tw, int th, int screenW, int screenH)
{
    return TutorialPlacement(window, tw, th, Rect{0, 0, screenW, screenH});
}

Rect ScreenAreaOf(const Rect& w)
{
    const QPoint centre(w.left + w.width / 2, w.top + w.height / 2);
    QScreen* screen = QGuiApplication::screenAt(centre);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {0, 0, 1920, 1080};
    const QRect a = screen->availableGeometry();
    return {a.x(), a.y(), a.width(), a.height()};
}

void PlaceTutorialWindow(QWidget* tutorial, const Rect& window)
{
    if (!tutorial)
        return;
    const Rect at = TutorialPlacement(window, tutorial->width(), tutorial->height(), ScreenAreaOf(window));
    tutorial->move(at.left, at.top);
}

} // namespace tutorial
