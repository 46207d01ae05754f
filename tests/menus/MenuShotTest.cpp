// Driver for looking at the menus: opens the digitizing and gel windows with
// their Options menus dropped down and saves the screen. Run under a display
// (QT_QPA_PLATFORM=xcb) with --gtest_also_run_disabled_tests; pictures go to
// $SHOT_DIR or /tmp.
#include <QApplication>
#include <QEventLoop>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

#include "digitizer/formXY.h"
#include "gel/formGel.h"
#include "menus/MenuTree.h"
#include "support/UiTest.h"

namespace {

void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void shootWithOptionsOpen(QMainWindow* w, const QString& file)
{
    w->setGeometry(20, 40, 800, 600);
    w->show();
    w->activateWindow();
    settle(300);
    QMenuBar* bar = w->menuBar();
    bar->setActiveAction(bar->actions().first());
    settle(500);
    QGuiApplication::primaryScreen()->grabWindow(0).copy(0, 0, 880, 700).save(file);
    bar->setActiveAction(nullptr);
}

} // namespace

TEST_F(UiTest, DISABLED_OptionsMenusOpen)
{
    const QString dir = qEnvironmentVariableIsEmpty("SHOT_DIR") ? QStringLiteral("/tmp")
                                                                : qEnvironmentVariable("SHOT_DIR");
    formXY* xy = formXY::instanceUnopened();
    shootWithOptionsOpen(xy, dir + QStringLiteral("/menu-formXY-options.png"));
    delete xy;
    formGel* gel = formGel::instance();
    shootWithOptionsOpen(gel, dir + QStringLiteral("/menu-formGel-options.png"));
    delete gel;
}
