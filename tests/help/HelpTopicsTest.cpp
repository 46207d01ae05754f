// The digitizer and graph help topic tables: every code with its title,
// picture, paragraph joins and names; the variants by colour type and mode;
// shared paragraphs; and that every text fits the page's text label.
#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QMap>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <vector>

#include "HelpTextRuns.h"
#include "help/HelpTopics.h"
#include "resources/Pictures.h"

using HelpTopics::Page;

namespace {

const QString CR(1, QChar(13));

// Paragraphs: the pieces between runs of two or more carriage returns.
QStringList paragraphs(const QString& text)
{
    // A single return is a line break inside a paragraph and stays in the piece: "a\r\rb\r- c"
    // gives "a" and "b\r- c". A text without a longer run gives one piece, so callers that read
    // piece 1 rely on the text having a gap.
    return text.split(QRegularExpression(QStringLiteral("\r{2,}")));
}

bool hasPicture(const QString& name)
{
    // Looks the name up in the picture list and loads the match through its getter. A name that
    // isn't listed and a listed picture that comes out null both count as missing.
    for (const auto& e : Pictures::allPictures())
        if (name == QLatin1String(e.name))
            return !e.getter().isNull();
    return false;
}

// Shorthand for a lookup that must succeed. Colour type and mode default to 1, the settings the
// rows of xyRows are written for. If the code is unknown, the test is marked as failed and an
// empty Page comes back, so no empty optional is read.
Page xy(const char* code, int colorType = 1, int mode = 1)
{
    const auto p = HelpTopics::xyPage(QString::fromLatin1(code), colorType, mode);
    EXPECT_TRUE(p.has_value()) << code;
    return p.value_or(Page{});
}

Page graph(const char* code)
{
    const auto p = HelpTopics::graphPage(QString::fromLatin1(code));
    EXPECT_TRUE(p.has_value()) << code;
    return p.value_or(Page{});
}

// One expected page. With a null title checkRow skips the title. runs lists the carriage-return
// gaps in order: {} is a single paragraph, {2, 2} is three paragraphs, and {2, 1, 1, 1} is two
// paragraphs of which the second has four lines.
struct Row {
    const char* code;
    const char* title;
    const char* picture;
    std::vector<int> runs;
    // checkRow searches for these one after the other from the place of the last hit, so their
    // order here must follow the text.
    std::vector<const char*> names;   // must stand in the text (first: in paragraph 1, and so on)
};

// Digitizer rows at colour type 1 and mode 1; the variants have their own tests.
const std::vector<Row> xyRows = {
    {"mnuHelpXYDraggingIcons", "Dragging Icons", "xyHelpDragging", {2}, {"left mouse button", "Shift+arrow"}},
    {"mnuHelpXYCrosshairMovement", "Crosshair Movement", "xyHelpCrosshair", {2}, {"left mouse click", "Shift+arrow"}},
    {"mnuHelpXYDataLineColor", "Data Line Color", "xyHelpDataLine", {2}, {"\"Color Icon\"", "black or white"}},
    {"mnuHelpXYGridLineColor", "Grid Line Color", "xyHelpGridLine", {2}, {"\"Data Icon\"", "\"Grid Icon\""}},
    {"mnuHelpXYLowestXAxisTickMark", "Lowest X Axis Tick Mark", "xyHelpXmin", {2}, {"\"X min Icon\"", "leftmost"}},
    {"mnuHelpXYHighestXAxisTickMark", "Highest X Axis Tick Mark", "xyHelpXmax", {2}, {"\"X max Icon\"", "rightmost"}},
    {"mnuHelpXYLowestYAxisTickMark", "Lowest Y Axis Tick Mark", "xyHelpYmin", {2}, {"\"Y min Icon\"", "bottom"}},
    {"mnuHelpXYHighestYAxisTickMark", "Highest Y Axis Tick Mark", "xyHelpYmax", {2}, {"\"Y max Icon\"", "top"}},
    {"mnuHelpXYPolarOriginLocation", "Polar Origin Location", "xyHelpOrigin", {2}, {"\"Origin Icon\"", "r=0"}},
    {"mnuHelpXYPolarrthetaLocation", nullptr, "xyHelpRTheta", {2}, {"Icon\"", "horizontal and a vertical"}},
    {"mnuHelpXYTiltedGraph", "Tilted Graph", "xyHelpTilt", {2}, {"5 degrees", "orthogonal"}},
    {"mnuHelpXYUpperVerticalLimit", "Upper Vertical Limit", "xyHelpULim", {2}, {"\"Upper Limit Icon\"", "ABOVE"}},
    {"mnuHelpXYLowerVerticalLimit", "Lower Vertical Limit", "xyHelpLLim", {2}, {"\"Lower Limit Icon\"", "BELOW"}},
    {"mnuHelpXYFlatSpot", "Flat Spot", "xyHelpFlat", {2, 2, 2}, {"ABOVE", "\"Data Line Color\"", "Esc"}},
    {"mnuHelpXYFlatSpotGrid", "Flat Spot Grid", "xyHelpFlatGrid", {}, {"\"Flat Grid Icon\"", "ABOVE"}},
    {"mnuHelpXYLowerLeftCorner", "Lower Left Corner", "xyHelpLLeft", {}, {"\"Lower Left Icon\"", "BELOW", "LEFT"}},
    {"mnuHelpXYUpperRightCorner", "Upper Right Corner", "xyHelpURight", {}, {"\"Upper Right Icon\"", "ABOVE", "RIGHT"}},
    {"mnuHelpXYBeginTheScan", "Begin Digitizing", "xyHelpBegin", {},
     {"\"Begin Icon\"", "\"Line Follow Direction\"", ">>> Left to Right >>>", "<<< Right to Left <<<"}},
    {"mnuHelpXYEndTheScan", "End Digitizing", "xyHelpEnd", {},
     {"\"End Icon\"", "\"Line Follow Direction\"", ">>> Left to Right >>>", "<<< Right to Left <<<"}},
    {"mnuHelpXYPauseBars", "Pause Bars", "xyHelpPause", {2}, {"\"Pause Icon\"", "10 pause bars", "\"Pause\" button"}},
    {"mnuHelpXYLineSideDivider", "Line Side Divider", "xyHelpDivider", {}, {"\"Line Side Icon\"", "red and blue", "\"Line Follow Side\""}},
    {"mnuHelpXYDigitizingData", "Digitizing Data | Standard Line", "xySetupModeButton1", {2}, {"\"Options Menu\""}},
    {"mnuHelpXYHelpfulDigitizingHints", "Helpful Digitizing Hints | Standard Line", "xySetupModeButton1", {2, 2, 2, 2}, {"grid line filters"}},
    {"mnuHelpXYAccuracyOfDigitizedData", "Accuracy of Digitized Data", "xyHelpAccuracy", {2}, {"1/300 to 2/300 inch", "300 dpi"}},
    {"mnuHelpXYPointAssignmentMethod", "Point Assignment Method", "xySetupHelpLineSide", {5, 4, 5},
     {"Upper Surface of Line:", "Lower Surface of Line:", "Variable Surface of Line:", "Both Surfaces (Mid-Line):"}},
    {"mnuHelpXYManualPointAssignment", "Manual Point Assignment", "xySetupHelpManual", {5, 4},
     {"Crosshair Position (Single Point Click):", "Crosshair Position (Multi-Point Drag):", "Center of Gravity (Symbol):", "\"Search Window\""}},
    {"mnuHelpXYBarGraphType", "Bar Graph Type", "xySetupHelpBar", {6, 5}, {"Upward Bars:", "Downward Bars:", "Up and Down Bars:"}},
    {"mnuHelpXYLineFollowSide", "Line Follow Side", "xyHelpLineSide", {5}, {"Upper Surface of Line:", "Lower Surface of Line:"}},
    {"mnuHelpXYLineFollowDirection", "Line Follow Direction", "xySetupHelpLineDir", {5}, {">>> Left to Right >>>:", "<<< Right to Left <<<:"}},
    {"mnuHelpXYAutomaticXIncrements", "Automatic X Increments", "xySetupHelpManualAutoX", {5}, {"On:", "Off:"}},
    {"mnuHelpXYChangeLineSideAndDirection", "Change Line Side and Direction", "xyHelpChangeBoth", {2}, {"both at once", "\"Option Help\""}},
    {"mnuHelpXYClearPauseBars", "Clear Pause Bars", "xyHelpClearPause", {}, {"pause bars"}},
    {"mnuHelpXYAdjustXDataSpacing", "Adjust X Data Spacing", "xyHelpAdjust", {2}, {"cubic spline", "\"Graphing Screen\""}},
    {"mnuHelpXYSetDigitizingSpeed", "Set Digitizing Speed", "xySetupHelpSpeed", {11}, {"Fast:", "Slow:"}},
    {"mnuHelpXYSetMainImageView", "Set Main Image View", "xySetupHelpView", {2}, {"Maintain Aspect Ratio:", "Stretch to Fit:"}},
    {"mnuHelpXYSetDigitizingResolution", "Set Digitizing Resolution", "xyHelpResolution", {2, 2},
     {"resolution", "3000 data points", "\"Adjust X Data Spacing\""}},
    {"mnuHelpXYSetDataEraserSize", "Set Data Eraser and Data Shifter Size", "xyHelpEraser", {2, 2}, {"eraser", "stray points", "shifter"}},
    {"mnuHelpXYSetVerticalSearchWindowSize", "Set Vertical Search Window Size", "xyHelpVertWindow", {2}, {"dashed/dotted", "curve of interest"}},
    {"mnuHelpXYSetSymbolSearchWindowSize", "Set Symbol Search Window Size", "xyHelpSymbolWindow", {2}, {"manual", "square raster region"}},
    {"mnuHelpXYSetDataLineColor", "Set Data Line Color", "xyHelpLineColor", {2}, {"pixel colour", "coloured data line"}},
    {"mnuHelpXYSetScreenColors", "Set Screen Colors", "xyHelpColors", {2}, {"screen colours", "crosshair colour"}},
    {"mnuHelpXYRelocateSetupIcons", "Relocate Setup Icons", "xyHelpDragging", {2}, {"\"Setup Icons\"", "axis values"}},
    {"mnuHelpXYSlideAllAxisSetupIcons", "Slide All Axis Setup Icons", "xyHelpSlide", {2}, {"direction", "\"Save/Load Axis Setup Parameters\""}},
    {"mnuHelpXYCurrentSettingsAndImageInfo", "Current Settings and Image Info", "xyHelpInfo", {}, {"current image"}},
    {"mnuHelpXYCopyScreenImage", "Copy Screen Image to Clipboard", "xyHelpScreen", {}, {"clipboard"}},
    {"mnuHelpXYSaveCurrentxyData", "Save Current (x,y) Data", "xyHelpSave", {2}, {"clipboard", "spreadsheets"}},
    {"mnuHelpXYClearCurrentxyData", "Clear Current (x,y) Data", "xyHelpClear", {2}, {"memory", "wrong data"}},
    {"mnuHelpXYSaveAxisSetupParameters", "Save Axis Setup Parameters", "xyHelpSaveAxis", {2}, {"Xmin and Xmax", "later"}},
    {"mnuHelpXYLoadAxisSetupParameters", "Load Axis Setup Parameters", "xyHelpLoadAxis", {2}, {"Xmin and Xmax", "similar image"}},
};

// The order is checked against HelpTopics::graphCodes(), so a new topic needs its row at the
// matching place. Some codes lead to similar pages: mnuHelpGraphLeftCursorRightCursor and
// mnuHelpGraphCursor share title and picture, and so do the two X spacing codes. In "...\r- " the
// return is part of the searched text, which ties the three dots to a hyphen line directly below
// them.
const std::vector<Row> graphRows = {
    {"mnuHelpGraphLeftCursorRightCursor", "Left Cursor / Right Cursor", "graphHelpCursorSelect", {2}, {"\"Left Cursor\"", "\"Sort\""}},
    {"mnuHelpGraphCursorMovement", "Cursor Movement", "graphHelpCursorMove", {2}, {"arrow keys", "\"Sort\""}},
    {"mnuHelpGraphEdit", "Edit", "graphHelpEdit", {2}, {"\"Edit\"", "\"Edit/Insert Mode\""}},
    {"mnuHelpGraphInsert", "Insert", "graphHelpInsert", {2}, {"\"Insert\"", "\"Edit/Insert Mode\""}},
    {"mnuHelpGraphDelete", "Delete", "graphHelpDelete", {2}, {"\"Delete\"", "\"Undo Most Recent Point Delete\""}},
    {"mnuHelpGraphEraseData", "Erase Data", "graphHelpErase", {2, 2},
     {"\"Erase Data\"", "\"Set Data Eraser and Data Shifter Size\"", "\"Undo Most Recent Point Delete\""}},
    {"mnuHelpGraphSortData", "Sort Data", "graphHelpSort", {2}, {"\"Sort Data\"", "cannot pass"}},
    {"mnuHelpGraphExpand", "Expand", "graphHelpExpand", {2}, {"\"Expand\"", "\"Set Scale\""}},
    {"mnuHelpGraphArea", "Area", "graphHelpArea", {2}, {"trapezoidal", "baseline"}},
    {"mnuHelpGraphAdjustXSpacing", "Adjust X Spacing", "xyHelpAdjust", {2, 1, 1, 1}, {"\"Adjust X Spacing\"", "...\r- "}},
    {"mnuHelpGraphSmooth", "Smooth", "graphHelpSmooth", {2}, {"\"Smooth\"", "sharp peaks"}},
    {"mnuHelpGraphDerivative", "Derivative", "graphHelpDerivative", {2}, {"\"Derivative\"", "noisy"}},
    {"mnuHelpGraphLeastSquares", "Least Squares", "graphHelpLeast", {2}, {"\"y = a + bx + cx^2\"", "export"}},
    {"mnuHelpGraphUndoMostRecentPointDelete", "Undo Most Recent Point Delete", "graphHelpUndo", {}, {"\"Delete\"", "\"Erase Data\""}},
    {"mnuHelpGraphDrawPoints", "Draw Points", "graphHelpPointsLines", {}, {"separate points"}},
    {"mnuHelpGraphDrawLines", "Draw Lines", "graphHelpPointsLines", {2}, {"straight lines", "\"Sort Data\""}},
    {"mnuHelpGraphDrawPointsAndLines", "Draw Points and Lines", "graphHelpPointsLines", {2}, {"on top", "\"Sort Data\""}},
    {"mnuHelpGraphCursor", "Left Cursor / Right Cursor", "graphHelpCursorSelect", {2}, {"\"Right Cursor\"", "\"Sort\""}},
    {"mnuHelpGraphXDirection", "X Direction", "graphHelpDirectionX", {2}, {"\"Low to High\"", "\"High to Low\""}},
    {"mnuHelpGraphYDirection", "Y Direction", "graphHelpDirectionY", {2}, {"\"Low to High\"", "\"High to Low\""}},
    {"mnuHelpGraphScale", "Set Scale", "graphHelpScale", {2}, {"full scale", "log-log"}},
    {"mnuHelpGraphAdjustXDataSpacing", "Adjust X Spacing", "xyHelpAdjust", {2, 1, 1, 1}, {"number of points", "...\r- "}},
    {"mnuHelpGraphSetScreenColors", "Set Graph Colors", "graphHelpColors", {2}, {"colours", "highlight line colour"}},
    {"mnuHelpGraphSetDataEraserSize", "Set Data Eraser and Data Shifter Size", "xyHelpEraser", {}, {"eraser"}},
    {"mnuHelpGraphEditInsertMode", "Edit/Insert Mode", "graphHelpEditMode", {2}, {"\"Keyboard\"", "\"Mouse\""}},
    {"mnuHelpGraphTemporaryFile", "Temporary File", "xyHelpSave", {2, 2},
     {"\"Add Current Data Point\"", "\"Clear Temporary Data\"", "\"Copy Temporary Data to Clipboard\""}},
    {"mnuHelpGraphCopyScreenImage", "Copy Screen Image to Clipboard", "graphHelpScreen", {}, {"graph window"}},
    {"mnuHelpGraphSavexyData", "Save (x,y) Data", "xyHelpSave", {2}, {"clipboard", "spreadsheets"}},
    {"mnuHelpGraphLoadxyData", "Load (x,y) Data", "graphHelpLoad", {}, {"erases"}},
};

// Common checks of one shown page against its row.
void checkRow(const Row& r, const Page& p)
{
    SCOPED_TRACE(r.code);
    // The only null title is that of the polar location row; its title contains U+00D8 and is
    // compared in PolarAngleSign.
    if (r.title)
        EXPECT_EQ(p.title, QString::fromUtf8(r.title));
    EXPECT_EQ(p.picture, QLatin1String(r.picture));
    EXPECT_TRUE(hasPicture(p.picture)) << qPrintable(p.picture);
    // Compares number and length of all gaps at once, so a lost paragraph fails as well as a gap
    // of the wrong size.
    EXPECT_EQ(runs(p.text), r.runs);
    // The texts use carriage returns alone. A line feed would go unnoticed by runs() and
    // paragraphs(), which look for character 13 only.
    EXPECT_FALSE(p.text.contains(QChar(10)));
    EXPECT_FALSE(p.text.startsWith(CR));
    EXPECT_FALSE(p.text.endsWith(CR));
    EXPECT_FALSE(p.text.isEmpty());
    for (const char* bad : {"Sample Text", "TODO", "Lorem", "%A", "  "})
        EXPECT_FALSE(p.text.contains(QLatin1String(bad))) << bad;
    const QStringList paras = paragraphs(p.text);
    // Start of the next search. It moves to the place of each name found, so a name that stands
    // only before its forerunner in the text isn't found.
    int from = 0;
    for (const char* name : r.names) {
        // Names stand in order, each at or after the one before it.
        const int at = p.text.indexOf(QString::fromUtf8(name), from);
        // A missing name gives -1 and leaves from alone; the later names are still searched from
        // the last hit, so one gap doesn't make them all fail.
        EXPECT_GE(at, 0) << name;
        if (at >= 0)
            from = at;
    }
    EXPECT_GE(paras.size(), 1);
}

} // namespace

