// Least working forms of what the digitizing window calls in its neighbours
// (axis calibration, point editing, automatic digitizing, menus and toolbar,
// tutorial) until their own files take each entry over.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <cmath>

#include "app/App.h"
#include "common/Errors.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modOther.h"
#include "common/modSettingsGeneral.h"
#include "common/modSettingsXY.h"
#include "common/modXY.h"
#include "digitizer/PanelXYCurrentValuesx.h"
#include "digitizer/formXY.h"
#include "digitizer/formXY_neighbours.h"
#include "menus/toolbarXY.h"
#include "startup/formFloating.h"

// ---------------------------------------------------------------- tutorial

namespace xyNeighbours {

void ShowTutorialMessageXY(const QString& step) { formFloating::instance()->ShowTutorialMessageXY(step); }

} // namespace xyNeighbours

// ---------------------------------------------------------------- calibration, points

void formXY::DSDigSet()
{
    App::SetArrowCursor();
    XYMenuOn();
    DrawSetupGrid();
    PBTestIconsReady();
}

// The polar value dialog and the sample-image drop check come with the rest of the axis
// calibration; until then a polar drop records its position only.
void formXY::DSInputScalePolar() {}
void formXY::DSDemoCheck3() {}

namespace {
bool toImagePixel(int x, int y, int& px, int& py)
{
    if (x < 0 || y < 0 || x > modGeneral::iPanelWidth || y > modGeneral::iPanelHeight || modGeneral::iPanelWidth <= 0
        || modGeneral::iPanelHeight <= 0)
        return false;
    px = std::clamp(static_cast<int>(static_cast<double>(x) * modGeneral::iImageWidth / modGeneral::iPanelWidth), 0,
                    modGeneral::iImageWidth - 1);
    py = std::clamp(static_cast<int>(static_cast<double>(y) * modGeneral::iImageHeight / modGeneral::iPanelHeight), 0,
                    modGeneral::iImageHeight - 1);
    return true;
}
} // namespace

void formXY::PictureBoxXYMain_MouseDownMethod(int x, int y)
{
    const QCursor* app = QApplication::overrideCursor();
    if (app && app->shape() == Qt::WaitCursor)
        return;
    int px = 0, py = 0;
    if (!toImagePixel(x, y, px, py))
        return;
    modGeneral::imVX = px;
    modGeneral::imVY = py;
    IMMoveWithCrosshair();
}

void formXY::PictureBoxXYMain_MouseMoveMethod(int x, int y)
{
    if (modGeneral::iVSDum3 != 0)
        return;
    int px = 0, py = 0;
    if (!toImagePixel(x, y, px, py))
        return;
    modGeneral::iVSDum3 = 1;
    modGeneral::imVX = px;
    modGeneral::imVY = py;
    IMMoveWithCrosshair();
    QPointer<formXY> self(this);
    App::DoEvents();
    if (self)
        modGeneral::iVSDum3 = 0;
}

void formXY::PictureBoxXYMain_MouseUpMethod() { iMouseButton = 0; }

void formXY::ButtonXYErase_ClickMethod()
{
    if (modXY::iXYNum == 0) {
        modGeneral::iMessageButton = modGlobalMethods::MsgBox(
            QStringLiteral("No digitized data points currently in memory."), 64, QStringLiteral("No Data Points"));
        return;
    }
    XYCanvas* erase = PanelXYCurrentValues()->ButtonXYErase();
    const bool entering = !erase->showsPicture(ImageEraseStop()->backdrop());
    erase->setBackdrop(entering ? ImageEraseStop()->backdrop() : ImageErase()->backdrop());
    erase->setToolTip(entering ? QStringLiteral("Stop Erase (x,y) data points") : QStringLiteral("Erase (x,y) data points"));
    ShapeEraserBox()->setVisible(entering);
}

void formXY::ButtonXYAdd_ClickMethod()
{
    // Adding points by hand comes with manual digitizing.
}

void formXY::mnuXYShiftMethod()
{
    // Shifting points comes with point editing.
}

// ---------------------------------------------------------------- run neighbours
// The setup check before a run: until the calibration's own check comes, it accepts the
// setup and takes the End limits from the End icon.
void formXY::DSConfirmSetup()
{
    if (modSettingsXY::iXYLineDirection == 2) {
        modXY::iXPosEnd1 = modXY::iXPosEnd;
        modXY::iXPosEnd2 = modGeneral::iImageWidth;
    } else {
        modXY::iXPosEnd1 = 0;
        modXY::iXPosEnd2 = modXY::iXPosEnd;
    }
}

void formXY::DSConfirmSetupPolar() {}

// Manual mode as a pause runs it: waits for the continue mark or the run's end.
void formXY::DSDigManual()
{
    QPointer<formXY> self(this);
    App::WaitUntil([&] { return !self || self->CloseStarted() || self->iCountXY8 == 1 || self->iLocalExit == 1; });
    if (self)
        iCountXY8 = 0;
}

// The Erase button back in the strip's lower right corner.
void formXY::PBLocateEraser()
{
    XYCanvas* erase = ButtonXYErase();
    QWidget* strip = erase->parentWidget();
    if (strip)
        erase->move(strip->width() - erase->width(), strip->height() - erase->height() - 2);
    erase->raise();
    PanelXYMain()->setFocus();
}
