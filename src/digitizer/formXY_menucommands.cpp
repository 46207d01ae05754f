// formXY: the menu entries' handlers and the command methods they share with
// the toolbar (options, sizes, pages, data, pause and leaving).
#include <QAction>
#include <QPainter>
#include <QPointer>

#include "common/App.h"
#include "common/UiSeam.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modMenuVariables.h"
#include "common/modSettingsGeneralOperating.h"
#include "common/modSettingsXY.h"
#include "common/modXY.h"
#include "digitizer/PanelXYCurrentValuesx.h"
#include "digitizer/formXY.h"
#include "digitizer/messages/formXYMessages.h"
#include "files/formSave.h"
#include "help/formXYHelp.h"
#include "resources/Pictures.h"
#include "startup/formSplash.h"

namespace {

// Carries out the menu entries of the digitizing window. A handler typically stores a choice in
// the shared settings of modSettingsXY or modXY, then refreshes the layout, the drawing or the
// menu marks. Bodies run inside command(), either in the handler itself or in the command method
// it calls, so errors are reported in one way and Cancel closes the window. Modal pages are told
// what to show through global strings set beforehand, and an answer can come back through a global
// as well. Because the window may be closed while a dialog is open, code that touches it
// afterwards checks a QPointer first.
const QString kCR2 = QString(QChar(13)) + QChar(13);

// Runs one command under the window's rule: the error is reported with the
// command's location and Cancel closes the window. Nothing may throw past a
// handler into the event loop.
template <class F>
bool command(formXY* w, const char* name, F&& body)
{
    // A QPointer turns null when the window is destroyed. The body may open dialogs, so the window
    // can be gone by the time Cancel is handled, and a plain pointer would then dangle.
    QPointer<formXY> self(w);
    modGlobalMethods::GuardOptions opt;
    opt.onCancel = [self] {
        if (self)
            self->CloseFormXY();
    };
    modGlobalMethods::guard(QStringLiteral("formXY: ") + QLatin1String(name), std::forward<F>(body), opt);
    // True comes back whether the body finished, returned early or had its error reported, so a
    // caller cannot read success from it.
    return true;
}

using modGlobalMethods::MsgBoxKeep;

} // namespace

// ---------------------------------------------------------------- command methods

void formXY::mnuXYToClipboardMethod()
{
    command(this, "mnuXYToClipboard_Click", [&] {
        TestFormSize();
        // Both strings are set before the form is shown because the same form serves the clipboard
        // and the file entry. The two methods differ only in cSavePage, "CopyXY" here and "SaveXY"
        // in the file method.
        modGeneral::cDataType = QStringLiteral("XY");
        modMenuVariables::cSavePage = QStringLiteral("CopyXY");
        modGlobalMethods::ShowModalCentered(formSave::instance(), this);
        App::DoEvents();
    });
}

void formXY::mnuXYToFileMethod()
{
    command(this, "mnuXYToFile_Click", [&] {
        TestFormSize();
        modGeneral::cDataType = QStringLiteral("XY");
        modMenuVariables::cSavePage = QStringLiteral("SaveXY");
        modGlobalMethods::ShowModalCentered(formSave::instance(), this);
        App::DoEvents();
    });
}

void formXY::mnuXYAdjustMethod()
{
    command(this, "mnuXYAdjust_Click", [&] {
        QPointer<formXY> self(this);
        // iVariable carries the answer of the dialog back. Clearing it first keeps a 1 left over
        // from earlier use from being taken as a request to leave.
        modGeneral::iVariable = 0;
        modMenuVariables::cSplashPage = QStringLiteral("Adjust");
        modGlobalMethods::ShowModalCentered(formSplash::instance(), this);
        App::DoEvents();
        // The pointer is tested before the window is used again, since the dialog may have
        // outlived it. An answer of 1 is cleared before it is acted on, so it is used up once and
        // then leads to the graphing screen.
        if (self && modGeneral::iVariable == 1) {
            modGeneral::iVariable = 0;
            mnuXYExitToGraphingScreenMethod();
        }
    });
}

void formXY::mnuXYFollowUpperSurfaceOfLineMethod()
{
    // Side 1 is the upper surface and 2 the lower. Only the side changes here: the point method
    // and the divider stay as they are and nothing is redrawn, unlike in
    // _mnusubXYUpperSurfaceOfLine_Action. There is no guard inside, so the menu handler supplies
    // one through command().
    modSettingsXY::iXYLineSide = 1;
    XYMenuCheck();
}

