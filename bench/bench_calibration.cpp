// The calibration's heavy paths, each against its baseline in the same run: 100000 forward
// and inverse conversions (linear, tilted, log-log) against a plain double affine map and a
// loop of one log and one exp per value; IMRGBtoHSB over every pixel of a 6000 x 4000 chart
// against QColor::getHsvF; the thickness walk with its pace at 0 against testing the
// column's pixels directly.
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cmath>
#include <string>
#include <vector>

#include "BenchChart.h"
#include "BenchMain.h"
#include "common/modGeneral.h"
#include "common/modSettingsXY.h"
#include "common/modXY.h"
#include "digitizer/XYCalibration.h"
#include "digitizer/XYSetupChecks.h"
#include "digitizer/formXY.h"

namespace {

using benchchart::kH;
using benchchart::kW;
constexpr int kPoints = 100000;

// The shared chart with a black 3-pixel line near the bottom, under an empty stretch of column 100.
QImage chart()
{
    QImage img = benchchart::chart();
    QPainter p(&img);
    p.fillRect(0, kH - 50, 150, 3, Qt::black);
    p.end();
    return img;
}

formXY* window()
{
    static formXY* w = nullptr;
    if (!w) {
        w = formXY::instanceUnopened();
        w->bmpGetPixel = chart();
        w->bImageLoaded = true;
        modGeneral::iImageWidth = kW;
        modGeneral::iImageHeight = kH;
        modSettingsXY::iXYScanModeValue = 1;
        modSettingsXY::iXYScanModeType = 1;
        modSettingsXY::iXYGridFilter = 1;
        modSettingsXY::iXYColorType = 1;
        w->resize(800, 600);
        w->show();
        w->iFormXYShown = 1;
        QApplication::processEvents();
    }
    return w;
}

// The axis setup of a 6000 x 4000 chart; tilted: the X max icon 40 rows up.
void setup(int scaleType, bool tilted)
{
    using namespace modXY;
    iXPosXmin = 200, iYPosXmin = 3900, iXPosXmax = 5900, iYPosXmax = tilted ? 3860 : 3900;
    iXPosYmin = 200, iYPosYmin = 3900, iXPosYmax = 200, iYPosYmax = 100;
    sXValXminTemp = sXValXmin = scaleType >= 3 ? 1 : 0;
    sXValXmaxTemp = sXValXmax = 1000;
    sYValYminTemp = sYValYmin = (scaleType == 2 || scaleType == 4) ? 0.1f : 0;
    sYValYmaxTemp = sYValYmax = 100;
    sThetaRadians = tilted ? static_cast<float>(std::atan(-40.0 / 5700)) : 0;
    modSettingsXY::iXYScaleType = scaleType;
}

std::vector<std::pair<int, int>> points()
{
    std::vector<std::pair<int, int>> v;
    v.reserve(kPoints);
    for (int i = 0; i < kPoints; ++i)
        v.emplace_back(200 + (i * 37) % 5700, 100 + (i * 91) % 3800);
    return v;
}

// The window's many-point conversions (as redrawing every point uses them); one: one point a call.
void forward(benchmark::State& state, int scaleType, bool tilted, bool one = false)
{
    formXY* w = window();
    setup(scaleType, tilted);
    float ax = modXY::sXValXmin, ay = modXY::sYValYmin;
    modXY::sXValXmin = scaleType >= 3 ? std::log(ax) : ax;
    modXY::sXValXmax = scaleType >= 3 ? std::log(1000.0f) : 1000.0f;
    modXY::sYValYmin = (scaleType == 2 || scaleType == 4) ? std::log(ay) : ay;
    modXY::sYValYmax = (scaleType == 2 || scaleType == 4) ? std::log(100.0f) : 100.0f;
    w->bLogFlag = true;
    w->DSSetDrawVariables();
    std::vector<int> px, py;
    for (const auto& [x, y] : points())
        px.push_back(x), py.push_back(y);
    std::vector<float> vx(kPoints), vy(kPoints);
    for (auto _ : state) {
        if (one) {
            for (int i = 0; i < kPoints; ++i) {
                w->DSPixelToValue(px[i], py[i]);
                vx[i] = w->sXTTTemp;
                vy[i] = w->sYTTTemp;
            }
        } else {
            w->DSPixelsToValues(px, py, vx, vy);
        }
        benchmark::DoNotOptimize(vx.data());
        benchmark::DoNotOptimize(vy.data());
        benchmark::ClobberMemory();
    }
    w->bLogFlag = false;
}

void inverse(benchmark::State& state, int scaleType, bool tilted, bool one = false)
{
    formXY* w = window();
    setup(scaleType, tilted);
    w->bLogFlag = false;
    w->DSSetDrawVariables();
    std::vector<float> vx, vy;
    for (const auto& [x, y] : points()) {
        w->DSPixelToValue(x, y);
        vx.push_back(w->sXTTTemp), vy.push_back(w->sYTTTemp);
    }
    std::vector<float> px(kPoints), py(kPoints);
    std::vector<int> cx(kPoints), cy(kPoints);
    for (auto _ : state) {
        if (one) {
            for (int i = 0; i < kPoints; ++i) {
                w->DSValueToPixel(vx[i], vy[i]);
                px[i] = w->sValueToPixelX, py[i] = w->sValueToPixelY;
                cx[i] = w->iDrawPointX1, cy[i] = w->iDrawPointY1;
            }
        } else {
            w->DSValuesToPixels(vx, vy, px, py, cx, cy);
        }
        benchmark::DoNotOptimize(px.data());
        benchmark::DoNotOptimize(cy.data());
        benchmark::ClobberMemory();
    }
}

void BM_ForwardPure(benchmark::State& state)
{
    setup(1, true);
    xycal::AxisSetup a;
    a.xPosXmin = modXY::iXPosXmin, a.yPosXmin = modXY::iYPosXmin, a.xPosXmax = modXY::iXPosXmax;
    a.yPosXmax = modXY::iYPosXmax, a.xPosYmin = modXY::iXPosYmin, a.yPosYmin = modXY::iYPosYmin;
    a.xPosYmax = modXY::iXPosYmax, a.yPosYmax = modXY::iYPosYmax;
    a.xValXmax = 1000, a.yValYmax = 100, a.thetaRadians = modXY::sThetaRadians, a.logFlag = true;
    const xycal::Factors f = xycal::SetDrawVariables(a);
    const auto pts = points();
    for (auto _ : state) {
        double sum = 0;
        for (const auto& [x, y] : pts) {
            const xycal::Forward r = xycal::PixelToValue(a, f, x, y);
            sum += r.x + r.y;
        }
        benchmark::DoNotOptimize(sum);
    }
}
// The tilted inverse split in its two halves: values to image pixels, image pixels to the view.
void BM_InverseTiltedImagePart(benchmark::State& state)
{
    setup(1, true);
    xycal::AxisSetup a;
    a.xPosXmin = modXY::iXPosXmin, a.yPosXmin = modXY::iYPosXmin, a.xPosXmax = modXY::iXPosXmax;
    a.yPosXmax = modXY::iYPosXmax, a.xPosYmin = modXY::iXPosYmin, a.yPosYmin = modXY::iYPosYmin;
    a.xPosYmax = modXY::iXPosYmax, a.yPosYmax = modXY::iYPosYmax;
    a.xValXmax = 1000, a.yValYmax = 100, a.thetaRadians = modXY::sThetaRadians;
    const xycal::Factors f = xycal::SetDrawVariables(a);
    std::vector<float> vx, vy;
    for (const auto& [x, y] : points()) {
        const xycal::Forward r = xycal::PixelToValue(a, f, x, y);
        vx.push_back(r.x), vy.push_back(r.y);
    }
    std::vector<float> px(kPoints), py(kPoints);
    for (auto _ : state) {
        xycal::ValuesToPixels(a, f, vx, vy, px, py);
        benchmark::DoNotOptimize(px.data());
        benchmark::ClobberMemory();
    }
}

void BM_InverseTiltedViewPart(benchmark::State& state)
{
    window();
    std::vector<float> px, py;
    for (const auto& [x, y] : points())
        px.push_back(x + 0.3f), py.push_back(y - 0.3f);
    std::vector<int> cx(kPoints), cy(kPoints);
    const xycal::View v{modGeneral::iImageWidth, modGeneral::iImageHeight, modGeneral::iPanelWidth,
                        modGeneral::iPanelHeight, 0, 0};
    state.SetLabel(std::to_string(v.panelWidth) + "x" + std::to_string(v.panelHeight) + " view");
    for (auto _ : state) {
        xycal::ViewPoints(v, px, py, cx, cy);
        benchmark::DoNotOptimize(cx.data());
        benchmark::ClobberMemory();
    }
}

void BM_ForwardLinear(benchmark::State& s) { forward(s, 1, false); }
void BM_ForwardTilted(benchmark::State& s) { forward(s, 1, true); }
void BM_ForwardLogLog(benchmark::State& s) { forward(s, 4, false); }
void BM_InverseLinear(benchmark::State& s) { inverse(s, 1, false); }
void BM_InverseTilted(benchmark::State& s) { inverse(s, 1, true); }
void BM_InverseLogLog(benchmark::State& s) { inverse(s, 4, false); }
void BM_ForwardTiltedOneByOne(benchmark::State& s) { forward(s, 1, true, true); }
void BM_InverseTiltedOneByOne(benchmark::State& s) { inverse(s, 1, true, true); }

// A plain double affine map of the same points, both ways.
void BM_AffineMap(benchmark::State& state)
{
    const auto pts = points();
    const double a = 0.1754, b = 1.2e-3, c = -3.0, d = -2.1e-3, e = -0.02631, f = 102.6;
    for (auto _ : state) {
        double sum = 0;
        for (const auto& [x, y] : pts)
            sum += (a * x + b * y + c) + (d * x + e * y + f);
        benchmark::DoNotOptimize(sum);
    }
}

// One log and one exp per value (two values a point).
void BM_LogExpLoop(benchmark::State& state)
{
    const auto pts = points();
    for (auto _ : state) {
        double sum = 0;
        for (const auto& [x, y] : pts)
            sum += std::exp(std::log(x * 1e-3)) + std::exp(std::log(y * 1e-3));
        benchmark::DoNotOptimize(sum);
    }
}

void BM_IMRGBtoHSBChart(benchmark::State& state)
{
    formXY* w = window();
    const QImage& img = w->bmpGetPixel;
    for (auto _ : state) {
        long sum = 0;
        for (int y = 0; y < kH; ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            for (int x = 0; x < kW; ++x) {
                w->IMRGBtoHSB(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), 0);
                sum += modXY::iHSB4 + modXY::iHSB5 + modXY::iHSB6;
            }
        }
        benchmark::DoNotOptimize(sum);
    }
}

