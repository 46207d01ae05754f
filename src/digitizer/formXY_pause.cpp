// Pause and continue of a digitizing run: the paused look, manual mode inside the pause,
// and the running look again.
#include <QAbstractItemView>
#include <QAction>
#include <QIcon>

#include "common/App.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modSettingsXY.h"
#include "common/modXY.h"
#include "digitizer/PanelXYCurrentValuesx.h"
#include "digitizer/formXY.h"
#include "startup/formFloating.h"
#include "menus/MenuTree.h"

namespace {

// Runs the pause and the continue of an automatic digitizing run in one method. With iPauseFlag at
// 1 the window takes its paused look, the pending offsets are folded into the position, and manual
// mode runs as a nested call. Once that returns, the same call goes on into the continue part,
// which brings the running look back; with another flag value only the continue part runs. The
// crosshair position passes through modGeneral::imVX and imVY, so a move made during the pause
// carries over into the run.
const QChar kCR(13);

QIcon icon(const char* name) { return QIcon(MenuTree::pictureByName(name)); }

} // namespace

void formXY::DSDigPause()
{
    modGlobalMethods::GuardOptions options;
    options.onCancel = [this] { CloseFormXY(); };
    modGlobalMethods::guard(QStringLiteral("formXY: DSDigPause"), [&] {
        // Lives until the lambda ends, so it spans the nested manual mode and the early returns as
        // well.
        Busy busy(this);
        // The search counters are zeroed on both paths. iSearchVar5 is left alone, because the
        // pause part reads it below to tell why the run stopped.
        iSearchNum = 0;
        iSearchVar1 = iSearchVar2 = iSearchVar3 = 0;
        // Read before the scan mode is swapped to 4 for manual mode; the later tests use this
        // copy, so they see the type of the run itself.
        const int type = modSettingsXY::iXYScanModeType;
        QLabel* other = PanelXYCurrentValues()->LabelXYMessageOther();
        if (iPauseFlag == 1) {
            XYDataGrid* grid = GridXYData();
            if (modSettingsXY::iXYSpeed == 0) {
                // A Turbo run has drawn nothing and listed nothing.
                IMScaleFull();
                // This pumps events and returns at once when there are no points or when an axis
                // has equal ends.
                PBDrawAllPoints();
                if (grid->rowCount() != modXY::iXYNum)
                    DrawDataGrid();
            }
            // Points count from 1 and rows from 0: with 120 points the selected row is 119. The
            // inner test skips the selection when the grid holds fewer rows than that.
            if (modXY::iXYNum > 0) {
                if (modXY::iXYNum - 1 < grid->rowCount())
                    grid->setListIndex(modXY::iXYNum - 1);
            }
            if (LinepbXYIMHoriz()->isHidden()) {
                LinepbXYIMHoriz()->show();
                LinepbXYIMVert()->show();
            }
            // Moves the pending offset into the position: iXA 200 with iTXA 5 becomes 205 with
            // offset 0. The sum stays the same, and zeroing the offsets keeps them from being
            // added a second time.
            modXY::iXA += modXY::iTXA;
            modXY::iYA += modXY::iTYA;
            modXY::iTXA = modXY::iTYA = 0;
            modGeneral::imVX = modXY::iXA;
            modGeneral::imVY = modXY::iYA;
            IMView2();
            // Remembers where the run stopped. The last statement of the method compares against
            // this pair, so it has to be taken after the offsets are folded in.
            modXY::iTXA3 = modXY::iXA;
            modXY::iTYA3 = modXY::iYA;
            MenuUpdateEnabled(QStringLiteral("mnuXYDelete.Enabled = True"));
            ToolItem(14)->setEnabled(true);
            iCountXY4 = 0;
            LinepbXYPBVert()->show();
            LinepbXYPBHoriz()->show();
            PBShowCrosshair3();
            mnuXYPause()->setText(QStringLiteral("Continue"));
            mnuXYPauseAutomaticDigitizing()->setText(QStringLiteral("Continue | Resume Automatic Digitizing"));
            mnuXYPauseAutomaticDigitizing()->setIcon(icon("mnuIconContinue"));
            ToolItem(15)->setToolTip(QStringLiteral("Continue | Resume Automatic Digitizing"));
            ToolItem(15)->setText(QStringLiteral("Continue"));
            ToolItem(15)->setIcon(icon("mnuIconContinue32"));
            ButtonXYDigitize()->setText(QStringLiteral("Continue") + kCR + QStringLiteral("(Resume Automatic Digitizing)"));
            if (bTutorialFlag)
                formFloating::instance()->ShowTutorialMessageXY(QStringLiteral("XYContinue"));
            if (type == 2) {
                IconLLim()->hide();
                IconULim()->hide();
                ImageSemiAuto()->hide();
            }
            mnuXYManualPointAssignment()->setVisible(true);
            MenuUpdateEnabled(QStringLiteral("mnusubXYCrosshairPositionSinglePointClick.Enabled = True"));
            MenuUpdateEnabled(QStringLiteral("mnusubXYCrosshairPositionMultiPointDrag.Enabled = True"));
            MenuUpdateEnabled(QStringLiteral("mnusubXYCenterOfGravitySymbol.Enabled = True"));
            mnuXYAutomaticXIncrements()->setVisible(true);
            mnuXYSetSymbolSearchWindowSize()->setVisible(true);
            // All the messages share one label and the last call wins: in type 2 with dashed
            // method 1 the semi-automatic text replaces one chosen by iSearchVar5.
            auto reason = [&](const QString& text) {
                other->setText(text);
                other->setVisible(true);
            };
            if (iSearchVar5 == 1)
                reason(QStringLiteral("Multi-Line Pause Activated:") + kCR
                       + QStringLiteral("Move Crosshair to Where You Want to Continue..."));
            if (iSearchVar5 == 2)
                reason(QStringLiteral("Cyclic Reversal Pause:") + kCR + QStringLiteral("Direction and Side Reversed")
                       + kCR + QStringLiteral("Move Crosshair or Select Continue..."));
            if (iSearchVar5 == 3)
                reason(QStringLiteral("Contour Reversal Pause:") + kCR + QStringLiteral("Direction and Side Reversed")
                       + kCR + QStringLiteral("Move Crosshair or Select Continue..."));
            if (type == 2 && modSettingsXY::iXYDashedMethod == 1)
                reason(QStringLiteral("Semi-Automatic Mode Paused:") + kCR
                       + QStringLiteral("Move Mouse to Where you Want to Continue") + kCR
                       + QStringLiteral("and Hold Right Mouse Button..."));
            if (modSettingsXY::iXYScanModeValue == 8)
                iSearchVar6 = 0;
            // Only types 1 to 3 enter manual mode; another type falls straight through to the
            // continue part.
            if (type >= 1 && type <= 3) {
                // Holds the type of the run while the global says 4, and goes back to 0 after
                // manual mode.
                iTempScanModeType = type;
                // Type 4 also makes DrawDataGridAdd scroll to each new row, which it does for
                // types 4 and 5 only.
                modSettingsXY::iXYScanModeType = 4;
                // The destructor puts the type back at the end of this block, even when an
                // exception leaves DSDigManual; without it the run would continue as type 4.
                struct Back {
                    int type;
                    ~Back() { modSettingsXY::iXYScanModeType = type; }
                } back{type};
                DSDigManual();
            }
            iTempScanModeType = 0;
            // A pause that ended without the continue toggle (data limit, exit) leaves no
            // half toggle behind for the next pause.
            if (iPauseFlag == 1) {
                iPauseFlag = 0;
                iCountXY8 = 0;
            }
            // A close begun during manual mode ends the call here, before the running look is set
            // on a closing window.
            if (CloseStarted())
                return;
            LinepbXYIMHoriz()->hide();
            LinepbXYIMVert()->hide();
            // Handling events may delete the window. The pointer then turns null and has to be
            // tested first, since CloseStarted is itself a member call.
            QPointer<formXY> self(this);
            App::DoEvents();
            if (!self || CloseStarted())
                return;
            iCountXY4 = 1;
            // The run resumes from the crosshair's place. An untouched crosshair still gives the
            // pair stored when the pause began.
            modXY::iXA = modGeneral::imVX;
            modXY::iYA = modGeneral::imVY;
            MenuUpdateEnabled(QStringLiteral("mnuXYExit.Enabled = True"));
            MenuUpdateEnabled(QStringLiteral("mnuXYDelete.Enabled = False"));
            ButtonXYErase()->hide();
            ToolItem(4)->setEnabled(false);
        }

        // Continue.
        if (iCountXY6 == 1)
            iCountXY6 = 2;
        // From here on each paused setting is reversed; a control added to the pause part needs
        // its counterpart here.
        mnuXYPause()->setText(QStringLiteral("Pause"));
        mnuXYPauseAutomaticDigitizing()->setText(QStringLiteral("Pause Automatic Digitizing | Switch to Manual Mode"));
        mnuXYPauseAutomaticDigitizing()->setIcon(icon("mnuIconPause"));
        ToolItem(15)->setToolTip(QStringLiteral("Pause Automatic Digitizing | Switch to Manual Mode"));
        ToolItem(15)->setText(QStringLiteral("Pause"));
        ToolItem(15)->setIcon(icon("mnuIconPause32"));
        ButtonXYDigitize()->setText(QStringLiteral("Pause") + kCR + QStringLiteral("(Switch to Manual Mode)"));
        if (bTutorialFlag)
            formFloating::instance()->ShowTutorialMessageXY(QStringLiteral("XYPause"));
        if (type == 2) {
            IconLLim()->show();
            IconULim()->show();
        }
        if (type == 2 && modSettingsXY::iXYDashedMethod == 2) {
            modGeneral::iTemp1 = modGeneral::imVX;
            modGeneral::iTemp2 = modGeneral::imVY;
            PBShowCrosshair5();
        }
        mnuXYManualPointAssignment()->setVisible(false);
        MenuUpdateEnabled(QStringLiteral("mnusubXYCrosshairPositionSinglePointClick.Enabled = False"));
        MenuUpdateEnabled(QStringLiteral("mnusubXYCrosshairPositionMultiPointDrag.Enabled = False"));
        MenuUpdateEnabled(QStringLiteral("mnusubXYCenterOfGravitySymbol.Enabled = False"));
        mnuXYAutomaticXIncrements()->setVisible(false);
        mnuXYSetSymbolSearchWindowSize()->setVisible(false);
        if (modSettingsXY::iXYManualMethod == 3)
            ShapeSymbolSearch()->hide();
        // Changes only the text. The label became visible in the pause part, and its paused
        // message would otherwise stay on during the run.
        if (type == 2 && modSettingsXY::iXYDashedMethod == 1)
            other->setText(QStringLiteral("Hold Right Mouse Button and Move") + kCR
                           + QStringLiteral("Along Curve to Digitize.") + kCR
                           + QStringLiteral("Release Right Mouse Button to Pause"));
        // Tells whether the crosshair moved: stopped at (205, 140) and resumed at (205, 141) gives
        // 1, resumed at the same pixel gives 0.
        iSearchVar4 = (modXY::iXA != modXY::iTXA3 || modXY::iYA != modXY::iTYA3) ? 1 : 0;
    }, options);
}