void formXY::mnuXYFollowLowerSurfaceOfLineMethod()
{
    modSettingsXY::iXYLineSide = 2;
    XYMenuCheck();
}

void formXY::mnuXYLeftToRightMethod()
{
    // Direction 1 runs left to right and 2 right to left; DrawDirectionalArrow reads the same
    // values to place its arrow.
    modSettingsXY::iXYLineDirection = 1;
    XYMenuCheck();
}

void formXY::mnuXYRightToLeftMethod()
{
    modSettingsXY::iXYLineDirection = 2;
    XYMenuCheck();
}

void formXY::mnuXYSetDigitizingSpeedMethod(qint64 speed)
{
    // The turbo notice appears for speed 0 only, and only while iWarningTemp6 is 0. Choosing 0
    // twice shows it the first time and not the second; choosing 3 does not show it.
    if (speed == 0 && modGeneral::iWarningTemp6 == 0) {
        MsgBoxKeep(QStringLiteral("Turbo mode does not display the crosshair movement, digitized data points, or the "
                                  "data spreadsheet as the points are being digitized.")
                       + kCR2
                       + QStringLiteral("This mode should only be used when maximum digitizing speed is required and "
                                        "no user interaction will occur."),
                   48, QStringLiteral("Turbo Mode"));
        // Set after the message so that later choices of speed 0 go through silently. The message
        // informs and does not ask: the speed below is stored either way.
        modGeneral::iWarningTemp6 = 1;
    }
    modSettingsXY::iXYSpeed = static_cast<int>(speed);
    XYMenuCheck();
}

void formXY::mnuXYSetMainImageViewMethod(int viewType)
{
    // View 0 is stored as 1, while -1, which the View0 menu entry passes, goes through unchanged.
    // This method therefore does not store 0.
    const int v = viewType == 0 ? 1 : viewType;
    // Choosing the active 2, 4, 8 or 100 view again does nothing. Views 1 and -1 are not in the
    // test, so choosing them again runs the whole layout and drawing once more.
    if ((v == 2 || v == 4 || v == 8 || v == 100) && modSettingsXY::iXYViewType == v)
        return;
    modSettingsXY::iXYViewType = v;
    SetZoomProperties();
    PBSetIconLayout();
    DrawSetupGrid(); // the layout left the rows empty
    PBDrawMain();
    PBShowCrosshair();
    // Scroll values are set just for the four views named in the early return above, and only
    // after the picture has been drawn; 1 and -1 skip the step.
    if (v == 2 || v == 4 || v == 8 || v == 100)
        PBSetScrollValues();
    XYMenuCheck();
}

void formXY::mnuXYDeletePointMethod()
{
    using modXY::iXYNum;
    using modXY::iXYNumOld;
    // iKKFlag holds 27 during the deletion. It goes back to 0 only if iDeleteFlag is 1 afterwards;
    // otherwise the 27 is still there on return.
    modGeneral::iKKFlag = 27;
    // The difference counts the points above iXYNumOld, and without at least one of them nothing
    // is deleted. With 12 and 12 it is 0 and both branches are skipped. While paused a deletion is
    // allowed at once; when not paused it also needs iDeletePoint to be 1.
    if (iXYNum - iXYNumOld > 0 && iPauseFlag == 1)
        DSDigDelete();
    else if (iXYNum - iXYNumOld > 0 && iPauseFlag != 1 && iDeletePoint == 1)
        DSDigDelete();
    if (iDeleteFlag == 1)
        modGeneral::iKKFlag = 0;
    // The using-declarations name the globals themselves, not copies, so this test sees any change
    // DSDigDelete made. If a deletion took iXYNum from 13 to 12 with iXYNumOld at 12, the
    // difference is 0 and both the menu entry and the toolbar item are disabled.
    if (iXYNum - iXYNumOld < 1) {
        MenuUpdateEnabled(QStringLiteral("mnuXYDelete.Enabled = False"));
        ToolItem(14)->setEnabled(false);
    }
}

void formXY::mnuXYPauseAutomaticDigitizingMethod()
{
    // This has to come before the toggle: a flag of 1 here means the run is being resumed, and
    // only then is iCountXY8 set to 1.
    if (iPauseFlag == 1)
        iCountXY8 = 1;
    // DSDigPause is called after the switch and so finds the new state. A flag of 0 becomes 1;
    // anything else becomes 0.
    iPauseFlag = iPauseFlag == 0 ? 1 : 0;
    DSDigPause();
}

void formXY::mnuXYDigitizingHelpMethod()
{
    modMenuVariables::cHelpPage = QStringLiteral("HelpXYGeneral");
    modGlobalMethods::ShowModalCentered(formXYHelp::instance(), this);
    App::DoEvents();
}

