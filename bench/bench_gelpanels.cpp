// The density view's shapes at their largest: the density graph with 2000 peaks
// (baseline, two divider lines, two drag boxes, name and area labels each) and the
// bottom strip with 2000 lane markers, each painted as its canvas paints it, against
// a plain QPainter pass drawing the same primitives into an image of the canvas's
// size; a drag step of one baseline end, which repaints only what changed; and
// rebuilding the 2000 peaks from the store.
#include <QApplication>
#include <QPainter>
#include <algorithm>
#include <vector>
#include <benchmark/benchmark.h>

#include "GelBenchMain.h"
#include "GelDensityBench.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modOther.h"
#include "common/modSettingsGel.h"
#include "common/modSettingsGeneral.h"
#include "gel/GelPanels.h"
#include "gel/formGel.h"
#include "gel/formGel_layout.h"

namespace {

using geldensitybench::densityWindow;
using geldensitybench::flushPaint;
using geldensitybench::kPeaks;

void BM_PaintDensityGraph2000(benchmark::State& state)
{
    PanelDensityMainx* d = densityWindow()->PanelDensityMain();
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
        {
            QPainter p(&graph);
            d->PaintGraphShapes(p, g.topLeft());
        }
        {
            QPainter p(&nameStrip);
            d->PaintNameLabels(p, names.topLeft());
        }
        {
            QPainter p(&areaStrip);
            d->PaintAreaLabels(p, areas.topLeft());
        }
        benchmark::DoNotOptimize(graph.constBits());
    }
    state.counters["peaks"] = kPeaks;
}

// The same primitives, one QPainter call each.
void BM_PlainDensityGraph2000(benchmark::State& state)
{
    PanelDensityMainx* d = densityWindow()->PanelDensityMain();
    const QRect g = d->PictureBoxDensityMain()->geometry();
    const QRect names = d->PictureBoxDensityPeakLabels()->geometry();
    const QRect areas = d->PictureBoxDensityAreaLabels()->geometry();
    QImage graph(g.size(), QImage::Format_ARGB32_Premultiplied);
    QImage nameStrip(names.size(), QImage::Format_ARGB32_Premultiplied);
    QImage areaStrip(areas.size(), QImage::Format_ARGB32_Premultiplied);
    const QFont font = controlFont(9);
    for (auto _ : state) {
        graph.fill(Qt::white);
        nameStrip.fill(QColor(220, 220, 220));
        areaStrip.fill(QColor(220, 220, 220));
        QPainter p(&graph);
        p.translate(-g.topLeft());
        for (int n = 1; n <= kPeaks; ++n)
            for (const ShapeArray* v : {&d->LineShapeDensityDragVertical1, &d->LineShapeDensityDragVertical2}) {
                const GelShape& s = (*v)[size_t(n)];
                p.setPen(QPen(s.border, 1));
                p.drawLine(s.x1, s.y1, s.x2, s.y2);
            }
        for (int n = 1; n <= kPeaks; ++n) {
            const GelShape& s = d->LineShapeDensityBaseline[size_t(n)];
            p.setPen(QPen(s.border, 1));
            p.drawLine(s.x1, s.y1, s.x2, s.y2);
        }
        p.setBrush(Qt::NoBrush);
        for (int n = 1; n <= kPeaks; ++n)
            for (const ShapeArray* r : {&d->RectangleShapeDensityDragBox1, &d->RectangleShapeDensityDragBox2}) {
                const GelShape& s = (*r)[size_t(n)];
                p.setPen(QPen(s.border, 1));
                p.drawRect(s.left, s.top, s.width - 1, s.height - 1);
            }
        p.end();
        for (const auto& [image, labels, at] : {std::tuple{&nameStrip, &d->LabelDensityPeakName, names.topLeft()},
                                                std::tuple{&areaStrip, &d->LabelDensityPeakArea, areas.topLeft()}}) {
            QPainter t(image);
            t.translate(-at);
            t.setFont(font);
            for (int n = 1; n <= kPeaks; ++n) {
                const GelShape& s = (*labels)[size_t(n)];
                t.setPen(s.textColour);
                t.drawText(s.rect(), Qt::AlignLeft | Qt::AlignVCenter, s.text);
            }
        }
        benchmark::DoNotOptimize(graph.constBits());
    }
}

