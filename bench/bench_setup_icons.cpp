// The setup icons on the 6000 x 4000 chart: one drag step at zoom 8 against one
// crosshair move, and the icon layout and placement against a fitted redraw.
#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <benchmark/benchmark.h>

#include "BenchChart.h"
#include "BenchMain.h"
#include <cmath>

#include "common/modGeneral.h"
#include "common/modSettingsXY.h"
#include "digitizer/formXY.h"

namespace {

using benchchart::chart;
using benchchart::kH;
using benchchart::kW;

formXY* window(int viewType)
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
        modSettingsXY::iXYPointSize = 3;
        modSettingsXY::iXYColorType = 3;
        modGeneral::imVX = kW / 2;
        modGeneral::imVY = kH / 2;
        w->resize(800, 600);
        w->show();
        w->iFormXYShown = 1;
    }
    if (modSettingsXY::iXYViewType != viewType) {
        w->mnuXYSetMainImageViewMethod(viewType);
        QApplication::processEvents();
    }
    return w;
}

// Each pair is measured twice: the routines alone, and with the paints their
// scheduled updates cause (the event loop run once per step).
void crosshairMove(benchmark::State& state, bool paint)
{
    formXY* w = window(8);
    int step = 0;
    for (auto _ : state) {
        modGeneral::imVX = kW / 2 + (++step % 20);
        w->IMMoveWithCrosshair();
        if (paint)
            QApplication::processEvents();
    }
}

// A held Xmin icon dragged one point right, then back: icon move, front copy,
// magnification box and grid row; one step per iteration.
void iconDragStep(benchmark::State& state, bool paint)
{
    formXY* w = window(8);
    w->PBSetIconLayout();
    w->PBIcon_MouseDownMethod(5, 5, w->IconXmin());
    int step = 0;
    for (auto _ : state) {
        w->PBIcon_MouseMoveMethod(5 + (++step % 2 ? 1 : -1), 5);
        if (paint)
            QApplication::processEvents();
    }
    w->bIconMouseDown = false;
    w->pbSender = nullptr;
}

void drawMainFit(benchmark::State& state, bool paint)
{
    formXY* w = window(1);
    for (auto _ : state) {
        w->PBDrawMain();
        if (paint)
            QApplication::processEvents();
    }
}

void iconLayoutAndDrawFit(benchmark::State& state, bool paint)
{
    formXY* w = window(1);
    for (auto _ : state) {
        w->PBSetIconLayout();
        w->PBDrawIcons();
        if (paint)
            QApplication::processEvents();
    }
}

void BM_IconsCrosshairMoveZoom8(benchmark::State& s) { crosshairMove(s, false); }
void BM_IconDragStepZoom8(benchmark::State& s) { iconDragStep(s, false); }
void BM_PBDrawMainFit(benchmark::State& s) { drawMainFit(s, false); }
void BM_IconLayoutAndDrawFit(benchmark::State& s) { iconLayoutAndDrawFit(s, false); }
void BM_IconsCrosshairMoveZoom8Painted(benchmark::State& s) { crosshairMove(s, true); }
void BM_IconDragStepZoom8Painted(benchmark::State& s) { iconDragStep(s, true); }
void BM_PBDrawMainFitPainted(benchmark::State& s) { drawMainFit(s, true); }
void BM_IconLayoutAndDrawFitPainted(benchmark::State& s) { iconLayoutAndDrawFit(s, true); }

} // namespace

BENCHMARK(BM_IconsCrosshairMoveZoom8)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IconDragStepZoom8)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PBDrawMainFit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IconLayoutAndDrawFit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IconsCrosshairMoveZoom8Painted)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IconDragStepZoom8Painted)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PBDrawMainFitPainted)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IconLayoutAndDrawFitPainted)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    QtBench bench(argc, argv);
    return bench.run();
}
