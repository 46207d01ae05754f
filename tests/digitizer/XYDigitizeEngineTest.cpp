// The automatic searches on generated graphs: pixel tests, line following with its limits,
// gaps and crossings, raster and symbol scans, and the flags nested handlers set.
#include "XYDigitizeFixture.h"

#include <cmath>
#include <pthread.h>

#include <QBuffer>

namespace {

// Result of comparing stored points with a known curve. It is all zero for an empty list, so a
// test that checks max or rms also needs to look at the count or at the points themselves.
struct Errors {
    double rms = 0, max = 0;
    int n = 0;
};

// Measures each point along its column, not at right angles to the curve, so on a steep stretch
// the distance comes out larger than the shortest one.
Errors against(const std::vector<StoredPoint>& pts, const std::function<double(double)>& f)
{
    Errors e;
    double sum = 0;
    for (const StoredPoint& p : pts) {
        // Pixel (x, y) covers [x, x + 1) x [y, y + 1); the curve is drawn through pixel centres.
        const double d = std::abs(p.y - f(p.x + 0.5));
        sum += d * d;
        e.max = std::max(e.max, d);
        ++e.n;
    }
    // The guard avoids 0 / 0, which would make rms NaN.
    e.rms = e.n ? std::sqrt(sum / e.n) : 0;
    return e;
}

} // namespace

// ---------------------------------------------------------------- pixel tests

struct PixelCase {
    const char* name;
    // Colour type picks the comparison. With colour type 4 the image type picks the background
    // rule, and the last row of the table uses 0 to check a value that has none.
    int colourType, imageType;
    QRgb pixel;
    int refR, refG, refB;   // reference channels as stored (inverted where the type inverts)
    int hue, sat, bri;      // reference HSB
    QRgb back;
    bool data;
};

// Each row runs on its own one-pixel image. Under colour type 4, gray 230 is 25 below white and
// still background, while a single channel at 229 makes the pixel data. Channels of 10, 10 and 10
// sum to 30 and stay background; a sum of 31 is data.
TEST_F(DigitizeEngineTest, ColourTestsByTypeTable)
{
    const PixelCase cases[] = {
        {"exact colour", 1, 1, qRgb(0, 0, 0), 0, 0, 0, 0, 0, 0, 0, true},
        {"one unit off", 1, 1, qRgb(0, 0, 1), 0, 0, 0, 0, 0, 0, 0, false},
        {"gray at range", 2, 2, qRgb(25, 25, 25), 255, 255, 255, 0, 0, 0, 0, true},
        {"gray past range", 2, 2, qRgb(26, 26, 26), 255, 255, 255, 0, 0, 0, 0, false},
        {"one channel past range", 2, 2, qRgb(0, 26, 0), 255, 255, 255, 0, 0, 0, 0, false},
        {"hue 19 off", 3, 3, qRgb(255, 81, 0), 0, 0, 0, 0, 100, 100, 0, true},
        {"hue 20 off", 3, 3, qRgb(255, 85, 0), 0, 0, 0, 0, 100, 100, 0, false},
        // 359 against 1: two degrees apart round the circle.
        {"hue across 360", 3, 3, qRgb(255, 0, 4), 0, 0, 0, 1, 100, 100, 0, true},
        {"hue 360 against 0", 3, 3, qRgb(255, 0, 1), 0, 0, 0, 0, 100, 100, 0, true},
        {"brightness 20 off", 3, 3, qRgb(204, 0, 0), 0, 0, 0, 0, 100, 100, 0, false},
        {"not background bw", 4, 1, qRgb(1, 1, 1), 0, 0, 0, 0, 0, 0, qRgb(0, 0, 0), true},
        {"background bw", 4, 1, qRgb(0, 0, 0), 0, 0, 0, 0, 0, 0, qRgb(0, 0, 0), false},
        {"gray background at range", 4, 2, qRgb(230, 230, 230), 0, 0, 0, 0, 0, 0, 0, false},
        {"gray data past range", 4, 2, qRgb(229, 255, 255), 0, 0, 0, 0, 0, 0, 0, true},
        {"colour sum 30", 4, 3, qRgb(10, 10, 10), 0, 0, 0, 0, 0, 0, 0, false},
        {"colour sum 31", 4, 3, qRgb(10, 10, 11), 0, 0, 0, 0, 0, 0, 0, true},
        {"image type unknown", 4, 0, qRgb(200, 10, 10), 0, 0, 0, 0, 0, 0, 0, false},
    };
    for (const PixelCase& c : cases) {
        SCOPED_TRACE(c.name);
        QImage one(1, 1, QImage::Format_RGB32);
        one.setPixel(0, 0, c.pixel);
        useImage(one);
        modSettingsXY::iXYColorType = c.colourType;
        modGeneral::iXYImageColorType = c.imageType;
        modXY::iRGB4A = c.refR;
        modXY::iRGB5A = c.refG;
        modXY::iRGB6A = c.refB;
        modXY::iHSB4A = c.hue;
        modXY::iHSB5A = c.sat;
        modXY::iHSB6A = c.bri;
        modXY::cBackColor = QColor::fromRgb(c.back);
        modXY::iXA = modXY::iYA = modXY::iTXA = modXY::iTYA = 0;
        EXPECT_EQ(eng->IMGetPixel3(), c.data);
    }
}

