// The digitizer's general help topics: codes, titles, pictures and texts.
#include "help/HelpTopics.h"

#include <vector>

namespace HelpTopics {

// Turns one stored literal into page text. joinParagraphs calls it for each paragraph and xyPage
// for each title, so the marker works in both places. Text assembled in other ways, such as the
// hints and the tick mark texts, does not come through here, and a "%A" in it would be shown as
// typed.
QString expandAngle(const char* literal)
{
    // The sign is joined in as a character, never held in a literal.
    QString s = QString::fromUtf8(literal);
    // Replaces each occurrence, with case: "Polar (r, %A) Location" has one, the first paragraph
    // of the same topic has two. 216 is the decimal form of U+00D8. A "%a" would be left alone.
    s.replace(QStringLiteral("%A"), QString(QChar(216)));
    return s;
}

// Joins the paragraphs in the order given. The number in a Para belongs to the gap before it, not
// after it: {a}, {b, 5}, {c} gives a, five carriage returns, b, two carriage returns, c. Two
// carriage returns leave one blank line, five leave four. An empty list gives an empty string.
QString joinParagraphs(std::initializer_list<Para> paras)
{
    QString out;
    // A flag rather than a test for an empty result: if the first paragraph were empty, the second
    // would still get the gap it asks for.
    bool first = true;
    for (const Para& p : paras) {
        // Skips the run of the first paragraph, so a shared paragraph such as kLowerSurface could
        // be moved to the front with its number still in place and the text would not begin with
        // blank lines.
        if (!first)
            out += QString(p.crBefore, QChar(13));
        // Expansion is done paragraph by paragraph, before joining, so a marker cannot come about
        // across the seam of two paragraphs.
        out += expandAngle(p.text);
        first = false;
    }
    return out;
}

namespace {

// Paragraphs several topics share, stored once.
const char* const kMagnifier =
    "For exact alignment, watch the crosshair magnification in the upper right corner of the "
    "digitizing screen.";
// Ends the texts for colour types 1 to 3. Type 4 picks the background instead of the data line and
// therefore has a warning of its own in colorText.
const char* const kDataLineWarning =
    "The chosen data line colour appears in the setup grid at the right side of the screen. A "
    "data line colour that is identified wrongly leads to errors while digitizing.";
// The second paragraph for the automatic modes that have no entry in kModeSecondOwn: 1, 3, 4, 7
// and 8. Modes 2, 5 and 6 need the user's help during the run and replace it with their own
// wording.
const char* const kPausing =
    "As a rule the points are digitized without any action from you. You can pause automatic "
    "digitizing at any time; while it is paused you can digitize further points by hand (space "
    "bar or right mouse click) or erase digitized points. A slower digitizing speed, set from the "
    "\"Options Menu\", makes this easier.";
// The second paragraph for modes 9 and 10, where points are placed by hand and there is no
// automatic run to pause. Both modes share it because the handling of crosshair and mouse is the
// same for (x,y) and polar points.
const char* const kTablet =
    "Place the digitizing crosshair on the wanted spot of the graph with the arrow keys or the "
    "mouse, then store the point with the space bar or the mouse. A click of the left mouse button "
    "only moves the crosshair; a click of the right mouse button moves it and stores the point.";
// First paragraph of "Point Assignment Method" and of "Line Follow Side", so a change of wording
// shows on both pages.
const char* const kUpperSurface =
    "Upper Surface of Line: follows the top surface and subtracts half the flat line thickness to "
    "estimate the middle. For upward peaks.";
// Follows kUpperSurface on the same two pages, each time with five carriage returns before it.
// That number is given in the rows, not here, because the gap belongs to the page and not to the
// paragraph.
const char* const kLowerSurface =
    "Lower Surface of Line: follows the bottom surface and adds half the flat line thickness to "
    "estimate the middle. For downward peaks.";

// The helpful hints, numbered as the modes' lists point to them.
const char* const kHint[22] = {
    nullptr,
    // 1
    "Align the crosshair precisely with the help of the crosshair magnification in the upper right "
    "corner of the digitizing screen, place the axis scaling marks consistently, and check that "
    "the upper and lower vertical limits are placed correctly.",
    // 2
    "Align the crosshair precisely with the help of the crosshair magnification in the upper right "
    "corner of the digitizing screen, and place the axis scaling marks consistently.",
    // 3
    "While you digitize points by hand, use the crosshair magnification in the upper right corner "
    "of the digitizing screen to align the crosshair precisely.",
    // 4
    "After digitizing, look at where the digitized points were drawn to judge whether the graph was "
    "digitized correctly.",
    // 5
    "After digitizing, look at where the digitized points were drawn to see whether every bar "
    "received digitized points.",
    // 6
    "After digitizing, look at where the digitized points were drawn to see whether the data line "
    "was digitized correctly.",
    // 7
    "After digitizing, look at where the digitized points were drawn to see whether each data "
    "point was digitized correctly.",
    // 8
    "After digitizing, look at where the digitized point was drawn to see whether the data point "
    "was digitized correctly.",
    // 9
    "Adjust the digitizing speed in the Options menu, so that pausing and working with the "
    "digitizing become easier.",
    // 10
    "When you use pause bars, place each bar carefully at an intersection point.",
    // 11
    "Make sure that enough points were obtained at the end points of the cycle; add points in "
    "\"Manual Mode\" where needed.",
    // 12
    "Choose the bar graph conversion parameters carefully when the raw data are converted to bar "
    "graph data.",
    // 13
    "Choose the vertical search window size carefully, so that the curve of interest is digitized "
    "correctly.",
    // 14
    "Watch the current data line side and direction closely: both change during the scan each time "
    "a gap in the data is met.",
    // 15
    "Choose the vertical search window size carefully, so that the line of interest is digitized "
    "correctly.",
    // 16
    "Choose the upper right and lower left limits carefully, so that the right data is digitized.",
    // 17
    "Use the pause feature to digitize difficult regions by hand or to erase wrong data points.",
    // 18
    "Use the grid line filters where needed.",
    // 19
    "Take care: raster scanned data is not vectorized.",
    // 20
    "Automatic x increments help when you digitize continuous curves by hand.",
    // 21
    "Make sure that the right choice between degrees and radians was made in the setup.",
};

// Indexed directly by the digitizing mode, 1 to 10, which is why element 0 is null and the size is
// 11. kModeFirst, kModeSecondOwn and the lists in hintsText use the same index, and so does the
// number in the picture name that xyPage builds. A mode that is moved or added has to be changed
// in all of them together.
const char* const kModeName[11] = {nullptr,
                                   "Standard Line",
                                   "Intersecting Line",
                                   "Cyclic Graph",
                                   "Bar Graph/Mass Spec",
                                   "Dashed/Dotted Line",
                                   "Contour Plot",
                                   "Shapes/Drawings",
                                   "Symbols/Scatter Plot",
                                   "(x,y) Digitizing Tablet",
                                   "Polar Digitizing Tablet"};

// The opening paragraph of the "Digitizing Data" topic for each mode, which tells what the mode
// does; what the user does meanwhile is left to the second paragraph. Elements 1 to 10 must all be
// present, since modeText uses them without a null test.
const char* const kModeFirst[11] = {
    nullptr,
    // 1
    "This mode digitizes automatically by tracking a generally continuous curve. Once the axis "
    "setup parameters are defined, the system follows the data curve by itself and extracts (x,y) "
    "values along it.",
    // 2
    "This mode digitizes one data line automatically, following the curve until it crosses another "
    "curve. Once the axis setup parameters are defined, the system follows the initial data curve "
    "until it meets an intersection point.",
    // 3
    "This mode follows one surface of a cyclic graph automatically and then turns back along its "
    "other surface. Once the axis setup parameters are defined, the system follows the initial data "
    "surface, extracting (x,y) values along the curve; at the endpoint it reverses both its line "
    "follow side and its line follow direction.",
    // 4
    "This mode digitizes values automatically along the surface of a vertical bar graph. Once the "
    "axis setup parameters are defined, the system follows the data surface, extracts (x,y) values "
    "and lets you convert them into quantized bar graph values that you define.",
    // 5
    "This mode automatically digitizes data lines drawn dashed or dotted. Following such broken "
    "curves automatically is normally hard, since nearby curves may interfere; the system lessens "
    "this by limiting the vertical search window.",
    // 6
    "This mode digitizes data lines automatically along a reversible continuous surface, such as "
    "the lines of a contour plot.",
    // 7
    "This mode digitizes automatically by a raster scan of a whole defined rectangular region and "
    "extracts the (x,y) values of every data pixel inside it. Because of the raster scan it yields "
    "large numbers of points that are not vectorized.",
    // 8
    "This mode extracts individual data points automatically by a raster scan of a whole defined "
    "rectangular region, keeping one (x,y) value for the centre of each group of touching data "
    "pixels inside it. Because of the raster scan the points are not vectorized.",
    // 9
    "This mode lets you digitize (x,y) points by hand: place the crosshair anywhere on the graph "
    "with the keyboard or the mouse and digitize that point. It works much like an (x,y) "
    "digitizing tablet.",
    // 10
    "This mode lets you digitize points in polar coordinates by hand: place the crosshair anywhere "
    "on the graph with the keyboard or the mouse and digitize that point. It works much like a "
    "digitizing tablet.",
};

// Second paragraphs that belong to one mode alone. A null element is not a gap but a choice:
// modeText then takes kPausing. The nulls have to be counted with care, as they hold the three
// texts at indexes 2, 5 and 6; one null too few would shift a text to the wrong mode without any
// message from the compiler.
const char* const kModeSecondOwn[11] = {
    nullptr, nullptr,
    // 2
    "Up to the intersection point you normally do nothing. There the system pauses and enters "
    "\"Manual Mode\": add data by hand (space bar or right mouse button), move the crosshair across "
    "the intersection region, then resume automatic digitizing.",
    nullptr, nullptr,
    // 5
    "The mode is semi-automatic and needs your help: hold the right mouse button down and move the "
    "mouse cursor roughly along the wanted data line. This limits the vertical search window so "
    "that the system follows that curve. You can pause digitizing to digitize further points by "
    "hand (space bar or right mouse click) or to erase digitized points.",
    // 6
    "The mode is semi-automatic and needs your help: hold the right mouse button down and move the "
    "mouse cursor roughly along the wanted contour line in the direction shown. Where the data has "
    "a gap, the system reverses its line follow direction and line follow side by itself. You can "
    "pause digitizing to digitize further points by hand (space bar or right mouse click) or to "
    "erase digitized points.",
    nullptr, nullptr, nullptr, nullptr,
};

// The text of the "Digitizing Data" topic for one mode. The mode is used as an index with no check
// here, so it must lie within 1 to 10; xyPage tests this before it calls.
QString modeText(int mode)
{
    // The tests run from left to right. Mode 9 or 10 takes kTablet at once, and kModeSecondOwn is
    // not looked at, so a text stored there at index 9 or 10 would have no effect. Mode 5 fails
    // the first test, finds its own text and takes it. Mode 4 fails the first test, finds null and
    // falls back to kPausing.
    const char* second = mode >= 9 ? kTablet : kModeSecondOwn[mode] ? kModeSecondOwn[mode] : kPausing;
    // Neither paragraph gives a number, so the usual two carriage returns stand between them.
    return joinParagraphs({{kModeFirst[mode]}, {second}});
}

// The text of the "Helpful Digitizing Hints" topic for one mode. Like modeText it relies on xyPage
// to keep the mode within 1 to 10.
QString hintsText(int mode)
{
    // For each mode the numbers of its hints in kHint, in the order they are shown, which need not
    // be ascending: mode 9 shows 2, 8, 3, 20. The numbers select the text and do not appear on the
    // page. Each must lie within 1 to 21, as kHint[0] is null and there is no check on access.
    // Hints renumbered in kHint have to be renumbered here as well. Element 0 is an empty list
    // that only keeps the index equal to the mode.
    static const std::vector<int> lists[11] = {{},
                                               {1, 4, 9, 17, 18},
                                               {1, 4, 10, 17, 18},
                                               {1, 4, 11, 17, 18},
                                               {1, 5, 12, 17},
                                               {2, 6, 13, 17, 18},
                                               {2, 14, 15, 17, 18},
                                               {2, 7, 16, 17, 19},
                                               {2, 7, 16, 17, 19},
                                               {2, 8, 3, 20},
                                               {2, 8, 3, 21}};
    QString out;
    // For mode 4 this visits 1, 5, 12 and 17: four hints with three gaps between them.
    for (int h : lists[mode]) {
        // Puts the gap before each hint except the first, so the text neither begins nor ends with
        // blank lines. Testing the result for emptiness is enough here because each listed hint
        // has text.
        if (!out.isEmpty())
            out += QString(2, QChar(13));
        // Converted directly, without expandAngle, as no hint contains the angle marker. A hint
        // that needed it would have to go through that function.
        out += QString::fromUtf8(kHint[h]);
    }
    return out;
}

// The text of the "Data Line Color" topic. Types 1, 2 and 3 give the same instructions and differ
// in the last sentence, which names what is accepted as data: black or white, a grayscale range or
// a colour range. Common wording changed in one of them has to be changed in the other two.
QString colorText(int colorType)
{
    switch (colorType) {
    case 1:
        return joinParagraphs({{"Move the \"Color Icon\" so that it lies exactly over the colour of the data "
                                "line; the crosshair magnification in the upper right corner of the "
                                "digitizing screen helps with exact alignment. This step identifies the "
                                "black or white colour that the system accepts as data."},
                               {kDataLineWarning}});
    case 2:
        return joinParagraphs({{"Move the \"Color Icon\" so that it lies exactly over the colour of the data "
                                "line; the crosshair magnification in the upper right corner of the "
                                "digitizing screen helps with exact alignment. This step identifies the "
                                "grayscale range that the system accepts as data."},
                               {kDataLineWarning}});
    case 3:
        return joinParagraphs({{"Move the \"Color Icon\" so that it lies exactly over the colour of the data "
                                "line; the crosshair magnification in the upper right corner of the "
                                "digitizing screen helps with exact alignment. This step identifies the "
                                "colour range that the system accepts as data."},
                               {kDataLineWarning}});
    // The opposite case: the icon goes on the background, and the picked colour is what the system
    // leaves out. Both paragraphs therefore differ from the other types. xyPage makes the matching
    // exception for the picture, so the two tests for type 4 belong together.
    case 4:
        return joinParagraphs(
            {{"Move the \"Color Icon\" so that it lies exactly over the background colour of the image; "
              "the crosshair magnification in the upper right corner of the digitizing screen helps "
              "with exact alignment. This step identifies the background colour, which the system "
              "leaves out and never accepts as data."},
             {"The chosen background colour appears in the setup grid at the right side of the "
              "screen. A background colour that is identified wrongly leads to errors while "
              "digitizing."}});
    // Any other number gives an empty text. The page is still filled with it, which clears the
    // text of the topic shown before.
    default:
        return {};
    }
}

// Shared by the four axis tick mark topics, which differ in the name of the icon and the mark it
// belongs on. The mark is worded to fit into the middle of the sentence, so it begins with a small
// "the" and has no full stop.
QString tickText(const char* icon, const char* mark)
{
    // Both values go in with one arg() call, which fills %1 and %2 in a single pass; text put in
    // for %1 is not searched for further markers. With "Y max Icon" the sentence begins: Move the
    // "Y max Icon" exactly over the highest (top) scaling mark of the Y axis, a mark of known
    // value.
    const QString first = QStringLiteral("Move the \"%1\" exactly over %2, a mark of known value, not "
                                         "the data line. The crosshair magnification at the upper right "
                                         "helps you align it.")
                              .arg(QLatin1String(icon), QLatin1String(mark));
    // The usual gap of two carriage returns is added by hand, since the first paragraph is a
    // finished QString and joinParagraphs takes literals.
    return first + QString(2, QChar(13)) +
           QStringLiteral("Wrong scaling marks make the values inaccurate; for best accuracy, centre "
                          "the icon on the mark.");
}

// Tells xyPage where the picture and text of a row come from. Fixed and Tick take them from the
// row itself, and Tick also turns on the time and date help. ColorType derives them from the data
// line colour setting, ScanMode and Hints from the digitizing mode. A new value needs a case in
// xyPage: the switch there has no default, so a row with an unhandled rule would yield a page with
// nothing but its title.
enum class Rule { Fixed, ColorType, ScanMode, Hints, Tick };

// One row of the digitizer topic table. Unlike the rows of the graph editor, these may hold null
// pointers, and rule decides which members can be used.
struct Topic {
    // The search key, matched exactly and with case. The first row that matches wins, so a code
    // must not stand in two rows.
    const char* code;
    // Goes through expandAngle, so it may contain "%A", as the title of the polar location topic
    // does. For the topics that depend on the mode, xyPage appends the name of the mode.
    const char* title;
    // A picture getter name, or null in the ScanMode and Hints rows, whose picture name is made
    // from the mode number. Fixed and Tick rows need one if their page is to show a picture.
    const char* picture;
    Rule rule;
    // Must be set in Fixed and Tick rows, where xyPage calls it without a test. It is null in the
    // rows of the other three rules, whose texts need a setting that a function without parameters
    // cannot receive.
    QString (*text)();
};

// Takes any number of paragraphs, each in braces and optionally with its run of carriage returns,
// as in {kLowerSurface, 5}. The commas inside and between the braces would count as argument
// separators for a macro with fixed parameters; __VA_ARGS__ passes them all through. The lambda
// captures nothing, which it must not do if it is to convert to the pointer in Topic.
#define TEXT(...) [] { return joinParagraphs({__VA_ARGS__}); }

// Both xyPage and xyCodes read this table, so one new row makes a topic known to both. The tick
// mark rows wrap tickText in small lambdas, because text takes no arguments and the icon and mark
// have to be supplied on the spot.
const std::vector<Topic>& table()
{
    // Filled once, on the first call. The rows hold pointers to literals and functions; the page
    // texts themselves are put together later, when a topic is asked for.
    static const std::vector<Topic> topics = {
        {"mnuHelpXYDraggingIcons", "Dragging Icons", "xyHelpDragging", Rule::Fixed,
         TEXT({"To move a setup icon, press the left mouse button on it and drag it while you hold the "
               "button. With the left button still held down, the arrow keys (or Shift+arrow keys) move "
               "the icon for fine positioning."},
              {kMagnifier})},
        {"mnuHelpXYCrosshairMovement", "Crosshair Movement", "xyHelpCrosshair", Rule::Fixed,
         TEXT({"A left mouse click moves the crosshair to the place clicked. The arrow keys also move it "
               "in fine steps, and Shift+arrow keys in coarse steps."},
              {kMagnifier})},
        {"mnuHelpXYDataLineColor", "Data Line Color", "xyHelpDataLine", Rule::ColorType, nullptr},
        {"mnuHelpXYGridLineColor", "Grid Line Color", "xyHelpGridLine", Rule::Fixed,
         TEXT({"Move the \"Data Icon\" exactly over the data line colour, which identifies the intensity "
               "of the data line, and the \"Grid Icon\" exactly over a major grid line, which identifies "
               "the intensity of the grid lines. The crosshair magnification in the upper right corner "
               "of the digitizing screen helps with exact alignment."},
              {"Data line or grid line intensities that are identified wrongly lead to errors in "
               "following the data line while digitizing."})},
        {"mnuHelpXYLowestXAxisTickMark", "Lowest X Axis Tick Mark", "xyHelpXmin", Rule::Tick,
         [] { return tickText("X min Icon", "the lowest (leftmost) scaling mark of the X axis"); }},
        {"mnuHelpXYHighestXAxisTickMark", "Highest X Axis Tick Mark", "xyHelpXmax", Rule::Tick,
         [] { return tickText("X max Icon", "the highest (rightmost) scaling mark of the X axis"); }},
        {"mnuHelpXYLowestYAxisTickMark", "Lowest Y Axis Tick Mark", "xyHelpYmin", Rule::Tick,
         [] { return tickText("Y min Icon", "the lowest (bottom) scaling mark of the Y axis"); }},
        {"mnuHelpXYHighestYAxisTickMark", "Highest Y Axis Tick Mark", "xyHelpYmax", Rule::Tick,
         [] { return tickText("Y max Icon", "the highest (top) scaling mark of the Y axis"); }},

        {"mnuHelpXYPolarOriginLocation", "Polar Origin Location", "xyHelpOrigin", Rule::Fixed,
         TEXT({"Place the \"Origin Icon\" exactly over the origin of the polar coordinate system, the "
               "point (r=0, %A=0). The crosshair magnification in the upper right corner of the "
               "digitizing screen helps with precise alignment."},
              {"Take care: scaling marks that are identified wrongly make the values of the digitized "
               "data inaccurate."})},
        {"mnuHelpXYPolarrthetaLocation", "Polar (r, %A) Location", "xyHelpRTheta", Rule::Fixed,
         TEXT({"Place the \"(r, %A) Icon\" exactly over an axis point or a data point whose (r, %A) value "
               "you know. The crosshair magnification in the upper right corner of the digitizing "
               "screen helps with precise alignment."},
              {"Take care: scaling marks that are identified wrongly make the values of the digitized "
               "data inaccurate. Proper scaling needs a scaling point whose (r, %A) location has both a "
               "horizontal and a vertical component."})},
        {"mnuHelpXYTiltedGraph", "Tilted Graph", "xyHelpTilt", Rule::Fixed,
         TEXT({"The system corrects the digitized data of graphs that are slightly tilted, that is images "
               "whose axes are not parallel to the edges of the image. A tilt of more than 5 degrees may "
               "cause errors in the digitized data: scan such a graph again, or rotate it into proper "
               "alignment with your scanner or image-processing software."},
              {"Although tilt is corrected, a graph with no tilt or a very small one gives the most "
               "accurate and most symmetric digitized data. For accurate results the axis lines must be "
               "orthogonal, at right angles to each other."})},
        {"mnuHelpXYUpperVerticalLimit", "Upper Vertical Limit", "xyHelpULim", Rule::Fixed,
         TEXT({"Place the \"Upper Limit Icon\" at a height slightly ABOVE the highest point of the data "
               "curve. This sets the upper vertical limit beyond which the system does not search."},
              {"Set too high, the icon may let the system wrongly follow another data line or the upper "
               "axis line. Set too low, it makes the system wrongly ignore the part of the data line "
               "above the limit."})},
        {"mnuHelpXYLowerVerticalLimit", "Lower Vertical Limit", "xyHelpLLim", Rule::Fixed,
         TEXT({"Place the \"Lower Limit Icon\" at a height slightly BELOW the lowest point of the data "
               "curve. This sets the lower vertical limit beyond which the system does not search."},
              {"Set too low, the icon may let the system wrongly follow another data line or the lower "
               "axis line. Set too high, it makes the system wrongly ignore the part of the data line "
               "below the limit."})},
        {"mnuHelpXYFlatSpot", "Flat Spot", "xyHelpFlat", Rule::Fixed,
         TEXT({"Place the \"Flat Spot Icon\" at a height slightly ABOVE a fairly flat part of the data "
               "line. This step measures the flat line thickness of the data curve, so that the middle "
               "of the line can be estimated as well as possible while digitizing. The icon must lie "
               "above the data line whose colour matches the selected \"Data Line Color\"."},
              {"Placed over a steep part of the line, the icon measures too great a thickness, which "
               "gives a vertical shift error in the digitized data."},
              {"Where the data line has no flat part, place the icon above a flat part of any horizontal "
               "line of similar thickness and colour."},
              {"Pressing the Esc key while you position the \"Flat Spot Icon\" turns the line thickness "
               "correction off, or on again."})},
        {"mnuHelpXYFlatSpotGrid", "Flat Spot Grid", "xyHelpFlatGrid", Rule::Fixed,
         TEXT({"Place the \"Flat Grid Icon\" at a height slightly ABOVE a flat part of a major grid line. "
               "This step measures the thickness of the grid lines, so that they can be told apart from "
               "the data line while digitizing."})},
        {"mnuHelpXYLowerLeftCorner", "Lower Left Corner", "xyHelpLLeft", Rule::Fixed,
         TEXT({"The \"Lower Left Icon\" marks the lower left corner of the area to be raster scanned. "
               "Place it slightly BELOW the lowest point and slightly to the LEFT of the leftmost point "
               "to be scanned."})},
        {"mnuHelpXYUpperRightCorner", "Upper Right Corner", "xyHelpURight", Rule::Fixed,
         TEXT({"The \"Upper Right Icon\" marks the upper right corner of the area to be raster scanned. "
               "Place it slightly ABOVE the highest point and slightly to the RIGHT of the rightmost "
               "point to be scanned."})},
        {"mnuHelpXYBeginTheScan", "Begin Digitizing", "xyHelpBegin", Rule::Fixed,
         TEXT({"Place the \"Begin Icon\" where digitizing is to begin: at the leftmost point to digitize "
               "when the current \"Line Follow Direction\" is \">>> Left to Right >>>\", and at the "
               "rightmost point when it is \"<<< Right to Left <<<\"."})},
        {"mnuHelpXYEndTheScan", "End Digitizing", "xyHelpEnd", Rule::Fixed,
         TEXT({"Place the \"End Icon\" where digitizing is to end: at the rightmost point to digitize "
               "when the current \"Line Follow Direction\" is \">>> Left to Right >>>\", and at the "
               "leftmost point when it is \"<<< Right to Left <<<\"."})},
        {"mnuHelpXYPauseBars", "Pause Bars", "xyHelpPause", Rule::Fixed,
         TEXT({"Place the \"Pause Icon\" exactly over the point of the data line where the system is to "
               "pause during automatic line following. You can insert at most 10 pause bars."},
              {"You can also pause automatic digitizing at any moment, and resume it, by clicking the "
               "\"Pause\" button while it runs."})},
        {"mnuHelpXYLineSideDivider", "Line Side Divider", "xyHelpDivider", Rule::Fixed,
         TEXT({"Place the \"Line Side Icon\", the red and blue icon with arrows, where the system is to "
               "switch the \"Line Follow Side\" by itself: where the line lies above the icon the system "
               "follows the upper surface of the line, and where it lies below the icon, the lower "
               "surface."})},

        {"mnuHelpXYDigitizingData", "Digitizing Data", nullptr, Rule::ScanMode, nullptr},
        {"mnuHelpXYHelpfulDigitizingHints", "Helpful Digitizing Hints", nullptr, Rule::Hints, nullptr},
        {"mnuHelpXYAccuracyOfDigitizedData", "Accuracy of Digitized Data", "xyHelpAccuracy", Rule::Fixed,
         TEXT({"How accurate digitized data is can vary widely with many factors. Sources of error "
               "include, among others, the quality of the scan, the drawing quality of the graph itself, "
               "the accuracy of the axis setup, varying pen thicknesses, overlapping symbols or stray "
               "marks, and errors made by the user."},
              {"With a good image and a proper setup, digitized values as a rule lie within 1 to 2 "
               "scanner units of the true values, that is 1/300 to 2/300 inch for an image of 300 dpi. "
               "On very sharp peaks the accuracy drops to about half of an ideal line thickness, because "
               "the width of the line changes on such peaks."})},

        {"mnuHelpXYPointAssignmentMethod", "Point Assignment Method", "xySetupHelpLineSide", Rule::Fixed,
         TEXT({kUpperSurface},
              {kLowerSurface, 5},
              {"Variable Surface of Line: top surface above a threshold, bottom below it. For up and "
               "down peaks.",
               4},
              {"Both Surfaces (Mid-Line): their average. Warning: as line widths overlap, peaks may "
               "shrink a lot.",
               5})},
        {"mnuHelpXYManualPointAssignment", "Manual Point Assignment", "xySetupHelpManual", Rule::Fixed,
         TEXT({"Crosshair Position (Single Point Click): each press of the space bar, or of the right "
               "mouse button, digitizes one (x,y) point at the current crosshair position."},
              {"Crosshair Position (Multi-Point Drag): a series of (x,y) points is digitized while you "
               "hold the right mouse button down and drag the mouse cursor.",
               5},
              {"Center of Gravity (Symbol): a press of the space bar, or of the right mouse button, "
               "digitizes one (x,y) point, the mean position of the data pixels inside a raster search "
               "box. The \"Search Window\" setting gives the size of that box.",
               4})},
        {"mnuHelpXYBarGraphType", "Bar Graph Type", "xySetupHelpBar", Rule::Fixed,
         TEXT({"Upward Bars: the top surface of the bars of a vertical bar graph is followed."},
              {"Downward Bars: the bottom surface of the bars of a vertical bar graph is followed.", 6},
              {"Up and Down Bars: the top surface is followed where a bar's value lies above a threshold "
               "that you define, and the bottom surface where it lies below that threshold.",
               5})},
        {"mnuHelpXYLineFollowSide", "Line Follow Side", "xyHelpLineSide", Rule::Fixed,
         TEXT({kUpperSurface}, {kLowerSurface, 5})},
        {"mnuHelpXYLineFollowDirection", "Line Follow Direction", "xySetupHelpLineDir", Rule::Fixed,
         TEXT({">>> Left to Right >>>: the data points are digitized from left to right across the "
               "image. The end point you set must lie to the right of the begin point you set."},
              {"<<< Right to Left <<<: the data points are digitized from right to left across the "
               "image. The end point must lie to the left of the begin point.",
               5})},
        {"mnuHelpXYAutomaticXIncrements", "Automatic X Increments", "xySetupHelpManualAutoX", Rule::Fixed,
         TEXT({"On: after each point you digitize by hand, the manual digitizing crosshair moves on by one "
               "resolution unit in the current direction."},
              {"Off: the manual digitizing crosshair stays where it is after each point you digitize by "
               "hand.",
               5})},
        {"mnuHelpXYChangeLineSideAndDirection", "Change Line Side and Direction", "xyHelpChangeBoth",
         Rule::Fixed,
         TEXT({"This option reverses the line follow side and the line follow direction both at once."},
              {"The \"Option Help\" menu explains the line side and line direction options in detail."})},
        {"mnuHelpXYClearPauseBars", "Clear Pause Bars", "xyHelpClearPause", Rule::Fixed,
         TEXT({"This option removes all current pause bars, the bars that serve for digitizing "
               "intersecting curves."})},

        {"mnuHelpXYAdjustXDataSpacing", "Adjust X Data Spacing", "xyHelpAdjust", Rule::Fixed,
         TEXT({"Digitizing converts the scanner's pixel units into your scaled units, so the X spacing of "
               "the digitized points can look arbitrary. You can adjust the spacing by fitting the "
               "digitized points with either a cubic spline or a linear fit."},
              {"The X data spacing is adjusted in the graph editor, the \"Graphing Screen\"."})},

        {"mnuHelpXYSetDigitizingSpeed", "Set Digitizing Speed", "xySetupHelpSpeed", Rule::Fixed,
         TEXT({"Fast: the faster digitizing speeds give results identical to those of the slower "
               "speeds, but at their rapid pace you may find it hard to work with the digitizing: "
               "pausing, backing up, erasing data points, manual digitizing and the like."},
              {"Slow: the slower speeds give results identical to those of the faster speeds and, "
               "being slower, make that same work (pausing, backing up, erasing data points, manual "
               "digitizing and the like) easier.",
               11})},
        {"mnuHelpXYSetMainImageView", "Set Main Image View", "xySetupHelpView", Rule::Fixed,
         TEXT({"Maintain Aspect Ratio: this view keeps the aspect ratio of the image unchanged in the "
               "main image viewing area. The image may then not fill the whole area, but you can zoom it "
               "to make it larger within the area. Note that automatic digitizing may be slower while "
               "the image is zoomed."},
              {"Stretch to Fit: this view stretches the image to fill the whole main viewing window and "
               "so uses all of the viewing area. Some images may look distorted, but the stretching does "
               "not change the digitized data values."})},
        {"mnuHelpXYSetDigitizingResolution", "Set Digitizing Resolution", "xyHelpResolution", Rule::Fixed,
         TEXT({"This option changes the digitizing resolution that the system currently uses."},
              {"The default resolution is 1 scanner unit; you can set it anywhere from 1 to 10 scanner "
               "units. The resolution directly affects how many data points are digitized. For example, "
               "a curve 10 inches long, scanned at 300 dpi, yields 3000 data points when digitized at a "
               "resolution of 1 scanner unit."},
              {"As a rule, the most useful way to adjust the resolution is to digitize at the highest "
               "resolution setting, 1, and then to use \"Adjust X Data Spacing\" in the \"Graphing "
               "Screen\", which fits the digitized points with a cubic spline or a linear fit."})},
        {"mnuHelpXYSetDataEraserSize", "Set Data Eraser and Data Shifter Size", "xyHelpEraser", Rule::Fixed,
         TEXT({"This option changes the size of the eraser for digitized data and of the vertical data "
               "shifter."},
              {"The eraser deletes stray points that automatic digitizing wrongly picked up."},
              {"The vertical data shifter adjusts the vertical position of selected digitized data "
               "points."})},
        {"mnuHelpXYSetVerticalSearchWindowSize", "Set Vertical Search Window Size", "xyHelpVertWindow",
         Rule::Fixed,
         TEXT({"This option changes the size of the vertical search window that the system uses when it "
               "follows dashed/dotted graphs or contour plots."},
              {"The setting fixes the vertical limits beyond which the system does not search for data. "
               "Set properly, it keeps the system on the curve of interest, so that it neither jumps to "
               "another curve nor skips data."})},
        {"mnuHelpXYSetSymbolSearchWindowSize", "Set Symbol Search Window Size", "xyHelpSymbolWindow",
         Rule::Fixed,
         TEXT({"This option changes the size of the symbol search window that the system uses in manual "
               "mode (symbols)."},
              {"The setting is the size of the square raster region in which the system averages the data "
               "pixels to obtain a single data value."})},
        {"mnuHelpXYSetDataLineColor", "Set Data Line Color", "xyHelpLineColor", Rule::Fixed,
         TEXT({"This option changes or sets the pixel colour that the system currently accepts as data."},
              {"It is useful for picking out one particular coloured data line to digitize."})},
        {"mnuHelpXYSetScreenColors", "Set Screen Colors", "xyHelpColors", Rule::Fixed,
         TEXT({"This option changes the current screen colours."},
              {"You can adjust the crosshair colour, the colour of digitized points and the size of "
               "digitized points. These display options make the digitizing crosshair and the data "
               "points easier to see on the digitizing screen."})},
        {"mnuHelpXYRelocateSetupIcons", "Relocate Setup Icons", "xyHelpDragging", Rule::Fixed,
         TEXT({"This option lets you drag any of the \"Setup Icons\" to new locations."},
              {"This is useful for redefining the data line colour, setting new axis values and the "
               "like."})},
        {"mnuHelpXYSlideAllAxisSetupIcons", "Slide All Axis Setup Icons", "xyHelpSlide", Rule::Fixed,
         TEXT({"This option moves all current setup icons, together with the location settings that belong "
               "to them, in the direction you choose."},
              {"It is especially useful together with the \"Save/Load Axis Setup Parameters\" option: "
               "several graphs with similar axes are digitized easily by saving and loading the axis "
               "setup parameters and then sliding the axis setup icons to make up for shifts that may "
               "have come about during scanning."})},

        {"mnuHelpXYCurrentSettingsAndImageInfo", "Current Settings and Image Info", "xyHelpInfo", Rule::Fixed,
         TEXT({"This option displays the digitizing and setup options currently chosen, together with "
               "information about the current image."})},
        {"mnuHelpXYCopyScreenImage", "Copy Screen Image to Clipboard", "xyHelpScreen", Rule::Fixed,
         TEXT({"This option copies the current digitizing screen image to the clipboard, from where you "
               "can paste it into another program (a word processor, a graphics program and the like)."})},
        {"mnuHelpXYSaveCurrentxyData", "Save Current (x,y) Data", "xyHelpSave", Rule::Fixed,
         TEXT({"This option saves the current digitized (x,y) data to a standard data file, or to the "
               "clipboard."},
              {"Other programs, such as spreadsheets and data-analysis or graphics software, can then "
               "read the saved file."})},
        {"mnuHelpXYClearCurrentxyData", "Clear Current (x,y) Data", "xyHelpClear", Rule::Fixed,
         TEXT({"This option clears the current digitized (x,y) data from memory."},
              {"Use it to clear data you have already saved, so that you can digitize more data on the "
               "same image, or to delete wrong data before you go back to digitizing."})},
        {"mnuHelpXYSaveAxisSetupParameters", "Save Axis Setup Parameters", "xyHelpSaveAxis", Rule::Fixed,
         TEXT({"This option saves the current axis setup parameters, such as Xmin and Xmax."},
              {"With the axis settings saved, you can digitize the current image, or a similar one, later "
               "without defining all of the axis and digitizing settings again."})},
        {"mnuHelpXYLoadAxisSetupParameters", "Load Axis Setup Parameters", "xyHelpLoadAxis", Rule::Fixed,
         TEXT({"This option loads axis setup parameters saved earlier, such as Xmin and Xmax."},
              {"The loaded settings let you digitize an earlier image again, or a similar image, without "
               "defining all of the axis and digitizing settings again."})},
    };
    // The vector is static, so the reference stays good after the return and no rows are copied.
    return topics;
}

#undef TEXT

} // namespace

// Finds the row of the code and fills a Page according to its rule. The two settings come in as
// parameters, so the function reads no global state and the same arguments give the same page.
// ShowXYTopic passes the current settings. For a Fixed or Tick topic both are ignored, and their
// values do not matter.
std::optional<Page> xyPage(const QString& code, int colorType, int scanMode)
{
    // A plain search from the top. Each row that does not match is skipped, and the first that
    // does ends the loop with a return.
    for (const Topic& t : table()) {
        if (code != QLatin1String(t.code))
            continue;
        // Begins with empty strings and timeDate false. Whatever the switch does not set stays
        // that way, which is what makes a page with a title alone possible when a setting is out
        // of range.
        Page page;
        // Set before the switch because each rule needs it and the mode topics add to it further
        // down.
        page.title = expandAngle(t.title);
        // Lists each value of Rule without a default, so a compiler that checks switches over
        // enumerations can point out a value that was added and not handled.
        switch (t.rule) {
        case Rule::Fixed:
        // Shares the branch with Fixed, since picture and text come from the row in both cases;
        // the one difference is the flag set at its end.
        case Rule::Tick:
            page.picture = QString::fromLatin1(t.picture);
            page.text = t.text();
            // True for the four axis tick mark topics and false for the Fixed ones. ShowXYTopic
            // reacts by showing the time and date button, which it has hidden beforehand.
            page.timeDate = t.rule == Rule::Tick;
            break;
        case Rule::ColorType:
            // Type 4, the background colour, has its own picture. Other numbers get the usual one,
            // even those outside 1 to 4, for which colorText returns no text: such a page has a
            // title and a picture but an empty text.
            page.picture = QString::fromLatin1(colorType == 4 ? "xyHelpDataLine2" : "xyHelpDataLine");
            page.text = colorText(colorType);
            break;
        case Rule::ScanMode:
        case Rule::Hints:
            // Guards the arrays of 11 elements that are indexed by the mode here and in modeText
            // and hintsText. Mode 0 would reach null pointers, and 11 or a negative number would
            // read outside the arrays. When the test fails, the page keeps its plain title, with
            // no picture and no text.
            if (scanMode >= 1 && scanMode <= 10) {
                // The mode number is part of the getter name: mode 3 gives "xySetupModeButton3".
                // "Digitizing Data" and "Helpful Digitizing Hints" thus show the same picture for
                // the same mode.
                page.picture = QStringLiteral("xySetupModeButton%1").arg(scanMode);
                // For mode 3 the title "Digitizing Data" becomes "Digitizing Data | Cyclic Graph".
                // This has to be an addition to the title set above, which tells the two mode
                // topics apart.
                page.title += QStringLiteral(" | ") + QString::fromLatin1(kModeName[scanMode]);
                // The one point where the two rules differ: the description of the mode or its
                // list of hints.
                page.text = t.rule == Rule::ScanMode ? modeText(scanMode) : hintsText(scanMode);
            }
            break;
        }
        return page;
    }
    // Reached when no row matches, as with an empty code or a code of the graph editor. This
    // differs from a setting out of range, which still gives a page: here ShowXYTopic starts the
    // closing timer.
    return std::nullopt;
}

// Gives the codes in row order. As they are taken from table(), each one is sure to be found by
// xyPage.
const QStringList& xyCodes()
{
    // Built by a lambda that runs on the first call and not again. It calls table() itself, so the
    // rows exist by then, whichever of the two functions is used first.
    static const QStringList codes = [] {
        QStringList l;
        for (const Topic& t : table())
            l << QString::fromLatin1(t.code);
        return l;
    }();
    // Returned by reference to the static list; a caller that wants to change it has to make a
    // copy.
    return codes;
}

} // namespace HelpTopics
