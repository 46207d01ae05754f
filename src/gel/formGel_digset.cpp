// formGel: the entry into the box-drawing stage: its prompt, the one-time Stretch to
// Fit notice, the HSB reference click, the background preparation and the offer to
// bring back the boxes of the previous analysis of the same image.
#include <QPointer>

#include "common/App.h"
#include "common/StretchToFit.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modSettingsGel.h"
#include "common/modXY.h"
#include "gel/GelMeasure.h"
#include "gel/formGel.h"
#include "gel/formGelGuard.h"

namespace {

const QChar CR(13);

} // namespace

void formGel::DSDigSet()
{
    modGlobalMethods::GuardOptions opt = gelGuardOptions(this);
    QPointer<formGel> self(this);
    modGlobalMethods::guard(QStringLiteral("formGel: DSDigSet"), [&] {
        // Runs only in the drawing stage and not while the window is being left;
        // ReturnToBoxDrawing sets the flag to 0 for this reason.
        if (modGel::iGelProgressFlag != 0 || iLocalExit == 1)
            return;
        App::SetArrowCursor();
        LabelGelMessageMain()->setText(cGelDrawSegBoxMessage);
        if (bTutorialFlag)
            ShowTutorialMessageGel(QStringLiteral("GelMainMessage"));
        iMessageMainHelpFlag = 1;

        // The notice needs all of these at once: digitizing mode G, not shown before, the
        // stretched view, and proportions of panel and image that distort the picture.
        if (modGeneral::cDigMode == QLatin1String("G") && modGeneral::iWarningTemp16 == 0
            && modSettingsGel::iGelViewType == -1
            && stretchtofit::Distorts(modGeneral::iPanelWidth, modGeneral::iPanelHeight, modGeneral::iImageWidth,
                                      modGeneral::iImageHeight)) {
            modGeneral::cMessage =
                QStringLiteral("The current Main Image View setting is Stretch to Fit.") + CR + CR
                + QStringLiteral("The Width/Height ratio of this image may cause the image to appear distorted when "
                                 "Stretched to Fit the main analysis window. This stretching will not affect the "
                                 "quality of the digitized data which is extracted from the image.")
                + CR + CR
                + QStringLiteral("This stretching effect can be reduced or eliminated by either resizing the main "
                                 "analysis window, or by switching the Main Image View setting to Maintain Aspect "
                                 "Ratio.");
            modGeneral::iMessageButton =
                modGlobalMethods::MsgBox(modGeneral::cMessage, 64, QStringLiteral("Main Image View"));
            // Recorded before the window is tested, so the notice counts as shown even if the
            // window was closed while the message was open.
            modGeneral::iWarningTemp16 = 1;
            if (!self)
                return;
        }

        IMMoveWithCrosshair();
        App::SetArrowCursor();
        GelMenuOn();
        SetGelFormTitle();
        PanelGelMain()->setFocus();
        // Cleared before the interactive steps, so that a 1 found after them can only have been
        // set since this point.
        iLocalExit = 0;
        iCalibPixelN = 0;

        // The reference colour is asked for only in colour mode 3 and only while iWarningTemp11 is
        // 0; it is set to 1 once the click step has returned.
        if (modSettingsGel::iGelColorMode == 3 && modGeneral::iWarningTemp11 == 0) {
            IMMoveWithCrosshair();
            LabelGelCrosshairCoor()->hide();
            LabelGelCrosshairColor()->hide();
            ButtonGelAnalyze()->setEnabled(false);
            // The whole menu is turned off first and Exit enabled after it; the other order would
            // disable Exit again and leave no menu way out of the colour step.
            GelMenuOff();
            MenuUpdateEnabled(QStringLiteral("mnuGelExit.Enabled = True"));
            bHSBColorDefineFlag = true;
            modXY::iHSBVar1 = 1;
            // Prompt and help flag are saved as a pair and restored as a pair, so that the help
            // offered keeps matching the text on display.
            const QString keptPrompt = LabelGelMessageMain()->text();
            const int keptHelp = iMessageMainHelpFlag;
            LabelGelMessageMain()->setText(
                QStringLiteral("Define Color for HSB Color Mode Analysis") + CR
                + QStringLiteral("Click the Mouse Cursor on Center of the Most Intense Colored Band of Interest..."));
            if (bTutorialFlag)
                ShowTutorialMessageGel(QStringLiteral("GelMainMessage"));
            iMessageMainHelpFlag = 6;
            // Everything set up above for the colour click is taken down after this call. The
            // window may be gone by then, so it is tested before any member is written.
            DSDigKey();
            if (!self)
                return;
            modXY::iHSBVar1 = 0;
            modGeneral::iWarningTemp11 = 1;
            bHSBColorDefineFlag = false;
            LabelGelMessageMain()->setText(keptPrompt);
            if (bTutorialFlag)
                ShowTutorialMessageGel(QStringLiteral("GelMainMessage"));
            iMessageMainHelpFlag = keptHelp;
            ButtonGelAnalyze()->setEnabled(true);
            GelMenuOn();
            // Leaving during the colour step is handled only after prompt, button and menu are
            // restored, so the window closes from its normal state.
            if (iLocalExit == 1) {
                CloseFormGel();
                return;
            }
        }

        // The background is prepared only while no box exists. Kind 0 sets the average background
        // to zero, kinds 2, 5 and 6 go through the region step, and other kinds need nothing in
        // this branch.
        if (modGeneral::cDigMode == QLatin1String("G") && modGel::iGelNum == 0) {
            const int kind = modGel::iGelBackCorrection;
            if (kind == 0)
                modGel::sSegAvgBack = 0;
            else if (kind == 2 || kind == 5 || kind == 6)
                DSSetBackgroundRegions();
            if (!self)
                return;
            // Reads the setting again instead of using kind, so a correction changed during the
            // region step is respected.
            if (modGel::iGelBackCorrection == 7)
                GelLoadCalibration();
            if (!self)
                return;
        }
        // Catches an exit requested during the background steps, before the previous boxes are
        // offered.
        if (iLocalExit == 1) {
            CloseFormGel();
            return;
        }

        // Colour mode 2 shows a fixed neutral grey; the other modes show the colour held in the
        // three RGB values.
        PanelGelStatusBkg()->setFill(modSettingsGel::iGelColorMode == 2
                                         ? QColor(191, 191, 191)
                                         : QColor(modXY::iRGB4A, modXY::iRGB5A, modXY::iRGB6A));
        IMMoveWithCrosshair();
        App::SetArrowCursor();

        // Old positions are offered only if loading was asked for, at least one box was kept, and
        // the scan mode is the same as when they were made.
        if (modGel::bLoadPrevSegs && modGel::iTempGelNum >= 1
            && modGel::iTempGelScanMode == modSettingsGel::iGelScanMode) {
            GelMenuOff();
            const QString word = modGel::cGelModeText1;
            modGeneral::iMessageButton = modGlobalMethods::MsgBox(
                QStringLiteral("This Image contains previously defined ") + word + QStringLiteral(" positions.") + CR
                    + CR + QStringLiteral("Do you want to Load these ") + word + QStringLiteral(" Positions?"),
                36, QStringLiteral("Load ") + word + QStringLiteral(" Positions"));
            if (!self)
                return;
            if (modGeneral::iMessageButton == 6 && iLocalExit == 0) {
                using namespace modGel;
                // Stays set while the boxes are created and the pending events are handled, and is
                // cleared only after both, so events queued meanwhile still find it set.
                bSkipMouse = true;
                // The saved positions go back first, because CreateSegBoxAll takes no arguments
                // and builds from the shared box data.
                gelmeasure::RestoreAnalyzeCopy();
                CreateSegBoxAll();
                App::DoEvents();
                if (!self)
                    return;
                bSkipMouse = false;
            }
        }
        // Reached after a yes, a no or no question at all, and it has to follow the restore, which
        // still needs the kept copy.
        modGel::ForgetPreviousBoxes();
        GelMenuOn();
    }, opt);
}
