// The density view's shapes at their largest: the density graph with 2000 peaks
// (baseline, two divider lines, two drag boxes, name and area labels each) and the
// bottom strip with 2000 lane markers, each painted as its canvas paints it, against
// a plain QPainter pass drawing the same primitives into an image of the canvas's
// size; and a drag step of one baseline end, which repaints only what changed.
#include <QApplication>
#include <QPainter>
#include <algorithm>
#include <vector>
#include <benchmark/benchmark.h>

#include "GelBenchMain.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modOther.h"
#include "common/modSettingsGel.h"
#include "common/modSettingsGeneral.h"
#include "gel/GelPanels.h"
#include "gel/formGel.h"
#include "gel/formGel_layout.h"

namespace {

constexpr int kPeaks = 2000;
constexpr int kImageW = 4000, kImageH = 1000;

void flushPaint() { QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest); }

// The gel window with its density graph and bottom strip shown at a large size,
// 2000 peaks on the graph and 2000 lane markers on the strip.
formGel* densityWindow()
{
    static formGel* w = nullptr;
    if (w)
        return w;
    for (int i = 0; i <= 50; ++i)
        modOther::bMenuGel[i] = true;
    modSettingsGeneral::iWindowState = 0;
    modSettingsGel::iGelScanMode = 1;
    modSettingsGel::iGelBoxColor = 12;
    modGeneral::cDigMode = QStringLiteral("G");
    w = formGel::instanceUnopened();
    w->SetBounds(40, 30, 1400, 1000);
    w->PanelGelMain()->show();
    w->show();

    PanelDensityMainx* d = w->PanelDensityMain();
    QWidget* dp = d;
    dp->setGeometry(0, 0, 1300, 800);
    gellayout::PlaceDensityMainControls(d, 5, 5);
    dp->show();
    dp->raise();
    const QRect g = d->PictureBoxDensityMain()->geometry();
    const QRect names = d->PictureBoxDensityPeakLabels()->geometry();
    const QRect areas = d->PictureBoxDensityAreaLabels()->geometry();
    d->PictureBoxDensityPeakLabels()->show();
    d->PictureBoxDensityAreaLabels()->show();
    for (int n = 1; n <= kPeaks; ++n) {
        d->CreateDensityShapes(n);
        const int x1 = g.left() + 10 + (n - 1) * (g.width() - 30) / kPeaks;
        const int x2 = x1 + 12;
        const int y1 = g.top() + 40 + n % 300, y2 = y1 + 20;
        GelShape& base = d->LineShapeDensityBaseline[size_t(n)];
        base.x1 = x1, base.y1 = y1, base.x2 = x2, base.y2 = y2;
        d->LineShapeDensityDragVertical1[size_t(n)].x1 = d->LineShapeDensityDragVertical1[size_t(n)].x2 = x1;
        d->LineShapeDensityDragVertical2[size_t(n)].x1 = d->LineShapeDensityDragVertical2[size_t(n)].x2 = x2;
        for (ShapeArray* v : {&d->LineShapeDensityDragVertical1, &d->LineShapeDensityDragVertical2}) {
            (*v)[size_t(n)].y1 = g.top() + 10;
            (*v)[size_t(n)].y2 = g.bottom() - 10;
        }
        d->RectangleShapeDensityDragBox1[size_t(n)].place(x1 - 2, y1 - 2, 5, 5);
        d->RectangleShapeDensityDragBox2[size_t(n)].place(x2 - 2, y2 - 2, 5, 5);
        const QColor colour = n % 2 ? QColor(0, 0, 255) : QColor(0, 128, 0);
        GelShape& name = d->LabelDensityPeakName[size_t(n)];
        name.text = QStringLiteral("L-%1").arg(n);
        name.place((x1 + x2) / 2 - 14, names.top() + (n % 2 ? -1 : 7), 28, 12);
        GelShape& area = d->LabelDensityPeakArea[size_t(n)];
        area.text = QString::number(1000 + n);
        area.place((x1 + x2) / 2 - 14, areas.top() + (n % 2 ? -1 : 7), 28, 12);
        for (ShapeArray* a : {&d->LineShapeDensityBaseline, &d->RectangleShapeDensityDragBox1,
                              &d->RectangleShapeDensityDragBox2})
            (*a)[size_t(n)].border = colour;
        name.textColour = area.textColour = colour;
        for (ShapeArray* a : {&d->LineShapeDensityBaseline, &d->LineShapeDensityDragVertical1,
                              &d->LineShapeDensityDragVertical2, &d->RectangleShapeDensityDragBox1,
                              &d->RectangleShapeDensityDragBox2, &d->LabelDensityPeakName, &d->LabelDensityPeakArea})
            (*a)[size_t(n)].visible = true;
    }
    w->iPeakCount = kPeaks;

    // 2000 lanes, 2 pixels apart, over a 4000 x 1000 image, on a 1000 x 100 strip.
    PanelDensityBottomx* b = w->PanelDensityBottom();
    QWidget* bp = b;
    bp->setGeometry(0, 820, 1000, 100);
    b->PictureBoxDensityBottom()->setGeometry(0, 0, 1000, 100);
    bp->show();
    bp->raise();
    modGeneral::iImageWidth = kImageW;
    modGeneral::iImageHeight = kImageH;
    modGel::iGelNum = kPeaks;
    for (int j = 1; j <= kPeaks; ++j) {
        modGel::iGelBoxLeft[j] = 2 * j - 2;
        modGel::iGelBoxRight[j] = 2 * j;
        modGel::iGelBoxTop[j] = 10 + j % 50;
        modGel::iGelBoxBottom[j] = 900;
    }
    b->CreateDensityBottomRectangles();
    b->PlaceDensityBottomRectangles(1000);
    QApplication::processEvents();
    return w;
}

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

// One baseline end of peak 1000 held and dragged a pixel to and fro: the window
// moves it and only the part of the graph it covered and covers is repainted.
void BM_DensityDragStep2000(benchmark::State& state)
{
    formGel* w = densityWindow();
    PanelDensityMainx* d = w->PanelDensityMain();
    const GelShape& base = d->LineShapeDensityBaseline[1000];
    const QPoint g = d->PictureBoxDensityMain()->pos();
    const QPoint at(base.x1 - g.x(), base.y1 - g.y());
    w->cDensityDragVar = QStringLiteral("10001");
    w->iMouseButton = 1;
    flushPaint();
    if (!d->PictureBoxDensityMain()->isVisible())
        std::fprintf(stderr, "[bench] the density graph is not on screen\n");
    int step = 0;
    for (auto _ : state) {
        const int dx = (++step % 2) ? 1 : 0;
        d->PictureBoxDensityMain_MouseDrag(at.x() + dx, at.y() + dx);
        flushPaint();
    }
    state.counters["moved"] = base.x1 - g.x() != at.x() || step > 0;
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

double fastest(const std::vector<double>& v) { return v.empty() ? 0.0 : *std::min_element(v.begin(), v.end()); }

} // namespace

BENCHMARK(BM_PaintDensityGraph2000)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
BENCHMARK(BM_PlainDensityGraph2000)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
BENCHMARK(BM_PaintBottomStrip2000)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
BENCHMARK(BM_PlainBottomStrip2000)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
BENCHMARK(BM_DensityDragStep2000)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
BENCHMARK(BM_RepaintDensityGraph2000)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

int main(int argc, char** argv) { return RunGelBenchmarks(argc, argv); }
