// Fixture for the digitizer message window: opens a page by name as its openers do,
// shows it, presses keys, and waits for the deferred close.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

#include "common/App.h"
#include "common/modGeneral.h"
#include "common/modMenuVariables.h"
#include "digitizer/messages/formXYMessages.h"
#include "support/SafetyNet.h"
#include "support/UiTest.h"

class XYMessagesTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        modGeneral::iStartup = 1;
    }
    void TearDown() override
    {
        if (formXYMessages::exists()) {
            formXYMessages* w = formXYMessages::instance();
            w->TimerFormClose()->stop();
            delete w;
        }
        UiTest::TearDown();
    }

    // The window prepared for page, as an opener gets it from the accessor.
    static formXYMessages* open(const QString& page)
    {
        modMenuVariables::cMessagePage = page;
        return formXYMessages::instance();
    }
    // The same, shown and active so keys and focus behave as for the user.
    static formXYMessages* openShown(const QString& page)
    {
        formXYMessages* w = open(page);
        w->show();
        w->activateWindow();
        EXPECT_TRUE(App::WaitUntil([w] { return w->isActiveWindow(); }, safetynet::kMs))
            << "the page becomes the active window";
        return w;
    }
    // Runs the event loop until the window has closed itself.
    static bool waitClosed()
    {
        if (!App::WaitUntil([] { return !formXYMessages::exists() || !formXYMessages::instance()->isVisible(); }, safetynet::kMs))
            return false;
        // A close requested outside any event loop (the test body) is deleted only here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return App::WaitUntil([] { return !formXYMessages::exists(); }, safetynet::kMs);
    }
    // The window still exists and no close is under way.
    static bool staysOpen()
    {
        App::Delay(20);
        return formXYMessages::exists() && !formXYMessages::instance()->TimerFormClose()->isActive();
    }
    static void key(QWidget* target, int k, const QString& text = {})
    {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
        QApplication::sendEvent(target, &press);
    }
    // Keys go where the user's keys go: the focused control, else the window.
    static void keyToWindow(int k, const QString& text = {})
    {
        formXYMessages* w = formXYMessages::instance();
        QWidget* f = QApplication::focusWidget();
        key(f && w->isAncestorOf(f) ? f : static_cast<QWidget*>(w), k, text);
    }
};
