// The results stage: the grid's cells and headings, Expand and Reduce, the help
// text, normalising, the curve buttons, the fits' cells, the lanes' results from
// their peaks, Back on both paths, and the distance tool's copy.
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>

#include "GelWindowFixture.h"
#include "common/modMenuVariables.h"
#include "common/modSettingsWarning.h"
#include "gel/GelPanels.h"
#include "gel/GelResults.h"
#include "gel/messages/formGelMessages.h"

namespace {

// The tests drive the results stage through its formatting helpers and through a gel window that
// the fixture opens on a generated image. The window tests place boxes or set state directly, run
// a step such as Analyze, then compare grid cells, labels, messages and the shared modGel arrays.
// modGel::iGelProgressFlag tells the stage: 0 for drawing, 20 for the lanes' density profile, 30
// for results. The modGel segment arrays count from 1 and grid rows from 0, so segment k is read
// in row k - 1. Message answers, typed text and page callbacks are queued before the call that
// uses them, because that call does not return until its box or page is done.
const QChar CR(13);

// A left click on a heading of the grid, as the platform delivers it; without its release
// when a message box shown by the press takes that.
void clickHeading(ListBox* grid, int column, bool released = true)
{
    QHeaderView* header = grid->horizontalHeader();
    // sectionViewportPosition allows for horizontal scrolling, and half the section's width puts
    // the point in its middle, away from the edges where a header can take a press as the start of
    // a column resize.
    const QPointF at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
    // A header view is a scroll area, so its mouse events arrive at the viewport widget, and the
    // point above is in the viewport's coordinates.
    QWidget* target = header->viewport();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // Leaving the loop here leaves the header with a press that has no release, the state a
        // message box causes when it takes the release for itself.
        if (type == QEvent::MouseButtonRelease && !released)
            break;
        // Qt's held-button state includes the button on a press and no longer includes it on its
        // release, hence the two values for the argument after Qt::LeftButton.
        QMouseEvent e(type, at, target->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QSpontaneKeyEvent::setSpontaneous(&e);
        QApplication::sendEvent(target, &e);
    }
    // Events posted while the click was handled are delivered before returning, so the caller
    // checks the grid after that queued work and not in the middle of it.
    QCoreApplication::sendPostedEvents();
}

} // namespace

