// Boxes named at the label limit (32767 characters) against boxes named with one
// character, through the routines a loaded position file goes through: the boxes
// built (their shapes and labels measured), the setup grid and the picture painted.
// Twenty of them shown (and the part of it that measures their labels), the setup grid
// repainted on a change of the highlighted box, zooming in and out; and the largest
// position file the reader takes shown against reading it.
#include <QApplication>
#include <QElapsedTimer>
#include <cstring>
#include <limits>
#include <benchmark/benchmark.h>

#include "GelBenchMain.h"
#include "GelBoxesBench.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modSettingsGel.h"
#include "files/GelSetupFiles.h"
#include "gel/GelBoxes.h"
#include "gel/GelShapes.h"
#include "gel/formGel.h"
#include "widgets/Controls.h"

namespace {

constexpr int kLong = 32767;
constexpr int kTwenty = 20;

using gelbench::flushPaint;

// A name of `length` units made of a character of `bytes` UTF-8 bytes (1 Latin, 2 Greek,
// 3 CJK) in words, told apart from every other name by `tag` at its start.
QString boxName(int length, int bytes, qint64 tag)
{
    static const QString words[] = {
        QStringLiteral("Lane sample 0123456789 abcdefghijklmnopqrstuvwxyz "),
        QStringLiteral("Δείγμα λωρίδας αβγδεζηθικλμνξοπρστυφχψω "),
        QStringLiteral("泳道样品 一二三四五六七八九十 "),
    };
    QString name = QString::number(tag) + QLatin1Char(' ');
    if (length <= 1)
        return QString(QChar(u'A' + int(tag % 26)));
    name += words[std::clamp(bytes, 1, 3) - 1].repeated(length / 10 + 1);
    name.truncate(length);
    return name;
}

// Boxes on a 50 by 40 grid of 30 x 30 boxes at a 40-pixel pitch, as many as asked.
std::vector<gelsetup::Box> namedBoxes(int count, int length, int bytes, qint64 round)
{
    std::vector<gelsetup::Box> boxes;
    for (int i = 0; i < count; ++i) {
        const int x = (i % gelbench::kCols) * 40 + 5, y = (i / gelbench::kCols) * 40 + 5;
        boxes.push_back({true, boxName(length, bytes, round * 10000 + i), x, x + 30, y, y + 30, 0, 0});
    }
    return boxes;
}

formGel* gridWindow()
{
    static formGel* w = nullptr;
    if (!w)
        w = gelbench::drawingWindow(gelbench::gelImage(), [] {
            modSettingsGel::iGelScanMode = 2;
            modSettingsGel::iGelLabelPositions = 1;
        });
    return w;
}

// The boxes in place of those there are, as a position file the loader took puts them:
// the old ones deleted, the new ones built and drawn, the window painted.
void show(formGel* w, const std::vector<gelsetup::Box>& boxes)
{
    modGeneral::bSkipSub = true;
    w->mnuGelDeleteAllSegmentsMethod();
    modGeneral::bSkipSub = false;
    gelsetup::StoreBoxes(boxes);
    w->CreateSegBoxAll();
    flushPaint();
}

// Twenty boxes named afresh and shown, each round with names never shown before.
void showLoop(benchmark::State& state, int length)
{
    formGel* w = gridWindow();
    qint64 round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::vector<gelsetup::Box> boxes = namedBoxes(kTwenty, length, 1, ++round);
        state.ResumeTiming();
        show(w, boxes);
    }
    state.counters["gridRows"] = w->GridGelSetup()->rowCount();
}
void BM_ShowBoxes20ShortNames(benchmark::State& state) { showLoop(state, 1); }
void BM_ShowBoxes20LongNames(benchmark::State& state) { showLoop(state, kLong); }

// What the long names may take: twice the short ones and 20 ms.
void BM_ShowBoxes20Aim(benchmark::State& state)
{
    formGel* w = gridWindow();
    qint64 round = 0;
    for (auto _ : state) {
        const std::vector<gelsetup::Box> boxes = namedBoxes(kTwenty, 1, 1, ++round);
        QElapsedTimer clock;
        clock.start();
        show(w, boxes);
        state.SetIterationTime(2 * double(clock.nsecsElapsed()) / 1e9 + 0.020);
    }
}

// The part of building long-named boxes that measures their labels, as each box's label
// shape is made: twenty of them, and the 2000 of the position file.
void measureLabelsLoop(benchmark::State& state, int count)
{
    qint64 round = 0;
    const int points = GelShape().fontPoints;
    for (auto _ : state) {
        state.PauseTiming();
        const std::vector<gelsetup::Box> boxes = namedBoxes(count, kLong, 1, ++round);
        state.ResumeTiming();
        for (const gelsetup::Box& b : boxes) {
            GelShape label;
            label.fontPoints = points;
            label.text = b.name;
            // A fitted view of the shipped window's size.
            gelboxes::SizeBoxLabel(label, QRect(0, 0, 1000, 700));
            benchmark::DoNotOptimize(label.width);
        }
    }
}
void BM_MeasureLabels20LongNames(benchmark::State& state) { measureLabelsLoop(state, kTwenty); }
void BM_MeasureLabels2000LongNames(benchmark::State& state) { measureLabelsLoop(state, gelsetup::kMaxBoxes); }

// The setup grid repainted as its highlighted row changes: its rows' texts already laid out
// once.
void gridRepaintLoop(benchmark::State& state, int length)
{
    formGel* w = gridWindow();
    show(w, namedBoxes(kTwenty, length, 1, 0));
    ListBox* grid = w->GridGelSetup();
    int row = 0;
    for (auto _ : state) {
        grid->setListIndex((++row % 2) * 5);
        grid->viewport()->repaint();
    }
}
void BM_GridRepaint20ShortNames(benchmark::State& state) { gridRepaintLoop(state, 1); }
void BM_GridRepaint20LongNames(benchmark::State& state) { gridRepaintLoop(state, kLong); }

