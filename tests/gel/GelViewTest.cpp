// The gel window's main view: picture size and bars, scaling from the raw image
// for the part on view only, the per-stage redraw, scrolling by bars, wheel and
// timer, the magnifier and its read-out, the distance tool and the sequence strip.
#include <QAction>
#include <QApplication>
#include <QScrollBar>

#include "GelWindowFixture.h"
#include "common/App.h"
#include "common/modOther.h"
#include "gel/GelPanels.h"
#include "gel/GelSequence.h"
#include "gel/GelViewMapping.h"

using namespace gelview;

namespace {

const QColor kBackground(230, 230, 230);

// A gel whose bands sit at known image rectangles.
QImage bandGel(int w, int h)
{
    return gelimages::gel(w, h, kBackground,
                          {{QRect(w / 4, h / 4, w / 8, h / 10), QColor(40, 40, 40)},
                           {QRect(w / 2, h / 2, w / 8, h / 10), QColor(120, 120, 120)}});
}

QRect rootOf(formGel* w, QWidget* c) { return rootRect(w->Client(), c); }

// A box slot made from the template, as the box drawing will make one.
void addBox(formGel* w, int left, int top, int right, int bottom, const QString& name = {})
{
    const int i = ++modGel::iGelNum;
    modGel::iGelBoxLeft[i] = left;
    modGel::iGelBoxTop[i] = top;
    modGel::iGelBoxRight[i] = right;
    modGel::iGelBoxBottom[i] = bottom;
    modGel::cSegName[i] = name.isEmpty() ? QString::number(i) : name;
    w->RectangleShapeSegBox.push_back(w->RectangleShapeSegBox[0]);
    w->OvalShapeSegBox.push_back(w->OvalShapeSegBox[0]);
    w->LineShapeSegBox.push_back(w->LineShapeSegBox[0]);
    w->LabelSegBox.push_back(w->LabelSegBox[0]);
    w->LabelSegBox.back().text = modGel::cSegName[i];
}

} // namespace

// ---------------------------------------------------------------- mapping and geometry (plain functions)

TEST(GelViewMapping, ForwardAndInverseAgreeCellByCell)
{
    struct Case {
        int image, picture;
    } cases[] = {{299, 598}, {1000, 4784}, {10, 4200}, {500, 500}, {1000, 598}, {1196, 598}};
    for (const Case& c : cases) {
        for (int v = 0; v < c.image; ++v) {
            const int p = ToPicture(v, c.image, c.picture);
            if (c.picture >= c.image) {
                EXPECT_EQ(ToImage(p, c.image, c.picture), v) << c.image << "->" << c.picture << " v " << v;
                // The last point of the cell still names the pixel.
                const int next = ToPicture(v + 1, c.image, c.picture);
                EXPECT_EQ(ToImage(next - 1, c.image, c.picture), v);
            }
        }
        // Every picture point lies on an image pixel.
        for (int p = 0; p < c.picture; p += 7) {
            const int v = ToImage(p, c.image, c.picture);
            EXPECT_GE(v, 0);
            EXPECT_LT(v, c.image);
        }
    }
    // Halves away from zero: 1.5 -> 2 (picture at half size).
    EXPECT_EQ(ToPicture(3, 1196, 598), 2);
    EXPECT_EQ(CInt(2.5), 3);
    EXPECT_EQ(CInt(-2.5), -3);
}

TEST(GelViewMapping, PictureSizesOfTheViews)
{
    const imageview::Rect panel{-1, 0, 598, 525};
    struct Case {
        int IW, IH, view;
        QRect expected;  // left, top, width, height in window coordinates
        int maxH, maxV;
    } cases[] = {
        {1000, 500, 1, QRect(-1, 113, 598, 299), 597, 298},
        {400, 1000, 1, QRect(-1 + 194, 0, 210, 525), 209, 524},
        {1000, 500, 2, QRect(-1, 0 - 0, 1196, 598), 1195, 597},
        {598, 525, 1, QRect(-1, 0, 598, 525), 597, 524},      // fitted height equal to the panel: width-limited
        {1000, 500, 8, QRect(-1, 0, 4784, 2392), 4783, 2391},
        {300, 200, 100, QRect(-1 + 149, 163, 300, 200), 299, 199},
    };
    for (const Case& c : cases) {
        const PictureGeometry g = gelview::PictureSize(panel, c.IW, c.IH, c.view, 0, 0);
        EXPECT_TRUE(g.changed);
        EXPECT_EQ(QRect(g.left, g.top, g.width, g.height), c.expected) << c.IW << "x" << c.IH << " view " << c.view;
        EXPECT_EQ(g.maxH, c.maxH);
        EXPECT_EQ(g.maxV, c.maxV);
    }
    EXPECT_FALSE(gelview::PictureSize(panel, 1000, 500, -1, 0, 0).changed);
}

