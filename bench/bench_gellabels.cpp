// Twenty lanes on the gel picture labelled with 32767 characters each (as much as the
// label field and a position file hold) against the same lanes labelled with one
// character: a repaint of the picture, a paint that draws every label afresh (Latin and
// Hebrew), the lanes named and shown anew, the memory the long labels hold once painted, and
// the density view's button captioned with such a name; and the 2000 boxes of the largest
// position file named with such texts and shown.
#include <QApplication>
#include <QElapsedTimer>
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

// A label of `length` characters: words of letters and digits, or of Hebrew ones; another
// variant differs in its first letter. The Latin one may hold a CJK letter 40 characters
// before its end, which the line's height takes from another font.
QString labelText(int length, bool hebrew = false, int variant = 0, bool cjk = false)
{
    const QString words = hebrew ? QStringLiteral(u"נתיב דגימה 12 סולם דנ\"א ")
                                 : QStringLiteral("Lane sample 0123456789 abcdefghijklmnopqrstuvwxyz ");
    QString t = words.repeated(length / int(words.size()) + 1);
    t.truncate(length);
    t[0] = QChar((hebrew ? 0x05d0 : 'K') + variant);
    if (cjk)
        t[length - 40] = QChar(0x6CF3);
    return t;
}

// The gel window the benchmarks share, one at a time: it is built anew when another is asked.
enum class Window { None, Lanes, Boxes };
Window shown = Window::None;

// The gel window in the drawing stage with twenty lanes, drawn as one clone set by a
// press and drag, their labels where the shipped settings put them (inside the boxes).
formGel* lanesWindow()
{
    if (shown == Window::Lanes)
        return formGel::instanceUnopened();
    formGel* w = gelbench::drawingWindow(lanesGel(), [] {
        modSettingsGel::iGelScanMode = 1;
        modSettingsGel::iGelLabelPositions = 1;
        modSettingsGel::iGelCloneLaneNumber = kLanes;
        modSettingsGel::iGelCloneLaneHoriz = 45;
    });
    gelbench::drawCloneSet(w, {15, 20}, {45, 560}, kLanes);
    shown = Window::Lanes;
    return w;
}

// The gel window with the 2000 boxes of the box benchmarks (labels right of the boxes), in
// place of the lanes.
formGel* boxesWindow()
{
    if (shown == Window::Boxes)
        return formGel::instanceUnopened();
    if (shown != Window::None) {
        delete formGel::instanceUnopened();
        modGel::iGelNum = 0;
    }
    shown = Window::Boxes;
    return gelbench::boxesWindow();
}

