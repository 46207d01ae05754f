// Fixture for the digitizer options page: settings at their defaults, a new image, the page opened for a mode.
#pragma once

#include <QCoreApplication>
#include <QKeyEvent>

#include "common/modGeneral.h"
#include "common/modMenuVariables.h"
#include "common/modSettingsXY.h"
#include "digitizer/setup/PanelXYSetupOptionsx.h"
#include "digitizer/setup/formXYSetup.h"
#include "support/UiTest.h"

class XYSetupOptionsTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        using namespace modSettingsXY;
        iXYViewType = 1;
        iXYColorType = 1;
        iXYGrayScaleRange = 25;
        iXYScaleType = 1;
        iXYGridFilter = 1;
        iXYGridFilterRange = 25;
        iXYPointMethod = 1;
        iXYLineSide = 1;
        iXYLineDirection = 1;
        iXYLineAlgorithm = 1;
        iXYSpeed = 2;
        iXYMultiLine = 1;
        iXYCyclicMode = 1;
        iXYCyclicReverse = 1;
        iXYDashedMethod = 1;
        iXYDashedVertWindow = 25;
        iXYManualMethod = 1;
        iXYManualSearchSize = 25;
        iXYAutoIncrements = 1;
        iXYAngleUnits = 1;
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
        formXYSetup* w = formXYSetup::instance();
        w->Event_OpenOptionsPage();
        w->show();
        return w;
    }

    PanelXYSetupOptionsx* page() { return formXYSetup::instance()->PanelXYSetupOptions(); }

    static void key(QWidget* target, int k, const QString& text)
    {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
        QCoreApplication::sendEvent(target, &press);
    }

    // Lets the close timer fire.
    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
};