// Compares the complete code list first, so an added, dropped or moved code fails even if its page
// is fine, then looks up each code at colour type 1 and mode 1 and hands the page to checkRow.
TEST(HelpTopicsTest, EveryDigitizerCodeInOrderWithItsPage)
{
    QStringList codes;
    for (const Row& r : xyRows)
        codes << QString::fromLatin1(r.code);
    EXPECT_EQ(HelpTopics::xyCodes(), codes);
    for (const Row& r : xyRows) {
        const Page p = xy(r.code);
        checkRow(r, p);
        // Four codes end in TickMark, and they alone must ask for the time/date button. Comparing
        // with the computed flag also tests the other rows for false.
        const bool tick = QString::fromLatin1(r.code).endsWith(QLatin1String("TickMark"));
        EXPECT_EQ(p.timeDate, tick) << r.code;
    }
}

TEST(HelpTopicsTest, EveryGraphCodeInOrderWithItsPage)
{
    QStringList codes;
    for (const Row& r : graphRows)
        codes << QString::fromLatin1(r.code);
    EXPECT_EQ(HelpTopics::graphCodes(), codes);
    for (const Row& r : graphRows) {
        const Page p = graph(r.code);
        checkRow(r, p);
        EXPECT_FALSE(p.timeDate);
    }
}