// The column run (the thickness walk's test) answers as IMGetPixel3 row by row and leaves the
// same globals, for every colour type, image type and filter, both answers sought, runs that
// start above the image or end below it, and a column outside it.
TEST_F(DigitizeEngineTest, ColumnRunAnswersAsThePixelTestRowByRow)
{
    const QRgb palette[] = {qRgb(0, 0, 0),     qRgb(0, 0, 1),     qRgb(20, 20, 20),   qRgb(155, 155, 155),
                            qRgb(255, 81, 0),  qRgb(255, 85, 0),  qRgb(255, 0, 4),    qRgb(204, 0, 0),
                            qRgb(230, 230, 230), qRgb(255, 255, 255), qRgb(10, 10, 11), qRgb(90, 40, 200)};
    const int kW = 5, kH = 60;
    QImage im(kW, kH, QImage::Format_RGB32);
    unsigned seed = 7;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // Unsigned arithmetic wraps by definition and the seed is fixed, so the image is the
            // same on each run and a failure can be repeated.
            seed = seed * 1103515245u + 12345u;
            // Runs of one colour with changes, as a drawn column has.
            im.setPixel(x, y, palette[((seed >> 16) % 5 == 0 ? (seed >> 8) : (y / 3 + x)) % std::size(palette)]);
        }
    useImage(im);
    modXY::cForeColor = QColor(0, 0, 0);
    modXY::cBackColor = QColor(255, 255, 255);
    modSettingsXY::iXYGrayScaleRange = 25;
    modXY::iFilterColorAvg = 100;
    modXY::iDataLineThickness = 2;
    modXY::iGridLineThickness = 2;
    // Holds what both ways of testing leave behind, so that a run which answers right but skips a
    // side effect still fails.
    struct Globals {
        int r, g, b, h, s, v;
        float gpa;
        QRgb raw;
        bool temp;
        bool operator==(const Globals&) const = default;
    };
    auto globals = [&] {
        return Globals{modXY::iRGB4, modXY::iRGB5, modXY::iRGB6, modXY::iHSB4, modXY::iHSB5, modXY::iHSB6,
                       modXY::sGPA, modXY::cRGBRaw.rgb(), run.bGetPixelTemp};
    };
    auto at = [](int x, int y) {
        modXY::iXA = x;
        modXY::iYA = y;
        modXY::iTXA = modXY::iTYA = 0;
    };
    struct Start {
        int x, y, rows;
    };
    // Start row -3 puts 3 rows above the image, and kH - 8 with 15 rows puts 7 below it. Column -1
    // and row kH touch no pixel at all, so there the whole run works on outside rows.
    const Start starts[] = {{2, 0, kH}, {0, 10, 20}, {4, -3, 12}, {1, kH - 8, 15}, {-1, 5, 6}, {3, kH, 2}};
    // 4 x 3 x 4 x 2 x 2 x 6 = 1152 combinations, each named by the trace. The varying settings are
    // written again inside the loop, so a combination does not depend on the one before.
    for (int type = 1; type <= 4; ++type)
        for (int image = 1; image <= 3; ++image)
            for (int filter = 1; filter <= 4; ++filter)
                for (int setup : {0, 12})
                    for (bool want : {true, false})
                        for (const Start& st : starts) {
                            SCOPED_TRACE(testing::Message() << "type " << type << " image " << image << " filter "
                                                            << filter << " setup " << setup << " want " << want
                                                            << " from " << st.x << "," << st.y);
                            modSettingsXY::iXYColorType = type;
                            modGeneral::iXYImageColorType = image;
                            modSettingsXY::iXYGridFilter = filter;
                            modSettingsXY::iXYScanModeType = 1;
                            modGeneral::iAxisSetupCount = setup;
                            modXY::iRGB4A = modXY::iRGB5A = modXY::iRGB6A = type == 2 ? 235 : 230;
                            modXY::iHSB4A = 0, modXY::iHSB5A = 100, modXY::iHSB6A = 100;
                            modXY::sGPA = 120;
                            int expected = st.rows;
                            // The reference answer comes from single tests. The loop stops at the
                            // first wanted answer, because a further test would overwrite the
                            // globals to be compared.
                            for (int r = 0; r < st.rows; ++r) {
                                at(st.x, st.y + r);
                                if (eng->IMGetPixel3() == want) {
                                    expected = r;
                                    break;
                                }
                            }
                            const Globals after = globals();
                            // Back to the value the first pass started with, so that its result
                            // cannot pass for one the run computed.
                            modXY::sGPA = 120;
                            at(st.x, st.y);
                            EXPECT_EQ(eng->IMGetPixel3Run(st.rows, want), expected);
                            EXPECT_TRUE(globals() == after);
                            // The run may split the position differently between base and offset,
                            // but it has to name the same pixel as before, even after finding a
                            // row further down.
                            EXPECT_EQ(modXY::iXA + modXY::iTXA, st.x);
                            EXPECT_EQ(modXY::iYA + modXY::iTYA, st.y);
                        }
}

// Reads the black line, then asks for column -1; the zeros expected there equal the channels of
// the black pixel read before. Back in column 0 the same row is inside the image, and
// DSDigPixelTest has to stay silent.
TEST_F(DigitizeEngineTest, OutsideTheImageIsNoDataAndKeepsTheLastColour)
{
    useImage(curveImage(20, 20, [](double) { return 10; }, 1, false));
    modXY::iXA = 5;
    modXY::iYA = 10;
    ASSERT_TRUE(eng->IMGetPixel3());
    modXY::iXA = 0;
    modXY::iTXA = -1;
    EXPECT_FALSE(eng->IMGetPixel4(0, 0, 1));
    EXPECT_EQ(modXY::iRGB4 + modXY::iRGB5 + modXY::iRGB6, 0);
    EXPECT_EQ(modXY::sGPA, 0.0f);
    EXPECT_EQ(modXY::cRGBRaw, QColor(0, 0, 0));
    // Inside: no warning, no yield.
    modXY::iTXA = 0;
    eng->DSDigPixelTest();
    EXPECT_EQ(host.doEvents, 0);
    EXPECT_EQ(host.warnings, 0);
}

