// The setup icons' rules without a window: rows and parking per mode, the
// image/view mapping of hot spots, auto-scroll, texts, checks and the tutorial's
// geometry.
#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "digitizer/XYSetupIcons.h"

using namespace xyicons;

namespace {

// The array is indexed by the icon's number, the same index that row, parked and park use in the
// result.
std::array<Pt, kIconCount> hotSpots()
{
    std::array<Pt, kIconCount> h{};
    for (int k = 0; k < kIconCount; ++k)
        h[k] = info(Icon(k)).hotSpot;
    return h;
}

// Builds one layout from a mode and its options. With the default options mode 1 has no Data,
// Grid, Divider or PauseBar, so a test names only what it varies. The default view is half the
// image in both directions, so one view point is two image pixels.
LayoutResult layout(int mode, int gridFilter = 1, int pointMethod = 1, int multiLine = 2, int manual = 1,
                    int W = 600, int H = 500, int IW = 1200, int IH = 1000)
{
    LayoutInput in;
    in.mode = mode;
    in.gridFilter = gridFilter;
    in.pointMethod = pointMethod;
    in.multiLine = multiLine;
    in.manualMethod = manual;
    in.W = W;
    in.H = H;
    in.imageW = IW;
    in.imageH = IH;
    return Layout(in, hotSpots());
}

// Icons with a row, in row order, as "Name:row" plus the tilt and the total.
std::string rows(const LayoutResult& r)
{
    // Pairs sort by row number first, which turns icon order into row order. Row 0 means the icon
    // has no row and is left out; substr(4) drops the first four characters of the icon's name.
    std::vector<std::pair<int, std::string>> v;
    for (int k = 0; k < kIconCount; ++k)
        if (r.row[k])
            v.emplace_back(r.row[k], std::string(info(Icon(k)).name).substr(4));
    // The tilt has a row but is no Icon, so the loop above cannot find it.
    if (r.tiltRow)
        v.emplace_back(r.tiltRow, "Tilt");
    std::sort(v.begin(), v.end());
    std::string s;
    for (auto& [row, name] : v)
        s += name + ":" + std::to_string(row) + " ";
    return s + "total " + std::to_string(r.totalRows);
}

// Lists parked icons in icon order, not row order. Every name is followed by a space, so the
// expected strings must end with one too.
std::string parkedIcons(const LayoutResult& r)
{
    std::string s;
    for (int k = 0; k < kIconCount; ++k)
        if (r.parked[k])
            s += std::string(info(Icon(k)).name).substr(4) + " ";
    return s;
}

} // namespace

