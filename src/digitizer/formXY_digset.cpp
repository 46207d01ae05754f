// The last step of opening the digitizing window: from setup to the ready state.
#include <QAction>
#include <QPushButton>

#include "common/App.h"
#include "common/StretchToFit.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modOther.h"
#include "common/modSettingsXY.h"
#include "common/modXY.h"
#include "digitizer/formXY.h"

// Relabels the data commands for polar work, warns once about a distorting stretch, then redraws
// the crosshair, menus and setup grid and sets the buttons. cDigMode steers the path: "D" brings
// the demo check and the stretch warning, "R" redraws the stored points. The number of points in
// memory decides whether erasing and shifting are offered. The icon test closes the sequence,
// because it writes the prompt under the view and must have the last word there.
void formXY::DSDigSet()
{
    const QChar cr(13);
    // Built from its code, so the source needs no character outside ASCII.
    const QString th(QChar(0x00D8));
    const bool newImage = modGeneral::cDigMode == QLatin1String("D");
    App::SetArrowCursor();
    if (newImage && modOther::iXYDemoImage > 0)
        DSDemoCheck2();
    if (modSettingsXY::iXYScanModeType == 5) {
        modGeneral::sPolarVar[7] = 1;
        if (QAction* a = mnuXYSaveCurrentxyData())
            a->setText(QStringLiteral("&Save Current (r, ") + th + QStringLiteral(") Data..."));
        if (QAction* a = mnuXYClearCurrentxyData())
            a->setText(QStringLiteral("&Clear Current (r, ") + th + QStringLiteral(") Data"));
        if (QAction* a = ToolItem(0))
            a->setToolTip(QStringLiteral("Copy (r, ") + th + QStringLiteral(") Data to Clipboad"));
        if (QAction* a = ToolItem(1))
            a->setToolTip(QStringLiteral("Save (r, ") + th + QStringLiteral(") Data"));
    }
    // The flag is set only when the warning has really been shown, so an image that fits well
    // leaves it available for a later one.
    if (newImage && modGeneral::iWarningTemp2 == 0 && modSettingsXY::iXYViewType == -1) {
        if (stretchtofit::Distorts(modGeneral::iPanelWidth, modGeneral::iPanelHeight, modGeneral::iImageWidth,
                                   modGeneral::iImageHeight)) {
            modGeneral::cMessage =
                QStringLiteral("The current Main Image View setting is Stretch to Fit.") + cr + cr
                + QStringLiteral("The Width/Height ratio of this image may cause the image to appear distorted when "
                                 "Stretched to Fit the main digitizing window. This stretching will not affect the "
                                 "quality of the digitized data which is extracted from the image.")
                + cr + cr
                + QStringLiteral("This stretching effect can be reduced or eliminated by either resizing the main "
                                 "digitizing window, or by switching the Main Image View setting to Maintain Aspect "
                                 "Ratio.");
            modGeneral::iMessageButton = modGlobalMethods::MsgBox(modGeneral::cMessage, 64, QStringLiteral("Main Image View"));
            modGeneral::iWarningTemp2 = 1;
        }
    }
    modGeneral::iKKFlag = 0;
    IMMoveWithCrosshair();
    App::SetArrowCursor();
    XYMenuOn();
    DrawSetupGrid();
    if (modGeneral::cDigMode == QLatin1String("R"))
        PBDrawAllPoints();
    PBLocateEraser();
    QAction* shift = ToolItem(4);
    if (modXY::iXYNum > 0) {
        ButtonXYErase()->setVisible(true);
        // Scan mode type 5 leaves the shift action as it was; without points it is disabled in
        // every mode.
        if (modSettingsXY::iXYScanModeType != 5 && shift)
            shift->setEnabled(true);
    } else {
        ButtonXYErase()->setVisible(false);
        if (shift)
            shift->setEnabled(false);
    }
    modGeneral::iAxisSetupCount = 0;
    // The exact caption matters: modeOff compares with it before unlocking the setup icons.
    ButtonXYDigitize()->setText(QStringLiteral("Digitize"));
    ButtonXYDigitize()->setEnabled(true);
    ButtonXYErase()->setEnabled(true);
    ButtonXYAdd()->setEnabled(true);
    PanelXYMain()->setFocus();
    PBTestIconsReady();
}
