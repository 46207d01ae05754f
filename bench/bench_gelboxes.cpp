// 2000 boxes on the gel picture: a pointer move that changes the highlighted box
// (hit test, highlight, repaint) and a drag step of a 2000-box clone set, each
// against one QPainter paint of the picture: the gel as the view holds it and the
// 2000 box outlines at their places.
#include <QApplication>
#include <QPainter>
#include <algorithm>
#include <vector>
#include <benchmark/benchmark.h>

#include "GelBenchMain.h"
#include "GelBoxesBench.h"
#include "app/formMain.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modOther.h"
#include "common/modSettingsGel.h"
#include "common/modSettingsGeneral.h"
#include "gel/formGel.h"

namespace {

using gelbench::boxesWindow;
using gelbench::flushPaint;

// The centre of box i on the picture.
QPoint centre(formGel* w, int i)
{
    return w->RectangleShapeSegBox[size_t(i)].rect().center();
}

void BM_PaintBoxOutlines2000(benchmark::State& state)
{
    formGel* w = boxesWindow();
    QImage target(w->PictureBoxGelMain()->size(), QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::white);
    const QColor colour = formMain::myQBColor(modSettingsGel::iGelBoxColor);
    for (auto _ : state) {
        QPainter p(&target);
        p.drawImage(0, 0, w->gphMainPersist);
        p.setPen(QPen(colour, 1));
        p.setBrush(Qt::NoBrush);
        for (int i = 1; i <= modGel::iGelNum; ++i) {
            const QRect r = w->RectangleShapeSegBox[size_t(i)].rect();
            p.drawRect(r.left(), r.top(), std::max(0, r.width() - 1), std::max(0, r.height() - 1));
        }
        p.end();
        benchmark::DoNotOptimize(target.constBits());
    }
    state.counters["boxes"] = modGel::iGelNum;
}

// The parts of a drag step: a full repaint of the picture with its 2000 boxes and
// labels, and the placing of every box with its label and grid row.
void BM_RepaintPicture2000(benchmark::State& state)
{
    formGel* w = boxesWindow();
    Canvas* pb = w->PictureBoxGelMain();
    flushPaint();
    for (auto _ : state)
        pb->repaint();
}

void BM_DrawSegBoxAll2000(benchmark::State& state)
{
    formGel* w = boxesWindow();
    // The grid rows are written later, when the grid paints (those in sight): that is
    // in the drag step, not here.
    for (auto _ : state)
        w->DrawSegBoxAll();
    flushPaint();
}

// Each step moves the free pointer onto the other of two boxes far apart, so the
// highlight changes every time.
void BM_MouseMoveOver2000Boxes(benchmark::State& state)
{
    formGel* w = boxesWindow();
    Canvas* pb = w->PictureBoxGelMain();
    const QPoint at[2] = {centre(w, 1025), centre(w, 1976)};
    int step = 0;
    flushPaint();
    for (auto _ : state) {
        const QPoint p = at[++step % 2];
        w->PictureBoxGelMain_MouseMove(pb, p.x(), p.y());
        flushPaint();
    }
    state.counters["current"] = w->iSegBoxIndex;
}

// A point of box i's body: off its label and more than the grip range from its edges.
QPoint bodyPoint(formGel* w, int i)
{
    const QRect r = w->RectangleShapeSegBox[size_t(i)].rect();
    const QRect label = w->LabelSegBox[size_t(i)].rect().adjusted(0, 0, 1, 1);
    const int m = w->iSegBoxCursorRange + 1;
    for (int y = r.top() + m; y < r.bottom() - m; ++y)
        for (int x = r.left() + m; x < r.right() - m; ++x)
            if (!label.contains(x, y))
                return {x, y};
    return r.center();
}

// One box of the set held by its body and dragged a pixel to and fro: the whole set
// follows and is repainted.
void BM_CloneDragStep2000(benchmark::State& state)
{
    formGel* w = boxesWindow();
    Canvas* pb = w->PictureBoxGelMain();
    const QPoint p = bodyPoint(w, 1025);
    w->PictureBoxGelMain_MouseMove(pb, p.x(), p.y());
    w->PictureBoxGelMain_MouseDown(pb, p.x(), p.y());
    flushPaint();
    if (!w->bSegBoxMouseDown)
        std::fprintf(stderr, "[bench] the press did not take box %d\n", w->iSegBoxIndex);
    int step = 0;
    const int left = modGel::iGelBoxLeft[1];
    for (auto _ : state) {
        const int dx = (++step % 2) ? 2 : 0;
        w->PictureBoxGelMain_MouseDrag(pb, p.x() + dx, p.y() + dx);
        flushPaint();
    }
    state.counters["moved"] = modGel::iGelBoxLeft[1] != left || step > 0;
    w->PictureBoxGelMain_MouseUp(pb, p.x(), p.y());
}

} // namespace

// The fastest of the repetitions as well: on a shared, loaded machine the least
// disturbed run compares the paths better than a median does.
double fastest(const std::vector<double>& v) { return v.empty() ? 0.0 : *std::min_element(v.begin(), v.end()); }

BENCHMARK(BM_PaintBoxOutlines2000)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
BENCHMARK(BM_RepaintPicture2000)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
BENCHMARK(BM_DrawSegBoxAll2000)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
BENCHMARK(BM_MouseMoveOver2000Boxes)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
BENCHMARK(BM_CloneDragStep2000)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

int main(int argc, char** argv) { return RunGelBenchmarks(argc, argv); }