TEST(XYSetupIconsLayout, RowsAndParkedIconsPerModeAndOption)
{
    struct Case { int mode, gf, pm, ml, manual; const char* rows; const char* parked; };
    // Rows and parking are separate results: Flat in mode 6 and PauseBar in mode 2 are parked
    // without a row. Grid filter 2 replaces Color with Data and Grid in modes 1 and 5, but not in
    // 7, and point method 2 adds the Divider in modes 1, 4 and 5, but not in 3. So the second case
    // has 11 - 1 + 2 + 1 = 13 rows.
    const Case cases[] = {
        {1, 1, 1, 2, 1, "Color:1 Xmin:2 Xmax:3 Ymin:4 Ymax:5 Tilt:6 ULim:7 LLim:8 Flat:9 Begin:10 End:11 total 11",
         "Color Xmin Xmax Ymin Ymax ULim LLim Flat Begin End "},
        {1, 2, 2, 2, 1,
         "Data:1 Grid:2 Xmin:3 Xmax:4 Ymin:5 Ymax:6 Tilt:7 ULim:8 LLim:9 Flat:10 Begin:11 End:12 Divider:13 total 13",
         "Data Grid Xmin Xmax Ymin Ymax ULim LLim Flat Begin End Divider "},
        {2, 1, 1, 1, 1, "Color:1 Xmin:2 Xmax:3 Ymin:4 Ymax:5 Tilt:6 ULim:7 LLim:8 Flat:9 Begin:10 End:11 total 11",
         "Color Xmin Xmax Ymin Ymax ULim LLim Flat Begin End PauseBar "},
        {3, 3, 2, 2, 1, "Color:1 Xmin:2 Xmax:3 Ymin:4 Ymax:5 Tilt:6 ULim:7 LLim:8 FlatGrid:9 Begin:10 End:11 total 11",
         "Color Xmin Xmax Ymin Ymax ULim LLim Flat FlatGrid Begin End "},
        {4, 3, 2, 2, 1, "Color:1 Xmin:2 Xmax:3 Ymin:4 Ymax:5 Tilt:6 ULim:7 LLim:8 Begin:9 End:10 Divider:11 total 11",
         "Color Xmin Xmax Ymin Ymax ULim LLim Begin End Divider "},
        {5, 2, 2, 2, 1,
         "Data:1 Grid:2 Xmin:3 Xmax:4 Ymin:5 Ymax:6 Tilt:7 Flat:8 Begin:9 End:10 Divider:11 total 11",
         "Data Grid Xmin Xmax Ymin Ymax Flat Begin End Divider "},
        {6, 3, 2, 2, 1, "Color:1 Xmin:2 Xmax:3 Ymin:4 Ymax:5 Tilt:6 FlatGrid:7 total 7",
         "Color Xmin Xmax Ymin Ymax Flat FlatGrid "},
        {7, 2, 1, 2, 1, "Color:1 Xmin:2 Xmax:3 Ymin:4 Ymax:5 Tilt:6 LLeft:7 URight:8 total 8",
         "Color Xmin Xmax Ymin Ymax LLeft URight "},
        {8, 1, 2, 2, 1, "Color:1 Xmin:2 Xmax:3 Ymin:4 Ymax:5 Tilt:6 LLeft:7 URight:8 total 8",
         "Color Xmin Xmax Ymin Ymax LLeft URight "},
        {9, 1, 1, 2, 1, "Xmin:1 Xmax:2 Ymin:3 Ymax:4 Tilt:5 total 5", "Xmin Xmax Ymin Ymax "},
        {9, 1, 1, 2, 3, "Color:1 Xmin:2 Xmax:3 Ymin:4 Ymax:5 Tilt:6 total 6", "Color Xmin Xmax Ymin Ymax "},
        {10, 2, 2, 2, 2, "Origin:1 RTheta1:2 RTheta2:3 total 3", "Origin RTheta1 RTheta2 "},
        {10, 1, 1, 2, 3, "Color:1 Origin:2 RTheta1:3 RTheta2:4 total 4", "Color Origin RTheta1 RTheta2 "},
    };
    for (const Case& c : cases) {
        const LayoutResult r = layout(c.mode, c.gf, c.pm, c.ml, c.manual);
        EXPECT_EQ(rows(r), c.rows) << "mode " << c.mode << " gf " << c.gf;
        EXPECT_EQ(parkedIcons(r), c.parked) << "mode " << c.mode << " gf " << c.gf;
        // Manual method 3 brings the Color icon back in modes 9 and 10, and the flag must follow
        // it.
        EXPECT_EQ(r.hideColorAndSwatches, c.mode >= 9 && c.manual != 3) << "mode " << c.mode;
    }
}

TEST(XYSetupIconsLayout, ParkingRowOfTheWorkedExample)
{
    // 600 x 500 view of a 1200 x 1000 image, mode 3, no shift.
    const LayoutResult r = layout(3);
    // The points are hot spots in image pixels, twice their view position. Begin at 730 and End at
    // 820 are 90 pixels apart, which is one step of 45 view points.
    const std::pair<Icon, Pt> expected[] = {
        {Icon::Color, {12, 986}}, {Icon::Xmin, {134, 908}}, {Icon::Xmax, {228, 908}}, {Icon::Ymin, {364, 948}},
        {Icon::Ymax, {458, 948}}, {Icon::ULim, {514, 978}}, {Icon::LLim, {594, 940}}, {Icon::Flat, {674, 978}},
        {Icon::Begin, {730, 992}}, {Icon::End, {820, 992}},
    };
    // The comparison is exact, so a change of rounding, step or hot spot shows up here.
    for (const auto& [icon, pt] : expected) {
        EXPECT_TRUE(r.parked[idx(icon)]) << info(icon).name;
        EXPECT_EQ(r.park[idx(icon)], pt) << info(icon).name;
    }
}

