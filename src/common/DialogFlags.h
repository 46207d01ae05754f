// Page windows (setup pages, start-up and help pages, the input box): a movable
// modal dialog with a title bar only -- no close box, no minimise, zoom or
// full-screen buttons -- whose size the user cannot change.
#pragma once

#include <Qt>
#include <QSize>

class QWidget;

namespace DialogFlags {

// The window flags of a page window.
Qt::WindowFlags PageWindowFlags();
// Gives page these flags and, under X11, asks the window manager each time the page
// shows for moving alone (Qt's own hints would let it add close and minimise).
void MakePageWindow(QWidget* page);
// Sizes page to size and locks it there; call again when a page changes size.
void SetFixedPageSize(QWidget* page, const QSize& size);

} // namespace DialogFlags