// Leaves through the same CloseFormXY call that Cancel uses. The relocate entry below also comes
// through here.
void formXY::mnuXYExitToMainMenuMethod() { CloseFormXY(); }

// ---------------------------------------------------------------- option handlers

namespace {

// Takes the divider out of use: stored position, remembered point and visibility are reset
// together so that they agree. It is called for point methods 1 and 3, which have no place where
// the line side switches; method 2 keeps its divider.
void parkDivider(formXY* w)
{
    modXY::iXPosDivider = 0;
    modXY::iYPosDivider = 0;
    w->ptIconDivider = w->ptInvisible;
    w->IconDivider()->setVisible(false);
}

// Callers store their settings first, then call this. The order matters: the layout leaves the
// grid rows empty, so DrawSetupGrid must follow it to fill them again.
void redrawAll(formXY* w)
{
    w->PBSetIconLayout();
    w->DrawSetupGrid();
    w->PBDrawMain();
    w->XYMenuCheck();
}

} // namespace

bool formXY::_mnusubXYUpperSurfaceOfLine_Action()
{
    return command(this, "mnusubXYUpperSurfaceOfLine_Click", [&] {
        // Point method 1 keeps one side for the whole line, and the side value says which: 1 here,
        // 2 in the lower surface handler. With a fixed side the divider has no role and is parked.
        modSettingsXY::iXYPointMethod = 1;
        modSettingsXY::iXYLineSide = 1;
        parkDivider(this);
        redrawAll(this);
    });
}

bool formXY::_mnusubXYLowerSurfaceOfLine_Action()
{
    return command(this, "mnusubXYLowerSurfaceOfLine_Click", [&] {
        modSettingsXY::iXYPointMethod = 1;
        modSettingsXY::iXYLineSide = 2;
        parkDivider(this);
        redrawAll(this);
    });
}

bool formXY::_mnusubXYVariableSurfaceOfLine_Action()
{
    return command(this, "mnusubXYVariableSurfaceOfLine_Click", [&] {
        // Method 2 lets the side switch at the divider, so the divider is not parked. The side is
        // set to 1, the upper surface.
        modSettingsXY::iXYPointMethod = 2;
        modSettingsXY::iXYLineSide = 1;
        redrawAll(this);
    });
}

bool formXY::_mnusubXYBothSurfacesMidLine_Action()
{
    return command(this, "mnusubXYBothSurfacesMidLine_Click", [&] {
        const QString title = QStringLiteral("Point Assignment Method");
        // The refusal comes before anything is stored, so the point method, the side and the
        // divider stay as they were.
        if (modSettingsXY::iXYGridFilter == 3 || modSettingsXY::iXYGridFilter == 4) {
            MsgBoxKeep(QStringLiteral("Mid-Line Point Assignment does not work with the Line Thickness or Horiz/Vert "
                                      "Grid Filter.")
                           + kCR2 + QStringLiteral("Point Assignment Method change Canceled!"),
                       48, title);
            return;
        }
        // Shown until iWarningTemp5 is 1, which is set right after the message. It is advice only,
        // and the method is changed whether or not it appeared.
        if (modGeneral::iWarningTemp5 != 1) {
            MsgBoxKeep(QStringLiteral("Mid-Line Point Assignment Method only works well on graphs that do not have "
                                      "sharp peaks.")
                           + kCR2
                           + QStringLiteral("This method will greatly reduce peak heights on graphs that have sharp "
                                            "peaks..."),
                       48, title);
            modGeneral::iWarningTemp5 = 1;
        }
        // The line side is left alone, because method 3 uses both surfaces and
        // DrawDirectionalArrow does not look at the side in that case.
        modSettingsXY::iXYPointMethod = 3;
        parkDivider(this);
        redrawAll(this);
    });
}

namespace {
// Shared by manual methods 1 (single click) and 2 (drag). Neither shows the symbol search box or
// the color icon, so both are hidden and the remembered icon point is parked before the redraw.
// Method 3 needs them and has its own handler.
void manualMethod(formXY* w, int method)
{
    modSettingsXY::iXYManualMethod = method;
    w->ShapeSymbolSearch()->setVisible(false);
    w->IconColor()->setVisible(false);
    w->ptIconColor = w->ptInvisible;
    redrawAll(w);
}
} // namespace

bool formXY::_mnusubXYCrosshairPositionMultiPointDrag_Action()
{
    return command(this, "mnusubXYCrosshairPositionMultiPointDrag_Click", [&] { manualMethod(this, 2); });
}