TEST(XYSetupIconsLayout, StepSwitchesToFortyFivePointsAt549AndTabletsStartFurtherIn)
{
    // At 1:1 End's left edge is 3 + 9 S, its parking x 2 further: 9 x 44.936 at 548, 9 x 45 at 549.
    EXPECT_EQ(layout(1, 1, 1, 2, 1, 548, 500, 548, 500).park[idx(Icon::End)].x, 409);
    // 3 + 405 + 2 is 410. One point narrower, 3 + 404.42 + 2 is 409.42, which gives 409.
    EXPECT_EQ(layout(1, 1, 1, 2, 1, 549, 500, 549, 500).park[idx(Icon::End)].x, 410);
    // Modes 9 and 10 without a colour icon: the first icon's left edge 5 points in.
    const LayoutResult t = layout(9, 1, 1, 2, 1, 600, 500, 600, 500);
    // 5 is the left edge and 19 the hot spot's distance from it, since parking places the hot spot
    // and not the edge.
    EXPECT_EQ(t.park[idx(Icon::Xmin)].x, 5 + 19);
    // The pause bars follow End, and the divider follows them 0.6 S further.
    const LayoutResult p = layout(2, 1, 2, 1, 1, 600, 500, 600, 500);
    // One step of 45 between the left edges, plus the bars' hot spot offset of 1, minus End's
    // offset of 2: 44.
    EXPECT_EQ(p.park[idx(Icon::PauseBar)].x - p.park[idx(Icon::End)].x, 45 + 1 - 2);
    // 0.6 x 45 is 27; adding the divider's offset of 20 and taking off the bars' 1 gives 46, with
    // one pixel of tolerance.
    EXPECT_NEAR(double(p.park[idx(Icon::Divider)].x - p.park[idx(Icon::PauseBar)].x), 27 + 20 - 1, 1.0);
    EXPECT_EQ(p.park[idx(Icon::Divider)].y, 454 + 15 + 7);
}

// CanvasEdge turns an image pixel into the canvas edge that puts the hot spot on it, and
// HotSpotPixel goes the other way. They undo each other only if both get the same picture edge,
// shift and hot spot, and only if the view is no smaller than the image: 300 pixels shown on 200
// have to share positions.
TEST(XYSetupIconsGeometry, ImageToViewAndBackWithShifts)
{
    // 1:1: unchanged, no rounding.
    EXPECT_EQ(ImageToView(399, 400, 400), 399);
    // The edge is picture edge plus shift plus view position minus hot spot, here 400.
    EXPECT_EQ(CanvasEdge(20, 0, 399, 400, 400, 19), 20 + 399 - 19);
    // 300 -> 200: 151 becomes 101 (100.67), 150 becomes 100.
    EXPECT_EQ(ImageToView(151, 300, 200), 101);
    // 150 x 200 / 300 is exactly 100, so this one needs no rounding.
    EXPECT_EQ(ImageToView(150, 300, 200), 100);
    // 400 x 300 at 800 x 600, shifts 1: (100, 250) stands at 1 + 200 and 1 + 500.
    EXPECT_EQ(CanvasEdge(0, 1, 100, 400, 800, 3), 1 + 200 - 3);
    // 250 of 300 becomes 500 of 600; with the shift of 1 and the hot spot at 39 the edge is 462.
    EXPECT_EQ(CanvasEdge(0, 1, 250, 300, 600, 39), 1 + 500 - 39);
    // Halves round away from zero (1000 -> 500: pixel 5 is view 2.5).
    EXPECT_EQ(ImageToView(5, 1000, 500), 3);
    // The hot spot's pixel: view 500 of image 1000, Left 120, hot 8, picture 20 -> 216.
    EXPECT_EQ(HotSpotPixel(120, 8, 20, 0, 1000, 500), 216);
    // 120 + 8 - 20 is 108 in the view. At 1:1 that is the pixel itself, while the 1000-pixel image
    // above doubles it to 216.
    EXPECT_EQ(HotSpotPixel(120, 8, 20, 0, 500, 500), 108);
    // A picture edge of -40 lies left of the panel, and subtracting it adds 40: 120 + 8 + 40 =
    // 168.
    EXPECT_EQ(HotSpotPixel(120, 8, -40, 0, 400, 400), 168);
    // The same view position 168, doubled because the image is twice as wide as the view.
    EXPECT_EQ(HotSpotPixel(120, 8, -40, 0, 800, 400), 336);
    // In an enlarged view a placement and the pixel under its hot spot come back to each other.
    for (int v : {0, 1, 7, 150, 151, 299})
        for (auto [img, view, shift] : {std::tuple{300, 300, 0}, std::tuple{400, 800, 1}, std::tuple{300, 750, 1}})
            EXPECT_EQ(HotSpotPixel(CanvasEdge(10, shift, v, img, view, 5), 5, 10, shift, img, view), v)
                << v << " " << img << "->" << view;
}

