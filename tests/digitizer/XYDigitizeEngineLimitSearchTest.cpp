// The vertical limit searches on small drawn columns: which data pixel a search takes after
// a hand-off, where the resumed searches start, and the contour reversal at each limit.
#include "XYDigitizeFixture.h"

namespace {

QImage whiteWith(int w, int h, const std::vector<QPoint>& dots)
{
    QImage im(w, h, QImage::Format_RGB32);
    im.fill(Qt::white);
    for (const QPoint& p : dots)
        im.setPixel(p, qRgb(0, 0, 0));
    return im;
}

int testX() { return modXY::iXA + modXY::iTXA; }
int testY() { return modXY::iYA + modXY::iTYA; }

} // namespace

// A search that met one limit hands over to the other step search; when that comes back on
// a data pixel, the first search still judges it: only a pixel at or beyond both rows of its
// own limit is refused. The user's pause inside the nested search puts the pixel between
// the two rows (or beyond both).
TEST_F(DigitizeEngineTest, AfterAHandOffOnlyPixelsBeyondBothLimitRowsAreRefused)
{
    struct Case {
        bool down;   // the outer search runs downward
        int dataRow; // the one data pixel in column 22
        bool accepted;
    };
    const Case cases[] = {
        {true, 55, true},   // at or below the first lower row only
        {true, 65, false},  // below both
        {false, 35, true},  // at or above the first upper row only
        {false, 25, false}, // above both
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.down ? "down " : "up ") << c.dataRow);
        restart();
        useImage(whiteWith(40, 100, {{22, c.dataRow}}));
        modXY::iXPosEnd1 = 0;
        modXY::iXPosEnd2 = 39;
        if (c.down) {
            modXY::iYPosULim = modXY::iYPosULimDashed = 10;
            modXY::iYPosLLim = 50, modXY::iYPosLLimDashed = 60;
        } else {
            modXY::iYPosULim = 40, modXY::iYPosULimDashed = 30;
            modXY::iYPosLLim = modXY::iYPosLLimDashed = 90;
        }
        modXY::iXA = 20;
        modXY::iYA = c.down ? 40 : 60;
        modXY::iTXA = modXY::iTYA = 0;
        // Once the hand-off has stepped to column 22, the user pauses and moves the crosshair
        // next to the data pixel, on the side the nested search comes from.
        bool paused = false;
        host.whilePaused = [&] {
            modGeneral::imVX = 22;
            modGeneral::imVY = c.dataRow + (c.down ? 1 : -1);
        };
        host.onEvents = [&] {
            if (!paused && testX() == 22) {
                paused = true;
                eng->TogglePause();
            }
        };
        if (c.down)
            eng->DSDigSearchDownStep();
        else
            eng->DSDigSearchUpStep();
        ASSERT_TRUE(paused);
        if (c.accepted) {
            EXPECT_EQ(run.iLocalExit, 0);
            EXPECT_EQ(testX(), 22);
            EXPECT_EQ(testY(), c.dataRow);
        } else {
            // Refused, the search goes on column by column past the end of the line.
            EXPECT_EQ(run.iLocalExit, 1);
            EXPECT_GT(testX(), 39);
        }
    }
}

// The resumed searches jump over the rows the zig-zag search has already tested (the return
// offset), move one row on, and test from the row after that.
TEST_F(DigitizeEngineTest, ResumedSearchesStartPastTheRowsAlreadySearched)
{
    struct Case {
        bool down;
        int startRow, returnOffset;
        std::vector<int> dataRows;
    };
    const Case cases[] = {
        // Rows 41..45 were searched; 46 is the row moved to, 47 the first tested.
        {true, 40, 5, {44, 46, 50}},
        {false, 60, -5, {56, 54, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.down ? "down" : "up");
        restart();
        std::vector<QPoint> dots;
        for (int r : c.dataRows)
            dots.emplace_back(20, r);
        useImage(whiteWith(40, 100, dots));
        modXY::iXPosEnd1 = 0;
        modXY::iXPosEnd2 = 39;
        modXY::iYPosULim = modXY::iYPosULimDashed = 10;
        modXY::iYPosLLim = modXY::iYPosLLimDashed = 90;
        modXY::iXA = 20;
        modXY::iYA = c.startRow;
        modXY::iTXA = modXY::iTYA = 0;
        run.iCountXY1 = c.returnOffset;
        if (c.down)
            eng->DSDigSearchDown();
        else
            eng->DSDigSearchUp();
        EXPECT_EQ(testX(), 20) << "no x step";
        EXPECT_EQ(testY(), 50);
        EXPECT_EQ(run.iCountXY1, 0);
        EXPECT_EQ(run.iLocalExit, 0);
    }
}

// Automatic contour following reverses direction and side at either limit and pauses at the
// last stored point: at the upper limit on that point itself, at the lower limit in its
// column but on the row the run stands on. After the pause the x step goes the new way.
TEST_F(DigitizeEngineTest, ContourReversalAtEachLimitPausesWhereItShould)
{
    struct Case {
        bool upperLimit;
        int pauseRow;
        const char* status;
    };
    const Case cases[] = {
        {true, 20, "<<< Contour Upper Limit... Dir/Side Changed <<<"},
        {false, 40, "<<< Contour Lower Limit... Dir/Side Changed <<<"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        restart();
        std::vector<QPoint> line;
        for (int x = 0; x < 60; ++x)
            line.emplace_back(x, 35);
        useImage(whiteWith(60, 100, line));
        modSettingsXY::iXYScanModeValue = 6;
        modSettingsXY::iXYScanModeType = 2;
        modSettingsXY::iXYDashedMethod = 2;
        modGeneral::iVSDum2 = 0;
        modXY::iXPosEnd1 = 0;
        modXY::iXPosEnd2 = 59;
        modXY::iYPosULim = modXY::iYPosULimDashed = 10;
        modXY::iYPosLLim = modXY::iYPosLLimDashed = 90;
        run.iXAOld = 25;
        run.iYAOld = 20;
        modXY::iXA = 30;
        modXY::iYA = 40;
        modXY::iTXA = 0;
        modXY::iTYA = c.upperLimit ? -30 : 50; // on the limit row
        struct Seen {
            int x = -1, y = -1, reason = -1, dir = -1, side = -1;
            QString status;
        } seen;
        host.whilePaused = [&] {
            if (host.pauses > 1) {
                run.iLocalExit = 1; // a second reversal: stop rather than wander
                return;
            }
            seen = {modXY::iXA, modXY::iYA, run.iSearchVar5, modSettingsXY::iXYLineDirection,
                    modSettingsXY::iXYLineSide, host.status};
        };
        if (c.upperLimit)
            eng->DSDigSearchDownStep();
        else
            eng->DSDigSearchUpStep();
        EXPECT_EQ(host.pauses, 1);
        EXPECT_EQ(seen.x, 25);
        EXPECT_EQ(seen.y, c.pauseRow);
        EXPECT_EQ(seen.reason, 3);
        EXPECT_EQ(seen.dir, 2);
        EXPECT_EQ(seen.side, 2);
        EXPECT_EQ(seen.status, QString::fromLatin1(c.status));
        EXPECT_EQ(run.iSearchVar5, 0);
        EXPECT_EQ(modGeneral::iVSDum2, 1);
        // One step to the left of the paused column, then along it to the line.
        EXPECT_EQ(testX(), 24);
        EXPECT_EQ(testY(), 35);
        EXPECT_EQ(run.iLocalExit, 0);
    }
}
