// The point store of the digitizing window: an image position becomes axis values, is
// appended to the data set and shown; the data grid's rows and the polar form of a point.
#include <QAction>
#include <QApplication>

#include "common/App.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modSettingsXY.h"
#include "common/modXY.h"
#include "digitizer/PanelXYCurrentValuesx.h"
#include "digitizer/XYPoints.h"
#include "digitizer/formXY.h"

namespace {

// Carries an image position through conversion to axis values into the arrays sXTT and sYTT, then
// out to the data grid and the status strip. DSStorePoint notes the position in the fields of its
// storer, converts it and appends the result; the converted pair travels in sXTTTemp and sYTTTemp.
// iXYNum is both the count and the index of the last point, counted from 1, while grid rows count
// from 0. Polar values pass through shared slots of sPolarVar: 9 and 10 in, 11 and 12 out.
modGlobalMethods::GuardOptions storeGuard(formXY* w, bool setCancelFlag)
{
    modGlobalMethods::GuardOptions o;
    // The guard gets the address of the flag, so the window must outlive the guarded call.
    // DrawDataGrid polls the same flag while it fills its rows.
    o.exitFlag = &w->iLocalExit;
    o.setCancelFlag = setCancelFlag;
    o.onCancel = [w] { w->CloseFormXY(); };
    return o;
}

} // namespace

// ---------------------------------------------------------------- limit, conversion, append

bool formXY::DSTestDataRoom(bool searchWording)
{
    // Asks for room for one more point: were the limit 1000, a count of 999 would pass and 1000
    // would bring up the message.
    if (modXY::iXYNum <= xypoints::kMaxPoints - 1)
        return true;
    const auto wording = searchWording ? xypoints::FullWording::Search : xypoints::FullWording::Loop;
    modGeneral::iMessageButton = modGlobalMethods::MsgBox(
        xypoints::DataMemoryFullText(wording, myCStr(xypoints::kMaxPoints)), 48, QStringLiteral("Data Memory Full"));
    return false;
}

// Stores nothing in the data set. DSStoreAppend takes whatever pair is in the temporaries, so a
// fresh conversion has to come before each append.
void formXY::DSStoreConvert(qint64 x, qint64 y) { DSPixelToValue(x, y); }

// Returns false on a full set, with count, arrays and display untouched and no message; the
// message comes from DSTestDataRoom.
bool formXY::DSStoreAppend(XYStorer storer)
{
    // The callers test the limit first; this keeps the arrays safe should one not.
    if (modXY::iXYNum >= xypoints::kMaxPoints)
        return false;
    const bool manual = storer == XYStorer::Manual;
    // Points set by hand are always shown, others not at speed 0. The grid then falls behind the
    // data, which DrawDataGridAdd and DSDigPause detect by comparing the row count with iXYNum.
    const bool show = manual || modSettingsXY::iXYSpeed != 0;
    // Raised before the write, so the first point lands at index 1. The display calls below also
    // rely on the new count.
    ++modXY::iXYNum;
    modXY::sXTT[modXY::iXYNum] = sXTTTemp;
    modXY::sYTT[modXY::iXYNum] = sYTTTemp;

    if (manual && !mnuXYDelete()->isEnabled()) {
        MenuUpdateEnabled(QStringLiteral("mnuXYDelete.Enabled = True"));
        ToolItem(14)->setEnabled(true);
    }
    if (manual) {
        PBShowCrosshair4();
        DrawDataGridAdd();
    } else if (show) {
        // PBDrawPoint marks the crosshair's place, not the stored values, so the crosshair call
        // comes first.
        PBShowCrosshair2();
        PBDrawPoint();
        DrawDataGridAdd();
    }

    // True again when the set was emptied and a new first point arrives, so the commands come back
    // after a clear.
    if (modXY::iXYNum == 1) {
        DSEnableDataCommands();
        if (manual) {
            // The Erase button stays hidden while the Add button shows its stop picture.
            if (!ButtonXYAdd()->showsPicture(ImageAddStop()->backdrop()))
                ButtonXYErase()->setVisible(true);
            if (modSettingsXY::iXYScanModeType != 5)
                ToolItem(4)->setEnabled(true);
        }
    }
    modGeneral::bSavePrompt = true;
    if (manual)
        iDeletePoint = 1;

    if (show) {
        PanelXYCurrentValuesx* strip = PanelXYCurrentValues();
        const int n = modXY::iXYNum;
        // The strip goes by scan type 5, while gridRow goes by sPolarVar[7]. The input slots are
        // loaded here because the grid may not have used them.
        if (manual && modSettingsXY::iXYScanModeType == 5) {
            modGeneral::sPolarVar[9] = modXY::sXTT[n];
            modGeneral::sPolarVar[10] = modXY::sYTT[n];
            ConvertPolar();
            strip->LabelXYCurrentN()->setText(myCStr(n));
            strip->LabelXYCurrentX()->setText(myCStr(modGeneral::sPolarVar[11]));
            strip->LabelXYCurrentY()->setText(myCStr(modGeneral::sPolarVar[12]));
        } else {
            strip->LabelXYCurrentN()->setText(myCStr(n));
            strip->LabelXYCurrentX()->setText(myCStr(modXY::sXTT[n]));
            strip->LabelXYCurrentY()->setText(myCStr(modXY::sYTT[n]));
        }
    }
    return true;
}

