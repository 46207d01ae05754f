// The checks before a run: the Cartesian and polar setup confirmations, the tilt pages,
// the line thickness below the flat-spot icons and the Begin/End test.
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "common/App.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modMenuVariables.h"
#include "common/modSettingsXY.h"
#include "common/modXY.h"
#include "digitizer/XYCalibration.h"
#include "digitizer/XYSetupChecks.h"
#include "digitizer/formXY.h"
#include "digitizer/messages/formXYMessages.h"

namespace {

const QChar kCR(13);
// Built from kCR, so it has to stay below it: objects in one source file are initialised in the
// order they are written.
const QString kPar = QString(kCR) + kCR;
// Degrees per radian. Tilt is kept in radians and multiplied by this for display and for the
// one-degree comparison, so 0.02 becomes about 1.15 degrees.
constexpr double kD = 57.2957795;

// The button pressed is left in the shared iMessageButton, so each new message overwrites the
// answer to the one before.
void say(const QString& text, int code, const QString& title)
{
    modGeneral::iMessageButton = modGlobalMethods::MsgBox(text, code, title);
}

// The options hold a pointer to the form's own iLocalExit and a callback that closes the form, so
// w must outlive the guarded call. The methods below pass this, which meets that for as long as
// the form exists.
modGlobalMethods::GuardOptions standardGuard(formXY* w)
{
    modGlobalMethods::GuardOptions options;
    options.exitFlag = &w->iLocalExit;
    options.onCancel = [w] { w->CloseFormXY(); };
    return options;
}

QString twoDecimals(double v) { return xycal::TwoDecimals(v, modGeneral::iNumberFormat); }

} // namespace

// ---------------------------------------------------------------- Cartesian confirmation

