// The digitizing window's menu check state: one XYMenuCheck pass (which refreshes
// the flagged items after each of its enable commands) against setting the enabled
// state of the 32 flagged items directly.
#include <QAction>
#include <benchmark/benchmark.h>

#include "BenchMain.h"
#include "common/modOther.h"
#include "common/modSettingsXY.h"
#include "common/modXY.h"
#include "digitizer/formXY.h"

namespace {

// The 32 flagged items, by their accessors.
QAction* (formXY::*const kItems[])() const = {
    &formXY::mnusubXYCenterOfGravitySymbol,
    &formXY::mnusubXYCrosshairPositionMultiPointDrag,
    &formXY::mnusubXYCrosshairPositionSinglePointClick,
    &formXY::mnusubXYFollowLowerSurfaceOfLine,
    &formXY::mnusubXYLeftToRight,
    &formXY::mnusubXYRightToLeft,
    &formXY::mnusubXYSpeed0,
    &formXY::mnusubXYSpeed1,
    &formXY::mnusubXYSpeed2,
    &formXY::mnusubXYSpeed3,
    &formXY::mnusubXYSpeed4,
    &formXY::mnusubXYSpeed5,
    &formXY::mnusubXYToClipboard,
    &formXY::mnusubXYToFile,
    &formXY::mnuXYAdjust,
    &formXY::mnuXYAutomaticXIncrements,
    &formXY::mnuXYClearCurrentxyData,
    &formXY::mnuXYClearPauseBars,
    &formXY::mnuXYDelete,
    &formXY::mnuXYExit,
    &formXY::mnuXYExitAutoMode,
    &formXY::mnuXYExitToGraphingScreen,
    &formXY::mnuXYExitToMainMenu,
    &formXY::mnuXYHelp,
    &formXY::mnuXYLoadAxisSetupParameters,
    &formXY::mnuXYOptions,
    &formXY::mnuXYPause,
    &formXY::mnuXYSaveCurrentxyData,
    &formXY::mnuXYSetDataLineColor,
    &formXY::mnuXYSetSymbolSearchWindowSize,
    &formXY::mnuXYSlideAllAxisSetupIcons,
    &formXY::mnusubXYFollowUpperSurfaceOfLine,
};

// The window before its opening, with points held (the data commands are sent)
// and settings that check an item in every group.
formXY* window()
{
    static formXY* w = nullptr;
    if (!w) {
        w = formXY::instanceUnopened();
        using namespace modSettingsXY;
        iXYScanModeValue = 1;
        iXYPointMethod = 1;
        iXYLineSide = 1;
        iXYLineDirection = 1;
        iXYManualMethod = 3;
        iXYAutoIncrements = 2;
        iXYSpeed = 2;
        iXYViewType = 1;
        modXY::iXYResolution = 4;
        modXY::iEraserSizeW = modXY::iEraserSizeH = 25;
        modXY::iXYNum = 5;
        w->XYMenuCheck();
    }
    return w;
}

void BM_XYMenuCheck(benchmark::State& state)
{
    formXY* w = window();
    for (auto _ : state)
        w->XYMenuCheck();
}

// The 32 items' enabled states set straight on the items, each one changing (as the
// first refresh after a change of mode or data does).
void BM_SetEnabled32Direct(benchmark::State& state)
{
    formXY* w = window();
    QAction* items[32];
    for (int i = 0; i < 32; ++i)
        items[i] = (w->*kItems[i])();
    bool on = false;
    for (auto _ : state) {
        on = !on;
        for (QAction* item : items)
            item->setEnabled(on);
        benchmark::ClobberMemory();
    }
    w->Event_EnableMenuItems();
}

} // namespace

BENCHMARK(BM_XYMenuCheck)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SetEnabled32Direct)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    QtBench bench(argc, argv);
    const int result = bench.run();
    delete formXY::instanceUnopened();
    return result;
}