TEST(GelViewMapping, ShiftsStepsAndCentring)
{
    struct Shift {
        int image, picture, x, y;
    } shifts[] = {{100, 300, 1, 1}, {100, 250, 1, 2}, {100, 120, 0, 1}, {1000, 4784, 2, 3}, {500, 500, 0, 0}};
    for (const Shift& s : shifts) {
        const Shifts got = HalfPixelShifts(s.image, s.image, s.picture, s.picture);
        EXPECT_EQ(got.x, s.x) << s.picture << "/" << s.image;
        EXPECT_EQ(got.y, s.y) << s.picture << "/" << s.image;
    }
    EXPECT_EQ(AutoScrollStep(0, 100, 1), 1);
    EXPECT_EQ(AutoScrollStep(0, 1195, 1), 12);
    EXPECT_EQ(AutoScrollStep(0, 4783, 1), 48);
    EXPECT_EQ(AutoScrollStep(0, 50, 1), 1);
    EXPECT_EQ(AutoScrollStep(0, 2000, 1), 20);
    EXPECT_EQ(AutoScrollStep(0, 150, 10), 10);
    // Only the horizontal bar: centred in the height left above it (502, bar 15, picture 200).
    int top = -1;
    EXPECT_TRUE(CentredTop(true, false, 0, 502, 200, 15, &top));
    EXPECT_EQ(top, 143);
    int left = -1;
    EXPECT_FALSE(CentredLeft(true, false, 0, 598, 1196, 15, &left));
    // Crosshair at x = 100 in a 598 panel: value 0; far right: the maximum.
    EXPECT_EQ(ScrollValueFromCrosshair(100, 598, 1195), 0);
    EXPECT_EQ(ScrollValueFromCrosshair(1195 + 299 + 10, 598, 1195), 1195);
    // A bar at its maximum puts the picture's right edge at the panel's (less the other bar).
    EXPECT_EQ(PictureOffsetFromBar(1195, 1195, 1196, 598, 0) + 1196, 598);
    EXPECT_EQ(PictureOffsetFromBar(1195, 1195, 1196, 598, 15) + 1196, 598 - 15);
    EXPECT_EQ(PictureOffsetFromBar(0, 0, 500, 598, 0), 0);
}

TEST(GelViewMapping, WheelTimerAndAutoScrollZones)
{
    EXPECT_EQ(WheelValue(95, 10, 0, 100), 95);  // past the end: dropped whole
    EXPECT_EQ(WheelValue(95, 5, 0, 100), 100);
    EXPECT_EQ(WheelValue(3, -4, 0, 100), 3);
    EXPECT_EQ(TimerValue(3, 20, false, 0, 100), 0);
    EXPECT_EQ(TimerValue(0, 20, false, 0, 100), 0);
    EXPECT_EQ(TimerValue(95, 20, true, 0, 100), 100);
    // Corner of a 598 x 525 area with both bars and room every way: up wins.
    AutoScroll a = AutoScrollDirection(0, 2, 2, 598, 525, true, true, 15, 15, 50, 100, 50, 100);
    EXPECT_EQ(a.direction, 3);
    EXPECT_EQ(a.timer, 1);
    // Right edge limit: 598 - 15 - 3.
    EXPECT_EQ(AutoScrollDirection(0, 580, 200, 598, 525, true, true, 15, 15, 50, 100, 50, 100).direction, 2);
    EXPECT_EQ(AutoScrollDirection(0, 579, 200, 598, 525, true, true, 15, 15, 50, 100, 50, 100).timer, -1);
    // Leaving the zone of the current direction stops it.
    a = AutoScrollDirection(1, 100, 200, 598, 525, true, true, 15, 15, 50, 100, 50, 100);
    EXPECT_EQ(a.direction, 0);
    EXPECT_EQ(a.timer, 0);
    // At the start of the range nothing starts; without bars nothing either.
    EXPECT_EQ(AutoScrollDirection(0, 1, 200, 598, 525, true, true, 15, 15, 0, 100, 50, 100).timer, -1);
    EXPECT_EQ(AutoScrollDirection(0, 1, 1, 598, 525, false, false, 15, 15, 50, 100, 50, 100).timer, -1);
}

TEST(GelViewMapping, YPositionLinesAndDistances)
{
    Span s = YPositionLine(0, 100);
    EXPECT_EQ(s.x1, 25);
    EXPECT_EQ(s.x2, 81);
    s = YPositionLine(0, 12);
    EXPECT_EQ(s.x1, 3);
    EXPECT_EQ(s.x2, 10);
    EXPECT_EQ(ScanRow(40, 2, 500), 460);
    EXPECT_EQ(ScanRow(40, 1, 500), 40);

    struct Case {
        int dx, dy, unit, hres, vres;
        float x, y, z;
        bool zShown;
    } cases[] = {
        {3, 4, 1, 72, 96, 3, 4, 5, true},             // pixels: resolutions play no part
        {-3, -4, 1, 100, 100, -3, -4, 5, true},       // up and to the left
        {50, 0, 2, 100, 100, 0.5f, 0, 0.5f, true},
        {50, 0, 3, 100, 100, 1.27f, 0, 1.27f, true},
        {72, 96, 2, 72, 96, 1, 1, 0, false},          // unequal resolutions: no straight length
        {0, 0, 3, 72, 96, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        const auto d = DistanceReadouts(c.dx, c.dy, c.unit, c.hres, c.vres);
        ASSERT_TRUE(d.has_value());
        EXPECT_FLOAT_EQ(d->x, c.x);
        EXPECT_FLOAT_EQ(d->y, c.y);
        EXPECT_EQ(d->zShown, c.zShown);
        if (c.zShown)
            EXPECT_FLOAT_EQ(d->z, c.z);
    }
    EXPECT_FALSE(DistanceReadouts(3, 4, 0, 100, 100).has_value());
    EXPECT_FALSE(DistanceReadouts(3, 4, 4, 100, 100).has_value());
}

TEST(GelViewMapping, RegionsArePaintedFromTheRawPixelsOnly)
{
    const QImage raw = bandGel(200, 100);
    // Zoom 8: every picture pixel is its image pixel, sharp.
    QImage out;
    const QRect region(800, 400, 120, 90);
    ASSERT_TRUE(RenderRegion(out, raw, QSize(1600, 800), region));
    EXPECT_EQ(out.size(), region.size());
    for (int y = 0; y < region.height(); y += 5)
        for (int x = 0; x < region.width(); x += 5)
            ASSERT_EQ(out.pixel(x, y), raw.pixel((region.left() + x) / 8, (region.top() + y) / 8)) << x << "," << y;
    // A strong reduction averages: a 4 x 4 checkerboard of 0 and 200 reads 100.
    QImage checker(400, 400, QImage::Format_RGB32);
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x)
            checker.setPixel(x, y, ((x + y) & 1) ? qRgb(200, 200, 200) : qRgb(0, 0, 0));
    ASSERT_TRUE(RenderRegion(out, checker, QSize(100, 100), QRect(10, 10, 20, 20)));
    EXPECT_EQ(out.size(), QSize(20, 20));
    EXPECT_EQ(qGray(out.pixel(5, 5)), 100);
    // Nothing outside the picture is painted.
    EXPECT_FALSE(RenderRegion(out, raw, QSize(100, 50), QRect(200, 200, 10, 10)));
}

