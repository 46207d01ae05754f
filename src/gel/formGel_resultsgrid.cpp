// formGel: the results grid: its cells refilled from the segment results, its equal
// column widths and the headings they call for, Expand/Reduce, and the results
// help text beside it.
#include <QAction>
#include <QLabel>
#include <cstring>

#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "gel/GelPanels.h"
#include "gel/GelResults.h"
#include "gel/formGel.h"
#include "gel/formGelGuard.h"
#include "resources/Pictures.h"

using gelresults::FormatFixed;

// Fills the results grid with a row for each segment from the modGel result arrays, then levels
// the columns and picks headings to suit the new width, so a refill ends in ResizeGridGelResults.
// Expand and Reduce trade a band of iGelExpandResultsValue pixels between the main image panel and
// the grid, then redraw the image for its new size. The results message is set on its own, from
// the calibration-curve flag.
void formGel::DrawResultsGridAll()
{
    modGlobalMethods::guard(QStringLiteral("formGel: DrawResultsGridAll"), [&] {
        using namespace modGel;
        ListBox* grid = GridGelResults();
        const int nf = modGeneral::iNumberFormat;
        const bool sequence = !cSequenceString.isEmpty();
        const bool linesSet = iRelMobilityVar1 != 0 || iRelMobilityVar2 != 0;
        grid->setUpdatesEnabled(false);
        // Going through zero rows drops the old rows first. The sequence row sets only two of its
        // cells, so old text could otherwise show in the rest.
        grid->setRowCount(0);
        // With 12 segments and a sequence this makes 13 rows: 0 to 11 for the segments and 12 for
        // the sequence.
        grid->setRowCount(iGelNum + (sequence ? 1 : 0));
        // The plain text form of a value, kept for the next equal value of its column:
        // computed columns hold many equal values (0 until a fit is made).
        struct LastText {
            float value = 0;
            QString text;
        } last[3];
        auto plain = [&](LastText& l, float v) {
            // The empty text marks an unused slot; without that test a first value of 0 would
            // match the initial 0 and return nothing. Comparing bytes also lets a NaN match itself
            // and keeps 0 and -0 apart.
            if (l.text.isEmpty() || std::memcmp(&l.value, &v, sizeof v) != 0) {
                l.value = v;
                l.text = myCStr(v);
            }
            return l.text;
        };
        // The asterisk is added after the lookup, so the kept text stays plain and equal values
        // with different flags can share it.
        auto entered = [&](LastText& l, float v, int flag) {
            return flag == 1 ? plain(l, v) + QStringLiteral("*") : plain(l, v);
        };
        // Segment arrays count from 1 and grid rows from 0, so segment 1 goes to row 0.
        for (int j = 1; j <= iGelNum; ++j) {
            const int r = j - 1;
            grid->setCell(r, 0, cSegName[j]);
            // ResizeGridGelResults passes the same bNormalizeFlag to the heading, so a change of
            // the flag needs a full refill to keep values and heading in step.
            grid->setCell(r, iResultsColumnPixelTotalAdj, bNormalizeFlag
                                                              ? FormatFixed(sSegPixelTotalNorm[j], 2, nf)
                                                              : gelresults::FormatWhole(sSegPixelTotalAdj[j]));
            // Each cached column has its own slot in last; with a shared one, the columns would
            // push out each other's text on every row.
            grid->setCell(r, iResultsColumnConcentration, entered(last[0], sSegConcentration[j], iSegConcentrationFlag[j]));
            grid->setCell(r, iResultsColumnYPosition, FormatFixed(sSegYPosition[j], 0, nf));
            grid->setCell(r, iResultsColumnRelMobility,
                          linesSet ? FormatFixed(sSegRelMobility[j], 4, nf) : plain(last[1], sSegRelMobility[j]));
            grid->setCell(r, iResultsColumnMolWeight, entered(last[2], sSegMolWeight[j], iSegMolWeightFlag[j]));
            grid->setCell(r, iResultsColumnPixelTotalPct, FormatFixed(sSegPixelTotalPct[j], 2, nf));
            grid->setCell(r, iResultsColumnSegSize, FormatFixed(sSegSize[j], 0, nf));
            grid->setCell(r, iResultsColumnSegSizePct, FormatFixed(sSegSizePct[j], 2, nf));
            grid->setCell(r, iResultsColumnMaximumPixel, FormatFixed(sSegMaximumPixel[j], 0, nf));
            grid->setCell(r, iResultsColumnAveragePixel, FormatFixed(sSegAveragePixel[j], 2, nf));
        }
        if (sequence) {
            // Row iGelNum exists only because the row count was raised by one under this same
            // test.
            grid->setCell(iGelNum, 0, QStringLiteral("(Sequence)"));
            grid->setCell(iGelNum, iResultsColumnPixelTotalAdj, cSequenceString);
        }
        grid->setUpdatesEnabled(true);
        ResizeGridGelResults();
    }, gelGuardOptions(this));
}

