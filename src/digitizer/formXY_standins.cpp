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
    const QColor c = QColor::fromRgb(reinterpret_cast<const QRgb*>(bmpGetPixel.constScanLine(y))[x]);
    const int r = c.red(), g = c.green(), b = c.blue();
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
        data = c.rgb() == modXY::cForeColor.rgb();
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
        data = c.rgb() != modXY::cBackColor.rgb();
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
