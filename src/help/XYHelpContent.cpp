// The help window's pages as data: mode rows, option paragraphs and the topic visibility table.
#include "help/XYHelpContent.h"

#include <array>

#include "resources/Pictures.h"

namespace xyhelp {

namespace {

// Each code is tied to its place: OptionPages names its pages by index into this table, so
// kOptionCodes[6] is the code of the Grid Line Filter page. A new code belongs at the end, with a
// page added there too; an insertion in the middle would shift every later page onto the wrong
// code. PageFor searches the same table, which keeps the two in agreement about what counts as an
// option.
const char* const kOptionCodes[] = {
    "HelpOptionsXYMainImageView", "HelpOptionsColorType",      "HelpOptionsScale",
    "HelpOptionsScaleTimeDate",   "HelpOptionsLineSide",       "HelpOptionsLineDirection",
    "HelpOptionsGridLine",        "HelpOptionsLineAlgorithm",  "HelpOptionsSpeed",
    "HelpOptionsMultiLine",       "HelpOptionsCyclicFollow",   "HelpOptionsCyclicReversal",
    "HelpOptionsBarType",         "HelpOptionsDashedMethod",   "HelpOptionsContourFollow",
    "HelpOptionsContourMethod",   "HelpOptionsRasterDirection", "HelpOptionsManualMethod",
    "HelpOptionsManualAutoX",     "HelpOptionAngleUnits",
};

// Two option pages open with this same paragraph, the dashed line method and the contour line
// method, so a change of wording here shows on both.
const char* const kSemiAutoLimits =
    "Semi-Automatic - Interactive Vertical Limits: While the points are digitized automatically, you guide "
    "the digitizing cursor and its vertical limits along the data line. The Vertical Search Window setting "
    "fixes the vertical limits of the window in which data can be digitized.";

} // namespace

// Sorts a help code into the kind of page that shows it, by trying the mode codes, the option
// table and then the two single codes. Comparison is exact and case-sensitive. The groups share no
// code, so the order of the tests does not affect the answer.
PageKind PageFor(const QString& code)
{
    // ModeFor returns 0 for anything that is not a mode code, so a nonzero result is enough here;
    // a caller that needs the number asks ModeFor again.
    if (ModeFor(code) != 0)
        return PageKind::Mode;
    // A hit says only that the code is in the table. The page itself comes from OptionPageFor,
    // which finds one because OptionPages has an entry for each of the twenty codes.
    for (const char* c : kOptionCodes)
        if (code == QLatin1String(c))
            return PageKind::Options;
    if (code == QLatin1String("HelpXYGeneral"))
        return PageKind::XYGeneral;
    if (code == QLatin1String("HelpGraph"))
        return PageKind::Graph;
    // An unknown or empty code is no error here; the caller gets None and has to handle it before
    // asking for page content.
    return PageKind::None;
}

// Returns the mode number, 1 to 10, held in a mode code, or 0 when the code names no mode. The 0
// must not be passed on to Mode, which throws for it.
int ModeFor(const QString& code)
{
    // The whole string is compared with each candidate rather than its digits parsed, so
    // HelpModeB1 and HelpModeB10 cannot be confused, and forms such as HelpModeB01 or HelpModeB11
    // give 0.
    for (int i = 1; i <= 10; ++i)
        if (code == QStringLiteral("HelpModeB") + QString::number(i))
            return i;
    return 0;
}

// Gives the title, picture and feature lines of a mode. Modes count from 1 and rows from 0, so
// mode 4 reads row 3, the bar graph. The reference points into a static table and stays valid
// after the call.
const ModePage& Mode(int mode)
{
    // Built on the first call and kept from then on. Row order is the mode number, so rows must
    // not be moved. The row count is fixed in the type: an eleventh mode needs the 10 raised here,
    // the loop limit in ModeFor raised, and a new case in ModeDescription.
    static const std::array<ModePage, 10> rows = {{
        {"Standard Line", &Pictures::xySetupModeButton1,
         {"  Colored Line Following", "  Grid Line Filters", "  Selectable Point Assignment Methods",
          "  Selectable Digitizing Speed", "  Interactive Pausing", "  Auto/Manual Mode Switching"}},
        {"Intersecting Line", &Pictures::xySetupModeButton2,
         {"  Colored Line Following", "  Grid Line Filters", "  Selectable Point Assignment Methods",
          "  Selectable Multi-line Methods", "  Interactive Pausing", "  Auto/Manual Mode Switching"}},
        {"Cyclic Graph", &Pictures::xySetupModeButton3,
         {"  Colored Line Following", "  Grid Line Filters", "  Selectable Digitizing Speed",
          "  Interactive Pausing", "  Auto/Manual Mode Switching"}},
        {"Bar Graph/Mass Spec", &Pictures::xySetupModeButton4,
         {"  Colored Line Following", "  Grayscale Grid Line Filter", "  Selectable Bar Side",
          "  Selectable Digitizing Speed", "  Interactive Pausing", "  Auto/Manual Mode Switching"}},
        {"Dashed/Dotted Line", &Pictures::xySetupModeButton5,
         {"  Colored Line Following", "  Grayscale Grid Line Filter", "  Adjustable Search Window",
          "  Selectable Digitizing Speed", "  Interactive Pausing", "  Auto/Manual Mode Switching"}},
        {"Contour Plot", &Pictures::xySetupModeButton6,
         {"  Colored Line Following", "  Grid Line Filters", "  Adjustable Search Window",
          "  Automatic Direction Switching", "  Selectable Digitizing Speed", "  Auto/Manual Mode Switching"}},
        {"Shapes/Drawings", &Pictures::xySetupModeButton7,
         {"  Colored Data Digitizing", "  Selectable Digitizing Speed", "  Auto/Manual Mode Switching"}},
        {"Symbols/Scatter Plot", &Pictures::xySetupModeButton8,
         {"  Colored Data Digitizing", "  Selectable Digitizing Speed", "  Auto/Manual Mode Switching"}},
        {"(x,y) Digitizing Tablet", &Pictures::xySetupModeButton9,
         {"  Selectable Point Assignment", "  Raster Symbol Digitizing", "  Automatic X Increments"}},
        {"Polar Digitizing Tablet", &Pictures::xySetupModeButton10,
         {"  Selectable Point Assignment", "  Raster Symbol Digitizing", "  Degrees and Radians Units"}},
    }};
    // The checked access turns a bad mode into an exception: mode 11 asks for index 10, and mode 0
    // becomes -1, which wraps to a huge size_t; both throw std::out_of_range instead of reading
    // beyond the table.
    return rows.at(static_cast<size_t>(mode - 1));
}

// Joins the heading and the feature lines of a mode into one text for its page. The range check is
// Mode's, so a number outside 1 to 10 throws here too, unlike in ModeDescription.
QString ModeFeaturesText(int mode)
{
    QString text = QStringLiteral("Features:");
    // The CR goes in front of each line, so the heading is set apart from the first feature and
    // the text does not end in an empty line. The two spaces that indent a feature are part of the
    // stored string.
    for (const char* line : Mode(mode).features)
        text += QChar(13) + QLatin1String(line);
    return text;
}

// Gives the body text of a mode as one paragraph without CRs, leaving the line breaks to the
// label's word wrap. The case numbers must stay in step with the rows of Mode, since title and
// description are looked up separately by the same number.
QString ModeDescription(int mode)
{
    switch (mode) {
    case 1:
        return QStringLiteral(
            "For graphs with one or more continuous curves that touch no other printed matter, such as "
            "other curves or text. The program follows the chosen curve by itself and extracts its (x,y) values.");
    case 2:
        return QStringLiteral(
            "For continuous curves that cross one another. The program follows the chosen curve by itself "
            "and pauses whenever it meets a crossing.");
    case 3:
        return QStringLiteral(
            "For cyclic graphs whose data run both from left to right and from right to left, such as cyclic "
            "voltammograms. You may insert a turn-around point, where the line follow direction and the line "
            "follow side switch over by themselves.");
    case 4:
        return QStringLiteral(
            "For graphs made of quantized vertical bars instead of a continuous curve, such as mass "
            "spectrometer charts. The data can be made into evenly spaced bar values along X: for each step "
            "you define along the X axis, the nearest X value and its Y value are taken.");
    case 5:
        return QStringLiteral(
            "For curves that are not continuous, such as dashed or dotted lines. You work within a limited "
            "vertical search range and guide the automatic digitizing crosshair along the line of interest.");
    case 6:
        return QStringLiteral(
            "For contour curves, which are not single-valued and may have several Y values for one X. "
            "Preselect a limited vertical search range and guide the crosshair along the line; the line follow "
            "direction and side switch by themselves, so the contour is followed in order along its length.");
    case 7:
        return QStringLiteral(
            "A raster scan for images of points, lines, shapes or objects in which every pixel of a region is "
            "to be digitized; suited to simple shapes and drawings. Its results are not ordered along a line "
            "and do not come in sequential order.");
    case 8:
        return QStringLiteral(
            "A raster scan for scattered, unconnected points or symbols such as circles and squares: one value "
            "is assigned at the centre of each symbol. The scan may be slow; the Symbols option of the manual "
            "mode is faster. Its results are not ordered along a line.");
    case 9:
        return QStringLiteral(
            "A manual mode for any graph or image that works like a digitizing tablet: move the crosshair to "
            "any point and its (x,y) value is shown and digitized. For scatter plots, measurements on images, "
            "messy images and all the automatic modes cannot read; scatter plots can also be digitized with "
            "the symbol recognition feature.");
    case 10: {
        // The theta sign is made from its code, never stored in the text.
        const QChar theta(216);
        // The sign occurs three times in this text, so the sentence is put together from pieces
        // around it; the literals themselves hold plain ASCII.
        return QStringLiteral("A manual mode for graphs in a polar (r, ") + theta
               + QStringLiteral(") coordinate system: r must be positive and ") + theta
               + QStringLiteral(" must lie between 0 and 360 (or 0 and 2pi). Move the crosshair to any point "
                                "and its (r, ")
               + theta
               + QStringLiteral(") value is shown and digitized. Polar scatter plots can also be digitized "
                                "with the symbol recognition feature.");
    }
    // A number outside 1 to 10 yields a null QString, which also counts as empty. Mode and
    // ModeFeaturesText throw for the same number, so an empty description is not a sign that the
    // other two can be called.
    default:
        return {};
    }
}

// The option pages, one for each entry of kOptionCodes and in the same order. The vector is const
// and lives until the program ends, so pointers into it, such as those OptionPageFor hands out,
// stay good.
const std::vector<OptionPage>& OptionPages()
{
    // Each paragraph holds its text, the number of CRs that follow it and a mark for the product
    // name ending. The CR count sets the spacing: 1 would merely end the line, while 5 ends it and
    // leaves four blank lines. The last paragraph of a page has 0, so no blank space trails the
    // text. When a paragraph is reworded to wrap over more or fewer lines, those below it move,
    // and its count may need adjusting.
    static const std::vector<OptionPage> pages = {
        {kOptionCodes[0], "Main Image View", &Pictures::xySetupHelpView, false,
         {{"Maintain Aspect Ratio: The image keeps its proportions (its aspect ratio) in the main viewing area. "
           "It may not fill the whole area, but you can zoom it to enlarge it. Automatic digitizing may run "
           "slower while the image is zoomed.", 2, false},
          {"Stretch to Fit: The image is stretched over the whole viewing area. It may look distorted, but the "
           "digitized values are not affected by the stretching.", 0, false}}},
        {kOptionCodes[1], "Color Type", &Pictures::xySetupHelpColor, false,
         {{"Black and White (Line Art): Only black and white pixels, no gray levels. Needs the least memory "
           "and is usually the easiest to digitize.", 5, false},
          {"Grayscale: Gray pixels only. An intensity range sets which intensities count as data; pixels "
           "outside it are ignored.", 4, false},
          {"Color: Only pixels of one defined color are digitized, so lines or points can be told apart by "
           "color.", 5, false},
          {"Digitize All Except Background: Every pixel except those of a defined background value is "
           "digitized.", 2, false},
          {"Note: The Color Depth of the original image can be modified by selecting Modify Image from the "
           "Main ", 0, true}}},
        {kOptionCodes[2], "Scale", &Pictures::xySetupHelpScale, true,
         {{"Linear: Linear scales in both X and Y.", 6, false},
          {"Semi-Log (X-Linear): Linear X scale, logarithmic Y scale.", 5, false},
          {"Semi-Log (Y-Linear): Logarithmic X scale, linear Y scale.", 5, false},
          {"Log-Log: Logarithmic scales in both X and Y.", 3, false},
          {"Note: The scale must be continuous (no breaks or changes of scale) between the beginning and the "
           "ending point of the region to be digitized. If it is not, digitize the graph in continuous "
           "sections: place the setup icons for one section, then move them to the next.", 0, false}}},
        {kOptionCodes[3], "Time/Date Scales", &Pictures::xySetupHelpScaleTimeDate, false,
         {{"If you have a graph with a Time/Date Scale...", 2, false},
          {"Time and date scales are not decimal: a minute has 60 seconds, an hour 60 minutes, a day 24 hours, "
           "and months have 28, 29, 30 or 31 days. Their units must be turned into decimal numbers before "
           "such a graph can be digitized.", 3, false},
          {"For simple scales, convert the axis values by hand into decimal equivalents and enter those for "
           "the setup icons (Xmin, Xmax and so on): 10:00 AM to 2:30 PM becomes hour 10.0 to hour 14.5. The "
           "digitized values can be converted back to times or dates afterwards.", 2, false},
          {"For complex scales, the spreadsheet program Excel converts between its time/date format and its "
           "number format. Convert the axis values there before entering them, export the digitized data "
           "back to the spreadsheet, and convert the numbers back to time/date format if you wish.", 2, false},
          {"See Excel example shown here.", 0, false}}},
        {kOptionCodes[4], "Line Side | Point Assignment", &Pictures::xySetupHelpLineSide, false,
         {{"Upper Surface of Line: The top edge of the data line is followed and the point moved half the "
           "general flat-line thickness inwards, to estimate the middle of the line. Best for upward peaks.",
           5, false},
          {"Lower Surface of Line: The bottom edge is followed and the point moved half the flat-line "
           "thickness inwards. Best for downward peaks.", 4, false},
          {"Variable Surface of Line: The top edge is followed while the data line is above a threshold, the "
           "bottom edge while it is below. Best for peaks in both directions.", 5, false},
          {"Both Surfaces (Mid-Line): Both edges are followed and their average is digitized. Because of the "
           "line's thickness this can greatly reduce peak heights.", 0, false}}},
        {kOptionCodes[5], "Line Follow Direction", &Pictures::xySetupHelpLineDir, false,
         {{">>> Left to Right >>>: Points are digitized from left to right across the image; the ending point "
           "must lie to the right of the beginning point.", 5, false},
          {"<<< Right to Left <<<: Points are digitized from right to left; the ending point must lie to the "
           "left of the beginning point.", 0, false}}},
        {kOptionCodes[6], "Grid Line Filter", &Pictures::xySetupHelpGrid, false,
         {{"None: No grid line filtering.", 7, false},
          {"Line Intensity (Grayscale): Grid lines are filtered out because the data line is more intense "
           "than the grid lines around it. Needs a grayscale image.", 4, false},
          {"Line Thickness: Grid lines are filtered out because the data line is thicker than the grid lines "
           "around it.", 5, false},
          {"Horiz/Vert Filter: Horizontal and vertical lines within an adjustable search range are ignored.",
           0, false}}},
        {kOptionCodes[7], "Line Follow Algorithm", &Pictures::xySetupHelpLineAlg, false,
         {{"Sloped: The next point along the curve is looked for where the slope of the previous points "
           "predicts it. Faster line digitizing.", 5, false},
          {"Non-Sloped: The search for the next point simply moves horizontally. Slower, more controlled line "
           "digitizing.", 0, false}}},
        {kOptionCodes[8], "Speed", &Pictures::xySetupHelpSpeed, false,
         {{"Fast: Same results as the slower speeds, but the quick pace makes pausing, backing up, erasing "
           "points and manual digitizing hard.", 11, false},
          {"Slow: Same results, and that interaction is easier.", 2, false},
          {"Turbo: The crosshair, the digitized points and the data spreadsheet are not shown while points "
           "are digitized. Only for the greatest speed when you will not interact.", 0, false}}},
        {kOptionCodes[9], "Multi-line Method", &Pictures::xySetupHelpMultiLine, false,
         {{"Manual Pause Bars: Place Pause Bar icons on the points where lines cross; ZIDEZOZ pauses when it "
           "reaches one of them.", 5, false},
          {"Overlap Search With Auto Pause: ZIDEZOZ pauses by itself whenever it runs into an overlapping "
           "line.", 4, false},
          {"Overlap Search With Auto Continue: At an overlapping line ZIDEZOZ estimates the most likely point "
           "at which the followed line continues, and skips to that point.", 0, false}}},
        {kOptionCodes[10], "Cyclic Line Follow Mode", &Pictures::xySetupHelpCyclicFol, false,
         {{"Follow Upper Surface >>> Left to Right >>> then Reverse: Starts on the upper surface at the "
           "leftmost point, turns round at the rightmost point and finishes back at the leftmost point.",
           5, false},
          {"Follow Upper Surface <<< Right to Left <<< then Reverse: Starts on the upper surface at the "
           "rightmost point, turns round at the leftmost point and finishes back at the rightmost point.",
           4, false},
          {"Follow Lower Surface >>> Left to Right >>> then Reverse: As the first choice, on the lower "
           "surface.", 5, false},
          {"Follow Lower Surface <<< Right to Left <<< then Reverse: As the second choice, on the lower "
           "surface.", 0, false}}},
        {kOptionCodes[11], "Cyclic Reversal Method", &Pictures::xySetupHelpCyclicRev, false,
         {{"Auto Reversal at Turn Around Point: At the turn-around point the line follow side and direction "
           "are reversed automatically and digitizing goes on by itself.", 5, false},
          {"Pause at Turn Around Point: The same reversal at the turn-around point, after which digitizing "
           "pauses.", 0, false}}},
        {kOptionCodes[12], "Bar Graph Type", &Pictures::xySetupHelpBar, false,
         {{"Upward Bars: Follows the top surface of the bars of a vertical bar graph.", 6, false},
          {"Downward Bars: Follows the bottom surface of the bars of a vertical bar graph.", 5, false},
          {"Up and Down Bars: Follows the top surface where a bar's value lies above a threshold you set, and "
           "the bottom surface where it lies below.", 0, false}}},
        {kOptionCodes[13], "Dashed/Dotted Line Follow Method", &Pictures::xySetupHelpDashed, false,
         {{kSemiAutoLimits, 3, false},
          {"Automatic - Auto Estimating Vertical Limits: The program moves the cursor and its vertical limits "
           "along the line by itself while it digitizes. The Vertical Search Window setting fixes the "
           "vertical limits of the window in which data can be digitized.", 0, false}}},
        {kOptionCodes[14], "Contour Line Follow Start", &Pictures::xySetupHelpContourFol, false,
         {{"Upper Surface >>> Left to Right >>> then Reverse: Following starts with the line follow side "
           "Upper and the direction left to right; side and direction reverse at every gap in the data.",
           5, false},
          {"Upper Surface <<< Right to Left <<< then Reverse: Starts with side Upper and direction right to "
           "left; the same reversal at data gaps.", 4, false},
          {"Lower Surface >>> Left to Right >>> then Reverse: Starts with side Lower and direction left to "
           "right; the same reversal at data gaps.", 5, false},
          {"Lower Surface <<< Right to Left <<< then Reverse: Starts with side Lower and direction right to "
           "left; the same reversal at data gaps.", 0, false}}},
        {kOptionCodes[15], "Contour Line Follow Method", &Pictures::xySetupHelpContourRev, false,
         {{kSemiAutoLimits, 3, false},
          {"Auto Estimating Vertical Limits with Auto Pause: The cursor and its vertical limits move "
           "automatically while the program digitizes, and a gap in the data pauses it. The Vertical Search "
           "Window setting fixes the vertical limits of the window in which data can be digitized.", 0,
           false}}},
        {kOptionCodes[16], "Raster Scan Direction", &Pictures::xySetupHelpRaster, false,
         {{"Lower Left Corner to Upper Right Corner: The scan begins at the lower left corner of the scan "
           "region and takes points as the crosshair moves up each column of pixels, the columns in turn from "
           "left to right.", 4, false},
          {"Upper Left Corner to Lower Right Corner: Begins at the upper left corner; down each column, the "
           "columns from left to right.", 3, false},
          {"Lower Right Corner to Upper Left Corner: Begins at the lower right corner; up each column, the "
           "columns from right to left.", 4, false},
          {"Upper Right Corner to Lower Left Corner: Begins at the upper right corner; down each column, the "
           "columns from right to left.", 0, false}}},
        {kOptionCodes[17], "Manual Point Assignment Method", &Pictures::xySetupHelpManual, false,
         {{"Crosshair Position (Single Point Click): Each press of the space bar (or the right mouse button) "
           "digitizes one point at the crosshair position.", 5, false},
          {"Crosshair Position (Multi-Point Drag): Points are digitized one after another while you hold the "
           "right mouse button down and drag the mouse.", 4, false},
          {"Center of Gravity (Symbol): A press of the space bar (or the right mouse button) digitizes one "
           "point at the average position of the data pixels inside a raster search box, whose size the "
           "Search Window setting gives.", 0, false}}},
        {kOptionCodes[18], "Automatic X Increments", &Pictures::xySetupHelpManualAutoX, false,
         {{"On: After each manually digitized point the crosshair moves on by one resolution unit in the "
           "current direction.", 5, false},
          {"Off: The crosshair stays where it is after each manually digitized point.", 0, false}}},
        {kOptionCodes[19], "Angle Units", &Pictures::xySetupHelpAngle, false,
         {{"Degrees (0-360): The chart is digitized in degrees, within the required range 0 to 360.", 6, false},
          {"Radians (0-2pi): The chart is digitized in radians, within the required range 0 to 2 pi.", 6, false},
          {"Polar Orientation: The polar coordinate system should lie with 0 on the right-hand horizontal "
           "axis and 90 degrees (pi/2) on the upper vertical axis, as the example pictures show.", 0, false}}},
    };
    // Every call returns the same vector, so the pages are not copied and their addresses do not
    // change between calls.
    return pages;
}

// Finds the page of an option code by searching the list from the start, which is cheap for twenty
// pages. The result points into the static list: the caller must not delete it and may keep it.
const OptionPage* OptionPageFor(const QString& code)
{
    for (const OptionPage& p : OptionPages())
        if (code == QLatin1String(p.code))
            return &p;
    // Mode codes, the two general codes and unknown codes end here, so the pointer has to be
    // tested unless PageFor has already answered Options for the same code.
    return nullptr;
}

// Joins the paragraphs of a page into the single CR-separated string that a page label takes. The
// product name is passed in because the stored texts are fixed literals and cannot hold it.
QString OptionText(const OptionPage& page, const QString& productName)
{
    QString text;
    for (const Paragraph& p : page.paragraphs) {
        text += QString::fromUtf8(p.text);
        // The marked paragraph, the note on the Color Type page, stops after "from the Main " with
        // its space kept. With a product name P it ends in "from the Main P File Menu.", so that
        // trailing space in the table must stay.
        if (p.endsInProduct)
            text += productName + QStringLiteral(" File Menu.");
        // Builds a run of crAfter CR characters. A count of 0 gives an empty string, so the last
        // paragraph needs no special case. On the Main Image View page the 2 after the first
        // paragraph leaves one blank line before the second.
        text += QString(p.crAfter, QChar(13));
    }
    return text;
}

// Tells whether a menu entry is one of the four axis tick mark topics, the same four names that
// GeneralMenuWrites turns on for modes 1 to 9. A renamed entry has to be changed in both places,
// as the names are plain strings that the compiler does not check.
bool IsTickMarkTopic(const QString& entry)
{
    for (const char* e : {"mnuHelpXYLowestXAxisTickMark", "mnuHelpXYHighestXAxisTickMark",
                          "mnuHelpXYLowestYAxisTickMark", "mnuHelpXYHighestYAxisTickMark"})
        if (entry == QLatin1String(e))
            return true;
    return false;
}

// Lists the menu entries that take part in a reset, in the order of the entry list and with two
// separators at the end. The list is made once, on the first call; its pointers refer to string
// literals, so they never go stale.
const std::vector<const char*>& ResettableEntries()
{
    // The entry list is included with HELPXY defined to turn each line into a test and a
    // push_back. The kind and name are compared as text at run time; entries of kind Topic are
    // kept except mnuHelpXYExitQuit. A topic added to the list is therefore picked up here without
    // further work.
    static const std::vector<const char*> entries = [] {
        std::vector<const char*> v;
#define HELPXY(name, kind) if (QLatin1String(#kind) == QLatin1String("Topic") && QLatin1String(#name) != QLatin1String("mnuHelpXYExitQuit")) v.push_back(#name);
#include "help/XYHelpEntries.inc"
#undef HELPXY
        // The filter above goes by the kind Topic, so these two separators are named by hand. They
        // belong in the list because GeneralMenuWrites writes false to them in modes 9 and 10 and
        // never writes true, leaving it to others to bring them back.
        v.push_back("mnuHelpXYSep2");
        v.push_back("mnuHelpXYSep3");
        return v;
    }();
    return entries;
}

// Works out which help entries to show or hide for a mode and its settings and returns that as a
// list, without touching the menu. An entry that is not in the list keeps its state, so what an
// earlier mode turned on stays on unless it is reset first. No name is written twice in one call,
// so the order of the writes does not change the outcome. A mode outside 1 to 10 gets just the
// unconditional entries.
std::vector<MenuWrite> GeneralMenuWrites(int mode, int gridFilter, int multiLine, int pointMethod)
{
    std::vector<MenuWrite> w;
    // Appends one write per name, all with the same value. The names are kept as pointers, which
    // is sound because each one passed below is a string literal.
    const auto set = [&w](bool v, std::initializer_list<const char*> names) {
        for (const char* n : names)
            w.push_back({n, v});
    };
    // The two ranges used most below. Modes 1 to 6 follow a line or bars; modes 1 to 9 are those
    // with X and Y axes, which leaves out the polar mode 10.
    const bool m1to6 = mode >= 1 && mode <= 6, m1to9 = mode >= 1 && mode <= 9;

    // "Setup Help" entries.
    set(true, {"mnuHelpXYDraggingIcons", "mnuHelpXYCrosshairMovement", "mnuHelpXYDataLineColor"});
    // The grid filter counts only in modes 1 to 6, so a value left over from another mode has no
    // effect in modes 7 to 10.
    if (m1to6 && gridFilter == 2)
        set(true, {"mnuHelpXYGridLineColor"});
    if (m1to9)
        set(true, {"mnuHelpXYLowestXAxisTickMark", "mnuHelpXYHighestXAxisTickMark", "mnuHelpXYLowestYAxisTickMark",
                   "mnuHelpXYHighestYAxisTickMark"});
    if (mode == 10)
        set(true, {"mnuHelpXYPolarOriginLocation", "mnuHelpXYPolarrthetaLocation"});
    // Separator 2 goes in mode 10 alone, while separator 3 below goes in modes 9 and 10.
    if (mode == 10)
        set(false, {"mnuHelpXYSep2"});
    if (m1to9)
        set(true, {"mnuHelpXYTiltedGraph"});
    if (mode == 9 || mode == 10)
        set(false, {"mnuHelpXYSep3"});
    // The condition passed as the value makes this write either way: modes 1 to 4 get true, modes
    // 5 and 6 an explicit false. Modes 7 to 10 get no write at all, which is not the same as
    // false.
    if (m1to6)
        set(mode <= 4, {"mnuHelpXYUpperVerticalLimit", "mnuHelpXYLowerVerticalLimit"});
    // Mode 4 is the exception here: it gets false for the flat spot, while modes 1, 2, 3, 5 and 6
    // get true.
    if (m1to6)
        set(mode != 4, {"mnuHelpXYFlatSpot"});
    if (m1to6 && gridFilter == 3)
        set(true, {"mnuHelpXYFlatSpotGrid"});
    if (mode == 7 || mode == 8)
        set(true, {"mnuHelpXYLowerLeftCorner", "mnuHelpXYUpperRightCorner"});
    // Mode 6 gets false for both scan ends and modes 1 to 5 get true. For example, mode 4 shows
    // the vertical limits and the scan ends but not the flat spot, and mode 6 shows the flat spot
    // alone of these three groups.
    if (m1to6)
        set(mode != 6, {"mnuHelpXYBeginTheScan", "mnuHelpXYEndTheScan"});
    // Pause bars need both mode 2 and multi-line method 1. The same test appears again further
    // down for the entry that clears them, so the two conditions must be changed together.
    if (mode == 2 && multiLine == 1)
        set(true, {"mnuHelpXYPauseBars"});
    if (m1to6 && pointMethod == 2)
        set(true, {"mnuHelpXYLineSideDivider"});

    // "Digitizing Help" and the options topics of every mode.
    set(true, {"mnuHelpXYDigitizingData", "mnuHelpXYHelpfulDigitizingHints", "mnuHelpXYAccuracyOfDigitizedData",
               "mnuHelpXYSetMainImageView", "mnuHelpXYSetDataEraserSize", "mnuHelpXYSetScreenColors",
               "mnuHelpXYRelocateSetupIcons", "mnuHelpXYSlideAllAxisSetupIcons",
               "mnuHelpXYCurrentSettingsAndImageInfo", "mnuHelpXYCopyScreenImage", "mnuHelpXYSaveCurrentxyData",
               "mnuHelpXYClearCurrentxyData", "mnuHelpXYSaveAxisSetupParameters",
               "mnuHelpXYLoadAxisSetupParameters"});

    // Options topics by mode.
    if (mode == 1 || mode == 2 || mode == 5 || mode == 6)
        set(true, {"mnuHelpXYPointAssignmentMethod"});
    if (mode == 9 || mode == 10)
        set(true, {"mnuHelpXYManualPointAssignment", "mnuHelpXYSetSymbolSearchWindowSize"});
    if (mode == 4)
        set(true, {"mnuHelpXYBarGraphType"});
    // Modes 1 to 8 get true, the raster modes 7 and 8 included; the manual mode 9 gets false and
    // mode 10 no write.
    if (m1to9)
        set(mode != 9, {"mnuHelpXYLineFollowSide", "mnuHelpXYLineFollowDirection", "mnuHelpXYSetDigitizingSpeed"});
    if (mode == 9)
        set(true, {"mnuHelpXYAutomaticXIncrements"});
    if (mode == 3 || mode == 6)
        set(true, {"mnuHelpXYChangeLineSideAndDirection"});
    if (mode == 2 && multiLine == 1)
        set(true, {"mnuHelpXYClearPauseBars"});
    // These three cover mode 9 as well, unlike the line follow and speed entries, which that mode
    // turns off.
    if (m1to9)
        set(true, {"mnuHelpXYSetDigitizingResolution", "mnuHelpXYSetDataLineColor", "mnuHelpXYAdjustXDataSpacing"});
    if (mode == 5 || mode == 6)
        set(true, {"mnuHelpXYSetVerticalSearchWindowSize"});
    return w;
}

} // namespace xyhelp
