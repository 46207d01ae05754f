// Placing the tutorial window beside the work window that opened it.
#include "digitizer/TutorialWindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace xyicons {

void PlaceTutorialWindow(QWidget* tutorial, const Rect& window)
{
    if (!tutorial)
        return;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const Rect at = TutorialPlacement(window, tutorial->width(), tutorial->height(), screen.width(), screen.height());
    tutorial->move(at.left, at.top);
}

} // namespace xyicons