TEST(HelpTopicsTest, CodesThatNameNoTopic)
{
    // Quit items, empty, other letter case, a prefix of a longer code and the
    // other menubar's codes all name nothing.
    for (const char* code : {"", "mnuHelpXYExitQuit", "mnuHelpGraphExitQuit", "mnuhelpxydraggingicons",
                             "mnuHelpXYFlatSpo", "mnuHelpXYDraggingIcons ", "HelpXYGeneral"}) {
        // Both lookups have to return an empty optional. That is what tells "no such topic" from a
        // known topic with empty text, which a setting out of range gives.
        EXPECT_FALSE(HelpTopics::xyPage(QString::fromLatin1(code), 1, 1)) << code;
        EXPECT_FALSE(HelpTopics::graphPage(QString::fromLatin1(code))) << code;
    }
    // The two code sets may not overlap, so each list is run through the other table's lookup.
    for (const QString& c : HelpTopics::graphCodes())
        EXPECT_FALSE(HelpTopics::xyPage(c, 1, 1)) << qPrintable(c);
    for (const QString& c : HelpTopics::xyCodes())
        EXPECT_FALSE(HelpTopics::graphPage(c)) << qPrintable(c);
    // Whole-code match: the flat spot and its grid twin never swap.
    EXPECT_EQ(xy("mnuHelpXYFlatSpot").title, "Flat Spot");
    EXPECT_EQ(xy("mnuHelpXYFlatSpotGrid").title, "Flat Spot Grid");
}