TEST(XYSetupIconsGeometry, AutoScrollStartsAndStopsAtTheMargins)
{
    // This one state is changed step by step down the test, so each check depends on the
    // assignments before it and they cannot be reordered freely.
    ScrollState s;
    s.hVisible = s.vVisible = true;
    s.hMax = s.vMax = 100;
    s.hValue = s.vValue = 50;
    s.barW = 15;
    s.barH = 15;
    s.panelW = 600;
    s.panelH = 500;
    // Right margin: 582 to 584 with a 15-pixel bar.
    EXPECT_EQ(AutoScroll(582, 200, s, 0).direction, 2);
    // The last argument is the direction already running, 0 for none. In the result, timer 1
    // starts the timer, 0 stops it and -1 leaves it as it is; directions 1, 2 and 3 are left,
    // right and up.
    EXPECT_EQ(AutoScroll(582, 200, s, 0).timer, 1);
    // 581 is one pixel short of the right margin, so the running scroll to the right has to stop.
    const ScrollDecision back = AutoScroll(581, 200, s, 2);
    EXPECT_EQ(back.direction, 0);
    EXPECT_EQ(back.timer, 0);
    // Left margin needs room to scroll.
    s.hValue = 0;
    // The bar already stands at 0, so there is nothing to scroll to and the timer is left alone.
    EXPECT_EQ(AutoScroll(3, 200, s, 0).timer, -1);
    s.hValue = 5;
    EXPECT_EQ(AutoScroll(3, 200, s, 0).direction, 1);
    // The left margin ends at 3: that position starts a scroll, and 4 stops it.
    EXPECT_EQ(AutoScroll(4, 200, s, 1).direction, 0);
    // At the bar's end a running scroll keeps going (no stop, no start).
    s.hValue = 100;
    EXPECT_EQ(AutoScroll(590, 200, s, 2).direction, 2);
    EXPECT_EQ(AutoScroll(590, 200, s, 2).timer, -1);
    // The top-left corner: up wins.
    s.hValue = s.vValue = 5;
    // Both bars stand at 5, so left and up both have room and the result shows which one is
    // preferred.
    EXPECT_EQ(AutoScroll(0, 0, s, 0).direction, 3);
    // No bars: nothing changes.
    s.hVisible = s.vVisible = false;
    // The pointer is in the corner, yet the direction passed in comes back unchanged: without
    // visible bars nothing is started or stopped.
    EXPECT_EQ(AutoScroll(0, 0, s, 2).direction, 2);
    EXPECT_EQ(AutoScroll(0, 0, s, 2).timer, -1);
}

