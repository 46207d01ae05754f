// Fixture for the digitizer options page: settings at their start-up defaults, a new image, the page opened for a mode.
#pragma once

#include <QCoreApplication>
#include <QKeyEvent>
#include <QElapsedTimer>

#include "common/SettingsDefaults.h"
#include "common/modGeneral.h"
#include "common/modMenuVariables.h"
#include "common/modSettingsXY.h"
#include "digitizer/setup/PanelXYSetupOptionsx.h"
#include "digitizer/setup/formXYSetup.h"
#include "support/SafetyNet.h"
#include "support/UiTest.h"

class XYSetupOptionsTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        Settings::SetDefaultValues();
        SetUpNewImage();
    }

    // Digitizing a new 400 x 300 black-and-white image, the options page next.
    static void SetUpNewImage()
    {
        modGeneral::iStartup = 1;
        modGeneral::cDigMode = QStringLiteral("D");
        modGeneral::iXYImageColorType = 1;
        modGeneral::iImageWidth = 400;
        modGeneral::iImageHeight = 300;
        modMenuVariables::cSetupPage = QStringLiteral("XYSetupOptions");
    }

    void TearDown() override
    {
        if (formXYSetup::exists())
            delete formXYSetup::instance();
    }

    // Opens the options page for mode as the digitizing window does, and shows it.
    formXYSetup* open(int mode)
    {
        modSettingsXY::iXYScanModeValue = mode;
        modMenuVariables::cSetupPage = QStringLiteral("XYSetupOptions");
        formXYSetup* w = formXYSetup::instance();
        w->show();
        return w;
    }

    PanelXYSetupOptionsx* page() { return formXYSetup::instance()->PanelXYSetupOptions(); }

    static void key(QWidget* target, int k, const QString& text)
    {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
        QCoreApplication::sendEvent(target, &press);
    }

    // Lets the pending events run and, when the window is closing, its close timer end it.
    static void settle()
    {
        QElapsedTimer clock;
        clock.start();
        auto closing = [] { return formXYSetup::exists() && formXYSetup::instance()->iLocalExit == 1; };
        do
            QCoreApplication::processEvents();
        while (closing() && clock.elapsed() < safetynet::kMs);
        EXPECT_FALSE(closing()) << "the close timer ended the window";
        // A window closed outside an event loop (the test body) is deleted only here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};
