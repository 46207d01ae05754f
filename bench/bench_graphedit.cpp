// The graph editor's point edits on 100000 points, each beside a plain baseline: erasing a
// box of 10000 points against one remove_if pass with the same box test, and inserting and
// deleting at point 1 against moving the tails of both arrays with memmove.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "graph/GraphMapping.h"
#include "graph/GraphPointEdit.h"
#include "graph/GraphUndo.h"

namespace {

// Number of points in use; the arrays hold two more, because points count from 1.
constexpr int kN = 100000;

// x = 1 .. n on a canvas wide enough for a column each: point i at column 5 + i.
graphmap::Plot widePlot()
{
    graphmap::Plot p;
    p.xmin = 0;
    p.xmax = kN;
    p.ymin = 0;
    p.ymax = 1;
    p.width = kN + 10;
    p.height = 469;
    return p;
}
// The right edge is exclusive: columns 45006 to 55005 are inside, which makes exactly 10000
// points. The box spans the full canvas height, so the column alone decides.
const graphedit::Box kBox{5 + 45001, 0, 10000, 469};  // points 45001 .. 55000

// Slot 0 is unused and slot kN + 1 is spare. assign() rewrites every slot, so nothing is left from
// an earlier erase.
void fill(std::vector<float>& x, std::vector<float>& y)
{
    x.assign(kN + 2, 0);
    y.assign(kN + 2, 0);
    for (int i = 1; i <= kN; ++i) {
        x[i] = static_cast<float>(i);
        y[i] = 0.5f;
    }
}

void BM_EraseTenThousandOf100000(benchmark::State& state)
{
    const graphmap::Plot p = widePlot();
    std::vector<float> x, y;
    GraphUndo undo;
    for (auto _ : state) {
        // Erasing changes the arrays and records into undo, so both are reset before each pass,
        // with the clock stopped to keep the refill out of the figure.
        state.PauseTiming();
        fill(x, y);
        int n = kN, l = 1, r = kN;
        undo.clear();
        state.ResumeTiming();
        const graphedit::EraseResult e = graphedit::EraseInBox(x.data(), y.data(), n, p, kBox, l, r, undo);
        benchmark::DoNotOptimize(e);
        // A different count would mean that the box and the mapping no longer agree, and the time
        // would belong to another amount of work.
        if (e.erased != 10000)
            state.SkipWithError("the box should hold 10000 points");
    }
}
BENCHMARK(BM_EraseTenThousandOf100000)->Unit(benchmark::kMicrosecond);

void BM_RemoveIfSameBox(benchmark::State& state)
{
    const graphmap::Plot p = widePlot();
    struct Point { float x, y; };
    std::vector<Point> pts(kN);
    for (auto _ : state) {
        state.PauseTiming();
        // The vector counts from 0, so slot i holds x = i + 1 and the same points 1 to 100000 are
        // tested. remove_if does not shrink the vector, so the slots can simply be overwritten.
        for (int i = 0; i < kN; ++i)
            pts[static_cast<size_t>(i)] = {static_cast<float>(i + 1), 0.5f};
        state.ResumeTiming();
        auto end = std::remove_if(pts.begin(), pts.end(), [&](const Point& q) {
            const int c = graphmap::Column(p, q.x), row = graphmap::Row(p, q.y);
            return kBox.left <= c && c < kBox.left + kBox.width && kBox.top <= row && row < kBox.top + kBox.height;
        });
        benchmark::DoNotOptimize(end);
        if (pts.end() - end != 10000)
            state.SkipWithError("the box should hold 10000 points");
    }
}
BENCHMARK(BM_RemoveIfSameBox)->Unit(benchmark::kMicrosecond);

void BM_InsertAndDeleteAtPoint1(benchmark::State& state)
{
    std::vector<float> x, y;
    fill(x, y);
    // Starting one point short leaves room for the insert. The delete then takes the new point out
    // again, so the arrays need no refill between iterations.
    int n = kN - 1;
    for (auto _ : state) {
        graphedit::InsertPoint(x.data(), y.data(), n, 1, 0.5f, 0.5f);
        graphedit::RemovePoint(x.data(), y.data(), n, 1);
        benchmark::DoNotOptimize(x.data());
    }
}
BENCHMARK(BM_InsertAndDeleteAtPoint1)->Unit(benchmark::kMicrosecond);

void BM_MemmoveTailsUpAndDown(benchmark::State& state)
{
    std::vector<float> x, y;
    fill(x, y);
    // 99999 floats, or 399996 bytes. Moved up by one, the tail ends in slot 100000, still within
    // the kN + 2 slots. Source and target overlap, which memmove allows and memcpy does not.
    const size_t tail = (kN - 1) * sizeof(float);
    for (auto _ : state) {
        std::memmove(x.data() + 2, x.data() + 1, tail);
        std::memmove(y.data() + 2, y.data() + 1, tail);
        std::memmove(x.data() + 1, x.data() + 2, tail);
        std::memmove(y.data() + 1, y.data() + 2, tail);
        benchmark::DoNotOptimize(x.data());
    }
}
BENCHMARK(BM_MemmoveTailsUpAndDown)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
