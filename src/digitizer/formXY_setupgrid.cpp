// The setup grid beside the image: row names, the positions and values of the placed
// icons, and the colour patches of the colour rows.
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modSettingsXY.h"
#include "common/modXY.h"
#include "digitizer/XYCalibration.h"
#include "digitizer/formXY.h"

namespace {

// The three drawing methods below share these options, so each hands the guard the same iLocalExit
// address and the same cancel action, which closes the window. The callback holds the bare window
// pointer, so the options must not outlive the window.
modGlobalMethods::GuardOptions gridGuard(formXY* w)
{
    modGlobalMethods::GuardOptions options;
    options.exitFlag = &w->iLocalExit;
    options.setCancelFlag = true;
    options.onCancel = [w] { w->CloseFormXY(); };
    return options;
}

} // namespace

// Fills column 0 only, from a table that pairs each row number with its caption; columns 1 to 3
// belong to DrawSetupGrid. The row numbers of the current layout must be set before the call,
// because they alone decide which captions appear.
void formXY::ShowGridRowNames()
{
    modGlobalMethods::guard(QStringLiteral("formXY: ShowGridRowNames"), [&] {
        // A layout without rows leaves the grid as it is, the list index included.
        if (iIconTotalRows == 0)
            return;
        ListBox* grid = GridXYSetup();
        // QChar(216) is the letter Ø, so the caption reads (r, Ø). Both r-theta rows use it.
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
        // Row numbers count from 1, with 0 for a row the layout lacks, while setCell counts from
        // 0: row 3 is written at index 2. The upper test drops rows the grid has no room for.
        for (const auto& [row, caption] : rows)
            if (row > 0 && row <= grid->rowCount())
                grid->setCell(row - 1, 0, caption);
        grid->setListIndex(-1);
    }, gridGuard(this));
}

// Picks how the colour patches are filled from the colour type and the grid filter. The early
// returns and the unlisted types leave both rectangles as they were, so a caller that needs a
// fresh start hides them first, as DrawSetupGrid does.
void formXY::DrawSetupGridColor()
{
    modGlobalMethods::guard(QStringLiteral("formXY: DrawSetupGridColor"), [&] {
        if (modXY::iXPosColor == 0 && modXY::iYPosColor == 0 && modXY::iXPosColorGrid == 0
            && modXY::iYPosColorGrid == 0)
            return;
        // A colour point kept from another layout shows nowhere when this layout has no colour rows:
        // the rectangles would cover the Value cells of axis rows.
        const bool pairRows = iIconDataRow > 0 && iIconGridRow > 0;
        if (iIconColorRow == 0 && !pairRows)
            return;
        // Row 1 takes the first rectangle and any other row the second, so two colour rows get
        // separate patches only when one of them is row 1.
        auto rectFor = [this](int row) { return row == 1 ? RectangleCell0() : RectangleCell1(); };
        // The test above leaves at least one of these two rows present, so the single patch has a
        // row to belong to.
        Rectangle* r = rectFor(iIconColorRow > 0 ? iIconColorRow : iIconDataRow);
        auto asSeen = [&] {
            r->setFill(QColor(modXY::iRGB4A, modXY::iRGB5A, modXY::iRGB6A));
            r->setVisible(true);
        };
        // Each channel is taken from 255, so 30, 200, 255 is shown as 225, 55, 0.
        auto inverted = [&] {
            r->setFill(QColor(255 - modXY::iRGB4A, 255 - modXY::iRGB5A, 255 - modXY::iRGB6A));
            r->setVisible(true);
        };
        // Treats the two patches independently: a placed icon fills and shows its own, an unplaced
        // one hides its own. The greys come from the filter values, not from the reference colour
        // that the other two fills use.
        auto pair = [&] {
            if (!pairRows) {
                // Without Data and Grid rows the one colour row shows the reference as seen.
                inverted();
                return;
            }
            Rectangle* d = rectFor(iIconDataRow);
            Rectangle* g = rectFor(iIconGridRow);
            // Placed by the (0, 0) rule, so an icon on column or row 0 shows its patch too.
            const bool dataPlaced = modXY::iXPosColor != 0 || modXY::iYPosColor != 0;
            const bool gridPlaced = modXY::iXPosColorGrid != 0 || modXY::iYPosColorGrid != 0;
            if (!dataPlaced)
                d->setVisible(false);
            if (!gridPlaced)
                g->setVisible(false);
            if (dataPlaced) {
                // A filter value of 40 gives grey 215. The clamp keeps the result inside the range
                // QColor accepts: -10 would give 265 and becomes 255.
                const int v = std::clamp(255 - modXY::iFilterDataColor, 0, 255);
                d->setFill(QColor(v, v, v));
                d->setVisible(true);
            }
            if (gridPlaced) {
                const int v = std::clamp(255 - modXY::iFilterGridColor, 0, 255);
                g->setFill(QColor(v, v, v));
                g->setVisible(true);
            }
        };
        const bool filter2 = modSettingsXY::iXYGridFilter == 2;
        switch (modSettingsXY::iXYColorType) {
        case 1:
        case 3:
            asSeen();
            break;
        case 2:
            filter2 ? pair() : inverted();
            break;
        case 4:
            // Written here as well as in ShowGridRowNames, so the caption is right even if the
            // names were drawn while another colour type was set.
            if (iIconColorRow > 0 && iIconColorRow <= GridXYSetup()->rowCount())
                GridXYSetup()->setCell(iIconColorRow - 1, 0, QStringLiteral("Bk Color"));
            // Type 4 defers to the colour type of the image and maps it as the outer switch does:
            // 1 and 3 as seen, 2 inverted or as a pair.
            switch (modGeneral::iXYImageColorType) {
            case 1:
            case 3:
                asSeen();
                break;
            case 2:
                filter2 ? pair() : inverted();
                break;
            default:
                break;
            }
            break;
        default:
            break;
        }
    }, gridGuard(this));
}