// Filter 2 weighs the inverted gray: 255 - 155 = 100 meets a threshold of 100 and misses 101.
// Filter 4 tells a long line from a short one and leaves 1 in sTemp6 for grid and 2 for clear.
// Filter 3 looks for matching neighbours along one direction.
TEST_F(DigitizeEngineTest, LineIntensityAndFilterWalks)
{
    // Filter 2: a gray level equal to the threshold is data.
    QImage im(60, 60, QImage::Format_RGB32);
    im.fill(Qt::white);
    im.setPixel(5, 5, qRgb(155, 155, 155));
    useImage(im);
    modSettingsXY::iXYGridFilter = 2;
    modSettingsXY::iXYColorType = 2;
    modXY::iFilterColorAvg = 100;
    modXY::iXA = 5;
    modXY::iYA = 5;
    EXPECT_TRUE(eng->IMGetPixel3());
    modXY::iFilterColorAvg = 101;
    EXPECT_FALSE(eng->IMGetPixel3());

    // Filter 4, range 25: a row line reaching 15 pixels both ways is a grid line (share 0.4),
    // one reaching 10 is clear (0.2).
    modSettingsXY::iXYGridFilter = 4;
    modSettingsXY::iXYColorType = 1;
    for (int reach : {15, 10}) {
        QImage g(80, 80, QImage::Format_RGB32);
        g.fill(Qt::white);
        for (int x = 40 - reach; x <= 40 + reach; ++x)
            g.setPixel(x, 40, qRgb(0, 0, 0));
        useImage(g);
        modXY::iXA = 40;
        modXY::iYA = 40;
        EXPECT_EQ(eng->IMGetPixel3(), reach == 10) << reach;
        EXPECT_EQ(modXY::sTemp6, reach == 10 ? 2.0f : 1.0f);
        // Outside a line-following run the filter is the plain colour test.
        modGeneral::iAxisSetupCount = 0;
        EXPECT_TRUE(eng->IMGetPixel3());
        // Switches line following on again for the next reach and for the filter 3 block; a 0
        // would bypass the filter there.
        modGeneral::iAxisSetupCount = 12;
    }

    // Filter 3, data 4 + grid 2: three matching pixels along a diagonal; the first in order.
    modSettingsXY::iXYGridFilter = 3;
    modXY::iDataLineThickness = 4;
    modXY::iGridLineThickness = 2;
    QImage d(40, 40, QImage::Format_RGB32);
    d.fill(Qt::white);
    for (int k = 0; k <= 3; ++k)
        d.setPixel(20 + k, 20 - k, qRgb(0, 0, 0)); // direction 2 (+1, -1)
    useImage(d);
    // Base and offset are set apart on purpose: they add up to (20, 20), the start of the
    // diagonal, and the checks below see them folded into the base.
    modXY::iXA = 18;
    modXY::iYA = 21;
    modXY::iTXA = 2;
    modXY::iTYA = -1;
    EXPECT_TRUE(eng->IMGetPixel3());
    EXPECT_EQ(modXY::sTemp6, 2.0f);
    // The position is committed, the pixel under test unchanged.
    EXPECT_EQ(modXY::iXA, 20);
    EXPECT_EQ(modXY::iYA, 20);
    EXPECT_EQ(modXY::iTXA, 0);
    // Removes the third neighbour of the start. Two are left, and the pixel stops being data.
    d.setPixel(23, 17, qRgb(255, 255, 255));
    useImage(d);
    EXPECT_FALSE(eng->IMGetPixel3());
}

// At half width 50 the commit begins between offsets 47 and 48. It moves the offset into the base
// without changing the column under test, and raises bSearchFlag to tell that it happened.
TEST_F(DigitizeEngineTest, RecentringCommitsAtTheMargin)
{
    useImage(QImage(300, 300, QImage::Format_RGB32));
    modGeneral::iIMWidthHalf = 50;
    modXY::iXA = 100;
    modXY::iTXA = 47;
    eng->IMRange();
    EXPECT_EQ(modXY::iTXA, 47);
    EXPECT_FALSE(run.bSearchFlag);
    modXY::iTXA = 48;
    eng->IMRange();
    EXPECT_EQ(modXY::iXA, 148);
    EXPECT_EQ(modXY::iTXA, 0);
    EXPECT_TRUE(run.bSearchFlag);
}

// ---------------------------------------------------------------- line following

TEST_F(DigitizeEngineTest, FollowsCurvesWithinHalfAPixelAtEverySpeedAndDirection)
{
    // The curve stays between rows 90 and 210, clear of the limit rows 10 and 290 set below, and
    // its slope is at most 60 / 70 = 0.86 rows per column.
    const auto f = [](double x) { return 150 + 60 * std::sin(x / 70.0); };
    struct Case {
        const char* name;
        double pen;
        bool aa;
        // Direction 1 runs left to right and 2 right to left; side 1 takes the upper edge and 2
        // the lower; res is the column step between stored points.
        int speed, dir, side, method, res, thickness;
        int colourType;
    } cases[] = {
        {"3 px Turbo upper", 3, false, 0, 1, 1, 1, 1, 2, 1},
        {"3 px speed 1 lower", 3, false, 1, 1, 2, 1, 1, 2, 1},
        {"3 px right to left", 3, false, 1, 2, 1, 1, 1, 2, 1},
        {"1 px mid-line", 1, false, 0, 1, 1, 3, 1, 0, 1},
        {"3 px resolution 3", 3, false, 0, 1, 1, 1, 3, 2, 1},
        {"2 px anti-aliased mid-line", 2, true, 0, 1, 1, 3, 1, 1, 2},
        {"3 px anti-aliased", 3, true, 1, 1, 1, 3, 1, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The settings are shared variables that outlive a run, so the fixture's set-up is called
        // again before each case. The host's points are cleared separately.
        SetUp();
        host.points.clear();
        useImage(curveImage(700, 300, f, c.pen, c.aa));
        modSettingsXY::iXYSpeed = c.speed;
        modSettingsXY::iXYLineDirection = c.dir;
        modSettingsXY::iXYLineSide = c.side;
        modSettingsXY::iXYPointMethod = c.method;
        modXY::iXYResolution = c.res;
        modSettingsXY::iXYColorType = c.colourType;
        modGeneral::iXYImageColorType = c.colourType;
        modXY::iRGB4A = modXY::iRGB5A = modXY::iRGB6A = 255; // black, inverted
        modSettingsXY::iXYGrayScaleRange = 100;
        // End1 is the left end and End2 the right end in both directions, so only the starting
        // column depends on dir: 20 going right, 680 going left.
        const int bx = c.dir == 1 ? 20 : 680;
        modXY::iXPosEnd1 = 20;
        modXY::iXPosBegin = bx;
        modXY::iYPosBegin = static_cast<int>(f(bx));
        modXY::iXPosEnd2 = 680;
        modXY::iYPosULim = modXY::iYPosULimDashed = 10;
        modXY::iYPosLLim = modXY::iYPosLLimDashed = 290;
        modXY::iLineThickness = c.thickness;
        eng->DSDigAuto();
        const Errors e = against(host.points, f);
        // 660 columns divided by the step, less two for the ends: 658 at resolution 1 and 218 at
        // 3. This also keeps the error checks from passing on an empty list.
        EXPECT_GE(e.n, 660 / c.res - 2);
        EXPECT_LE(e.max, 1.5);
        EXPECT_LE(e.rms, 0.5);
        RecordProperty(c.name, QStringLiteral("rms %1 max %2").arg(e.rms, 0, 'f', 3).arg(e.max, 0, 'f', 2).toStdString());
        std::printf("[accuracy] %s: %d points, rms %.3f px, max %.2f px\n", c.name, e.n, e.rms, e.max);
        // Columns advance one resolution step per point, in the run's direction.
        for (std::size_t i = 1; i < host.points.size(); ++i)
            ASSERT_EQ(host.points[i].x - host.points[i - 1].x, c.dir == 1 ? c.res : -c.res);
        // The run has to put its state back. The semi-automatic test further down sees 99 here
        // while the engine waits for the press and 1 while it follows.
        EXPECT_EQ(run.iCountXY4, 0);
    }
}

// First the end column itself has to be stored. Then a count of 99999 leaves room for one more
// point: the second run stores it, reports the full memory and stops. The single message also
// shows that the first run sent none.
TEST_F(DigitizeEngineTest, EndColumnIsTheLastStepAndTheDataLimitEndsTheRun)
{
    useImage(curveImage(200, 100, [](double) { return 50; }, 3, false));
    follow(10, 50, 100, 5, 95, 2);
    ASSERT_FALSE(host.points.empty());
    EXPECT_EQ(host.points.back().x, 100);

    host.points.clear();
    modXY::iXYNum = 99999;
    follow(10, 50, 100, 5, 95, 2);
    EXPECT_EQ(host.points.size(), 1u);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0], QStringLiteral("Data Memory Full"));
}

