// The gel slide page over 2000 boxes: one arrow click (every box shifted, all boxes
// placed again, the picture repainted) against a plain repaint of the picture with
// those boxes.
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <vector>
#include <benchmark/benchmark.h>

#include "GelBenchMain.h"
#include "GelBoxesBench.h"
#include "common/modGel.h"
#include "common/modMenuVariables.h"
#include "gel/formGel.h"
#include "gel/messages/PanelGelSlideSegBoxesx.h"
#include "gel/messages/formGelMessages.h"

namespace {

using gelbench::boxesWindow;
using gelbench::flushPaint;

PanelGelSlideSegBoxesx* slidePage()
{
    if (!formGelMessages::exists()) {
        modMenuVariables::cMessagePage = QStringLiteral("GelSlideSegBoxes");
        formGelMessages::openPage();
    }
    return formGelMessages::instance()->PanelGelSlideSegBoxes();
}

// The two figures are taken from one loop of both paths in turn, each timing its own
// half, so that a loaded machine weighs on both alike: a plain repaint of the picture
// with its 2000 boxes, then a click on the small right or left arrow by turns (every
// box shifted and placed again, the picture repainted), so the boxes stay put.
void slideLoop(benchmark::State& state, bool timeClick)
{
    formGel* w = boxesWindow();
    PanelGelSlideSegBoxesx* page = slidePage();
    Canvas* pb = w->PictureBoxGelMain();
    const int left = modGel::iGelBoxLeft[1];
    flushPaint();
    int step = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        pb->repaint();
        const qint64 plain = clock.nsecsElapsed();
        clock.restart();
        if (++step % 2)
            page->Event_MouseDown(116, 114);
        else
            page->Event_MouseDown(53, 98);
        pb->repaint();
        const qint64 click = clock.nsecsElapsed();
        state.SetIterationTime(double(timeClick ? click : plain) / 1e9);
    }
    if (step % 2)
        page->Event_MouseDown(53, 98);
    if (modGel::iGelBoxLeft[1] != left)
        state.SkipWithError("the boxes did not slide back");
    state.counters["boxes"] = modGel::iGelNum;
}

void BM_SlideRepaint2000(benchmark::State& state) { slideLoop(state, false); }
void BM_SlideClick2000(benchmark::State& state) { slideLoop(state, true); }

} // namespace

double fastest(const std::vector<double>& v) { return v.empty() ? 0.0 : *std::min_element(v.begin(), v.end()); }

BENCHMARK(BM_SlideRepaint2000)->UseManualTime()->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
BENCHMARK(BM_SlideClick2000)->UseManualTime()->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

int main(int argc, char** argv) { return RunGelBenchmarks(argc, argv); }
