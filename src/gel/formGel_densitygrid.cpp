// formGel: the results grid's own events: the help of each column heading, the sequence
// row's explanation, and the calibration values typed into a cell on a double-click.
#include <QCursor>
#include <QPointer>

#include "common/CheckedConversions.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modSettingsGel.h"
#include "gel/GelPanels.h"
#include "gel/GelViewMapping.h"
#include "gel/formGel.h"
#include "gel/formGelGuard.h"

namespace {

// Turns presses and clicks on the results grid into message boxes, and double-clicks into stored
// values. A double-click is resolved to the cell under the pointer and handed to
// GridGelResultsEnterValue, which maps the row to a segment, prompts, checks the answer, and
// writes it to the modGel arrays and the grid. Calculations that take no arguments then run on
// those arrays, so storing must come before fitting. The answers also pass through the shared
// modGeneral variables iMessageButton and cInput. Because a prompt can outlast the form, the form
// is checked again after an input box closes.
const QChar CR(13);

// Joins the parts with two carriage returns, which leaves an empty line between paragraphs in the
// box. The separator depends on the text gathered so far, so A and B give A, CR, CR, B with
// nothing before A. An empty first part therefore adds no blank lines at the top.
QString paragraphs(std::initializer_list<QString> parts)
{
    QString text;
    for (const QString& p : parts)
        text += (text.isEmpty() ? QString() : QString(CR) + CR) + p;
    return text;
}

// The pressed button is both returned and left in modGeneral::iMessageButton, so each box shown
// through here replaces the previous answer, even when the caller ignores the result.
int ask(const QString& text, int code, const QString& title)
{
    modGeneral::iMessageButton = modGlobalMethods::MsgBox(text, code, title);
    return modGeneral::iMessageButton;
}

// The relative-mobility question of the heading and of a double-click in its column.
bool askRelativeMobility()
{
    // Consent is the answer 6 and nothing else; any other button value makes the result false, and
    // the callers then leave the mobility settings alone.
    return ask(paragraphs({QStringLiteral("This column displays the Relative Mobility for each analyzed Segment."),
                           QStringLiteral("The Relative Mobility is calculated from each Segment's Y Position relative "
                                          "to a user-defined starting point and ending point (tracking dye). It is "
                                          "displayed as zero until both positions have been defined."),
                           QStringLiteral("Would you like to define the start Y Position and tracking dye Y Position "
                                          "for the Relative Mobility now?")}),
               36, QStringLiteral("Relative Mobility"))
           == 6;
}

} // namespace

