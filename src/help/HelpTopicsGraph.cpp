// The graph editor's general help topics: codes, titles, pictures and texts.
#include "help/HelpTopics.h"

#include <vector>

namespace HelpTopics {

namespace {

// Paragraphs several topics share, stored once.
const char* const kCursorOrder =
    "Neither cursor can pass the other in the order of the data array, so the cursors do not work "
    "properly on data that is not sorted. The \"Sort\" button at the bottom of the graph window sorts "
    "the data.";
// Closes the two topics about removing points, "Delete" and "Erase Data". The quoted menu text is
// also the title of the mnuHelpGraphUndoMostRecentPointDelete row below, so new wording there has
// to be repeated here.
const char* const kUndoDelete =
    "A deleted point comes back with \"Undo Most Recent Point Delete\" in the Options menu.";
// Second paragraph of "Draw Lines" and "Draw Points and Lines". "Draw Points" does without it,
// since a plot that joins nothing does not depend on the order of the data.
const char* const kLinesNeedOrder =
    "The lines come out right only when the X values are in sequence; the \"Sort Data\" button puts "
    "them in order.";
// Opens the mnuHelpGraphAdjustXSpacing topic, which speaks of a button;
// mnuHelpGraphAdjustXDataSpacing speaks of an option and words its own opening. The text is
// converted with fromUtf8 and does not pass through joinParagraphs, so a "%A" written here would
// stay on the page as typed.
const char* const kAdjustResample =
    "The \"Adjust X Spacing\" button interpolates all (x,y) data points, linearly or by cubic spline. "
    "The new spacing is given either as the wanted X data spacing or as the wanted number of data "
    "points in the data set.";

// The lead-in and its list, one carriage return before each list line.
QString adjustList()
{
    // Four lines with three single carriage returns between them, and none before the first or
    // after the last: the caller supplies the gap, and both callers put two carriage returns in
    // front. The result is a QString, which a Para cannot hold because its text is a const char*,
    // so the callers join it with + instead of joinParagraphs.
    return QStringLiteral("This feature is useful for...") + QChar(13) +
           QStringLiteral("- extracting data values at exact increments that you define") + QChar(13) +
           QStringLiteral("- aligning the X values of several data sets to be overlaid in one graph") +
           QChar(13) +
           QStringLiteral("- making data sets easier to export to, and read into, other software "
                          "packages with their own file requirements");
}

// One row of the graph topic table. Every row fills all four members, and graphPage relies on
// that: it calls text without a null test. HelpTopicsXY.cpp has its own Topic, table() and TEXT
// with a different row layout; the unnamed namespaces keep the two apart as long as the files are
// compiled as separate units.
struct Topic {
    // The search key, compared exactly and with case. It must be unique: graphPage returns the
    // first match, so a second row with the same code would not be reached, although graphCodes
    // would list it twice.
    const char* code;
    // Shown as the page title and not fit to serve as a key: "Left Cursor / Right Cursor" and
    // "Adjust X Spacing" each stand in two rows with different codes.
    const char* title;
    // A getter name that pictureOf looks up when the page is shown. Rows may share one, as the
    // three drawing topics share "graphHelpPointsLines". A misspelt name raises no error here or
    // there; the lookup yields a null pixmap and the page shows no picture.
    const char* picture;
    // Builds the text on request, so filling the table joins no paragraphs; the work is done for
    // the one topic asked for, again on each request. A plain function pointer accepts a lambda
    // only when it captures nothing.
    QString (*text)();
};

// Variadic because the preprocessor does not treat braces as grouping: the commas between {..}
// paragraphs would otherwise split them into separate macro arguments. __VA_ARGS__ puts them back
// together as one initializer list. The lambda can name the shared paragraphs without capturing
// them, since they live at namespace scope, and so still converts to the function pointer in
// Topic.
#define TEXT(...) [] { return joinParagraphs({__VA_ARGS__}); }

// The single source for both graphPage and graphCodes: a row added here is at once found by the
// one and listed by the other. The order of the rows is the order graphCodes reports.
const std::vector<Topic>& table()
{
    // Built on the first call and kept until the program ends. As a local static it is ready
    // whenever it is asked for, even by code that runs during the start-up of another source file.
    static const std::vector<Topic> topics = {
        {"mnuHelpGraphLeftCursorRightCursor", "Left Cursor / Right Cursor", "graphHelpCursorSelect",
         TEXT({"A cursor becomes the active one when you click its button below the graph (\"Left Cursor\" "
               "or \"Right Cursor\"). The active cursor flashes, its button shows a check mark, and the "
               "data grid beside the graph shows the (x,y) value of the data point at the active cursor."},
              {kCursorOrder})},
        {"mnuHelpGraphCursorMovement", "Cursor Movement", "graphHelpCursorMove",
         TEXT({"The active cursor moves in four ways: a mouse click at the wanted place on the graph; the "
               "arrow keys, with Shift held for large steps; the arrow buttons at the bottom of the "
               "graph; or a click on the data point's row in the data grid beside the graph."},
              {kCursorOrder})},
        {"mnuHelpGraphEdit", "Edit", "graphHelpEdit",
         TEXT({"The \"Edit\" button changes the X and Y values of the data point at the active cursor."},
              {"Type the new values on the keyboard or click the wanted place on the graph, according to "
               "the \"Edit/Insert Mode\" chosen in the Options menu. Esc leaves Edit mode."})},
        {"mnuHelpGraphInsert", "Insert", "graphHelpInsert",
         TEXT({"The \"Insert\" button creates a new (x,y) data point at the array position of the active "
               "cursor."},
              {"Type its X and Y values on the keyboard or click the wanted place on the graph, according "
               "to the \"Edit/Insert Mode\" chosen. Esc leaves Insert mode."})},
        {"mnuHelpGraphDelete", "Delete", "graphHelpDelete",
         TEXT({"The \"Delete\" button deletes the data point at the active cursor."}, {kUndoDelete})},
        {"mnuHelpGraphEraseData", "Erase Data", "graphHelpErase",
         TEXT({"The \"Erase Data\" button turns on the graphical data eraser: an eraser box is drawn on "
               "the graph, and each click of the left mouse button deletes the (x,y) data points inside "
               "the box. Esc leaves Erase mode."},
              {"\"Set Data Eraser and Data Shifter Size\" in the Options menu sets the size of the eraser "
               "box; the data shifter of that setting exists only in the digitizing window."},
              {kUndoDelete})},
        {"mnuHelpGraphSortData", "Sort Data", "graphHelpSort",
         TEXT({"The \"Sort Data\" button sorts all (x,y) pairs into ascending or descending X order."},
              {"Sorting resolves the trouble that arises when one cursor cannot pass the other in array "
               "order."})},
        {"mnuHelpGraphExpand", "Expand", "graphHelpExpand",
         TEXT({"The \"Expand\" button enlarges the region between the two cursors to fill the whole graph "
               "display."},
              {"The full scale comes back with a right click on the \"Expand\" button, or with \"Set "
               "Scale\" in the Options menu."})},
        {"mnuHelpGraphArea", "Area", "graphHelpArea",
         TEXT({"The \"Area\" button integrates the area between the two cursors by the trapezoidal rule, "
               "over a straight baseline between the cursors. The Space Bar saves the area value to the "
               "temporary file. Esc leaves Area mode."},
              {"For another baseline, insert a temporary data point at the wanted end point and place the "
               "graph crosshair on that new point before you calculate the area again; delete the "
               "temporary point once the area has been calculated."})},
        {"mnuHelpGraphAdjustXSpacing", "Adjust X Spacing", "xyHelpAdjust",
         [] { return QString::fromUtf8(kAdjustResample) + QString(2, QChar(13)) + adjustList(); }},
        {"mnuHelpGraphSmooth", "Smooth", "graphHelpSmooth",
         TEXT({"The \"Smooth\" button applies either a standard n-point smooth or a weighted smoothing "
               "function to all (x,y) data points."},
              {"A standard n-point smooth can lower the heights of sharp peaks, while the weighted "
               "smoothing function generally keeps them. Smoothing cuts off some data points at both "
               "ends of the graph."})},
        {"mnuHelpGraphDerivative", "Derivative", "graphHelpDerivative",
         TEXT({"The \"Derivative\" button computes the first or the second derivative of all (x,y) data "
               "points."},
              {"A standard first derivative can give very noisy data, while the weighted smoothed "
               "derivative generally gives smoother data. The derivative cuts off some data points at "
               "both ends of the graph."})},
        {"mnuHelpGraphLeastSquares", "Least Squares", "graphHelpLeast",
         TEXT({"The \"Least Squares\" button fits a standard polynomial to all (x,y) data points: the "
               "constants of \"y = a + bx + cx^2\" are displayed, and the fitted curve is drawn on the "
               "graph."},
              {"For more complex polynomial and function fits, export the (x,y) data to other "
               "data-analysis and fitting software."})},

        {"mnuHelpGraphUndoMostRecentPointDelete", "Undo Most Recent Point Delete", "graphHelpUndo",
         TEXT({"This option brings back the point deleted most recently with the \"Delete\" button or "
               "the \"Erase Data\" button."})},
        {"mnuHelpGraphDrawPoints", "Draw Points", "graphHelpPointsLines",
         TEXT({"This option plots the (x,y) data as separate points that no line joins. Points alone, "
               "rather than lines, can make the data easier to see, to edit and so on."})},
        {"mnuHelpGraphDrawLines", "Draw Lines", "graphHelpPointsLines",
         TEXT({"This option plots the (x,y) data as a chain of straight lines from point to point. Lines "
               "instead of separate points can make the data harder to see, to edit and so on."},
              {kLinesNeedOrder})},
        {"mnuHelpGraphDrawPointsAndLines", "Draw Points and Lines", "graphHelpPointsLines",
         TEXT({"This option plots the chain of straight lines and draws the data points on top of it. "
               "Lines, instead of points alone, can make the data harder to see, to edit and so on."},
              {kLinesNeedOrder})},
        {"mnuHelpGraphCursor", "Left Cursor / Right Cursor", "graphHelpCursorSelect",
         TEXT({"This option makes the \"Left Cursor\" or the \"Right Cursor\" the active one. The active "
               "cursor flashes, its button shows a check mark, and the data grid beside the graph shows "
               "the (x,y) value of the point at the active cursor."},
              {kCursorOrder})},
        {"mnuHelpGraphXDirection", "X Direction", "graphHelpDirectionX",
         TEXT({"The \"Low to High\" choice draws the graph with the X values rising from left to right."},
              {"The \"High to Low\" choice draws it with the X values falling from left to right."})},
        {"mnuHelpGraphYDirection", "Y Direction", "graphHelpDirectionY",
         TEXT({"The \"Low to High\" choice draws the graph with the Y values rising from bottom to top."},
              {"The \"High to Low\" choice draws it with the Y values falling from bottom to top."})},
        {"mnuHelpGraphScale", "Set Scale", "graphHelpScale",
         TEXT({"This option changes the scale at which the data are drawn: it sets the minimum and the "
               "maximum of the X axis and of the Y axis, or brings the graph back to full scale."},
              {"The same option also switches the display among linear, semi-log and log-log scales."})},
        {"mnuHelpGraphAdjustXDataSpacing", "Adjust X Spacing", "xyHelpAdjust",
         [] {
             // Written out by hand because adjustList() returns a QString. The two carriage
             // returns leave one blank line, the same gap joinParagraphs puts between paragraphs
             // by default, so this page looks like its neighbours. The list itself comes from the
             // same function as in the mnuHelpGraphAdjustXSpacing row, so a change to it reaches
             // both topics.
             return QStringLiteral("This option resamples every (x,y) point of the graph by linear or cubic "
                                   "spline interpolation. The new X spacing follows either the X step you "
                                   "want or the number of points you want in the data set.") +
                    QString(2, QChar(13)) + adjustList();
         }},
        {"mnuHelpGraphSetScreenColors", "Set Graph Colors", "graphHelpColors",
         TEXT({"This option changes the graph's current colours."},
              {"You can set the background colour, data point colour, data line colour, cursor colour, "
               "highlight point colour, highlight line colour, data point size and data line size. "
               "Changing these display settings can make the data points stand out better in the graph "
               "window."})},
        {"mnuHelpGraphSetDataEraserSize", "Set Data Eraser and Data Shifter Size", "xyHelpEraser",
         TEXT({"This option changes the size of the graphical data eraser, which deletes stray points, or "
               "whole regions of data, on the graph."})},
        {"mnuHelpGraphEditInsertMode", "Edit/Insert Mode", "graphHelpEditMode",
         TEXT({"With the \"Keyboard\" choice, you edit or insert a point by typing its new x and y values."},
              {"With the \"Mouse\" choice, you edit or insert a point by clicking the wanted place on the "
               "graph."})},
        {"mnuHelpGraphTemporaryFile", "Temporary File", "xyHelpSave",
         TEXT({"The \"Add Current Data Point\" command stores the point under the active cursor in a "
               "temporary data file, which collects chosen points (or area values) out of the whole data "
               "set."},
              {"The \"Clear Temporary Data\" command erases everything the temporary file holds."},
              {"The \"Copy Temporary Data to Clipboard\" command copies everything in the temporary file to "
               "the clipboard, to be pasted into another program (a spreadsheet, a word processor and the "
               "like)."})},
        {"mnuHelpGraphCopyScreenImage", "Copy Screen Image to Clipboard", "graphHelpScreen",
         TEXT({"This option copies the current image of the graph window to the clipboard, from where you "
               "can paste it into another program (a word processor, a graphics program and the like)."})},
        {"mnuHelpGraphSavexyData", "Save (x,y) Data", "xyHelpSave",
         TEXT({"This option writes the (x,y) data to a standard data file, or to the clipboard."},
              {"Other programs can afterwards open the saved file: spreadsheets, data-analysis software or "
               "graphics software."})},
        {"mnuHelpGraphLoadxyData", "Load (x,y) Data", "graphHelpLoad",
         TEXT({"This option loads a new (x,y) data file into the graph window. Take care: loading erases "
               "the data held in memory at that time."})},
    };
    // Handing out a reference is sound because the vector is static; callers read it in place and
    // copy no rows.
    return topics;
}

#undef TEXT

} // namespace

// Walks the rows until the code matches, then copies title and picture name into a Page and calls
// the row's text function. For "mnuHelpGraphDelete" this gives the title "Delete", the picture
// name "graphHelpDelete" and two paragraphs with two carriage returns between them. The last
// member is passed as false, so no graph topic offers the time and date help.
std::optional<Page> graphPage(const QString& code)
{
    // A digitizer code, which begins with "mnuHelpXY", matches nothing here; each editor has its
    // own table and its own lookup.
    for (const Topic& t : table())
        if (code == QLatin1String(t.code))
            return Page{QString::fromLatin1(t.title), QString::fromLatin1(t.picture), t.text(), false};
    // Also the answer to an empty code, since no row has one. ShowGraphTopic passes this on to
    // put(), which then starts the closing timer and fills in nothing.
    return std::nullopt;
}

// The list holds the same codes graphPage accepts, because both read table(); there is no second
// list to keep in step.
const QStringList& graphCodes()
{
    // The lambda runs once, on the first call, and calls table(), which builds the rows first if
    // nobody has asked for them yet. Later calls return the finished list.
    static const QStringList codes = [] {
        QStringList l;
        for (const Topic& t : table())
            l << QString::fromLatin1(t.code);
        return l;
    }();
    return codes;
}

} // namespace HelpTopics
