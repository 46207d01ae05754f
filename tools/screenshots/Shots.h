// What every shot does: brings a window to the front on the real display, waits until
// the window manager has framed it and it has drawn itself, and saves the part of the
// screen it covers, frame included, to $SHOT_DIR (default /tmp/zidezoz-shots). A shot
// that cannot be taken as the user would see it is not saved: the tool names it with
// the reason, fails its test and lists it again at the end.
#pragma once

#include <QString>
#include <functional>
#include <gtest/gtest.h>

class QAction;
class QMenuBar;
class QWidget;

namespace shots {

bool onRealServer();

// Saves w's window as name.png once it stands framed and painted on the screen.
// Returns false, and records why, when it never does.
bool save(QWidget* w, const QString& name);

// The same for w's window with a popup of it (a menu that drop() drops down and returns),
// which has no frame of its own: the picture covers both.
bool saveWithPopup(QWidget* w, const std::function<QWidget*()>& drop, const QString& name);

// An act for a scripted modal page: shows the page again as the program shows it (modal,
// in an event loop of its own; the script showed it plainly, and a window under a modal
// one can never come to the front), runs act inside that loop and closes the page.
std::function<void(QWidget*)> inModalLoop(std::function<void(QWidget*)> act);
// The same act saving the page as name.
std::function<void(QWidget*)> page(const QString& name);

// Drops the menu of item (an action of bar), as a click on it does, and returns it.
QWidget* dropMenu(QMenuBar* bar, QAction* item);
QWidget* dropFirstMenu(QMenuBar* bar);

// A shot that could not be taken: the line naming it is printed at once, the test fails,
// and the summary at the end lists it again.
void miss(const QString& name, const QString& why);

} // namespace shots

// Every shot needs a real display: offscreen there is nothing to look at.
#define SHOTS_NEED_A_DISPLAY()                                                                                         \
    do {                                                                                                               \
        if (!shots::onRealServer())                                                                                    \
            GTEST_SKIP() << "run under a real X server (QT_QPA_PLATFORM=xcb); see tools/screenshots.sh";              \
    } while (0)
