// Show Me's glide on sample graph 2 without its pauses, at the 1x and the 8x view: a
// whole move of the Xmin icon with the paints it leaves, against repainting the moved
// icon's and the pointer's rectangles once for each of its steps.
#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>
#include <cmath>

#include "BenchMain.h"
#include "common/modGeneral.h"
#include "common/modOther.h"
#include "common/modSettingsXY.h"
#include "digitizer/XYSamples.h"
#include "digitizer/formXY.h"
#include "startup/formFloating.h"

namespace {

formXY* window(int viewType)
{
    static formXY* w = nullptr;
    if (!w) {
        const QString path = QStringLiteral(ZIDEZOZ_SOURCE_DIR "/data/Sample Images/")
                             + QString::fromLatin1(xysamples::kFileNames[1]);
        w = formXY::instanceUnopened();
        w->bmpGetPixel = QImage(path).convertToFormat(QImage::Format_RGB32);
        w->bImageLoaded = true;
        modGeneral::iImageWidth = w->bmpGetPixel.width();
        modGeneral::iImageHeight = w->bmpGetPixel.height();
        modGeneral::cDigMode = QStringLiteral("D");
        modOther::iXYDemoImage = 2;
        modSettingsXY::iXYScanModeValue = 1;
        modSettingsXY::iXYScanModeType = 1;
        modSettingsXY::iXYScaleType = 1;
        modGeneral::imVX = modGeneral::iImageWidth / 2;
        modGeneral::imVY = modGeneral::iImageHeight / 2;
        w->resize(800, 600);
        w->show();
        w->iFormXYShown = 1;
        formFloating::iShowMePauseMs = 0;
    }
    if (modSettingsXY::iXYViewType != viewType) {
        w->mnuXYSetMainImageViewMethod(viewType);
        // The view on the lower left corner, where the Xmin icon lands.
        modGeneral::imVX = xysamples::kShowMe[1].xmin.x;
        modGeneral::imVY = xysamples::kShowMe[1].xmin.y;
        w->IMMoveWithCrosshair();
        QApplication::processEvents();
    }
    return w;
}

// The Xmin icon back in its column and the tutorial at its step, the move's ends found.
formFloating* ready(formXY* w)
{
    w->PBSetIconLayout();
    QApplication::processEvents();
    formFloating* t = formFloating::instance();
    t->cTutorialAction = QStringLiteral("Xmin");
    t->FindTutorialActionLocationsXY();
    return t;
}

qint64 steps(const formFloating* t)
{
    return formFloating::ShowMeSteps(
        std::hypot(double(t->iTutorialEndX - t->iTutorialBeginX), double(t->iTutorialEndY - t->iTutorialBeginY)));
}

void move(benchmark::State& state, int viewType)
{
    formXY* w = window(viewType);
    qint64 n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        formFloating* t = ready(w);
        n = steps(t);
        if (t->iTutorialEndX == 0 || t->iTutorialEndY == 0) {
            state.SkipWithError("sample 2 gives Xmin no target");
            break;
        }
        state.ResumeTiming();
        t->MoveSetupIconActionXY();
        QApplication::processEvents();
    }
    state.counters["steps"] = double(n);
}

// The reference: the icon's and the pointer's rectangles painted at once, once a step.
void repaintBaseline(benchmark::State& state, int viewType)
{
    formXY* w = window(viewType);
    formFloating* t = ready(w);
    const qint64 n = steps(t);
    QWidget* icon = w->IconXmin();
    QWidget* pointer = w->ImageDemoMouseCursor();
    pointer->show();
    for (auto _ : state) {
        for (qint64 i = 0; i < n; ++i) {
            icon->repaint();
            pointer->repaint();
        }
    }
    pointer->hide();
    state.counters["steps"] = double(n);
}

void BM_ShowMeMoveZoom1(benchmark::State& s) { move(s, 1); }
void BM_ShowMeMoveZoom1Baseline(benchmark::State& s) { repaintBaseline(s, 1); }
void BM_ShowMeMoveZoom8(benchmark::State& s) { move(s, 8); }
void BM_ShowMeMoveZoom8Baseline(benchmark::State& s) { repaintBaseline(s, 8); }

} // namespace

BENCHMARK(BM_ShowMeMoveZoom1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowMeMoveZoom1Baseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowMeMoveZoom8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowMeMoveZoom8Baseline)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QtBench bench(argc, argv);
    return bench.run();
}
