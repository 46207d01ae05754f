// Resolving overlapping peaks on a 20000-sample lane: three chained 1000-pixel overlay windows
// matched to their areas, against as many plain trapezoid passes over a window's samples as
// the matching measured areas. The matching is a plain function: no repaint, no events.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "gel/GelResolve.h"

namespace {

constexpr int kSamples = 20000;
constexpr int kPlot = 3000;  // plot pixels: a 1000-pixel window covers about 6670 samples

struct Lane {
    std::vector<float> x, y;
};

// Three overlapping Gaussian bands on a flat background.
const Lane& lane()
{
    static const Lane l = [] {
        Lane v;
        for (int i = 0; i < kSamples; ++i) {
            double y = 100;
            for (const double c : {9000.0, 10500.0, 12000.0})
                y += 1000 * std::exp(-0.5 * (i - c) * (i - c) / (700.0 * 700.0));
            v.x.push_back(float(i));
            v.y.push_back(float(y));
        }
        return v;
    }();
    return l;
}

gelresolve::Snapshot snapshot()
{
    gelresolve::Snapshot s;
    s.canvasLeft = 80;
    s.canvasTop = 25;
    s.frame = {0, float(kSamples - 1), 0, 1200, kPlot, 400, 10, 10};
    s.x = lane().x;
    s.y = lane().y;
    // Boxes over the three bands, 1000 pixels wide, from the background to three fifths of the
    // band tops, so the outer windows narrow a long way; each box meets the next.
    const int bottom = 25 + 10 + 400 - 33;  // data y 100
    for (int k = 0; k < 3; ++k)
        s.boxes[size_t(k)] = {80 + 10 + 850 + 225 * k, bottom - 200, 1000, 200, true};
    return s;
}

void BM_ResolveBaselines(benchmark::State& state)
{
    const gelresolve::Snapshot s = snapshot();
    int steps = 0;
    for (auto _ : state) {
        const gelresolve::Plan p = gelresolve::PlanResolve(s, {}, 2 * 10 + kPlot - 10, 2000, 4000);
        steps = p.steps;
        benchmark::DoNotOptimize(p.windows.data());
    }
    state.counters["steps"] = steps;
}
BENCHMARK(BM_ResolveBaselines)->Unit(benchmark::kMillisecond);

// As many plain trapezoid passes over one full window's samples as the matching measured.
void BM_ResolvePlainPasses(benchmark::State& state)
{
    const gelresolve::Snapshot s = snapshot();
    const int steps = gelresolve::PlanResolve(s, {}, 2 * 10 + kPlot - 10, 2000, 4000).steps;
    const Lane& l = lane();
    const size_t first = 6000, count = size_t(1000.0 * kSamples / kPlot);
    for (auto _ : state) {
        float total = 0;
        for (int step = 0; step < steps; ++step) {
            float area = 0;
            for (size_t k = first; k + 1 < first + count; ++k)
                area += ((l.y[k + 1] + l.y[k]) * 0.5f - 100.0f) * (l.x[k + 1] - l.x[k]);
            total += area;
            benchmark::DoNotOptimize(total);
        }
    }
    state.counters["steps"] = steps;
}
BENCHMARK(BM_ResolvePlainPasses)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
