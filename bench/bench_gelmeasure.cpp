// Measuring the gel boxes against one row-reader pass over the same pixels: lanes
// and segments of a 4000 x 3000 gel at turbo and standard speed, a 2000 x 2000
// background region, and the results grid filled for 2000 segments against a plain
// fill of the same texts.
#include <QApplication>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <vector>

#include "GelBenchMain.h"

#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modSettingsGel.h"
#include "common/modXY.h"
#include "gel/GelMeasure.h"
#include "gel/GelResults.h"
#include "gel/formGel.h"
#include "widgets/Controls.h"

namespace {

// Times the gel window's measuring routines and, beside them, plain passes over the same data, so
// each cost can be read against a floor. One synthetic image is built on first use, and setUp
// loads it into the shared window and rewrites the global settings and box arrays that the
// routines read. A benchmark therefore has to call setUp before its timed loop, and can change
// single settings only after it. The two grid benchmarks skip setUp and fill the result arrays
// themselves. Google Benchmark runs them in the order registered at the end.
constexpr int kW = 4000, kH = 3000;

// Twenty lanes of twelve gray bands on a light, slightly noisy background.
const QImage& gelImage()
{
    // Built once and then shared, so its cacheKey stays the same and setUp can tell that the
    // window already holds it.
    static const QImage img = [] {
        QImage img(kW, kH, QImage::Format_RGB32);
        img.fill(QColor(210, 210, 210));
        QPainter p(&img);
        // Lane 3, band 4, for example, fills x 630 to 769 and y 1000 to 1029 with gray 100. The
        // grays run from 60 to 170, all darker than the 210 background.
        for (int lane = 0; lane < 20; ++lane)
            for (int band = 0; band < 12; ++band)
                p.fillRect(QRect(lane * 200 + 30, band * 240 + 40, 140, 30), QColor(60 + band * 10, 60 + band * 10,
                                                                                      60 + band * 10));
        // The painter has to finish before scanLine hands out the pixels for direct writing.
        p.end();
        // The fixed seed gives the same noise on every run. The unsigned multiplication wraps by
        // definition, and the top three bits taken below lower a pixel by 0 to 7.
        quint32 seed = 11;
        for (int y = 0; y < kH; ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            // Only even columns get noise, so background pixels there lie between 203 and 210
            // while odd columns stay at 210.
            for (int x = 0; x < kW; x += 2) {
                seed = seed * 1664525u + 1013904223u;
                const int v = std::max(0, qRed(line[x]) - int(seed >> 29));
                line[x] = qRgb(v, v, v);
            }
        }
        return img;
    }();
    return img;
}

// Selects the box geometry and the scan mode in setUp. Segments and DotBlots get identical
// rectangles and differ in the scan mode and in the dot argument rowPass gives to BoxRows.
enum class Layout { Lanes, Segments, DotBlots };

// The window on the gel with the boxes of a layout: 20 lanes 150 wide over 2900
// rows, or 20 x 12 segments (dot blots) 150 x 200 each.
formGel* setUp(Layout layout, int speed)
{
    formGel* w = formGel::instanceUnopened();
    // The key changes when an image's contents are altered, so the picture is set again only if
    // the window holds something else.
    if (w->bmpGetPixel.cacheKey() != gelImage().cacheKey())
        w->bmpGetPixel = gelImage();
    w->bImageLoaded = true;
    w->iLocalExit = 0;
    modGeneral::iImageWidth = kW;
    modGeneral::iImageHeight = kH;
    // These settings are fixed here so that each benchmark starts from the same state, whatever an
    // earlier one changed.
    modSettingsGel::iGelColorMode = 2;
    modSettingsGel::iGelNegative = 1;
    modSettingsGel::iGelOptical = 1;
    modSettingsGel::iGelSatCheck = 1;
    modSettingsGel::iGelSpeed = speed;
    modSettingsGel::iGelScanDirection = 1;
    modSettingsGel::iGelLaneWidthMode = 1;
    // Lanes give mode 1, segments 2 and dot blots 3. The texts below make only two cases, so dot
    // blots share the segment wording.
    modSettingsGel::iGelScanMode = layout == Layout::Lanes ? 1 : layout == Layout::Segments ? 2 : 3;
    modGel::iGelImageColorModeTemp = 2;
    modGel::iGelBackCorrection = 1;
    modGel::iGelResolution = 1;
    modGel::iGelProgressFlag = 10;
    modGel::cGelModeText3 = layout == Layout::Lanes ? QStringLiteral("Lane") : QStringLiteral("Segment");
    modGel::cGelModeText4 = layout == Layout::Lanes ? QStringLiteral("Lanes") : QStringLiteral("Segments");
    modGeneral::iWarningTemp9 = 1;
    modGeneral::iIMWidthHalf = modGeneral::iIMHeightHalf = 94;
    // Boxes count from 1, so n is raised before each use and slot 0 is left alone. It ends at 20
    // for lanes and 240 for the other layouts.
    int n = 0;
    for (int lane = 0; lane < 20; ++lane) {
        if (layout == Layout::Lanes) {
            ++n;
            modGel::iGelBoxLeft[n] = lane * 200 + 25;
            modGel::iGelBoxRight[n] = lane * 200 + 175;
            modGel::iGelBoxTop[n] = 20;
            modGel::iGelBoxBottom[n] = 2920;
            modGel::cSegName[n] = QString::number(n);
            continue;
        }
        // Lane 3, band 4 becomes box 3 * 12 + 5 = 41, with left 625, right 775, top 970 and bottom
        // 1170. That encloses its painted band with 5 pixels to spare on the left.
        for (int band = 0; band < 12; ++band) {
            ++n;
            modGel::iGelBoxLeft[n] = lane * 200 + 25;
            modGel::iGelBoxRight[n] = lane * 200 + 175;
            modGel::iGelBoxTop[n] = band * 240 + 10;
            modGel::iGelBoxBottom[n] = band * 240 + 210;
            modGel::cSegName[n] = QString::number(n);
        }
    }
    // The count and the coordinates must be in place before the window creates its boxes from
    // them.
    modGel::iGelNum = n;
    w->CreateSegBoxAll();
    modXY::iXA = modXY::iYA = 0;
    modXY::iTXA = modXY::iTYA = 0;
    w->IMView();
    return w;
}

// One IMGetPixelRow pass over every box's sampled pixels, summed.
[[gnu::noinline]] double addRow(double sum, const double* values, int n)
{
    // The running total comes in and goes out, so one sum carries across all rows of all boxes. A
    // count of zero returns it unchanged.
    for (int x = 0; x < n; ++x)
        sum += values[x];
    return sum;
}

void rowPass(benchmark::State& state, Layout layout)
{
    formGel* w = setUp(layout, 0);
    // Both buffers are as long as an image row, enough for the widest span a box can have, and are
    // allocated outside the timed loop.
    std::vector<float> values(kW);
    std::vector<double> sums(kW);
    const bool dot = layout == Layout::DotBlots;
    for (auto _ : state) {
        double sum = 0;
        for (int i = 1; i <= modGel::iGelNum; ++i)
            for (const auto& row : gelmeasure::BoxRows(dot, modGel::iGelBoxLeft[i], modGel::iGelBoxTop[i],
                                                       modGel::iGelBoxRight[i], modGel::iGelBoxBottom[i], 1, 1, kW,
                                                       kH)) {
                // x1 is the last column included, so x1 below x0 marks a row without pixels. For
                // the same reason the reader is given x1 + 1 as its end.
                if (row.x1 < row.x0)
                    continue;
                const int n = w->IMGetPixelRow(row.y, row.x0, row.x1 + 1, values.data(), sums.data(), 1);
                sum = addRow(sum, sums.data(), n);
            }
        benchmark::DoNotOptimize(sum);
    }
}

void BM_GelRowPassLanes(benchmark::State& state) { rowPass(state, Layout::Lanes); }
void BM_GelRowPassSegments(benchmark::State& state) { rowPass(state, Layout::Segments); }
void BM_GelRowPassDotBlots(benchmark::State& state) { rowPass(state, Layout::DotBlots); }

// The window and boxes are prepared once, so the loop times repeated digitizing of the same 20
// lanes. Speed 0 is turbo and 1 is standard.
void BM_GelDigitizeLanesTurbo(benchmark::State& state)
{
    formGel* w = setUp(Layout::Lanes, 0);
    for (auto _ : state)
        w->DSDigitizeLanes();
    benchmark::DoNotOptimize(w->sDensityLaneY[1][100]);
}

void BM_GelDigitizeLanesStandard(benchmark::State& state)
{
    formGel* w = setUp(Layout::Lanes, 1);
    for (auto _ : state)
        w->DSDigitizeLanes();
    benchmark::DoNotOptimize(w->sDensityLaneY[1][100]);
}

// Serves segments and dot blots alike, since setUp has already set the scan mode that tells them
// apart.
void digitizeSegments(benchmark::State& state, Layout layout, int speed)
{
    formGel* w = setUp(layout, speed);
    for (auto _ : state)
        w->DSDigitizeSegments();
    benchmark::DoNotOptimize(modGel::sSegPixelTotalRaw[1]);
}

void BM_GelDigitizeSegmentsTurbo(benchmark::State& state) { digitizeSegments(state, Layout::Segments, 0); }
void BM_GelDigitizeSegmentsStandard(benchmark::State& state) { digitizeSegments(state, Layout::Segments, 1); }
void BM_GelDigitizeDotBlotsTurbo(benchmark::State& state) { digitizeSegments(state, Layout::DotBlots, 0); }

// A 2000 x 2000 background region against one row pass over it.
void BM_GelRowPassRegion(benchmark::State& state)
{
    formGel* w = setUp(Layout::Segments, 0);
    std::vector<float> values(2000);
    for (auto _ : state) {
        double sum = 0;
        // Covers rows 500 to 2499 and columns 1000 to 2999, four million pixels, the same bounds
        // BM_GelMeasureBackground sets. No second buffer is passed, so the float values are summed
        // directly.
        for (int y = 500; y < 2500; ++y) {
            w->IMGetPixelRow(y, 1000, 3000, values.data(), nullptr, 1);
            for (int x = 0; x < 2000; ++x)
                sum += values[std::size_t(x)];
        }
        benchmark::DoNotOptimize(sum);
    }
}

void BM_GelMeasureBackground(benchmark::State& state)
{
    formGel* w = setUp(Layout::Segments, 0);
    // Must follow setUp, which sets this to 1. The next setUp puts it back.
    modGel::iGelBackCorrection = 2;
    w->bSetBackgroundFlag = true;
    w->iSetBackgroundLeft = 1000;
    w->iSetBackgroundTop = 500;
    w->iSetBackgroundRight = 3000;
    w->iSetBackgroundBottom = 2500;
    for (auto _ : state)
        w->DSMeasureBackground();
    // setUp does not touch this flag, so it is cleared here to keep the region from carrying over
    // into later benchmarks.
    w->bSetBackgroundFlag = false;
    benchmark::DoNotOptimize(modGel::sSegAvgBack);
}

// 2000 segments' results, the grid filled by the window and plainly.
void resultsOf2000()
{
    // Replaces the box count left by setUp. Both grid benchmarks call this, so they show the same
    // values; the 0.05 shares add up to 100 over 2000 segments.
    modGel::iGelNum = 2000;
    for (int i = 1; i <= 2000; ++i) {
        modGel::cSegName[i] = QString::number(i);
        modGel::sSegPixelTotalAdj[i] = 12345.0 * i;
        modGel::sSegYPosition[i] = float(i % 3000);
        modGel::sSegPixelTotalPct[i] = 0.05f;
        modGel::sSegSize[i] = 30000;
        modGel::sSegSizePct[i] = 0.05f;
        modGel::sSegMaximumPixel[i] = 200;
        modGel::sSegAveragePixel[i] = 61.7f;
        modGel::sSegConcentration[i] = 1.25f;
        modGel::sSegMolWeight[i] = 3162.28f;
    }
}

void BM_GelDrawResultsGridAll2000(benchmark::State& state)
{
    formGel* w = formGel::instanceUnopened();
    resultsOf2000();
    for (auto _ : state)
        w->DrawResultsGridAll();
    benchmark::DoNotOptimize(w->GridGelResults()->rowCount());
}

void BM_GelPlainGridFill2000(benchmark::State& state)
{
    formGel* w = formGel::instanceUnopened();
    resultsOf2000();
    ListBox* grid = w->GridGelResults();
    // The same texts made ahead, so only the fill itself is timed.
    std::vector<std::array<QString, 11>> texts(2000);
    // Segments count from 1 and grid rows from 0, so segment j goes to row j - 1.
    for (int j = 1; j <= 2000; ++j) {
        auto& t = texts[std::size_t(j - 1)];
        t[0] = modGel::cSegName[j];
        t[1] = gelresults::FormatWhole(modGel::sSegPixelTotalAdj[j]);
        t[2] = w->myCStr(modGel::sSegConcentration[j]);
        t[3] = gelresults::FormatFixed(modGel::sSegYPosition[j], 0, 0);
        t[4] = w->myCStr(0.0f);
        t[5] = w->myCStr(modGel::sSegMolWeight[j]);
        t[6] = gelresults::FormatFixed(modGel::sSegPixelTotalPct[j], 2, 0);
        t[7] = gelresults::FormatFixed(modGel::sSegSize[j], 0, 0);
        t[8] = gelresults::FormatFixed(modGel::sSegSizePct[j], 2, 0);
        t[9] = gelresults::FormatFixed(modGel::sSegMaximumPixel[j], 0, 0);
        t[10] = gelresults::FormatFixed(modGel::sSegAveragePixel[j], 2, 0);
    }
    for (auto _ : state) {
        // Updates are held back during the 22000 cell writes, so repainting does not mix into the
        // cost of filling.
        grid->setUpdatesEnabled(false);
        // Emptying the grid first makes every iteration build all 2000 rows; otherwise later ones
        // would only overwrite existing cells.
        grid->setRowCount(0);
        grid->setRowCount(2000);
        for (int r = 0; r < 2000; ++r)
            for (int c = 0; c < 11; ++c)
                grid->setCell(r, c, texts[std::size_t(r)][std::size_t(c)]);
        grid->setUpdatesEnabled(true);
    }
    benchmark::DoNotOptimize(grid->rowCount());
}

} // namespace

// Each row pass is registered just ahead of the digitizing runs it is compared with, so the pairs
// stand together in the report.
BENCHMARK(BM_GelRowPassLanes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GelDigitizeLanesTurbo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GelDigitizeLanesStandard)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GelRowPassSegments)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GelDigitizeSegmentsTurbo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GelDigitizeSegmentsStandard)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GelRowPassDotBlots)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GelDigitizeDotBlotsTurbo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GelRowPassRegion)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GelMeasureBackground)->Unit(benchmark::kMillisecond);
// The grid benchmarks come last, after everything that relies on the box count from setUp.
BENCHMARK(BM_GelPlainGridFill2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GelDrawResultsGridAll2000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return RunGelBenchmarks(argc, argv); }