// One call of DSDigSearchAuto handles one column: it searches from row 50, stores a point and
// moves on to column 11. The upward leg finds nothing, and the downward leg meets the line at row
// 57.
TEST_F(DigitizeEngineTest, ZigZagSearchesRowsInItsOrder)
{
    // Line top seven rows below the start row: s, s-1..s-5, s, s+1..s+7.
    QImage im(40, 100, QImage::Format_RGB32);
    im.fill(Qt::white);
    for (int x = 0; x < 40; ++x)
        for (int y = 57; y <= 59; ++y)
            im.setPixel(x, y, qRgb(0, 0, 0));
    useImage(im);
    modXY::iXA = 10;
    modXY::iYA = 50;
    modXY::iYPosULim = modXY::iYPosULimDashed = 2;
    modXY::iYPosLLim = modXY::iYPosLLimDashed = 98;
    modXY::iXPosEnd2 = 39;
    modXY::iLineThickness = 2;
    // Length of the upward leg: rows 49 to 45 are tried before the search turns.
    run.iDumCTN = 5;
    eng->DSDigSearchAuto();
    // 5 rows up plus 7 rows down; a search in another order would leave another count.
    EXPECT_EQ(run.iDumCTT, 5 + 7);
    ASSERT_EQ(host.points.size(), 1u);
    EXPECT_EQ(host.points[0].y, 58);
    EXPECT_EQ(modXY::iYATemp2, 56 + 2); // next search row: the second row of the line
    EXPECT_EQ(modXY::iXA + modXY::iTXA, 11);
}

// The line's top row is 30, so the free row above it is 29. With the upper limit on 29 nothing may
// be stored: iDFL becomes 1 and the position stays in column 10 on the surface row. With the limit
// on 28 the surface is clear of it and the point is stored.
TEST_F(DigitizeEngineTest, SurfaceOnALimitAsksForTheLimitStep)
{
    QImage im(40, 100, QImage::Format_RGB32);
    im.fill(Qt::white);
    for (int x = 0; x < 40; ++x)
        for (int y = 30; y <= 32; ++y)
            im.setPixel(x, y, qRgb(0, 0, 0));
    useImage(im);
    modXY::iXPosEnd2 = 39;
    modXY::iYPosLLim = modXY::iYPosLLimDashed = 98;
    for (int limit : {29, 28}) {
        host.points.clear();
        // Both passes use the same run state, so the flag, the position and the counters of the
        // first are wiped before the second.
        run.iDFL = 0;
        modXY::iYPosULim = modXY::iYPosULimDashed = limit;
        modXY::iXA = 10;
        // Row 31 is the middle of the line, so the search begins on data and not on the
        // background.
        modXY::iYA = 31;
        modXY::iTXA = modXY::iTYA = 0;
        run.iDumCTN = 5;
        run.iDumCTT = 0;
        eng->DSDigSearchAuto();
        if (limit == 29) {
            EXPECT_TRUE(host.points.empty());
            EXPECT_EQ(run.iDFL, 1);
            EXPECT_EQ(modXY::iYA + modXY::iTYA, 30);
            EXPECT_EQ(modXY::iXA + modXY::iTXA, 10);
        } else {
            EXPECT_EQ(host.points.size(), 1u);
        }
    }
}

namespace {
// pthread_create takes a plain function and a void pointer, so the job travels as a pointer to a
// std::function. That object has to outlive the thread, which holds because the caller joins
// before its job goes out of scope.
void* runOnSmallStack(void* arg)
{
    (*static_cast<std::function<void()>*>(arg))();
    return nullptr;
}
} // namespace

TEST_F(DigitizeEngineTest, WideGapIsCrossedOnASmallStack)
{
    // A line, a 5000-column gap, the line again: the limit searches hand over at every
    // column. On a 256 KB stack a call per hand-off would overflow.
    const int w = 5300;
    QImage im(w, 60, QImage::Format_RGB32);
    im.fill(Qt::white);
    for (int x = 0; x < w; ++x)
        if (x < 100 || x >= 5100)
            for (int y = 29; y <= 31; ++y)
                im.setPixel(x, y, qRgb(0, 0, 0));
    useImage(im);
    modSettingsXY::iXYSpeed = 0;
    // Declared as std::function and not with auto, because runOnSmallStack casts its argument back
    // to exactly that type.
    std::function<void()> job = [&] { follow(10, 30, 5200, 10, 50, 2); };
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    // 262144 bytes over 5000 gap columns leave about 52 bytes for each, so searches that called
    // one another would use up the stack before reaching the far side.
    pthread_attr_setstacksize(&attr, 256 * 1024);
    pthread_t t;
    ASSERT_EQ(pthread_create(&t, &attr, runOnSmallStack, &job), 0);
    // The points may be read only after the join, when the thread has finished writing them.
    pthread_join(t, nullptr);
    pthread_attr_destroy(&attr);
    int after = 0;
    for (const StoredPoint& p : host.points) {
        EXPECT_TRUE(p.x < 100 || p.x >= 5100) << p.x;
        EXPECT_EQ(p.y, 30);
        after += p.x >= 5100;
    }
    // Columns 5100 to 5200 are 101 in number, so up to six may be lost while the line is found
    // again.
    EXPECT_GE(after, 95);
}