void formXY::DSConfirmSetup()
{
    using namespace modXY;
    // The checks run from the cheapest to the slowest: icon order, axis values, axis positions,
    // raster corners, and then the steps that read pixels or open pages. The first failed check
    // ends the routine with iLocalExit at 2. Nothing here clears iLocalExit on entry, so a 2 left
    // from an earlier attempt would also stop the run after the measurement.
    const int type = modSettingsXY::iXYScanModeType;
    const int mode = modSettingsXY::iXYScanModeValue;
    const int direction = modSettingsXY::iXYLineDirection;
    const int scale = modSettingsXY::iXYScaleType;
    const QString reposition = QStringLiteral("Please reposition these Setup Icons.");
    // Shared refusal: one message, then iLocalExit becomes 2. It does not leave DSConfirmSetup by
    // itself, so each use needs its own return after it.
    auto refuse = [&](const QString& first, const QString& second, const QString& title) {
        say(first + kPar + second, 64, title);
        iLocalExit = 2;
    };

    // Turns the End icon into a left and a right bound for the chosen direction. With End at 500
    // in an image 800 wide, direction 1 gives 0 to 500 and direction 2 gives 500 to 800. The Begin
    // checks below read these bounds, so they must be set first.
    if (type == 1 || type == 2) {
        if (direction == 1) {
            iXPosEnd1 = 0;
            iXPosEnd2 = iXPosEnd;
        } else if (direction == 2) {
            iXPosEnd1 = iXPosEnd;
            iXPosEnd2 = modGeneral::iImageWidth;
        }
    }
    // Rows count downward, so the upper icon needs the smaller Y. Equal rows are refused too,
    // because no band would be left between the limits. The crosshair box then goes to the upper
    // icon to show what has to move.
    if (type == 1 && iYPosULim >= iYPosLLim) {
        refuse(QStringLiteral("The Upper Limit Icon must be above the Lower Limit Icon."), reposition,
               QStringLiteral("Upper/Lower Limit"));
        modGeneral::imVX = iXPosULim;
        modGeneral::imVY = iYPosULim;
        IMMoveWithCrosshair();
        return;
    }
    // Begin must lie strictly before End in the direction of travel. For left to right with End at
    // 500, Begin at 499 passes and 500 is refused. Mode 6 skips this test.
    if ((type == 1 || type == 2) && mode != 6) {
        if (direction == 1 && iXPosBegin >= iXPosEnd2) {
            refuse(QStringLiteral("The Line Follow Direction is currently >>> Left to Right >>>, therefore, the Begin "
                                  "Icon must be to the Left of the End Icon."),
                   reposition, QStringLiteral("Line Follow Direction"));
            return;
        }
        if (direction == 2 && iXPosEnd1 >= iXPosBegin) {
            refuse(QStringLiteral("The Line Follow Direction is currently <<< Right to Left <<<, therefore, the Begin "
                                  "Icon must be to the Right of the End Icon."),
                   reposition, QStringLiteral("Line Follow Direction"));
            return;
        }
    }
    // A NaN is not greater than 0 either.
    const bool badLogY = (scale == 2 || scale == 4) && !(sYValYmin > 0 && sYValYmax > 0);
    // Scale 2 is logarithmic in Y, 3 in X and 4 in both, so scale 4 has to pass both tests. Both
    // ends of a log axis must be positive because zero and negative numbers have no logarithm.
    const bool badLogX = (scale == 3 || scale == 4) && !(sXValXmin > 0 && sXValXmax > 0);
    if (badLogY || badLogX) {
        refuse(QStringLiteral("The axis values on the Log scale must be greater than zero."),
               QStringLiteral("Please select the appropriate axis Setup Icons, and enter a value greater than zero."),
               QStringLiteral("Log Scale"));
        return;
    }
    // Builds both kinds of conflict text for either axis: values true means equal axis values,
    // false means equal pixel positions. Either case leaves a span of zero, from which no scale
    // can be worked out.
    auto axisConflict = [&](const QString& a, bool values) {
        if (values)
            refuse(QStringLiteral("The Lowest ") + a + QStringLiteral(" and Highest ") + a
                       + QStringLiteral(" values cannot be the same value."),
                   QStringLiteral("Please select the appropriate ") + a
                       + QStringLiteral(" axis Setup Icon, and enter a different value."),
                   QStringLiteral("Value Conflict"));
        else
            refuse(QStringLiteral("The Lowest ") + a + QStringLiteral(" and Highest ") + a
                       + QStringLiteral(" positions cannot be the same location."),
                   QStringLiteral("Please select the appropriate ") + a
                       + QStringLiteral(" axis Setup Icon, and move to a different location."),
                   QStringLiteral("Position Conflict"));
    };
    if (sXValXmin == sXValXmax) {
        axisConflict(QStringLiteral("X"), true);
        return;
    }
    if (sYValYmin == sYValYmax) {
        axisConflict(QStringLiteral("Y"), true);
        return;
    }
    if (iXPosXmin == iXPosXmax) {
        axisConflict(QStringLiteral("X"), false);
        return;
    }
    if (iYPosYmin == iYPosYmax) {
        axisConflict(QStringLiteral("Y"), false);
        return;
    }
    // For type 3 the lower left corner must be strictly left of the upper right one and strictly
    // below it, which means a larger Y. If both are wrong, the left/right message is the one
    // shown, since the second test is an else branch.
    if (type == 3) {
        QString word;
        if (iXPosURight <= iXPosLLeft)
            word = QStringLiteral("to the Left of the");
        else if (iYPosLLeft <= iYPosURight)
            word = QStringLiteral("Below");
        if (!word.isEmpty()) {
            refuse(QStringLiteral("The Lower Left Icon must be ") + word + QStringLiteral(" Upper Right Icon."),
                   QStringLiteral("Please select the appropriate Icon, and move to a different location."),
                   QStringLiteral("Raster Position Conflict"));
            return;
        }
    }

    // Must come before DSCheckBeginEnd, which derives its search distance from the thicknesses
    // measured here. A failed or cancelled measurement reports itself through iLocalExit, tested a
    // few lines down once the icons and the cursor are back in order.
    DSMeasureThickness();
    PBTestIconsReady();
    App::SetArrowCursor();
    if (iLocalExit == 2)
        return;

    // Recounts the pause bars from zero over the ten slots. A slot with either coordinate at 0
    // counts as unused, so a bar placed exactly on row or column 0 is not counted.
    if (mode == 2 && modSettingsXY::iXYMultiLine == 1) {
        iPauseBarNum = 0;
        for (int i = 0; i <= 9; ++i)
            if (iXPosPauseBar[i] != 0 && iYPosPauseBar[i] != 0)
                ++iPauseBarNum;
    }
    if ((mode == 1 || mode == 2 || mode == 5) && modGeneral::iWarningTemp7 == 0 && !bIgnoreThickness
        && iYPosBegin != 0 && iYPosEnd != 0) {
        // Cleared first because DSCheckBeginEnd opens its page only when an edge is missing. With
        // no page the flag stays 0, iLocalExit becomes 0 and the setup goes on; a 2 in the flag
        // ends it.
        modGeneral::iMessageReturnFlag1 = 0;
        DSCheckBeginEnd();
        iLocalExit = modGeneral::iMessageReturnFlag1;
        if (iLocalExit == 2)
            return;
    }
    // An untilted graph needs no tilt page. Otherwise the flag left after the page becomes
    // iLocalExit, and the caller finds the outcome there, since this is the last step.
    if (std::fabs(sThetaDegrees) > 0) {
        modGeneral::iMessageReturnFlag1 = 0;
        DSTilt();
        iLocalExit = modGeneral::iMessageReturnFlag1;
        if (bTutorialFlag && formTutorial)
            formTutorial->show();
    }
}

