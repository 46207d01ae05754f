// Where the tutorial window stands beside the work window that opened it.
#include "startup/TutorialPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace tutorial {

Rect TutorialPlacement(const Rect& w, int tw, int th, int screenW, int screenH)
{
    int right = w.left + w.width;
    if (right + tw >= screenW)
        right = screenW - tw;
    // Halves round away from zero, as everywhere in the program.
    int top = w.top + int(std::lround(w.height * 0.5)) - int(std::lround(th * 0.5));
    if (top + th >= screenH)
        top = screenH - th;
    return {right + 3, top, tw, th};
}

void PlaceTutorialWindow(QWidget* tutorial, const Rect& window)
{
    if (!tutorial)
        return;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const Rect at = TutorialPlacement(window, tutorial->width(), tutorial->height(), screen.width(), screen.height());
    tutorial->move(at.left, at.top);
}

} // namespace tutorial
