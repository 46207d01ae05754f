// The gel window's main view on a 6000 x 4000 gel at zoom 8: a full redraw, a
// scroll step and a crosshair move, against one QPainter::drawImage of the
// visible source rectangle; the magnifier's copy against a plain copy of the
// same 190 x 190 rectangle.
#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <benchmark/benchmark.h>
#include <cstring>

#include "GelBenchMain.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modOther.h"
#include "common/modSettingsGel.h"
#include "common/modSettingsGeneral.h"
#include "gel/GelViewMapping.h"
#include "gel/formGel.h"

namespace {

// The test picture's size, also handed to the window as its image size in zoomedWindow, so painted
// pixels and window state have to agree.
constexpr int kW = 6000, kH = 4000;

// The picture is painted once, on the first call, and then returned by reference. zoomedWindow
// makes that first call during set-up, so benchmarks that open the window do not time the
// painting.
const QImage& gelImage()
{
    static const QImage img = [] {
        QImage g(kW, kH, QImage::Format_RGB32);
        g.fill(QColor(225, 225, 225));
        QPainter p(&g);
        // Lanes are 500 pixels apart and bands 200, so band 0 of lane 0 starts at (40, 30) and is
        // 420 x 66. Greys run from 60 to 212, which keeps even the palest band darker than the 225
        // background.
        for (int lane = 0; lane < 12; ++lane)
            for (int band = 0; band < 20; ++band)
                p.fillRect(QRect(lane * kW / 12 + 40, band * kH / 20 + 30, kW / 12 - 80, kH / 60),
                           QColor(60 + band * 8, 60 + band * 8, 60 + band * 8));
        return g;
    }();
    return img;
}

// The window is built on the first call and shared afterwards. Scroll position and crosshair
// therefore carry over from one benchmark to the next.
formGel* zoomedWindow()
{
    static formGel* w = nullptr;
    if (w)
        return w;
    // These settings are globals, written before the window is fetched so that its set-up already
    // finds them.
    modSettingsGeneral::iWindowState = 0;
    modSettingsGel::iGelViewType = 1;
    modSettingsGel::iGelColorMode = 2;
    modSettingsGel::iGelOptical = 1;
    modSettingsGel::iGelNegative = 1;
    modGel::iGelBackCorrection = 1;
    // The bound is inclusive: 51 entries, 0 to 50, are switched on.
    for (int i = 0; i <= 50; ++i)
        modOther::bMenuGel[i] = true;
    w = formGel::instanceUnopened();
    // The toolbar and its drop-down menus, which the Open event builds first.
    w->tbrGel_Open(w->tbrGel());
    w->SetBounds(40, 30, 800, 600);
    w->bmpGetPixel = gelImage();
    w->bImageLoaded = true;
    modGeneral::iImageWidth = kW;
    modGeneral::iImageHeight = kH;
    // The crosshair starts at the middle of the picture, (3000, 2000), the point around which the
    // crosshair and magnifier benchmarks move.
    modGeneral::imVX = kW / 2;
    modGeneral::imVY = kH / 2;
    w->PanelGelMain()->show();
    w->show();
    w->mnuGelSetMainImageViewMethod(8);
    // Handles the events queued by showing and zooming here, so the first timed iteration does not
    // pay for them.
    QApplication::processEvents();
    return w;
}

// What the view shows at zoom 8: the panel's area and the raw pixels behind it.
QRectF visibleSource(formGel* w, QRect* region)
{
    *region = w->VisiblePictureRect();
    // Raw pixels per picture pixel. Were the picture 12000 wide, kx would be 0.5 and a region
    // starting at column 400 would map to raw column 200.
    const double kx = double(kW) / w->PictureBoxGelMain()->width();
    const double ky = double(kH) / w->PictureBoxGelMain()->height();
    return QRectF(region->left() * kx, region->top() * ky, region->width() * kx, region->height() * ky);
}

// Region and source are worked out once outside the loop, so an iteration times just the painter
// set-up and the scaled draw.
void drawImageBaseline(benchmark::State& state, bool smooth)
{
    formGel* w = zoomedWindow();
    QRect region;
    const QRectF source = visibleSource(w, &region);
    QImage target(region.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&target);
        // Render hints belong to the painter, and a new one is made in each iteration, so the hint
        // is set again every time.
        p.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
        p.drawImage(QRectF(QPointF(0, 0), QSizeF(region.size())), gelImage(), source);
        p.end();
        benchmark::DoNotOptimize(target.constBits());
    }
    state.counters["sourceW"] = source.width();
    state.counters["sourceH"] = source.height();
}
void BM_DrawImageVisibleZoom8(benchmark::State& s) { drawImageBaseline(s, true); }
void BM_DrawImageVisibleZoom8Nearest(benchmark::State& s) { drawImageBaseline(s, false); }