TEST(GelResults, NumberPatternsHeadingsAndNames)
{
    using namespace gelresults;
    EXPECT_EQ(FormatWhole(180000.4), QStringLiteral("180000"));
    // Rounding is to the nearest whole number with halves going up in size, so 1234.5 gives 1235
    // where rounding halves to even would give 1234.
    EXPECT_EQ(FormatWhole(1234.5), QStringLiteral("1235"));
    EXPECT_EQ(FormatWhole(-100), QStringLiteral("-100")); // the sign is written
    // A negative value that rounds to nothing loses its sign: -0.4 must read "0", not "-0". The
    // same rule holds with decimals, where -0.001 at two places reads "0.00".
    EXPECT_EQ(FormatWhole(-0.4), QStringLiteral("0"));
    EXPECT_EQ(FormatWhole(0), QStringLiteral("0"));
    EXPECT_EQ(FormatFixed(-100.0 / 3, 2, 0), QStringLiteral("-33.33"));
    EXPECT_EQ(FormatFixed(100.0 / 3, 2, 0), QStringLiteral("33.33"));
    EXPECT_EQ(FormatFixed(-0.001, 2, 0), QStringLiteral("0.00"));
    EXPECT_EQ(FormatFixed(0.45671, 4, 0), QStringLiteral("0.4567"));
    // The second argument is the number of decimals and the third picks the decimal mark: 0 gives
    // a point, 1 a comma. Trailing zeros are kept, so 1.5 at two places becomes "1,50".
    EXPECT_EQ(FormatFixed(1.5, 2, 1), QStringLiteral("1,50"));
    // Exact halves away from zero.
    EXPECT_EQ(FormatFixed(84.5, 0, 0), QStringLiteral("85"));
    EXPECT_EQ(FormatFixed(-84.5, 0, 0), QStringLiteral("-85"));
    EXPECT_EQ(FormatFixed(99.5, 0, 0), QStringLiteral("100"));
    EXPECT_EQ(FormatFixed(9.995, 2, 0), QStringLiteral("9.99")); // 9.995 is below the half in binary
    // 0.125 is exact in binary, so it is a true half at two places and goes to 0.13. Scaling 9.995
    // by 100 and rounding that product could reach 1000 and show 10.00, which is why the two cases
    // stand together.
    EXPECT_EQ(FormatFixed(0.125, 2, 0), QStringLiteral("0.13"));
    EXPECT_EQ(FormatFixed(-0.125, 2, 0), QStringLiteral("-0.13"));
    EXPECT_EQ(FormatFixed(2.5, 0, 0), QStringLiteral("3"));

    // One expected heading for a column at a given width; normalised matters for the Pixel Total
    // column, whose heading then carries an "(N)".
    struct Case {
        int column, width;
        bool normalised;
        const char* heading;
    };
    // Widths come in neighbouring pairs that pin the pixel at which a heading changes: Segment is
    // "Seg" at 46 and "Segment" at 47. Segment Size % and Maximum Pixel have three forms, so they
    // have two such pairs, for example 55/56 and 79/80. A changed threshold in Heading shows up
    // here as a failure on one side of its pair.
    const Case cases[] = {
        {Name, 46, false, "Seg"},           {Name, 47, false, "Segment"},
        {PixelTotal, 54, false, "Pix Total"}, {PixelTotal, 55, false, "Pixel Total"},
        {PixelTotal, 60, true, "PixTot(N)"}, {PixelTotal, 61, true, "Pixel Tot (N)"},
        {PixelTotal, 60, false, "Pixel Total"}, {Concentration, 66, false, "Concent"},
        {Concentration, 67, false, "Concentration"}, {YPosition, 52, false, "Y Pos"},
        {YPosition, 53, false, "Y Position"}, {RelMobility, 61, false, "Rel Mobil"},
        {RelMobility, 62, false, "Rel Mobility"}, {MolWeight, 67, false, "Molec Wt"},
        {MolWeight, 68, false, "Molecular Wt"}, {PixelTotalPct, 64, false, "Pix Tot %"},
        {PixelTotalPct, 65, false, "Pixel Total %"}, {SegSize, 69, false, "Seg Size"},
        {SegSize, 70, false, "Segment Size"}, {SegSizePct, 55, false, "Seg Sz %"},
        {SegSizePct, 56, false, "Seg Size %"}, {SegSizePct, 79, false, "Seg Size %"},
        {SegSizePct, 80, false, "Segment Size %"}, {MaximumPixel, 51, false, "Max Pix"},
        {MaximumPixel, 52, false, "Max Pixel"}, {MaximumPixel, 76, false, "Max Pixel"},
        {MaximumPixel, 77, false, "Maximum Pixel"}, {AveragePixel, 70, false, "Avg Pixel"},
        {AveragePixel, 71, false, "Average Pixel"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Heading(c.column, c.width, c.normalised), QString::fromLatin1(c.heading))
            << c.column << " at " << c.width;

    QString text = QStringLiteral("kept");
    // A code with no message returns false and must leave the caller's string alone, so text is
    // filled beforehand to reveal an overwrite.
    EXPECT_FALSE(ResultsMessage(3, text));
    EXPECT_EQ(text, QStringLiteral("kept"));

    // Slot 0 is unused, as in the segment arrays, and the 3 passed below is the highest index, not
    // the array's length. Matching ignores case: "b1" finds both B1 entries for a count of 2, and
    // last gives the index of a match, 1 for "a1".
    const QString names[] = {QString(), QStringLiteral("A1"), QStringLiteral("B1"), QStringLiteral("B1")};
    EXPECT_EQ(MatchSegmentName(names, 3, QStringLiteral("b1")).count, 2);
    EXPECT_EQ(MatchSegmentName(names, 3, QStringLiteral("a1")).last, 1);
    EXPECT_EQ(MatchSegmentName(names, 3, QStringLiteral("C")).count, 0);
}

TEST_F(GelWindowTest, ResultsGridCellsHeadingsAndExpand)
{
    formGel* w = openGel(gelimages::threeBands());
    makeBox(w, 30, 50, 70, 150, QStringLiteral("A1"));
    makeBox(w, 100, 50, 140, 150, QStringLiteral("B1"));
    makeBox(w, 170, 50, 210, 150, QStringLiteral("C1"));
    w->ButtonGelAnalyze()->click();
    ASSERT_EQ(modGel::iGelProgressFlag, 30);
    ListBox* grid = w->GridGelResults();
    ASSERT_EQ(grid->rowCount(), 3);
    // Box 1: 4000 samples of 25, 200 of them raised by 200.
    EXPECT_EQ(grid->cell(0, 0), QStringLiteral("A1"));
    // 4000 samples of 25 make 100000 and the 200 raised ones add 200 * 200 = 40000, so the total
    // is 140000. The average in column 10 follows as 140000 / 4000 = 35.00 and the maximum in
    // column 9 as 25 + 200 = 225.
    EXPECT_EQ(grid->cell(0, 1), QStringLiteral("140000"));
    EXPECT_EQ(grid->cell(0, 3), QStringLiteral("85")); // rows 80 to 89: 84.5, shown whole
    // With no mobility lines set the cell is a bare "0"; four decimals appear once both lines have
    // positions, as checked further down.
    EXPECT_EQ(grid->cell(0, 4), QStringLiteral("0"));
    EXPECT_EQ(grid->cell(0, 7), QStringLiteral("4000"));
    // The three boxes have the same size, so each holds 4000 of 12000 samples, or 33.33 percent.
    EXPECT_EQ(grid->cell(0, 8), QStringLiteral("33.33"));
    EXPECT_EQ(grid->cell(0, 9), QStringLiteral("225"));
    EXPECT_EQ(grid->cell(0, 10), QStringLiteral("35.00"));
    EXPECT_EQ(w->LabelGelMessageResults()->text(),
              QStringLiteral("Results:") + CR + CR + QStringLiteral("Click on the Results Grid") + CR
                  + QStringLiteral("column headings for information regarding each gel column."));

    // A negative total keeps its sign, an entered value its "*"; a refill does not add rows.
    modGel::sSegPixelTotalAdj[3] = -100;
    modGel::sSegConcentration[2] = 12.5f;
    // The flag, not the value, marks a concentration as entered by the user. Segments 2 and 3 both
    // hold 12.5, yet the one with the flag shows "12.5*" and the other "12.5".
    modGel::iSegConcentrationFlag[2] = 1;
    modGel::sSegConcentration[3] = 12.5f;
    w->DrawResultsGridAll();
    w->DrawResultsGridAll();
    EXPECT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->cell(2, 1), QStringLiteral("-100"));
    EXPECT_EQ(grid->cell(1, 2), QStringLiteral("12.5*"));
    EXPECT_EQ(grid->cell(2, 2), QStringLiteral("12.5"));
    // Relative-mobility lines set: four decimals.
    w->iRelMobilityVar1 = 100;
    w->iRelMobilityVar2 = 300;
    modGel::sSegRelMobility[1] = 0.45671f;
    w->DrawResultsGridAll();
    EXPECT_EQ(grid->cell(0, 4), QStringLiteral("0.4567"));
    // A sequence string adds its row.
    modGel::cSequenceString = QStringLiteral("ACGT");
    w->DrawResultsGridAll();
    ASSERT_EQ(grid->rowCount(), 4);
    EXPECT_EQ(grid->cell(3, 0), QStringLiteral("(Sequence)"));
    EXPECT_EQ(grid->cell(3, 1), QStringLiteral("ACGT"));
    modGel::cSequenceString.clear();

    // Widths adding up to 600: each 55, headings by that width.
    const int widths[11] = {40, 60, 60, 50, 50, 60, 60, 50, 50, 60, 60};
    // The uneven widths add up to 600, and 600 / 11 is about 54.5, which becomes 55 for each
    // column. At 55 several headings sit right at a threshold: "Pixel Total" has just become long
    // while "Seg Sz %" is still short.
    for (int c = 0; c < 11; ++c)
        grid->setColumnWidth(c, widths[c]);
    w->ResizeGridGelResults();
    const char* headings[11] = {"Segment",  "Pixel Total", "Concent",  "Y Position", "Rel Mobil", "Molec Wt",
                                "Pix Tot %", "Seg Size",   "Seg Sz %", "Max Pixel",  "Avg Pixel"};
    for (int c = 0; c < 11; ++c) {
        EXPECT_EQ(grid->columnWidth(c), 55) << c;
        EXPECT_EQ(grid->heading(c), QString::fromLatin1(headings[c])) << c;
    }
    // Resizing again must not make the columns creep. Eleven columns of 55 add up to 605, which
    // divides by 11 to exactly 55, so the result is stable.
    w->ResizeGridGelResults();
    EXPECT_EQ(grid->columnWidth(3), 55);

    // Expand, then Reduce: the geometry comes back exactly.
    const QRect mainBefore = w->PanelGelMain()->geometry(), gridBefore = grid->geometry();
    const QRect toolsBefore = static_cast<QWidget*>(w->PanelGelToolsResults())->geometry();
    w->mnuGelExpandGridMethod();
    EXPECT_TRUE(w->bExpandGridResultsFlag);
    // The grid grows upwards: its top moves up by 112 while its bottom stays, and the main panel
    // gives up the same 112 in height. The two changes must match or the grid would overlap the
    // panel or leave a gap.
    EXPECT_EQ(grid->geometry().top(), gridBefore.top() - 112);
    EXPECT_EQ(grid->geometry().bottom(), gridBefore.bottom());
    EXPECT_EQ(w->PanelGelMain()->height(), mainBefore.height() - 112);
    EXPECT_EQ(w->MenuItem(QStringLiteral("mnuGelExpandGrid"))->text(), QStringLiteral("Reduce Results &Grid"));
    // The same method toggles, guided by bExpandGridResultsFlag, and the menu text names what the
    // next call will do. Geometry is compared with the rectangles saved before expanding, so a
    // drift of one pixel fails.
    w->mnuGelExpandGridMethod();
    EXPECT_FALSE(w->bExpandGridResultsFlag);
    EXPECT_EQ(w->PanelGelMain()->geometry(), mainBefore);
    EXPECT_EQ(grid->geometry(), gridBefore);
    EXPECT_EQ(static_cast<QWidget*>(w->PanelGelToolsResults())->geometry(), toolsBefore);
    EXPECT_EQ(w->MenuItem(QStringLiteral("mnuGelExpandGrid"))->text(), QStringLiteral("Expand Results &Grid"));
    EXPECT_TRUE(script.messages().empty());
}