// Shows the tilt page modally and returns nothing. DSConfirmSetup clears iMessageReturnFlag1
// before the call and reads it afterwards.
void formXY::DSTilt()
{
    modGlobalMethods::guard(QStringLiteral("formXY: DSTilt"), [&] {
        // Names the page to show, so it has to be set before the shared message window opens.
        modMenuVariables::cMessagePage = QStringLiteral("XYTilt");
        modGlobalMethods::ShowModalCentered(formXYMessages::instance(), this);
        App::DoEvents();
    }, standardGuard(this));
}

// ---------------------------------------------------------------- line thickness

int formXY::DSThicknessWalkRows(bool onLine, int maxRows)
{
    // Result of a fast walk down from the row below imVY: 1 when a pixel matching onLine was
    // found, 0 when the rows ran out first, -1 when no walk was possible. The -1 stands until the
    // walk completes, and the caller then falls back to its single-row step.
    int r = -1;
    modGlobalMethods::guard(QStringLiteral("formXY: DSThicknessWalkRows"), [&] {
        const int start = modGeneral::imVY + 1;
        // Rows left below the current one, limited by the shorter of the stated image height and
        // the real bitmap, so the run never reads past either. At the bottom this is 0 or less and
        // the result stays -1.
        const int room = std::min(modGeneral::iImageHeight, static_cast<int>(bmpGetPixel.height())) - start;
        if (maxRows <= 0 || room < 1 || start < 0 || modGeneral::imVX < 0 || modGeneral::imVX >= bmpGetPixel.width())
            return;
        // Recentres the box on imVX and imVY without drawing it. It must run before the pixel run,
        // which starts from the box's place, and again after imVY has moved.
        auto place = [] {
            modGeneral::imScaleLeft = modGeneral::imVX - modGeneral::iIMWidthHalf;
            modGeneral::imScaleTop = modGeneral::imVY - modGeneral::iIMHeightHalf;
        };
        const int n = std::min(room, maxRows);
        modGeneral::imVY = start;
        place();
        const int k = IMGetPixel3Run(n, onLine);
        // A run count below n is the offset of the match; a count of n means no match. From imVY
        // 99, start is 100: a count of 7 puts imVY on row 107 and returns 1. With n at 50 and no
        // match, imVY ends on 149, the last row tested, so the next call resumes at 150 without
        // skipping a row.
        modGeneral::imVY = start + std::min(k, n - 1);
        place();
        r = k < n ? 1 : 0;
    }, standardGuard(this));
    return r;
}