void BM_GelPBDrawMainZoom8(benchmark::State& state)
{
    formGel* w = zoomedWindow();
    for (auto _ : state) {
        w->PBDrawMain();
        benchmark::DoNotOptimize(w->gphMainPersist.constBits());
    }
    state.counters["pictureW"] = w->PictureBoxGelMain()->width();
    state.counters["heldW"] = w->gphMainPersist.width();
    state.counters["heldH"] = w->gphMainPersist.height();
}

void BM_GelScrollStepZoom8(benchmark::State& state)
{
    formGel* w = zoomedWindow();
    QScrollBar* bar = w->ScrollBarHorizontal();
    int step = 0;
    for (auto _ : state) {
        // The remainder keeps the value below the maximum: with a maximum of 1000 the bar goes 97,
        // 194 and so on to 970, then 67. The maximum must not be zero.
        bar->setValue((step += 97) % bar->maximum());
        // repaint() paints before it returns, so the cost falls inside the iteration; update()
        // would only queue the work for an event loop that does not run here.
        w->PictureBoxGelMain()->repaint();
    }
}

void BM_GelCrosshairMoveZoom8(benchmark::State& state)
{
    formGel* w = zoomedWindow();
    int step = 0;
    for (auto _ : state) {
        // Cycles through 3001 to 3019 and then 3000, so each call gets a column different from the
        // one before.
        modGeneral::imVX = kW / 2 + (++step % 20);
        w->IMMoveWithCrosshair();
    }
}

void BM_MagnifierFill(benchmark::State& state)
{
    QImage box(190, 190, QImage::Format_ARGB32_Premultiplied);
    int step = 0;
    for (auto _ : state) {
        gelview::FillMagnifier(box, gelImage(), kW / 2 + (++step % 20), kH / 2);
        benchmark::DoNotOptimize(box.constBits());
    }
}

void BM_PlainCopy190(benchmark::State& state)
{
    QImage box(190, 190, QImage::Format_ARGB32_Premultiplied);
    const QImage& raw = gelImage();
    int step = 0;
    for (auto _ : state) {
        // The same moving start as in BM_MagnifierFill. The block ends at column 3209 and row 2189
        // at most, well inside the picture.
        const int left = kW / 2 + (++step % 20), top = kH / 2;
        // Copied row by row because the two images have different line lengths. Both formats use 4
        // bytes a pixel, so a left of 3001 starts 12004 bytes into the row.
        for (int y = 0; y < 190; ++y)
            std::memcpy(box.scanLine(y), raw.constScanLine(top + y) + size_t(left) * 4, 190 * 4);
        benchmark::DoNotOptimize(box.constBits());
    }
}

} // namespace

BENCHMARK(BM_DrawImageVisibleZoom8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawImageVisibleZoom8Nearest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GelPBDrawMainZoom8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GelScrollStepZoom8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GelCrosshairMoveZoom8)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MagnifierFill)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainCopy190)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) { return RunGelBenchmarks(argc, argv); }