// A press on each heading explains its column, the
// rows keep segment order and no press marks the data as changed.
TEST_F(GelWindowTest, APressOnEachResultsHeadingShowsThatColumnsHelp)
{
    formGel* w = openGel(gelimages::threeBands());
    drawBox(w, {30, 50}, {70, 150});
    drawBox(w, {100, 50}, {140, 150});
    drawBox(w, {170, 50}, {210, 150});
    ASSERT_EQ(modGel::iGelNum, 3);
    w->ButtonGelAnalyze()->click();
    ASSERT_EQ(modGel::iGelProgressFlag, 30);
    ListBox* grid = w->GridGelResults();
    ASSERT_TRUE(grid->isVisibleTo(w));
    // The names are noted before any press, so that a heading click that sorted the rows would
    // show as a different order at the end.
    QStringList names;
    for (int r = 0; r < grid->rowCount(); ++r)
        names << grid->cell(r, 0);
    // Analyzing may already have asked for a save, so the prompt is cleared here; if it is true at
    // the end, a heading press set it.
    modGeneral::bSavePrompt = false;

    // The expected title, message code and opening words for each column, in grid order. Relative
    // Mobility differs from the rest, with code 36 instead of 64, because its text ends in a
    // question that must be answered.
    struct Case {
        const char* title;
        int code;
        const char* opening;  // the help's first sentence
    } const cases[] = {
        {"Segment Label", 64, "This column displays the Segment labels that correspond to each analyzed Segment."},
        {"Pixel Total", 64, "This column displays the Pixel Total that corresponds to each analyzed Segment."},
        {"Concentration", 64, "This column displays the Concentration values that correspond to each analyzed Segment."},
        {"Y Position", 64, "This column displays the Y Position that corresponds to each analyzed Segment."},
        {"Relative Mobility", 36, "This column displays the Relative Mobility for each analyzed Segment."},
        {"Molecular Weight", 64,
         "This column displays the Molecular Weight values that correspond to each analyzed Segment."},
        {"Pixel Total %", 64, "This column displays the Pixel Total % that corresponds to each analyzed Segment."},
        {"Segment Size", 64, "This column displays the Segment Size that corresponds to each analyzed Segment."},
        {"Segment Size %", 64, "This column displays the Segment Size % that corresponds to each analyzed Segment."},
        {"Maximum Pixel", 64,
         "This column displays the Maximum Pixel value measured within the analyzed Segment (Range: 0 to 255)."},
        {"Average Pixel", 64,
         "This column displays the Average Pixel value measured within the analyzed Segment (Range: 0 to 255)."},
    };
    for (int c = 0; c < 11; ++c) {
        SCOPED_TRACE(c);
        const Case& k = cases[c];
        // The answer has to be waiting before the press, since the message box is shown from
        // inside the click. No for column 4 keeps the press from going on to the page where the
        // mobility lines are defined.
        script.answer(c == 4 ? 7 : 1, QString::fromLatin1(k.title));  // the mobility question answered No
        clickHeading(grid, c);
        // One press gives exactly one message, so after column c the script has seen c + 1. A
        // release that triggered the help a second time would break this count.
        ASSERT_EQ(script.messages().size(), size_t(c + 1));
        EXPECT_EQ(script.messages().back().title, QString::fromLatin1(k.title));
        EXPECT_EQ(script.messages().back().code, k.code);
        EXPECT_TRUE(script.messages().back().text.startsWith(QString::fromLatin1(k.opening)));
    }
    // On screen the message box takes the release of the press that showed it: the same
    // heading pressed again, the pointer unmoved, is still seen.
    for (int i = 0; i < 2; ++i) {
        script.answer(1, QStringLiteral("Y Position"));
        clickHeading(grid, 3, false);
    }
    // Eleven from the loop and two from the repeated presses on Y Position. If the header still
    // waited for the missing release, the second press would go unseen and the count would stop at
    // 12.
    EXPECT_EQ(script.messages().size(), 13u);
    EXPECT_EQ(script.messages().back().title, QStringLiteral("Y Position"));
    EXPECT_TRUE(script.messages()[4].text.endsWith(
        QStringLiteral("Would you like to define the start Y Position and tracking dye Y Position for the Relative "
                       "Mobility now?")));
    for (int r = 0; r < grid->rowCount(); ++r)
        EXPECT_EQ(grid->cell(r, 0), names.value(r)) << r;
    EXPECT_EQ(grid->listIndex(), -1);
    EXPECT_FALSE(modGeneral::bSavePrompt);
    EXPECT_EQ(script.pending(), 0);
}

