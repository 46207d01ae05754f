// formXY: the report of the current settings and of the loaded image.
#include "common/modGeneral.h"
#include "common/modSettingsXY.h"
#include "digitizer/formXY.h"

namespace {

// Builds a plain-text report of the digitizing settings in force and of the loaded image.
// CurrentSettingsText reads the settings, selects by digitizing mode which lines apply, and turns
// stored codes into words, either through the Row tables and lookup or, where several settings
// combine, through if chains. A setting whose code has no wording leaves its label with nothing
// after it, so the report is still produced. Row texts are read as Latin-1, so a character outside
// that set would come out garbled.
struct Row {
    int value;
    const char* text;
};

// The text of value in a table; empty when the table has no row for it.
template <std::size_t N>
QString lookup(const Row (&table)[N], int value)
{
    // The first matching row wins, so a code should occur once per table. N is deduced from the
    // array, which lets a table grow without a count to maintain but rules out passing a pointer.
    for (const Row& r : table)
        if (r.value == value)
            return QString::fromLatin1(r.text);
    return {};
}

// The codes are the values of iXYScanModeValue, the same numbers CurrentSettingsText tests when it
// selects lines. A new mode needs a row here and a decision at each of those tests.
const Row kModes[] = {{1, "Standard Line"},          {2, "Intersecting Line"},
                      {3, "Cyclic Graph"},           {4, "Bar Graph/Mass Spec"},
                      {5, "Dashed/Dotted Line"},     {6, "Contour Plot"},
                      {7, "Shapes/Drawings"},        {8, "Symbols/Scatter Plot"},
                      {9, "(x,y) Digitizing Tablet"}, {10, "Polar Digitizing Tablet"}};
// XYMenuCheck in formXY_menus.cpp keeps a table with the same six codes, so a new view has to be
// added in both places.
const Row kViews[] = {{1, "Maintain Aspect Ratio (1x Zoom)"},     {2, "Maintain Aspect Ratio (2x Zoom)"},
                      {4, "Maintain Aspect Ratio (4x Zoom)"},     {8, "Maintain Aspect Ratio (8x Zoom)"},
                      {100, "Maintain Aspect Ratio (100% View)"}, {-1, "Stretch to Fit"}};
const Row kScales[] = {{1, "Linear"}, {2, "Semi-Log (X-Linear)"}, {3, "Semi-Log (Y-Linear)"}, {4, "Log-Log"}};
const Row kDirections[] = {{1, ">>> Left to Right >>>"}, {2, "<<< Right to Left <<<"}};
const Row kAlgorithms[] = {{1, "Sloped"}, {2, "Non-Sloped"}};
// Zero is a real speed and not an unset value: iXYSpeed 0 prints "Turbo".
const Row kSpeeds[] = {{0, "Turbo"}, {1, "1 | Fastest"}, {2, "2 | Fast"}, {3, "3 | Medium"}, {4, "4 | Slow"},
                       {5, "5 | Slowest"}};
const Row kMultiLine[] = {{1, "Manual Pause Bars"},
                          {2, "Overlap Search with Auto Pause"},
                          {3, "Overlap Search with Auto Continue"}};
// Each start fixes a surface and a direction at once: 1 and 2 are upper, 3 and 4 lower; odd codes
// run left to right, even ones right to left. The contour check in CurrentSettingsText relies on
// this numbering.
const Row kCyclicStarts[] = {{1, "Upper Surface >>> Left to Right >>> then Reverse"},
                             {2, "Upper Surface <<< Right to Left <<< then Reverse"},
                             {3, "Lower Surface >>> Left to Right >>> then Reverse"},
                             {4, "Lower Surface <<< Right to Left <<< then Reverse"}};
const Row kCyclicReversals[] = {{1, "Auto Reversal at Turn Around Point"}, {2, "Pause at Turn Around Point"}};
const Row kIncrements[] = {{1, "On"}, {2, "Off"}};
const Row kAngleUnits[] = {{1, "Degrees (0 - 360)"}, {2, "Radians (0 - 2 pi)"}};

} // namespace

