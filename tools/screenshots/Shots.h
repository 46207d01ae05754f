// What every shot does: shows a window on the real display, lets the window manager
// frame it and the window draw itself, and saves the part of the screen it covers,
// frame included, to $SHOT_DIR (default /tmp/zidezoz-shots).
#pragma once

#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <gtest/gtest.h>

namespace shots {

inline QString dir()
{
    const QString d = qEnvironmentVariableIsEmpty("SHOT_DIR") ? QStringLiteral("/tmp/zidezoz-shots")
                                                              : qEnvironmentVariable("SHOT_DIR");
    QDir().mkpath(d);
    return d;
}

inline bool onRealServer() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// Runs the event loop for ms milliseconds.
inline void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The screen inside r (global coordinates) as name.png.
inline void saveScreen(const QRect& r, const QString& name)
{
    const QString file = dir() + QLatin1Char('/') + name + QStringLiteral(".png");
    QScreen* s = QGuiApplication::primaryScreen();
    const QRect on = r.intersected(s->geometry());
    if (s->grabWindow(0, on.x(), on.y(), on.width(), on.height()).save(file))
        std::printf("  %s\n", qPrintable(file));
    else
        ADD_FAILURE() << "could not save " << file.toStdString();
    std::fflush(stdout);
}

// Shows w's window, brings it to the front and saves it as it stands on the screen.
inline void save(QWidget* w, const QString& name, int wait = 400)
{
    QWidget* top = w->window();
    if (!top->isVisible())
        top->show();
    top->raise();
    top->activateWindow();
    settle(wait);
    saveScreen(top->frameGeometry(), name);
}

} // namespace shots

// Every shot needs a real display: offscreen there is nothing to look at.
#define SHOTS_NEED_A_DISPLAY()                                                                                         \
    do {                                                                                                               \
        if (!shots::onRealServer())                                                                                    \
            GTEST_SKIP() << "run under a real X server (QT_QPA_PLATFORM=xcb); see tools/screenshots.sh";              \
    } while (0)