TEST_F(GelWindowTest, NormalisingAndTheCurveButtons)
{
    formGel* w = openGel(gelimages::threeBands());
    makeBox(w, 30, 50, 70, 150, QStringLiteral("A1"));
    makeBox(w, 100, 50, 140, 150, QStringLiteral("B1"));
    makeBox(w, 170, 50, 210, 150, QStringLiteral("B1"));
    w->ButtonGelAnalyze()->click();
    ASSERT_EQ(modGel::iGelProgressFlag, 30);
    const QString title = QStringLiteral("Pixel Total Normalization");

    // The name typed is in lower case and two segments are called B1, so this covers both the
    // matching without regard to case and the refusal of an ambiguous name. The message repeats
    // the name as it was typed.
    type(QStringLiteral("b1"));
    script.answer(1, title);
    w->ButtonResultsNormalize_ClickMethod();
    EXPECT_EQ(script.messages().back().text, QStringLiteral("Multiple Segment Name matches found.") + CR + CR
                                                 + QStringLiteral("Choose a different Segment Name or rename the "
                                                                  "duplicate Segment Name(s)")
                                                 + CR + CR + QStringLiteral("Name Entered: b1"));
    EXPECT_FALSE(modGel::bNormalizeFlag);
    type(QStringLiteral("Z9"));
    script.answer(1, QStringLiteral("No Segment Name matches found."));
    w->ButtonResultsNormalize_ClickMethod();
    EXPECT_EQ(w->iNormalizeIndex, 0);
    // Cancel (empty text) changes nothing.
    type(QString());
    w->ButtonResultsNormalize_ClickMethod();
    // Still the two messages from the duplicate and the unknown name: cancelling the name prompt
    // adds none.
    EXPECT_EQ(script.messages().size(), 2u);

    // A total of 0 cannot be the reference.
    modGel::sSegPixelTotalAdj[1] = 0;
    type(QStringLiteral("a1"));
    script.answer(1, QStringLiteral("Segment Selected: A1"));
    w->ButtonResultsNormalize_ClickMethod();
    EXPECT_FALSE(modGel::bNormalizeFlag);

    modGel::sSegPixelTotalAdj[1] = 500;
    modGel::sSegPixelTotalAdj[2] = 1500;
    type(QStringLiteral("A1"));
    w->ButtonResultsNormalize_ClickMethod();
    ASSERT_TRUE(modGel::bNormalizeFlag);
    EXPECT_EQ(w->iNormalizeIndex, 1);
    // Totals are divided by the reference's: 1500 / 500 = 3, and the reference itself becomes 1.
    // The grid then shows two decimals in place of whole numbers.
    EXPECT_EQ(modGel::sSegPixelTotalNorm[2], 3.f);
    EXPECT_EQ(w->GridGelResults()->cell(0, 1), QStringLiteral("1.00"));
    EXPECT_EQ(w->GridGelResults()->cell(1, 1), QStringLiteral("3.00"));
    EXPECT_TRUE(w->GridGelResults()->heading(1).contains(QStringLiteral("(N)")));
    // Pressed again: off at once, every normalised value 0.
    w->ButtonResultsNormalize_ClickMethod();
    EXPECT_FALSE(modGel::bNormalizeFlag);
    EXPECT_EQ(modGel::sSegPixelTotalNorm[2], 0.f);
    EXPECT_EQ(w->GridGelResults()->cell(1, 1), QStringLiteral("1500"));

    // One entered concentration: the explanation, then the curve; the next press hides it.
    modGel::iSegConcentrationFlag[1] = 1;
    script.answer(1, QStringLiteral("Show Concentration Curve"));
    w->ButtonResultsConcent_ClickMethod();
    EXPECT_EQ(script.messages().back().code, 64);
    EXPECT_EQ(w->iGelCalibrationCurveFlag, 1);
    EXPECT_TRUE(w->LabelGelMessageResults()->text().startsWith(QStringLiteral("To enter Concentration Values:")));
    // While a curve is showing, the button for the other curve hides it and does not switch to its
    // own: the flag goes to 0 and the message label returns to the general results text.
    w->ButtonResultsMW_ClickMethod();
    EXPECT_EQ(w->iGelCalibrationCurveFlag, 0);
    EXPECT_TRUE(w->LabelGelMessageResults()->text().startsWith(QStringLiteral("Results:")));
    EXPECT_EQ(script.pending(), 0);
}

