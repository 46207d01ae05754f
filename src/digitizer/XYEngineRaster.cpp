// The engine's raster and symbol scans: columns swept top to bottom, symbols boxed once.
#include "digitizer/XYDigitizeEngine.h"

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

// Scans the image area column by column for data pixels and stores either each pixel found or, in
// symbol mode, the centre of each symbol. DSDigRaster runs the loop; each pass calls one search,
// which returns after a stored point, at the end of the area, on an exit request or on an aborted
// symbol. The searches share one test position, the base iXA, iYA plus the offsets iTXA, iTYA, and
// leave it where the next call has to go on. Finished symbols are kept as boxes and drawn into a
// mask, so that later columns pass over them.
void Engine::RasterStatus()
{
    const bool turbo = modSettingsXY::iXYSpeed == 0;
    // The two low bits of 100 are clear, so they can carry the mode and the speed: 103 is a symbol
    // scan with turbo, and key & 2 picks out the symbol part.
    const int key = 100 + (modSettingsXY::iXYScanModeValue == 8 ? 2 : 0) + (turbo ? 1 : 0);
    if (key != statusKey_) {
        statusSeen_ = false;
        statusText_ = (key & 2 ? QStringLiteral("Symbol Raster Scan") : QStringLiteral("Standard Raster Scan"))
                      + (turbo ? QStringLiteral(" (Turbo)") : QString());
        statusKey_ = key;
    }
    // Between two event passes nobody else writes the label: one look at it is enough.
    if (!statusSeen_ && H.StatusText() != statusText_) {
        H.SetStatusText(statusText_);
        if (turbo)
            H.SetTurboLabels();
    }
    statusSeen_ = true;
    S.iCountXY6 = 0;
}

// The strict comparisons keep the border row in the scan. Side 1 runs towards smaller y and side 2
// towards larger y.
bool Engine::RasterColumnPassed(int y) const
{
    return (modSettingsXY::iXYLineSide == 1 && y < modXY::iYPosURight)
        || (modSettingsXY::iXYLineSide == 2 && y > modXY::iYPosLLeft);
}

// The searches step before they read a pixel, so a call that follows a stored point does not find
// the same pixel again.
void Engine::RasterAdvance()
{
    modXY::iTYA += modSettingsXY::iXYLineSide == 1 ? -modXY::iXYResolution : modXY::iXYResolution;
    RangeIfShown();
}

// The row offset is taken from iYA because a finished symbol moves the base: with iYPosLLeft 500
// and iYA 480, side 1 sets iTYA to 20 to reach row 500 again.
void Engine::RasterChangeColumn()
{
    modXY::iTYA = (modSettingsXY::iXYLineSide == 1 ? modXY::iYPosLLeft : modXY::iYPosURight) - modXY::iYA;
    modXY::iTXA += modSettingsXY::iXYLineDirection == 1 ? modXY::iXYResolution : -modXY::iXYResolution;
    RangeIfShown();
}

bool Engine::RasterAreaDone(int x) const
{
    return (modSettingsXY::iXYLineDirection == 1 && x > modXY::iXPosURight)
        || (modSettingsXY::iXYLineDirection == 2 && x < modXY::iXPosLLeft);
}

void Engine::DSDigRaster()
{
    S.iCountXY4 = 1;
    S.iSearchVar6 = 0;
    boxes_.clear();
    mask_.clear();
    H.RunStarting();
    modXY::iXYNumOld = modXY::iXYNum;
    const int dir = modSettingsXY::iXYLineDirection, side = modSettingsXY::iXYLineSide;
    if (dir == 1 || dir == 2) {
        if (side == 1 || side == 2) {
            modXY::iXA = dir == 1 ? modXY::iXPosLLeft : modXY::iXPosURight;
            modXY::iYA = side == 1 ? modXY::iYPosLLeft : modXY::iYPosURight;
        }
    }
    modXY::iTXA = modXY::iTYA = 0;
    H.View();
    for (;;) {
        if (modSettingsXY::iXYSpeed > 1)
            DSDigDelay();
        Yield();
        // A search stores at most one point, so testing before each one stops the run once 100000
        // points are held.
        if (modXY::iXYNum > 99999) {
            statusSeen_ = false;
            modGeneral::iMessageButton = H.MsgBox(QStringLiteral("Data Memory Full: ") + kCR + kCR
                                                      + QStringLiteral("Maximum Number of Data Points = ")
                                                      + QString::number(100000) + kCR + kCR
                                                      + QStringLiteral("Save and Clear data from the Options Menu..."),
                                                  48, QStringLiteral("Data Memory Full"));
            break;
        }
        if (S.iLocalExit == 1)
            break;
        if (RasterAreaDone(TestX()))
            break;
        // Read afresh on each pass, so a mode changed during Yield takes effect with the next
        // search.
        const bool symbols = modSettingsXY::iXYScanModeValue == 8;
        if (symbols)
            DSDigSearchRasterSymbol();
        else
            DSDigSearchRaster();
        // SymbolAbort leaves iRasterT1 at 2. The pause is toggled for it, but the loop itself goes
        // on.
        if (symbols && S.iRasterT1 == 2) {
            TogglePause();
            modGeneral::iVSDum = 0;
        }
    }
    S.iCountXY4 = 0;
    modGeneral::imVX = TestX();
    modGeneral::imVY = TestY();
    H.RunEnded();
}