TEST(HelpTopicsTest, PolarAngleSign)
{
    // The sign is written by its number, so the test doesn't depend on how the source file is
    // encoded.
    const QChar sign(0x00D8);
    const Page rt = xy("mnuHelpXYPolarrthetaLocation");
    // "Polar (r, " has 10 characters, so the sign is at index 10, and ") Location" adds another 10
    // after it: 10 + 1 + 10 = 21.
    EXPECT_EQ(rt.title.size(), 21);
    EXPECT_EQ(rt.title.at(10), sign);
    EXPECT_EQ(rt.title, QStringLiteral("Polar (r, ") + sign + QStringLiteral(") Location"));
    const QStringList p = paragraphs(rt.text);
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(p[0].count(sign), 2);
    EXPECT_EQ(p[1].count(sign), 1);
    const Page origin = xy("mnuHelpXYPolarOriginLocation");
    // One sign in the whole origin text; together with the next check this places it in the first
    // paragraph, as the angle that is zero at the origin.
    EXPECT_EQ(origin.text.count(sign), 1);
    EXPECT_TRUE(paragraphs(origin.text)[0].contains(QStringLiteral("(r=0, ") + sign + QStringLiteral("=0)")));
}

// Holds paragraphs that appear under several topics to one wording, so a change to such a
// paragraph has to reach all the topics compared here. Where topics share only a part, the test
// also checks that the rest differs.
TEST(HelpTopicsTest, SharedParagraphsAreTheSameText)
{
    EXPECT_EQ(paragraphs(xy("mnuHelpXYDraggingIcons").text)[1], paragraphs(xy("mnuHelpXYCrosshairMovement").text)[1]);
    // Line follow side is the point assignment text up to its second paragraph.
    const QString side = xy("mnuHelpXYLineFollowSide").text;
    const QString assign = xy("mnuHelpXYPointAssignmentMethod").text;
    // The four returns are the gap after the second paragraph: line follow side has runs {5},
    // point assignment {5, 4, 5}. Up to that gap the two texts must agree character for character.
    EXPECT_TRUE(assign.startsWith(side + QString(4, QChar(13))));
    EXPECT_NE(xy("mnuHelpXYLineFollowSide").picture, xy("mnuHelpXYPointAssignmentMethod").picture);

    const auto second = [](const Page& p) { return paragraphs(p.text).value(1); };
    const QString cursor = second(graph("mnuHelpGraphLeftCursorRightCursor"));
    EXPECT_EQ(second(graph("mnuHelpGraphCursorMovement")), cursor);
    EXPECT_EQ(second(graph("mnuHelpGraphCursor")), cursor);
    EXPECT_NE(paragraphs(graph("mnuHelpGraphCursor").text)[0],
              paragraphs(graph("mnuHelpGraphLeftCursorRightCursor").text)[0]);
    // Erase Data has three paragraphs, and its third, at index 2, is the second one of Delete.
    EXPECT_EQ(paragraphs(graph("mnuHelpGraphEraseData").text).value(2), second(graph("mnuHelpGraphDelete")));
    EXPECT_EQ(second(graph("mnuHelpGraphDrawLines")), second(graph("mnuHelpGraphDrawPointsAndLines")));
    EXPECT_EQ(second(graph("mnuHelpGraphAdjustXSpacing")), second(graph("mnuHelpGraphAdjustXDataSpacing")));
    // The list: a lead-in ending in three dots and three hyphen lines.
    const QStringList list = second(graph("mnuHelpGraphAdjustXSpacing")).split(CR);
    // Single returns don't part paragraphs, so lead-in and items arrive together as the second
    // paragraph. Splitting at each return gives 1 + 3 = 4 lines, which fits the three 1s in the
    // runs {2, 1, 1, 1}.
    ASSERT_EQ(list.size(), 4);
    EXPECT_TRUE(list[0].endsWith(QLatin1String("...")));
    for (int i = 1; i < 4; ++i)
        EXPECT_TRUE(list[i].startsWith(QLatin1String("- "))) << i;
    // The four tick-mark topics share one pair of paragraphs but name their own icon.
    EXPECT_NE(xy("mnuHelpXYLowestXAxisTickMark").text, xy("mnuHelpXYHighestYAxisTickMark").text);
    EXPECT_EQ(second(xy("mnuHelpXYLowestXAxisTickMark")), second(xy("mnuHelpXYHighestYAxisTickMark")));
}