TEST_F(GelWindowTest, FitsRewriteTheirColumns)
{
    formGel* w = openGel(gelimages::threeBands());
    makeBox(w, 30, 50, 70, 150);
    makeBox(w, 100, 50, 140, 150);
    makeBox(w, 170, 50, 210, 150);
    w->ButtonGelAnalyze()->click();
    ASSERT_EQ(modGel::iGelProgressFlag, 30);
    // Molecular weights 10000 at Y 100 and 1000 at Y 200, method 1: 3162.28 at Y 150.
    modGel::iMWCalcMethod = 1;
    modGel::sSegYPosition[1] = 100;
    modGel::sSegYPosition[2] = 200;
    modGel::sSegYPosition[3] = 150;
    modGel::sSegMolWeight[1] = 10000;
    modGel::sSegMolWeight[2] = 1000;
    // Flagged segments are the known points of the fit. Segment 3 has no flag, so its weight is
    // computed from the line through the other two.
    modGel::iSegMolWeightFlag[1] = modGel::iSegMolWeightFlag[2] = 1;
    w->DSMolecularWeightLSQ();
    EXPECT_NEAR(modGel::sSegMolWeight[3], 3162.28, 0.05);
    // Method 1 fits the natural logarithm of the weight against Y. From 10000 at Y 100 to 1000 at
    // Y 200 the logarithm falls by 2.302585 over 100 rows, a slope of -0.0230259. Halfway, at Y
    // 150, the weight is the geometric mean, the square root of 10000 * 1000, or 3162.28.
    EXPECT_NEAR(w->sMolecularWeightFXM, -0.0230259, 1e-6);
    EXPECT_EQ(w->GridGelResults()->cell(2, 5), w->myCStr(modGel::sSegMolWeight[3]));
    // MW 1 under method 3: nothing finite to fit, every computed value 0.
    modGel::iMWCalcMethod = 3;
    modGel::sSegMolWeight[1] = 1;
    // A fit that fails must also clear what the earlier one left: the slope returns to 0 and
    // segment 3 loses its 3162.28, so the grid cannot show a weight from the previous method.
    w->DSMolecularWeightLSQ();
    EXPECT_EQ(modGel::sSegMolWeight[3], 0.f);
    EXPECT_EQ(w->sMolecularWeightFXM, 0.f);
    EXPECT_EQ(w->GridGelResults()->cell(2, 5), QStringLiteral("0"));

    // Concentration 1 at 1000, 5 at 3000: 3 at 2000; both at one total: 0.
    modGel::sSegPixelTotalAdj[1] = 1000;
    modGel::sSegPixelTotalAdj[2] = 3000;
    modGel::sSegPixelTotalAdj[3] = 2000;
    modGel::sSegConcentration[1] = 1;
    modGel::sSegConcentration[2] = 5;
    modGel::iSegConcentrationFlag[1] = modGel::iSegConcentrationFlag[2] = 1;
    w->DSConcentrationLSQ();
    // The line rises by 4 over 2000, or 0.002 per unit of total, so segment 3 gets 1 + 0.002 *
    // 1000 = 3.
    EXPECT_FLOAT_EQ(modGel::sSegConcentration[3], 3.f);
    EXPECT_EQ(w->GridGelResults()->cell(2, 2), QStringLiteral("3"));
    // With both known points at a total of 1000 the slope would need a division by 0. The computed
    // value falls back to 0 and does not keep the 3 from before.
    modGel::sSegPixelTotalAdj[2] = 1000;
    w->DSConcentrationLSQ();
    EXPECT_EQ(modGel::sSegConcentration[3], 0.f);

    // Relative mobility between lines at 100 and 300, set through the page.
    modGel::sSegYPosition[1] = 200;
    modGel::sSegYPosition[2] = 50;
    modGel::sSegYPosition[3] = 400;
    // DSRelativeMobility shows a modal page, so the callback must be registered first; it stands
    // in for the user by leaving the two line positions in the return flags and closing the page.
    script.onModal([](QWidget* page) {
        modGeneral::iMessageReturnFlag1 = 100;
        modGeneral::iMessageReturnFlag2 = 300;
        page->close();
    });
    w->DSRelativeMobility();
    EXPECT_EQ(modGeneral::iMessageSendFlag3, w->iShiftPixelY);
    // Mobility is (Y - start) / (end - start), here (Y - 100) / 200: 200 gives 0.5, 50 gives -0.25
    // and 400 gives 1.5. Values outside 0 to 1 are kept, not clamped, for segments above the first
    // line or below the second.
    EXPECT_EQ(w->GridGelResults()->cell(0, 4), QStringLiteral("0.5000"));
    EXPECT_EQ(w->GridGelResults()->cell(1, 4), QStringLiteral("-0.2500"));
    EXPECT_EQ(w->GridGelResults()->cell(2, 4), QStringLiteral("1.5000"));
    script.onModal([](QWidget* page) {
        modGeneral::iMessageReturnFlag1 = 0;
        modGeneral::iMessageReturnFlag2 = 0;
        page->close();
    });
    // Returning 0 for both positions removes the lines: the start line is hidden, the stored
    // mobilities are zeroed and the cell goes back to a bare "0".
    w->DSRelativeMobility();
    EXPECT_FALSE(w->LineShapeRelMobYStart()->visible);
    EXPECT_EQ(w->GridGelResults()->cell(0, 4), QStringLiteral("0"));
    EXPECT_EQ(modGel::sSegRelMobility[3], 0.f);
}

