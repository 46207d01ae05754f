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

void formXY::ShowGridRowNames()
{
    XYListBox* grid = GridXYSetup();
    const QString theta = QStringLiteral("(r, ") + QChar(216) + QStringLiteral(")");
    const std::pair<int, QString> rows[] = {
        {iIconColorRow, modSettingsXY::iXYColorType == 4 ? QStringLiteral("Bk Color") : QStringLiteral("Color")},
        {iIconDataRow, QStringLiteral("Data Color")}, {iIconGridRow, QStringLiteral("Grid Color")},
        {iIconXminRow, QStringLiteral("X min")}, {iIconXmaxRow, QStringLiteral("X max")},
        {iIconYminRow, QStringLiteral("Y min")}, {iIconYmaxRow, QStringLiteral("Y max")},
        {iIconOriginRow, QStringLiteral("Origin")}, {iIconRTheta1Row, theta}, {iIconRTheta2Row, theta},
        {iIconULimRow, QStringLiteral("Up Limit")}, {iIconLLimRow, QStringLiteral("Low Limit")},
        {iIconFlatRow, QStringLiteral("Flat Spot")}, {iIconFlatGridRow, QStringLiteral("Flat,Grid")},
        {iIconLLeftRow, QStringLiteral("Low Left")}, {iIconURightRow, QStringLiteral("Up Right")},
        {iIconBeginRow, QStringLiteral("Begin")}, {iIconEndRow, QStringLiteral("End")},
        {iIconTiltRow, QStringLiteral("Tilt")}, {iIconDividerRow, QStringLiteral("Divider")},
    };
    for (const auto& [row, caption] : rows)
        if (row > 0 && row <= grid->rowCount())
            grid->setCell(row - 1, 0, caption);
}

void formXY::DrawSetupGridColor()
{
    // The swatches show the raw pixel under each placed colour icon.
    auto swatch = [this](XYRect* cell, int x, int y) {
        const bool inUse = !IconColor()->isHidden() || !IconData()->isHidden();
        const bool on = inUse && (x != 0 || y != 0) && bmpGetPixel.valid(x, y);
        if (on)
            cell->setFill(QColor::fromRgb(bmpGetPixel.pixel(x, y)));
        cell->setVisible(on);
    };
    swatch(RectangleCell0(), modXY::iXPosColor, modXY::iYPosColor);
    if (modSettingsXY::iXYGridFilter == 2)
        swatch(RectangleCell1(), modXY::iXPosColorGrid, modXY::iYPosColorGrid);
}

// Reading the reference colours, the axis-value dialogs and the sample-image
// checks come with the axis calibration; until then a drop records its position only.
void formXY::IMGetPixelReference() { IMGetPixel(); }
void formXY::DSInputScale() {}
void formXY::DSInputScalePolar() {}
void formXY::DSDemoCheck3() {}

void formXY::DrawSetupGrid()
{
    // The position and value cells come with the axis calibration; the colours are shown.
    DrawSetupGridColor();
}

void formXY::DrawDataGrid()
{
    XYListBox* grid = GridXYData();
    grid->setRowCount(0);
    for (int i = 1; i <= modXY::iXYNum; ++i) {
        grid->setCell(i - 1, 0, QString::number(i));
        grid->setCell(i - 1, 1, myCStr(modXY::sXTT[i]));
        grid->setCell(i - 1, 2, myCStr(modXY::sYTT[i]));
    }
    if (modXY::iXYNum > 0) {
        grid->setVisible(true);
        grid->scrollToBottom();
    }
}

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

void formXY::ButtonXYDigitize_ClickMethod()
{
    // Digitizing comes with the automatic digitizing routines.
}

void formXY::mnuXYShiftMethod()
{
    // Shifting points comes with point editing.
}
