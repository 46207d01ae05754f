// What every shot does: brings a window to the front on the real display, waits until
// the window manager has framed it and it has drawn itself, and saves the part of the
// screen it covers, frame included, to $SHOT_DIR (default /tmp/zidezoz-shots). A shot
// that cannot be taken as the user would see it is not saved: the tool names it with
// the reason, fails its test and lists it again at the end.
#pragma once

#include <QString>
#include <functional>
#include <gtest/gtest.h>

class QWidget;

namespace shots {

bool onRealServer();

// Saves w's window as name.png once it stands framed and painted on the screen.
// Returns false, and records why, when it never does.
bool save(QWidget* w, const QString& name);

// The same for w's window with a popup of it (a menu that drop() drops down and returns),
// which has no frame of its own: the picture covers both.
bool saveWithPopup(QWidget* w, const std::function<QWidget*()>& drop, const QString& name);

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