void BM_PaintBottomStrip2000(benchmark::State& state)
{
    PanelDensityBottomx* b = densityWindow()->PanelDensityBottom();
    Canvas* c = b->PictureBoxDensityBottom();
    QImage strip(c->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        strip.fill(Qt::white);
        QPainter p(&strip);
        b->PaintMarkers(p, c->pos());
        p.end();
        benchmark::DoNotOptimize(strip.constBits());
    }
    state.counters["markers"] = modGel::iGelNum;
}

void BM_PlainBottomStrip2000(benchmark::State& state)
{
    PanelDensityBottomx* b = densityWindow()->PanelDensityBottom();
    Canvas* c = b->PictureBoxDensityBottom();
    QImage strip(c->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        strip.fill(Qt::white);
        QPainter p(&strip);
        p.setBrush(Qt::NoBrush);
        for (int j = 1; j <= kPeaks; ++j) {
            const GelShape& s = b->RectangleShapeDensityBottom[size_t(j)];
            p.setPen(QPen(s.border, s.borderWidth));
            p.drawRect(s.left, s.top, std::max(0, s.width - 1), std::max(0, s.height - 1));
        }
        p.end();
        benchmark::DoNotOptimize(strip.constBits());
    }
}

// The right end of the last of 2000 peaks held and dragged a pixel to and fro: the window
// checks the move against its limits, moves the end, lays the peak's shapes out again,
// records the line positions, and only the part of the graph the peak covered and covers
// is repainted.
void BM_DensityDragStep2000(benchmark::State& state)
{
    formGel* w = densityWindow();
    PanelDensityMainx* d = w->PanelDensityMain();
    const GelShape& base = d->LineShapeDensityBaseline[size_t(kPeaks)];
    const QPoint g = d->PictureBoxDensityMain()->pos();
    // Where the end stood before the first run: every run drags it about the same place.
    static const QPoint at(base.x2 - g.x(), base.y2 - g.y());
    w->cDensityDragVar = QString::number(kPeaks) + QStringLiteral("2");
    w->iMouseButton = 1;
    flushPaint();
    if (!d->PictureBoxDensityMain()->isVisible())
        std::fprintf(stderr, "[bench] the density graph is not on screen\n");
    int step = 0, moved = 0;
    for (auto _ : state) {
        const int dx = (++step % 2) ? -1 : -2;
        const int before = base.x2;
        d->PictureBoxDensityMain_MouseDrag(at.x() + dx, at.y() + dx);
        flushPaint();
        moved += base.x2 != before;
    }
    state.counters["moved"] = double(moved) / std::max(step, 1);
    w->cDensityDragVar.clear();
    w->iMouseButton = 0;
}

// A full repaint of the graph canvas, for comparison with the drag step.
void BM_RepaintDensityGraph2000(benchmark::State& state)
{
    Canvas* c = densityWindow()->PanelDensityMain()->PictureBoxDensityMain();
    flushPaint();
    for (auto _ : state)
        c->repaint();
}

// Rebuilding the lane's 2000 peaks from the store (shapes made, named, coloured, baselines
// put back and every shape laid out, line positions recorded), for comparison with painting
// them once.
void BM_DensityRestorePeaks2000(benchmark::State& state)
{
    formGel* w = densityWindow();
    static const bool stored = [w] {
        w->iPeakIndex = w->iPeakIndex2 = 0;
        w->DSDensityStorePeaks();
        return true;
    }();
    for (auto _ : state) {
        state.PauseTiming();
        for (int p = 1; p <= w->iPeakCount; ++p)
            w->DeleteDensityShapes(p);
        state.ResumeTiming();
        w->DSDensityRestorePeaks();
    }
    state.counters["peaks"] = stored ? w->iPeakCount : 0;
}

double fastest(const std::vector<double>& v) { return v.empty() ? 0.0 : *std::min_element(v.begin(), v.end()); }

} // namespace

BENCHMARK(BM_PaintDensityGraph2000)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
BENCHMARK(BM_PlainDensityGraph2000)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
BENCHMARK(BM_PaintBottomStrip2000)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
BENCHMARK(BM_PlainBottomStrip2000)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
BENCHMARK(BM_DensityDragStep2000)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
BENCHMARK(BM_RepaintDensityGraph2000)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
BENCHMARK(BM_DensityRestorePeaks2000)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

int main(int argc, char** argv) { return RunGelBenchmarks(argc, argv); }