// Rebuilds columns 1 to 3 and the patches from the stored icon positions. The cells are blanked
// first and only placed icons are written back, so the row of an icon that has since been removed
// ends up empty.
void formXY::DrawSetupGrid()
{
    modGlobalMethods::guard(QStringLiteral("formXY: DrawSetupGrid"), [&] {
        if (iIconTotalRows == 0)
            return;
        ListBox* grid = GridXYSetup();
        // The smaller count bounds both the clearing and, through put, the writing: with 8 rows in
        // the layout and 6 in the grid, rows 7 and 8 are skipped.
        const int rows = std::min(iIconTotalRows, grid->rowCount());
        for (int n = 0; n < rows; ++n)
            for (int c = 1; c <= 3; ++c)
                grid->setCell(n, c, QString());
        // Hidden before the colours are drawn, because DrawSetupGridColor returns without hiding
        // anything when no colour icon is placed.
        RectangleCell0()->setVisible(false);
        RectangleCell1()->setVisible(false);
        DrawSetupGridColor();

        // Rows an absent icon leaves at 0 are dropped here, so the calls below can pass a row
        // number without testing it.
        auto put = [&](int row, const QString& x, const QString& y, const QString& value) {
            if (row < 1 || row > rows)
                return;
            grid->setCell(row - 1, 1, x);
            grid->setCell(row - 1, 2, y);
            grid->setCell(row - 1, 3, value);
        };
        // Image rows count down from the top, but the grid shows y counted up from the bottom: in
        // an image 600 high, y = 0 is written as 599 and y = 599 as 0. The x value is written
        // unchanged.
        auto putAt = [&](int row, int x, int y, const QString& value) {
            put(row, myCStr(x), myCStr(modGeneral::iImageHeight - 1 - y), value);
        };
        const QString na = QStringLiteral("n/a");

        if ((iIconColorRow > 0 || iIconDataRow > 0) && (modXY::iXPosColor != 0 || modXY::iYPosColor != 0)) {
            MenuUpdateEnabled(QStringLiteral("mnuXYSetDataLineColor.Enabled = True"));
            DrawSetupGridColor();
            putAt(iIconColorRow, modXY::iXPosColor, modXY::iYPosColor, QString());
            putAt(iIconDataRow, modXY::iXPosColor, modXY::iYPosColor, QString());
        }
        if (iIconGridRow > 0 && modXY::iXPosColorGrid != 0) {
            DrawSetupGridColor();
            putAt(iIconGridRow, modXY::iXPosColorGrid, modXY::iYPosColorGrid, QString());
        }

        // The point (0, 0) is reserved to mean not placed. An icon on the left edge, such as (0,
        // 120), still counts as placed.
        auto placed = [](int x, int y) { return x != 0 || y != 0; };
        if (placed(modXY::iXPosXmin, modXY::iYPosXmin))
            putAt(iIconXminRow, modXY::iXPosXmin, modXY::iYPosXmin, myCStr(modXY::sXValXminTemp));
        if (placed(modXY::iXPosXmax, modXY::iYPosXmax))
            putAt(iIconXmaxRow, modXY::iXPosXmax, modXY::iYPosXmax, myCStr(modXY::sXValXmaxTemp));
        if (placed(modXY::iXPosYmin, modXY::iYPosYmin))
            putAt(iIconYminRow, modXY::iXPosYmin, modXY::iYPosYmin, myCStr(modXY::sYValYminTemp));
        if (placed(modXY::iXPosYmax, modXY::iYPosYmax))
            putAt(iIconYmaxRow, modXY::iXPosYmax, modXY::iYPosYmax, myCStr(modXY::sYValYmaxTemp));
        if (placed(modXY::iXPosOrigin, modXY::iYPosOrigin))
            putAt(iIconOriginRow, modXY::iXPosOrigin, modXY::iYPosOrigin, QStringLiteral("(0, 0)"));
        auto rTheta = [this](float r, float t) {
            return QStringLiteral("(") + myCStr(r).trimmed() + QStringLiteral(", ") + myCStr(t).trimmed()
                   + QStringLiteral(")");
        };
        if (placed(modXY::iXPosRTheta1, modXY::iYPosRTheta1))
            putAt(iIconRTheta1Row, modXY::iXPosRTheta1, modXY::iYPosRTheta1,
                  rTheta(modXY::sXValRTheta1, modXY::sYValRTheta1));
        if (placed(modXY::iXPosRTheta2, modXY::iYPosRTheta2))
            putAt(iIconRTheta2Row, modXY::iXPosRTheta2, modXY::iYPosRTheta2,
                  rTheta(modXY::sXValRTheta2, modXY::sYValRTheta2));
        // The tilt has no position of its own. It is shown only once both X axis icons are placed,
        // with n/a in the two position columns.
        if (placed(modXY::iXPosXmin, modXY::iYPosXmin) && placed(modXY::iXPosXmax, modXY::iYPosXmax))
            put(iIconTiltRow, na, na, xycal::TiltText(modXY::sThetaDegrees, modGeneral::iNumberFormat));
        // These icons carry no value of their own, so their Value cell reads n/a.
        const struct {
            int row, x, y;
        } plain[] = {
            {iIconULimRow, modXY::iXPosULim, modXY::iYPosULim},     {iIconLLimRow, modXY::iXPosLLim, modXY::iYPosLLim},
            {iIconLLeftRow, modXY::iXPosLLeft, modXY::iYPosLLeft},  {iIconURightRow, modXY::iXPosURight, modXY::iYPosURight},
            {iIconBeginRow, modXY::iXPosBegin, modXY::iYPosBegin},  {iIconEndRow, modXY::iXPosEnd, modXY::iYPosEnd},
            {iIconDividerRow, modXY::iXPosDivider, modXY::iYPosDivider},
        };
        if (modXY::iXPosFlat != 0)
            putAt(iIconFlatRow, modXY::iXPosFlat, modXY::iYPosFlat, myCStr(modXY::iLineThickness));
        // Shows the data thickness before the grid thickness, so 3 and 1 read as 3 : 1.
        if (modXY::iXPosFlatGrid != 0)
            putAt(iIconFlatGridRow, modXY::iXPosFlatGrid, modXY::iYPosFlatGrid,
                  myCStr(modXY::iDataLineThickness).trimmed() + QStringLiteral(" : ")
                      + myCStr(modXY::iGridLineThickness).trimmed());
        for (const auto& p : plain)
            if (p.x != 0)
                putAt(p.row, p.x, p.y, na);
    }, gridGuard(this));
}