// The position fields are written before the limit is checked, so they change even when the result
// is false.
bool formXY::DSStorePoint(qint64 x, qint64 y, XYStorer storer)
{
    switch (storer) {
    case XYStorer::LineFollow:
        modXY::iXATemp = static_cast<int>(x);
        // The noted row comes from the current position plus its offset, not from y; the
        // conversion below still uses y.
        modXY::iYATemp2 = modXY::iYA + modXY::iTYA;
        break;
    case XYStorer::Raster:
    case XYStorer::RasterSymbol:
        modXY::iYATemp = static_cast<int>(y);
        modXY::iXATemp = static_cast<int>(x);
        break;
    case XYStorer::Manual:
        // A manual point moves the digitizing position itself, whereas the other storers write
        // only temporary fields.
        modXY::iXA = static_cast<int>(x);
        modXY::iYA = static_cast<int>(y);
        break;
    }
    DSStoreConvert(x, y);
    return DSStoreAppend(storer);
}

// Delete and Erase are not covered here; DSStoreAppend switches them on for manual points.
void formXY::DSEnableDataCommands()
{
    MenuUpdateEnabled(QStringLiteral("mnuXYSaveCurrentxyData.Enabled = True"));
    ToolItem(0)->setEnabled(true);
    ToolItem(1)->setEnabled(true);
    MenuUpdateEnabled(QStringLiteral("mnusubXYToClipboard.Enabled = True"));
    MenuUpdateEnabled(QStringLiteral("mnusubXYToFile.Enabled = True"));
    MenuUpdateEnabled(QStringLiteral("mnuXYClearCurrentxyData.Enabled = True"));
    ToolItem(2)->setEnabled(true);
    MenuUpdateEnabled(QStringLiteral("mnuXYAdjust.Enabled = True"));
    ToolItem(3)->setEnabled(true);
    MenuUpdateEnabled(QStringLiteral("mnuXYExitToGraphingScreen.Enabled = True"));
}

// ---------------------------------------------------------------- polar form

void formXY::ConvertPolar()
{
    // Works only on the shared slots, so a caller loads 9 and 10 just before and reads 11 and 12
    // before the next conversion overwrites them.
    modGlobalMethods::guard(QStringLiteral("formXY: ConvertPolar"), [&] {
        const xypoints::Polar p = xypoints::ConvertPolar(modGeneral::sPolarVar[9], modGeneral::sPolarVar[10],
                                                         modSettingsXY::iXYAngleUnits);
        modGeneral::sPolarVar[11] = p.r;
        modGeneral::sPolarVar[12] = p.theta;
    }, storeGuard(this, true));
}

// ---------------------------------------------------------------- data grid

namespace {
// The row of point n: its number and its values, x and y or r and the angle.
XYDataGridModel::Row gridRow(formXY* w, int n)
{
    XYDataGridModel::Row row;
    row.n = n;
    // Exactly 0 lists x and y, exactly 1 lists r and the angle; another value gives a row marked
    // as having no values.
    const float polar = modGeneral::sPolarVar[7];
    if (polar == 0.0f) {
        row.a = modXY::sXTT[n];
        row.b = modXY::sYTT[n];
    } else if (polar == 1.0f) {
        modGeneral::sPolarVar[9] = modXY::sXTT[n];
        modGeneral::sPolarVar[10] = modXY::sYTT[n];
        w->ConvertPolar();
        row.a = modGeneral::sPolarVar[11];
        row.b = modGeneral::sPolarVar[12];
    } else {
        row.values = false;
    }
    return row;
}

} // namespace

void formXY::DrawDataGrid()
{
    modGlobalMethods::guard(QStringLiteral("formXY: DrawDataGrid"), [&] {
        XYDataGrid* grid = GridXYData();
        // An empty set clears the rows and leaves the grid's visibility as it was.
        if (modXY::iXYNum == 0) {
            grid->setRows({});
            return;
        }
        App::SetWaitCursor();
        std::vector<XYDataGridModel::Row> rows;
        rows.reserve(static_cast<size_t>(std::max(0, modXY::iXYNum)));
        for (int i = 1; i <= modXY::iXYNum; ++i) {
            rows.push_back(gridRow(this, i));
            if (iLocalExit == 1)
                break; // a closing window stops after the row just added
        }
        grid->setRows(std::move(rows));
        grid->setListIndex(-1);
        // A fill stopped early has fewer rows than points: its last row stands for the end.
        const int last = std::min(modXY::iXYNum, grid->rowCount()) - 1;
        if (last >= 0) {
            grid->setTopRow(last);
            grid->setListIndex(last);
        }
        App::SetArrowCursor();
        if (!grid->isVisible())
            grid->setVisible(true);
    }, storeGuard(this, true));
}

void formXY::DrawDataGridAdd()
{
    modGlobalMethods::guard(QStringLiteral("formXY: DrawDataGridAdd"), [&] {
        XYDataGrid* grid = GridXYData();
        const int n = modXY::iXYNum;
        if (n < 1)
            return;
        // Expects iXYNum to count the new point already: at n = 51 a grid of 50 rows gets one
        // more, while a grid of 20 rows is filled anew with all 51.
        if (grid->rowCount() != n - 1) {
            // Out of step (a Turbo stretch, then points by hand): list the whole set again.
            DrawDataGrid();
        } else {
            grid->appendRow(gridRow(this, n));
        }
        // Taken from the grid and not from n, because a refill cut short by a closing window
        // leaves fewer rows.
        const int last = grid->rowCount() - 1;
        if (last < 0)
            return;
        // In other scan modes the new row is selected without setting the top row here.
        if (modSettingsXY::iXYScanModeType == 4 || modSettingsXY::iXYScanModeType == 5)
            grid->setTopRow(last);
        grid->setListIndex(last);
        if (!grid->isVisible())
            grid->setVisible(true);
    }, storeGuard(this, false));
}