TEST_F(GelWindowTest, BackToDrawingErasesTheResults)
{
    modSettingsGel::iGelScanMode = 3;
    formGel* w = openGel(gelimages::threeBands());
    makeBox(w, 30, 50, 70, 150);
    makeBox(w, 100, 50, 140, 150);
    modSettingsGel::iGelViewType = 4;
    w->mnuGelSetMainImageViewMethod(4);
    w->ButtonGelAnalyze()->click();
    ASSERT_EQ(modGel::iGelProgressFlag, 30);
    // The grid is expanded before going back, so the confirmed Back must reduce it as well, while
    // the cancelled one must leave it expanded.
    w->mnuGelExpandGridMethod();
    const double total = modGel::sSegPixelTotalAdj[1];
    // The checks below compare against this total, and erasing it would look the same as keeping
    // it if it were already 0.
    ASSERT_GT(total, 0);

    // Cancel: nothing changes.
    script.answer(2, QStringLiteral("Go Back to Dot Blot Drawing"));
    w->ButtonResultsBack_ClickMethod();
    EXPECT_EQ(script.messages().back().text,
              QStringLiteral("Going Back to Dot Blot Drawing will erase the Results data currently in memory.") + CR
                  + CR + QStringLiteral("Do you want to continue?"));
    EXPECT_EQ(script.messages().back().code, 33);
    EXPECT_EQ(modGel::iGelProgressFlag, 30);
    EXPECT_TRUE(w->bExpandGridResultsFlag);
    EXPECT_EQ(modGel::sSegPixelTotalAdj[1], total);

    script.answer(1, QStringLiteral("Go Back to Dot Blot Drawing"));
    w->ButtonResultsBack_ClickMethod();
    EXPECT_EQ(modGel::iGelProgressFlag, 0);
    EXPECT_FALSE(w->bExpandGridResultsFlag);
    EXPECT_EQ(modGel::sSegPixelTotalAdj[1], 0.0);
    EXPECT_EQ(modGel::sSegYPosition[1], 0.f);
    // Going back erases the measurements but keeps the drawn boxes, so the two can be analyzed
    // again without being redrawn.
    EXPECT_EQ(modGel::iGelNum, 2);
    EXPECT_EQ(w->GridGelResults()->rowCount(), 0);
    EXPECT_FALSE(w->GridGelResults()->isVisible());
    EXPECT_EQ(w->ButtonGelAnalyze()->text(), QStringLiteral("Analyze"));
    EXPECT_TRUE(w->TimerHighlight()->enabled());
    EXPECT_EQ(modSettingsGel::iGelViewType, 4); // the zoom in use at Analyze
    EXPECT_EQ(w->iSegBoxIndex, 1);
}