bool formXY::_mnusubXYCrosshairPositionSinglePointClick_Action()
{
    return command(this, "mnusubXYCrosshairPositionSinglePointClick_Click", [&] { manualMethod(this, 1); });
}

bool formXY::_mnusubXYCenterOfGravitySymbol_Action()
{
    return command(this, "mnusubXYCenterOfGravitySymbol_Click", [&] {
        QPointer<formXY> self(this);
        modSettingsXY::iXYManualMethod = 3;
        // Automatic increments are switched off, 2 being the value for off, as in
        // _mnusubXYIncrementsOff_Action.
        modSettingsXY::iXYAutoIncrements = 2;
        redrawAll(this);
        // A color icon counts as not yet placed only when both coordinates are 0, so (0, 57)
        // counts as placed. The grid color position is checked in the same way, but matters only
        // with grid filter 2.
        const bool noColor = modXY::iXPosColor == 0 && modXY::iYPosColor == 0;
        const bool noGrid = modSettingsXY::iXYGridFilter == 2 && modXY::iXPosColorGrid == 0
                            && modXY::iYPosColorGrid == 0;
        if (noColor || noGrid)
            mnuXYSetDataLineColorMethod();
        // The color prompt may have ended in Cancel, which closes the window, so the controls
        // below are touched only if it still exists.
        if (!self)
            return;
        // The search box appears only once iAxisSetupCount has reached 6; at 5 or less it is left
        // as it is.
        if (modGeneral::iAxisSetupCount > 5)
            ShapeSymbolSearch()->setVisible(true);
        PBShowCrosshair();
    });
}

namespace {
// Maps the bar entries onto the line settings: downward bars are method 1 with side 2, upward bars
// method 1 with side 1, and mixed bars method 2 with side 1. Method 1 hides the divider icon but,
// unlike parkDivider, leaves its stored position alone. Method 2 does not touch the divider.
void barType(formXY* w, int method, int side)
{
    modSettingsXY::iXYPointMethod = method;
    modSettingsXY::iXYLineSide = side;
    if (method == 1) {
        w->IconDivider()->setVisible(false);
        w->ptIconDivider = w->ptInvisible;
    }
    redrawAll(w);
}
} // namespace

bool formXY::_mnusubXYDownwardBars_Action()
{
    return command(this, "mnusubXYDownwardBars_Click", [&] { barType(this, 1, 2); });
}

bool formXY::_mnusubXYUpwardBars_Action()
{
    return command(this, "mnusubXYUpwardBars_Click", [&] { barType(this, 1, 1); });
}

bool formXY::_mnusubXYUpAndDownBars_Action()
{
    return command(this, "mnusubXYUpAndDownBars_Click", [&] { barType(this, 2, 1); });
}

bool formXY::_mnusubXYFollowUpperSurfaceOfLine_Action()
{
    return command(this, "mnusubXYFollowUpperSurfaceOfLine_Click", [&] { mnuXYFollowUpperSurfaceOfLineMethod(); });
}

bool formXY::_mnusubXYFollowLowerSurfaceOfLine_Action()
{
    return command(this, "mnusubXYFollowLowerSurfaceOfLine_Click", [&] { mnuXYFollowLowerSurfaceOfLineMethod(); });
}

bool formXY::_mnusubXYLeftToRight_Action()
{
    return command(this, "mnusubXYLeftToRight_Click", [&] { mnuXYLeftToRightMethod(); });
}

bool formXY::_mnusubXYRightToLeft_Action()
{
    return command(this, "mnusubXYRightToLeft_Click", [&] { mnuXYRightToLeftMethod(); });
}

bool formXY::_mnusubXYIncrementsOff_Action()
{
    return command(this, "mnusubXYIncrementsOff_Click", [&] {
        // 2 means off and 1 means on. In scan modes 9 and 10 DrawDirectionalArrow shows its arrow
        // only when the value is 1.
        modSettingsXY::iXYAutoIncrements = 2;
        XYMenuCheck();
    });
}

bool formXY::_mnusubXYIncrementsOn_Action()
{
    return command(this, "mnusubXYIncrementsOn_Click", [&] {
        modSettingsXY::iXYAutoIncrements = 1;
        XYMenuCheck();
    });
}