// The tests are separate ifs rather than a chain, so the column numbers held in the iResultsColumn
// members must differ from each other and from 0. Two equal numbers would open two boxes one after
// the other for a single press. Most branches just inform; the Relative Mobility one can also
// start a command.
bool formGel::GridGelResults_HeaderPressed(ListBox*, int column)
{
    // This sentence ending is shared by the columns for which GridGelResultsEnterValue has no
    // branch. A column that becomes editable there must lose this ending here.
    const QString calculated = QStringLiteral("values are calculated by the software, and cannot be directly modified.");
    // The button pressed is of no interest for these boxes, but it still lands in
    // modGeneral::iMessageButton by way of ask.
    auto info = [](const QString& title, std::initializer_list<QString> parts) { ask(paragraphs(parts), 64, title); };
    if (column == 0)
        info(QStringLiteral("Segment Label"),
             {QStringLiteral("This column displays the Segment labels that correspond to each analyzed Segment."),
              QStringLiteral("The Segment labels can be modified by double clicking on the segment label in the grid, "
                             "or double clicking on the segment label on the main gel image.")});
    if (column == iResultsColumnPixelTotalAdj) {
        // The same column holds plain or normalized totals, and the flag picks the matching
        // explanation. The normalized text names the reference segment; its index is clamped to 0
        // through kGelUB - 1 before the lookup, so an index of -1 shows the name of entry 0
        // instead of reading before the array.
        if (!modGel::bNormalizeFlag)
            info(QStringLiteral("Pixel Total"),
                 {QStringLiteral("This column displays the Pixel Total that corresponds to each analyzed Segment."),
                  QStringLiteral("The Pixel Total reflects any corrections that were made to adjust for background. "
                                 "The Pixel Total values are generally what are used to calculate the relative "
                                 "Concentrations of gel bands."),
                  QStringLiteral("The Pixel Total ") + calculated});
        else
            info(QStringLiteral("Pixel Total (Normalized)"),
                 {QStringLiteral("This column displays the Pixel Total (Normalized) that corresponds to each analyzed "
                                 "Segment's Pixel Total being Normailzed to the Pixel Total for Segment: ")
                      + modGel::cSegName[size_t(std::clamp(iNormalizeIndex, 0, int(modGel::kGelUB) - 1))]
                      + QStringLiteral("."),
                  QStringLiteral("The Normalized Pixel Total reflects any corrections that were made to adjust for "
                                 "background."),
                  QStringLiteral("The Normalized Pixel Total ") + calculated
                      + QStringLiteral(" The plain Pixel Total values come back with the Undo Normalize button.")});
    }
    // The asterisk and the erasing zero described here are carried out by the store lambda in
    // GridGelResultsEnterValue, so a change to either rule there needs this text and the Molecular
    // Weight text changed too.
    if (column == iResultsColumnConcentration)
        info(QStringLiteral("Concentration"),
             {QStringLiteral("This column displays the Concentration values that correspond to each analyzed Segment. "
                             "The calibrated Concentrations are proportional to the Pixel Totals."),
              QStringLiteral("The Concentration values read zero until a Concentration calibration is made: double "
                             "click the Concentration of a Segment of known Concentration and enter its value. Entered "
                             "values are marked with an asterisk (*)."),
              QStringLiteral("With two or more entered values a least squares fit gives the Concentrations of the "
                             "other Segments. Entering zero erases a calibration point."),
              QStringLiteral("The calibration curve is shown with the Show Concentration button of the toolbar.")});
    if (column == iResultsColumnYPosition)
        info(QStringLiteral("Y Position"),
             {QStringLiteral("This column displays the Y Position that corresponds to each analyzed Segment."),
              QStringLiteral("The Y Position is generally taken at the most intense part of the Segment, and it is "
                             "what the Molecular Weight calibration uses."),
              QStringLiteral("The Y Position can be changed by double clicking its value in the grid, or by dragging "
                             "the dashed Y Position line up or down inside the Segment box.")});
    // The column is compared first, so the question appears for this heading alone, and the
    // command runs only after a yes.
    if (column == iResultsColumnRelMobility && askRelativeMobility())
        DSRelativeMobility();
    if (column == iResultsColumnMolWeight)
        info(QStringLiteral("Molecular Weight"),
             {QStringLiteral("This column displays the Molecular Weight values that correspond to each analyzed "
                             "Segment."),
              QStringLiteral("The Molecular Weight values read zero until a Molecular Weight calibration is made: "
                             "double click the Molecular Weight of a Segment of known Molecular Weight and enter its "
                             "value. Entered values are marked with an asterisk (*)."),
              QStringLiteral("With two or more entered values a least squares fit of the Molecular Weight against the "
                             "Y Position gives the Molecular Weights of the other Segments. Entering zero erases a "
                             "calibration point."),
              QStringLiteral("Several calculation methods for the best fit are offered in the Options menu."),
              QStringLiteral("The calibration curve is shown with the Show Mol Weights button of the toolbar.")});
    if (column == iResultsColumnPixelTotalPct)
        info(QStringLiteral("Pixel Total %"),
             {QStringLiteral("This column displays the Pixel Total % that corresponds to each analyzed Segment."),
              QStringLiteral("In lane analysis mode it is the Segment's share of the Pixel Total of all Segments of its "
                             "lane; in segment analysis mode its share of all Segments of the gel."),
              QStringLiteral("The Pixel Total % ") + calculated});
    if (column == iResultsColumnSegSize) {
        // Scan mode 3 measures ellipses, whose size is a count of pixels inside the outline. Other
        // modes use boxes, where a segment 20 wide and 10 high has a size of 200. The choice
        // affects the wording alone; no size is calculated here.
        if (modSettingsGel::iGelScanMode == 3)
            info(QStringLiteral("Segment Size"),
                 {QStringLiteral("This column displays the dot blot Segment Size (area) that corresponds to each "
                                 "analyzed dot blot Segment."),
                  QStringLiteral("The Segment Size is simply the total number of pixels (i.e. area) analyzed within "
                                 "the elliptical dot blot Segment region."),
                  QStringLiteral("The Segment Size ") + calculated});
        else
            info(QStringLiteral("Segment Size"),
                 {QStringLiteral("This column displays the Segment Size that corresponds to each analyzed Segment."),
                  QStringLiteral("The Segment Size is determined by simply multiplying the Segment width by the "
                                 "Segment height (in pixel units)."),
                  QStringLiteral("The Segment Size ") + calculated});
    }
    if (column == iResultsColumnSegSizePct)
        info(QStringLiteral("Segment Size %"),
             {QStringLiteral("This column displays the Segment Size % that corresponds to each analyzed Segment."),
              QStringLiteral("In lane analysis mode it is the Segment's share of the Segment Size of all Segments of "
                             "its lane; in segments mode its share of all Segments of the gel."),
              QStringLiteral("The Segment Size % ") + calculated});
    if (column == iResultsColumnMaximumPixel)
        info(QStringLiteral("Maximum Pixel"),
             {QStringLiteral("This column displays the Maximum Pixel value measured within the analyzed Segment "
                             "(Range: 0 to 255)."),
              QStringLiteral("The Maximum Pixel value reflects any corrections that were made to adjust for "
                             "background."),
              QStringLiteral("The Maximum Pixel ") + calculated});
    if (column == iResultsColumnAveragePixel)
        info(QStringLiteral("Average Pixel"),
             {QStringLiteral("This column displays the Average Pixel value measured within the analyzed Segment "
                             "(Range: 0 to 255)."),
              QStringLiteral("This value is calculated by taking the Pixel Total and dividing by the Segment Size. The "
                             "Average Pixel value reflects any corrections that were made to adjust for background."),
              QStringLiteral("The Average Pixel ") + calculated});
    // The result is the same for all columns, including one that matched no test and opened no
    // box.
    return false;
}