// Both runs meet the same crossing, near column 206 and row 141, with a different iXYMultiLine: 3
// continues by itself and 2 pauses. The steep line moves 2.6 rows per column, so points taken
// along it would soon break the 1.5 pixel bound.
TEST_F(DigitizeEngineTest, CrossingLineIsPassedByTheJump)
{
    // A gentle line crossed by a steep one: auto-continue walks through the crossing
    // without storing and jumps along the gentle line's slope.
    const auto gentle = [](double x) { return 100 + 0.2 * x; };
    QImage im = curveImage(400, 250, gentle, 3, false);
    {
        // The block destroys the painter, and so ends the painting, before the image is handed on.
        QPainter p(&im);
        p.setPen(QPen(Qt::black, 3));
        p.drawLine(QPointF(160, 20), QPointF(240, 230));
    }
    useImage(im);
    modSettingsXY::iXYScanModeValue = 2;
    modSettingsXY::iXYMultiLine = 3;
    modXY::iDataLineThickness = 3;
    follow(10, static_cast<int>(gentle(10)), 380, 5, 245, 2);
    const Errors e = against(host.points, gentle);
    EXPECT_LE(e.max, 1.5);
    // The error bound would also hold for a run that stopped before the crossing, so the last
    // column is checked too.
    EXPECT_GT(host.points.back().x, 370);
    EXPECT_EQ(host.pauses, 0);

    // Auto pause stops there once and the run goes on from the crosshair.
    SetUp();
    host.points.clear();
    useImage(im);
    modSettingsXY::iXYScanModeValue = 2;
    modSettingsXY::iXYMultiLine = 2;
    // Plays the user who moves the crosshair during the pause: (260, 152) lies on the gentle line,
    // about 54 columns past the crossing. It is set before the run because the pause happens
    // inside it.
    host.whilePaused = [&] {
        modGeneral::imVX = 260;
        modGeneral::imVY = static_cast<int>(gentle(260));
    };
    follow(10, static_cast<int>(gentle(10)), 380, 5, 245, 2);
    EXPECT_EQ(host.pauses, 1);
    EXPECT_LE(against(host.points, gentle).max, 1.5);
    EXPECT_GT(host.points.back().x, 370);
}

// Calls the jump directly, with stored points and a search position made up by hand. In the first
// case the 5 columns already walked and a jump of 20 give 25. The rows follow at 1.5 times the
// stored slope, and 18.75 rounds to 19.
TEST_F(DigitizeEngineTest, JumpLengthsBothWays)
{
    useImage(QImage(400, 200, QImage::Format_RGB32));
    struct Case {
        int dir, thickness, expectDX, expectDY;
    } cases[] = {
        {1, 0, 25, 19},   // J = 20; 25 x 0.5 x 1.5 = 18.75
        {1, 2, 13, 10},   // J limited to 6; 13 x 0.5 x 1.5 = 9.75
        {2, 2, -13, -10}, // the same bound right to left (the line falls to the left)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dir * 10 + c.thickness);
        modSettingsXY::iXYLineDirection = c.dir;
        modXY::iLineThickness = c.thickness;
        modXY::iDataLineThickness = 0;
        // The landing columns 225, 213 and 187 all lie between these ends, so the ends do not cut
        // a jump short.
        modXY::iXPosEnd1 = 0;
        modXY::iXPosEnd2 = 399;
        // Stored points with slope 0.5 in image pixels.
        modXY::iXYNum = 6;
        // The point arrays are filled from index 1, so the count of 6 is also the index of the
        // last point.
        for (int i = 1; i <= 6; ++i) {
            modXY::sXTT[i] = static_cast<float>(10 * i);
            modXY::sYTT[i] = static_cast<float>(5 * i);
        }
        run.iSearchNum = 6;
        run.iSearchVar3 = 2;
        run.iSearchX2 = 200;
        run.iSearchY2 = 100;
        // Five columns beyond the search point in the running direction.
        modXY::iXA = 200 + (c.dir == 1 ? 5 : -5);
        modXY::iYA = 100;
        modXY::iTXA = modXY::iTYA = 0;
        eng->CrossingJump();
        EXPECT_EQ(modXY::iXA - 200, c.expectDX);
        EXPECT_EQ(modXY::iYA - 100, c.expectDY);
        // The jump goes into the base, with no offset left over, and it closes the crossing
        // search: iSearchVar3 falls from 2 to 0 and no exit is asked for.
        EXPECT_EQ(modXY::iTXA, 0);
        EXPECT_EQ(run.iSearchVar3, 0);
        EXPECT_EQ(run.iLocalExit, 0);
    }
}

// Only the bar at column 100 may pause the run. If the unplaced bars counted, the start in column
// 0 would bring a further pause.
TEST_F(DigitizeEngineTest, PauseBarsCatchOnlyPlacedBarsInTheirZone)
{
    // A line along row 3: the run starts in column 0 within 5 rows of (0, 0), where the
    // unplaced bars lie.
    useImage(curveImage(300, 120, [](double) { return 3; }, 3, false));
    modSettingsXY::iXYScanModeValue = 2;
    modSettingsXY::iXYMultiLine = 1;
    modXY::iPauseBarNum = 1;
    modXY::iXPosPauseBar[3] = 100;
    modXY::iYPosPauseBar[3] = 0; // zone -5..5 with half-height 5
    // A value other than 1, so that the change made by the run can be seen. From column 0 a step
    // of 3 goes from 99 to 102 and would pass over the bar at column 100.
    modXY::iXYResolution = 3;
    // The upper limit of -10 lies above the image, so a line this close to row 0 does not run into
    // it.
    follow(0, 3, 200, -10, 115, 0);
    EXPECT_EQ(modXY::iXYResolution, 1);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0], QStringLiteral("Digitizing Resolution"));
    EXPECT_EQ(host.pauses, 1);
    EXPECT_EQ(host.points.front().x, 0);
    EXPECT_GT(host.points.back().x, 190);
}