bool formXY::_mnuXYChangeLineSideAndDirection_Action()
{
    return command(this, "mnuXYChangeLineSideAndDirection_Click", [&] {
        // Both settings flip in one step: direction 1 with side 2 becomes direction 2 with side 1.
        // Any value other than 1 turns into 1, so both end up in the range 1 to 2.
        modSettingsXY::iXYLineDirection = modSettingsXY::iXYLineDirection == 1 ? 2 : 1;
        modSettingsXY::iXYLineSide = modSettingsXY::iXYLineSide == 1 ? 2 : 1;
        XYMenuCheck();
    });
}

bool formXY::_mnuXYClearPauseBars_Action()
{
    return command(this, "mnuXYClearPauseBars_Click", [&] {
        // Indices 0 to 9 cover the ten pause bars, the same range SetToolTips walks. The positions
        // and the count are cleared together, before the redraw.
        for (int i = 0; i <= 9; ++i) {
            modXY::iXPosPauseBar[i] = 0;
            modXY::iYPosPauseBar[i] = 0;
        }
        modXY::iPauseBarNum = 0;
        redrawAll(this);
    });
}

// ---------------------------------------------------------------- speed, view, resolution, eraser

#define FORMXY_SPEED(n)                                                                           \
    bool formXY::_mnusubXYSpeed##n##_Action()                                                     \
    {                                                                                             \
        return command(this, "mnusubXYSpeed" #n "_Click", [&] { mnuXYSetDigitizingSpeedMethod(n); }); \
    }
// Each line expands to a complete handler whose number appears in the method name, in the reported
// location and as the speed passed on. Speed 0 is the turbo mode, which can bring up the notice.
FORMXY_SPEED(0)
FORMXY_SPEED(1)
FORMXY_SPEED(2)
FORMXY_SPEED(3)
FORMXY_SPEED(4)
FORMXY_SPEED(5)
#undef FORMXY_SPEED

#define FORMXY_VIEW(n, v)                                                                       \
    bool formXY::_mnusubXYView##n##_Action()                                                    \
    {                                                                                           \
        return command(this, "mnusubXYView" #n "_Click", [&] { mnuXYSetMainImageViewMethod(v); }); \
    }
FORMXY_VIEW(0, -1)
FORMXY_VIEW(1, 1)
FORMXY_VIEW(2, 2)
FORMXY_VIEW(4, 4)
FORMXY_VIEW(8, 8)
FORMXY_VIEW(100, 100)
#undef FORMXY_VIEW

#define FORMXY_UNIT(n)                                            \
    bool formXY::_mnusubXYScannerUnit##n##_Action()               \
    {                                                             \
        return command(this, "mnusubXYScannerUnit" #n "_Click", [&] { \
            modXY::iXYResolution = n;                             \
            XYMenuCheck();                                        \
        });                                                       \
    }
FORMXY_UNIT(1)
FORMXY_UNIT(2)
FORMXY_UNIT(3)
FORMXY_UNIT(4)
FORMXY_UNIT(5)
FORMXY_UNIT(6)
FORMXY_UNIT(7)
FORMXY_UNIT(8)
FORMXY_UNIT(9)
FORMXY_UNIT(10)
#undef FORMXY_UNIT

namespace {
// The eraser and the shifter share one size, so both boxes are resized from the same two globals
// and stay equal. Width and height are separate because the custom entry can set a rectangle.
void eraserSize(formXY* w, int width, int height)
{
    modXY::iEraserSizeW = width;
    modXY::iEraserSizeH = height;
    w->ShapeEraserBox()->resize(modXY::iEraserSizeW, modXY::iEraserSizeH);
    w->ShapeShiftBox()->resize(modXY::iEraserSizeW, modXY::iEraserSizeH);
    w->XYMenuCheck();
}
} // namespace

// Presets are squares: FORMXY_ERASER(25) defines _mnusubXYEraser25_Action, which calls eraserSize
// with 25 and 25 and reports errors under mnusubXYEraser25_Click.
#define FORMXY_ERASER(n)                                                                    \
    bool formXY::_mnusubXYEraser##n##_Action()                                              \
    {                                                                                       \
        return command(this, "mnusubXYEraser" #n "_Click", [&] { eraserSize(this, n, n); }); \
    }
FORMXY_ERASER(5)
FORMXY_ERASER(10)
FORMXY_ERASER(25)
FORMXY_ERASER(50)
FORMXY_ERASER(100)
#undef FORMXY_ERASER

namespace {

// One typed size: blank or Cancel gives nullopt without a word; a value that is
// not a number or lies outside 1..bound is refused with the message.
std::optional<int> askSize(formXY* w, const QString& prompt, const QString& title, int current, int bound,
                           const QString& refusal)
{
    modGeneral::cInput = w->InputBox(prompt, title, w->myCStr(current));
    // The answer is copied out of the shared cInput, so the checks below work on a value that
    // other code cannot change.
    const QString a = modGeneral::cInput;
    if (a.trimmed().isEmpty())
        return std::nullopt;
    // The text is converted only if it is a number; otherwise v is 0 and the numeric flag causes
    // the refusal. With a bound of 640, "640" is accepted while "0", "641" and "abc" are refused.
    const bool numeric = conv::IsNumeric(a);
    const qint64 v = numeric ? w->myCInt(a) : 0;
    if (!numeric || v < 1 || v > bound) {
        MsgBoxKeep(refusal, 64, title);
        return std::nullopt;
    }
    // The range is checked on the 64-bit value, so nothing is lost here: v lies between 1 and a
    // bound that is itself an int.
    return static_cast<int>(v);
}

// Half the smaller image side: the bound of both search windows.
int searchBound(formXY* w)
{
    const qint64 halfW = w->myCInt(modGeneral::iImageWidth * 0.5);
    const qint64 halfH = w->myCInt(modGeneral::iImageHeight * 0.5);
    // An image of 800 by 600 gives halves of 400 and 300, and the bound is 300. For a square image
    // the height is used. If both sizes are 0 the bound is 0, and askSize then refuses any number.
    return static_cast<int>(modGeneral::iImageHeight <= modGeneral::iImageWidth ? halfH : halfW);
}

} // namespace

bool formXY::_mnusubXYEraserCustom_Action()
{
    return command(this, "mnusubXYEraserCustom_Click", [&] {
        QPointer<formXY> self(this);
        const int W = PictureBoxXYMain()->width();
        const QString wTitle = QStringLiteral("Data Eraser and Data Shifter Width");
        const auto width = askSize(this, QStringLiteral("Enter the Width (1 - ") + myCStr(W) + QStringLiteral(" pixels)..."),
                                   wTitle, modXY::iEraserSizeW, W,
                                   QStringLiteral("Width must be between 1 and ") + myCStr(W) + QStringLiteral("."));
        // Nothing has been stored yet. Cancel or a refused value at either prompt leaves both old
        // sizes in place, and the height of the picture box is read only if the window survived
        // the first prompt.
        if (!width || !self)
            return;
        const int H = PictureBoxXYMain()->height();
        const QString hTitle = QStringLiteral("Data Eraser and Data Shifter Height");
        const auto height = askSize(this, QStringLiteral("Enter the Height (1 - ") + myCStr(H) + QStringLiteral(" pixels)..."),
                                    hTitle, modXY::iEraserSizeH, H,
                                    QStringLiteral("Height must be between 1 and ") + myCStr(H) + QStringLiteral("."));
        if (!height || !self)
            return;
        eraserSize(this, *width, *height);
    });
}

bool formXY::_mnuXYSetVerticalSearchWindowSize_Action()
{
    return command(this, "mnuXYSetVerticalSearchWindowSize_Click", [&] {
        const int bound = searchBound(this);
        const auto v = askSize(this, QStringLiteral("Enter the Vertical Search Window Size (in pixels)..."),
                               QStringLiteral("Vertical Search Window"), modSettingsXY::iXYDashedVertWindow, bound,
                               QStringLiteral("Vertical Search Window must be between 1 and ") + myCStr(bound)
                                   + QStringLiteral("."));
        // Only a global setting is written after the prompt, so no check that the window still
        // exists is needed here.
        if (v)
            modSettingsXY::iXYDashedVertWindow = *v;
    });
}

bool formXY::_mnuXYSetSymbolSearchWindowSize_Action()
{
    return command(this, "mnuXYSetSymbolSearchWindowSize_Click", [&] {
        QPointer<formXY> self(this);
        const int bound = searchBound(this);
        const auto v = askSize(this, QStringLiteral("Enter the Symbol Search Window Size (in pixels)..."),
                               QStringLiteral("Symbol Search Window"), modSettingsXY::iXYManualSearchSize, bound,
                               QStringLiteral("Symbol Search Window must be between 1 and ") + myCStr(bound)
                                   + QStringLiteral("."));
        // Unlike the vertical window entry, this one resizes a box on the window after the prompt,
        // so the window must still exist.
        if (!v || !self)
            return;
        const int s = *v;
        modSettingsXY::iXYManualSearchSize = s;
        // With no image loaded the view scale is unknown: the box shows the window unscaled.
        auto side = [&](int panel, int image) -> int {
            // The window reaches s pixels to each side of its center pixel: a size of 10 gives 21.
            // Testing image for 0 here also keeps the division below from dividing by zero.
            if (panel == image || image == 0)
                return 2 * s + 1;
            // The 2.0 makes the whole expression floating point. With s 10, an image of 1000 and a
            // panel of 500 it gives 10, plus 1 for the center, so 11; integer division would have
            // given 0 before the scaling.
            return static_cast<int>(myCInt(2.0 * s / image * panel)) + 1;
        };
        // Width and height are scaled separately, each by its own panel and image size, so the box
        // need not be square on screen.
        ShapeSymbolSearch()->resize(side(modGeneral::iPanelWidth, modGeneral::iImageWidth),
                                    side(modGeneral::iPanelHeight, modGeneral::iImageHeight));
        PBShowCrosshair();
    });
}

// ---------------------------------------------------------------- colours, icons, information

void formXY::mnuXYSetDataLineColorMethod()
{
    // The method carries its own guard because it is also called as a plain method, for example
    // from the center of gravity handler. A caller that does not go through command() still has
    // its errors reported.
    QPointer<formXY> self(this);
    modGlobalMethods::GuardOptions opt;
    opt.onCancel = [self] {
        if (self)
            self->CloseFormXY();
    };
    modGlobalMethods::guard(QStringLiteral("formXY: mnuXYSetDataLineColor_Click"), [&] {
        // Freed even while the other icons stay locked; it stays put until dragged.
        IconColor()->setEnabled(true);
        IconColor()->setBackdrop(Pictures::xySetupIconColor());
        // Color type 4 reverses the meaning of the icon: it marks the background to leave out
        // instead of the data color to pick up. SetToolTips makes the same distinction for the
        // icon's tag.
        if (modSettingsXY::iXYColorType != 4)
            MsgBoxKeep(QStringLiteral("Locate the Color Icon Directly on the Data Color You Want to Digitize."), 64,
                       QStringLiteral("Color Icon"));
        else
            MsgBoxKeep(QStringLiteral("Locate the Color Icon Directly on the Background Color You Want to Ignore."), 64,
                       QStringLiteral("Color Icon"));
    }, opt);
}

bool formXY::_mnuXYSetDataLineColor_Action()
{
    return command(this, "mnuXYSetDataLineColor_Click", [&] { mnuXYSetDataLineColorMethod(); });
}

bool formXY::_mnuXYSetScreenColors_Action()
{
    return command(this, "mnuXYSetScreenColors_Click", [&] {
        QPointer<formXY> self(this);
        modMenuVariables::cMessagePage = QStringLiteral("XYSetColors");
        modGlobalMethods::ShowModalCentered(formXYMessages::instance(), this);
        App::DoEvents(-1);
        if (!self)
            return;
        // The bitmap and the pens are renewed before PBDrawMain, so the picture is drawn with the
        // colors just chosen.
        PBCreateMainBitmap();
        PBSetXYPenColors();
        PBDrawMain();
        PBSetSmoothingMode();
    });
}

bool formXY::_mnuXYRelocateSetupIcons_Action()
{
    return command(this, "mnuXYRelocateSetupIcons_Click", [&] {
        const int mode = modSettingsXY::iXYScanModeValue;
        // Without new points, or in scan modes 9 and 10, the user is told how to get back to the
        // setup. With new points in another mode the window is left at once: 5 new points exit in
        // mode 3 but bring the message in mode 9.
        if (modXY::iXYNum == modXY::iXYNumOld || mode == 9 || mode == 10) {
            MsgBoxKeep(QStringLiteral("To Relocate Setup Icons...") + kCR2
                           + QStringLiteral("Exit Digitizing Screen and go to Main Menu, then select Return to Current "
                                            "(x,y) Graph Image..."),
                       64, QStringLiteral("Relocate Setup Icons"));
        } else if (modXY::iXYNum > modXY::iXYNumOld) {
            mnuXYExitToMainMenuMethod();
        }
    });
}

bool formXY::_mnuXYSlideAllAxisSetupIcons_Action()
{
    return command(this, "mnuXYSlideAllAxisSetupIcons_Click", [&] {
        // The message form also serves the screen colors entry; cMessagePage selects the page and
        // must be set before the form is shown.
        modMenuVariables::cMessagePage = QStringLiteral("XYSlideIcons");
        modGlobalMethods::ShowModalCentered(formXYMessages::instance(), this);
        App::DoEvents();
    });
}

bool formXY::_mnuXYCurrentSettingsAndImageInfo_Action()
{
    return command(this, "mnuXYCurrentSettingsAndImageInfo_Click", [&] {
        modGeneral::cMessage = CurrentSettingsText();
        MsgBoxKeep(modGeneral::cMessage, 64, QStringLiteral("Current Settings and Image Info"));
    });
}

bool formXY::_mnuXYCopyScreenImage_Action()
{
    return command(this, "mnuXYCopyScreenImage_Click", [&] {
        // The content area (Width x Height) as shown: the menubar and frame are not in it.
        QImage shot(Width(), Height(), QImage::Format_ARGB32);
        // A QImage created from a size has undefined pixels, so it is filled first; spots that the
        // widget does not paint come out white.
        shot.fill(Qt::white);
        {
            // The inner block ends the painter before the image is handed to the clipboard, since
            // an image should not be used elsewhere while it is still being painted on.
            QPainter p(&shot);
            // render() paints the widget and its children into the image and does not copy the
            // screen, so other windows lying on top do not appear in it.
            client_->render(&p);
        }
        ui::responder().setClipboardImage(shot);
        App::DoEvents();
        MsgBoxKeep(QStringLiteral("The current screen image has been Copied to the Clipboard, and can now be Pasted "
                                  "into another program (presentation program, word processor, graphics, etc.)."),
                   64, QStringLiteral("Screen Image"));
    });
}

// ---------------------------------------------------------------- data, pages and leaving

bool formXY::_mnuXYAdjust_Action()
{
    // Called without command() because the method wraps its own body in it. The clipboard and file
    // handlers below do the same.
    mnuXYAdjustMethod();
    return true;
}

bool formXY::_mnusubXYToClipboard_Action()
{
    mnuXYToClipboardMethod();
    return true;
}

bool formXY::_mnusubXYToFile_Action()
{
    mnuXYToFileMethod();
    return true;
}

bool formXY::_mnuXYClearCurrentxyData_Action()
{
    return command(this, "mnuXYClearCurrentxyData_Click", [&] { mnuXYClearCurrentxyDataMethod(); });
}

bool formXY::_mnuXYDeletePoint_Action()
{
    // The wrapper is needed here, as mnuXYDeletePointMethod has no guard inside; the same goes for
    // the pause and help methods.
    return command(this, "mnuXYDeletePoint_Click", [&] { mnuXYDeletePointMethod(); });
}

bool formXY::_mnuXYPauseAutomaticDigitizing_Action()
{
    return command(this, "mnuXYPauseAutomaticDigitizing_Click", [&] { mnuXYPauseAutomaticDigitizingMethod(); });
}

bool formXY::_mnuXYDigitizingHelp_Action()
{
    return command(this, "mnuXYDigitizingHelp_Click", [&] { mnuXYDigitizingHelpMethod(); });
}

bool formXY::_mnuXYCustomerSupport_Action()
{
    return command(this, "mnuXYCustomerSupport_Click", [&] {
        // Shows the form that the Adjust entry also uses, with another page. No answer is read
        // back from iVariable here.
        modMenuVariables::cSplashPage = QStringLiteral("Customer");
        modGlobalMethods::ShowModalCentered(formSplash::instance(), this);
        App::DoEvents();
    });
}

bool formXY::_mnuXYExitToGraphingScreen_Action()
{
    return command(this, "mnuXYExitToGraphingScreen_Click", [&] { mnuXYExitToGraphingScreenMethod(); });
}

bool formXY::_mnuXYExitToMainMenu_Action()
{
    return command(this, "mnuXYExitToMainMenu_Click", [&] { mnuXYExitToMainMenuMethod(); });
}

bool formXY::_mnuXYExitAutoMode_Action()
{
    return command(this, "mnuXYExitAutoMode_Click", [&] {
        // No digitizing routine is called here and the window stays open: the entry sets flags and
        // enables controls. With iPauseFlag back at 0, the next use of the pause entry starts a
        // pause and does not resume one.
        modGeneral::iKKFlag = 1;
        iLocalExit = 1;
        iPauseFlag = 0;
        iCountXY8 = 0;
        ButtonXYDigitize()->setEnabled(true);
        // The erase button belongs to the current values panel and is reached through it; the
        // other two belong to this window.
        PanelXYCurrentValues()->ButtonXYErase()->setEnabled(true);
        ButtonXYAdd()->setEnabled(true);
    });
}

bool formXY::_mnuXYExitQuit_Action()
{
    return command(this, "mnuXYExitQuit_Click", [&] {
        // Set before closing so that it is already true for whatever runs as part of the close.
        // The exit to the main menu calls the same CloseFormXY without setting it.
        modSettingsGeneralOperating::bMacExit = true;
        CloseFormXY();
    });
}