TEST(HelpTopicsTest, DataLineColourByColourType)
{
    // word is a phrase the first paragraph must contain; null marks a colour type outside 1 to 4,
    // for which a page without text is expected.
    struct Case { int type; const char* picture; const char* word; };
    // Besides the four valid types the list has 0, 5 and -1. Those still get the title and the
    // standard picture; type 4 is the one with another picture.
    const Case cases[] = {{0, "xyHelpDataLine", nullptr},         {1, "xyHelpDataLine", "black or white"},
                          {2, "xyHelpDataLine", "grayscale range"}, {3, "xyHelpDataLine", "colour range"},
                          {4, "xyHelpDataLine2", "background colour"}, {5, "xyHelpDataLine", nullptr},
                          {-1, "xyHelpDataLine", nullptr}};
    const QString shared = paragraphs(xy("mnuHelpXYDataLineColor", 1).text)[1];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const Page p = xy("mnuHelpXYDataLineColor", c.type);
        EXPECT_EQ(p.title, "Data Line Color");
        EXPECT_EQ(p.picture, QLatin1String(c.picture));
        if (!c.word) {
            // Out of range: no text, so the previous topic's text cannot linger.
            EXPECT_TRUE(p.text.isEmpty());
            // The checks below would index into paragraphs that an empty text doesn't have.
            continue;
        }
        const QStringList paras = paragraphs(p.text);
        ASSERT_EQ(paras.size(), 2);
        EXPECT_TRUE(paras[0].contains(QLatin1String("\"Color Icon\"")));
        EXPECT_TRUE(paras[0].contains(QLatin1String(c.word)));
        // Type 4 has a second paragraph of its own, while types 1 to 3 share the one taken from
        // type 1.
        if (c.type == 4)
            EXPECT_NE(paras[1], shared);
        else
            EXPECT_EQ(paras[1], shared);
    }
}