// The branches meet at columns 40 and 260, where both sines are 0. The run starts on the upper one
// at column 60, turns near column 258 and has to come back along the lower one.
TEST_F(DigitizeEngineTest, CyclicRunTurnsAtTheEndAndStopsPastTheBegin)
{
    // A lens-shaped loop: upper branch left to right, lower branch back.
    const double pi = 3.14159265358979;
    const auto up = [pi](double x) { return 100 - 40 * std::sin(pi * (x - 40) / 220); };
    const auto lo = [pi](double x) { return 100 + 40 * std::sin(pi * (x - 40) / 220); };
    QImage im = curveImage(300, 200, up, 3, false, 40, 260);
    {
        // The second branch is drawn in an image of its own and its black pixels are copied over.
        // Without anti-aliasing a drawn pixel is fully black, so a red channel of 0 is test
        // enough.
        QImage lower = curveImage(300, 200, lo, 3, false, 40, 260);
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 300; ++x)
                if (qRed(lower.pixel(x, y)) == 0)
                    im.setPixel(x, y, qRgb(0, 0, 0));
    }
    useImage(im);
    modSettingsXY::iXYScanModeValue = 3;
    modSettingsXY::iXYCyclicReverse = 2;
    follow(60, static_cast<int>(up(60)), 258, 5, 195, 2);
    EXPECT_EQ(host.pauses, 1);
    // The way back runs right to left. That setting may not outlast the run, or the next one would
    // start the wrong way round.
    EXPECT_EQ(modSettingsXY::iXYLineDirection, 1);
    EXPECT_EQ(modSettingsXY::iXYLineSide, 1);
    // Row 100 divides the branches. Columns 60 to 258 offer about 200 points on each, so more than
    // 150 means that a branch was followed and not just touched.
    int upper = 0, lower = 0;
    for (const StoredPoint& p : host.points)
        (p.y < 100 ? upper : lower)++;
    EXPECT_GT(upper, 150);
    EXPECT_GT(lower, 150);
    EXPECT_LE(host.points.back().x, 60);
}

// The handlers run inside the run's own event passes, so loops already under way have to notice
// what they set. An exit asked for at 50 points has to take effect before 60, and the points
// stored by then stay.
TEST_F(DigitizeEngineTest, NestedHandlersStopAndPauseTheRun)
{
    useImage(curveImage(600, 100, [](double) { return 50; }, 3, false));
    // Exit from a handler that runs inside the run's event passes: points kept.
    host.onEvents = [&] {
        if (host.points.size() >= 50)
            run.iLocalExit = 1;
    };
    follow(10, 50, 590, 5, 95, 2);
    EXPECT_GE(host.points.size(), 50u);
    EXPECT_LT(host.points.size(), 60u);

    // Pause from a handler: the toggle, the pause, and the run continues.
    SetUp();
    host.points.clear();
    useImage(curveImage(600, 100, [](double) { return 50; }, 3, false));
    bool asked = false;
    // Replaces the first handler, which would end this run at 50 points. The asked flag limits it
    // to one request, since the handler is called again on later passes.
    host.onEvents = [&] {
        if (!asked && host.points.size() >= 20) {
            asked = true;
            eng->TogglePause();
        }
    };
    follow(10, 50, 590, 5, 95, 2);
    EXPECT_EQ(host.pauses, 1);
    // The pause flag has to be down again at the end; the last column past 580 shows that the run
    // went on after the pause.
    EXPECT_EQ(run.iPauseFlag, 0);
    EXPECT_GT(host.points.back().x, 580);
}

// ---------------------------------------------------------------- raster and symbol scans

TEST_F(DigitizeEngineTest, RasterScanStoresEveryGridPixelOfAShape)
{
    QImage im(120, 120, QImage::Format_RGB32);
    im.fill(Qt::white);
    for (int y = 30; y <= 59; ++y)
        for (int x = 40; x <= 69; ++x)
            im.setPixel(x, y, qRgb(0, 0, 0));
    im.setPixel(100, 10, qRgb(0, 0, 0)); // on the far row and the far column
    useImage(im);
    modSettingsXY::iXYScanModeType = 3;
    modSettingsXY::iXYScanModeValue = 7;
    // Image rows count downward, so the lower left corner has the larger row: 110 at the bottom
    // and 10 at the top.
    modXY::iXPosLLeft = 10;
    modXY::iYPosLLeft = 110;
    modXY::iXPosURight = 100;
    modXY::iYPosURight = 10;
    for (int res : {1, 3}) {
        SCOPED_TRACE(res);
        host.points.clear();
        modXY::iXYNum = 0;
        modXY::iXYResolution = res;
        eng->DSDigRaster();
        // The expected count follows the scan's own grid: 30 x 30 + 1 = 901 at resolution 1, and
        // 10 x 10 = 100 at resolution 3, where the rows go 110, 107 and so on to 11 and miss the
        // lone pixel in row 10.
        int expected = 0;
        for (int x = 10; x <= 100; x += res)
            for (int y = (x == 10 ? 110 - res : 110); y >= 10; y -= res)
                expected += qRed(im.pixel(x, y)) == 0;
        EXPECT_EQ(static_cast<int>(host.points.size()), expected);
        // The right number of points could still be the wrong pixels, so each point is looked up
        // in the image.
        for (const StoredPoint& p : host.points)
            EXPECT_EQ(qRed(im.pixel(p.x, p.y)), 0);
    }
}

