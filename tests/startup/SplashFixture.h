// Fixture for the page window: opens a page as its callers do and sends the
// window keys and presses as the platform would.
#pragma once

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>

#include "common/App.h"
#include "common/modMenuVariables.h"
#include "digitizer/messages/formXYMessages.h"
#include "startup/PanelSplashStartupx.h"
#include "startup/SplashPanels.h"
#include "startup/formSplash.h"
#include "support/SafetyNet.h"
#include "support/UiTest.h"

class SplashTest : public UiTest {
protected:
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<formSplash*>(w) || qobject_cast<formXYMessages*>(w))
                delete w;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        UiTest::TearDown();
    }

    // Shows the page window on a page; the opening builds it.
    static formSplash* open(const QString& page)
    {
        modMenuVariables::cSplashPage = page;
        formSplash* w = formSplash::instance();
        w->show();
        return w;
    }

    // True once the window has closed itself through its close timer.
    static bool closesSoon(QPointer<formSplash> w)
    {
        if (!w || !w->TimerFormClose()->isActive())
            return false;
        return App::WaitUntil([&] { return w.isNull() || !w->isVisible(); }, safetynet::kMs);
    }

    static void key(QWidget* target, int qtKey, const QString& text)
    {
        QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
        QCoreApplication::sendEvent(target, &press);
    }
    static void esc(QWidget* target) { key(target, Qt::Key_Escape, QString(QChar(27))); }
    static void ret(QWidget* target) { key(target, Qt::Key_Return, QString(QChar(13))); }

    // A press at a window position lands on the control under it, as on screen.
    static void pressAt(QWidget* window, QPoint at)
    {
        QWidget* target = window->childAt(at);
        if (!target)
            target = window;
        const QPointF local = target->mapFrom(window, QPointF(at));
        QMouseEvent press(QEvent::MouseButtonPress, local, target->mapToGlobal(local), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, local, target->mapToGlobal(local), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &release);
    }

    static void enter(QWidget* control)
    {
        QEnterEvent e(QPointF(2, 2), control->mapTo(control->window(), QPointF(2, 2)),
                      control->mapToGlobal(QPointF(2, 2)));
        QCoreApplication::sendEvent(control, &e);
    }

    static QPoint centreOf(QWidget* control)
    {
        return control->mapTo(control->window(), control->rect().center());
    }
};