// Covers the two topics whose page depends on the mode. Modes -1, 0 and 11 must give the bare
// title without picture or text; modes 1 to 10 add the mode's name to the title, show the mode's
// picture and have a fixed number of paragraphs.
TEST(HelpTopicsTest, DigitizingDataAndHintsByMode)
{
    const char* const names[] = {"Standard Line", "Intersecting Line", "Cyclic Graph", "Bar Graph/Mass Spec",
                                 "Dashed/Dotted Line", "Contour Plot", "Shapes/Drawings", "Symbols/Scatter Plot",
                                 "(x,y) Digitizing Tablet", "Polar Digitizing Tablet"};
    // Number of hints per mode. Entry 0 is filler, so that the mode itself can be the index.
    const int hintCount[11] = {0, 5, 5, 5, 4, 5, 5, 5, 5, 4, 4};
    // Reference paragraphs for the loop: modes 1, 3, 4, 7 and 8 share the one from mode 1, modes 9
    // and 10 the one from mode 9.
    const QString pausing = paragraphs(xy("mnuHelpXYDigitizingData", 1, 1).text)[1];
    const QString tablet = paragraphs(xy("mnuHelpXYDigitizingData", 1, 9).text)[1];
    // If the two references were equal, the comparisons in the loop would no longer tell the
    // groups apart.
    EXPECT_NE(pausing, tablet);
    for (int mode = -1; mode <= 11; ++mode) {
        SCOPED_TRACE(mode);
        const Page d = xy("mnuHelpXYDigitizingData", 1, mode);
        const Page h = xy("mnuHelpXYHelpfulDigitizingHints", 1, mode);
        if (mode < 1 || mode > 10) {
            EXPECT_EQ(d.title, "Digitizing Data");
            EXPECT_EQ(h.title, "Helpful Digitizing Hints");
            for (const Page* p : {&d, &h}) {
                EXPECT_TRUE(p->picture.isEmpty());
                EXPECT_TRUE(p->text.isEmpty());
            }
            // Leaves before names[mode - 1], which has no entry for these modes.
            continue;
        }
        const QString name = QString::fromLatin1(names[mode - 1]);
        const QString picture = QStringLiteral("xySetupModeButton%1").arg(mode);
        EXPECT_EQ(d.title, QStringLiteral("Digitizing Data | ") + name);
        EXPECT_EQ(h.title, QStringLiteral("Helpful Digitizing Hints | ") + name);
        EXPECT_EQ(d.picture, picture);
        EXPECT_EQ(h.picture, picture);
        EXPECT_TRUE(hasPicture(picture));
        // The inner braces make a list with the single element 2, so the text has two paragraphs.
        // The next line gives count and value instead: five hints have 5 - 1 = 4 gaps of two
        // returns each.
        EXPECT_EQ(runs(d.text), std::vector<int>({2}));
        EXPECT_EQ(runs(h.text), std::vector<int>(hintCount[mode] - 1, 2));
        EXPECT_FALSE(h.text.contains(QChar(10)));
        EXPECT_FALSE(h.text.startsWith(QLatin1String("-")));
        const QString dSecond = paragraphs(d.text)[1];
        // Modes 2, 5 and 6 are in neither group, so their second paragraph must differ from both
        // references.
        const bool sharesPausing = mode == 1 || mode == 3 || mode == 4 || mode == 7 || mode == 8;
        EXPECT_EQ(dSecond == pausing, sharesPausing);
        EXPECT_EQ(dSecond == tablet, mode >= 9);
    }
    EXPECT_EQ(xy("mnuHelpXYHelpfulDigitizingHints", 1, 7).text, xy("mnuHelpXYHelpfulDigitizingHints", 1, 8).text);
    EXPECT_NE(xy("mnuHelpXYHelpfulDigitizingHints", 1, 7).title, xy("mnuHelpXYHelpfulDigitizingHints", 1, 8).title);
    // Mode 4 ends with the pausing hint and has no grid-filter hint.
    const QString bar = xy("mnuHelpXYHelpfulDigitizingHints", 1, 4).text;
    EXPECT_FALSE(bar.contains(QLatin1String("grid line filters")));
    // Index 3 is the fourth of mode 1's five hints; mode 4 has only four, so the same hint is its
    // last.
    EXPECT_EQ(paragraphs(bar).last(), paragraphs(xy("mnuHelpXYHelpfulDigitizingHints", 1, 1).text)[3]);
    // The same hint is the same text in every mode that shows it.
    EXPECT_EQ(paragraphs(xy("mnuHelpXYHelpfulDigitizingHints", 1, 1).text)[0],
              paragraphs(xy("mnuHelpXYHelpfulDigitizingHints", 1, 4).text)[0]);
    EXPECT_EQ(paragraphs(xy("mnuHelpXYHelpfulDigitizingHints", 1, 9).text)[2],
              paragraphs(xy("mnuHelpXYHelpfulDigitizingHints", 1, 10).text)[2]);
    // Modes 9 and 10 differ in their first paragraph only.
    EXPECT_NE(paragraphs(xy("mnuHelpXYDigitizingData", 1, 9).text)[0],
              paragraphs(xy("mnuHelpXYDigitizingData", 1, 10).text)[0]);
    // Settings never change fixed topics.
    EXPECT_EQ(xy("mnuHelpXYAccuracyOfDigitizedData", 4, 11).text, xy("mnuHelpXYAccuracyOfDigitizedData", 1, 1).text);
}

