// The setup icons' rules and geometry as plain functions (see XYSetupIcons.h).
#include "digitizer/XYSetupIcons.h"

#include "digitizer/XYCalibration.h"

#include <cmath>
#include <vector>

namespace xyicons {

namespace {

// Works out where the setup icons stand, which text goes with them and when the view scrolls, as
// functions on plain values that touch no widget. The constant table holds the fixed geometry, and
// Layout combines it with a mode's options to number grid rows and to park icons at image pixels.
// The conversion functions carry a hot spot between image pixels and the scaled view, rounding
// through cint so that an infinite or oversized result ends as 0. No state is kept between calls;
// AutoScroll receives its previous direction from the caller.
const IconInfo kIcons[kIconCount] = {
    // key, canvas, picture, hot spot, park dy, arrow dx, dy, from top, lockable
    {Icon::Color, "IconColor", "xySetupIconColor", {3, 39}, 0, 16, 24, false, true},
    {Icon::Data, "IconData", "xySetupIconData", {3, 39}, 0, 16, 24, false, true},
    {Icon::Grid, "IconGrid", "xySetupIconGrid", {3, 39}, 0, 16, 24, false, true},
    {Icon::Xmin, "IconXmin", "xySetupIconXmin", {19, 0}, 0, 16, 0, true, true},
    {Icon::Xmax, "IconXmax", "xySetupIconXmax", {19, 0}, 0, 16, 0, true, true},
    {Icon::Ymin, "IconYmin", "xySetupIconYmin", {40, 20}, 0, 16, 0, true, true},
    {Icon::Ymax, "IconYmax", "xySetupIconYmax", {40, 20}, 0, 16, 0, true, true},
    {Icon::Origin, "IconOrigin", "xySetupIconOrigin", {19, 0}, 0, 16, 0, true, true},
    {Icon::RTheta1, "IconRTheta1", "xySetupIconRTheta", {19, 0}, 0, 16, 0, true, true},
    {Icon::RTheta2, "IconRTheta2", "xySetupIconRTheta", {19, 0}, 0, 16, 0, true, true},
    {Icon::ULim, "IconULim", "xySetupIconULim", {21, 25}, 10, 16, 18, false, true},
    {Icon::LLim, "IconLLim", "xySetupIconLLim", {21, 0}, 16, 16, 0, true, true},
    {Icon::Flat, "IconFlat", "xySetupIconFlat", {21, 25}, 10, 16, 18, false, true},
    {Icon::FlatGrid, "IconFlatGrid", "xySetupIconFlatGrid", {21, 25}, 10, 16, 18, false, true},
    {Icon::LLeft, "IconLLeft", "xySetupIconLLeft", {11, 29}, 0, 32, 33, false, true},
    {Icon::URight, "IconURight", "xySetupIconURight", {28, 10}, 0, 31, 31, false, true},
    {Icon::Begin, "IconBegin", "xySetupIconBegin", {2, 42}, 0, 24, 19, false, true},
    {Icon::End, "IconEnd", "xySetupIconEnd", {2, 42}, 0, 24, 19, false, true},
    {Icon::PauseBar, "IconPauseBar", "xySetupIconPause", {1, 21}, 0, 0, 0, false, false},
    {Icon::Divider, "IconDivider", "xySetupIconDivider", {20, 7}, 15, 16, 16, false, false},
};

// The checked single conversion of a computed fraction.
float sng(double v) { return std::isfinite(v) ? static_cast<float>(v) : 0.0f; }

const QChar kCR(13);
const QChar kTheta(0x00D8);

// Puts a CR between parts and none at the end. The separator depends on the text built so far, so
// empty leading parts add nothing, while an empty part after some text still adds its CR.
QString lines(std::initializer_list<QString> parts)
{
    QString out;
    for (const QString& p : parts) {
        if (!out.isEmpty())
            out += kCR;
        out += p;
    }
    return out;
}

} // namespace

// Indexes by enum value without a search, so the rows of kIcons must stay in the order of the Icon
// enum: Icon::Xmin is 3 and reads the fourth row. A new enumerator needs its row at the same
// position and a matching kIconCount.
const IconInfo& info(Icon i) { return kIcons[idx(i)]; }

long long cint(double v)
{
    // The test is negated so that NaN, for which both comparisons are false, also returns 0. Both
    // bounds are excluded: exactly 2147483647 gives 0, while 2147483646.5 passes and rounds to
    // 2147483647.
    if (!(v > -2147483648.0 && v < 2147483647.0))
        return 0;
    return static_cast<long long>(std::round(v));
}

// ---- layout ---------------------------------------------------------------------

LayoutResult Layout(const LayoutInput& in, const std::array<Pt, kIconCount>& hot)
{
    // Starts with no rows, no parking points and nothing hidden; a mode outside 1 to 10 returns
    // just that. The row part and the parking part test the mode separately, so a change to a
    // mode's icons usually has to be made in both.
    LayoutResult r;
    const int mode = in.mode;
    const bool gf2 = in.gridFilter == 2, gf3 = in.gridFilter == 3;
    const bool manual3 = in.manualMethod == 3;

    // Rows, in the order of the grid.
    std::vector<int> order; // icon indexes, -1 for the Tilt row
    auto rowsOf = [&](std::initializer_list<int> list) { order.insert(order.end(), list); };
    const int tilt = -1;
    if (mode >= 1 && mode <= 6) {
        if (gf2)
            rowsOf({idx(Icon::Data), idx(Icon::Grid)});
        else
            rowsOf({idx(Icon::Color)});
        rowsOf({idx(Icon::Xmin), idx(Icon::Xmax), idx(Icon::Ymin), idx(Icon::Ymax), tilt});
        if (mode <= 4)
            rowsOf({idx(Icon::ULim), idx(Icon::LLim)});
        // With grid filter 3 the grid lists FlatGrid in place of Flat, although the parking part
        // places both icons.
        if (mode != 4)
            rowsOf({gf3 ? idx(Icon::FlatGrid) : idx(Icon::Flat)});
        if (mode != 6)
            rowsOf({idx(Icon::Begin), idx(Icon::End)});
        if ((mode == 1 || mode == 2 || mode == 4 || mode == 5) && in.pointMethod == 2)
            rowsOf({idx(Icon::Divider)});
    } else if (mode == 7 || mode == 8) {
        rowsOf({idx(Icon::Color), idx(Icon::Xmin), idx(Icon::Xmax), idx(Icon::Ymin), idx(Icon::Ymax), tilt,
                idx(Icon::LLeft), idx(Icon::URight)});
    } else if (mode == 9) {
        if (manual3)
            rowsOf({idx(Icon::Color)});
        rowsOf({idx(Icon::Xmin), idx(Icon::Xmax), idx(Icon::Ymin), idx(Icon::Ymax), tilt});
    } else if (mode == 10) {
        if (manual3)
            rowsOf({idx(Icon::Color)});
        rowsOf({idx(Icon::Origin), idx(Icon::RTheta1), idx(Icon::RTheta2)});
    }
    // Rows count from 1 because 0 means no row. The Tilt marker is caught first, since -1 would
    // index before the array. Mode 1 with grid filter 1 and point method 1 gives Color 1, Xmin to
    // Ymax 2 to 5, Tilt 6, ULim 7, LLim 8, Flat 9, Begin 10 and End 11.
    for (size_t k = 0; k < order.size(); ++k) {
        if (order[k] == tilt)
            r.tiltRow = int(k) + 1;
        else
            r.row[order[k]] = int(k) + 1;
    }
    r.totalRows = int(order.size());

    // Parking row: fractions of the picture in single precision.
    const bool canPark = in.W > 0 && in.H > 0;
    const double W = in.W, H = in.H;
    // The basic step is 8.2 percent of the view width but at most 45 points. W = 500 keeps 0.082,
    // or 41 points; W = 800 would give 65.6, so the fraction becomes 45 / 800 = 0.05625.
    const float S = 0.082 * W > 45 ? sng(45.0 / W) : 0.082f;
    const float two = sng(2.0 / W), five = sng(5.0 / W);
    // The row line lies 46 points above the bottom edge, so H = 600 puts it at 554. A zero H gives
    // an infinite quotient, which sng turns into 0.
    const float T = 1.0f - sng(46.0 / H);
    float X = sng(3.0 / W);
    // Places one icon at the running position X, then moves X on, so the order of the calls is the
    // order from left to right. When the view has no size X still moves, but no point is stored
    // and parked stays false.
    auto park = [&](Icon i, float advance) {
        if (canPark) {
            const IconInfo& f = info(i);
            const Pt h = hot[idx(i)];
            const double left = double(X) * W;
            const double top = double(T) * H + f.parkDy;
            // The stored point is the hot spot, not the icon's corner, in image pixels. With W =
            // 800, imageW = 1600, no shift and a hot spot 3 points in, the first icon gets (3 + 3)
            // * 1600 / 800 = 12.
            r.park[idx(i)] = {cint((left + double(h.x) - in.shiftX) * in.imageW / W),
                              cint((top + double(h.y) - in.shiftY) * in.imageH / H)};
            r.parked[idx(i)] = true;
        }
        X = X + advance;
    };
    // The basic step widened by 2 points and narrowed by 5: 47 and 40 points where the step is 45.
    const float axis = S + two, limit = S - five;
    if (mode >= 1 && mode <= 6) {
        if (gf2) {
            park(Icon::Data, S);
            park(Icon::Grid, S);
        } else {
            park(Icon::Color, S);
        }
        for (Icon i : {Icon::Xmin, Icon::Xmax, Icon::Ymin, Icon::Ymax})
            park(i, axis);
        if (mode <= 4) {
            park(Icon::ULim, limit);
            park(Icon::LLim, limit);
        } else if (in.pausedRun) {
            // Modes 5 and 6 park no limit icons; in a paused run the caller is also told to hide
            // them.
            r.hideLimits = true;
        }
        if (mode != 4) {
            park(Icon::Flat, axis);
            if (gf3)
                park(Icon::FlatGrid, axis);
        }
        if (mode != 6) {
            park(Icon::Begin, S);
            park(Icon::End, S);
        }
        // The pause bar gets a parking point but no grid row. It advances six tenths of a step, 27
        // points where the step is 45.
        if (mode == 2 && in.multiLine == 1)
            park(Icon::PauseBar, 0.6f * S);
        if ((mode == 1 || mode == 2 || mode == 4 || mode == 5) && in.pointMethod == 2)
            park(Icon::Divider, S);
    } else if (mode == 7 || mode == 8) {
        park(Icon::Color, S);
        for (Icon i : {Icon::Xmin, Icon::Xmax, Icon::Ymin, Icon::Ymax})
            park(i, axis);
        park(Icon::LLeft, S);
        park(Icon::URight, S);
    } else if (mode == 9 || mode == 10) {
        if (manual3)
            park(Icon::Color, S);
        else {
            // Without a colour icon the row starts 2 points further right, so the first icon
            // stands 5 points from the left edge.
            r.hideColorAndSwatches = true;
            X = X + two;
        }
        if (mode == 9)
            for (Icon i : {Icon::Xmin, Icon::Xmax, Icon::Ymin, Icon::Ymax})
                park(i, axis);
        else
            for (Icon i : {Icon::Origin, Icon::RTheta1, Icon::RTheta2})
                park(i, axis);
    }
    return r;
}

// ---- image and view ---------------------------------------------------------------

long long ImageToView(long long v, int imageSize, int viewSize)
{
    if (viewSize == imageSize)
        return v;
    // Rounding can merge pixels: from an image of 1024 to a view of 512, pixel 101 gives 50.5 and
    // so 51, and pixel 102 gives 51 as well.
    return cint(double(viewSize) * (double(v) / double(imageSize)));
}

long long ViewToImage(long long offset, int imageSize, int viewSize)
{
    // Unlike ImageToView, this uses cint even at equal sizes, so an offset beyond the 32-bit range
    // becomes 0.
    if (viewSize == imageSize)
        return cint(double(offset));
    return cint(double(offset) * (double(imageSize) / double(viewSize)));
}

long long CanvasEdge(long long pictureEdge, int shift, long long v, int imageSize, int viewSize, long long hot)
{
    return pictureEdge + shift + ImageToView(v, imageSize, viewSize) - hot;
}

long long HotSpotPixel(long long canvasEdge, long long hot, long long pictureEdge, int shift, int imageSize,
                       int viewSize)
{
    return ViewToImage(canvasEdge + hot - pictureEdge - shift, imageSize, viewSize);
}

long long HeldPixel(long long current, long long canvasEdge, long long hot, long long pictureEdge, int shift,
                    int imageSize, int viewSize)
{
    const long long offset = canvasEdge + hot - pictureEdge - shift;
    // The comparison is made in view points. From 1024 to 512, current 101 shows at 51, so an
    // offset of 51 keeps 101, where ViewToImage would give 102.
    if (ImageToView(current, imageSize, viewSize) == offset)
        return current;
    return ViewToImage(offset, imageSize, viewSize);
}

// ---- auto-scroll ------------------------------------------------------------------

ScrollDecision AutoScroll(long long L, long long T, const ScrollState& s, int current)
{
    // Begins with the running direction and the timer unchanged, so a call that meets no condition
    // alters nothing. With both bars hidden it returns before the stop test as well.
    ScrollDecision d{current, -1};
    if (!s.hVisible && !s.vVisible)
        return d;
    const long long right = s.panelW - 3 - s.barW;
    const long long bottom = s.panelH - 3 - s.barH;
    auto start = [&](int dir) { d.direction = dir; d.timer = 1; };
    // The four tests run in turn and a later one overwrites an earlier one, so in a corner where
    // both axes can scroll the vertical direction wins. A start needs a visible bar with room left
    // to move.
    if (s.hVisible && L < 4 && s.hValue > 0)
        start(1);
    if (s.hVisible && L >= right && s.hValue < s.hMax)
        start(2);
    if (s.vVisible && T < 4 && s.vValue > 0)
        start(3);
    if (s.vVisible && T >= bottom && s.vValue < s.vMax)
        start(4);
    // Stops the direction now in force once the hot spot has left its edge zone. The limits
    // complement those above, so a scroll started in this call is not stopped by it. Bar values
    // play no part: at the end of the range, an icon still held at the edge keeps its direction.
    const bool stop = (d.direction == 1 && L >= 4) || (d.direction == 2 && L < right)
                      || (d.direction == 3 && T >= 4) || (d.direction == 4 && T < bottom);
    if (stop) {
        d.direction = 0;
        d.timer = 0;
    }
    return d;
}

// ---- texts ------------------------------------------------------------------------

QString MainLabel(Icon i, int colorType, int gridFilter, int modeValue)
{
    const QString fine = QStringLiteral("(hold mouse + arrow keys for fine movement)");
    switch (i) {
    case Icon::Color:
        return lines({QStringLiteral("Locate this Icon Directly on"),
                      colorType == 4 ? QStringLiteral("the Background Color You Want to Ignore...")
                                     : QStringLiteral("the Data Color You Want to Digitize..."),
                      fine});
    case Icon::Data:
        return lines({QStringLiteral("Locate this Icon Directly on the"),
                      QStringLiteral("Main Data Color You Want to Digitize..."), fine});
    case Icon::Grid:
        return lines({QStringLiteral("Locate this Icon Directly on the"),
                      QStringLiteral("Center of One of the Main Grid Lines..."), fine});
    case Icon::Xmin:
        return lines({QStringLiteral("Locate this Icon on the Lowest"),
                      QStringLiteral("(Leftmost)  X Axis Tick/Scaling Mark..."), fine});
    case Icon::Xmax:
        return lines({QStringLiteral("Locate this Icon on the Highest"),
                      QStringLiteral("(Rightmost)  X Axis Tick/Scaling Mark..."), fine});
    case Icon::Ymin:
        return lines({QStringLiteral("Locate this Icon on the Lowest"),
                      QStringLiteral("(Bottom)  Y Axis Tick/Scaling Mark..."), fine});
    case Icon::Ymax:
        return lines({QStringLiteral("Locate this Icon on the Highest"),
                      QStringLiteral("(Top)  Y Axis Tick/Scaling Mark..."), fine});
    case Icon::Origin:
        return lines({QStringLiteral("Locate this Icon on the Origin"),
                      QStringLiteral(" (r = 0, ") + kTheta + QStringLiteral(" = 0) of the Polar Coordinate System..."),
                      fine});
    case Icon::RTheta1:
    case Icon::RTheta2:
        return lines({QStringLiteral("Locate this Icon on a"),
                      QStringLiteral("Point (r, ") + kTheta + QStringLiteral(") of Known Value..."), fine});
    case Icon::ULim:
        return lines({QStringLiteral("Locate this Icon Slightly ABOVE the"),
                      QStringLiteral("Highest Point on the Curve to be Digitized"), fine});
    case Icon::LLim:
        return lines({QStringLiteral("Locate this Icon Slightly BELOW the"),
                      QStringLiteral("Lowest Point on the Curve to be Digitized"), fine});
    case Icon::Flat:
        // Without grid filter 3 the last line offers Esc in place of the fine-movement hint.
        if (gridFilter != 3)
            return lines({QStringLiteral("Locate this Icon Slightly ABOVE a Flat Portion"),
                          QStringLiteral("of the Line to be Digitized (line thickness correction)..."),
                          QStringLiteral("(press Esc to ignore line thickness correction)")});
        return lines({QStringLiteral("Locate this Icon Slightly ABOVE"),
                      QStringLiteral("a Flat Portion of the Line to be Digitized..."), fine});
    case Icon::FlatGrid:
        return lines({QStringLiteral("Locate this Icon Slightly ABOVE"),
                      QStringLiteral("a Flat Portion of a Horizontal Grid Line..."), fine});
    case Icon::LLeft:
        return lines({QStringLiteral("Locate this Icon at the Lower Left"),
                      QStringLiteral("Corner of the Area You Want to Scan..."), fine});
    case Icon::URight:
        return lines({QStringLiteral("Locate this Icon at the Upper Right"),
                      QStringLiteral("Corner of the Area You Want to Scan..."), fine});
    case Icon::Begin:
        return lines({QStringLiteral("Locate this Icon Where You Want to Begin Digitizing..."), fine});
    case Icon::End:
        return lines({modeValue == 3 ? QStringLiteral("Locate this Icon Where You Want to Reverse Direction...")
                                     : QStringLiteral("Locate this Icon Where You Want to End Digitizing..."),
                      fine});
    case Icon::PauseBar:
        return lines({QStringLiteral("Locate this Icon on the Data Line"),
                      QStringLiteral("Where You Want to Pause the Digiting Process..."), fine});
    case Icon::Divider:
        return lines({QStringLiteral("Locate this Divider Icon Where You"),
                      QStringLiteral("Want to Automatically Switch Line Follow Sides"), fine});
    }
    return QString();
}

// Returns the first warning that applies. The order matters: equal and lower data intensities are
// gone before the ratio is formed, and the zero test must precede the division. Code 48 goes with
// the three messages that say the filter will not work, 64 with the two that say it may not.
std::optional<Message> IntensityCheck(int D, int G, int numberFormat)
{
    const QString two = QString(kCR) + kCR;
    const QString pick = QStringLiteral("A different Data line color and/or Grid line color should be selected.");
    const QString other = QStringLiteral("You may want to select a different Data line color and/or Grid line "
                                         "color, or use another type of Grid Line Filter.");
    if (D == G)
        return Message{QStringLiteral("The Data line and Grid line have the same intensity. The Intensity Grid "
                                      "Filter will Not work properly.") + two + pick, 48};
    if (D < G)
        return Message{QStringLiteral("The Data line intensity is less than the Grid line intensity. The "
                                      "Intensity Grid Filter will Not work properly.") + two + pick, 48};
    if (G == 0)
        return Message{QStringLiteral("The Grid line intensity Cannot be zero. The Intensity Grid Filter will Not "
                                      "work properly.") + two
                           + QStringLiteral("A different Grid line color should be selected."),
                       48};
    const double ratio = double(D) / double(G);
    // 110 against 100 gives 1.1 and warns; 180 against 150 gives the limit 1.2 itself and passes.
    if (ratio < 1.2)
        return Message{QStringLiteral("The intensity ratio between the Data line and the Grid line is ")
                           + xycal::TwoDecimals(ratio, numberFormat) + QStringLiteral(".") + two
                           + QStringLiteral("This intensity ratio may Not be sufficient for the Intensity Grid "
                                            "Filter to work properly.") + two + other,
                       64};
    // Catches low intensities whose ratio looks sufficient: 60 against 40 is 1.5, but the
    // difference is 20. Once G is above 120, a ratio of 1.2 already means a difference of more
    // than 24.
    if (D - G <= 24)
        return Message{QStringLiteral("The intensity difference between the Data line and the Grid line is ")
                           + QString::number(D - G) + QStringLiteral(".") + two
                           + QStringLiteral("This intensity difference may Not be sufficient for the Intensity "
                                            "Grid Filter to work properly.") + two + other,
                       64};
    return std::nullopt;
}

// ---- tutorial ---------------------------------------------------------------------

Pt DemoTarget(Icon i, int sample)
{
    if (sample < 1 || sample > 5)
        return {};
    struct Row { Icon icon; Pt t[5]; };
    // The column is sample - 1, so Xmax on sample 3 reads t[2], which is (1365, 1087). A (0, 0)
    // entry means that the icon has no target there, as for Grid outside sample 2.
    static const Row rows[] = {
        {Icon::Color, {{495, 1189}, {339, 912}, {522, 872}, {226, 378}, {382, 121}}},
        {Icon::Data, {{495, 1189}, {339, 912}, {522, 872}, {226, 378}, {382, 121}}},
        {Icon::Grid, {{0, 0}, {373, 678}, {0, 0}, {0, 0}, {0, 0}}},
        {Icon::Xmin, {{252, 1295}, {189, 1083}, {91, 1086}, {112, 922}, {53, 514}}},
        {Icon::Xmax, {{1660, 1293}, {1941, 1083}, {1365, 1087}, {1712, 922}, {891, 514}}},
        {Icon::Ymin, {{169, 1296}, {131, 1081}, {65, 1086}, {112, 922}, {53, 514}}},
        {Icon::Ymax, {{169, 121}, {154, 273}, {66, 211}, {112, 92}, {53, 54}}},
        {Icon::ULim, {{924, 686}, {1567, 276}, {926, 75}, {1600, 180}, {0, 0}}},
        {Icon::LLim, {{1133, 1295}, {1381, 1064}, {777, 1090}, {1051, 914}, {0, 0}}},
        {Icon::Flat, {{1213, 1231}, {1092, 996}, {187, 1006}, {423, 193}, {0, 0}}},
        {Icon::Begin, {{251, 1262}, {196, 982}, {75, 1049}, {118, 545}, {0, 0}}},
        {Icon::End, {{1703, 1257}, {1962, 1003}, {1369, 1028}, {1704, 225}, {0, 0}}},
    };
    for (const Row& r : rows)
        if (r.icon == i)
            return r.t[sample - 1];
    // An icon without a row, such as Origin or PauseBar, gives the same (0, 0) as an empty entry,
    // so the caller cannot tell the two apart.
    return {};
}

} // namespace xyicons
