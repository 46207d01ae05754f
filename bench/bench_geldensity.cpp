// The density stage's numerics on a 32000-sample lane: smoothing against a plain 7-tap
// convolution of the same floats, the peak search against one smoothing, and measuring 400
// peaks against one pass over the samples.
#include <QFile>
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "gel/GelDensity.h"

namespace {

constexpr int kSamples = 32000;
constexpr int kPeaks = 400;

struct Lane {
    std::vector<float> x, y;
};

// 400 Gaussian bands on a sloped background with a little deterministic noise.
const Lane& lane()
{
    static const Lane l = [] {
        Lane v;
        quint32 seed = 7;
        for (int i = 0; i < kSamples; ++i) {
            const double c = (i % 80) - 40.0;
            seed = seed * 1664525u + 1013904223u;
            v.x.push_back(float(100 + i));
            v.y.push_back(float(200 + 0.01 * i + 3000 * std::exp(-c * c / 50.0) + (seed >> 28)));
        }
        return v;
    }();
    return l;
}

const graphmath::SavitTable& table()
{
    static const graphmath::SavitTable t = [] {
        QFile f(QStringLiteral(ZIDEZOZ_SOURCE_DIR "/data/Application Data/Plxsavit.txt"));
        f.open(QIODevice::ReadOnly);
        return graphmath::ParseSavitTable(f.readAll().split('\n'), geldensity::SmoothChoiceOf(5).skipLines);
    }();
    return t;
}

void BM_DensitySmooth(benchmark::State& state)
{
    if (table().divisor[2] == 0) {
        state.SkipWithError("coefficient file not read");
        return;
    }
    std::vector<float> ox, oy;
    for (auto _ : state) {
        geldensity::SmoothProfile(lane().x, lane().y, table(), 2, ox, oy);
        benchmark::DoNotOptimize(oy.data());
    }
}
BENCHMARK(BM_DensitySmooth)->Unit(benchmark::kMillisecond);

// The plain convolution: seven weights, one double sum per sample.
void BM_DensityPlainConvolve7(benchmark::State& state)
{
    const double w[7] = {-2, 3, 6, 7, 6, 3, -2};
    const std::vector<float>& y = lane().y;
    std::vector<float> out(y.size() - 6);
    for (auto _ : state) {
        for (size_t i = 3; i + 3 < y.size(); ++i) {
            double s = 0;
            for (int d = -3; d <= 3; ++d)
                s += w[d + 3] * y[i + size_t(d)];
            out[i - 3] = float(s / 21.0);
        }
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_DensityPlainConvolve7)->Unit(benchmark::kMillisecond);

void BM_DensityFindPeaks(benchmark::State& state)
{
    std::vector<float> ox, oy;
    geldensity::SmoothProfile(lane().x, lane().y, table(), 2, ox, oy);
    const auto [lo, hi] = std::minmax_element(oy.begin(), oy.end());
    size_t found = 0;
    for (auto _ : state) {
        int width = 15;
        const auto peaks = geldensity::FindPeaks(oy, *hi - *lo, 0.022, width);
        found = peaks.size();
        benchmark::DoNotOptimize(peaks.data());
    }
    state.counters["peaks"] = double(found);
}
BENCHMARK(BM_DensityFindPeaks)->Unit(benchmark::kMillisecond);

// 400 peaks, 80 samples each, ends found by bisection and integrated above a sloped baseline.
void BM_DensityMeasurePeaks(benchmark::State& state)
{
    const Lane& l = lane();
    std::vector<geldensity::Baseline> lines;
    for (int p = 0; p < kPeaks; ++p)
        lines.push_back({l.x[size_t(p * 80)], 200, l.x[size_t(p * 80 + 79)], 201});
    for (auto _ : state) {
        float total = 0;
        for (const auto& b : lines)
            total += geldensity::MeasurePeak(l.x, l.y, b).area;
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_DensityMeasurePeaks)->Unit(benchmark::kMillisecond);

// One pass over the samples: the trapezoid sum of the whole lane.
void BM_DensityOnePass(benchmark::State& state)
{
    const Lane& l = lane();
    for (auto _ : state) {
        float total = 0;
        for (size_t k = 0; k + 1 < l.y.size(); ++k)
            total += (l.y[k + 1] + l.y[k]) * 0.5f * (l.x[k + 1] - l.x[k]);
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_DensityOnePass)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