void Engine::DSDigSearchRaster()
{
    RasterStatus();
    Yield();
    for (;;) {
        if (S.iLocalExit == 1)
            return;
        RasterAdvance();
        if (RasterColumnPassed(TestY()))
            RasterChangeColumn();
        // Has to follow the column change, which is what moves x; otherwise a pixel beyond the
        // last column would be tested.
        if (RasterAreaDone(TestX()))
            return;
        DSDigPixelTest();
        if (!IMGetPixel3()) {
            Yield();
            continue;
        }
        Yield();
        H.StorePoint(TestX(), TestY());
        return;
    }
}

// The mask covers the scan area row by row and is allocated on the first call after a clear. A box
// can reach past the last column, since the symbol walk has no column limit, so it is clipped:
// with a mask 201 wide that starts at x 100, a box from 290 to 320 fills cells 190 to 200.
void Engine::MarkBox(const SymbolBox& b)
{
    if (!bits_)
        return;
    if (mask_.empty()) {
        // Only pixels of the scan area are ever tested against the boxes.
        maskX0_ = std::clamp(std::min(modXY::iXPosLLeft, modXY::iXPosURight), 0, width_ - 1);
        maskY0_ = std::clamp(std::min(modXY::iYPosURight, modXY::iYPosLLeft), 0, height_ - 1);
        const int x1 = std::clamp(std::max(modXY::iXPosLLeft, modXY::iXPosURight), 0, width_ - 1);
        const int y1 = std::clamp(std::max(modXY::iYPosURight, modXY::iYPosLLeft), 0, height_ - 1);
        maskW_ = x1 - maskX0_ + 1;
        maskH_ = y1 - maskY0_ + 1;
        mask_.assign(static_cast<std::size_t>(maskW_) * maskH_, 0);
    }
    const int x1 = std::max(b.x1 - maskX0_, 0), x2 = std::min(b.x2 - maskX0_, maskW_ - 1);
    const int y1 = std::max(b.y1 - maskY0_, 0), y2 = std::min(b.y2 - maskY0_, maskH_ - 1);
    // An empty row range simply skips the loop, but an empty column range could give fill_n a
    // start outside the row.
    if (x2 < x1)
        return;
    for (int y = y1; y <= y2; ++y)
        std::fill_n(mask_.begin() + static_cast<std::ptrdiff_t>(y) * maskW_ + x1, x2 - x1 + 1, 1);
}

// Box edges count as inside. A position outside the mask counts as free, and so does every
// position while the mask is empty.
bool Engine::InBox(int x, int y) const
{
    x -= maskX0_;
    y -= maskY0_;
    if (mask_.empty() || x < 0 || y < 0 || x >= maskW_ || y >= maskH_)
        return false;
    return mask_[static_cast<std::size_t>(y) * maskW_ + x] != 0;
}

// The symbol leaves no point and no box, because its sums are locals of the search, which returns
// right after this call.
void Engine::SymbolAbort()
{
    statusSeen_ = false;
    modGeneral::iMessageButton = H.MsgBox(
        QStringLiteral("The current Symbol extends beyond the Upper/Lower Raster Scan limit.") + kCR + kCR
            + QStringLiteral("Current Symbol Aborted."),
        64, QStringLiteral("Raster Symbol Limit"));
    S.iRasterT1 = 2;
}

