// The gel slide page over 2000 boxes: one arrow click (every box shifted, all boxes
// placed again, the picture repainted) against a plain repaint of the picture with
// those boxes.
#include <QApplication>
#include <algorithm>
#include <vector>
#include <benchmark/benchmark.h>

#include "BenchMain.h"
#include "BenchUi.h"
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

void BM_SlideRepaint2000(benchmark::State& state)
{
    Canvas* pb = boxesWindow()->PictureBoxGelMain();
    flushPaint();
    for (auto _ : state)
        pb->repaint();
    state.counters["boxes"] = modGel::iGelNum;
}

// The small right and left arrows by turns, so the boxes stay where they were drawn.
void BM_SlideClick2000(benchmark::State& state)
{
    formGel* w = boxesWindow();
    PanelGelSlideSegBoxesx* page = slidePage();
    const int left = modGel::iGelBoxLeft[1];
    flushPaint();
    int step = 0;
    for (auto _ : state) {
        if (++step % 2)
            page->Event_MouseDown(116, 114);
        else
            page->Event_MouseDown(53, 98);
        w->PictureBoxGelMain()->repaint();
    }
    if (step % 2)
        page->Event_MouseDown(53, 98);
    if (modGel::iGelBoxLeft[1] != left)
        state.SkipWithError("the boxes did not slide back");
    state.counters["boxes"] = modGel::iGelNum;
}

} // namespace

double fastest(const std::vector<double>& v) { return v.empty() ? 0.0 : *std::min_element(v.begin(), v.end()); }

BENCHMARK(BM_SlideRepaint2000)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
BENCHMARK(BM_SlideClick2000)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

int main(int argc, char** argv)
{
    QtBench bench(argc, argv);
    BenchUi ui(QString{});
    const int rc = bench.run();
    if (formGelMessages::exists())
        delete formGelMessages::instance();
    delete formGel::instanceUnopened();
    return rc;
}