// ---------------------------------------------------------------- sequence reading (plain)

TEST(GelSequence, StripGeometryOrderAndCollisions)
{
    gelsequence::Input in;
    in.columns = {QStringLiteral("C"), QStringLiteral("A"), QStringLiteral("T"), QString()};
    in.names = {QString(), QStringLiteral("C1"), QStringLiteral("A2"), QStringLiteral("T3")};
    in.yPositions = {0, 80.2f, 120.0f, 199.7f};
    in.imageHeight = 1000;
    in.stripWidth = 198;
    in.stripHeight = 520;
    gelsequence::Result r = gelsequence::Read(in);
    EXPECT_EQ(r.columnWidth, 50);
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(gelsequence::ColumnCentre(k, r.columnWidth), 50 * k - 25);
    EXPECT_EQ(r.sequence, QStringLiteral("CAT"));
    EXPECT_FALSE(r.warning);
    EXPECT_EQ(r.ticks[1].centre, 25);
    EXPECT_EQ(r.ticks[2].colour, QColor(0, 255, 0));  // colour by place, not by letter

    // Rows: scale 0.5; Y 300 is row 170 top-down, 370 bottom-up; same sequence either way.
    in.names = {QString(), QStringLiteral("C"), QStringLiteral("A")};
    in.yPositions = {0, 300.0f, 310.0f};
    r = gelsequence::Read(in);
    EXPECT_EQ(r.ticks[1].row, 170);
    const QString down = r.sequence;
    in.scanDirection = 2;
    r = gelsequence::Read(in);
    EXPECT_EQ(r.ticks[1].row, 370);
    EXPECT_EQ(r.sequence, down);

    // Shared rounded positions are lower case; 80.4 and 80.6 are not shared.
    struct Case {
        float a, b;
        const char* sequence;
        bool warning;
    } cases[] = {{79.6f, 80.4f, "ca", true}, {80.4f, 80.6f, "CA", false}};
    for (const Case& c : cases) {
        in.yPositions = {0, c.a, c.b};
        r = gelsequence::Read(in);
        EXPECT_EQ(r.sequence, QLatin1String(c.sequence));
        EXPECT_EQ(r.warning, c.warning);
        EXPECT_EQ(r.unresolved[1], c.warning);
    }

    // A letter matching no column is read but not ticked; two lanes with one letter tick in the right one.
    in.columns = {QStringLiteral("A"), QStringLiteral("G"), QStringLiteral("A"), QString()};
    in.names = {QString(), QStringLiteral("A1"), QStringLiteral("X2")};
    in.yPositions = {0, 10.0f, 20.0f};
    in.scanDirection = 1;
    r = gelsequence::Read(in);
    EXPECT_EQ(r.ticks[1].column, 3);
    EXPECT_EQ(r.ticks[2].column, 0);
    EXPECT_EQ(r.sequence, QStringLiteral("AX"));

    // No segments.
    in.names = {QString()};
    in.yPositions = {0};
    r = gelsequence::Read(in);
    EXPECT_TRUE(r.sequence.isEmpty());
    EXPECT_FALSE(r.warning);
}

// ---------------------------------------------------------------- the window

