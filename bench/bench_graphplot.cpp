// The graph editor's plot on 100000 points: a full redraw, the data list's refill and a
// keyboard cursor step, each beside a plain baseline of the same work in the same run.
#include <benchmark/benchmark.h>

#include <QPainter>

#include <cmath>
#include <vector>

#include "BenchMain.h"
#include "BenchUi.h"
#include "common/CheckedConversions.h"
#include "common/modGeneral.h"
#include "common/modGraph.h"
#include "common/modSettingsGeneral.h"
#include "common/modSettingsGraph.h"
#include "common/modXY.h"
#include "widgets/Controls.h"
#include "graph/GraphMapping.h"
#include "graph/PanelGraphMainx.h"
#include "graph/formGraph.h"

namespace {

// Points 1 to kN are used, so the shared arrays need at least kN + 1 slots.
constexpr int kN = 100000;

void fillData()
{
    modXY::iXYNum = kN;
    for (int i = 1; i <= kN; ++i) {
        modXY::sXTT[i] = static_cast<float>(i) * 0.01f;
        // A sine of height 50, repeating about every 8976 points, plus a sawtooth of 0 to 6. The
        // sawtooth makes neighbouring points differ, so the line is jagged rather than smooth.
        modXY::sYTT[i] = std::sin(static_cast<float>(i) * 0.0007f) * 50.0f + static_cast<float>(i % 7);
    }
}

// Data and settings are globals and are put in place before the window is first fetched. The
// window is then kept and shared, so what one benchmark changes in it is still there for the next.
formGraph* window()
{
    static formGraph* w = [] {
        fillData();
        modGeneral::cGraphMode = QStringLiteral("GraphOnly");
        modSettingsGeneral::iWindowState = 0;
        modSettingsGeneral::iWindowWidth = 800;
        modSettingsGeneral::iWindowHeight = 600;
        modSettingsGraph::iGraphPointSize = 3;
        modSettingsGraph::iGraphLineSize = 1;
        modSettingsGraph::iGraphPointColor = 15;
        modSettingsGraph::iGraphLineColor = 8;
        modXY::iEraserSizeW = modXY::iEraserSizeH = 25;
        modGraph::iGraphType = 3;
        modGraph::iGraphCursor = 1;
        formGraph* g = formGraph::instance();
        // A fixed panel size, so that the amount of drawing does not depend on the screen.
        g->PanelGraphMain()->resize(581, 469);
        return g;
    }();
    return w;
}

void BM_GraphPBDrawGraphMain(benchmark::State& state)
{
    formGraph* w = window();
    for (auto _ : state)
        w->PBDrawGraphMain();
    state.counters["width"] = w->gphGraphPersist.width();
}

// The same mapped polyline and discs drawn straight onto an image of the canvas's size.
void BM_GraphDrawBaseline(benchmark::State& state)
{
    formGraph* w = window();
    // Taken from the window itself, so the baseline places its points with the editor's own
    // mapping.
    const graphmap::Plot p = w->PlotMapping();
    std::vector<QPointF> pts(kN);
    for (auto _ : state) {
        QImage img(p.width, p.height, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined contents, so it must be cleared before anything is drawn over
        // it.
        img.fill(Qt::transparent);
        QPainter g(&img);
        g.setRenderHint(QPainter::Antialiasing, true);
        // The data count from 1 and the vector from 0, so point 1 goes to pts[0]. The mapping
        // stays inside the loop because it is part of the work being compared.
        for (int i = 1; i <= kN; ++i)
            pts[size_t(i - 1)] = QPointF(std::round(graphmap::ColumnF(p, modXY::sXTT[i])),
                                         std::round(graphmap::RowF(p, modXY::sYTT[i])));
        g.setPen(QPen(QColor(128, 128, 128), 1));
        g.drawPolyline(pts.data(), kN);
        // Without a pen the discs are pure fill and keep their 3 pixel size. They are drawn after
        // the line and so lie on top of it: for a point at column 100 the disc spans 98 to 101.
        g.setPen(Qt::NoPen);
        g.setBrush(Qt::white);
        for (const QPointF& q : pts)
            g.drawEllipse(QRectF(q.x() - 2, q.y() - 2, 3, 3));
        // The painter must let go of the image before it is converted. The conversion to a pixmap
        // is timed as well.
        g.end();
        benchmark::DoNotOptimize(QPixmap::fromImage(img));
    }
}

void BM_GraphDrawGraphDataGrid(benchmark::State& state)
{
    formGraph* w = window();
    for (auto _ : state)
        w->DrawGraphDataGrid();
}

// One pass formatting the 200000 values with myCStr.
void BM_GraphFormatBaseline(benchmark::State& state)
{
    // Called for its side effect of filling the arrays, since this benchmark may be the only one
    // selected for a run.
    window();
    static const int silent = 0;
    for (auto _ : state) {
        for (int i = 1; i <= kN; ++i) {
            benchmark::DoNotOptimize(conv::myCStr(modXY::sXTT[i], "formGraph", &silent));
            benchmark::DoNotOptimize(conv::myCStr(modXY::sYTT[i], "formGraph", &silent));
        }
    }
}

void BM_GraphCursorStep(benchmark::State& state)
{
    formGraph* w = window();
    // The list is filled before timing starts, so an iteration covers a cursor step and not the
    // refill.
    w->DrawGraphDataGrid();
    w->iLCP = 500;
    w->iRCP = kN;
    int step = 1;
    for (auto _ : state) {
        // The step is passed through a member because the call takes no arguments. It alternates
        // between 1 and -1, so the moves cancel in pairs and the cursor does not drift towards the
        // end of the data however long the loop runs.
        w->iCursorMove = step;
        w->PBMoveCursorKeyboard();
        step = -step;
    }
}

} // namespace

BENCHMARK(BM_GraphPBDrawGraphMain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GraphDrawBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GraphDrawGraphDataGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GraphFormatBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GraphCursorStep)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QtBench bench(argc, argv);
    // Declared after bench and alive throughout run(), then destroyed before bench.
    BenchUi responder(QString{});
    return bench.run();
}
