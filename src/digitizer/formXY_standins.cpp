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



// The data-pixel test as the setup measurements need it: the colour test of the colour type,
// or the gray level against the intensity threshold; the thickness and horizontal/vertical
// filters come with automatic digitizing.
bool formXY::IMGetPixel3()
{
    bGetPixelTemp = false;
    const int x = modGeneral::imScaleLeft + modGeneral::iIMWidthHalf + modXY::iTXA;
    const int y = modGeneral::imScaleTop + modGeneral::iIMHeightHalf + modXY::iTYA;
    if (x < 0 || y < 0 || x >= bmpGetPixel.width() || y >= bmpGetPixel.height()) {
        modXY::sGPA = 0;
        return false;
    }
    // The walks call this once a row: the pixel as an opaque QRgb, no QColor per call.
    const QRgb px = reinterpret_cast<const QRgb*>(bmpGetPixel.constScanLine(y))[x] | 0xff000000u;
    const int r = qRed(px), g = qGreen(px), b = qBlue(px);
    const int type = modSettingsXY::iXYColorType;
    const int imageType = modGeneral::iXYImageColorType;
    const int filter = modSettingsXY::iXYGridFilter;
    if (filter == 2) {
        modXY::sGPA = static_cast<float>(255 - r);
        return modXY::sGPA >= modXY::iFilterColorAvg;
    }
    if (filter < 1 || filter > 4)
        return false;
    const int range = modSettingsXY::iXYGrayScaleRange;
    bool data = false;
    if (type == 1) {
        data = px == modXY::cForeColor.rgb();
    } else if (type == 2 || (type == 4 && imageType == 2)) {
        const bool match = std::abs((255 - r) - modXY::iRGB4A) <= range && std::abs((255 - g) - modXY::iRGB5A) <= range
                           && std::abs((255 - b) - modXY::iRGB6A) <= range;
        modXY::sGPA = static_cast<float>(255 - r);
        data = type == 2 ? match : !match;
    } else if (type == 3) {
        IMRGBtoHSB(r, g, b, 0);
        data = std::abs(modXY::iHSB4 - modXY::iHSB4A) < 20 && std::abs(modXY::iHSB5 - modXY::iHSB5A) < 20
               && std::abs(modXY::iHSB6 - modXY::iHSB6A) < 20;
    } else if (type == 4 && imageType == 1) {
        data = px != modXY::cBackColor.rgb();
    } else if (type == 4 && imageType == 3) {
        data = std::abs(r - modXY::iRGB4A) + std::abs(g - modXY::iRGB5A) + std::abs(b - modXY::iRGB6A) > 30;
    }
    bGetPixelTemp = data;
    return data;
}

// The Erase button keeps its place in the strip; only the focus goes back to the picture.
void formXY::PBLocateEraser()
{
    if (PanelXYMain())
        PanelXYMain()->setFocus();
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