TEST_F(GelWindowTest, LanePeaksBecomeSegmentsAndBackReturnsToTheProfile)
{
    modSettingsGel::iGelScanMode = 1;
    formGel* w = openGel(gelimages::threeBands());
    makeBox(w, 30, 50, 70, 150, QStringLiteral("1"));
    makeBox(w, 100, 50, 140, 150, QStringLiteral("2"));
    makeBox(w, 170, 50, 210, 150, QStringLiteral("3"));
    // A false bSegName marks a lane without a name of its own. Lanes 1 and 2 keep their numbers as
    // text and lane 3 gets a real name, so both kinds of prefix are tried when the peaks are
    // named.
    modGel::bSegName[1] = modGel::bSegName[2] = modGel::bSegName[3] = false;
    modGel::cSegName[3] = QStringLiteral("Marker");
    modGel::bSegName[3] = true;
    w->ButtonGelAnalyze()->click();
    ASSERT_EQ(modGel::iGelProgressFlag, 20);
    // What quantifying the lanes leaves: 2, 0 and 3 peaks, each with its rows and results.
    modGel::iDensityNumPeak[1] = 2;
    modGel::iDensityNumPeak[2] = 0;
    modGel::iDensityNumPeak[3] = 3;
    w->iPeakIndex = 5;
    for (int k = 1; k <= 5; ++k) {
        w->iDensityRCPArray[k] = 50 + 10 * k;
        w->iDensityLCPArray[k] = 55 + 10 * k;
        modGel::sSegPixelTotalAdj[k] = 100.0 * k;
        modGel::sSegYPosition[k] = 52.f + 10 * k;
    }
    // One past the last of the three lanes, the value the index has once the lanes have been gone
    // through.
    w->iSegBoxIndex = 4;
    w->DSResultsLanesFinal();
    ASSERT_EQ(modGel::iGelProgressFlag, 30);
    ASSERT_EQ(modGel::iGelNum, 5);
    // The number after the hyphen starts again at 1 for each lane, and lane 2, having no peaks,
    // adds no name. The named flag is passed on too: false for segment 1, from lane 1, and true
    // for segment 3, from Marker.
    const char* names[] = {"", "1-1", "1-2", "Marker-1", "Marker-2", "Marker-3"};
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(modGel::cSegName[k], QString::fromLatin1(names[k])) << k;
    EXPECT_FALSE(modGel::bSegName[1]);
    EXPECT_TRUE(modGel::bSegName[3]);
    // A segment takes its left and right from its lane and its top and bottom from its peak's
    // rows. Segment 2 starts at lane 1's 30, segment 3 ends at lane 3's 210, and segment 4 spans
    // rows 50 + 40 = 90 to 55 + 40 = 95.
    EXPECT_EQ(modGel::iGelBoxLeft[2], 30);
    EXPECT_EQ(modGel::iGelBoxRight[3], 210);
    EXPECT_EQ(modGel::iGelBoxTop[4], 90);
    EXPECT_EQ(modGel::iGelBoxBottom[4], 95);
    EXPECT_EQ(w->GridGelResults()->rowCount(), 5);
    EXPECT_EQ(w->GridGelResults()->cell(4, 1), QStringLiteral("500"));
    EXPECT_EQ(w->ButtonGelAnalyze()->text(), QStringLiteral("Exit Analysis"));
    EXPECT_TRUE(modGeneral::bSavePrompt);

    // Back: the lanes again, the last one current, the calibrations erased, totals kept.
    modGel::sSegConcentration[2] = 7;
    modGel::iSegConcentrationFlag[2] = 1;
    script.answer(1, QStringLiteral("Go Back to Density Profile"));
    w->ButtonResultsBack_ClickMethod();
    EXPECT_EQ(modGel::iGelProgressFlag, 20);
    EXPECT_EQ(modGel::iGelNum, 3);
    // The segments overwrote the lanes' names in the same array, where entry 3 was "Marker-1", so
    // Back has to put the lane's own name back.
    EXPECT_EQ(modGel::cSegName[3], QStringLiteral("Marker"));
    EXPECT_EQ(w->iSegBoxIndex, 3);
    // Lanes 1 and 2 hold 2 + 0 peaks, so with lane 3 current the index stands just before that
    // lane's first peak, entry 3.
    EXPECT_EQ(w->iPeakIndex, 2);
    EXPECT_EQ(modGel::sSegConcentration[2], 0.f);
    EXPECT_EQ(modGel::iSegConcentrationFlag[2], 0);
    EXPECT_EQ(modGel::sSegPixelTotalAdj[4], 400.0);
    EXPECT_FALSE(w->bLaneResultsFlag);
    EXPECT_FALSE(w->GridGelResults()->isVisible());

    // No peaks on any lane: the message, then empty results.
    modGel::iDensityNumPeak[1] = modGel::iDensityNumPeak[3] = 0;
    w->iPeakIndex = 0;
    script.answer(1, QStringLiteral("No Segments Assigned"));
    w->DSResultsLanesFinal();
    EXPECT_EQ(modGel::iGelProgressFlag, 30);
    EXPECT_EQ(modGel::iGelNum, 0);
    EXPECT_EQ(w->GridGelResults()->rowCount(), 0);
    EXPECT_EQ(script.pending(), 0);
}

TEST_F(GelWindowTest, SequencePeaksAtOneYPositionAreReported)
{
    modSettingsGel::iGelScanMode = 1;
    modSettingsGel::iGelSequenceMode = 2;
    formGel* w = openGel(gelimages::threeBands());
    makeBox(w, 30, 50, 70, 150, QStringLiteral("G"));
    makeBox(w, 100, 50, 140, 150, QStringLiteral("A"));
    w->ButtonGelAnalyze()->click();
    ASSERT_EQ(modGel::iGelProgressFlag, 20);
    modGel::iDensityNumPeak[1] = 1;
    modGel::iDensityNumPeak[2] = 1;
    w->iPeakIndex = 2;
    for (int k = 1; k <= 2; ++k) {
        // Both peaks get the same rows and the same Y of 85. Reading order in a sequence comes
        // from Y, so two lanes at one height leave the order undecided, which is what the warning
        // reports.
        w->iDensityRCPArray[k] = 80;
        w->iDensityLCPArray[k] = 90;
        modGel::sSegYPosition[k] = 85;
    }
    w->iSegBoxIndex = 3;
    script.answer(1, QStringLiteral("Sequence Info"));
    w->DSResultsLanesFinal();
    ASSERT_EQ(modGel::iGelProgressFlag, 30);
    EXPECT_TRUE(w->bSequenceVerticalWarning);
    EXPECT_TRUE(script.messages().back().text.startsWith(
        QStringLiteral("Some of the Sequence Segments are located at the same Y Positions...")));
    EXPECT_EQ(script.messages().back().code, 64);
    EXPECT_EQ(w->GridGelResults()->rowCount(), 3); // the "(Sequence)" row follows
    EXPECT_FALSE(w->GridGelSetup()->isVisible());
}

