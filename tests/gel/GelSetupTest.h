// Fixture for the gel setup window: settings at their start-up defaults, a gel image of
// 1000 x 600 loaded for analysis, the window opened on a page as the gel window opens it.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>

#include "common/SettingsDefaults.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modMenuVariables.h"
#include "common/modOther.h"
#include "common/modSettingsGel.h"
#include "common/modSettingsWarning.h"
#include "gel/setup/PanelGelSetupModex.h"
#include "gel/setup/PanelGelSetupOptionsx.h"
#include "gel/setup/formGelSetup.h"
#include "startup/formFloating.h"
#include "support/SafetyNet.h"
#include "support/UiTest.h"

class GelSetupTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        if (formGelSetup::exists())  // one an earlier test left unshown
            delete formGelSetup::instance();
        Settings::SetDefaultValues();
        modGeneral::iStartup = 1;
        modGeneral::cDigMode = QStringLiteral("G");
        modGeneral::iImageWidth = 1000;
        modGeneral::iImageHeight = 600;
        modGel::iGelImageColorMode = 2;
        modSettingsGel::iGelScanMode = 1;
        modSettingsGel::iGelNegative = 1;
    }

    void TearDown() override
    {
        if (formGelSetup::exists())
            delete formGelSetup::instance();
        if (formFloating::exists())
            delete formFloating::instance();
    }

    // Opens the window on page ("GelSetupMode" or "GelSetupOptions") and shows it.
    formGelSetup* open(const char* page)
    {
        modMenuVariables::cSetupPage = QString::fromLatin1(page);
        formGelSetup* w = formGelSetup::instance();
        w->show();
        return w;
    }
    formGelSetup* openOptions(int mode)
    {
        modSettingsGel::iGelScanMode = mode;
        return open("GelSetupOptions");
    }

    PanelGelSetupOptionsx* page() { return formGelSetup::instance()->PanelGelSetupOptions(); }
    PanelGelSetupModex* modePage() { return formGelSetup::instance()->PanelGelSetupMode(); }

    static void key(QWidget* target, int k, const QString& text)
    {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
        QCoreApplication::sendEvent(target, &press);
    }

    // Lets the close timer fire; true when the window has gone. The wait ends as soon as it
    // has, so a long limit costs nothing but keeps a loaded machine from failing the test.
    static bool settle(int ms = safetynet::kMs)
    {
        QElapsedTimer clock;
        clock.start();
        while (formGelSetup::exists() && clock.elapsed() < ms) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        return !formGelSetup::exists();
    }
};
