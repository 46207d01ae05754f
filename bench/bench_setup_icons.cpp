// The setup icons on the 6000 x 4000 chart: one drag step at zoom 8 against one
// crosshair move, and the icon layout and placement against a fitted redraw.
#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <benchmark/benchmark.h>
#include <cmath>

#include "common/modGeneral.h"
#include "common/modSettingsXY.h"
#include "digitizer/formXY.h"

namespace {

constexpr int kW = 6000, kH = 4000;

// A scanned-looking chart: grid, axes, a few anti-aliased curves, mild paper noise.
QImage chart()
{
    QImage img(kW, kH, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 200, 200), 2));
    for (int x = 200; x < kW; x += 400)
        p.drawLine(x, 100, x, kH - 100);
    for (int y = 100; y < kH; y += 400)
        p.drawLine(200, y, kW - 100, y);
    p.setPen(QPen(Qt::black, 6));
    p.drawLine(200, kH - 100, kW - 100, kH - 100);
    p.drawLine(200, 100, 200, kH - 100);
    const QColor colours[] = {Qt::red, Qt::blue, QColor(0, 140, 0)};
    for (int c = 0; c < 3; ++c) {
        QPainterPath path;
        for (int x = 200; x < kW - 100; x += 10) {
            const double y = kH / 2 + (c + 1) * 500 * std::sin(x / (700.0 + 300 * c));
            if (x == 200)
                path.moveTo(x, y);
            else
                path.lineTo(x, y);
        }
        p.setPen(QPen(colours[c], 5));
        p.drawPath(path);
    }
    p.end();
    quint32 seed = 7;
    for (int y = 0; y < kH; y += 3) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < kW; x += 5) {
            seed = seed * 1664525u + 1013904223u;
            if ((seed >> 24) < 8 && line[x] == 0xFFFFFFFFu)
                line[x] = qRgb(245, 245, 245);
        }
    }
    return img;
}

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

void BM_CrosshairMoveZoom8(benchmark::State& s) { crosshairMove(s, false); }
void BM_IconDragStepZoom8(benchmark::State& s) { iconDragStep(s, false); }
void BM_PBDrawMainFit(benchmark::State& s) { drawMainFit(s, false); }
void BM_IconLayoutAndDrawFit(benchmark::State& s) { iconLayoutAndDrawFit(s, false); }
void BM_CrosshairMoveZoom8Painted(benchmark::State& s) { crosshairMove(s, true); }
void BM_IconDragStepZoom8Painted(benchmark::State& s) { iconDragStep(s, true); }
void BM_PBDrawMainFitPainted(benchmark::State& s) { drawMainFit(s, true); }
void BM_IconLayoutAndDrawFitPainted(benchmark::State& s) { iconLayoutAndDrawFit(s, true); }

} // namespace

BENCHMARK(BM_CrosshairMoveZoom8)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IconDragStepZoom8)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PBDrawMainFit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IconLayoutAndDrawFit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CrosshairMoveZoom8Painted)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IconDragStepZoom8Painted)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PBDrawMainFitPainted)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IconLayoutAndDrawFitPainted)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
