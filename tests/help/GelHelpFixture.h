// Opens the gel help window on a code as a caller does, shown but not modal,
// with the gel's mode words set as the gel window sets them.
#pragma once

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

#include "HelpTextRuns.h"
#include "common/App.h"
#include "common/modGel.h"
#include "common/modMenuVariables.h"
#include "common/modSettingsGel.h"
#include "help/PanelHelpPagesx.h"
#include "help/gel/GelHelpContent.h"
#include "help/gel/PanelHelpGelPages.h"
#include "help/gel/formGelHelp.h"
#include "menus/mnuHelpGel.h"
#include "support/SafetyNet.h"
#include "support/UiTest.h"

class GelHelpTest : public UiTest {
protected:
    // The analysis mode and the box words that go with it.
    static void setMode(int scanMode)
    {
        modSettingsGel::iGelScanMode = scanMode;
        const gelhelp::Words w = gelhelp::WordsFor(scanMode);
        modGel::cGelModeText1 = w.t1;
        modGel::cGelModeText2 = w.t2;
        modGel::cGelModeText3 = w.t3;
        modGel::cGelModeText4 = w.t4;
    }
    formGelHelp* open(const QString& code)
    {
        modMenuVariables::cHelpPage = code;
        formGelHelp* w = formGelHelp::instance();
        opened_.push_back(w);
        w->show();
        return w;
    }
    // Picks a topic entry the way the menu does.
    static void pick(const char* entry) { menus::mnuHelpGel()->Item(QLatin1String(entry))->trigger(); }
    // True once the window has closed.
    static bool closes(formGelHelp* w)
    {
        QPointer<formGelHelp> p(w);
        return App::WaitUntil([&] { return !p || !p->isVisible(); }, safetynet::kMs);
    }
    static void key(QWidget* target, int k, const QString& text)
    {
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier, text);
        QCoreApplication::sendEvent(target, &e);
    }
    static QString text(const QLabel* label) { return helppages::PageText(label); }
    void TearDown() override
    {
        for (const QPointer<formGelHelp>& w : opened_)
            delete w.data();
        App::DoEvents();
    }

private:
    std::vector<QPointer<formGelHelp>> opened_;
};