TEST(XYSetupIconsTexts, InstructionsByIconAndOptionLineByLine)
{
    // The lines of a label are separated by a single carriage return, not a line feed.
    const QChar cr(13);
    const QString theta(QChar(0xD8));
    // Ends every label in the table except Flat's without grid filter 3, which ends with the Esc
    // hint instead.
    const QString fine = QStringLiteral("(hold mouse + arrow keys for fine movement)");
    const QString esc = QStringLiteral("(press Esc to ignore line thickness correction)");
    struct Case {
        Icon icon;
        int colorType, gridFilter, mode;
        QStringList lines;
    };
    // Three icons change their text with an option: Color with colour type 4, Flat with grid
    // filter 3 and End with mode 3. Data keeps its own text even with colour type 4. The whole
    // label is compared, so spacing counts as well, such as the two spaces before "X Axis".
    const Case cases[] = {
        {Icon::Color, 1, 1, 1, {"Locate this Icon Directly on", "the Data Color You Want to Digitize...", fine}},
        {Icon::Color, 4, 1, 1, {"Locate this Icon Directly on", "the Background Color You Want to Ignore...", fine}},
        {Icon::Data, 4, 1, 1, {"Locate this Icon Directly on the", "Main Data Color You Want to Digitize...", fine}},
        {Icon::Grid, 1, 2, 1, {"Locate this Icon Directly on the", "Center of One of the Main Grid Lines...", fine}},
        {Icon::Xmin, 1, 1, 1, {"Locate this Icon on the Lowest", "(Leftmost)  X Axis Tick/Scaling Mark...", fine}},
        {Icon::Xmax, 1, 1, 1, {"Locate this Icon on the Highest", "(Rightmost)  X Axis Tick/Scaling Mark...", fine}},
        {Icon::Ymin, 1, 1, 1, {"Locate this Icon on the Lowest", "(Bottom)  Y Axis Tick/Scaling Mark...", fine}},
        {Icon::Ymax, 1, 1, 1, {"Locate this Icon on the Highest", "(Top)  Y Axis Tick/Scaling Mark...", fine}},
        {Icon::Origin, 1, 1, 10,
         {"Locate this Icon on the Origin", " (r = 0, " + theta + " = 0) of the Polar Coordinate System...", fine}},
        {Icon::RTheta1, 1, 1, 10, {"Locate this Icon on a", "Point (r, " + theta + ") of Known Value...", fine}},
        {Icon::RTheta2, 1, 1, 10, {"Locate this Icon on a", "Point (r, " + theta + ") of Known Value...", fine}},
        {Icon::ULim, 1, 1, 1, {"Locate this Icon Slightly ABOVE the", "Highest Point on the Curve to be Digitized", fine}},
        {Icon::LLim, 1, 1, 1, {"Locate this Icon Slightly BELOW the", "Lowest Point on the Curve to be Digitized", fine}},
        {Icon::Flat, 1, 1, 1,
         {"Locate this Icon Slightly ABOVE a Flat Portion", "of the Line to be Digitized (line thickness correction)...",
          esc}},
        {Icon::Flat, 1, 3, 1, {"Locate this Icon Slightly ABOVE", "a Flat Portion of the Line to be Digitized...", fine}},
        {Icon::FlatGrid, 1, 3, 1, {"Locate this Icon Slightly ABOVE", "a Flat Portion of a Horizontal Grid Line...", fine}},
        {Icon::LLeft, 1, 1, 7, {"Locate this Icon at the Lower Left", "Corner of the Area You Want to Scan...", fine}},
        {Icon::URight, 1, 1, 7, {"Locate this Icon at the Upper Right", "Corner of the Area You Want to Scan...", fine}},
        {Icon::Begin, 1, 1, 1, {"Locate this Icon Where You Want to Begin Digitizing...", fine}},
        {Icon::End, 1, 1, 1, {"Locate this Icon Where You Want to End Digitizing...", fine}},
        {Icon::End, 1, 1, 3, {"Locate this Icon Where You Want to Reverse Direction...", fine}},
        {Icon::PauseBar, 1, 1, 2, {"Locate this Icon on the Data Line", "Where You Want to Pause the Digiting Process...", fine}},
        {Icon::Divider, 1, 1, 2,
         {"Locate this Divider Icon Where You", "Want to Automatically Switch Line Follow Sides", fine}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MainLabel(c.icon, c.colorType, c.gridFilter, c.mode), c.lines.join(cr))
            << info(c.icon).name << " colour " << c.colorType << " filter " << c.gridFilter << " mode " << c.mode;
    // The angle sign is one character, two bytes in UTF-8.
    EXPECT_EQ(MainLabel(Icon::RTheta1, 1, 1, 10).split(cr)[1].toUtf8(), QByteArray("Point (r, \xC3\x98) of Known Value..."));
}

TEST(XYSetupIconsTexts, IntensityChecksTakeTheFirstRowThatMatches)
{
    struct Case { int D, G, format, code; const char* starts; };
    // The order of the rules matters where several apply. 0/0 counts as equal and not as a zero
    // grid line. 200/180 has a ratio of 1.11 and a difference of 20, and the ratio is reported;
    // 100/80 has the same difference but a ratio of 1.25, so the difference is reported. 150/120
    // keeps the ratio 1.25 with a difference of 30 and gives no message. Format 1 only changes the
    // decimal point to a comma.
    const Case cases[] = {
        {0, 0, 0, 48, "The Data line and Grid line have the same intensity."},
        {100, 100, 0, 48, "The Data line and Grid line have the same intensity."},
        {80, 100, 0, 48, "The Data line intensity is less than the Grid line intensity."},
        {60, 0, 0, 48, "The Grid line intensity Cannot be zero."},
        {200, 180, 0, 64, "The intensity ratio between the Data line and the Grid line is 1.11."},
        {200, 180, 1, 64, "The intensity ratio between the Data line and the Grid line is 1,11."},
        {100, 80, 0, 64, "The intensity difference between the Data line and the Grid line is 20."},
        {150, 120, 0, 0, nullptr},
        {255, 75, 0, 0, nullptr},
    };
    for (const Case& c : cases) {
        const auto m = IntensityCheck(c.D, c.G, c.format);
        // A null text marks a pair of intensities that must give no message.
        if (!c.starts) {
            EXPECT_FALSE(m.has_value()) << c.D << "/" << c.G;
            continue;
        }
        // Stops the test before the empty optional would be dereferenced below.
        ASSERT_TRUE(m.has_value()) << c.D << "/" << c.G;
        EXPECT_EQ(m->code, c.code);
        // Only the beginning of the message is fixed here; the check below asks for a blank line
        // somewhere in the text, made by two carriage returns.
        EXPECT_TRUE(m->text.startsWith(QString::fromLatin1(c.starts))) << m->text.toStdString();
        EXPECT_TRUE(m->text.contains(QString(QChar(13)) + QChar(13)));
    }
}

// The second argument is the sample's number, and targets are in pixels of the sample's image. A
// default Pt is the answer for an icon that has no target in that sample.
TEST(XYSetupIconsTutorial, Targets)
{
    EXPECT_EQ(DemoTarget(Icon::Color, 2), (Pt{339, 912}));
    // Color and Data share one target in sample 2, so the result is the same whichever of the two
    // icons is in use.
    EXPECT_EQ(DemoTarget(Icon::Data, 2), (Pt{339, 912}));
    EXPECT_EQ(DemoTarget(Icon::Grid, 2), (Pt{373, 678}));
    EXPECT_EQ(DemoTarget(Icon::Grid, 1), (Pt{}));
    EXPECT_EQ(DemoTarget(Icon::Begin, 5), (Pt{}));
    // Only the equality is checked: in sample 4 the low marks of both axes lie on one point.
    EXPECT_EQ(DemoTarget(Icon::Xmin, 4), DemoTarget(Icon::Ymin, 4));
    EXPECT_EQ(DemoTarget(Icon::Divider, 1), (Pt{}));
    EXPECT_EQ(DemoTarget(Icon::Color, 6), (Pt{}));
    // The guide arrow of sample 2 in an 800 x 500 view of 2400 x 1500: (113, 304 - 43).
    EXPECT_EQ(ImageToView(339, 2400, 800), 113);
    // 912 x 500 / 1500 is 304 without a remainder, so this checks the scaling and the offset of
    // 43, not the rounding.
    EXPECT_EQ(ImageToView(912, 1500, 500) - 43, 261);
}

TEST(XYSetupIconsRounding, HalvesAwayFromZero)
{
    // Rounding halves to even would give 2 here and -2 below.
    EXPECT_EQ(cint(2.5), 3);
    EXPECT_EQ(cint(-2.5), -3);
    EXPECT_EQ(cint(100.67), 101);
    // 3e9 is above the largest 32-bit int, 2147483647. Converting such a value, or a NaN, straight
    // to int is undefined in C++, so cint has to answer 0 instead of casting.
    EXPECT_EQ(cint(3e9), 0);
    EXPECT_EQ(cint(std::nan("")), 0);
}