// Every lane named as the results grid or a position file names it, then placed again.
void nameLanes(formGel* w, int length, bool hebrew = false, int variant = 0, bool cjk = false)
{
    const QString text = labelText(length, hebrew, variant, cjk);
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
void freshPaintLoop(benchmark::State& state, int length, bool hebrew = false, bool cjk = false)
{
    formGel* w = lanesWindow();
    Canvas* pb = w->PictureBoxGelMain();
    nameLanes(w, length, hebrew, 0, cjk);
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
// Hebrew is read right to left: only its whole text draws what it draws, so each label lays
// out all it holds.
void BM_FreshPaintLanes20HebrewLabels(benchmark::State& state) { freshPaintLoop(state, kLong, true); }
// A letter of another font far past what shows: drawn once behind the start that shows.
void BM_FreshPaintLanes20LongLabelsFarCJK(benchmark::State& state) { freshPaintLoop(state, kLong, false, true); }

// Boxes named anew (by turns one text and another of the same length, as a position file
// read after another gives them, each box a string of its own) and shown: their labels placed
// and measured, and the picture painted, timed (the rest of the window, the setup grid with
// its rows, then shows them untimed).
void nameAndShow(benchmark::State& state, formGel* w, int length, bool hebrew)
{
    Canvas* pb = w->PictureBoxGelMain();
    QImage picture(pb->size(), QImage::Format_ARGB32_Premultiplied);
    QElapsedTimer clock;
    qint64 placing = 0, painting = 0;
    int step = 0;
    for (auto _ : state) {
        const QString text = labelText(length, hebrew, ++step % 2);
        for (int i = 1; i <= modGel::iGelNum; ++i) {
            modGel::cSegName[i] = QString(text.constData(), text.size());
            modGel::bSegName[i] = true;
        }
        clock.start();
        w->DrawSegBoxAll();
        const qint64 placed = clock.nsecsElapsed();
        pb->render(&picture);
        const qint64 shown = clock.nsecsElapsed();
        placing += placed;
        painting += shown - placed;
        state.SetIterationTime(double(shown) / 1e9);
        flushPaint();
    }
    state.counters["labelWidth"] = w->LabelSegBox[1].width;
    state.counters["placeMs"] = double(placing) / 1e6 / double(state.iterations());
    state.counters["pictureMs"] = double(painting) / 1e6 / double(state.iterations());
}
void nameAndShowLoop(benchmark::State& state, int length, bool hebrew = false)
{
    nameAndShow(state, lanesWindow(), length, hebrew);
}
void BM_NameAndShowLanes20ShortLabels(benchmark::State& state) { nameAndShowLoop(state, 1); }
void BM_NameAndShowLanes20LongLabels(benchmark::State& state) { nameAndShowLoop(state, kLong); }
void BM_NameAndShowLanes20HebrewLabels(benchmark::State& state) { nameAndShowLoop(state, kLong, true); }

// The 2000 boxes of the largest position file the reader takes, each named with a text of
// its own of 32767 characters, placed and shown; against one-character names.
void boxesLoop(benchmark::State& state, int length)
{
    formGel* w = boxesWindow();
    nameAndShow(state, w, length, false);
    for (int i = 1; i <= modGel::iGelNum; ++i)
        modGel::cSegName[i] = QString::number(i);
    w->DrawSegBoxAll();
}
void BM_NameAndShow2000ShortLabels(benchmark::State& state) { boxesLoop(state, 1); }
void BM_NameAndShow2000LongLabels(benchmark::State& state) { boxesLoop(state, kLong); }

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
void heldLoop(benchmark::State& state, bool hebrew)
{
    formGel* w = lanesWindow();
    Canvas* pb = w->PictureBoxGelMain();
    double held = 0;
    for (auto _ : state) {
        nameLanes(w, 1);
        pb->repaint();
        const long before = residentmemory::StatusKB("VmRSS:");
        nameLanes(w, kLong, hebrew);
        pb->repaint();
        held = double(residentmemory::StatusKB("VmRSS:") - before) / 1024;
        state.SetIterationTime(held / 1000);
        nameLanes(w, 1);
        pb->repaint();
    }
    state.counters["heldMB"] = held;
    // The bytes the kept pictures hold.
    qint64 bytes = 0;
    nameLanes(w, kLong, hebrew);
    pb->repaint();
    for (int i = 1; i <= modGel::iGelNum; ++i) {
        const QPixmap& p = w->LabelSegBox[size_t(i)].painted.pixmap;
        bytes += qint64(p.width()) * p.height() * p.depth() / 8;
    }
    state.counters["pictureKB"] = double(bytes) / 1024;
    nameLanes(w, 1);
    pb->repaint();
}
void BM_LongLabelsHeldMB(benchmark::State& state) { heldLoop(state, false); }
void BM_HebrewLabelsHeldMB(benchmark::State& state) { heldLoop(state, true); }

} // namespace

BENCHMARK(BM_LongLabelsHeldMB)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_HebrewLabelsHeldMB)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_RepaintLanes20ShortLabels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintLanes20LongLabels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FreshPaintLanes20FullLabels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FreshPaintLanes20LongLabels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FreshPaintLanes20HebrewLabels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FreshPaintLanes20LongLabelsFarCJK)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NameAndShowLanes20ShortLabels)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_NameAndShowLanes20LongLabels)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_NameAndShowLanes20HebrewLabels)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_RepaintLaneButtonFullName)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintLaneButtonLongName)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NameAndShow2000ShortLabels)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(4);
BENCHMARK(BM_NameAndShow2000LongLabels)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(4);

int main(int argc, char** argv) { return RunGelBenchmarks(argc, argv); }
