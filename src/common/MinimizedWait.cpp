// The wait of a long step while its window is minimised (see the header).
#include "common/MinimizedWait.h"

#include <QPointer>
#include <QWidget>

#include "common/App.h"

namespace MinimizedWait {

bool WaitWhileMinimized(QWidget* window, const std::function<bool()>& leaving)
{
    if (!window || !window->isVisible() || !window->isMinimized())
        return false;
    QPointer<QWidget> self(window);
    App::WaitUntil([&] {
        return !self || !self->isVisible() || !self->isMinimized() || (leaving && leaving()) || App::QuitRequested();
    });
    return true;
}

} // namespace MinimizedWait