// Measures the data line, and for grid filter 3 the grid line too, by walking down from the
// flat-spot icon to the first pixel on the line and on to the first pixel off it. A failure zeroes
// the thicknesses and sets iLocalExit to 2, which stops DSConfirmSetup. Each icon should sit above
// its line, because the count starts below the icon.
void formXY::DSMeasureThickness()
{
    modGlobalMethods::guard(QStringLiteral("formXY: DSMeasureThickness"), [&] {
        using namespace modXY;
        const int type = modSettingsXY::iXYScanModeType;
        // These scan types and mode 4, or a request to ignore thickness, need no measurement. The
        // setup grid is still drawn, as it is after a successful one.
        if (type == 3 || type == 4 || type == 5 || modSettingsXY::iXYScanModeValue == 4 || bIgnoreThickness) {
            iLineThickness = 0;
            DrawSetupGrid();
            return;
        }
        QLabel* label = LabelXYMessageMain();
        // The measuring text replaces the label for a while, so the exits below put this text
        // back.
        const QString kept = label->text();
        auto enableAll = [&] {
            ButtonXYDigitize()->setEnabled(true);
            ButtonXYErase()->setEnabled(true);
            ButtonXYAdd()->setEnabled(true);
        };
        // Undoes a partial result: when the grid pass fails, the data thickness already stored is
        // discarded as well. Setting iLocalExit to 2 is what stops the caller.
        auto clearAll = [&] {
            iLineThickness = 0;
            iDataLineThickness = 0;
            iGridLineThickness = 0;
            iLocalExit = 2;
            label->setText(kept);
        };
        // Forgets an Esc pressed earlier; otherwise the leftover 27 would cancel the walk on its
        // first step.
        modGeneral::iKKFlag = 0;
        modGeneral::imVX = iXPosFlat;
        modGeneral::imVY = iYPosFlat;
        IMMoveWithCrosshair();

        // Go means carry on, or found when a walk returns it. Closing means the form is shutting
        // down, DataFail and GridFail that the line was not found, and BoxFail that the box centre
        // left the bitmap.
        enum class Step { Go, Closing, DataFail, GridFail, BoxFail };
        bool gridPass = false;
        // Events before every paced step; without a pace (benchmarks) every few milliseconds.
        const int paceMs = xysetup::ThicknessPaceMs();
        QElapsedTimer sinceEvents;
        sinceEvents.start();
        bool firstStep = true;
        unsigned rows = 0;
        // Without a pace the walk moves only the box's place (all the pixel test reads) and fills
        // its picture before events go through and where the walk stops, so nothing paints or
        // reads a picture behind the place.
        bool boxBehind = false;
        auto catchUp = [&] {
            if (boxBehind)
                IMMoveWithoutCrosshair();
            boxBehind = false;
        };
        // Moves down one row and tells whether the pixel there may be read. Events are handled
        // before iLocalExit is tested, so a close request that arrives during them is seen at
        // once.
        auto step = [&]() -> Step {
            // Without a pace the clock is looked at once in 64 rows, and events run if at least 5
            // ms have passed. The very first step always handles them, so the waiting text can
            // appear.
            if (paceMs > 0 || firstStep || ((++rows & 63) == 0 && sinceEvents.elapsed() >= 5)) {
                catchUp();
                App::DoEvents();
                sinceEvents.restart();
                firstStep = false;
            }
            if (iLocalExit == 1) {
                label->setText(kept);
                ButtonXYDigitize()->setEnabled(true);
                return Step::Closing;
            }
            ++modGeneral::imVY;
            if (paceMs > 0) {
                IMMoveWithoutCrosshair();
                App::Delay(paceMs);
            } else {
                modGeneral::imScaleLeft = modGeneral::imVX - modGeneral::iIMWidthHalf;
                modGeneral::imScaleTop = modGeneral::imVY - modGeneral::iIMHeightHalf;
                boxBehind = true;
            }
            // Esc ends either pass as DataFail, the branch of failed() that also clears iKKFlag.
            // Reaching the image bottom is reported separately for the data pass and the grid
            // pass.
            if (modGeneral::iKKFlag == 27 || (!gridPass && modGeneral::imVY >= modGeneral::iImageHeight))
                return Step::DataFail;
            if (gridPass && modGeneral::imVY >= modGeneral::iImageHeight)
                return Step::GridFail;
            // The pixel under test is the centre of the box. The stated image height may differ
            // from the bitmap's, so the position is checked against the bitmap itself before
            // anything is read.
            const int cx = modGeneral::imScaleLeft + modGeneral::iIMWidthHalf;
            const int cy = modGeneral::imScaleTop + modGeneral::iIMHeightHalf;
            if (cx < 0 || cy < 0 || cx >= bmpGetPixel.width() || cy >= bmpGetPixel.height())
                return Step::BoxFail;
            return Step::Go;
        };
        // One pass: the thickness, or the exit that ended it (Go means measured).
        auto pass = [&](int& thickness) -> Step {
            // The data pass starts where the box was already placed; the grid pass first has to
            // move it from the data line to the Flat Grid icon.
            if (gridPass) {
                modGeneral::imVX = iXPosFlatGrid;
                modGeneral::imVY = iYPosFlatGrid;
                IMMoveWithCrosshair();
            }
            label->setText(QStringLiteral("Please Wait") + kCR + QStringLiteral("Measuring Line Thickness...") + kCR
                           + QStringLiteral("(Press Esc to Cancel)"));
            ButtonXYDigitize()->setEnabled(false);
            PBLocateEraser();
            ButtonXYErase()->setEnabled(false);
            App::SetWaitCursor();
            auto walk = [&](bool onLine) -> Step {
                for (;;) {
                    // Without a pace, runs of rows between event rounds; the edges row by row.
                    if (paceMs == 0 && !firstStep && iLocalExit != 1 && modGeneral::iKKFlag != 27) {
                        // Events are handled between runs as well, then the loop starts over,
                        // because they may have set the closing or Esc state that its condition
                        // tests.
                        if (sinceEvents.elapsed() >= 5) {
                            catchUp();
                            App::DoEvents();
                            sinceEvents.restart();
                            continue;
                        }
                        // A negative result drops through to step(), which takes the last move and
                        // picks the right exit. A 0 means this block of up to 4096 rows had no
                        // match, and the loop goes on from where it ended.
                        const int found = DSThicknessWalkRows(onLine, 4096);
                        if (found >= 0) {
                            boxBehind = true;
                            if (found == 1) {
                                catchUp();
                                return Step::Go;
                            }
                            continue;
                        }
                    }
                    const Step s = step();
                    // The order matters: the pixel is read only after step() has returned Go, so
                    // never for a position outside the bitmap.
                    if (s != Step::Go || IMGetPixel3() == onLine) {
                        catchUp();
                        return s;
                    }
                }
            };
            if (const Step s = walk(true); s != Step::Go)
                return s;
            const int first = modGeneral::imVY;
            if (const Step s = walk(false); s != Step::Go)
                return s;
            // First row off the line minus first row on it. If the line starts at row 210 and the
            // first row past it is 216, the thickness is 6. The second walk moves at least one
            // row, so the result is never below 1.
            thickness = modGeneral::imVY - first;
            PBShowCrosshair();
            App::SetArrowCursor();
            return Step::Go;
        };
        // Cleans up by kind of exit. Closing shows no message, since step() has already restored
        // the label and the form is going away.
        auto failed = [&](Step s) {
            if (s == Step::Closing)
                return true;
            if (s == Step::DataFail || s == Step::GridFail) {
                const bool data = s == Step::DataFail;
                if (data)
                    modGeneral::iKKFlag = 0;
                App::SetArrowCursor();
                PBShowCrosshair();
                say(data ? QStringLiteral("Data Line not found. Unable to measure data line thickness.") + kPar
                               + QStringLiteral("Check Data Color and Flat Spot Icon location.")
                         : QStringLiteral("Grid Line not found. Unable to measure grid line thickness.") + kPar
                               + QStringLiteral("Check Grid Color and Flat Grid Icon location."),
                    48, data ? QStringLiteral("Data Line Thickness") : QStringLiteral("Grid Line Thickness"));
                enableAll();
                // Puts the box back on the icon whose pass failed, so the user sees which one to
                // move.
                modGeneral::imVX = data ? iXPosFlat : iXPosFlatGrid;
                modGeneral::imVY = data ? iYPosFlat : iYPosFlatGrid;
                IMMoveWithCrosshair();
                clearAll();
                return true;
            }
            modGeneral::iZoomBoxFlag = 1;
            IMZoomBoxWarning();
            clearAll();
            ButtonXYDigitize()->setEnabled(true);
            return true;
        };

        int data = 0;
        Step s = pass(data);
        if (s != Step::Go) {
            failed(s);
            return;
        }
        iDataLineThickness = data;
        // Kept beside the full thickness: the half value feeds DrawSetupGrid's setup and the
        // Begin/End reach, while the filter check below needs the full one.
        iLineThickness = xysetup::HalfThickness(data);
        if (modSettingsXY::iXYGridFilter == 3) {
            gridPass = true;
            int grid = 0;
            s = pass(grid);
            if (s != Step::Go) {
                failed(s);
                return;
            }
            iGridLineThickness = grid;
        }
        DrawSetupGrid();
        if (modSettingsXY::iXYGridFilter == 3) {
            const QString advice = QStringLiteral("Check Flat Spot and Flat Grid locations, or select another Grid "
                                                  "Line Filter type during the setup process.");
            // Filter 3 tells the lines apart by thickness, so a data line no thicker than the grid
            // line cannot work, and the run is stopped.
            if (iDataLineThickness <= iGridLineThickness) {
                say(QStringLiteral("Thickness Grid Filter requires the Data Line thickness be greater than the Grid "
                                   "Line thickness.")
                        + kPar + advice,
                    64, QStringLiteral("Grid Line Filter"));
                iLocalExit = 2;
                label->setText(kept);
                ButtonXYDigitize()->setEnabled(true);
                return;
            }
            // The divisor is at least 1, because a completed pass never measures less.
            const double ratio = static_cast<double>(iDataLineThickness) / iGridLineThickness;
            // A warning, not a refusal: iLocalExit is left alone and the run may go on.
            // Thicknesses 6 and 5 give 1.20 and warn, while 6 and 4 give exactly 1.5 and pass.
            if (ratio < 1.5) {
                say(QStringLiteral("The Thickness Ratio of the Data Line to the Grid Line is ") + twoDecimals(ratio)
                        + QStringLiteral(".") + kPar
                        + QStringLiteral("This Thickness Ratio may not be sufficient for the Thickness Grid Filter to "
                                         "properly distinguish the Data Line from the Grid Line. ")
                        + advice,
                    64, QStringLiteral("Grid Line Filter"));
                label->setText(kept);
                ButtonXYDigitize()->setEnabled(true);
                return;
            }
        }
        label->setText(kept);
        enableAll();
    }, standardGuard(this));
}