TEST_F(GelWindowTest, PictureSizeBarsAndViewportOnlyBitmap)
{
    formGel* w = openGel(bandGel(1000, 500));
    Canvas* pic = w->PictureBoxGelMain();
    EXPECT_EQ(rootOf(w, pic), QRect(1, 114, 598, 299));
    EXPECT_FALSE(w->ScrollBarHorizontal()->isVisibleTo(w));
    EXPECT_EQ(modGeneral::iIMWidth, 188);
    EXPECT_EQ(modGeneral::iIMWidthHalf, 94);

    ASSERT_TRUE(w->MenuItem(QStringLiteral("mnusubGelView2")));
    w->MenuItem(QStringLiteral("mnusubGelView2"))->trigger();
    EXPECT_EQ(pic->size(), QSize(1196, 598));
    EXPECT_EQ(w->ScrollBarHorizontal()->maximum(), 1195);
    EXPECT_EQ(w->ScrollBarVertical()->maximum(), 597);
    EXPECT_EQ(w->iScrollStepHorizontal, 12);
    EXPECT_FALSE(w->ScrollBarHorizontal()->isHidden());
    EXPECT_FALSE(w->ScrollBarVertical()->isHidden());
    EXPECT_FALSE(w->RectangleScroll()->isHidden());

    w->mnuGelSetMainImageViewMethod(8);
    EXPECT_EQ(pic->size(), QSize(4784, 2392));
    EXPECT_EQ(w->iShiftPixelX, 2);
    EXPECT_EQ(w->iShiftPixelY, 3);
    EXPECT_EQ(w->iScrollStepHorizontal, 48);
    // Only the view area's pixels are held, never the zoomed picture.
    const QSize panel = w->PanelGelMain()->size();
    EXPECT_LE(w->gphMainPersist.width(), panel.width());
    EXPECT_LE(w->gphMainPersist.height(), panel.height());
    EXPECT_EQ(w->MainPersistRect(), w->VisiblePictureRect());
    // A redraw at the same size reuses the bitmap.
    const qint64 key = w->gphMainPersist.cacheKey() >> 32;
    w->PBDrawMain();
    EXPECT_EQ(w->gphMainPersist.cacheKey() >> 32, key);

    // Scroll to the right end: the picture's right edge meets the vertical bar.
    QScrollBar* h = w->ScrollBarHorizontal();
    h->setValue(h->maximum());
    EXPECT_EQ(rootOf(w, pic).right() + 1, rootOf(w, w->ScrollBarVertical()).left());
    EXPECT_EQ(rootOf(w, w->ScrollBarVertical()).left(), rootOf(w, w->PanelGelMain()).left() + 598 - 15);
    // At the start the picture's first column sits on the picture area's left edge.
    h->setValue(0);
    EXPECT_EQ(rootOf(w, pic).left(), rootOf(w, w->PanelGelMain()).left());
    h->setValue(h->maximum());
    // The held part follows the view and shows the raw pixels there, sharp.
    const QRect seen = w->MainPersistRect();
    EXPECT_EQ(seen, w->VisiblePictureRect());
    const QImage& raw = w->bmpGetPixel;
    for (int y = 0; y < seen.height(); y += 37)
        for (int x = 0; x < seen.width(); x += 41) {
            const QPoint img = w->PictureToImage(seen.left() + x, seen.top() + y);
            ASSERT_EQ(w->gphMainPersist.pixel(x, y), raw.pixel(img)) << x << "," << y;
        }

    // Back to fitted: centred, no bars.
    w->mnuGelSetMainImageViewMethod(1);
    EXPECT_EQ(rootOf(w, pic), QRect(1, 114, 598, 299));
    EXPECT_TRUE(w->ScrollBarHorizontal()->isHidden());
    EXPECT_TRUE(w->ScrollBarVertical()->isHidden());
}

TEST_F(GelWindowTest, HeightLimitedActualSizeAndBothBarsFromOne)
{
    formGel* w = openGel(bandGel(400, 1000));
    EXPECT_EQ(rootOf(w, w->PictureBoxGelMain()), QRect(1 + 194, 1, 210, 525));
    // Actual size, 590 wide and 1000 high: the vertical bar narrows the view below 590,
    // so the horizontal bar is needed too.
    w->close();
    waitGone();
    modSettingsGel::iGelViewType = 1;
    w = openGel(bandGel(590, 1000));
    w->mnuGelSetMainImageViewMethod(100);
    EXPECT_EQ(w->PictureBoxGelMain()->size(), QSize(590, 1000));
    EXPECT_FALSE(w->ScrollBarHorizontal()->isHidden());
    EXPECT_FALSE(w->ScrollBarVertical()->isHidden());
    EXPECT_FALSE(w->RectangleScroll()->isHidden());
    EXPECT_EQ(w->ScrollBarHorizontal()->width(), 598 - 15);
    EXPECT_EQ(w->ScrollBarVertical()->height(), 525 - 15);
    EXPECT_EQ(w->iShiftPixelX, 0);
    EXPECT_EQ(w->iShiftPixelY, 0);

    // The crosshair at x = 100 scrolls to 0; far down it scrolls to the maximum.
    modGeneral::iCrosshairX = 100;
    modGeneral::iCrosshairY = 5000;
    w->PBSetScrollValues();
    EXPECT_EQ(w->ScrollBarHorizontal()->value(), 0);
    EXPECT_EQ(w->ScrollBarVertical()->value(), w->ScrollBarVertical()->maximum());
    EXPECT_EQ(rootOf(w, w->PictureBoxGelMain()).bottom() + 1, rootOf(w, w->ScrollBarHorizontal()).top());
    EXPECT_EQ(rootOf(w, w->ScrollBarHorizontal()).top(), rootOf(w, w->PanelGelMain()).top() + 525 - 15);
}

TEST_F(GelWindowTest, SmallAndVeryWideImagesAtEveryViewHoldOnlyTheViewport)
{
    struct Gel {
        int w, h;
    } gels[] = {{10, 10}, {32000, 60}};
    script.allowUnexpectedMessages(1);
    for (const Gel& g : gels) {
        modSettingsGel::iGelViewType = 1;
        formGel* w = openGel(gelimages::gel(g.w, g.h, kBackground, {{QRect(g.w / 2, 0, 2, g.h), Qt::black}}));
        for (int view : {1, 2, 4, 8, 100, -1, 1}) {
            w->mnuGelSetMainImageViewMethod(view);
            const QSize panel = w->PanelGelMain()->size();
            EXPECT_LE(w->gphMainPersist.width(), panel.width()) << g.w << " view " << view;
            EXPECT_LE(w->gphMainPersist.height(), panel.height()) << g.w << " view " << view;
            EXPECT_EQ(modGeneral::iPanelWidth, w->PictureBoxGelMain()->width());
            // Wheel steps past either end change nothing and keep the bars in range.
            for (int d : {-100000, 100000, 7}) {
                w->PictureBoxGelMain_MouseWheel(w->PictureBoxGelMain(), 0, 0, d, d);
                EXPECT_GE(w->ScrollBarHorizontal()->value(), 0);
                EXPECT_LE(w->ScrollBarHorizontal()->value(), w->ScrollBarHorizontal()->maximum());
            }
        }
        // Resized to the smallest window and back.
        w->SetBounds(40, 30, 800, 600);
        w->TimerMemoryGel_Action(w->TimerMemoryGel());
        EXPECT_EQ(modGeneral::iPanelWidth, w->PictureBoxGelMain()->width());
        w->iLocalExit = 1;
        w->close();
        waitGone();
    }
}

