// The density stage's numerics on plain arrays: smoothing against the shipped coefficient
// file, the peak search's rules, the layout's worked example, integration with exact
// answers and the store's slot moves.
#include "gel/GelDensity.h"

#include <QFile>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <numeric>

using namespace geldensity;

namespace {

QList<QByteArray> shippedLines()
{
    QFile f(QStringLiteral(ZIDEZOZ_SOURCE_DIR "/data/Application Data/Plxsavit.txt"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll().split('\n');
}

graphmath::SavitTable tableFor(int mode, const QList<QByteArray>& lines = shippedLines())
{
    return graphmath::ParseSavitTable(lines, SmoothChoiceOf(mode).skipLines);
}

std::vector<float> ramp(int n, float start = 1)
{
    std::vector<float> v(static_cast<size_t>(n));
    std::iota(v.begin(), v.end(), start);
    return v;
}

std::vector<float> wavy(int n)
{
    std::vector<float> y;
    for (int i = 0; i < n; ++i)
        y.push_back(float(50 + 30 * std::sin(i * 0.7) + (i % 3)));
    return y;
}

} // namespace

// ---------------------------------------------------------------- smoothing

TEST(GelDensitySmooth, ShortLanesAreCopiedAndLongOnesLoseTheirEnds)
{
    struct Case {
        int n, mode, kept, firstSample;
    } cases[] = {{34, 5, 34, 1}, {35, 5, 29, 4}, {35, 10, 29, 4}, {35, 11, 31, 3}, {35, 15, 31, 3}, {0, 5, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "n " << c.n << " mode " << c.mode);
        const auto x = ramp(c.n, 101), y = wavy(c.n);
        std::vector<float> ox, oy;
        const SmoothStatus s = SmoothProfile(x, y, tableFor(c.mode), SmoothChoiceOf(c.mode).column, ox, oy);
        EXPECT_EQ(s, c.n < 35 ? SmoothStatus::Copied : SmoothStatus::Smoothed);
        ASSERT_EQ(int(ox.size()), c.kept);
        ASSERT_EQ(int(oy.size()), c.kept);
        if (c.kept == 0)
            continue;
        EXPECT_EQ(ox.front(), x[size_t(c.firstSample - 1)]);
        EXPECT_EQ(ox.back(), x[size_t(c.n - c.firstSample)]);
        if (c.n < 35)
            EXPECT_EQ(oy, y);
    }
}

TEST(GelDensitySmooth, FirstValueIsTheWeightedWindowOfTheFirstSevenSamples)
{
    const auto t = tableFor(5);
    const auto x = ramp(35), y = wavy(35);
    std::vector<float> ox, oy;
    SmoothProfile(x, y, t, 2, ox, oy);
    double s = 0;
    for (int d = -3; d <= 3; ++d)
        s += double(t.weight[size_t(13 - std::abs(d))][2]) * y[size_t(3 + d)];
    EXPECT_NEAR(oy[0], s / double(t.divisor[2]), 1e-4);
    // Quadratic smoothing keeps a straight line.
    std::vector<float> line;
    for (int i = 0; i < 40; ++i)
        line.push_back(float(3 * i + 7));
    SmoothProfile(ramp(40), line, t, 2, ox, oy);
    for (size_t k = 0; k < oy.size(); ++k)
        EXPECT_FLOAT_EQ(oy[k], line[k + 3]);
}

TEST(GelDensitySmooth, EveryColumnMatchesTheOneSampleAtATimeArithmeticBitForBit)
{
    // The smoothing as it was written one sample at a time: pair in single, the weighted
    // term and the sum in double, the sum rounded to single after every term.
    auto reference = [](const std::vector<float>& y, const graphmath::SavitTable& t, int c) {
        const int h = c + 1, n = int(y.size());
        std::vector<float> out;
        for (int i = h; i < n - h; ++i) {
            float s = float(double(y[size_t(i)]) * double(t.weight[13][size_t(c)]));
            for (int d = 1; d <= h; ++d) {
                const float pair = y[size_t(i - d)] + y[size_t(i + d)];
                s = float(double(s) + double(pair) * double(t.weight[size_t(13 - d)][size_t(c)]));
            }
            out.push_back(float(double(s) / double(t.divisor[size_t(c)])));
        }
        return out;
    };
    // Values over many magnitudes and both signs, so that every rounding step shows.
    quint32 seed = 99;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed;
    };
    for (int mode : {5, 15}) {
        const graphmath::SavitTable t = tableFor(mode);
        for (int c = 1; c <= 11; ++c) {
            if (t.divisor[size_t(c)] == 0)
                continue;
            for (int n : {35, 36, 37, 38, 61, 1003}) {
                SCOPED_TRACE(testing::Message() << "mode " << mode << " column " << c << " n " << n);
                std::vector<float> y;
                for (int i = 0; i < n; ++i)
                    y.push_back(float(int(next() >> 8) - (1 << 23)) * std::ldexp(1.0f, int(next() % 24) - 12));
                const std::vector<float> x = ramp(n, 3);
                std::vector<float> ox, oy;
                if (SmoothProfile(x, y, t, c, ox, oy) != SmoothStatus::Smoothed)
                    continue;
                const std::vector<float> want = reference(y, t, c);
                ASSERT_EQ(oy.size(), want.size());
                for (size_t k = 0; k < want.size(); ++k) {
                    ASSERT_EQ(std::bit_cast<quint32>(oy[k]), std::bit_cast<quint32>(want[k])) << k;
                    ASSERT_EQ(ox[k], x[k + size_t(c + 1)]) << k;
                }
            }
        }
    }
}

TEST(GelDensitySmooth, BlankAndLetterLinesCountZeroAndPaddedNumbersCount)
{
    // Method B's window from a hand-written table: centre weight " 6 ", distance 1 "x4" (0),
    // distance 2 blank (0), divisor 6: the smoothing returns the centre sample.
    QList<QByteArray> lines;
    for (int i = 0; i < 154; ++i)
        lines << QByteArray("0");
    lines[0] = " 6 ";      // row 13, column 1
    lines[11] = "x4";      // row 12, column 1
    lines[22] = "";        // row 11, column 1
    lines[143] = "\t6  ";  // divisor of column 1
    const auto t = tableFor(15, lines);
    const auto x = ramp(40), y = wavy(40);
    std::vector<float> ox, oy;
    ASSERT_EQ(SmoothProfile(x, y, t, 1, ox, oy), SmoothStatus::Smoothed);
    for (size_t k = 0; k < oy.size(); ++k)
        EXPECT_FLOAT_EQ(oy[k], y[k + 2]);
    // A short file: its divisor reads 0, and the profile comes back unsmoothed.
    const auto broken = tableFor(15, lines.mid(0, 20));
    EXPECT_EQ(SmoothProfile(x, y, broken, 1, ox, oy), SmoothStatus::NoDivisor);
    EXPECT_EQ(oy, y);
}

TEST(GelDensitySmooth, TheStepScaleIsTheSmallestRisingPieceOfASmoothedStep)
{
    // A raw step of 20 (one level over a 20-pixel lane), smoothed: every rising piece is at
    // least the scale times the step, and one piece is exactly that.
    for (int mode : {5, 15}) {
        const auto t = tableFor(mode);
        const int column = SmoothChoiceOf(mode).column;
        const double scale = SmoothedStepScale(t, column);
        std::vector<float> y(40, 100.0f);
        std::fill(y.begin() + 20, y.end(), 120.0f);
        std::vector<float> ox, oy;
        ASSERT_EQ(SmoothProfile(ramp(40), y, t, column, ox, oy), SmoothStatus::Smoothed);
        double smallest = 1e9;
        for (size_t k = 1; k < oy.size(); ++k)
            if (oy[k] - oy[k - 1] > 1e-3f)
                smallest = std::min(smallest, double(oy[k] - oy[k - 1]));
        EXPECT_NEAR(smallest, 20 * scale, 1e-3) << "mode " << mode;
    }
    EXPECT_DOUBLE_EQ(SmoothedStepScale(tableFor(5), 2), 3.0 / 21.0);
    EXPECT_DOUBLE_EQ(SmoothedStepScale(tableFor(15), 1), 1.0 / 5.0);
    // A damaged table scales nothing: no divisor, or no positive weight.
    EXPECT_EQ(SmoothedStepScale(graphmath::SavitTable{}, 2), 1.0);
    auto negative = tableFor(5);
    for (auto& row : negative.weight)
        row[2] = -1;
    EXPECT_EQ(SmoothedStepScale(negative, 2), 1.0);
}

// ---------------------------------------------------------------- peak finding

namespace {

// A triangle 0..100..0 on a zero floor, rising from sample 41 to 50 and falling to 60.
std::vector<float> humpOnFloor(int n = 100)
{
    std::vector<float> y(size_t(n), 0.0f);
    for (int k = 41; k <= 59; ++k)
        y[size_t(k - 1)] = float(100 - 10 * std::abs(k - 50));
    return y;
}

// 0 rising to 100 at 7, down to valley at 15, up to 100 at 23, down to 0 at 31, floor to 40.
std::vector<float> twoHumps(float valley)
{
    std::vector<float> y(40, 0.0f);
    auto seg = [&](int a, int b, float ya, float yb) {
        for (int k = a; k <= b; ++k)
            y[size_t(k - 1)] = ya + (yb - ya) * float(k - a) / float(b - a);
    };
    seg(1, 7, 0, 100);
    seg(7, 15, 100, valley);
    seg(15, 23, valley, 100);
    seg(23, 31, 100, 0);
    return y;
}

// A band with a flat top on a zero floor: rising over 15..20, level at 100 to 30 but for a dip
// to 96 at 25 (valleys of the window sums at 23 to 27), falling steeply to 0 at 35.
std::vector<float> flatTopWithDip()
{
    std::vector<float> y(51, 0.0f);
    const float band[] = {0, 20, 40, 60, 80, 100, 100, 100, 100, 100, 96, 100, 100, 100, 100, 100, 80, 50, 20, 5};
    std::copy(std::begin(band), std::end(band), y.begin() + 14);
    return y;
}

} // namespace

TEST(GelDensityPeaks, SearchRules)
{
    struct Case {
        const char* name;
        std::vector<float> y;
        double threshold;
        int minWidth;
        std::vector<PeakRange> want;
        int widthAfter;
    };
    const std::vector<float> hump = humpOnFloor();
    const Case cases[] = {
        {"five samples", {0, 50, 100, 50, 0}, 0.022, 1, {}, 1},
        {"six samples: b - a = 5 refused", {0, 10, 60, 100, 40, 0}, 0.022, 1, {}, 1},
        {"seven samples: b - a = 6 accepted", {0, 10, 60, 100, 40, 20, 0}, 0.022, 5, {{1, 7}}, 5},
        {"constant", std::vector<float>(60, 7.0f), 0.001, 5, {}, 5},
        {"hump on a floor, ends trimmed to its foot", hump, 0.022, 15, {{40, 60}}, 15},
        {"area ratio equal to the threshold refused", hump, 0.4, 15, {}, 15},
        {"width equal to the minimum kept", hump, 0.022, 20, {{40, 60}}, 20},
        {"one step narrower than the minimum removed", hump, 0.022, 21, {}, 21},
        {"width 0 reads as 5", hump, 0.022, 0, {{40, 60}}, 5},
        {"ends 30 % apart merge", twoHumps(30), 0.022, 5, {{1, 31}}, 5},
        {"ends exactly 25 % apart stay apart", twoHumps(25), 0.022, 5, {{1, 15}, {15, 31}}, 5},
        // The flanks' areas above their chords: 0.0455 of the range (rising) and 0.0045 (falling).
        {"a dip on a flat top: both halves pass and merge again", flatTopWithDip(), 0.004, 8, {{15, 35}}, 8},
        {"a dip on a flat top: one half alone, trimmed under the minimum width", flatTopWithDip(), 0.022, 8, {}, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [lo, hi] = std::minmax_element(c.y.begin(), c.y.end());
        float range = c.y.empty() ? 1 : *hi - *lo;
        if (range == 0)
            range = 1;
        int width = c.minWidth;
        EXPECT_EQ(FindPeaks(c.y, range, c.threshold, width), c.want);
        EXPECT_EQ(width, c.widthAfter);
    }
}

TEST(GelDensityPeaks, BaselinesStartOnRawEndsAndLevelByDirection)
{
    const std::vector<float> laneX = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const std::vector<float> laneY = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
    const std::vector<float> sx = {4, 5, 6, 7}, sy = {60, 50, 40, 30};
    EXPECT_EQ(InitialBaseline({1, 4}, sx, sy, laneX, laneY), (Baseline{1, 9, 10, 0}));
    EXPECT_EQ(InitialBaseline({2, 3}, sx, sy, laneX, laneY), (Baseline{5, 50, 6, 40}));
    Baseline up{1, 9, 10, 3}, down = up, flat{1, 5, 10, 5};
    EXPECT_TRUE(LevelBaseline(up, false));
    EXPECT_EQ(up, (Baseline{1, 3, 10, 3}));
    EXPECT_TRUE(LevelBaseline(down, true));
    EXPECT_EQ(down, (Baseline{1, 9, 10, 9}));
    EXPECT_FALSE(LevelBaseline(flat, false));
}

// ---------------------------------------------------------------- mapping and layout

TEST(GelDensityMapping, EndsOfTheRangesLandOnThePlotAreaEdges)
{
    const GraphFrame f{100, 50, 2, 8, 400, 200, 10, 10};
    EXPECT_EQ(PixelX(f, 100), 10);
    EXPECT_EQ(PixelX(f, 150), 410);
    EXPECT_EQ(PixelY(f, 2), 210);
    EXPECT_EQ(PixelY(f, 10), 10);
    EXPECT_EQ(PixelX(f, 100.0625f), 11);  // 0.5 pixel goes away from zero
    for (int px : {10, 37, 410})
        EXPECT_EQ(PixelX(f, float(ProfileX(f, px))), px);
    for (int py : {10, 99, 210})
        EXPECT_EQ(PixelY(f, float(ProfileY(f, py))), py);
}

TEST(GelDensityLayout, WorkedExampleInBothDirections)
{
    LayoutInput in;
    in.x1 = 190, in.y1 = 150, in.x2 = 290, in.y2 = 170;
    in.canvasLeft = 80, in.canvasTop = 30, in.width = 400, in.height = 200;
    in.sideWidth = 40, in.sideHeight = 200, in.peakLabelsTop = 260, in.nameWidth = 40, in.peak = 3;
    PeakLayout o = LayOutPeak(in);
    EXPECT_EQ(o.divider1.x1, 190);
    EXPECT_EQ(o.divider1.y1, 40);
    EXPECT_EQ(o.divider1.y2, 240);
    EXPECT_EQ(o.divider2.x2, 290);
    EXPECT_EQ(o.box1Left, 187);
    EXPECT_EQ(o.box1Top, 147);
    EXPECT_EQ(o.box2Left, 287);
    EXPECT_EQ(o.box2Top, 167);
    EXPECT_EQ(o.markerLeft, 1);
    EXPECT_EQ(o.markerWidth, 38);
    EXPECT_EQ(o.markerTop, 50);
    EXPECT_EQ(o.markerHeight, 48);
    EXPECT_EQ(o.sideLabelLeft, 2);
    EXPECT_EQ(o.sideLabelTop, 51);
    EXPECT_EQ(o.nameLeft, 220);
    EXPECT_EQ(o.nameTop, 259);
    in.scanDirection = 2;
    in.peak = 4;
    o = LayOutPeak(in);
    EXPECT_EQ(o.markerTop, 100);
    EXPECT_EQ(o.markerHeight, 48);
    EXPECT_EQ(o.nameTop, 267);
    in.scanDirection = 3;
    in.markerTop = 77;
    EXPECT_EQ(LayOutPeak(in).markerTop, 77);
    EXPECT_EQ(LabelLeft(100, 151, 40), 106);
}

// ---------------------------------------------------------------- integration

TEST(GelDensityArea, FlatBaselineUnderASmallPeak)
{
    const std::vector<float> x = {10, 11, 12, 13, 14}, y = {1, 3, 5, 3, 1};
    const PeakMeasure m = MeasurePeak(x, y, {10, 1, 14, 1});
    EXPECT_EQ(m.lcp, 1);
    EXPECT_EQ(m.rcp, 5);
    EXPECT_FLOAT_EQ(m.area, 8);
    EXPECT_FLOAT_EQ(m.background, 4);
    const SegmentValues s = PeakSegment(m, x, 3, 1);
    EXPECT_FLOAT_EQ(s.raw, 12);
    EXPECT_FLOAT_EQ(s.position, 12);
    EXPECT_FLOAT_EQ(s.size, 12);
    EXPECT_FLOAT_EQ(s.averageBackground, 4.0f / 12);
    EXPECT_FLOAT_EQ(s.maximumPixel, 5.0f / 3 - 4.0f / 12);
    EXPECT_FLOAT_EQ(s.averagePixel, 8.0f / 12);
    const SegmentValues wide = PeakSegment(m, x, 3, 2);
    EXPECT_FLOAT_EQ(wide.averagePixel, 8.0f / 12 * 3);
    // A baseline under 1 counts 0: everything under the curve is the peak.
    const PeakMeasure low = MeasurePeak(x, y, {10, 0.5f, 14, 0.5f});
    EXPECT_FLOAT_EQ(low.area, 12);
    EXPECT_FLOAT_EQ(low.background, 0);
}

TEST(GelDensityArea, EndsPickTheNearestSampleAndTiesTheLater)
{
    const std::vector<float> x = {10, 11, 12, 13, 14};
    EXPECT_EQ(NearestSample(x, 12.5), 4);
    EXPECT_EQ(NearestSample(x, 12.49), 3);
    EXPECT_EQ(NearestSample(x, 3), 1);
    EXPECT_EQ(NearestSample(x, 99), 5);
    const std::vector<float> repeated = {1, 2, 2, 2, 3};
    EXPECT_EQ(NearestSample(repeated, 2), 4);
    // Uneven spacing: the guess from the ends is off by many samples.
    const std::vector<float> uneven = {0, 1, 2, 100, 1000};
    EXPECT_EQ(NearestSample(uneven, 101), 4);
    EXPECT_EQ(NearestSample(uneven, 600), 5);
    const std::vector<float> tail = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 1000};
    EXPECT_EQ(NearestSample(tail, 9.5), 10);
    EXPECT_EQ(NearestSample(tail, 500), 10);
    EXPECT_EQ(NearestSample(tail, 505), 11);
}

TEST(GelDensityArea, DegenerateBaselinesGiveZerosNeverNaN)
{
    const std::vector<float> x = {10, 11, 12, 13, 14}, y = {1, 3, 5, 3, 1};
    // Ends on one sample (one position): no size, no area, no averages.
    for (const Baseline& b : {Baseline{12, 2, 12, 7}, Baseline{12.2f, 2, 11.9f, 2}}) {
        const PeakMeasure m = MeasurePeak(x, y, b);
        const SegmentValues s = PeakSegment(m, x, 4, 2);
        for (float v : {s.raw, s.background, s.adjusted, s.size, s.averageBackground, s.averagePixel})
            EXPECT_EQ(v, 0.0f);
        EXPECT_FALSE(std::isnan(s.maximumPixel));
    }
    // No sample above 0: the maximum is 0 and the position the middle sample's, not an
    // earlier peak's.
    const std::vector<float> dark = {0, 0, 0, 0, 0};
    const PeakMeasure m = MeasurePeak(x, dark, {10, 0, 14, 0});
    const SegmentValues s = PeakSegment(m, x, 4, 1);
    EXPECT_EQ(s.position, 12.0f);
    EXPECT_EQ(s.maximumPixel, 0.0f);
    // Crossed ends measure nothing.
    EXPECT_EQ(MeasurePeak(x, y, {14, 1, 10, 1}).area, 0.0f);
    EXPECT_EQ(MeasurePeak({}, {}, {10, 1, 14, 1}).lcp, 0);
}

TEST(GelDensityArea, AreaLabelsRoundIn64Bits)
{
    EXPECT_EQ(WholeArea(1234.6f), 1235);
    EXPECT_EQ(WholeArea(-2.5f), -3);
    EXPECT_EQ(WholeArea(3.0e9f), 3000000000LL);
    EXPECT_EQ(WholeArea(std::numeric_limits<float>::infinity()), 0);
    EXPECT_EQ(WholeArea(std::nanf("")), 0);
}

TEST(GelDensityArea, SharesOfAnyNonZeroLaneSumAndNoneLeftOver)
{
    struct Case {
        std::vector<float> values;
        bool some;
        std::vector<float> want;
    };
    const Case cases[] = {
        {{1, 3}, true, {25, 75}},
        {{-5, 3}, true, {250, -150}},  // a sum under 0 still divides
        {{-1, -3}, true, {25, 75}},
        {{0, 0}, false, {0, 0}},       // a sum of 0 clears what the segments held
        {{2, -2}, false, {0, 0}},
        {{std::numeric_limits<float>::infinity(), 1}, false, {0, 0}},
    };
    for (const Case& c : cases) {
        std::vector<float> shares = {-1, -1};
        EXPECT_EQ(LaneShares(c.values, shares), c.some) << c.values[0] << ", " << c.values[1];
        EXPECT_FLOAT_EQ(shares[0], c.want[0]) << c.values[0] << ", " << c.values[1];
        EXPECT_FLOAT_EQ(shares[1], c.want[1]) << c.values[0] << ", " << c.values[1];
    }
}

// ---------------------------------------------------------------- store

TEST(GelDensityStore, OpeningASlotMovesLaterLanesUpUnchanged)
{
    // Lane 1 (current) holds 2 peaks at 1..2, lane 2 holds 3 at 3..5.
    std::vector<float> a[4];
    for (int j = 0; j < 4; ++j)
        a[j] = {0, 11, 12, 21, 22, 23};
    std::vector<float>* arrays[4] = {&a[0], &a[1], &a[2], &a[3]};
    ASSERT_TRUE(StoreOpenSlots(arrays, 5, 3, 1, 4000));
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(a[j][1], 11);
        EXPECT_EQ(a[j][2], 12);
        EXPECT_EQ((std::vector<float>(a[j].begin() + 4, a[j].begin() + 7)), (std::vector<float>{21, 22, 23}));
    }
    StoreCloseSlots(arrays, 6, 3, 1);
    EXPECT_EQ((std::vector<float>(a[0].begin(), a[0].begin() + 6)), (std::vector<float>{0, 11, 12, 21, 22, 23}));
    // Past the capacity nothing moves.
    const auto before = a[0];
    EXPECT_FALSE(StoreOpenSlots(arrays, 4000, 3, 1, 4000));
    EXPECT_EQ(a[0], before);
}