// Works with the label's sizes written out as numbers, without building the page. If the label,
// its font or the button changes, the numbers here have to follow.
TEST(HelpTopicsTest, EveryTextFitsItsLabel)
{
    // The text label is 403 x 387 at 11.5 pt, wrapping words; the tick-mark
    // texts must end above the Time/Date button, 139 pixels below the label's top.
    QFont font = QApplication::font();
    font.setPointSizeF(11.5);
    const QFontMetrics fm(font);
    const auto height = [&](const QString& text) {
        // Carriage returns become line feeds, which QFontMetrics counts as line breaks, so a run
        // of five adds its blank lines to the height.
        QString shown = text;
        shown.replace(QChar(13), QChar(10));
        // The width of 403 makes the words wrap as in the label. The height of 10000 is just a
        // roomy frame; what comes back is the height of the text itself.
        return fm.boundingRect(QRect(0, 0, 403, 10000), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, shown)
            .height();
    };
    // Every distinct page of both tables, all variants included.
    QMap<QString, Page> pages;
    // Each code is looked up at 4 x 10 = 40 settings. For a fixed topic the 40 pages are the same
    // and collapse in the map, while the variants by colour type and by mode get entries of their
    // own.
    for (const QString& c : HelpTopics::xyCodes())
        for (int type = 1; type <= 4; ++type)
            for (int mode = 1; mode <= 10; ++mode) {
                const Page p = *HelpTopics::xyPage(c, type, mode);
                // The key is title plus text, the two things measured below, so pages that differ
                // only in their picture count once.
                pages.insert(p.title + p.text, p);
            }
    for (const QString& c : HelpTopics::graphCodes()) {
        const Page p = *HelpTopics::graphPage(c);
        pages.insert(p.title + p.text, p);
    }
    // A page that asks for the time/date button has only the 139 pixels above it, the others the
    // full 387.
    for (const Page& p : pages)
        EXPECT_LE(height(p.text), p.timeDate ? 139 : 387) << qPrintable(p.title);
    // Titles fit their one-line label (582 pixels at 15 pt bold).
    QFont titleFont = QApplication::font();
    titleFont.setPointSizeF(15);
    // Bold type usually runs wider, so measuring with the plain font could pass a title that
    // doesn't fit.
    titleFont.setBold(true);
    const QFontMetrics tm(titleFont);
    for (const Page& p : pages)
        EXPECT_LE(tm.horizontalAdvance(p.title), 582) << qPrintable(p.title);
}