TEST_F(GelWindowTest, WheelTimerAndLeavingThePicture)
{
    formGel* w = openGel(bandGel(1000, 500));
    w->mnuGelSetMainImageViewMethod(2);
    QScrollBar* v = w->ScrollBarVertical();
    QScrollBar* h = w->ScrollBarHorizontal();
    v->setMaximum(100);
    v->setValue(95);
    EXPECT_FALSE(w->PictureBoxGelMain_MouseWheel(w->PictureBoxGelMain(), 0, 0, 0, 10));
    EXPECT_EQ(v->value(), 95);
    EXPECT_FALSE(w->PictureBoxGelMain_MouseWheel(w->PictureBoxGelMain(), 0, 0, 30, 5));
    EXPECT_EQ(v->value(), 100);
    EXPECT_EQ(h->value(), 30);  // both bars in one event

    // A tick moves one bar by one step; direction 0 stops the timer and moves nothing.
    h->setValue(3);
    w->iScrollStepHorizontal = 20;
    w->iScrollDirection = 1;
    w->TimerScrollGel()->setEnabled(true);
    w->TimerScrollGel_Action(w->TimerScrollGel());
    EXPECT_EQ(h->value(), 0);
    w->TimerScrollGel_Action(w->TimerScrollGel());
    EXPECT_EQ(h->value(), 0);
    EXPECT_TRUE(w->TimerScrollGel()->isActive());
    w->iScrollDirection = 0;
    w->TimerScrollGel_Action(w->TimerScrollGel());
    EXPECT_FALSE(w->TimerScrollGel()->isActive());
    EXPECT_EQ(h->value(), 0);

    // Leaving the picture during an auto-scroll stops it and brings the arrow back.
    w->iScrollDirection = 4;
    w->TimerScrollGel()->setEnabled(true);
    QApplication::setOverrideCursor(Qt::CrossCursor);
    w->PictureBoxGelMain_MouseExit(w->PictureBoxGelMain());
    EXPECT_FALSE(w->TimerScrollGel()->isActive());
    EXPECT_EQ(w->iScrollDirection, 4);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(GelWindowTest, MagnifierCornerEdgeAndReadout)
{
    // 1196 x 1000 shows at half size: image x 3 is picture x 2 (1.5 rounds up).
    QImage gel = bandGel(1196, 1000);
    gel.setPixel(12, 340, qRgb(55, 55, 55));
    formGel* w = openGel(gel);
    ASSERT_EQ(modSettingsGel::iGelNegative, 1);
    modGeneral::imVX = 3;
    modGeneral::imVY = 0;
    w->IMMoveWithCrosshair();
    EXPECT_EQ(modGeneral::iCrosshairX, 2 + w->iShiftPixelX);

    // The corner: the image fills the lower right from the centre on.
    modGeneral::imVX = 0;
    w->IMMoveWithCrosshair();
    const QImage& box = w->MagnifierImage();
    EXPECT_EQ(box.pixel(94, 94), gel.pixel(0, 0));
    EXPECT_EQ(box.pixel(189, 189), gel.pixel(95, 95));
    EXPECT_EQ(qAlpha(box.pixel(93, 93)), 0);
    EXPECT_EQ(qAlpha(box.pixel(10, 150)), 0);
    EXPECT_FALSE(w->LinepbGelIMHoriz()->isHidden());
    EXPECT_TRUE(w->LabelGelCrosshairCoor()->text().startsWith(QStringLiteral("(0,0)  |  ")));

    // One past the right edge: the edge in the left half, no read-out, no swatch.
    modGeneral::imVX = 1196;
    modGeneral::imVY = 500;
    w->IMMoveWithCrosshair();
    EXPECT_EQ(w->MagnifierImage().pixel(93, 94), gel.pixel(1195, 500));
    EXPECT_EQ(qAlpha(w->MagnifierImage().pixel(94, 94)), 0);
    EXPECT_TRUE(w->LabelGelCrosshairCoor()->text().isEmpty());
    EXPECT_TRUE(w->LabelGelCrosshairColor()->isHidden());
    EXPECT_EQ(modGeneral::iCrosshairX, 598 + w->iShiftPixelX);

    // Value 200 (positive image: 255 - 55): the read-out and a gray swatch of 55.
    struct Case {
        int optical, kind;
        bool region;
        const char* mark;
    } cases[] = {{1, 1, false, ""}, {1, 2, false, "*"}, {1, 2, true, ""}, {2, 1, false, "*"}};
    for (const Case& c : cases) {
        modSettingsGel::iGelOptical = c.optical;
        modGel::iGelBackCorrection = c.kind;
        w->bSetBackgroundFlag = c.region;
        modGeneral::imVX = 12;
        modGeneral::imVY = 340;
        w->IMMoveWithCrosshair();
        EXPECT_EQ(w->LabelGelCrosshairCoor()->text(),
                  QStringLiteral("(12,340)  |  ") + conv::myCStr(modXY::sGPA, "formGel", nullptr)
                      + QLatin1String(c.mark));
        if (c.optical == 1 && c.kind == 1) {
            EXPECT_EQ(w->LabelGelCrosshairCoor()->text(), QStringLiteral("(12,340)  |  200"));
            EXPECT_EQ(w->LabelGelCrosshairColor()->palette().color(QPalette::WindowText), QColor(55, 55, 55));
            EXPECT_FALSE(w->LabelGelCrosshairColor()->isHidden());
            EXPECT_EQ(w->LabelGelCrosshairColor()->x(),
                      w->LabelGelCrosshairCoor()->x() + w->LabelGelCrosshairCoor()->width() + 3);
        }
    }
    w->bSetBackgroundFlag = false;
    modSettingsGel::iGelOptical = 1;
    modGel::iGelBackCorrection = 1;

    // Beyond stage 0 the labels keep their text; IMView hides the lines and moves the corner only.
    modGel::iGelProgressFlag = 10;
    modGeneral::imVX = 400;
    const QString kept = w->LabelGelCrosshairCoor()->text();
    w->IMMoveWithCrosshair();
    EXPECT_EQ(w->LabelGelCrosshairCoor()->text(), kept);
    modXY::iXA = 600;
    modXY::iYA = 300;
    w->IMView();
    EXPECT_EQ(modGeneral::imScaleLeft, 600 - 94);
    EXPECT_TRUE(w->LinepbGelIMHoriz()->isHidden());
    EXPECT_TRUE(w->LinepbGelIMVert()->isHidden());
    EXPECT_EQ(w->MagnifierImage().pixel(94, 94), gel.pixel(600, 300));
    modGel::iGelProgressFlag = 0;

    // The magnifier explains itself at stage 0 only.
    modGel::cGelModeText1 = QStringLiteral("Lane");
    modGel::cGelModeText4 = QStringLiteral("Lanes");
    script.answer(1, QStringLiteral("Crosshair Magnification"));
    EXPECT_TRUE(w->ImagemanGelMain_MouseDown(w->ImagemanGelMain(), 5, 5));
    ASSERT_FALSE(script.messages().empty());
    const QString text = script.messages().back().text;
    EXPECT_TRUE(text.contains(QStringLiteral("when drawing Lane Boxes.") + QChar(13) + QChar(13) + "Lane Boxes should"));
    EXPECT_TRUE(text.endsWith(QStringLiteral("drawing Lanes.")));
    const size_t before = script.messages().size();
    modGel::iGelProgressFlag = 30;
    EXPECT_TRUE(w->ImagemanGelMain_MouseDown(w->ImagemanGelMain(), 5, 5));
    EXPECT_EQ(script.messages().size(), before);
    modGel::iGelProgressFlag = 0;
}

TEST_F(GelWindowTest, DistanceToolStagesReadoutsAndTheRedraw)
{
    modSettingsGel::iGelDistanceUnit = 1;
    formGel* w = openGel(bandGel(299, 250));  // shown at twice its size
    PanelGelToolsDistancex* panel = w->PanelGelToolsDistance();
    w->LabelGelMessageMain()->setText(QStringLiteral("Draw boxes"));
    w->iMessageMainHelpFlag = 1;

    // Refused at stages 10 and 20.
    for (int stage : {10, 20}) {
        modGel::iGelProgressFlag = stage;
        script.answer(1, QStringLiteral("not available at this point"));
        w->mnuGelDistanceMeasuringToolMethod();
        EXPECT_FALSE(w->bDistanceMeasureFlag);
        EXPECT_EQ(modGel::iGelProgressFlag, stage);
    }
    modGel::iGelProgressFlag = 0;

    // 0 -> 5: prompt, help page 2, panel, only Exit enabled, Analyze and grid off.
    w->mnuGelDistanceMeasuringToolMethod();
    EXPECT_TRUE(w->bDistanceMeasureFlag);
    EXPECT_EQ(modGel::iGelProgressFlag, 5);
    EXPECT_TRUE(w->LabelGelMessageMain()->text().startsWith(QStringLiteral("Click and Drag the mouse")));
    EXPECT_EQ(w->iMessageMainHelpFlag, 2);
    EXPECT_FALSE(panel->isHidden());
    EXPECT_FALSE(w->ButtonGelAnalyze()->isEnabled());
    EXPECT_FALSE(w->GridGelSetup()->isEnabled());
    EXPECT_FALSE(w->MenuEnabled(QStringLiteral("mnuGelOptions")));
    EXPECT_TRUE(w->MenuEnabled(QStringLiteral("mnuGelExit")));

    // A drag from (10, 20) to (13, 24): the line and the read-outs 3, 4, 5.
    Canvas* pb = w->PictureBoxGelMain();
    QPoint a = w->ImageToPicture(10, 20), b = w->ImageToPicture(13, 24);
    w->PictureBoxGelMain_MouseDown(pb, a.x(), a.y());
    w->PictureBoxGelMain_MouseDrag(pb, b.x(), b.y());
    w->PictureBoxGelMain_MouseUp(pb, b.x(), b.y());
    EXPECT_EQ(panel->LabelDistanceXValue()->text(), QStringLiteral("3"));
    EXPECT_EQ(panel->LabelDistanceYValue()->text(), QStringLiteral("4"));
    EXPECT_EQ(panel->LabelDistanceZValue()->text(), QStringLiteral("5"));
    EXPECT_TRUE(w->shapeDistance.visible);
    // A press outside the picture starts nothing: the measurement stands.
    w->PictureBoxGelMain_MouseDown(pb, -5, pb->height() + 3);
    EXPECT_FALSE(w->bDragMouseDown);
    EXPECT_EQ(panel->LabelDistanceZValue()->text(), QStringLiteral("5"));
    w->PictureBoxGelMain_MouseUp(pb, -5, pb->height() + 3);
    EXPECT_EQ(QPoint(w->shapeDistance.x1, w->shapeDistance.y1), QPoint(20 + w->iShiftPixelX, 40 + w->iShiftPixelY));
    EXPECT_EQ(QPoint(w->shapeDistance.x2, w->shapeDistance.y2), QPoint(26 + w->iShiftPixelX, 48 + w->iShiftPixelY));
    // Marks never reach the raw image.
    EXPECT_EQ(w->bmpGetPixel.pixel(11, 22), bandGel(299, 250).pixel(11, 22));

    // Units: 0.5 inch and 1.27 cm at 100 dpi; 72 x 96 dpi gives n/a; other units keep the texts.
    w->iHorizontalResolution = w->iVerticalResolution = 100;
    w->imVXTemp = 0;
    w->imVYTemp = 0;
    modGeneral::imVX = 50;
    modGeneral::imVY = 0;
    struct Unit {
        int unit, hres, vres;
        const char *x, *z;
    } units[] = {{2, 100, 100, "0.5", "0.5"}, {3, 100, 100, "1.27", "1.27"}, {3, 72, 96, "1.7638888", "n/a"},
                 {4, 100, 100, "1.7638888", "n/a"}};
    for (const Unit& u : units) {
        modSettingsGel::iGelDistanceUnit = u.unit;
        w->iHorizontalResolution = u.hres;
        w->iVerticalResolution = u.vres;
        w->DrawDistanceLine();
        EXPECT_EQ(panel->LabelDistanceXValue()->text(), QLatin1String(u.x)) << u.unit;
        EXPECT_EQ(panel->LabelDistanceZValue()->text(), QLatin1String(u.z)) << u.unit;
    }
    modSettingsGel::iGelDistanceUnit = 1;

    // A full redraw leaves the mode, with Analyze enabled as the command leaves it.
    w->PBDrawMain();
    EXPECT_FALSE(w->bDistanceMeasureFlag);
    EXPECT_EQ(modGel::iGelProgressFlag, 0);
    EXPECT_TRUE(w->ButtonGelAnalyze()->isEnabled());
    EXPECT_TRUE(w->GridGelSetup()->isEnabled());
    EXPECT_EQ(w->LabelGelMessageMain()->text(), QStringLiteral("Draw boxes"));
    EXPECT_EQ(w->iMessageMainHelpFlag, 1);
    EXPECT_FALSE(w->shapeDistance.visible);
    EXPECT_EQ(panel->LabelDistanceXValue()->text(), QStringLiteral("0"));
    EXPECT_TRUE(panel->isHidden());
    EXPECT_TRUE(w->MenuEnabled(QStringLiteral("mnuGelOptions")));

    // 30 <-> 35: the results panel and grid come back in front.
    modGel::iGelProgressFlag = 30;
    w->mnuGelDistanceMeasuringToolMethod();
    EXPECT_EQ(modGel::iGelProgressFlag, 35);
    EXPECT_FALSE(w->GridGelResults()->isEnabled());
    EXPECT_FALSE(w->PanelGelMessageMain()->isHidden());
    EXPECT_TRUE(w->Event_KeyDown(QString(QChar(27))));  // Esc leaves
    EXPECT_EQ(modGel::iGelProgressFlag, 30);
    EXPECT_TRUE(w->GridGelResults()->isEnabled());
    EXPECT_TRUE(w->PanelGelMessageMain()->isHidden());
    EXPECT_FALSE(static_cast<QWidget*>(w->PanelGelToolsResults())->isHidden());
    EXPECT_FALSE(w->GridGelResults()->isHidden());
    modGel::iGelProgressFlag = 0;
}

TEST_F(GelWindowTest, ResultsRedrawLinesAndScrolling)
{
    formGel* w = openGel(bandGel(700, 500));
    w->mnuGelSetMainImageViewMethod(100);
    modSettingsGel::iGelScanDirection = 2;
    addBox(w, 100, 30, 200, 60);
    addBox(w, 300, 30, 312, 60);
    modGel::sSegYPosition[1] = 40;
    modGel::sSegYPosition[2] = 100.4f;
    w->iRelMobilityVar1 = 10;
    w->iRelMobilityVar2 = 450;
    modGel::iGelProgressFlag = 30;
    w->PBDrawMain();
    // Actual size: rows are image rows measured from the bottom.
    EXPECT_EQ(w->LineShapeSegBox[1].y1, 460);
    EXPECT_EQ(w->LineShapeSegBox[1].x1, 125);
    EXPECT_EQ(w->LineShapeSegBox[1].x2, 181);
    EXPECT_EQ(w->LineShapeSegBox[2].x1 - 300, 3);
    EXPECT_EQ(w->LineShapeSegBox[2].x2 - 300, 10);
    EXPECT_EQ(w->LineShapeSegBox[2].y1, 400);
    EXPECT_TRUE(w->LineShapeSegBox[1].visible);
    EXPECT_EQ(w->shapeRelMobYStart.y1, 490);
    EXPECT_EQ(w->shapeRelMobYTracking.y1, 50);
    EXPECT_EQ(w->shapeRelMobYTracking.x1, -2);
    EXPECT_EQ(w->shapeRelMobYTracking.x2, 700 + 4);
    EXPECT_EQ((*w->iTempLineShapeSegBox)[1][3], 460);  // saved end points: X1, X2, Y1, Y2

    // At stage 30 a scroll redraws (which leaves distance measuring); at stage 5 it only moves.
    ASSERT_FALSE(w->ScrollBarHorizontal()->isHidden());
    w->mnuGelDistanceMeasuringToolMethod();
    ASSERT_EQ(modGel::iGelProgressFlag, 35);
    modGel::iGelProgressFlag = 30;
    w->ScrollBarHorizontal()->setValue(40);
    EXPECT_FALSE(w->bDistanceMeasureFlag);
    modGel::iGelProgressFlag = 0;
    w->mnuGelDistanceMeasuringToolMethod();
    ASSERT_EQ(modGel::iGelProgressFlag, 5);
    const int before = rootOf(w, w->PictureBoxGelMain()).left();
    w->ScrollBarHorizontal()->setValue(w->ScrollBarHorizontal()->maximum());
    EXPECT_TRUE(w->bDistanceMeasureFlag);
    EXPECT_LT(rootOf(w, w->PictureBoxGelMain()).left(), before);
    w->mnuGelDistanceMeasuringToolMethod();

    // Stage 20 without a current lane: nothing but the tool panels.
    modGel::iGelProgressFlag = 20;
    w->iSegBoxIndex = 0;
    w->iDensityGraphWidthOld = -1;
    w->PBDrawMain();
    EXPECT_TRUE(w->ButtonGelAnalyze()->isEnabled());
    EXPECT_EQ(w->iDensityGraphWidthOld, -1);
    // A quantified lane is measured again and the peak index ends where it was (the density
    // tests redraw lanes with peaks).
    modSettingsGel::iGelScanMode = 1;
    w->iSegBoxIndex = 1;
    w->iPeakCount = 0;
    w->iPeakIndex = 7;
    Canvas* quantify = w->PanelGelToolsDensity()->ButtonDensityQuantify();
    quantify->setBackdrop(w->ImageDensityContinue()->backdrop());
    w->PBDrawMain();
    EXPECT_EQ(w->iPeakIndex, 7);
    EXPECT_TRUE(quantify->showsPicture(w->ImageDensityContinue()->backdrop()));
    EXPECT_EQ(w->iDensityGraphWidthOld, w->iDensityGraphWidth);
    modGel::iGelProgressFlag = 0;
}

TEST_F(GelWindowTest, SequenceStripAndMarks)
{
    modSettingsGel::iGelScanMode = 1;
    modSettingsGel::iGelSequenceMode = 2;
    modSettingsGel::iGelScanDirection = 1;
    modSettingsGel::iGelBoxColor = 12;
    formGel* w = openGel(bandGel(300, 1000));
    // Lanes C, A, T; segments at 80.2 (C), 120.0 (A), 199.7 (T), and an unresolved pair at 300.
    w->cAGCTLeftToRightString[1] = QStringLiteral("C");
    w->cAGCTLeftToRightString[2] = QStringLiteral("A");
    w->cAGCTLeftToRightString[3] = QStringLiteral("T");
    addBox(w, 10, 70, 60, 90, QStringLiteral("C1"));
    addBox(w, 80, 110, 130, 130, QStringLiteral("A1"));
    addBox(w, 150, 190, 200, 210, QStringLiteral("T1"));
    addBox(w, 10, 290, 60, 310, QStringLiteral("C2"));
    addBox(w, 150, 290, 200, 310, QStringLiteral("T2"));
    const float ys[] = {0, 80.2f, 120.0f, 199.7f, 299.6f, 300.4f};
    for (int i = 1; i <= 5; ++i)
        modGel::sSegYPosition[i] = ys[i];
    modGel::iGelProgressFlag = 30;
    w->PBDrawMain();
    EXPECT_FALSE(static_cast<QWidget*>(w->PanelACGT())->isHidden());
    EXPECT_EQ(modGel::cSequenceString, QStringLiteral("CATct"));
    EXPECT_TRUE(w->bSequenceVerticalWarning);
    EXPECT_EQ(w->LabelSegBox[4].text, QStringLiteral("c2"));
    EXPECT_EQ(w->LabelSegBox[1].text, QStringLiteral("C1"));
    EXPECT_EQ(w->LineShapeSegBox[5].border, QColor(255, 165, 0));
    EXPECT_EQ(w->LineShapeSegBox[2].border, QColor(255, 0, 0));

    // The strip: ticks in the columns' colours at the segments' rows.
    const QImage strip = w->gphACGTPersist.toImage();
    const int width = static_cast<QWidget*>(w->PanelACGT())->width();
    const int height = static_cast<QWidget*>(w->PanelACGT())->height();
    ASSERT_EQ(strip.size(), QSize(width, height));
    const int col = CInt(width * 0.25);
    const double scale = double(height - 20) / 1000.0;
    EXPECT_EQ(QColor(strip.pixel(col - CInt(col * 0.5), CInt(80.2 * scale) + 20)), QColor(0, 0, 255));
    EXPECT_EQ(QColor(strip.pixel(2 * col - CInt(col * 0.5) + 5, CInt(120.0 * scale) + 20)), QColor(0, 255, 0));
    EXPECT_EQ(QColor(strip.pixel(4 * col - CInt(col * 0.5), CInt(80.2 * scale) + 20)), QColor(Qt::white));

    // Moving a position apart resolves the pair on the next run.
    modGel::sSegYPosition[5] = 320;
    w->PBDrawSequence();
    EXPECT_EQ(modGel::cSequenceString, QStringLiteral("CATCT"));
    EXPECT_FALSE(w->bSequenceVerticalWarning);
    EXPECT_EQ(w->LineShapeSegBox[5].border, QColor(255, 0, 0));
    modGel::iGelProgressFlag = 0;
}