// Sweeps to a free data pixel and along its run, follows the symbol through the next columns, then
// stores the rounded mean of the gathered pixels. iRasterT1 is 0 while nothing is found, 1 once
// pixels are gathered and 2 after an abort. An exit request part way stores nothing.
void Engine::DSDigSearchRasterSymbol()
{
    RasterStatus();
    // The pause forgets the boxes by clearing the count.
    if (S.iSearchVar6 < 0)
        S.iSearchVar6 = 0;
    // Boxes may overlap, so one cannot be wiped from the mask alone; it is redrawn from the boxes
    // that remain. With three boxes and a count of 0, all are dropped and the mask stays empty.
    if (static_cast<std::size_t>(S.iSearchVar6) != boxes_.size()) {
        boxes_.resize(std::min<std::size_t>(boxes_.size(), static_cast<std::size_t>(S.iSearchVar6)));
        mask_.clear();
        for (const SymbolBox& b : boxes_)
            MarkBox(b);
    }
    S.iRasterT2 = 0;
    S.iRasterT1 = 0;
    const int res = modXY::iXYResolution;
    const bool side1 = modSettingsXY::iXYLineSide == 1;
    // Sums and bounds of the gathered pixels, not a list: a symbol may hold any number.
    std::int64_t count = 0, sumX = 0, sumY = 0;
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    auto gather = [&](int x, int y) {
        if (count == 0) {
            minX = maxX = x;
            minY = maxY = y;
        } else {
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
        ++count;
        sumX += x;
        sumY += y;
    };

    int yStart = 0, yEnd = 0;
    for (;;) {
        Yield();
        if (S.iLocalExit == 1)
            return;
        RasterAdvance();
        if (RasterColumnPassed(TestY())) {
            // Reaching the limit with a run still open means that the symbol is cut off there.
            if (S.iRasterT1 == 1) {
                SymbolAbort();
                return;
            }
            RasterChangeColumn();
        }
        if (RasterAreaDone(TestX()))
            return;
        DSDigPixelTest();
        const int x = TestX(), y = TestY();
        const bool data = IMGetPixel3();
        // Data inside a finished box does not open a symbol, so the sweep runs on through it.
        if (data && !InBox(x, y)) {
            if (S.iRasterT1 == 0) {
                yStart = y;
                S.iRasterT1 = 1;
            }
            gather(x, y);
        }
        if (S.iRasterT1 == 1 && !data)
            break;
    }
    // The sweep stopped on the first row without data; one step back is the last row of the run.
    yEnd = TestY() + (side1 ? res : -res);
    const int resumeX = TestX(), resumeY = yEnd;

    auto backward = [&] {
        modXY::iTYA += side1 ? res : -res;
        RangeIfShown();
    };
    // Each column starts from the row range of the one before and can widen it at either end, but
    // not narrow it. The symbol ends at the first column with no data pixel in that range.
    for (;;) {
        S.iRasterT1 = 0;
        modXY::iTYA = yStart - modXY::iYA;
        modXY::iTXA += modSettingsXY::iXYLineDirection == 1 ? res : -res;
        for (;;) {
            Yield();
            if (S.iLocalExit == 1)
                return;
            backward();
            DSDigPixelTest();
            if (!IMGetPixel3())
                break;
        }
        yStart = TestY() + (side1 ? -res : res);
        modXY::iTYA = yEnd - modXY::iYA;
        for (;;) {
            Yield();
            if (S.iLocalExit == 1)
                return;
            RasterAdvance();
            if (RasterColumnPassed(TestY())) {
                SymbolAbort();
                return;
            }
            DSDigPixelTest();
            if (!IMGetPixel3())
                break;
        }
        yEnd = TestY() + (side1 ? res : -res);
        // Starts one step past yEnd because backward() moves before each test. With side 1,
        // resolution 2, yStart 120 and yEnd 110, six steps test rows 110, 112 and so on to 120.
        modXY::iTYA = yEnd - modXY::iYA + (side1 ? -res : res);
        // One test per resolution step from yEnd back to yStart.
        const int steps = std::abs(yEnd - yStart) / res + 1;
        for (int k = 0; k < steps; ++k) {
            if (S.iLocalExit == 1)
                return;
            backward();
            DSDigPixelTest();
            if (IMGetPixel3()) {
                S.iRasterT1 = 1;
                gather(TestX(), TestY());
            }
        }
        if (S.iRasterT1 != 1)
            break;
    }

    S.iRasterT2 = static_cast<int>(std::min<std::int64_t>(count, 2147483647));
    // count is at least 1 here, since the first sweep breaks out only after it has gathered a
    // pixel.
    const int cx = roundInt(static_cast<double>(sumX) / static_cast<double>(count));
    const int cy = roundInt(static_cast<double>(sumY) / static_cast<double>(count));
    modXY::iTXA = cx - modXY::iXA;
    modXY::iTYA = cy - modXY::iYA;
    const SymbolBox box{minX, maxX, minY, maxY};
    boxes_.push_back(box);
    MarkBox(box);
    S.iSearchVar6 = static_cast<int>(boxes_.size());
    H.StorePoint(cx, cy);
    // Back to the symbol's first column, past its run there (any coordinate, 0 included).
    modXY::iXA = resumeX;
    modXY::iYA = resumeY;
    // With zero offsets, the next search's first step lands just past the run, in the same column.
    modXY::iTXA = modXY::iTYA = 0;
    H.View();
}

} // namespace xydig