void BM_IMRGBtoHSBChartBaseline(benchmark::State& state)
{
    const QImage& img = window()->bmpGetPixel;
    for (auto _ : state) {
        double sum = 0;
        for (int y = 0; y < kH; ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            for (int x = 0; x < kW; ++x) {
                float h, s, v;
                QColor(line[x]).getHsvF(&h, &s, &v);
                sum += h + s + v;
            }
        }
        benchmark::DoNotOptimize(sum);
    }
}

// The walk down column 100 from row 200 to the black line 3750 rows below, pace 0.
void thicknessWalk(benchmark::State& state, int startRow)
{
    formXY* w = window();
    xysetup::SetThicknessPaceMs(0);
    modXY::iXPosFlat = 100, modXY::iYPosFlat = startRow;
    modXY::cForeColor = QColor(0, 0, 0);
    for (auto _ : state) {
        w->iLocalExit = 0;
        w->DSMeasureThickness();
        if (modXY::iDataLineThickness != 3)
            state.SkipWithError("line not measured");
    }
    xysetup::SetThicknessPaceMs(10);
}
void BM_ThicknessMeasurement(benchmark::State& s) { thicknessWalk(s, 200); }
// The same measurement from two rows above the line: what the measurement costs besides the
// walk (messages, cursor, one round of events, the setup grid).
void BM_ThicknessWalkTwoRows(benchmark::State& s) { thicknessWalk(s, kH - 52); }