// ---------------------------------------------------------------- Begin and End

void formXY::DSCheckBeginEnd()
{
    // Looks up and down from the Begin and End icons for the edge of the line. If one of the four
    // searches finds none within reach, the XYBeginEnd page opens, and its answer goes back
    // through iMessageReturnFlag1.
    modGlobalMethods::guard(QStringLiteral("formXY: CheckBeginEnd"), [&] {
        using namespace modXY;
        QLabel* label = LabelXYMessageMain();
        const QString kept = label->text();
        // IMGetPixel3 reads through these shared offsets, so they are saved here and put back
        // before the page can open.
        const int keptTXA = iTXA, keptTYA = iTYA;
        const int reach =
            xysetup::BeginEndReach(iDataLineThickness, iLineThickness, modGeneral::iImageHeight);
        label->setText(QStringLiteral("Please Wait") + kCR + QStringLiteral("Testing Begin and End Icon Positions..."));
        ButtonXYDigitize()->setEnabled(false);
        PBLocateEraser();
        ButtonXYErase()->setEnabled(false);
        App::SetWaitCursor();
        App::DoEvents();

        // True when an edge of the line (a pixel off it) lies within reach.
        auto edgeFound = [&](int x, int y0, int dy) {
            // Starts one pixel away from the icon, whose own pixel is not tested. Leaving the
            // bitmap before an edge appears counts as not found.
            for (int i = 1; i <= reach; ++i) {
                const int y = y0 + dy * i;
                if (x < 0 || y < 0 || x >= bmpGetPixel.width() || y >= bmpGetPixel.height())
                    return false;
                // Offsets from the box centre to the pixel wanted, which lets the test reach it
                // without moving the box. With the box's left at 100, a half width of 50 and x at
                // 170, iTXA is 20.
                iTXA = x - modGeneral::imScaleLeft - modGeneral::iIMWidthHalf;
                iTYA = y - modGeneral::imScaleTop - modGeneral::iIMHeightHalf;
                if (!IMGetPixel3())
                    return true;
            }
            return false;
        };
        const bool flags[4] = {edgeFound(iXPosBegin, iYPosBegin, -1), edgeFound(iXPosBegin, iYPosBegin, 1),
                               edgeFound(iXPosEnd, iYPosEnd, -1), edgeFound(iXPosEnd, iYPosEnd, 1)};
        iTXA = keptTXA;
        iTYA = keptTYA;
        label->setText(kept);
        App::SetArrowCursor();
        ButtonXYDigitize()->setEnabled(true);
        ButtonXYErase()->setEnabled(true);
        ButtonXYAdd()->setEnabled(true);
        if (!flags[0] || !flags[1] || !flags[2] || !flags[3]) {
            modMenuVariables::cMessagePage = QStringLiteral("XYBeginEnd");
            modGlobalMethods::ShowModalCentered(formXYMessages::instance(), this);
            App::DoEvents();
        }
    }, standardGuard(this));
}

