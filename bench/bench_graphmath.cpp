// The graph editor's numerics on 100000 points, each beside a plain baseline of the same work:
// smoothing against a 25-tap convolution, the parabola fit against a Householder QR, both
// resamplings against a plain linear interpolation, sorting against std::stable_sort.
#include <benchmark/benchmark.h>

#include <QFile>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "graph/GraphMath.h"

using namespace graphmath;

namespace {

// Number of samples, and also the number of places that the resampling benchmarks ask for.
constexpr int kN = 100000;

struct Data {
    std::vector<float> x, y;
};

// Built once on first use and shared read-only, so the benchmarks here work on the same samples.
// The generator has a fixed seed, which makes the noise repeat from run to run.
const Data& data()
{
    static const Data d = [] {
        Data v;
        std::mt19937 gen(7);
        std::normal_distribution<float> noise(0.0f, 0.05f);
        for (int i = 0; i < kN; ++i) {
            // x climbs from 1000 to about 1999.99. Floats of this size lie at most about 0.00012
            // apart, so steps of 0.01 survive rounding and x stays strictly ascending, as the walk
            // in BM_PlainLinearInterpolation needs.
            v.x.push_back(1000.0f + i * 0.01f);
            v.y.push_back(std::sin(i * 0.001f) + noise(gen));
        }
        return v;
    }();
    return d;
}

// The file's second table (table 1 is the moving average): "Weighted Quadratic Cubic Smooth".
SavitTable quadraticSmoothing()
{
    QFile f(QStringLiteral(ZIDEZOZ_SOURCE_DIR "/data/Application Data/Plxsavit.txt"));
    f.open(QIODevice::ReadOnly);
    constexpr int kQuadraticTable = 2;
    // Tables are counted from 1 and lie one after another, so table 2 starts kSavitTableLines
    // lines into the file.
    return ParseSavitTable(f.readAll().split('\n'), kSavitTableLines * (kQuadraticTable - 1));
}

void BM_Smooth25Points(benchmark::State& state)
{
    const SavitTable t = quadraticSmoothing();
    // Equal weights would be the moving average: a figure of the wrong table.
    if (!t.wellFormed || !SavitColumnValid(t, 11, Kernel::Smooth) || t.weight[13][11] == t.weight[12][11]) {
        // SkipWithError only marks the run as failed and does not leave the function, hence the
        // return.
        state.SkipWithError("the quadratic smoothing table was not read");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(Convolve(data().x, data().y, t, 11, Kernel::Smooth));
}
BENCHMARK(BM_Smooth25Points)->Unit(benchmark::kMillisecond);

void BM_PlainConvolution25(benchmark::State& state)
{
    // 25 equal weights that add up to 1. Their values do not matter to the cost, which is 25
    // multiplications and additions per output.
    std::vector<double> w(25, 1.0 / 25);
    for (auto _ : state) {
        std::vector<float> out(kN - 24);
        // Only centres with 12 neighbours on both sides are computed, which gives 99976 outputs.
        // Centre 12 reads y[0] to y[24] and goes to out[0]; the last centre, 99987, reads up to
        // y[99999].
        for (int c = 12; c < kN - 12; ++c) {
            double s = 0;
            for (int k = -12; k <= 12; ++k)
                s += w[k + 12] * data().y[c + k];
            out[c - 12] = static_cast<float>(s);
        }
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_PlainConvolution25)->Unit(benchmark::kMillisecond);

void BM_ParabolaFit(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(LeastSquares(data().x, data().y, 2));
}
BENCHMARK(BM_ParabolaFit)->Unit(benchmark::kMillisecond);

// Householder QR of the 100000 x 3 system with its right-hand side.
void BM_QrFit(benchmark::State& state)
{
    for (auto _ : state) {
        const std::size_t n = data().x.size();
        std::vector<double> a(n * 4);
        // Each row holds 1, x, x squared and then y, four doubles side by side. The matrix is
        // overwritten below, so it is built afresh in every iteration and its building is timed.
        for (std::size_t i = 0; i < n; ++i) {
            const double xv = data().x[i];
            a[i * 4] = 1;
            a[i * 4 + 1] = xv;
            a[i * 4 + 2] = xv * xv;
            a[i * 4 + 3] = data().y[i];
        }
        for (int k = 0; k < 3; ++k) {
            double norm = 0;
            for (std::size_t i = k; i < n; ++i)
                norm += a[i * 4 + k] * a[i * 4 + k];
            norm = std::sqrt(norm);
            // alpha takes the sign opposite to the diagonal entry, so the subtraction for vk adds
            // magnitudes and loses no digits. With 3 on the diagonal and 4 below it, norm is 5,
            // alpha is -5 and vk is 8.
            const double alpha = a[k * 4 + k] > 0 ? -norm : norm;
            const double vk = a[k * 4 + k] - alpha;
            // The squared length of the vector, got without another pass over the column: for the
            // same 3 and 4 it is 25 - 9 + 64 = 80.
            const double vv = norm * norm - a[k * 4 + k] * a[k * 4 + k] + vk * vk;
            for (int j = k; j < 4; ++j) {
                double dot = vk * a[k * 4 + j];
                for (std::size_t i = k + 1; i < n; ++i)
                    dot += a[i * 4 + k] * a[i * 4 + j];
                const double f = 2 * dot / vv;
                a[k * 4 + j] -= f * vk;
                for (std::size_t i = k + 1; i < n; ++i)
                    a[i * 4 + j] -= f * a[i * 4 + k];
            }
        }
        benchmark::DoNotOptimize(a);
    }
}
BENCHMARK(BM_QrFit)->Unit(benchmark::kMillisecond);

// Differs from BM_LinearResample only in the fifth argument, 1 here and 2 there, so the two times
// compare the methods on equal input.
void BM_SplineResample(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Resample(data().x, data().y, 1000.0, 0.01, kN, 1, 0));
}
BENCHMARK(BM_SplineResample)->Unit(benchmark::kMillisecond);

void BM_LinearResample(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Resample(data().x, data().y, 1000.0, 0.01, kN, 2, 0));
}
BENCHMARK(BM_LinearResample)->Unit(benchmark::kMillisecond);

// The same 100000 places read off the data by a plain walk and a straight line between samples.
void BM_PlainLinearInterpolation(benchmark::State& state)
{
    const std::vector<float>& x = data().x;
    const std::vector<float>& y = data().y;
    for (auto _ : state) {
        std::vector<float> out(kN);
        std::size_t k = 0;
        for (int i = 0; i < kN; ++i) {
            const double at = 1000.0 + 0.01 * i;
            // The places ascend, so k never has to go back and the whole walk passes over the data
            // once. The test on k + 2 keeps x[k + 1] valid; places beyond the last sample are
            // extended from the final segment.
            while (k + 2 < x.size() && x[k + 1] < at)
                ++k;
            // The fraction of the way from sample k to k + 1: 0 gives y[k], 1 gives y[k + 1]. The
            // floats are widened to double before subtracting, as their differences are tiny
            // beside their values.
            const double t = (at - x[k]) / (double(x[k + 1]) - x[k]);
            out[size_t(i)] = float(y[k] + t * (double(y[k + 1]) - y[k]));
        }
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_PlainLinearInterpolation)->Unit(benchmark::kMillisecond);

void BM_SortPairs100000(benchmark::State& state)
{
    // Reversing the ascending x gives a strictly descending input, so the sort has to move nearly
    // everything.
    std::vector<float> x(data().x.rbegin(), data().x.rend());
    for (auto _ : state) {
        // The sort works in place, so each iteration needs fresh unsorted copies. Their cost is
        // included, just as the baseline includes building its pairs.
        std::vector<float> xs = x, ys = data().y;
        SortPairs(xs, ys, false);
        benchmark::DoNotOptimize(xs);
    }
}
BENCHMARK(BM_SortPairs100000)->Unit(benchmark::kMillisecond);

void BM_StableSortPairs(benchmark::State& state)
{
    std::vector<float> x(data().x.rbegin(), data().x.rend());
    for (auto _ : state) {
        std::vector<std::pair<float, float>> p(x.size());
        for (std::size_t i = 0; i < x.size(); ++i)
            p[i] = {x[i], data().y[i]};
        // Compares x alone; stability would keep pairs with equal x in their original order.
        std::stable_sort(p.begin(), p.end(), [](auto& a, auto& b) { return a.first < b.first; });
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_StableSortPairs)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
