// The gel window's menu state: one GelMenuCheck pass (which refreshes the flagged
// items after each of its enable commands) against setting the state of the 67 items
// and 16 toolbar buttons directly; an unchanged SetToolbarControlValues against a
// fit-view PBDrawMain of a 2000 x 2000 gel.
#include <QAction>
#include <QApplication>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <functional>

#include "GelBenchMain.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modOther.h"
#include "common/modSettingsGel.h"
#include "common/modSettingsGeneral.h"
#include "gel/formGel.h"
#include "menus/MenuTree.h"
#include "menus/toolbarGel.h"

namespace {

// A 10 by 10 pattern at a 200-pixel pitch fills this side exactly, so changing it means changing
// the lane and band steps below as well.
constexpr int kSide = 2000;

// Built on the first call and then shared, so each benchmark starts from whatever state the last
// one left. Callers fetch it before their timed loop, which keeps the set-up out of the figures.
formGel* window()
{
    static formGel* w = nullptr;
    if (w)
        return w;
    // These globals are written before the window is made and opened, so anything it reads from
    // them by then is already in place.
    modSettingsGeneral::iWindowState = 0;
    modSettingsGel::iGelViewType = -1;
    modSettingsGel::iGelColorMode = 2;
    modSettingsGel::iGelOptical = 1;
    modSettingsGel::iGelNegative = 1;
    modSettingsGel::iGelScanMode = 2;
    modSettingsGel::iGelSpeed = 1;
    modSettingsGel::iGelLabelPositions = 1;
    modGel::iGelBackCorrection = 1;
    modGel::iGelDrawMethod = 2;
    modGel::iMWCalcMethod = 1;
    modGel::cGelModeText1 = QStringLiteral("Segment");
    modGel::cGelModeText2 = QStringLiteral("Segments");
    for (int i = 0; i <= 50; ++i)
        modOther::bMenuGel[i] = true;
    w = formGel::instanceUnopened();
    w->tbrGel_Open(w->tbrGel());
    w->SetBounds(40, 30, 800, 600);
    QImage g(kSide, kSide, QImage::Format_RGB32);
    g.fill(QColor(225, 225, 225));
    {
        QPainter p(&g);
        // Lane 9, band 9 is the last bar: x 1830 to 1970 and y 1860 to 1900, still inside the
        // picture. Red rises by 10 a band, from 80 to 170.
        for (int lane = 0; lane < 10; ++lane)
            for (int band = 0; band < 10; ++band)
                p.fillRect(lane * 200 + 30, band * 200 + 60, 140, 40, QColor(80 + 10 * band, 80, 80));
    }
    w->bmpGetPixel = g;
    w->bImageLoaded = true;
    modGeneral::iImageWidth = kSide;
    modGeneral::iImageHeight = kSide;
    w->PanelGelMain()->show();
    w->PanelGelToolsDraw();
    w->show();
    modGel::iGelNum = 1;  // the box commands are sent on
    w->mnuGelSetMainImageViewMethod(-1);
    // Handles the events queued by showing the window here, so the first timed pass does not pay
    // for them.
    QApplication::processEvents();
    return w;
}

void BM_GelMenuCheck(benchmark::State& state)
{
    formGel* w = window();
    for (auto _ : state)
        w->GelMenuCheck();
}

// All 67 items and 16 buttons set straight, each one changing.
void BM_GelSetState83Direct(benchmark::State& state)
{
    formGel* w = window();
    QList<QAction*> items;
    // A std::function because the lambda calls itself. It adds the item before its children, and
    // an item with a count of zero ends the descent.
    std::function<void(QAction*)> walk = [&](QAction* a) {
        items << a;
        for (int i = 0; i < MenuTree::Count(a); ++i)
            walk(MenuTree::Item(a, i));
    };
    for (const char* top : {"mnuGelOptions", "mnuGelHelp", "mnuGelExit"})
        walk(w->MenuItem(QString::fromLatin1(top)));
    items += w->tbrGel()->actions();
    bool on = false;
    for (auto _ : state) {
        // QAction::setEnabled returns early when the value is unchanged, so the state is flipped
        // on each pass to make the calls do real work.
        on = !on;
        for (QAction* a : items)
            a->setEnabled(on);
        benchmark::ClobberMemory();
    }
    state.counters["items"] = items.size();
    // The loop leaves everything all on or all off; this untimed pass works the menu state out
    // again for the next user of the shared window.
    w->GelMenuCheck();
}

void BM_GelSetToolbarControlValuesUnchanged(benchmark::State& state)
{
    formGel* w = window();
    // One untimed call first, so that the timed ones find the values already set.
    w->SetToolbarControlValues();
    for (auto _ : state)
        w->SetToolbarControlValues();
}

void BM_GelPBDrawMainFit2000(benchmark::State& state)
{
    formGel* w = window();
    for (auto _ : state) {
        w->PBDrawMain();
        benchmark::DoNotOptimize(w->gphMainPersist.constBits());
    }
}

} // namespace

BENCHMARK(BM_GelMenuCheck)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GelSetState83Direct)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GelSetToolbarControlValuesUnchanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GelPBDrawMainFit2000)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) { return RunGelBenchmarks(argc, argv); }
