// Fixture for the graph editor window: a quiet main window over a settings file of our
// own, data sets made in the test, and drivers that open the editor from the main window
// or from the digitizing window and run a step inside its modal show.
#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <functional>
#include <initializer_list>
#include <utility>

#include "common/App.h"
#include "app/formInputBox.h"
#include "app/formMain.h"
#include "common/SettingsDefaults.h"
#include "common/modGeneral.h"
#include "common/modGraph.h"
#include "common/modMenuVariables.h"
#include "common/modOther.h"
#include "common/modSettingsGraph.h"
#include "common/modSettingsGeneral.h"
#include "common/modSettingsGeneralOperating.h"
#include "common/modSettingsXY.h"
#include "common/modXY.h"
#include "digitizer/formXY.h"
#include "digitizer/messages/formXYMessages.h"
#include "files/formSave.h"
#include "graph/formGraph.h"
#include "help/formXYHelp.h"
#include "startup/formSplash.h"
#include "support/SafetyNet.h"
#include "support/UiTest.h"

class GraphWindowTest : public UiTest {
public:
    // The editor opened straight through its accessor, as from the main window, on 1 .. n.
    static formGraph* openOn(int n)
    {
        rising(n);
        modGeneral::cGraphMode = QStringLiteral("GraphOnly");
        return formGraph::instance();
    }

protected:
    void SetUp() override
    {
        UiTest::SetUp();
        App::ClearQuitRequest();
        ASSERT_TRUE(QDir(appDir.path()).mkpath(QStringLiteral("Application Data")));
        const QString settings = appDir.path() + QStringLiteral("/Application Data/Settings");
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZIDEZOZ_SOURCE_DIR "/data/Application Data/Settings"), settings));
        QFile::setPermissions(settings, QFile::ReadOwner | QFile::WriteOwner);
        modSettingsGeneralOperating::ApplicationFolderItemMain = appDir.path();
        modSettingsGeneralOperating::ApplicationFolderItemData = appDir.path() + QStringLiteral("/Application Data");
        modSettingsGeneralOperating::ApplicationFolderItemSettings = settings;
        modSettingsGeneral::iStartupChoice = 13;
        modGeneral::iStartup = 1;
        formMain::iMainExit = 0;
        main = formMain::instance();
        Settings::SetDefaultValues();
        ASSERT_EQ(script.pending(), 0);
        main->setGeometry(40, 30, 800, 600);
        main->show();
        bounds(40, 30, 800, 600);
        modSettingsGeneral::iWindowState = 0;
        modXY::iEraserSizeW = 25;
        modXY::iEraserSizeH = 25;
        modGeneral::bSkipSub = false;
    }

    void TearDown() override
    {
        formMain::iMainExit = 1;
        // Deleting one window may take others with it: hold them all by guarded pointers.
        QList<QPointer<QWidget>> windows;
        for (QWidget* w : QApplication::topLevelWidgets())
            windows.append(w);
        for (const QPointer<QWidget>& w : windows)
            if (w && (qobject_cast<formGraph*>(w) || qobject_cast<formXY*>(w) || qobject_cast<formSave*>(w)
                      || qobject_cast<formXYMessages*>(w) || qobject_cast<formSplash*>(w)
                      || qobject_cast<formInputBox*>(w)))
                delete w.data();
        if (formMain::exists())
            delete formMain::instance();
        flush();
        UiTest::TearDown();
    }

    static void bounds(int l, int t, int w, int h)
    {
        modSettingsGeneral::iWindowLeft = l;
        modSettingsGeneral::iWindowTop = t;
        modSettingsGeneral::iWindowWidth = w;
        modSettingsGeneral::iWindowHeight = h;
    }

    static void setData(std::initializer_list<std::pair<float, float>> points)
    {
        modXY::iXYNum = 0;
        for (const auto& p : points) {
            ++modXY::iXYNum;
            modXY::sXTT[modXY::iXYNum] = p.first;
            modXY::sYTT[modXY::iXYNum] = p.second;
        }
    }
    // x = 1 .. n, y = x squared: rising and sorted.
    static void rising(int n = 5)
    {
        modXY::iXYNum = n;
        for (int i = 1; i <= n; ++i) {
            modXY::sXTT[i] = static_cast<float>(i);
            modXY::sYTT[i] = static_cast<float>(i) * static_cast<float>(i);  // past 46340 i * i overflows an int
        }
    }

    static void flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Opens the editor from the main window's command; act runs while it is shown.
    void fromMain(const std::function<void(formGraph*)>& act)
    {
        script.onModal([act](QWidget* page) {
            auto* w = qobject_cast<formGraph*>(page);
            ASSERT_TRUE(w);
            act(w);
        });
        main->mnuMainGraphGraphMethod();
        flush();
    }

    // Opens the editor from a shown digitizing window; act runs while it is shown.
    formXY* fromDigitizer(const std::function<void(formGraph*)>& act)
    {
        formXY* d = formXY::instanceUnopened();
        d->SetBounds(40, 30, 800, 600);
        d->show();
        script.onModal([act](QWidget* page) {
            auto* w = qobject_cast<formGraph*>(page);
            ASSERT_TRUE(w);
            act(w);
        });
        d->mnuXYExitToGraphingScreenMethod();
        flush();
        return formXY::exists() ? d : nullptr;
    }

    // Lets the close timer fire: true once the window has gone or hidden.
    static bool waitClosed(formGraph* w)
    {
        QPointer<formGraph> p(w);
        return App::WaitUntil([&] { return !p || !p->isVisible(); }, safetynet::kMs);
    }

    QTemporaryDir appDir;
    formMain* main = nullptr;
};
