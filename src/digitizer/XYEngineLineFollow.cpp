// The engine's line following: the run loop, its pauses and crossing jumps, and the step
// that finds the next point of the line (one surface, overlap, mid-line).
#include "digitizer/XYDigitizeEngine.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/modGeneral.h"
#include "common/modSettingsXY.h"
#include "common/modXY.h"
#include "digitizer/XYEngineDetail.h"

namespace xydig {

using detail::kCR;
using detail::roundInt;

// Speeds 0 and 1 run without a delay; 2, 3, 4 and 5 wait a little over 2, 20, 100 and 500 ms. The
// wait goes through the host so that a quit request can still end it.
void Engine::DSDigDelay()
{
    const int speed = modSettingsXY::iXYSpeed;
    if (speed < 2)
        return;
    const int w = speed == 2 ? 2 : speed == 3 ? 20 : speed == 4 ? 100 : speed == 5 ? 500 : 0;
    QElapsedTimer t;
    t.start();
    modGeneral::dTimeValue = static_cast<double>(t.msecsSinceReference()) * 1000.0;
    // At most two waits: a quit request ends the event loop at once and must not spin here.
    statusSeen_ = false;
    // The extra millisecond carries the timeout past the test elapsed > w: with w 20 and nothing
    // elapsed yet, the wait is given 21 ms. A wait that ends early gets one more try with the time
    // that is left.
    for (int pass = 0; pass < 2 && t.elapsed() <= w && S.iLocalExit != 1; ++pass)
        H.WaitUntil([&] { return t.elapsed() > w || S.iLocalExit == 1; }, static_cast<int>(w - t.elapsed() + 1));
}

void Engine::AutomaticPause(int reason)
{
    // The reason stays in iSearchVar5 while H.Pause() runs. Afterwards reason 2 leaves 99 there
    // instead of 0, because DSDigAuto pauses at a cyclic turn only while iSearchVar5 is 0; a 0
    // would make it pause again on the next pass.
    S.iSearchVar5 = reason;
    if (S.iPauseFlag == 1)
        S.iCountXY8 = 1;
    S.iPauseFlag = S.iPauseFlag == 0 ? 1 : 0;
    H.Beep();
    statusSeen_ = false;
    H.Pause();
    S.iSearchVar5 = reason == 2 ? 99 : 0;
    H.HideMessageOther();
}

// Carries the run past a crossing along the slope the line had before it. The jump starts from the
// last stored surface point (iSearchX2, iSearchY2) and lands on a new centre with no offset left.
// Clearing the crossing history at the end means five new points must be stored before the
// thickness is judged again.
void Engine::CrossingJump()
{
    DSDigAutoOverlapSlope();
    const double s = modXY::sTemp6;
    // Copied at once, because the neighbour checks IMGetPixel2 and IMGetPixel2A write to sTemp6
    // too.
    const double as = std::abs(s);
    const int d = TestX() - S.iSearchX2;
    // With d = 5 and slope 0.5, J is 20. An iLineThickness of 4 bounds it to 12 and is then added
    // once more, so the test column moves 16 and lies 21 from the last point. The row then moves
    // by 21 * 0.5 * 1.5 = 15.75, rounded to 16.
    int J = as >= 0.95 ? 2 * d : as >= 0.3 ? 4 * d : 6 * d;
    // Bounded by the line thickness both ways: a right-to-left jump is negative.
    const int sign = J < 0 ? -1 : 1;
    if (modXY::iLineThickness > 0 && 3 * modXY::iLineThickness < std::abs(J))
        J = sign * 3 * modXY::iLineThickness;
    if (modXY::iDataLineThickness > 0 && 3 * modXY::iDataLineThickness < std::abs(J))
        J = sign * 3 * modXY::iDataLineThickness;
    S.iSearchVar3 = J;
    if (modSettingsXY::iXYLineDirection == 1)
        modXY::iTXA += J + modXY::iLineThickness;
    else
        modXY::iTXA += J - modXY::iLineThickness;
    RangeIfShown();
    if (PastEnd(TestX()))
        S.iLocalExit = 1;
    // Must follow RangeIfShown, which may have folded the old offset into iYA: the row of the last
    // point is measured from the centre as it stands now.
    modXY::iTYA = S.iSearchY2 - modXY::iYA;
    const int d2 = TestX() - S.iSearchX2;
    const double f = as >= 0.95 ? 1.0 : as >= 0.3 ? 1.5 : 3.0;
    modXY::iTYA += roundInt(d2 * s * f);
    modXY::iXA += modXY::iTXA;
    modXY::iYA += modXY::iTYA;
    modXY::iTXA = modXY::iTYA = 0;
    modGeneral::imVX = modXY::iXA;
    modGeneral::imVY = modXY::iYA;
    RangeIfShown();
    H.View();
    S.iSearchNum = 0;
    S.iSearchVar1 = S.iSearchVar2 = S.iSearchVar3 = 0;
}

// iCountXY3 is 0 on the way out and 1 on the way back. With the begin at 100, iXPosEnd2 at 500 and
// direction 1, column 501 turns direction and side round, and column 99 turns them again and ends
// the run. The two turns leave both settings as they were at the start.
void Engine::CyclicReversal(bool& ended)
{
    const int x = TestX();
    int& dir = modSettingsXY::iXYLineDirection;
    int& side = modSettingsXY::iXYLineSide;
    if (S.iCountXY3 == 1) {
        if ((dir == 1 && x > modXY::iXPosBegin) || (dir == 2 && x < modXY::iXPosBegin)) {
            dir = dir == 1 ? 2 : 1;
            side = side == 1 ? 2 : 1;
            H.MenuCheck();
            ended = true;
        }
        return;
    }
    if ((dir == 1 && x > modXY::iXPosEnd2) || (dir == 2 && x < modXY::iXPosEnd1)) {
        dir = dir == 1 ? 2 : 1;
        side = side == 1 ? 2 : 1;
        S.iCountXY3 = 1;
        H.MenuCheck();
    }
}

void Engine::DSDigAuto()
{
    const int type = modSettingsXY::iXYScanModeType;
    const int mode = modSettingsXY::iXYScanModeValue;
    const int dashed = modSettingsXY::iXYDashedMethod;
    modGeneral::iKKFlag = 0;
    S.iCountXY3 = 0;
    S.iCountXY4 = 1;
    S.iSearchNum = 0;
    S.iSearchVar1 = S.iSearchVar2 = S.iSearchVar3 = S.iSearchVar4 = S.iSearchVar5 = 0;
    H.RunStarting();
    modXY::iXYNumOld = modXY::iXYNum;
    modXY::iXA = modXY::iXPosBegin;
    modXY::iYA = modXY::iYPosBegin;
    if (type == 2)
        H.SemiAutoStarting(0);
    if ((mode == 5 && dashed == 1) || mode == 6) {
        S.iCountXY4 = 99;
        if (mode == 6 && dashed == 2)
            H.ShowMessageOther(QStringLiteral("Move the Mouse to Where You Want to") + kCR
                               + QStringLiteral("Begin Digitizing.") + kCR
                               + QStringLiteral("Press Right Mouse Button to Start"));
        else
            H.ShowMessageOther(QStringLiteral("Move the Mouse to Where You Want to") + kCR
                               + QStringLiteral("Begin Digitizing. Hold Right Mouse Button") + kCR
                               + QStringLiteral("and Move Along Curve to Digitize.") + kCR
                               + QStringLiteral("Release Right Mouse Button to Pause"));
        statusSeen_ = false;
        H.WaitUntil([this] { return modGeneral::iKKFlag == 99 || S.iLocalExit == 1; }, -1);
        // The wait also ends on iLocalExit. The position is taken over in that case too, and the
        // run loop then stops before it searches.
        modXY::iXA = modGeneral::imVX;
        modXY::iYA = modGeneral::imVY;
        S.iCountXY4 = 1;
        modGeneral::iKKFlag = 0;
    }
    auto laySearchWindow = [this](int x, int y) {
        modGeneral::iTemp1 = x;
        modGeneral::iTemp2 = y;
        // Solid and dashed limits get the same rows, so whichever pair a test looks at gives the
        // same window: row 300 with a window of 20 gives 280 and 320. DSDigSearchAuto lays the
        // window anew around each point it stores in scan mode type 2 with dashed method 2.
        modXY::iYPosULim = modXY::iYPosULimDashed = y - modSettingsXY::iXYDashedVertWindow;
        modXY::iYPosLLim = modXY::iYPosLLimDashed = y + modSettingsXY::iXYDashedVertWindow;
        H.ShowCrosshair5();
    };
    if (mode == 5 && dashed == 2) {
        H.HideMessageOther();
        laySearchWindow(modXY::iXPosBegin, modXY::iYPosBegin);
    }
    if (mode == 6 && dashed == 2)
        laySearchWindow(modXY::iXA, modXY::iYA);
    if (type == 2) {
        if (dashed == 1)
            H.ShowMessageOther(QStringLiteral("Hold Right Mouse Button and Move Along") + kCR
                               + QStringLiteral("Curve to Digitize.") + kCR
                               + QStringLiteral("Release Right Mouse Button to Pause"));
        H.SemiAutoStarting(1);
    }
    S.iPup = 0;
    modXY::iTXA = modXY::iTYA = 0;
    H.View();

    auto pastEnd = [this] { return PastEnd(TestX()); };
    for (;;) {
        if (modSettingsXY::iXYSpeed > 1)
            DSDigDelay();
        // Read on each pass, unlike the mode taken before the loop, so that a mode changed during
        // a pause counts from the next step.
        const int modeNow = modSettingsXY::iXYScanModeValue;
        if (modeNow == 2 && modSettingsXY::iXYMultiLine == 1 && modXY::iPauseBarNum > 0) {
            if (modXY::iXYResolution != 1) {
                statusSeen_ = false;
                modGeneral::iMessageButton = H.MsgBox(
                    QStringLiteral("Digitizing Resolution must be set to 1 Scanner Unit to recognize Pause Bars.")
                        + kCR + kCR + QStringLiteral("Digitizing Resolution has been changed to 1 Scanner Unit."),
                    64, QStringLiteral("Digitizing Resolution"));
                // A bar catches the run only on its exact column. With a resolution of 3 a run
                // from column 100 tests 103 and 106 and would step over a bar at 104.
                modXY::iXYResolution = 1;
                H.MenuCheck();
            }
            // The bar reaches this many rows both ways, and at least 5: a line thickness of 1
            // gives 5, a thickness of 4 gives 12.
            modXY::iPauseBarHeight = 3 * modXY::iLineThickness > 5 ? 3 * modXY::iLineThickness : 5;
            for (int k = 0; k <= 9; ++k) {
                // Unplaced bars sit at (0, 0): only placed ones catch the run.
                if (modXY::iXPosPauseBar[k] == 0 && modXY::iYPosPauseBar[k] == 0)
                    continue;
                const int x = TestX(), y = TestY();
                if (x == modXY::iXPosPauseBar[k] && y >= modXY::iYPosPauseBar[k] - modXY::iPauseBarHeight
                    && y <= modXY::iYPosPauseBar[k] + modXY::iPauseBarHeight)
                    AutomaticPause(1);
            }
        }
        // iSearchVar3 is 1 when DSDigAutoOverlap saw the thickness change. The run pauses there,
        // and the thickness history is dropped so that widths from before the pause are not
        // compared with those after it.
        if (modeNow == 2 && modSettingsXY::iXYMultiLine == 2 && S.iSearchVar3 == 1) {
            AutomaticPause(1);
            S.iSearchNum = 0;
            S.iSearchVar5 = 0;
            S.iSearchVar1 = S.iSearchVar2 = S.iSearchVar3 = 0;
        }
        // Here iSearchVar3 is 1 as long as the line looks more than 1.5 times as thick as before,
        // and the run goes on column by column without storing points. It becomes 2 when that
        // ends, and only then is the jump made.
        if (modeNow == 2 && modSettingsXY::iXYMultiLine == 3 && S.iSearchVar3 == 2)
            CrossingJump();
        // With 99999 points one more may still be stored; at 100000 the run ends.
        if (modXY::iXYNum > 99999) {
            statusSeen_ = false;
            modGeneral::iMessageButton = H.MsgBox(
                QStringLiteral("Data Memory Full: Maximum number of digitized data points is ")
                    + QString::number(100000) + QStringLiteral(".") + kCR + kCR
                    + QStringLiteral("Save and Clear Current data from the Options Menu to continue digitizing."),
                48, QStringLiteral("Data Memory Full"));
            break;
        }
        if (S.iLocalExit == 1)
            break;
        if (modeNow != 3 && modeNow != 6 && pastEnd())
            break;
        if (modeNow == 3) {
            bool ended = false;
            CyclicReversal(ended);
            if (ended)
                break;
        }
        if (modSettingsXY::iXYCyclicReverse == 2 && S.iCountXY3 == 1 && S.iSearchVar5 == 0)
            AutomaticPause(2);
        if (modSettingsXY::iXYScanModeType == 1 && modeNow != 6 && pastEnd())
            break;
        // Each step starts its search afresh: no rows tried yet, a first leg of 5 rows and no way
        // back to make. Values left from the column before would send the search to the wrong
        // rows.
        S.iDumCTT = 0;
        S.iDumCTN = 5;
        S.iCountXY1 = 0;
        DSDigSearchAuto();
        // The step found its surface on a limit line and stored nothing: iDFL 1 means the upper
        // limit, 2 the lower. The step search moves to the next column and looks away from that
        // limit.
        if (S.iDFL == 1) {
            S.iDFL = 0;
            DSDigSearchDownStep();
        }
        if (S.iDFL == 2) {
            S.iDFL = 0;
            DSDigSearchUpStep();
        }
    }
    S.iCountXY4 = 0;
    modGeneral::imVX = TestX();
    modGeneral::imVY = TestY();
    H.RunEnded();
}

// ---------------------------------------------------------------- line-following step

int Engine::PointDepth() const
{
    // A bar's value is its edge, so its point lies on the bar's first row, one in from the
    // outside row the search stops on; bars are followed with no thickness correction.
    return modSettingsXY::iXYScanModeValue == 4 ? 1 : modXY::iLineThickness;
}

// One step of the run: find the line in the test column, climb to the outside row of the followed
// surface, store a point there and leave the test position at the place predicted for the next
// column. Each iLocalExit test returns without a point, as the waits inside RangeIfShown can end
// with a quit.
void Engine::DSDigSearchAuto()
{
    S.iCountXY6 = 0;
    {
        const bool turbo = modSettingsXY::iXYSpeed == 0;
        // The key packs semi-auto (4), direction 1 (2) and turbo (1), so semi-auto turbo in
        // direction 1 is 7. The text is built anew only when the key changes, and compared with
        // the shown one only after statusSeen_ was cleared.
        const int key = (modSettingsXY::iXYScanModeType == 2 ? 4 : 0) + (modSettingsXY::iXYLineDirection == 1 ? 2 : 0)
                        + (turbo ? 1 : 0);
        if (key != statusKey_) {
            statusSeen_ = false;
            const QString middle = key & 4 ? QStringLiteral("Semi-Auto Line Follow") : QStringLiteral("Automatic Line Follow");
            statusText_ = Arrows(middle) + (turbo ? QStringLiteral(" (Turbo)") : QString());
            statusKey_ = key;
        }
        if (!statusSeen_ && H.StatusText() != statusText_) {
            H.SetStatusText(statusText_);
            if (turbo)
                H.SetTurboLabels();
        }
        statusSeen_ = true;
    }
    DSDigPixelTest();
    // A start already on the line skips the search and goes straight to the climb. Otherwise the
    // search begins towards the outside: upwards for side 1, downwards for side 2.
    bool climb = IMGetPixel3();
    bool up = modSettingsXY::iXYLineSide == 1;
    for (;;) {
        if (!climb) {
            bool found = false;
            const int len = S.iDumCTN;
            for (int k = 1; k <= len; ++k) {
                Yield();
                ++S.iDumCTT;
                if (up) {
                    --modXY::iTYA;
                    ++S.iCountXY1;
                } else {
                    ++modXY::iTYA;
                    --S.iCountXY1;
                }
                RangeIfShown();
                if (S.iLocalExit == 1)
                    return;
                const int row = TestY();
                // Downwards the limit has a row of slack: with iYPosLLim 400, row 401 is still
                // tested and row 402 turns the search round. The vertical search moves the test
                // position itself, so the pixel test below judges the place where it stopped.
                if (up) {
                    if (AtUpper(row))
                        DSDigSearchDown();
                } else if (row > modXY::iYPosLLim + 1 || row > modXY::iYPosLLimDashed + 1) {
                    DSDigSearchUp();
                }
                DSDigPixelTest();
                if (IMGetPixel3()) {
                    found = true;
                    break;
                }
            }
            if (!found) {
                // The legs alternate and grow, and each begins at the far end of what was searched
                // on its side. From offset 0 going up: 5 rows to -5, back to 0, 10 rows to 10,
                // back to -5, 15 rows to -20, back to 10, 30 rows to 40. iDumCTT is the total so
                // far (5, 15, 30, 60), which is also the way back.
                S.iDumCTN = S.iDumCTT == S.iDumCTN ? 2 * S.iDumCTT : S.iDumCTT;
                if (up) {
                    modXY::iTYA += S.iDumCTT;
                    S.iCountXY1 = -S.iDumCTT;
                } else {
                    modXY::iTYA -= S.iDumCTT;
                    S.iCountXY1 = S.iDumCTT;
                }
                RangeIfShown();
                if (S.iLocalExit == 1)
                    return;
                DSDigPixelTest();
                found = IMGetPixel3();
            }
            if (!found) {
                up = !up;
                continue;
            }
            climb = true;
        }
        // Climb to the outside row of the followed surface.
        Yield();
        DSDigPixelTest();
        if (!IMGetPixel3()) {
            // The start of the climb holds no data after all, so the search takes over again, this
            // time inward first: down for side 1, up for side 2.
            climb = false;
            up = modSettingsXY::iXYLineSide != 1;
            continue;
        }
        // The climb stops on the first row without data, one row outside the line. The rows taken
        // from TestY() below rely on this: they are surface rows just off the line, not on it.
        for (;;) {
            if (AtUpper(TestY()))
                DSDigSearchDownStep();
            if (AtLower(TestY()))
                DSDigSearchUpStep();
            modXY::iTYA += modSettingsXY::iXYLineSide == 1 ? -1 : 1;
            RangeIfShown();
            if (S.iLocalExit == 1)
                return;
            DSDigPixelTest();
            if (!IMGetPixel3())
                break;
        }
        S.iCountXY6 = 1;
        break;
    }

    Yield();
    bool endOfStep = false;
    // The crossing test waits for five points since the last reset, the number
    // DSDigAutoOverlapSlope needs for its slope.
    if (modSettingsXY::iXYScanModeValue == 2 && (modSettingsXY::iXYMultiLine == 2 || modSettingsXY::iXYMultiLine == 3)
        && S.iSearchNum >= 5) {
        DSDigAutoOverlap();
        // With iXYMultiLine 2 the step ends without a point and the run loop pauses. With 3 it
        // returns at once: DSDigAutoOverlap has already set the next column, which the end of the
        // step would overwrite.
        if (modSettingsXY::iXYMultiLine == 2 && S.iSearchVar3 == 1)
            endOfStep = true;
        else if (modSettingsXY::iXYMultiLine == 3 && (S.iSearchVar3 == 1 || S.iSearchVar3 == 2))
            return;
        if (S.iLocalExit == 1)
            return;
    }
    if (!endOfStep && (S.iCountXY6 == 2 || S.iSearchVar4 == 1))
        endOfStep = true;

    if (!endOfStep) {
        const int side = modSettingsXY::iXYLineSide;
        // iYATemp is the row of the point, iYATemp2 the outside row the following goes by. On side
        // 1, outside row 199 with a line thickness of 2 gives a point on row 201. DSDigSearchMid
        // puts the test position back on the outside row before it returns, so TestY() is still
        // right below.
        if (modSettingsXY::iXYPointMethod == 2 || modSettingsXY::iXYPointMethod == 3)
            DSDigSearchMid();
        else
            modXY::iYATemp = TestY() + (side == 1 ? PointDepth() : -PointDepth());
        modXY::iYATemp2 = TestY();
        modXY::iXATemp = TestX();

        // A surface on or past a limit is the limit line itself, not data. The row is put one
        // inside it, so an upper limit of 50 gives 51, and iDFL tells the run loop which step
        // search must go on from there.
        int& r = modXY::iYATemp2;
        if (r <= modXY::iYPosULim) {
            r = modXY::iYPosULim + 1;
            S.iDFL = 1;
            endOfStep = true;
        } else if (r <= modXY::iYPosULimDashed) {
            r = modXY::iYPosULimDashed + 1;
            S.iDFL = 1;
            endOfStep = true;
        } else if (r >= modXY::iYPosLLim) {
            r = modXY::iYPosLLim - 1;
            S.iDFL = 2;
            endOfStep = true;
        } else if (r >= modXY::iYPosLLimDashed) {
            r = modXY::iYPosLLimDashed - 1;
            S.iDFL = 2;
            endOfStep = true;
        }
        if (endOfStep)
            RangeIfShown();
    }

    if (!endOfStep) {
        // Store the point.
        H.StorePoint(modXY::iXATemp, modXY::iYATemp);
        // Five slots hold the surface rows of the last five points. Their number is kept with them
        // because points 7 and 12 share slot 2.
        if (modXY::iXYNum >= 1)
            surface_[modXY::iXYNum % 5] = {modXY::iXYNum, modXY::iXATemp, modXY::iYATemp2};
        ++S.iSearchNum;
        const int type = modSettingsXY::iXYScanModeType;
        if (type == 2 && modSettingsXY::iXYDashedMethod == 1)
            modGeneral::iVSDum2 = 0;
        S.iSearchX2 = modXY::iXATemp;
        S.iSearchY2 = modXY::iYATemp2;
        if (type == 2 && modSettingsXY::iXYDashedMethod == 2) {
            modGeneral::iTemp1 = modXY::iXATemp;
            modGeneral::iTemp2 = modXY::iYATemp;
            modXY::iYPosULim = modXY::iYPosULimDashed = modXY::iYATemp - modSettingsXY::iXYDashedVertWindow;
            modXY::iYPosLLim = modXY::iYPosLLimDashed = modXY::iYATemp + modSettingsXY::iXYDashedVertWindow;
            H.ShowCrosshair5();
        }

        // Slope estimate and next position.
        const int side = modSettingsXY::iXYLineSide;
        const int res = modXY::iXYResolution;
        ++S.iPup;
        // The first point of a run has nothing to compare with. Later the slope is in whole rows
        // per column, so a rise of one row in four columns counts as flat, and an unchanged column
        // is kept out of the division.
        if (S.iPup <= 1)
            S.iYSlopeM = 0;
        else if (modXY::iXATemp != S.iXAOld)
            S.iYSlopeM = roundInt(static_cast<double>(modXY::iYATemp2 - S.iYAOld) / (modXY::iXATemp - S.iXAOld));
        // The four factors lean the prediction towards the followed surface while scaling it to
        // the resolution. With 3 rows per column and resolution 2, side 1 predicts 5 rows down
        // instead of 6, or 7 up when the line rises; side 2 does the reverse, 7 down or 5 up.
        if (side == 1 && S.iYSlopeM >= 1)
            S.iYSlopeM = roundInt(S.iYSlopeM * 0.85 * res);
        if (side == 2 && S.iYSlopeM >= 1)
            S.iYSlopeM = roundInt(S.iYSlopeM * 1.15 * res);
        if (side == 1 && S.iYSlopeM <= -1)
            S.iYSlopeM = roundInt(S.iYSlopeM * 1.15 * res);
        if (side == 2 && S.iYSlopeM <= -1)
            S.iYSlopeM = roundInt(S.iYSlopeM * 0.85 * res);
        if (modSettingsXY::iXYLineAlgorithm == 2)
            S.iYSlopeM = 0;
        S.iXAOld = modXY::iXATemp;
        S.iYAOld = modXY::iYATemp2;
        modXY::iXATemp += modSettingsXY::iXYLineDirection == 1 ? res : -res;
        // The predicted row counts only while it stays strictly inside both limit pairs.
        int base = modXY::iYATemp2;
        if (S.iYSlopeM != 0) {
            const int predicted = base + S.iYSlopeM;
            if (predicted > std::max(modXY::iYPosULim, modXY::iYPosULimDashed)
                && predicted < std::min(modXY::iYPosLLim, modXY::iYPosLLimDashed))
                base = predicted;
        }
        // Starting two rows inside the surface makes it likely that the next column begins on the
        // line, so that the climb can start without a search.
        modXY::iYATemp2 = base + (side == 1 ? 2 : -2);
        if (type == 2 && modSettingsXY::iXYDashedMethod == 1)
            modXY::iYATemp2 = S.imVYTemp;
    }

    // End of the step.
    if (S.iSearchVar4 == 1) {
        S.iSearchVar4 = 0;
        return;
    }
    // Offsets are counted from the centre, which may have moved during the step, so they are
    // worked out last.
    modXY::iTXA = modXY::iXATemp - modXY::iXA;
    modXY::iTYA = modXY::iYATemp2 - modXY::iYA;
}

int Engine::WalkAcross()
{
    // Inward from the outside row to the first row past the line that holds no data.
    const int inward = modSettingsXY::iXYLineSide == 1 ? 1 : -1;
    // Moves before it tests, as the outside row itself holds no data. For side 1 and a line on
    // rows 200 to 203 the walk goes from 199 to 204, so the distance is one more than the
    // thickness.
    do {
        modXY::iTYA += inward;
        RangeIfShown();
    } while (IMGetPixel3());
    return TestY();
}

void Engine::BackOnOutsideRow(int keepYA, int keepTYA)
{
    // Both ways give the same pixel; after a re-centring the offset is folded in.
    if (!S.bSearchFlag) {
        modXY::iYA = keepYA;
        modXY::iTYA = keepTYA;
    } else {
        modXY::iYA = keepYA + keepTYA;
        modXY::iTYA = 0;
        H.View();
    }
}

void Engine::DSDigAutoOverlap()
{
    const int keepYA = modXY::iYA, keepTYA = modXY::iTYA;
    const int s = TestY();
    const int e = WalkAcross();
    // During a crossing iSearchVar1 keeps the thickness from before it, so that the merged columns
    // are compared with the single line and not with each other.
    if (S.iSearchVar3 != 1)
        S.iSearchVar1 = S.iSearchVar2;
    S.iSearchVar2 = std::abs(e - s);
    BackOnOutsideRow(keepYA, keepTYA);
    // The first measurement has no earlier one to be compared with; iSearchVar1 is then 0 and must
    // not divide.
    if (S.iSearchNum > 0 && S.iSearchVar1 >= 1) {
        // A width of 5 followed by 9 gives 1.8 and counts as a crossing, as does 5 followed by 3,
        // which gives 0.6. Anything from 2/3 to 1.5 is taken as the same line.
        const double r = static_cast<double>(S.iSearchVar2) / S.iSearchVar1;
        const bool crossed = r > 1.5 || r < 2.0 / 3.0;
        if (modSettingsXY::iXYMultiLine == 2) {
            if (crossed)
                S.iSearchVar3 = 1;
        } else if (modSettingsXY::iXYMultiLine == 3) {
            if (crossed) {
                S.iSearchVar3 = 1;
                modXY::iTXA += modSettingsXY::iXYLineDirection == 1 ? modXY::iXYResolution : -modXY::iXYResolution;
                RangeIfShown();
                if (PastEnd(TestX())) {
                    S.iLocalExit = 1;
                    return;
                }
            }
            // From 5 to 9 the state becomes 1 and the run moves on one column. When a later column
            // measures 6 the ratio is 1.2 and the state becomes 2, which calls for the jump. A
            // line that gets thinner goes to 2 at once.
            if (S.iSearchVar3 == 1)
                S.iSearchVar3 = r > 1.5 ? 1 : 2;
        }
    }
}

void Engine::DSDigSearchMid()
{
    const int keepYA = modXY::iYA, keepTYA = modXY::iTYA;
    // Cleared before the walk, so that the flag tells BackOnOutsideRow of a re-centring made from
    // here on.
    S.bSearchFlag = false;
    const int s = TestY();
    const int e = WalkAcross();
    if (modSettingsXY::iXYPointMethod == 2) {
        const int D = modXY::iYPosDivider;
        // Takes the surface farther from the divider; a tie goes to s. With the divider on row
        // 300, 199 and 204 give 199 and side 1, while 399 and 404 give 404 and side 2. The side is
        // stored in the settings, so the next steps follow that surface.
        int row = std::abs(s - D) >= std::abs(e - D) ? s : e;
        if (row <= D) {
            row += PointDepth();
            if (modSettingsXY::iXYLineSide != 1) {
                modSettingsXY::iXYLineSide = 1;
                H.MenuCheck();
            }
        }
        if (row > D) {
            row -= PointDepth();
            if (modSettingsXY::iXYLineSide != 2) {
                modSettingsXY::iXYLineSide = 2;
                H.MenuCheck();
            }
        }
        modXY::iYATemp = row;
    } else {
        // Both rows lie one outside the line, so their mean is its middle: 199 and 205 around rows
        // 200 to 204 give 202.
        modXY::iYATemp = roundInt(0.5 * (s + e));
    }
    BackOnOutsideRow(keepYA, keepTYA);
}

bool Engine::FollowedLineAt(int n, double& x, double& y)
{
    // Where two lines meet at a shallow angle they merge over many columns before the
    // thickness test sees a crossing, and the middle of the merged pair leans towards the
    // other line: the jump would follow its slope. The followed surface keeps to the
    // followed line, so mid-line runs take the slope there.
    if (modSettingsXY::iXYPointMethod == 3 && n >= 1) {
        const SurfacePoint& p = surface_[n % 5];
        // A slot may still hold an older point, or none; the host's position is used then.
        if (p.n == n) {
            x = p.x;
            y = p.row;
            return true;
        }
    }
    return H.PointImagePosition(n, x, y);
}

void Engine::DSDigAutoOverlapSlope()
{
    if (S.iSearchNum < 5)
        return;
    // Zeroed first, so that an early return below leaves a flat slope and not the one of an
    // earlier crossing.
    modXY::sTemp4 = modXY::sTemp5 = modXY::sTemp6 = 0;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // Image positions in double: view positions are rounded and shared by several
    // columns when the view is reduced.
    if (!FollowedLineAt(modXY::iXYNum - 4, x0, y0) || !FollowedLineAt(modXY::iXYNum - 1, x1, y1))
        return;
    modXY::sTemp4 = static_cast<float>(x0);
    modXY::sTemp5 = static_cast<float>(y0);
    if (std::abs(x1 - x0) < 1e-9)
        return; // no slope across one column: the jump goes flat
    modXY::sTemp6 = static_cast<float>((y1 - y0) / (x1 - x0));
}

} // namespace xydig