void formGel::ResizeGridGelResults()
{
    modGlobalMethods::guard(QStringLiteral("formGel: ResizeGridGelResults"), [&] {
        ListBox* grid = GridGelResults();
        const int columns = grid->columnCount();
        // Without columns the average below would divide by zero.
        if (columns < 1)
            return;
        double sum = 0;
        for (int c = 0; c < columns; ++c)
            sum += grid->columnWidth(c);
        // Widths of 60, 80 and 100 sum to 240, so all three become 80; the total stays the same
        // apart from rounding.
        const int w = int(myCInt(sum / double(columns)));
        for (int c = 0; c < columns; ++c)
            grid->setColumnWidth(c, w);
        // The index is the heading's role and the value is the grid column that shows it, so
        // Heading is asked by role wherever the column stands.
        const int roles[gelresults::ColumnCount] = {
            0, iResultsColumnPixelTotalAdj, iResultsColumnConcentration, iResultsColumnYPosition,
            iResultsColumnRelMobility, iResultsColumnMolWeight, iResultsColumnPixelTotalPct, iResultsColumnSegSize,
            iResultsColumnSegSizePct, iResultsColumnMaximumPixel, iResultsColumnAveragePixel};
        for (int role = 0; role < gelresults::ColumnCount; ++role)
            if (roles[role] < columns)
                grid->setHeading(roles[role], gelresults::Heading(role, grid->columnWidth(roles[role]),
                                                                  modGel::bNormalizeFlag));
    }, gelGuardOptions(this));
}

// Both branches move the same edges by the same v, so Reduce undoes Expand. With v = 150, a main
// panel 500 high and a grid 100 high become 350 and 250, and then 500 and 100 again.
void formGel::mnuGelExpandGridMethod()
{
    const int v = iGelExpandResultsValue;
    bExpandGridResultsFlag = !bExpandGridResultsFlag;
    QWidget* main = PanelGelMain();
    QWidget* tools = static_cast<QWidget*>(PanelGelToolsResults());
    ListBox* grid = GridGelResults();
    QAction* item = MenuItem(QStringLiteral("mnuGelExpandGrid"));
    auto* button = static_cast<QWidget*>(PanelGelToolsResults())->findChild<Canvas*>(QStringLiteral("ButtonResultsExpand"));
    if (bExpandGridResultsFlag) {
        // The main panel shrinks before the tools and grid move up into its space; the other
        // branch runs in reverse order for the same reason.
        main->resize(main->width(), main->height() - v);
        tools->move(tools->x(), tools->y() - v);
        grid->setGeometry(grid->x(), grid->y() - v, grid->width(), grid->height() + v);
        // The item's text and picture name the next action, so the expanded grid offers Reduce.
        if (item) {
            item->setText(QStringLiteral("Reduce Results &Grid"));
            item->setIcon(Pictures::mnuIconGridReduce());
        }
        if (button)
            button->setBackdrop(Pictures::btnGelResultsReduce());
    } else {
        grid->setGeometry(grid->x(), grid->y() + v, grid->width(), grid->height() - v);
        tools->move(tools->x(), tools->y() + v);
        main->resize(main->width(), main->height() + v);
        if (item) {
            item->setText(QStringLiteral("Expand Results &Grid"));
            item->setIcon(Pictures::mnuIconGridExpand());
        }
        if (button)
            button->setBackdrop(Pictures::btnGelResultsExpand());
    }
    // The main panel's height has changed in both branches, so the picture is sized again before
    // it is drawn and the scroll values follow.
    PBSetPictureSize();
    PBDrawMain();
    PBSetScrollValues();
}

QLabel* formGel::LabelGelMessageResults() { return PanelGelMessageResults()->LabelGelMessageResults(); }

void formGel::ShowResultsMessage()
{
    QString text;
    // When ResultsMessage returns false the label keeps the text it had.
    if (gelresults::ResultsMessage(iGelCalibrationCurveFlag, text))
        LabelGelMessageResults()->setText(text);
}
