// 2000 boxes on the gel picture: a pointer move that changes the highlighted box
// (hit test, highlight, repaint) and a drag step of a 2000-box clone set with its parts
// (placing every box and label, repainting the picture), each against one QPainter paint
// of the picture: the gel as the view holds it and the 2000 box outlines at their places.
#include <QApplication>
#include <QElapsedTimer>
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

// One QPainter paint of the picture: the gel as the view holds it and the box outlines.
void paintOutlines(formGel* w, QImage& target, const QColor& colour)
{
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

enum class Part { Outlines, Place, Repaint, Drag };

// The parts of a drag step and the plain paint they are held against, taken from one loop
// each timing its own: a loaded machine weighs on all alike. Each round paints the outlines
// plainly, places every box with its label (grid rows kept back for the grid paint), repaints
// the picture with its boxes and labels, and drags one box of the set by its body a pixel to
// and fro: the whole set follows and is repainted.
void boxesLoop(benchmark::State& state, Part timed)
{
    formGel* w = boxesWindow();
    Canvas* pb = w->PictureBoxGelMain();
    QImage target(pb->size(), QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::white);
    const QColor colour = formMain::myQBColor(modSettingsGel::iGelBoxColor);
    const QPoint p = bodyPoint(w, 1025);
    w->PictureBoxGelMain_MouseMove(pb, p.x(), p.y());
    w->PictureBoxGelMain_MouseDown(pb, p.x(), p.y());
    flushPaint();
    if (!w->bSegBoxMouseDown)
        std::fprintf(stderr, "[bench] the press did not take box %d\n", w->iSegBoxIndex);
    const int left = modGel::iGelBoxLeft[1];
    int step = 0;
    bool moved = false;
    for (auto _ : state) {
        qint64 ns[4];
        QElapsedTimer clock;
        clock.start();
        paintOutlines(w, target, colour);
        ns[0] = clock.nsecsElapsed();
        clock.restart();
        w->DrawSegBoxAll();
        ns[1] = clock.nsecsElapsed();
        flushPaint();
        clock.restart();
        pb->repaint();
        ns[2] = clock.nsecsElapsed();
        const int dx = (++step % 2) ? 2 : 0;
        clock.restart();
        w->PictureBoxGelMain_MouseDrag(pb, p.x() + dx, p.y() + dx);
        flushPaint();
        ns[3] = clock.nsecsElapsed();
        moved = moved || modGel::iGelBoxLeft[1] != left;
        state.SetIterationTime(double(ns[int(timed)]) / 1e9);
    }
    if (step % 2)
        w->PictureBoxGelMain_MouseDrag(pb, p.x(), p.y());
    w->PictureBoxGelMain_MouseUp(pb, p.x(), p.y());
    flushPaint();
    if (!moved)
        state.SkipWithError("the drag did not move the set");
    state.counters["boxes"] = modGel::iGelNum;
}

void BM_PaintBoxOutlines2000(benchmark::State& state) { boxesLoop(state, Part::Outlines); }
void BM_DrawSegBoxAll2000(benchmark::State& state) { boxesLoop(state, Part::Place); }
void BM_RepaintPicture2000(benchmark::State& state) { boxesLoop(state, Part::Repaint); }
void BM_CloneDragStep2000(benchmark::State& state) { boxesLoop(state, Part::Drag); }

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

} // namespace

// The fastest of the repetitions as well: on a shared, loaded machine the least
// disturbed run compares the paths better than a median does.
double fastest(const std::vector<double>& v) { return v.empty() ? 0.0 : *std::min_element(v.begin(), v.end()); }

BENCHMARK(BM_PaintBoxOutlines2000)->UseManualTime()->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
// The placing is a twentieth of its round: a tenth of a second of it is plenty of rounds.
BENCHMARK(BM_DrawSegBoxAll2000)->UseManualTime()->MinTime(0.1)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
BENCHMARK(BM_RepaintPicture2000)->UseManualTime()->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
BENCHMARK(BM_CloneDragStep2000)->UseManualTime()->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
BENCHMARK(BM_MouseMoveOver2000Boxes)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

int main(int argc, char** argv) { return RunGelBenchmarks(argc, argv); }