// The grid shows values; selecting a row means nothing, so none stays selected.
void formGel::GridGelResults_Change(ListBox* sender) { sender->setListIndex(-1); }

// Explains the sequence row, and ignores clicks on segment rows and on the row's other columns.
bool formGel::GridGelResults_CellClick(ListBox*, int row, int column, int, int)
{
    // Segments fill rows 0 to iGelNum - 1, so row iGelNum is the first one after them. With 12
    // segments that is row 12, while rows 0 to 11 leave here at once.
    if (row != modGel::iGelNum || (column != 0 && column != iResultsColumnPixelTotalAdj))
        return false;
    // The sequence itself stands in the Pixel Total column. A click on column 0 hits the cell
    // beside it, which is why the opening words differ.
    ask((column == 0 ? QStringLiteral("The adjacent cell") : QStringLiteral("This cell"))
            + QStringLiteral(" displays the current ACGT Sequence measured for the entire gel.") + CR + CR
            + QStringLiteral("Unresolved Sequence assignments due to overlapping Y Position values will be displayed "
                             "in lower case (acgt).")
            + CR + CR
            + QStringLiteral("Although the Sequence value cannot be directly modified, the Y Positions can be "
                             "modified which may result in a change in the measured sequence."),
        64, QStringLiteral("ACGT Sequence"));
    return false;
}

