// formGel: the Analyze button. It checks the drawn boxes, keeps a copy of their
// layout, measures them and hands over to the lanes' density profile or to the
// segment results; once the results are shown it leaves the window.
#include <QPointer>
#include <QScrollBar>

#include "common/App.h"
#include "app/formMain.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modSettingsGel.h"
#include "common/modSettingsWarning.h"
#include "gel/GelMeasure.h"
#include "gel/formGel.h"
#include "gel/formGelGuard.h"

// Takes a press of the button through a fixed order: leave or refuse, test the boxes, copy their
// layout, measure, show results. The tests and refusals come before the shared stage is set to 10,
// so a refused press leaves drawing as it was. The dialogs, waits and measuring steps may end with
// the window gone or iLocalExit set, so self or that flag is looked at again before the members
// are used further.
void formGel::ButtonGelAnalyze_Action(QPushButton*)
{
    modGlobalMethods::GuardOptions opt = gelGuardOptions(this);
    QPointer<formGel> self(this);
    modGlobalMethods::guard(QStringLiteral("formGel: ButtonGelAnalyze_Click"), [&] {
        // Read once at the press: the tests for stage 0 below mean the stage at this moment, even
        // though iGelProgressFlag changes later on.
        const int stage = modGel::iGelProgressFlag;
        if (stage == 10)
            return; // a press while measuring
        // The caption chooses the action, so code that sets the button's text must keep "Exit
        // Analysis" and "Analyze" letter for letter.
        const QString caption = ButtonGelAnalyze()->text();
        if (caption == QLatin1String("Exit Analysis")) {
            CloseFormGel();
            return;
        }
        // Blinking stops before the old box's highlight is taken off, so that a timer tick cannot
        // draw it again during the tests.
        TimerHighlight()->setEnabled(false);
        PBRemoveSegHighlight(iSegBoxIndexOld);
        // Back to drawing: every box stays as it is and blinks again.
        const auto resumeDrawing = [&] {
            if (self)
                TimerHighlight()->setEnabled(true);
        };
        const int mode = modSettingsGel::iGelScanMode;
        const QString word = modGel::cGelModeText3;
        if (stage == 0 && modGel::iGelNum == 0) {
            modGeneral::iMessageButton = modGlobalMethods::MsgBox(
                word + QStringLiteral(" boxes must be drawn before Analysis can begin."), 64,
                word + QStringLiteral(" Analysis"));
            resumeDrawing();
            return;
        }
        // The background test is for modes 2 and 3 with correction 1, and either warning flag
        // being non-zero skips it.
        if (stage == 0 && modGeneral::iWarningTemp13 == 0 && modSettingsWarning::iWarningPerm3 == 0
            && modGel::iGelNum >= 1 && modGel::iGelBackCorrection == 1 && (mode == 2 || mode == 3)) {
            DSTestBackground();
            if (!self)
                return;
            // Set before the outcome is looked at: after a press turned back by 99, the next press
            // skips this test unless the flag has been cleared.
            modGeneral::iWarningTemp13 = 1;
            if (iTestBackgroundFlag == 99) {
                resumeDrawing();
                return;
            }
        }
        // One answer covers both tests below; the size test runs only when the position test has
        // passed.
        const bool checks = stage == 0 && ButtonGelAnalyze()->text() == QLatin1String("Analyze");
        if (checks && !DSTestSegPositions()) {
            resumeDrawing();
            return;
        }
        if (!self)
            return;
        if (checks && !DSTestSegSizes()) {
            resumeDrawing();
            return;
        }
        if (!self)
            return;
        // The count is shared state that the steps since the first test could have changed, and
        // with no boxes there is nothing to measure.
        if (stage == 0 && modGel::iGelNum == 0) {
            resumeDrawing();
            return;
        }
        if (iLocalExit == 1) {
            CloseFormGel();
            return;
        }

        iSegBoxIndex = 1;
        iSegBoxIndexOld = 1;
        if (GridGelSetup()->rowCount() >= 1)
            SelectSetupGridRow(1);
        // Repeated so that blinking is off here whatever the tests and the row selection did to
        // the timer.
        TimerHighlight()->setEnabled(false);

        // The layout copy that going back to drawing and reopening the image use.
        modGel::iTempGelNum = modGel::iGelNum;
        modGel::iTempGelScanMode = mode;
        // Boxes count from 1. Entries above iTempGelNum keep values of an earlier, longer layout,
        // so readers of the copy must stop at that count.
        for (int i = 1; i <= modGel::iGelNum; ++i) {
            modGel::cTempSegName[i] = modGel::cSegName[i];
            modGel::bTempSegName[i] = modGel::bSegName[i];
            modGel::iTempGelBoxLeft[i] = modGel::iGelBoxLeft[i];
            modGel::iTempGelBoxRight[i] = modGel::iGelBoxRight[i];
            modGel::iTempGelBoxTop[i] = modGel::iGelBoxTop[i];
            modGel::iTempGelBoxBottom[i] = modGel::iGelBoxBottom[i];
            modGel::iTempGelBoxCloneColumn[i] = modGel::iGelBoxCloneColumn[i];
            modGel::iTempGelBoxCloneRow[i] = modGel::iGelBoxCloneRow[i];
        }

        LabelGelCrosshairCoor()->hide();
        LabelGelCrosshairColor()->hide();
        LinepbGelIMHoriz()->hide();
        LinepbGelIMVert()->hide();
        ButtonGelAnalyze()->setText(QString());
        LabelGelMessageMain()->setText(QString());
        if (formMain::exists())
            formMain::instance()->MyDelay(100);
        else
            App::Delay(100);
        if (!self)
            return;

        // From here until the stage changes, another press returns at the top.
        modGel::iGelProgressFlag = 10;
        if (bTutorialFlag && formTutorial)
            formTutorial->hide();
        modGel::bNormalizeFlag = false;
        iNormalizeIndex = 0;
        SetGelFormTitle();
        PBDrawMain();
        if (!self)
            return;
        App::SetWaitCursor();
        // Order matters: the menus go off first, then Exit alone is enabled again.
        GelMenuOff();
        MenuUpdateEnabled(QStringLiteral("mnuGelExit.Enabled = True"));
        ButtonGelMessageMainHelp()->hide();
        iTempGelViewType = modSettingsGel::iGelViewType;
        SetToolTips();

        if (mode == 1) {
            // In sequence mode the lane letters are put in left-to-right order, from the box
            // positions, before the lanes are measured.
            if (modSettingsGel::iGelSequenceMode == 2) {
                const auto letters = gelmeasure::LeftToRightLetters(
                    {modGel::iGelBoxLeft.data(), modGel::iGelBoxTop.data(), modGel::iGelBoxRight.data(),
                     modGel::iGelBoxBottom.data()},
                    modGel::cSegName.data(), modGel::iGelNum);
                for (int k = 0; k <= 5; ++k)
                    cAGCTLeftToRightString[k] = letters[std::size_t(k)];
            }
            DSDigitizeLanes();
        } else if (mode == 2 || mode == 3) {
            DSDigitizeSegments();
        }
        // The window may have been left while the boxes were measured (Exit stays
        // enabled): nothing more is done on a closing window.
        if (!self)
            return;
        // This return skips the common end below, so the cursor is set back here.
        if (iLocalExit == 1) {
            App::SetArrowCursor();
            return;
        }

        GridGelSetup()->setListIndex(-1);
        App::SetArrowCursor();
        GelMenuOn();
        for (int j = 1; j <= modGel::iGelNum; ++j) {
            DrawSegLabel(j);
            if (GelShape* label = ArrayLabelSegBox(j))
                label->visible = true;
        }
        PictureBoxGelMain()->update();
        bHideSegLabel = false;
        GelMenuCheck();
        // Results start from view 1. DoEvents can also handle an Exit, hence the repeated tests
        // before the results are built.
        if (modSettingsGel::iGelViewType > 1) {
            mnuGelSetMainImageViewMethod(1);
            App::DoEvents();
            if (!self || iLocalExit == 1)
                return;
        }
        if (mode == 1) {
            DSResultsLanesDensity();
        } else if (mode == 2 || mode == 3) {
            ButtonGelMessageMainHelp()->show();
            DSResultsSegments();
        }
        if (!self)
            return;
        if ((mode >= 1 && mode <= 3) && GridGelResults()->rowCount() > 0)
            GridGelResults()->verticalScrollBar()->setValue(0);
        GelMenuCheck();
    }, opt);
}
