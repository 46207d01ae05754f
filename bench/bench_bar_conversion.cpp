// The bar conversion's nearest-point search, 50000 points by 50000 grid values,
// against one std::sort of those x values; the exhaustive rule checks the result.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "digitizer/messages/XYMessageRules.h"

namespace {

constexpr int kPoints = 50000;
constexpr int kGrid = 50000;

// Unsorted digitized x values over 0..1000 on a coarse step, so ties occur.
const std::vector<float>& points()
{
    static const std::vector<float> x = [] {
        std::vector<float> v(kPoints + 2, 0.0f);
        std::mt19937 rng(11);
        std::uniform_int_distribution<int> d(0, 40000);
        for (int j = 1; j <= kPoints; ++j)
            v[j] = d(rng) * 0.025f;
        return v;
    }();
    return x;
}

constexpr float kStart = 0.0f;
constexpr float kStep = 1000.0f / (kGrid - 1);

void BM_NearestPoints(benchmark::State& state)
{
    const std::vector<float>& x = points();
    for (auto _ : state) {
        auto r = xymsg::nearestPoints(x.data(), kPoints, kStart, kStep, kGrid);
        benchmark::DoNotOptimize(r.data());
    }
}
BENCHMARK(BM_NearestPoints)->Unit(benchmark::kMillisecond);

void BM_SortOfTheXValues(benchmark::State& state)
{
    const std::vector<float>& x = points();
    for (auto _ : state) {
        std::vector<float> copy(x.begin() + 1, x.begin() + 1 + kPoints);
        std::sort(copy.begin(), copy.end());
        benchmark::DoNotOptimize(copy.data());
    }
}
BENCHMARK(BM_SortOfTheXValues)->Unit(benchmark::kMillisecond);

// The fast search must give what examining every point gives (ties to the highest index).
void checkAgainstExhaustive()
{
    const std::vector<float>& x = points();
    const auto fast = xymsg::nearestPoints(x.data(), kPoints, kStart, kStep, kGrid);
    const auto full = xymsg::nearestPointsExhaustive(x.data(), kPoints, kStart, kStep, kGrid);
    if (fast != full) {
        std::fprintf(stderr, "nearest-point search differs from the exhaustive rule\n");
        std::exit(1);
    }
}

} // namespace

int main(int argc, char** argv)
{
    checkAgainstExhaustive();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