// Every box placed again, as in a step of a clone-set drag, and the rows kept back meanwhile
// written, as before the grid paints them: no work that grows with the names.
void writeRowsLoop(benchmark::State& state, int length)
{
    formGel* w = gridWindow();
    show(w, namedBoxes(kTwenty, length, 1, 0));
    for (auto _ : state) {
        w->DrawSegBoxAll();
        w->WriteSetupGridRows(1, std::numeric_limits<int>::max());
    }
    flushPaint();
}
void BM_WriteGridRows20ShortNames(benchmark::State& state) { writeRowsLoop(state, 1); }
void BM_WriteGridRows20LongNames(benchmark::State& state) { writeRowsLoop(state, kLong); }

// Zoomed in to twice and back to the whole picture, each step drawn.
void zoomLoop(benchmark::State& state, int length)
{
    formGel* w = gridWindow();
    show(w, namedBoxes(kTwenty, length, 1, 0));
    for (auto _ : state) {
        w->mnuGelSetMainImageViewMethod(2);
        flushPaint();
        w->mnuGelSetMainImageViewMethod(1);
        flushPaint();
    }
}
void BM_ZoomInOut20ShortNames(benchmark::State& state) { zoomLoop(state, 1); }
void BM_ZoomInOut20LongNames(benchmark::State& state) { zoomLoop(state, kLong); }

// A position file of boxes at the label limit, each round with names never shown before.
QByteArray positionFile(const benchmark::State& state, qint64 round)
{
    return gelsetup::WritePositions(namedBoxes(int(state.range(0)), int(state.range(1)), int(state.range(2)), round));
}

// The reader alone over the file's bytes.
void BM_ReadPositionFile(benchmark::State& state)
{
    const QByteArray bytes = positionFile(state, 0);
    for (auto _ : state) {
        const auto boxes = gelsetup::ReadPositions(bytes);
        if (!boxes) {
            state.SkipWithError("the reader refused the file");
            break;
        }
        benchmark::DoNotOptimize(boxes->data());
    }
    state.counters["MB"] = double(bytes.size()) / 1e6;
}

// What showing the file may take: twice reading it and a second.
void BM_PositionFileAim(benchmark::State& state)
{
    const QByteArray bytes = positionFile(state, 0);
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        const auto boxes = gelsetup::ReadPositions(bytes);
        state.SetIterationTime(2 * double(clock.nsecsElapsed()) / 1e9 + 1.0);
        benchmark::DoNotOptimize(boxes);
    }
}

// The file read and its boxes shown, as loading it does.
void BM_ShowPositionFile(benchmark::State& state)
{
    formGel* w = gridWindow();
    qint64 round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QByteArray bytes = positionFile(state, ++round);
        state.ResumeTiming();
        const auto boxes = gelsetup::ReadPositions(bytes);
        if (!boxes) {
            state.SkipWithError("the reader refused the file");
            break;
        }
        show(w, *boxes);
    }
    state.counters["gridRows"] = w->GridGelSetup()->rowCount();
    // The next benchmark starts from a window without these boxes.
    modGeneral::bSkipSub = true;
    w->mnuGelDeleteAllSegmentsMethod();
    modGeneral::bSkipSub = false;
}

// Whether the reader takes a file of size bytes: one larger than it takes it refuses as a
// whole, unread; one it takes it reads, and this one it refuses at its count line. Only the
// head of the probe is ever written or read.
bool readerTakes(qint64 size)
{
    QByteArray probe(size, Qt::Uninitialized);
    const QByteArray empty = gelsetup::WritePositions({});
    const QByteArray head = empty.left(empty.indexOf('\n') + 1) + "no count\n";
    std::memcpy(probe.data(), head.constData(), size_t(head.size()));
    gelsetup::Refusal refusal;
    return !gelsetup::ReadPositions(probe, {}, &refusal) && refusal.line != 0;
}

// Files of 2000 boxes at the label limit in one-, two- and three-byte characters, each
// where the reader takes a file of its size (its label lines and a few bytes of numbers
// for each box).
void registerPositionFiles()
{
    for (int bytes = 1; bytes <= 3; ++bytes) {
        if (!readerTakes(qint64(gelsetup::kMaxBoxes) * (qint64(kLong) * bytes + 64)))
            continue;
        const std::vector<int64_t> args = {gelsetup::kMaxBoxes, kLong, bytes};
        benchmark::RegisterBenchmark("BM_ReadPositionFile", BM_ReadPositionFile)
            ->Args(args)->Unit(benchmark::kMillisecond)->Iterations(3);
        benchmark::RegisterBenchmark("BM_ShowPositionFile", BM_ShowPositionFile)
            ->Args(args)->Unit(benchmark::kMillisecond)->Iterations(3);
        benchmark::RegisterBenchmark("BM_PositionFileAim", BM_PositionFileAim)
            ->Args(args)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
    }
}

} // namespace

BENCHMARK(BM_ShowBoxes20ShortNames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowBoxes20LongNames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowBoxes20Aim)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_MeasureLabels20LongNames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MeasureLabels2000LongNames)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GridRepaint20ShortNames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridRepaint20LongNames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteGridRows20ShortNames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteGridRows20LongNames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ZoomInOut20ShortNames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZoomInOut20LongNames)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    registerPositionFiles();
    return RunGelBenchmarks(argc, argv);
}
