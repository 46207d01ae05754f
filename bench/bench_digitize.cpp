// The automatic searches on a 6000 x 4000 chart against plain pixel tests of the same
// pixels: Turbo line following, raster scans of shapes and of symbols, and the colour
// test by hue, saturation and brightness.
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

#include "common/ColorHSB.h"
#include "common/modGeneral.h"
#include "common/modSettingsXY.h"
#include "common/modXY.h"
#include "common/resetAllGlobals.h"
#include "digitizer/XYDigitizeEngine.h"

namespace {

// Times the digitizing engine on one chart that is painted once and shared. Colour, search area
// and mode reach the engine through globals, so each benchmark that uses it starts from
// baseSettings() and then sets its own values; the points found come back through BenchHost. The
// Turbo benchmark leaves its pixel read count in g_touched for the plain pixel tests registered
// after it, so the order of those two matters.
constexpr int kW = 6000, kH = 4000, kCurveX0 = 2600;

// Grid, axes and one black curve 3 pixels wide across the chart.
double curve(double x) { return kH / 2 + 1200 * std::sin(x / 900.0); }

// The engines are given this image's address, which stays valid because the image is static.
const QImage& chart()
{
    static QImage img = [] {
        QImage im(kW, kH, QImage::Format_RGB32);
        im.fill(Qt::white);
        QPainter p(&im);
        p.setPen(QPen(QColor(200, 200, 200), 2));
        for (int x = 200; x < kW; x += 400)
            p.drawLine(x, 100, x, kH - 100);
        for (int y = 100; y < kH; y += 400)
            p.drawLine(200, y, kW - 100, y);
        // The curve keeps to the right of the symbols and the shape.
        QPainterPath path;
        path.moveTo(kCurveX0, curve(kCurveX0) + 0.5);
        for (double x = kCurveX0; x < kW - 50; x += 1)
            path.lineTo(x, curve(x) + 0.5);
        QPen pen(Qt::black, 3);
        p.setPen(pen);
        p.drawPath(path);
        // 5000 red symbols in a 2000 x 2000 block at the upper left.
        p.setPen(Qt::NoPen);
        // The symbols stand 20 columns and 40 rows apart from (300, 300). The last one ends near
        // column 2287 and row 2267, clear of the curve that starts at column 2600.
        p.setBrush(Qt::red);
        for (int j = 0; j < 50; ++j)
            for (int i = 0; i < 100; ++i)
                p.drawEllipse(QRectF(300 + 20 * i, 300 + 40 * j, 7, 7));
        // Red outlines for the shape scan.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::red, 3));
        // The ellipse spans columns 900 to 2500 and rows 2400 to 3200, and the rectangle's outline
        // crosses it, so the shape scan meets outlines that touch.
        p.drawEllipse(QRectF(900, 2400, 1600, 800));
        p.drawRect(QRectF(1000, 2500, 900, 600));
        return im;
    }();
    return img;
}

// Answers the engine's calls with nobody at the screen: waits, pauses and event rounds return at
// once, so the time measured is the search's own. Points are kept as image pixels, which is why
// PointImagePosition() hands them back unconverted.
class BenchHost final : public xydig::Host {
public:
    std::int64_t stored = 0;
    QString status;
    void DoEvents() override {}
    void WaitUntil(const std::function<bool()>&, int) override {}
    void ShowCrosshair5() override {}
    void Pause() override {}
    void StorePoint(int x, int y) override
    {
        // Counts every point, also those past the 100000 that are kept, so the reported figure
        // does not stop at that limit. The index is raised before it is used, so an empty run
        // stores its first point at 1.
        ++stored;
        if (modXY::iXYNum < 100000) {
            ++modXY::iXYNum;
            modXY::sXTT[modXY::iXYNum] = static_cast<float>(x);
            modXY::sYTT[modXY::iXYNum] = static_cast<float>(y);
        }
    }
    bool PointImagePosition(int n, double& px, double& py) override
    {
        px = modXY::sXTT[n];
        py = modXY::sYTT[n];
        return true;
    }
    QString StatusText() const override { return status; }
    void SetStatusText(const QString& t) override { status = t; }
    int MsgBox(const QString&, int, const QString&) override { return 1; }
};

// The reset comes first because it would wipe the values set below it. For the same reason callers
// set the colour and the search area after this call.
void baseSettings()
{
    resetAllGlobals();
    modGeneral::iIMWidthHalf = 60;
    modGeneral::iIMHeightHalf = 60;
    modGeneral::iAxisSetupCount = 12;
    modGeneral::iXYImageColorType = 3;
    modXY::iXYResolution = 1;
    modSettingsXY::iXYColorType = 1;
    modSettingsXY::iXYGridFilter = 1;
    modSettingsXY::iXYSpeed = 0;
    modSettingsXY::iXYLineDirection = 1;
    modSettingsXY::iXYLineSide = 1;
    modSettingsXY::iXYPointMethod = 1;
    modSettingsXY::iXYLineAlgorithm = 1;
    modSettingsXY::iXYScanModeType = 1;
    modSettingsXY::iXYScanModeValue = 1;
    modGeneral::iVSDum2 = 1;
}

// Pixel reads of the latest Turbo run, or 0 when that benchmark has not run, for instance because
// a filter left it out.
std::int64_t g_touched = 0;

void BM_TurboFollow(benchmark::State& state)
{
    for (auto _ : state) {
        // Resetting the globals is kept out of the timing; building the engine and its store is
        // part of it.
        state.PauseTiming();
        baseSettings();
        state.ResumeTiming();
        modXY::cForeColor = QColor(0, 0, 0);
        xydig::RunStore run;
        BenchHost host;
        xydig::Engine eng(&chart(), run.refs(), host);
        modXY::iXPosBegin = kCurveX0 + 50;
        // Puts the start on the black line: at column 2650 the curve gives 2000 + 1200 *
        // sin(2.944), which is row 2235.
        modXY::iYPosBegin = static_cast<int>(curve(kCurveX0 + 50));
        modXY::iXPosEnd2 = kW - 100;
        modXY::iYPosULim = modXY::iYPosULimDashed = 50;
        // The curve stays within rows 800 to 3200, so limits at rows 50 and 3950 never cut it off.
        modXY::iYPosLLim = modXY::iYPosLLimDashed = kH - 50;
        modXY::iLineThickness = 2;
        eng.DSDigAuto();
        g_touched = eng.PixelReads();
        state.counters["points"] = static_cast<double>(host.stored);
        state.counters["pixels"] = static_cast<double>(g_touched);
    }
}
BENCHMARK(BM_TurboFollow)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same number of pixel tests on the curve's own pixels, once each.
void BM_TouchedPixelTests(benchmark::State& state)
{
    baseSettings();
    modXY::cForeColor = QColor(0, 0, 0);
    xydig::RunStore run;
    BenchHost host;
    xydig::Engine eng(&chart(), run.refs(), host);
    // Uses 60000 tests when there is no count from a Turbo run.
    const std::int64_t n = g_touched > 0 ? g_touched : 60000;
    for (auto _ : state) {
        std::int64_t hits = 0;
        int x = kCurveX0 + 50;
        int k = 0;
        for (std::int64_t i = 0; i < n; ++i) {
            modXY::iXA = x;
            // Takes eight rows in each column, from 3 above the curve to 4 below, so both line
            // pixels and background are tested.
            modXY::iYA = static_cast<int>(curve(x)) - 3 + k;
            hits += eng.IMGetPixel3();
            if (++k == 8) {
                k = 0;
                // Columns 2650 to 5899 at eight rows each make 26000 tests; after that the walk
                // starts again at the first column.
                if (++x >= kW - 100)
                    x = kCurveX0 + 50;
            }
        }
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_TouchedPixelTests)->Unit(benchmark::kMillisecond)->Iterations(3);

void rasterRun(benchmark::State& state, int mode)
{
    for (auto _ : state) {
        state.PauseTiming();
        baseSettings();
        state.ResumeTiming();
        modSettingsXY::iXYScanModeType = 3;
        modSettingsXY::iXYScanModeValue = mode;
        modXY::cForeColor = QColor(255, 0, 0);
        xydig::RunStore run;
        BenchHost host;
        xydig::Engine eng(&chart(), run.refs(), host);
        // The area is 2000 pixels square, given by its lower left and upper right corners. Mode 8
        // covers columns 250 to 2249 and rows 300 to 2299, which takes in 98 of the 100 symbol
        // columns. Mode 7 covers columns 700 to 2699 and rows 1400 to 3399, with both outlines and
        // the lower symbols.
        modXY::iXPosLLeft = mode == 8 ? 250 : 700;
        modXY::iYPosLLeft = mode == 8 ? 2299 : 3399;
        modXY::iXPosURight = modXY::iXPosLLeft + 1999;
        modXY::iYPosURight = modXY::iYPosLLeft - 1999;
        eng.DSDigRaster();
        state.counters["points"] = static_cast<double>(host.stored);
    }
}

void BM_RasterShapes(benchmark::State& state) { rasterRun(state, 7); }
void BM_RasterSymbols(benchmark::State& state) { rasterRun(state, 8); }
BENCHMARK(BM_RasterShapes)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RasterSymbols)->Unit(benchmark::kMillisecond)->Iterations(3);

// A plain colour test of every pixel of a 2000 x 2000 grid.
void BM_PlainGridScan(benchmark::State& state)
{
    baseSettings();
    modXY::cForeColor = QColor(255, 0, 0);
    xydig::RunStore run;
    BenchHost host;
    xydig::Engine eng(&chart(), run.refs(), host);
    for (auto _ : state) {
        std::int64_t hits = 0;
        modXY::iTXA = modXY::iTYA = 0;
        // Covers the same square as the shape scan, columns 700 to 2699 and rows 3399 up to 1400,
        // so the result is the cost of one look at each of its 4 million pixels.
        for (int x = 700; x < 2700; ++x) {
            modXY::iXA = x;
            for (int y = 3399; y > 1399; --y) {
                modXY::iYA = y;
                hits += eng.IMGetPixel4(0, 0, 1);
            }
        }
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_PlainGridScan)->Unit(benchmark::kMillisecond)->Iterations(3);

// Colour type 3 on a band of the chart, against the HSB conversion alone.
void BM_GetPixel3Hsb(benchmark::State& state)
{
    baseSettings();
    modSettingsXY::iXYColorType = 3;
    modXY::iHSB4A = 0;
    modXY::iHSB5A = 100;
    modXY::iHSB6A = 100;
    xydig::RunStore run;
    BenchHost host;
    xydig::Engine eng(&chart(), run.refs(), host);
    for (auto _ : state) {
        std::int64_t hits = 0;
        // A band of 2 million pixels across the symbols. BM_RGBtoHSBAlone reads the same band, so
        // the difference between the two is what the test costs beyond the conversion.
        for (int y = 300; y < 1300; ++y) {
            modXY::iYA = y;
            for (int x = 300; x < 2300; ++x) {
                modXY::iXA = x;
                hits += eng.IMGetPixel3();
            }
        }
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_GetPixel3Hsb)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RGBtoHSBAlone(benchmark::State& state)
{
    const QImage& im = chart();
    for (auto _ : state) {
        std::int64_t sum = 0;
        for (int y = 300; y < 1300; ++y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(im.constScanLine(y));
            for (int x = 300; x < 2300; ++x) {
                const colorhsb::HSB h = colorhsb::RGBtoHSB(qRed(row[x]), qGreen(row[x]), qBlue(row[x]));
                sum += h.hue + h.saturation + h.brightness;
            }
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_RGBtoHSBAlone)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    // Must come before the application is built, since Qt picks its platform then. It replaces any
    // platform set in the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Paints the chart now, so that the first benchmark's time does not include it.
    chart();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