// One disc is cut by the image border, and two are stacked with seven white rows between them. The
// equal number together with a match for each disc rules out a split symbol as well as a merged
// pair.
TEST_F(DigitizeEngineTest, SymbolsGiveTheirCentres)
{
    QImage im(300, 200, QImage::Format_RGB32);
    im.fill(Qt::white);
    struct Sym {
        int cx, cy, r;
    } syms[] = {{0, 100, 4}, {60, 50, 5}, {60, 68, 5}, {150, 150, 8}, {220, 40, 3}};
    for (const Sym& s : syms)
        for (int y = s.cy - s.r; y <= s.cy + s.r; ++y)
            for (int x = s.cx - s.r; x <= s.cx + s.r; ++x)
                if (x >= 0 && (x - s.cx) * (x - s.cx) + (y - s.cy) * (y - s.cy) <= s.r * s.r)
                    im.setPixel(x, y, qRgb(0, 0, 0));
    useImage(im);
    modSettingsXY::iXYScanModeType = 3;
    modSettingsXY::iXYScanModeValue = 8;
    modXY::iXPosLLeft = 0;
    modXY::iYPosLLeft = 190;
    modXY::iXPosURight = 290;
    modXY::iYPosURight = 5;
    for (int res : {1, 3}) {
        SCOPED_TRACE(res);
        host.points.clear();
        modXY::iXYNum = 0;
        modXY::iXYResolution = res;
        eng->DSDigRaster();
        // The symbol in column 0 is resumed too, and the stacked pair stays two symbols.
        ASSERT_EQ(host.points.size(), std::size(syms));
        for (const Sym& s : syms) {
            bool found = false;
            for (const StoredPoint& p : host.points) {
                // Half the symbol lies outside the image at column 0: its centre moves right.
                const double ex = s.cx == 0 ? 1.7 : s.cx;
                // The cut disc takes columns from 0.2 to 3.2, around 1.7 = 4 r / (3 pi) for radius
                // 4, so a point left in column 0 does not match.
                if (std::abs(p.x - ex) <= 1.5 && std::abs(p.y - s.cy) <= 1.5)
                    found = true;
            }
            EXPECT_TRUE(found) << s.cx << "," << s.cy;
        }
    }
}

// Three runs on one engine: a single symbol of 200 x 200 pixels, a field of 120 x 100 small ones,
// and one that crosses the far row. The later runs reset the host's points and iXYNum, or their
// counts would include earlier points.
TEST_F(DigitizeEngineTest, LargeSymbolsManySymbolsAndTheFarRow)
{
    modSettingsXY::iXYScanModeType = 3;
    modSettingsXY::iXYScanModeValue = 8;
    modSettingsXY::iXYSpeed = 0;
    // One symbol of 40000 pixels.
    QImage big(300, 300, QImage::Format_RGB32);
    big.fill(Qt::white);
    for (int y = 50; y < 250; ++y)
        for (int x = 60; x < 260; ++x)
            big.setPixel(x, y, qRgb(0, 0, 0));
    useImage(big);
    modXY::iXPosLLeft = 0;
    modXY::iYPosLLeft = 295;
    modXY::iXPosURight = 295;
    modXY::iYPosURight = 5;
    eng->DSDigRaster();
    ASSERT_EQ(host.points.size(), 1u);
    // The pixel count of the first symbol shows that the whole square was gathered, with no pixel
    // missed or taken twice.
    EXPECT_EQ(host.gathered[0], 40000);
    EXPECT_NEAR(host.points[0].x, 159.5, 0.6);
    EXPECT_NEAR(host.points[0].y, 149.5, 0.6);

    // 12000 symbols in one run.
    QImage many(721, 601, QImage::Format_RGB32);
    many.fill(Qt::white);
    // Squares of 2 x 2 pixels start every 6 pixels, so 4 white ones separate neighbours. The last
    // square ends at column 717 and row 597, inside the image.
    for (int j = 0; j < 100; ++j)
        for (int i = 0; i < 120; ++i)
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                    many.setPixel(2 + 6 * i + dx, 2 + 6 * j + dy, qRgb(0, 0, 0));
    host.points.clear();
    modXY::iXYNum = 0;
    useImage(many);
    modXY::iXPosLLeft = 0;
    modXY::iYPosLLeft = 600;
    modXY::iXPosURight = 720;
    modXY::iYPosURight = 0;
    eng->DSDigRaster();
    EXPECT_EQ(host.points.size(), 12000u);
    // The boxes have to match this run's symbols, without the one from the run before.
    EXPECT_EQ(eng->Boxes().size(), 12000u);

    // A symbol over the far row: message, nothing stored, a pause.
    QImage far(100, 100, QImage::Format_RGB32);
    far.fill(Qt::white);
    for (int y = 5; y <= 15; ++y)
        for (int x = 40; x <= 45; ++x)
            far.setPixel(x, y, qRgb(0, 0, 0));
    host.points.clear();
    host.messages.clear();
    modXY::iXYNum = 0;
    useImage(far);
    modXY::iXPosLLeft = 0;
    modXY::iYPosLLeft = 95;
    modXY::iXPosURight = 95;
    // Row 10 is the far row here, and the symbol reaches 5 rows to either side of it.
    modXY::iYPosURight = 10;
    eng->DSDigRaster();
    ASSERT_FALSE(host.messages.empty());
    EXPECT_EQ(host.messages[0], QStringLiteral("Raster Symbol Limit"));
    EXPECT_GE(host.pauses, 1);
}