// ---------------------------------------------------------------- polar confirmation

void formXY::DSConfirmSetupPolar()
{
    // Turns the origin and two (r, angle) icons into the same axis points and values the Cartesian
    // setup uses. The tilt must be settled first, because the X and Y values are computed with
    // sThetaRadians.
    modGlobalMethods::guard(QStringLiteral("formXY: DSConfirmSetupPolar"), [&] {
        using namespace modXY;
        const QString th(QChar(0x00D8));
        const QString title = QStringLiteral("Polar Position Conflict");
        const QString move = QStringLiteral("Please select the appropriate (r, ") + th
                             + QStringLiteral(") Setup Icon, and move to a different location.");
        // 0 means the icons can set both scales. 1 means a vertical component is missing, and
        // other values a horizontal one.
        const int direction = xysetup::PolarDirection(iXPosOrigin, iYPosOrigin, iXPosRTheta1, iYPosRTheta1,
                                                      iXPosRTheta2, iYPosRTheta2);
        if (direction != 0) {
            say(QStringLiteral("At least one of the (r, ") + th + QStringLiteral(") Icons must have a ")
                    + (direction == 1 ? QStringLiteral("Vertical") : QStringLiteral("Horizontal"))
                    + QStringLiteral(" component to properly set the scale") + kPar + move,
                64, title);
            iLocalExit = 2;
            return;
        }
        // Cleared because DSTiltPolar opens no page when the measured tilt is exactly zero; the
        // flag then stays 0 and the setup continues.
        modGeneral::iMessageReturnFlag1 = 0;
        DSTiltPolar();
        iLocalExit = modGeneral::iMessageReturnFlag1;
        if (bTutorialFlag && formTutorial)
            formTutorial->show();
        if (iLocalExit == 2)
            return;
        const int units = modSettingsXY::iXYAngleUnits;
        // Units 1 are degrees and 2 radians. For other units just the origin and the minimum
        // points are set, and the maximum points keep what they held.
        if (units != 1 && units != 2) {
            sXValOrigin = sYValOrigin = 0;
            iXPosXmin = iXPosYmin = iXPosOrigin;
            iYPosXmin = iYPosYmin = iYPosOrigin;
            sXValXmin = sYValYmin = 0;
            return;
        }
        // The X point is the icon farther across, the Y point the icon farther up or down (ties: icon 1).
        const bool x1 = std::abs(iXPosRTheta1 - iXPosOrigin) >= std::abs(iXPosRTheta2 - iXPosOrigin);
        const bool y1 = std::abs(iYPosRTheta1 - iYPosOrigin) >= std::abs(iYPosRTheta2 - iYPosOrigin);
        // With the origin at (100, 400), icon 1 at (300, 380) and icon 2 at (120, 100), X comes
        // from icon 1 (200 across against 20) and Y from icon 2 (300 up against 20). One icon may
        // serve both axes.
        const int xx = x1 ? iXPosRTheta1 : iXPosRTheta2, xy = x1 ? iYPosRTheta1 : iYPosRTheta2;
        const int yx = y1 ? iXPosRTheta1 : iXPosRTheta2, yy = y1 ? iYPosRTheta1 : iYPosRTheta2;
        const double xValue = xysetup::PolarXValue(x1 ? sXValRTheta1 : sXValRTheta2,
                                                   x1 ? sYValRTheta1 : sYValRTheta2, units, sThetaRadians);
        const double yValue = xysetup::PolarYValue(y1 ? sXValRTheta1 : sXValRTheta2,
                                                   y1 ? sYValRTheta1 : sYValRTheta2, units, sThetaRadians);
        const float r1 = x1 ? sXValRTheta1 : sXValRTheta2, r2 = y1 ? sXValRTheta1 : sXValRTheta2;
        // An icon straight across the axis it would scale gives no scale: refused, setup unchanged.
        auto refuseAxis = [&](const QString& axis) {
            say(QStringLiteral("The (r, ") + th + QStringLiteral(") Icons do not set the ") + axis
                    + QStringLiteral(" scale: the Icon used for it lies on the other axis of the graph.") + kPar + move,
                64, title);
            iLocalExit = 2;
        };
        // The value is compared with the radius because a right angle seldom computes to exactly
        // zero. With r at 10, anything up to 0.001 is refused. A radius of 0 is refused too, since
        // both sides are then 0.
        if (xx == iXPosOrigin || std::fabs(xValue) <= 1e-4 * std::fabs(r1)) {
            refuseAxis(QStringLiteral("X"));
            return;
        }
        if (yy == iYPosOrigin || std::fabs(yValue) <= 1e-4 * std::fabs(r2)) {
            refuseAxis(QStringLiteral("Y"));
            return;
        }
        sXValOrigin = sYValOrigin = 0;
        // The origin serves as the low point of both axes, with value 0 on each.
        iXPosXmin = iXPosYmin = iXPosOrigin;
        iYPosXmin = iYPosYmin = iYPosOrigin;
        sXValXmin = sYValYmin = 0;
        iXPosXmax = xx;
        iYPosXmax = xy;
        sXValXmax = myCSng(xValue);
        iXPosYmax = yx;
        iYPosYmax = yy;
        sYValYmax = myCSng(yValue);
    }, standardGuard(this));
}

