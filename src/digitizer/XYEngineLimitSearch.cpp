// The engine's vertical limit searches: step by step down or up each column between the
// upper and lower limit lines.
#include "digitizer/XYDigitizeEngine.h"

#include "common/modGeneral.h"
#include "common/modSettingsXY.h"
#include "common/modXY.h"

namespace xydig {

// dir is the way the next search will run: 1 after the upper limit, -1 after the lower. The test
// offset moves one resolution along the line direction. False means the new column lies past the
// end and iLocalExit is set, so the caller must not search on.
bool Engine::StepSearchStart(int dir)
{
    Status(Arrows(dir > 0 ? QStringLiteral("Upper Limit/No Data/Bypass/X Step")
                          : QStringLiteral("Lower Limit/No Data/Bypass/X Step")));
    const int mode = modSettingsXY::iXYScanModeValue;
    // With dashed method 1, iVSDum2 lets the run turn round once; DSDigSearchAuto clears it after
    // a stored point in scan mode type 2. The turn must come before the step in x below, which
    // already uses the new direction.
    if (mode == 6 && (modGeneral::iVSDum2 == 0 || modSettingsXY::iXYDashedMethod == 2)) {
        int& d = modSettingsXY::iXYLineDirection;
        int& side = modSettingsXY::iXYLineSide;
        d = d == 1 ? 2 : 1;
        side = side == 1 ? 2 : 1;
        modGeneral::iVSDum2 = 1;
        if (modSettingsXY::iXYSpeed != 0) {
            H.Beep();
            Status(Arrows(dir > 0 ? QStringLiteral("Contour Upper Limit... Dir/Side Changed")
                                  : QStringLiteral("Contour Lower Limit... Dir/Side Changed")));
            H.MenuCheck();
        }
        if (modSettingsXY::iXYDashedMethod == 2) {
            S.iSearchVar5 = 3;
            modXY::iXA = S.iXAOld;
            if (dir > 0)
                modXY::iYA = S.iYAOld;
            modXY::iTXA = modXY::iTYA = 0;
            modGeneral::imVX = modXY::iXA;
            modGeneral::imVY = modXY::iYA;
            H.View2();
            TogglePause();
            modGeneral::iVSDum = 0;
            S.iMouseButton = 0;
            S.iSearchVar5 = 0;
            H.HideMessageOther();
        }
    }
    modXY::iTXA += modSettingsXY::iXYLineDirection == 1 ? modXY::iXYResolution : -modXY::iXYResolution;
    RangeIfShown();
    if (mode != 6 && PastEnd(TestX())) {
        S.iLocalExit = 1;
        return false;
    }
    if (modSettingsXY::iXYScanModeType == 1 && modSettingsXY::iXYSpeed != 0)
        H.ShowCrosshair3();
    return true;
}

void Engine::VerticalSearch(int dir)
{
    // A search that meets the other limit hands over to the other step search, which runs
    // to its end and gives the pixel back to this one. The hand-offs alternate, so the
    // chain is a count: depth searches wait below the running one.
    std::int64_t depth = 0;
    // Set when a search gives its pixel back: the waiting search must judge that same row, without
    // moving first. Say down meets the lower limit (depth 1) and up meets the upper one (depth 2).
    // A pixel accepted going down is then judged for up, and again for down, before depth 0 lets
    // it out.
    bool retest = false;
    for (;;) {
        if (!retest) {
            Yield();
            if (S.iLocalExit == 1)
                return;
            modXY::iTYA += dir;
            RangeIfShown();
            const int y = TestY();
            if (dir > 0 ? AtLower(y) : AtUpper(y)) {
                if (!StepSearchStart(-dir))
                    return;
                ++depth;
                dir = -dir;
                continue;
            }
        }
        retest = false;
        if (modSettingsXY::iXYScanModeValue != 6 && PastEnd(TestX())) {
            S.iLocalExit = 1;
            return;
        }
        DSDigPixelTest();
        if (IMGetPixel3()) {
            const int y = TestY();
            // A row is refused when it lies at or beyond both limit lines. Going down with
            // iYPosLLim 400 and iYPosLLimDashed 380, row 390 passes this test and row 400 does
            // not.
            const bool accepted = dir > 0 ? !(y >= modXY::iYPosLLim && y >= modXY::iYPosLLimDashed)
                                          : !(y <= modXY::iYPosULim && y <= modXY::iYPosULimDashed);
            if (accepted) {
                if (depth == 0)
                    return;
                --depth;
                dir = -dir;
                retest = true;
            }
        }
    }
}

void Engine::DSDigSearchDownStep()
{
    if (StepSearchStart(1))
        VerticalSearch(1);
}

void Engine::DSDigSearchUpStep()
{
    if (StepSearchStart(-1))
        VerticalSearch(-1);
}

void Engine::DSDigSearchDown()
{
    Status(Arrows(QStringLiteral("Upper Limit Found... Moving Down")));
    // iCountXY1 holds the way back to the last row searched on the other side: after 7 rows up
    // from offset 0 it is 7, and -7 + 7 gives 0. Being a distance, it stays right when
    // RangeIfShown re-centres.
    modXY::iTYA += S.iCountXY1;
    RangeIfShown();
    modXY::iTYA += 1;
    RangeIfShown();
    S.iCountXY1 = 0;
    VerticalSearch(1);
}

void Engine::DSDigSearchUp()
{
    Status(Arrows(QStringLiteral("Lower Limit Found... Moving Up")));
    modXY::iTYA += S.iCountXY1;
    RangeIfShown();
    modXY::iTYA -= 1;
    RangeIfShown();
    S.iCountXY1 = 0;
    VerticalSearch(-1);
}

} // namespace xydig
