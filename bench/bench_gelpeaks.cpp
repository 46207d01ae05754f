// Rebuilding a lane of 2000 stored peaks (shapes made, named, coloured, their baselines put
// back on the graph and every shape laid out, the line positions recorded) against painting
// those peaks once.
#include <QPainter>
#include <algorithm>
#include <vector>
#include <benchmark/benchmark.h>

#include "BenchMain.h"
#include "BenchUi.h"
#include "GelDensityBench.h"

namespace {

using geldensitybench::densityWindow;
using geldensitybench::kPeaks;

// The lane's 2000 peaks written to the store, as Quantify or Step writes them.
formGel* storedLane()
{
    static formGel* w = nullptr;
    if (w)
        return w;
    w = densityWindow();
    w->iPeakIndex = 0;
    w->iPeakIndex2 = 0;
    w->DSDensityStorePeaks();
    return w;
}

void BM_DensityRestorePeaks2000(benchmark::State& state)
{
    formGel* w = storedLane();
    for (auto _ : state) {
        state.PauseTiming();
        for (int p = 1; p <= w->iPeakCount; ++p)
            w->DeleteDensityShapes(p);
        state.ResumeTiming();
        w->DSDensityRestorePeaks();
    }
    state.counters["peaks"] = w->iPeakCount;
}

// Painting the graph's shapes and the two label strips once, as their canvases paint them.
void BM_PaintStoredPeaks2000(benchmark::State& state)
{
    PanelDensityMainx* d = storedLane()->PanelDensityMain();
    const QRect g = d->PictureBoxDensityMain()->geometry();
    const QRect names = d->PictureBoxDensityPeakLabels()->geometry();
    const QRect areas = d->PictureBoxDensityAreaLabels()->geometry();
    QImage graph(g.size(), QImage::Format_ARGB32_Premultiplied);
    QImage nameStrip(names.size(), QImage::Format_ARGB32_Premultiplied);
    QImage areaStrip(areas.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        graph.fill(Qt::white);
        nameStrip.fill(QColor(220, 220, 220));
        areaStrip.fill(QColor(220, 220, 220));
        for (const auto& [image, at, paint] :
             {std::tuple{&graph, g.topLeft(), &PanelDensityMainx::PaintGraphShapes},
              std::tuple{&nameStrip, names.topLeft(), &PanelDensityMainx::PaintNameLabels},
              std::tuple{&areaStrip, areas.topLeft(), &PanelDensityMainx::PaintAreaLabels}}) {
            QPainter p(image);
            (d->*paint)(p, at);
        }
        benchmark::DoNotOptimize(graph.constBits());
    }
}

double fastest(const std::vector<double>& v) { return v.empty() ? 0.0 : *std::min_element(v.begin(), v.end()); }

} // namespace

BENCHMARK(BM_DensityRestorePeaks2000)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
BENCHMARK(BM_PaintStoredPeaks2000)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

int main(int argc, char** argv)
{
    QtBench bench(argc, argv);
    BenchUi ui(QString{});
    const int rc = bench.run();
    delete formGel::instanceUnopened();
    return rc;
}