// Works out the cell and leaves all editing to GridGelResultsEnterValue. A null sender falls back
// to the form's own grid.
void formGel::GridGelResults_DoubleClick(ListBox* sender)
{
    // The double-click carries no position: the cell is the one under the pointer.
    ListBox* grid = sender ? sender : GridGelResults();
    // QCursor gives screen coordinates, while the row and column lookups work within the viewport,
    // so the point is mapped first. The pointer is read before any prompt opens, since the user
    // moves it while answering.
    const QPoint at = grid->viewport()->mapFromGlobal(QCursor::pos());
    // A pointer outside the rows needs no test here, because a negative row is turned away by the
    // receiver.
    GridGelResultsEnterValue(grid->rowAt(at.y()), grid->columnAt(at.x()));
}

// Edits one cell given by zero-based row and grid column. Concentration and Molecular Weight share
// the store lambda, Y Position has its own checks and redraws the segment's line, and Relative
// Mobility asks a question instead of taking a value. Other columns do nothing. An empty or
// rejected answer leaves the stored value, the cell and the save flag as they were.
void formGel::GridGelResultsEnterValue(int row, int column)
{
    // An input box runs its own event loop, during which the form can be destroyed. This pointer
    // then becomes null, which a plain this would not show.
    QPointer<formGel> self(this);
    modGlobalMethods::guard(QStringLiteral("formGel: GridGelResults_CellMouseDoubleClick"), [&] {
        // Rejects rows above the grid and also the sequence row, whose number equals iGelNum, so
        // the array lookups below always concern a segment.
        if (row < 0 || row >= modGel::iGelNum)
            return;
        // Grid rows count from 0 and segments from 1, so row 0 edits segment 1. The arrays take s,
        // while the grid calls keep using row.
        const int s = row + 1;
        ListBox* grid = GridGelResults();
        const QString name = modGel::cSegName[size_t(s)];
        // The hint is added to a prompt only while the segment's flag is 1, that is, when there is
        // a calibration point to erase.
        const QString erase = QString(CR) + CR + QStringLiteral("(Enter Zero to Erase Calibration Point)");
        // isHidden reports the panel's own hidden state. A panel left showing inside a parent that
        // is not on screen still counts as shown, which isVisible would deny.
        auto densityShown = [this] { return !static_cast<QWidget*>(PanelDensityMain())->isHidden(); };
        // A calibration value: 0 erases the point, any other value enters it; the fit runs again.
        auto store = [&](const QString& typed, Arr<float, modGel::kGelUB>& values, Arr<int, modGel::kGelUB>& flags,
                         int col, void (formGel::*fit)()) {
            // Callers must have checked the text already, as nothing is refused from here on.
            // Typing 25 stores 25 with flag 1 and shows 25*; typing 0 stores 0 with flag 0 and
            // shows a bare 0.
            modGeneral::cInput = typed.trimmed();
            const float v = myCSng(modGeneral::cInput);
            // The flag, not the value, separates a typed calibration point from other values, and
            // the asterisk in the cell follows the same test. Both must agree, or the grid would
            // mark points wrongly.
            flags[size_t(s)] = v == 0 ? 0 : 1;
            values[size_t(s)] = v;
            // The fit called next receives no arguments, so the value and flag have to be in their
            // arrays by now; fitting earlier would work from the previous point.
            grid->setCell(row, col, v == 0 ? myCStr(0) : myCStr(v) + QStringLiteral("*"));
            (this->*fit)();
            // The form is tested before its panel is asked for anything, in case it went away
            // during the fit.
            if (self && densityShown())
                PBDrawMain();
            // This variable belongs to modGeneral rather than to the form, so setting it does not
            // depend on self.
            modGeneral::bSavePrompt = true;
        };
        if (column == iResultsColumnConcentration) {
            const QString typed = InputBox(QStringLiteral("Enter the Concentration Value for Segment:") + CR + CR + name
                                               + (modGel::iSegConcentrationFlag[size_t(s)] == 1 ? erase : QString()),
                                           QStringLiteral("Enter Concentration Calibration Value"),
                                           myCStr(modGel::sSegConcentration[size_t(s)]));
            // self comes first because everything after it uses members of the form. An empty
            // answer ends the edit without a message; erasing a point takes an explicit zero.
            if (!self || typed.isEmpty())
                return;
            if (!conv::IsNumeric(typed)) {
                ask(QStringLiteral("The value entered must only contain numeric data."), 48,
                    QStringLiteral("Non-Numeric Data"));
                return;
            }
            // The separator is checked apart from the numeric test because grouped digits can pass
            // as a number. Under number format 0, 1,500 could be meant as fifteen hundred or as
            // one and a half, so it is refused rather than interpreted.
            if (modGeneral::iNumberFormat == 0 && typed.contains(QLatin1Char(','))) {
                ask(QStringLiteral("The operating system is currently in standard number format | decimal points = "
                                   "period (.).")
                        + CR + CR + QStringLiteral("Values entered should not contain commas (,)."),
                    64, QStringLiteral("Number Format"));
                return;
            }
            // The mirror case: with the comma as decimal sign, 1.500 is equally ambiguous and is
            // refused.
            if (modGeneral::iNumberFormat == 1 && typed.contains(QLatin1Char('.'))) {
                ask(QStringLiteral("The operating system is currently in international number format | decimal points "
                                   "= comma (,).")
                        + CR + CR + QStringLiteral("Values entered should not contain periods (.)."),
                    64, QStringLiteral("Number Format"));
                return;
            }
            // The column's value array, flag array and fit must be passed as a matching set, since
            // store cannot tell whether they belong together.
            store(typed, modGel::sSegConcentration, modGel::iSegConcentrationFlag, iResultsColumnConcentration,
                  &formGel::DSConcentrationLSQ);
            return;
        }
        if (column == iResultsColumnYPosition) {
            const int H = modGeneral::iImageHeight;
            const int top = modGel::iGelBoxTop[size_t(s)], bottom = modGel::iGelBoxBottom[size_t(s)];
            const bool up = modSettingsGel::iGelScanDirection == 2;
            // With scan direction 2 positions count upwards from the bottom of the image, so the
            // box edges are mirrored and change places. For a height of 500 and a box from 100 to
            // 140 the range is 360 to 400; in other directions it stays 100 to 140. Both limits
            // are allowed values.
            const int lo = up ? H - bottom : top, hi = up ? H - top : bottom;
            const QString typed = InputBox(QStringLiteral("Enter the New Y Position Value for Segment:") + CR + CR + name
                                               + CR + CR + QStringLiteral("Range: ") + myCStr(lo)
                                               + QStringLiteral(" - ") + myCStr(hi),
                                           QStringLiteral("Enter Y Position Value"),
                                           myCStr(modGel::sSegYPosition[size_t(s)]));
            if (!self || typed.isEmpty())
                return;
            const bool numeric = conv::IsNumeric(typed);
            // Text that is not numeric gives 0 here, which could lie inside the range of a box
            // touching the image edge. The test below therefore checks numeric as well and does
            // not rely on the range.
            const qint64 whole = numeric ? myCInt(typed) : 0;
            // Comparing the rounded number with the typed one refuses fractions. The separator
            // tests go further and refuse 120.0 too, although its value is whole.
            if (!numeric || whole < lo || whole > hi || double(whole) != double(myCSng(typed))
                || typed.contains(QLatin1Char('.')) || typed.contains(QLatin1Char(','))) {
                ask(QStringLiteral("The Y Position value must be a positive integer between ") + myCStr(lo)
                        + QStringLiteral(" and ") + myCStr(hi) + QStringLiteral("."),
                    48, QStringLiteral("Enter Y Position Value"));
                return;
            }
            modGeneral::cInput = typed.trimmed();
            // The position is stored as typed, in scan direction terms; it is turned into an image
            // row only for drawing.
            modGel::sSegYPosition[size_t(s)] = float(whole);
            grid->setCell(row, iResultsColumnYPosition, QString::number(whole));
            // A segment without a line shape still keeps its new position and gets its
            // calculations; just the drawing step is passed over.
            if (s < int(LineShapeSegBox.size())) {
                const int IW = modGeneral::iImageWidth, PW = modGeneral::iPanelWidth, PH = modGeneral::iPanelHeight;
                // Box edges are in image pixels, so they are scaled to the panel first and the
                // shift is added afterwards in picture pixels. Adding the shift before scaling
                // would scale it as well.
                const int xL = gelview::ToPicture(modGel::iGelBoxLeft[size_t(s)], IW, PW) + iShiftPixelX;
                const int xR = gelview::ToPicture(modGel::iGelBoxRight[size_t(s)], IW, PW) + iShiftPixelX;
                const gelview::Span span = gelview::YPositionLine(xL, xR);
                // The position becomes an image row for the scan direction before it is scaled,
                // because that conversion needs the image height H in the same units.
                const int y = gelview::ToPicture(gelview::ScanRow(int(whole), modSettingsGel::iGelScanDirection, H), H,
                                                 PH)
                              + iShiftPixelY;
                GelShape& line = LineShapeSegBox[size_t(s)];
                line.x1 = span.x1;
                line.x2 = span.x2;
                // Both ends get the same height, which keeps the line level across the segment.
                line.y1 = line.y2 = y;
                line.visible = !bHideYPosition;
                PictureBoxGelMain()->update();
            }
            // The sequence is read from the order of Y positions, so moving one may change it. It
            // is redrawn just for the combination of scan mode 1 and sequence mode 2.
            if (modSettingsGel::iGelScanMode == 1 && modSettingsGel::iGelSequenceMode == 2)
                PBDrawSequence();
            // Relative Mobility and Molecular Weight both derive from the Y Position, so both are
            // calculated again. Concentration rests on Pixel Totals and needs no new fit.
            DSRelativeMobilityLSQ();
            DSMolecularWeightLSQ();
            if (self && densityShown())
                PBDrawMain();
            modGeneral::bSavePrompt = true;
            PBSaveLineControlPositions();
            return;
        }
        if (column == iResultsColumnRelMobility) {
            // Mobility is never typed into a cell; a yes opens the definition of its start and end
            // points, and a no leaves the save flag untouched.
            if (askRelativeMobility()) {
                DSRelativeMobility();
                modGeneral::bSavePrompt = true;
            }
            return;
        }
        if (column == iResultsColumnMolWeight) {
            const QString typed = InputBox(QStringLiteral("Enter the Molecular Weight Value for Segment:") + CR + CR + name
                                               + (modGel::iSegMolWeightFlag[size_t(s)] == 1 ? erase : QString()),
                                           QStringLiteral("Enter Molecular Weight Calibration Value"),
                                           myCStr(modGel::sSegMolWeight[size_t(s)]));
            if (!self || typed.isEmpty())
                return;
            // Negative weights are refused, but zero must pass, because it is how a calibration
            // point is erased.
            if (!conv::IsNumeric(typed) || myCSng(typed) < 0) {
                ask(QStringLiteral("The Molecular Weight value must only contain positive numeric data."), 48,
                    QStringLiteral("Enter Molecular Weight Calibration Value"));
                return;
            }
            // From here the steps are those of a concentration, with the weight arrays and the
            // Molecular Weight fit in their place.
            store(typed, modGel::sSegMolWeight, modGel::iSegMolWeightFlag, iResultsColumnMolWeight,
                  &formGel::DSMolecularWeightLSQ);
        }
    }, gelGuardOptions(this));
}