// The walk itself, as the measurement runs it without a pace: the box's place moves down the
// column from row 200 onto the line and off it (the box picture is filled once at the end,
// outside this figure, as after any event round).
void BM_ThicknessWalk(benchmark::State& state)
{
    formXY* w = window();
    modXY::cForeColor = QColor(0, 0, 0);
    modSettingsXY::iXYColorType = 1;
    modSettingsXY::iXYGridFilter = 1;
    for (auto _ : state) {
        modGeneral::imVX = 100;
        modGeneral::imVY = 200;
        int found = 0;
        while ((found = w->DSThicknessWalkRows(true, 4096)) == 0) {
        }
        const int first = modGeneral::imVY;
        while ((found = w->DSThicknessWalkRows(false, 4096)) == 0) {
        }
        if (found != 1 || modGeneral::imVY - first != 3)
            state.SkipWithError("line not measured");
    }
}

// The same rows tested directly in the raw image.
void BM_ThicknessColumnPixels(benchmark::State& state)
{
    const QImage& img = window()->bmpGetPixel;
    const QRgb black = qRgb(0, 0, 0);
    for (auto _ : state) {
        int first = -1, n = 0;
        for (int y = 201; y < kH; ++y) {
            const bool line = reinterpret_cast<const QRgb*>(img.constScanLine(y))[100] == black;
            if (line && first < 0)
                first = y;
            if (first >= 0 && !line)
                break;
            n += line;
        }
        benchmark::DoNotOptimize(n);
    }
}

// The same rows with the magnification box refilled at each (what the walk did before it moved
// only the box's place).
void BM_ThicknessColumnMoves(benchmark::State& state)
{
    formXY* w = window();
    for (auto _ : state) {
        int n = 0;
        modGeneral::imVX = 100;
        for (int y = 201; y < kH - 46; ++y) {
            modGeneral::imVY = y;
            w->IMMoveWithoutCrosshair();
            n += w->IMGetPixel3();
        }
        benchmark::DoNotOptimize(n);
    }
}

} // namespace

BENCHMARK(BM_AffineMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LogExpLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ForwardPure)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ForwardLinear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ForwardTilted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ForwardLogLog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InverseLinear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InverseTilted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InverseLogLog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InverseTiltedImagePart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InverseTiltedViewPart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ForwardTiltedOneByOne)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InverseTiltedOneByOne)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IMRGBtoHSBChart)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_IMRGBtoHSBChartBaseline)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ThicknessMeasurement)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThicknessWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThicknessWalkTwoRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThicknessColumnPixels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThicknessColumnMoves)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return QtBench(argc, argv).run(); }
