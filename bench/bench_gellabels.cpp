// Twenty lanes on the gel picture labelled with 32767 characters each (as much as the
// label field and a position file hold) against the same lanes labelled with one
// character: a repaint of the picture, a paint that draws every label afresh, the
// memory the long labels hold once painted, and the density view's button captioned
// with such a name.
#include <QApplication>
#include <QPainter>
#include <benchmark/benchmark.h>

#include "GelBenchMain.h"
#include "GelBoxesBench.h"
#include "ResidentMemory.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modOther.h"
#include "common/modSettingsGel.h"
#include "common/modSettingsGeneral.h"
#include "gel/formGel.h"
#include "widgets/Controls.h"

namespace {

constexpr int kLanes = 20;
constexpr int kLong = 32767, kFull = 200;
constexpr int kW = 1000, kH = 600;

using gelbench::flushPaint;

QImage lanesGel()
{
    QImage g(kW, kH, QImage::Format_RGB32);
    g.fill(QColor(225, 225, 225));
    QPainter p(&g);
    for (int lane = 0; lane < kLanes; ++lane)
        for (int band = 0; band < 10; ++band) {
            const int v = 60 + band * 8;
            p.fillRect(QRect(lane * 45 + 18, band * 50 + 40, 24, 8), QColor(v, v, v));
        }
    return g;
}

// A label of `length` characters: words of letters and digits.
QString labelText(int length)
{
    const QString words = QStringLiteral("Lane sample 0123456789 abcdefghijklmnopqrstuvwxyz ");
    QString t = words.repeated(length / int(words.size()) + 1);
    t.truncate(length);
    return t;
}

// The gel window in the drawing stage with twenty lanes, drawn as one clone set by a
// press and drag, their labels where the shipped settings put them (inside the boxes).
formGel* lanesWindow()
{
    static formGel* w = nullptr;
    if (w)
        return w;
    w = gelbench::drawingWindow(lanesGel(), [] {
        modSettingsGel::iGelScanMode = 1;
        modSettingsGel::iGelLabelPositions = 1;
        modSettingsGel::iGelCloneLaneNumber = kLanes;
        modSettingsGel::iGelCloneLaneHoriz = 45;
    });
    gelbench::drawCloneSet(w, {15, 20}, {45, 560}, kLanes);
    return w;
}

// Every lane named as the results grid or a position file names it, then placed again.
void nameLanes(formGel* w, int length)
{
    const QString text = labelText(length);
    for (int i = 1; i <= modGel::iGelNum; ++i) {
        // Each lane a text of its own, as read from a file.
        modGel::cSegName[i] = QString(text.constData(), text.size());
        modGel::bSegName[i] = true;
    }
    w->DrawSegBoxAll();
    flushPaint();
}

void repaintLoop(benchmark::State& state, int length)
{
    formGel* w = lanesWindow();
    Canvas* pb = w->PictureBoxGelMain();
    nameLanes(w, length);
    pb->repaint();
    for (auto _ : state)
        pb->repaint();
    state.counters["labelWidth"] = w->LabelSegBox[1].width;
}
void BM_RepaintLanes20ShortLabels(benchmark::State& state) { repaintLoop(state, 1); }
void BM_RepaintLanes20LongLabels(benchmark::State& state) { repaintLoop(state, kLong); }

// Every label drawn afresh at each paint, as after a naming or a change of highlight:
// their back colours taken by turns from the two looks a box's label has.
void freshPaintLoop(benchmark::State& state, int length)
{
    formGel* w = lanesWindow();
    Canvas* pb = w->PictureBoxGelMain();
    nameLanes(w, length);
    int step = 0;
    for (auto _ : state) {
        const QColor back = (++step % 2) ? QColor(188, 228, 249) : QColor(224, 224, 224);
        for (int i = 1; i <= modGel::iGelNum; ++i)
            w->LabelSegBox[size_t(i)].backColour = back;
        pb->repaint();
    }
}
// Against labels of 200 characters, drawn whole as short texts are: each reaches past the
// picture's right edge, so they show as much text as the long ones.
void BM_FreshPaintLanes20FullLabels(benchmark::State& state) { freshPaintLoop(state, kFull); }
void BM_FreshPaintLanes20LongLabels(benchmark::State& state) { freshPaintLoop(state, kLong); }

// The density view's Analyze button captioned with a lane's name, as the window makes it.
void buttonLoop(benchmark::State& state, int length)
{
    Button button(QStringLiteral("Lane:") + labelText(length));
    button.setFont(controlFont(12, true));
    button.resize(198, 71);
    button.show();
    QApplication::processEvents();
    for (auto _ : state)
        button.repaint();
}
// Against a name that just fills the button.
void BM_RepaintLaneButtonFullName(benchmark::State& state) { buttonLoop(state, 20); }
void BM_RepaintLaneButtonLongName(benchmark::State& state) { buttonLoop(state, kLong); }

// What the twenty long labels hold once painted, over what the short ones hold, in MB
// (in the place of the time, so the runner weighs it against its baseline). It runs
// first, in a process that has not yet held long labels.
void BM_LongLabelsHeldMB(benchmark::State& state)
{
    formGel* w = lanesWindow();
    Canvas* pb = w->PictureBoxGelMain();
    double held = 0;
    for (auto _ : state) {
        nameLanes(w, 1);
        pb->repaint();
        const long before = residentmemory::StatusKB("VmRSS:");
        nameLanes(w, kLong);
        pb->repaint();
        held = double(residentmemory::StatusKB("VmRSS:") - before) / 1024;
        state.SetIterationTime(held / 1000);
        nameLanes(w, 1);
        pb->repaint();
    }
    state.counters["heldMB"] = held;
}

} // namespace

BENCHMARK(BM_LongLabelsHeldMB)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_RepaintLanes20ShortLabels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintLanes20LongLabels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FreshPaintLanes20FullLabels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FreshPaintLanes20LongLabels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintLaneButtonFullName)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintLaneButtonLongName)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return RunGelBenchmarks(argc, argv); }
