// Opens the help window on a code as a caller does, shown but not modal, and
// waits for it to close through its timer.
#pragma once

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>

#include "common/App.h"
#include "common/modMenuVariables.h"
#include "help/PanelHelpPagesx.h"
#include "help/formXYHelp.h"
#include "support/SafetyNet.h"
#include "support/UiTest.h"

class HelpWindowTest : public UiTest {
protected:
    formXYHelp* open(const QString& code)
    {
        modMenuVariables::cHelpPage = code;
        formXYHelp* w = formXYHelp::instance();
        opened_.push_back(w);
        w->show();
        return w;
    }
    // True once the window has closed.
    static bool closes(formXYHelp* w)
    {
        QPointer<formXYHelp> p(w);
        return App::WaitUntil([&] { return !p || !p->isVisible(); }, safetynet::kMs);
    }
    static void key(QWidget* target, int k, const QString& text)
    {
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier, text);
        QCoreApplication::sendEvent(target, &e);
    }
    void TearDown() override
    {
        for (const QPointer<formXYHelp>& w : opened_)
            delete w.data();
        App::DoEvents();
    }

private:
    std::vector<QPointer<formXYHelp>> opened_;
};