TEST_F(GelWindowTest, DistanceValuesGoToTheClipboardAsOneLine)
{
    formGel* w = openGel(plainGel());
    PanelGelToolsDistancex* panel = w->PanelGelToolsDistance();
    panel->LabelDistanceXValue()->setText(QStringLiteral("1,5"));
    panel->LabelDistanceYValue()->setText(QStringLiteral("2"));
    panel->LabelDistanceZValue()->setText(QStringLiteral("2,5"));
    modSettingsGel::iGelDistanceUnit = 3;
    w->ButtonDistanceCopy_ClickMethod();
    // Copying twice must replace the line and not append a second one; the comparison below
    // expects a single line, ended by one carriage return.
    w->ButtonDistanceCopy_ClickMethod();
    const QChar tab(9);
    EXPECT_EQ(script.clipboard, QStringLiteral("cm (x,y,z)") + tab + QStringLiteral("1,5") + tab + QStringLiteral("2")
                                    + tab + QStringLiteral("2,5") + CR);
    // The labels' text is copied as it stands, so "n/a" goes through just as "1,5" kept its comma.
    // The unit code changes the line's heading, from cm for 3 to pixels for 1.
    panel->LabelDistanceZValue()->setText(QStringLiteral("n/a"));
    modSettingsGel::iGelDistanceUnit = 1;
    w->ButtonDistanceCopy_ClickMethod();
    EXPECT_TRUE(script.clipboard.startsWith(QStringLiteral("pixels (x,y,z)") + tab));
    EXPECT_TRUE(script.clipboard.endsWith(QStringLiteral("n/a") + CR));
    // After three copies the working grid still holds one row, so it is emptied before each line
    // is built.
    EXPECT_EQ(w->GridGelDataTemp()->rowCount(), 1);
}

TEST_F(GelWindowTest, RegionMeasuringCountsOnlyItsSamplesInsideTheImage)
{
    // Value 100 everywhere but a column of 200 at x 298 (the last).
    QImage img = gelimages::gel(299, 250, QColor(155, 155, 155), {{QRect(298, 0, 1, 250), QColor(55, 55, 55)}});
    formGel* w = openGel(img);
    modGel::iGelBackCorrection = 2;
    w->bSetBackgroundFlag = true;
    const QString prompt = w->LabelGelMessageMain()->text();
    struct Case {
        int l, t, r, b, step;
        float average;
    };
    // 10 x 10 at step 1: 100 samples; 5 x 5 at step 2: 9; past the right edge:
    // columns 290 to 298 only (8 of 100, one of 200), not a 0 for 299 to 309.
    const Case cases[] = {{20, 30, 30, 40, 1, 100.f}, {20, 30, 25, 35, 2, 100.f},
                          {290, 30, 310, 40, 1, (8 * 100.f + 200.f) / 9.f}};
    for (const Case& c : cases) {
        modGel::iGelResolution = c.step;
        w->iSetBackgroundLeft = c.l;
        w->iSetBackgroundTop = c.t;
        w->iSetBackgroundRight = c.r;
        w->iSetBackgroundBottom = c.b;
        w->DSMeasureBackground();
        EXPECT_FLOAT_EQ(modGel::sSegAvgBack, c.average) << c.l;
    }
    // Measuring must leave the prompt for the region as it was, so the user can go on adjusting
    // it.
    EXPECT_EQ(w->LabelGelMessageMain()->text(), prompt);
    EXPECT_TRUE(w->ButtonGelMessageMainHelp()->isVisibleTo(w));
    w->bSetBackgroundFlag = false;
}

TEST_F(GelWindowTest, ResultsHelpAndTheCalibrationLoaderOpenTheirPages)
{
    formGel* w = openGel(plainGel());
    QString helpClass, saveClass;
    // The callback runs while the page is open and notes its class from Qt's meta-object, which
    // tells which form was shown without the test needing that form's header.
    script.onModal([&](QWidget* page) { helpClass = QString::fromLatin1(page->metaObject()->className()); });
    w->ButtonResultsHelp_ClickMethod();
    EXPECT_EQ(helpClass, QStringLiteral("formGelHelp"));
    EXPECT_EQ(modMenuVariables::cHelpPage, QStringLiteral("HelpToolsResults"));
    script.onModal([&](QWidget* page) { saveClass = QString::fromLatin1(page->metaObject()->className()); });
    // Loading a calibration brings up both a page and a file chooser, so both have to be prepared
    // before the call.
    script.openFile(QString()); // the loader's file chooser, cancelled
    w->GelLoadCalibration();
    EXPECT_EQ(saveClass, QStringLiteral("formSave"));
    EXPECT_EQ(modMenuVariables::cSavePage, QStringLiteral("LoadGelCalibration"));
}