// Measures the tilt from each icon, averages the two when both are usable, and stores the result
// in sThetaRadians and sThetaDegrees. The tilt page follows unless the measured tilt is exactly
// zero.
void formXY::DSTiltPolar()
{
    modGlobalMethods::guard(QStringLiteral("formXY: DSTiltPolar"), [&] {
        using namespace modXY;
        auto& pv = modGeneral::sPolarVar;
        const int units = modSettingsXY::iXYAngleUnits;
        // -999 marks an icon that gave no tilt. Slots 1 and 2 hold the tilt per icon, 11 the tilt
        // to use, and 12 is 1 when it was measured and 2 when neither icon gave one.
        pv[1] = -999;
        pv[2] = -999;
        pv[12] = 1;
        double t = 0;
        bool m1 = false, m2 = false;
        if (xysetup::PolarIconTilt(sYValRTheta1, units, iXPosRTheta1, iYPosRTheta1, iXPosOrigin, iYPosOrigin, t)) {
            pv[1] = myCSng(t);
            m1 = true;
        }
        if (xysetup::PolarIconTilt(sYValRTheta2, units, iXPosRTheta2, iYPosRTheta2, iXPosOrigin, iYPosOrigin, t)) {
            pv[2] = myCSng(t);
            m2 = true;
        }
        if (m1 && m2) {
            pv[11] = (pv[1] + pv[2]) * 0.5f;
            pv[12] = 1;
            const double diff = std::fabs(static_cast<double>(pv[1]) - pv[2]);
            // The tilts are in radians, so the difference is converted for degree units; 0.017
            // radians is nearly the same limit. Tilts of 0.010 and 0.030 differ by about 1.15
            // degrees, so the caution appears and 0.020 is used.
            if ((units == 1 && diff * kD >= 1) || (units != 1 && diff >= 0.017)) {
                const double f = units == 1 ? kD : 1;
                const QString unit = units == 1 ? QStringLiteral(" Degrees") : QStringLiteral(" Radians");
                say(QStringLiteral("Caution! The measured Tilt Angles do not agree.") + kCR + kCR
                        + QStringLiteral("Icon 1 Tilt = ") + twoDecimals(-pv[1] * f) + unit + kCR
                        + QStringLiteral("Icon 2 Tilt = ") + twoDecimals(-pv[2] * f) + unit + kCR + kCR
                        + QStringLiteral("Average Tilt will be used to estimate Tilt Correction."),
                    64, QStringLiteral("Polar Tilt Correction"));
            }
        } else if (m1) {
            pv[11] = pv[1];
            pv[12] = 1;
        } else if (m2) {
            pv[11] = pv[2];
            pv[12] = 1;
        } else {
            pv[11] = 0;
            // The 2 makes the page open even though the tilt is 0, so an unmeasured tilt is not
            // taken for a measured zero.
            pv[12] = 2;
        }
        sThetaRadians = pv[11];
        sThetaDegrees = myCSng(static_cast<double>(pv[11]) * kD);
        if (sThetaDegrees == 0 && pv[12] == 1)
            return;
        modMenuVariables::cMessagePage = QStringLiteral("XYTiltPolar");
        modGlobalMethods::ShowModalCentered(formXYMessages::instance(), this);
        App::DoEvents();
    }, standardGuard(this));
}