// Two harder pictures go through the same automatic run: a slightly turned curve with gray edges,
// and a noisy one that has been through JPEG. Only the picture and the true curve differ between
// the cases.
TEST_F(DigitizeEngineTest, TiltedAndNoisyJpegCurvesStayWithinOnePercent)
{
    // Within 1 % of the axis range: the graph's 300 rows give 3 pixels.
    const double pi = 3.14159265358979;
    const double tilt = 1.5 * pi / 180;
    const auto g = [](double t) { return 40 * std::sin(t / 60.0); };
    // The curve (t, 150 + g(t)) turned by the tilt about (350, 150); its row at column x.
    const auto tilted = [&](double x) {
        // Halves the range of t until its turned column X meets x. This works because X grows with
        // t: the slope of g is at most 0.67 and the tilt is small. Turning moves a column by
        // little more than 1 here, so x - 50 to x + 50 holds the answer, and 60 halvings shrink
        // the range to rounding error.
        double lo = x - 50, hi = x + 50;
        for (int i = 0; i < 60; ++i) {
            const double t = 0.5 * (lo + hi);
            const double X = 350 + (t - 350) * std::cos(tilt) - g(t) * std::sin(tilt);
            (X < x ? lo : hi) = t;
        }
        const double t = 0.5 * (lo + hi);
        return 150 + (t - 350) * std::sin(tilt) + g(t) * std::cos(tilt);
    };
    const auto flat = [](double x) { return 150 + 40 * std::sin(x / 60.0); };

    struct Case {
        const char* name;
        bool jpeg;
    } cases[] = {{"tilted 1.5 degrees", false}, {"noisy JPEG quality 60", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        host.points.clear();
        QImage im;
        if (!c.jpeg) {
            im = curveImage(700, 300, tilted, 3, true);
        } else {
            im = curveImage(700, 300, flat, 3, true);
            unsigned seed = 12345;
            for (int y = 0; y < im.height(); ++y)
                for (int x = 0; x < im.width(); ++x) {
                    seed = seed * 1103515245u + 12345u;
                    // Noise from -30 to 30.
                    const int n = static_cast<int>((seed >> 16) % 61) - 30;
                    // Clamped because qRgb keeps only the low 8 bits: 255 + 20 would become 19, a
                    // nearly black dot in the white background.
                    const int v = std::clamp(qRed(im.pixel(x, y)) + n, 0, 255);
                    im.setPixel(x, y, qRgb(v, v, v));
                }
            QByteArray bytes;
            QBuffer buf(&bytes);
            buf.open(QIODevice::WriteOnly);
            // Saving fails where Qt has no JPEG writer; the check stops the test there instead of
            // following a picture that was not compressed.
            ASSERT_TRUE(im.save(&buf, "JPG", 60));
            ASSERT_TRUE(im.loadFromData(bytes, "JPG"));
        }
        useImage(im);
        // The two lambdas have different types, so both are wrapped in the same std::function type
        // for the choice. The const reference keeps the temporary alive until the end of the pass.
        const auto& truth = c.jpeg ? std::function<double(double)>(flat) : std::function<double(double)>(tilted);
        modSettingsXY::iXYColorType = 2;
        modXY::iRGB4A = modXY::iRGB5A = modXY::iRGB6A = 255;
        // Wide enough for the noise: black rises to at most 30 and white falls to at least 225
        // before compression, so a bound at gray 110 lies well between them.
        modSettingsXY::iXYGrayScaleRange = 110;
        modSettingsXY::iXYPointMethod = 3;
        modXY::iXPosBegin = 20;
        modXY::iYPosBegin = static_cast<int>(truth(20));
        modXY::iXPosEnd1 = 0;
        modXY::iXPosEnd2 = 680;
        modXY::iYPosULim = modXY::iYPosULimDashed = 5;
        modXY::iYPosLLim = modXY::iYPosLLimDashed = 295;
        modXY::iLineThickness = 2;
        eng->DSDigAuto();
        const Errors e = against(host.points, truth);
        std::printf("[accuracy] %s: %d points, rms %.3f px, max %.2f px\n", c.name, e.n, e.rms, e.max);
        // Columns 20 to 680 are 661 in number, so about ten may be missed.
        EXPECT_GE(e.n, 650);
        EXPECT_LE(e.max, 3.0);
    }
}

// The event handler plays the user in three stages, told apart by the engine's own state: the
// press that starts the run, the button held down, and the closing of the window. The run has to
// start at the press, cross the 4 pixel gaps and not pass the mouse.
TEST_F(DigitizeEngineTest, SemiAutomaticDashedRunStartsAtThePressAndFollowsTheMouse)
{
    // Dashes along row 50: 12 pixels drawn, 4 left out.
    QImage im(400, 100, QImage::Format_RGB32);
    im.fill(Qt::white);
    for (int x = 0; x < 400; ++x)
        if (x % 16 < 12)
            for (int y = 49; y <= 51; ++y)
                im.setPixel(x, y, qRgb(0, 0, 0));
    useImage(im);
    modSettingsXY::iXYScanModeType = 2;
    modSettingsXY::iXYScanModeValue = 5;
    modSettingsXY::iXYDashedMethod = 1;
    modSettingsXY::iXYSpeed = 1;
    modXY::iXPosBegin = 300; // not where the run starts
    modXY::iYPosBegin = 50;
    modXY::iXPosEnd2 = 390;
    // Row -1 is just above the image and row 99 is its last row, so both limits stay away from the
    // dashes.
    modXY::iYPosULim = modXY::iYPosULimDashed = -1;
    modXY::iYPosLLim = modXY::iYPosLLimDashed = 99;
    modXY::iLineThickness = 2;
    int waitsAtMouse = 0;
    host.onEvents = [&] {
        // The engine shows 99 in iCountXY4 while it waits for the press. Setting iKKFlag turns
        // this condition off, so one press is not repeated on each event pass.
        if (run.iCountXY4 == 99 && modGeneral::iKKFlag != 99) {
            // The right press that starts the run.
            modGeneral::imVX = 20;
            modGeneral::imVY = 50;
            modGeneral::iKKFlag = 99;
            return;
        }
        if (run.iCountXY4 == 1 && modGeneral::iVSDumCount == 1 && modGeneral::iVSDum == 0) {
            // The right button held with the mouse at column 200.
            modGeneral::iVSDum = 1;
            run.imVXTemp = 200;
            run.imVYTemp = 50;
        }
        // Past column 200 the search has to wait for the mouse, which does not move again, so the
        // exit has to come from here. Letting more than 20 passes go by shows that the run really
        // waits.
        if (modXY::iXA + modXY::iTXA > 200 && ++waitsAtMouse > 20)
            run.iLocalExit = 1; // the window closes while the search waits for the mouse
    };
    eng->DSDigAuto();
    ASSERT_FALSE(host.points.empty());
    EXPECT_EQ(host.points.front().x, 20);
    EXPECT_LE(host.points.back().x, 200);
    // Column 200 falls in the dash from 192 to 203, so the last point has to lie close to the
    // mouse.
    EXPECT_GE(host.points.back().x, 190);
    for (const StoredPoint& p : host.points)
        EXPECT_EQ(p.y, 50);
    // Shows that the run ended through the handler's exit and not by itself at an earlier gap.
    EXPECT_GT(waitsAtMouse, 20);
}