// Lines are collected in display order and joined at the end, so the position of a block in this
// method is its position in the report.
QString formXY::CurrentSettingsText() const
{
    using namespace modSettingsXY;
    // Code 13 is the carriage return. It alone separates the lines, so a reader that splits on
    // line feeds would see one single line.
    const QChar cr(13);
    const int mode = iXYScanModeValue;
    const int method = iXYPointMethod, side = iXYLineSide, direction = iXYLineDirection;
    // Tests the mode against a list; the lists at the calls together decide which mode shows which
    // line.
    auto in = [mode](std::initializer_list<int> modes) {
        for (int m : modes)
            if (m == mode)
                return true;
        return false;
    };

    QStringList lines;
    lines << QStringLiteral("Current Settings...") << QString();
    lines << QStringLiteral("Graph Digitizing Mode: ") + lookup(kModes, mode);
    // With a mode below 1 the later mode tests fail as well, so the settings part ends after an
    // empty mode name and the image part follows directly.
    if (mode >= 1) {
        lines << QStringLiteral("Main Image View: ") + lookup(kViews, iXYViewType);
        QString colour;
        switch (iXYColorType) {
        case 1: colour = QStringLiteral("Black and White (Line Art)"); break;
        case 2: colour = QStringLiteral("Grayscale (Intensity Range: ") + myCStr(iXYGrayScaleRange) + ')'; break;
        case 3: colour = QStringLiteral("Color"); break;
        case 4: colour = QStringLiteral("Digitize All Except Background"); break;
        default: break;
        }
        lines << QStringLiteral("Color Type: ") + colour;
    }

    // Mode 10 is left out: it reports its angle units instead of a scale.
    if (in({1, 2, 3, 4, 5, 6, 7, 8, 9}))
        lines << QStringLiteral("Scale: ") + lookup(kScales, iXYScaleType);
    if (in({1, 2, 3, 4, 5, 6})) {
        QString filter;
        switch (iXYGridFilter) {
        case 1: filter = QStringLiteral("None"); break;
        case 2: filter = QStringLiteral("Line Intensity (Grayscale)"); break;
        case 3: filter = QStringLiteral("Line Thickness"); break;
        case 4: filter = QStringLiteral("Horiz/Vert Filter (Range: ") + myCStr(iXYGridFilterRange) + ')'; break;
        default: break;
        }
        lines << QStringLiteral("Grid Line Filter: ") + filter;
    }
    // The method picks fixed, variable or mid-line, and the side picks the surface for the first
    // two. Method 2 with side 2 gives the variable wording with Lower as the current surface;
    // method 3 ignores the side.
    if (in({1, 2, 5})) {
        QString text;
        if (method == 1 && side == 1)
            text = QStringLiteral("Upper Surface of Line");
        else if (method == 1 && side == 2)
            text = QStringLiteral("Lower Surface of Line");
        else if (method == 2 && side == 1)
            text = QStringLiteral("Variable Surface of Line | Currently Upper");
        else if (method == 2 && side == 2)
            text = QStringLiteral("Variable Surface of Line | Currently Lower");
        else if (method == 3)
            text = QStringLiteral("Both Surfaces (Mid-Line)");
        lines << QStringLiteral("Line Side | Point Assignment: ") + text;
    }
    // Modes 3 and 6 are missing here and in the line-side test because their start line names
    // surface and direction together.
    if (in({1, 2, 4, 5}))
        lines << QStringLiteral("Line Follow Direction: ") + lookup(kDirections, direction);
    if (in({1, 2, 3, 4, 5, 6}))
        lines << QStringLiteral("Line Follow Algorithm: ") + lookup(kAlgorithms, iXYLineAlgorithm);
    if (in({1, 2, 3, 4, 5, 6, 7, 8}))
        lines << QStringLiteral("Digitizing Speed: ") + lookup(kSpeeds, iXYSpeed);
    if (mode == 2)
        lines << QStringLiteral("Multi-line Method: ") + lookup(kMultiLine, iXYMultiLine);
    if (mode == 3) {
        lines << QStringLiteral("Cyclic Line Follow Method: ") + lookup(kCyclicStarts, iXYCyclicMode);
        lines << QStringLiteral("Cyclic Reversal Method: ") + lookup(kCyclicReversals, iXYCyclicReverse);
    }
    // Uses the same two settings as the line-side text, worded for bars. The side counts only for
    // method 1, and method 3 has no bar wording, so its label stands alone.
    if (mode == 4) {
        QString text;
        if (method == 1 && side == 1)
            text = QStringLiteral("Upward Bars (Follow Upper Surface)");
        else if (method == 1 && side == 2)
            text = QStringLiteral("Downward Bars (Follow Lower Surface)");
        else if (method == 2)
            text = QStringLiteral("Up and Down Bars (Follow Upper/Lower Surface)");
        lines << QStringLiteral("Bar Graph Type: ") + text;
    }
    // Modes 5 and 6 share iXYDashedMethod and iXYDashedVertWindow but word them differently; the
    // window is printed only for method 2.
    if (mode == 5) {
        QString text;
        if (iXYDashedMethod == 1)
            text = QStringLiteral("Semi-Automatic: Interactive Vertical Limits");
        else if (iXYDashedMethod == 2)
            text = QStringLiteral("Automatic: Auto-Estimating Vertical Limits (Vertical Search Window: ")
                   + myCStr(iXYDashedVertWindow) + ')';
        lines << QStringLiteral("Dashed/Dotted Line Follow Method: ") + text;
    }
    if (mode == 6) {
        // A start applies only while the line side and direction still agree with it.
        const int start = iXYCyclicMode;
        // Example: start 3 needs side 2 and direction 1. If the side has since become 1, no case
        // holds and the label is printed without a start, whereas mode 3 prints the stored start
        // unchecked.
        const bool agrees = (start == 1 && side == 1 && direction == 1) || (start == 2 && side == 1 && direction == 2)
                            || (start == 3 && side == 2 && direction == 1)
                            || (start == 4 && side == 2 && direction == 2);
        // The parentheses are required because + binds tighter than the conditional operator.
        lines << QStringLiteral("Contour Line Follow Start: ") + (agrees ? lookup(kCyclicStarts, start) : QString());
        QString text;
        if (iXYDashedMethod == 1)
            text = QStringLiteral("Semi-Automatic: Interactive Vertical Limits");
        else if (iXYDashedMethod == 2)
            text = QStringLiteral("Auto-Estimating Vertical Limits with Auto Pause (Vertical Search Window: ")
                   + myCStr(iXYDashedVertWindow) + ')';
        lines << QStringLiteral("Contour Line Follow Method: ") + text;
    }
    // Direction gives the horizontal sense and side the vertical one: direction 1 starts at the
    // left, side 1 at the bottom. Direction 2 with side 1 therefore runs from lower right to upper
    // left.
    if (mode == 7 || mode == 8) {
        QString text;
        if (direction == 1 && side == 1)
            text = QStringLiteral("Lower Left Corner to Upper Right Corner");
        else if (direction == 1 && side == 2)
            text = QStringLiteral("Upper Left Corner to Lower Right Corner");
        else if (direction == 2 && side == 1)
            text = QStringLiteral("Lower Right Corner to Upper Left Corner");
        else if (direction == 2 && side == 2)
            text = QStringLiteral("Upper Right Corner to Lower Left Corner");
        lines << QStringLiteral("Raster Scan Direction: ") + text;
    }
    // These two modes get no direction, algorithm or speed line, as none of those lists contains 9
    // or 10. The search window is printed for method 3 alone.
    if (mode == 9 || mode == 10) {
        QString text;
        switch (iXYManualMethod) {
        case 1: text = QStringLiteral("Crosshair Position | Single Point Click"); break;
        case 2: text = QStringLiteral("Crosshair Position | Multi-Point Drag"); break;
        case 3:
            text = QStringLiteral("Center of Gravity | Symbol (Search Window: ") + myCStr(iXYManualSearchSize) + ')';
            break;
        default: break;
        }
        lines << QStringLiteral("Manual Point Assignment Method: ") + text;
    }
    if (mode == 9)
        lines << QStringLiteral("Automatic X Increments: ") + lookup(kIncrements, iXYAutoIncrements);
    if (mode == 10)
        lines << QStringLiteral("Angle Units: ") + lookup(kAngleUnits, iXYAngleUnits);

    // The image part does not depend on the mode. Empty strings become blank lines in the join:
    // two before the heading and one after it.
    lines << QString() << QString() << QStringLiteral("Image Info...") << QString();
    lines << QStringLiteral("Image: ") + modGeneral::cImageNameXY;
    // Unlike the color setting above, an unknown image type drops its whole line instead of
    // leaving a bare label.
    switch (modGeneral::iXYImageColorType) {
    case 1: lines << QStringLiteral("Type: Black + White (1-bit)"); break;
    case 2: lines << QStringLiteral("Type: Grayscale"); break;
    case 3: lines << QStringLiteral("Type: Color"); break;
    default: break;
    }
    lines << QStringLiteral("Resolution: X: ") + myCStr(iHorizontalResolution) + QStringLiteral("  Y: ")
                 + myCStr(iVerticalResolution);
    lines << QStringLiteral("Size: ") + myCStr(modGeneral::iImageWidth) + QStringLiteral(" x ")
                 + myCStr(modGeneral::iImageHeight);
    // join puts the separator between entries only, so the text does not end with one.
    return lines.join(cr);
}
