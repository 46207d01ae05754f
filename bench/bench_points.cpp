// 100000 stored points, each routine against its baseline in the same run: the redraw of
// all marks against QPainter drawing the same marks at known places, the data grid against
// formatting its 200000 numbers alone, and erasing half the points against one inverse
// conversion pass over all of them.
#include <QPainter>
#include <benchmark/benchmark.h>
#include <vector>

#include "BenchMain.h"
#include "common/modGeneral.h"
#include "common/modSettingsXY.h"
#include "common/modXY.h"
#include "digitizer/formXY.h"

namespace {

constexpr int kW = 1000, kH = 800, kN = 100000;

formXY* window()
{
    static formXY* w = nullptr;
    if (!w) {
        static QImage raw(kW, kH, QImage::Format_RGB32);
        raw.fill(Qt::white);
        w = formXY::instanceUnopened();
        w->bmpGetPixel = raw;
        w->bImageLoaded = true;
        modGeneral::iImageWidth = modGeneral::iPanelWidth = kW;
        modGeneral::iImageHeight = modGeneral::iPanelHeight = kH;
        modSettingsXY::iXYScanModeValue = 9;
        modSettingsXY::iXYScanModeType = 4;
        modSettingsXY::iXYScaleType = 1;
        modSettingsXY::iXYPointSize = 1;
        modXY::iXPosXmin = 100;
        modXY::iYPosXmin = 700;
        modXY::iXPosXmax = 900;
        modXY::iYPosXmax = 700;
        modXY::iXPosYmin = 100;
        modXY::iYPosYmin = 700;
        modXY::iXPosYmax = 100;
        modXY::iYPosYmax = 100;
        modXY::sXValXmin = modXY::sXValXminTemp = 0;
        modXY::sXValXmax = modXY::sXValXmaxTemp = 800;
        modXY::sYValYmin = modXY::sYValYminTemp = 0;
        modXY::sYValYmax = modXY::sYValYmaxTemp = 600;
        w->gphPersist.create(QSize(kW, kH));
        w->xyBrush.PenColor = Qt::red;
    }
    return w;
}

// Points over the whole plot, every other one in the left half of the image.
void fillPoints()
{
    for (int i = 1; i <= kN; ++i) {
        const int k = i * 7919 % 400;
        modXY::sXTT[i] = static_cast<float>(i % 2 ? k : 400 + k) + 0.25f;
        modXY::sYTT[i] = static_cast<float>(static_cast<long long>(i) * 104729 % 600) + 0.5f;
    }
    modXY::iXYNum = kN;
    modXY::iXYNumOld = 0;
    // The window's own layout may have resized the picture meanwhile: one view pixel per image pixel.
    modGeneral::iImageWidth = modGeneral::iPanelWidth = kW;
    modGeneral::iImageHeight = modGeneral::iPanelHeight = kH;
}

void BM_PBDrawAllPoints(benchmark::State& state)
{
    formXY* w = window();
    fillPoints();
    for (auto _ : state) {
        w->gphPersist.drawImage(&w->bmpGetPixel); // the image under the marks, no marks yet
        w->PBDrawAllPoints();
        benchmark::DoNotOptimize(w->gphPersist.render(QRect(0, 0, kW, kH)));
    }
}

void BM_MarksQPainter(benchmark::State& state)
{
    formXY* w = window();
    fillPoints();
    w->DSSetDrawVariables();
    std::vector<QPoint> at;
    for (int i = 1; i <= kN; ++i) {
        w->DSValueToPixel(modXY::sXTT[i], modXY::sYTT[i]);
        at.emplace_back(w->iDrawPointX1, w->iDrawPointY1);
    }
    for (auto _ : state) {
        QImage out(kW, kH, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&out);
        p.drawImage(0, 0, w->bmpGetPixel);
        for (const QPoint& q : at)
            p.fillRect(QRect(q, QSize(1, 1)), Qt::red);
        p.end();
        benchmark::DoNotOptimize(out);
    }
}

void BM_DrawDataGrid(benchmark::State& state)
{
    formXY* w = window();
    fillPoints();
    for (auto _ : state)
        w->DrawDataGrid();
}

void BM_FormatNumbers(benchmark::State& state)
{
    formXY* w = window();
    fillPoints();
    for (auto _ : state) {
        for (int i = 1; i <= kN; ++i) {
            benchmark::DoNotOptimize(w->myCStr(modXY::sXTT[i]));
            benchmark::DoNotOptimize(w->myCStr(modXY::sYTT[i]));
        }
    }
}

void BM_Erase50000(benchmark::State& state)
{
    formXY* w = window();
    for (auto _ : state) {
        state.PauseTiming();
        fillPoints();
        state.ResumeTiming();
        w->DSSetDrawVariables();
        // The left half of the view holds every other point.
        const int gone = w->DSErasePointsInBox(0, 0, 500, kH);
        if (gone != kN / 2)
            state.SkipWithError("not half the points");
    }
}

void BM_InverseConversionPass(benchmark::State& state)
{
    formXY* w = window();
    fillPoints();
    for (auto _ : state) {
        w->DSSetDrawVariables();
        for (int i = 1; i <= kN; ++i)
            w->DSValueToPixel(modXY::sXTT[i], modXY::sYTT[i]);
        benchmark::DoNotOptimize(w->iDrawPointX1);
    }
}

} // namespace

BENCHMARK(BM_PBDrawAllPoints)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MarksQPainter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawDataGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormatNumbers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Erase50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InverseConversionPass)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QtBench bench(argc, argv);
    return bench.run();
}
