// The setup icons in the opened digitizing window, driven by mouse and key events
// on the icon canvases over a generated graph: drop positions, refusals, the
// prompt, the grey arrow, the intensity warnings, the tilt, locking and the
// tutorial's arrow.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>

#include <QLineEdit>

#include "app/formInputBox.h"
#include "common/modOther.h"
#include "digitizer/XYSetupIcons.h"
#include "XYTiltedGraph.h"
#include "formXYTestSupport.h"
#include "resources/Pictures.h"
#include "startup/formFloating.h"

namespace {

// The expected label and message texts break their lines with this single carriage return, not
// with a line feed; a comparison against "\n" would fail.
const QChar kCR(13);

// Sends one left-button event straight to the widget and returns when its handler has finished, so
// a test can check the result on the next line. The position is in the widget's own coordinates;
// the global one is derived from it, so the two agree for handlers that read either.
void mouse(QWidget* w, QEvent::Type type, QPoint at)
{
    // Qt reports the buttons as they are after the event: a release has none held any more, a move
    // has no button of its own but keeps the left one held. Without the held button on a move it
    // would be plain hovering, not a drag.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    const Qt::MouseButton b = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), b, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Delivers a full key stroke directly to the widget, whatever has the keyboard focus. Each call is
// one press and one release, so one call stands for one step of an arrow key.
void key(QWidget* w, int k)
{
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// Rectangles are taken relative to the window's client area so that icons, picture box and arrow
// can be compared and subtracted from one another even if their parents differ.
QRect at(formXY* w, QWidget* c) { return rootRect(w->Client(), c); }

// Where a canvas's Left/Top must be for its hot spot to stand on image pixel (px, py).
QPoint edgeFor(formXY* w, const ModGlobalStructures::PointStructure& hot, long long px, long long py)
{
    // The result is measured from the picture box's corner plus the shift of the image in it,
    // scaled by panel size over image size. It uses the same conversion function as the
    // digitizer's icon code, so a test comparing with it checks that an icon stands where the
    // conversion says, not the conversion itself. Pixels outside the image, such as column -1, are
    // valid input; the refusal tests depend on that.
    const QRect pic = at(w, w->PictureBoxXYMain());
    return QPoint(int(xyicons::CanvasEdge(pic.left(), w->iShiftPixelX, px, modGeneral::iImageWidth,
                                          modGeneral::iPanelWidth, hot.X)),
                  int(xyicons::CanvasEdge(pic.top(), w->iShiftPixelY, py, modGeneral::iImageHeight,
                                          modGeneral::iPanelHeight, hot.Y)));
}

// Presses the icon at (5, 5) and drags it until its hot spot is on (px, py).
void pickAndDrag(formXY* w, Canvas* icon, const ModGlobalStructures::PointStructure& hot, long long px,
                 long long py)
{
    // The grab point cancels out: the move goes to the same point plus the distance the icon has
    // to travel, so another spot on the icon would serve as well.
    const QPoint grab(5, 5);
    mouse(icon, QEvent::MouseButtonPress, grab);
    // The distance is measured after the press, so a shift of the icon by the pick-up itself would
    // already be counted. It is added to the grab point because a move event carries coordinates
    // relative to the icon where it stands at that moment.
    const QPoint d = edgeFor(w, hot, px, py) - at(w, icon).topLeft();
    mouse(icon, QEvent::MouseMove, grab + d);
}

// The icon has followed the mouse, so the grab point is still under it and the release is again at
// (5, 5) in the icon's own coordinates. Prompts and message boxes the drop raises run inside this
// call; their answers must be queued in the script before it.
void drop(Canvas* icon) { mouse(icon, QEvent::MouseButtonRelease, QPoint(5, 5)); }

// For an axis icon, queue the axis value first: the prompt opens during the drop.
void dragDrop(formXY* w, Canvas* icon, const ModGlobalStructures::PointStructure& hot, long long px, long long py)
{
    pickAndDrag(w, icon, hot, px, py);
    drop(icon);
}

// The text the main label shows while an icon still has to be placed; several tests use it as the
// visible sign that the setup is not ready.
QString notReady()
{
    return QStringLiteral("Drag Each of the above Setup Icons") + kCR
           + QStringLiteral("to their Corresponding Graphical Locations...");
}

} // namespace

// Adds nothing to the base fixture; it gives these tests a suite name of their own.
class XYSetupIconsWindowTest : public FormXYTest {};

// Walks through a complete setup in one window: parked icons, one drag checked in detail, then the
// remaining drops. The label has to stay on the prompt until the last icon is down, so the order
// of the steps matters.
TEST_F(XYSetupIconsWindowTest, DraggedIconsRecordTheirPixelAndTheSetupBecomesReady)
{
    formXY* w = openOn(graphImage(QStringLiteral("graph.png"), 400, 300));
    // Mode 1: eleven rows, every icon in use parked and shown, the prompt asks for them.
    EXPECT_EQ(w->iIconTotalRows, 11);
    EXPECT_EQ(w->GridXYSetup()->rowCount(), 11);
    EXPECT_EQ(w->GridXYSetup()->cell(5, 0), QStringLiteral("Tilt"));
    for (QWidget* c : {w->IconColor(), w->IconXmin(), w->IconYmax(), w->IconULim(), w->IconFlat(), w->IconEnd()})
        EXPECT_FALSE(c->isHidden()) << c->objectName().toStdString();
    EXPECT_TRUE(w->IconData()->isHidden());
    EXPECT_TRUE(w->IconDivider()->isHidden());
    // ptIconXmin holds the parking place as image coordinates, not as a position in the window,
    // which is why it goes through edgeFor like a dropped pixel.
    EXPECT_EQ(at(w, w->IconXmin()).topLeft(), edgeFor(w, w->ptHotSpotIconXmin, w->ptIconXmin.X, w->ptIconXmin.Y));
    EXPECT_EQ(w->LabelXYMessageMain()->text(), notReady());

    // Pick-up shows the instruction; the drag moves crosshair and grid row along.
    pickAndDrag(w, w->IconXmin(), w->ptHotSpotIconXmin, 100, 250);
    EXPECT_TRUE(w->bIconMouseDown);
    EXPECT_EQ(w->LabelXYMessageMain()->text(), QStringLiteral("Locate this Icon on the Lowest") + kCR
                                                   + QStringLiteral("(Leftmost)  X Axis Tick/Scaling Mark...") + kCR
                                                   + QStringLiteral("(hold mouse + arrow keys for fine movement)"));
    EXPECT_EQ(modGeneral::imVX, 100);
    EXPECT_EQ(modGeneral::imVY, 250);
    EXPECT_EQ(w->GridXYSetup()->cell(1, 1), QStringLiteral("100"));
    // The grid counts rows from the bottom of the image, the mouse position from the top: 300 - 1
    // - 250 = 49.
    EXPECT_EQ(w->GridXYSetup()->cell(1, 2), QStringLiteral("49"));
    EXPECT_FALSE(w->IconTemp()->isHidden());
    // Queued before the drop, since the release opens the prompt for the axis value and returns
    // after it is answered.
    script.onModal(axisValue(QStringLiteral("0")));
    drop(w->IconXmin());
    EXPECT_EQ(modXY::iXPosXmin, 100);
    EXPECT_EQ(modXY::iYPosXmin, 250);
    // A finished drop lets go of the icon and hides the drag helper; a leftover pbSender would
    // leave the icon treated as still held.
    EXPECT_FALSE(w->pbSender);
    EXPECT_TRUE(w->IconTemp()->isHidden());
    EXPECT_EQ(at(w, w->IconXmin()).topLeft(), edgeFor(w, w->ptHotSpotIconXmin, 100, 250));
    EXPECT_EQ(w->LabelXYMessageMain()->text(), notReady());

    // The rest, each on a pixel of its own; the last one completes the setup.
    dragDrop(w, w->IconColor(), w->ptHotSpotIconColor, 200, 150);
    // The answers are used in the order of the drops below: 10 for X max, 0 for Y min, 100 for Y
    // max. The other icons dropped here ask for nothing, so swapping two axis drops would give the
    // axes each other's values.
    script.onModal(axisValue(QStringLiteral("10")))
        .onModal(axisValue(QStringLiteral("0")))
        .onModal(axisValue(QStringLiteral("100")));
    dragDrop(w, w->IconXmax(), w->ptHotSpotIconXmax, 380, 250);
    dragDrop(w, w->IconYmin(), w->ptHotSpotIconYmin, 30, 250);
    dragDrop(w, w->IconYmax(), w->ptHotSpotIconYmax, 30, 20);
    dragDrop(w, w->IconULim(), w->ptHotSpotIconULim, 200, 30);
    dragDrop(w, w->IconLLim(), w->ptHotSpotIconLLim, 200, 280);
    dragDrop(w, w->IconFlat(), w->ptHotSpotIconFlat, 120, 60);
    dragDrop(w, w->IconBegin(), w->ptHotSpotIconBegin, 31, 150);
    // With Begin down, End alone is still parked, and that is enough to keep the setup from being
    // ready.
    EXPECT_EQ(w->LabelXYMessageMain()->text(), notReady());
    dragDrop(w, w->IconEnd(), w->ptHotSpotIconEnd, 389, 150);
    EXPECT_EQ(modXY::iXPosColor, 200);
    EXPECT_EQ(modXY::iYPosLLim, 280);
    EXPECT_EQ(modXY::iXPosEnd, 389);
    EXPECT_EQ(w->LabelXYMessageMain()->text(), QStringLiteral("Click the Digitize Button to Begin >>>"));
    // Once a digitizing run has started, the same complete setup gets a different prompt.
    // PBDrawIcons is called because the label is renewed there, not when the flag is set.
    w->iDigitizeStarted = 1;
    w->PBDrawIcons();
    EXPECT_EQ(w->LabelXYMessageMain()->text(), QStringLiteral("Adjust any of the above Setup Icons and") + kCR
                                                   + QStringLiteral("Click the Digitize Button to Begin >>>"));
    // Zero pending means each scripted prompt really came up; the empty message list means no drop
    // raised a warning.
    EXPECT_EQ(script.pending(), 0);
    EXPECT_TRUE(script.messages().empty());
}

// Tries drops around the limits of a 400 x 300 image, whose valid pixels run from (0, 0) to (399,
// 299). Pixel (0, 0) lies on the image but is refused, because a position with both coordinates
// zero stands for an icon not placed yet.
TEST_F(XYSetupIconsWindowTest, DropsOffTheImageOrOnPixelZeroAreRefused)
{
    formXY* w = openOn(graphImage(QStringLiteral("refuse.png"), 400, 300));
    const QPoint parked = at(w, w->IconBegin()).topLeft();
    struct Case { long long x, y; bool taken; };
    // Columns 400 and -1 and row 300 are each one step outside. (399, 299) is the last valid
    // pixel, and (0, 7) shows that one coordinate other than zero is enough.
    const Case cases[] = {{400, 100, false}, {-1, 100, false}, {100, 300, false}, {0, 0, false},
                          {399, 299, true},  {0, 7, true}};
    for (const Case& c : cases) {
        // Each case starts from an unplaced icon on its parking place; without the reset, a
        // position taken by the case before would remain. After the last case nothing is reset,
        // and the check below the loop builds on (0, 7) being kept.
        modXY::iXPosBegin = modXY::iYPosBegin = 0;
        w->PBDrawIcons();
        pickAndDrag(w, w->IconBegin(), w->ptHotSpotIconBegin, c.x, c.y);
        // Off the image the row's position cells are empty, the row stays selected.
        const bool inside = c.x >= 0 && c.x < 400 && c.y >= 0 && c.y < 300;
        // The cells follow the image limits and not the later refusal: at (0, 0) they are filled
        // although the drop is turned down.
        EXPECT_EQ(w->GridXYSetup()->cell(9, 1).isEmpty(), !inside) << c.x << "," << c.y;
        EXPECT_EQ(w->GridXYSetup()->listIndex(), 9);
        drop(w->IconBegin());
        EXPECT_FALSE(w->pbSender);
        EXPECT_FALSE(w->bIconMouseDown);
        if (c.taken) {
            EXPECT_EQ(modXY::iXPosBegin, c.x);
            EXPECT_EQ(modXY::iYPosBegin, c.y);
            continue;
        }
        // A refused drop leaves the recorded position at zero, so the icon still counts as
        // unplaced.
        EXPECT_EQ(modXY::iXPosBegin, 0) << c.x << "," << c.y;
        EXPECT_EQ(modXY::iYPosBegin, 0) << c.x << "," << c.y;
        EXPECT_EQ(at(w, w->IconBegin()).topLeft(), parked) << c.x << "," << c.y;
        // The crosshair goes back to the pixel of the pick-up.
        EXPECT_EQ(modGeneral::imVX, w->ptIconBegin.X);
        EXPECT_EQ(modGeneral::imVY, w->ptIconBegin.Y);
    }
    // A placed icon dropped off the image goes back to where it stood.
    pickAndDrag(w, w->IconBegin(), w->ptHotSpotIconBegin, 500, 10);
    drop(w->IconBegin());
    EXPECT_EQ(modXY::iXPosBegin, 0);
    EXPECT_EQ(modXY::iYPosBegin, 7);
    EXPECT_TRUE(script.messages().empty());
}

// Covers the two ways the keyboard takes part in a drag: arrow keys take the icon over from the
// mouse, and Esc on the Flat Spot icon ends the drag itself while the mouse button is still down.
TEST_F(XYSetupIconsWindowTest, ArrowKeysSnapTheHeldIconAndEscDropsTheFlatSpotOnce)
{
    formXY* w = openOn(graphImage(QStringLiteral("keys.png"), 400, 300));
    pickAndDrag(w, w->IconBegin(), w->ptHotSpotIconBegin, 50, 60);
    // One stroke moves the hot spot by one image pixel, from column 50 to 51, and sets iDragFlag,
    // which marks that the keys are now in charge.
    key(w->IconBegin(), Qt::Key_Right);
    EXPECT_EQ(w->iDragFlag, 1);
    EXPECT_EQ(modGeneral::imVX, 51);
    const QPoint snapped = at(w, w->IconBegin()).topLeft();
    // A hand that trembles on the mouse must not undo the fine movement: with iDragFlag set, this
    // move changes neither the icon nor the pixel.
    mouse(w->IconBegin(), QEvent::MouseMove, QPoint(40, 40)); // the keys have it now
    EXPECT_EQ(at(w, w->IconBegin()).topLeft(), snapped);
    EXPECT_EQ(modGeneral::imVX, 51);
    drop(w->IconBegin());
    EXPECT_EQ(modXY::iXPosBegin, 51);
    EXPECT_EQ(modXY::iYPosBegin, 60);
    const QRect pic = at(w, w->PictureBoxXYMain());
    // After a move by keys the icon is lined up with the crosshair: the corner of the picture plus
    // the crosshair's view position, less the hot spot's offset inside the icon.
    EXPECT_EQ(at(w, w->IconBegin()).topLeft(),
              pic.topLeft() + QPoint(modGeneral::iCrosshairX, modGeneral::iCrosshairY)
                  - QPoint(int(w->ptHotSpotIconBegin.X), int(w->ptHotSpotIconBegin.Y)));
    // The drop clears the flag; if it stayed set, the next drag would ignore the mouse from the
    // start.
    EXPECT_EQ(w->iDragFlag, 0);

    // Esc drops the Flat Spot icon and asks about the thickness; the release after it drops nothing.
    pickAndDrag(w, w->IconFlat(), w->ptHotSpotIconFlat, 120, 60);
    EXPECT_TRUE(w->LabelXYMessageMain()->text().endsWith(QStringLiteral("(press Esc to ignore line thickness correction)")));
    // Must be queued before Esc, as the message box opens while the key is being handled.
    script.answer(7, QStringLiteral("Line Thickness"));
    key(w->IconFlat(), Qt::Key_Escape);
    // Esc records the pixel the icon was held on, just as a release would.
    EXPECT_EQ(modXY::iXPosFlat, 120);
    EXPECT_EQ(modXY::iYPosFlat, 60);
    drop(w->IconFlat());
    // Both the Esc and the later release have run by now; a single message shows that the release
    // did not carry out the drop a second time.
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages().front().title, QStringLiteral("Line Thickness"));
    EXPECT_TRUE(formXY::exists());
    EXPECT_FALSE(w->bIgnoreThickness);
}

// First derives the axis tilt from two drops, then puts stored positions in place that do not suit
// the 1000 x 500 image and lets PBDrawIcons sort them out.
TEST_F(XYSetupIconsWindowTest, XAxisIconsGiveTheTiltAndThePositionsBeyondTheImageAreCleared)
{
    formXY* w = openOn(graphImage(QStringLiteral("wide.png"), 1000, 500));
    // X max is dropped first here, so its value 10 comes before the 0 for X min.
    script.onModal(axisValue(QStringLiteral("10"))).onModal(axisValue(QStringLiteral("0")));
    dragDrop(w, w->IconXmax(), w->ptHotSpotIconXmax, 900, 410);
    // The tilt needs both ends of the x axis. With X min still unplaced there is no angle, and the
    // cell stays empty rather than showing 0.
    EXPECT_EQ(w->GridXYSetup()->cell(5, 3), QString());
    dragDrop(w, w->IconXmin(), w->ptHotSpotIconXmin, 100, 400);
    // X max stands 10 rows lower than X min and 800 columns to its right: atan(10 / 800) =
    // 0.0124993 radians, or 0.71616 degrees. Image rows grow downwards, so an axis falling to the
    // right gives a positive angle here, while the grid shows it with the opposite sign as -0.72.
    EXPECT_NEAR(modXY::sThetaRadians, 0.0124993, 1e-6);
    EXPECT_NEAR(modXY::sThetaDegrees, 0.71616, 1e-4);
    EXPECT_EQ(w->GridXYSetup()->cell(5, 1), QStringLiteral("n/a"));
    EXPECT_EQ(w->GridXYSetup()->cell(5, 3), QStringLiteral("-0.72"));

    // An axis setup saved for a larger image: cleared with one message, the open upper limit kept.
    modXY::iXPosXmin = 1000;
    // Columns run from 0 to 999 and rows from 0 to 499. Column 1000, row -1 for Y max and row 600
    // are therefore outside, while End on (999, 499) is the last pixel and has to survive.
    modXY::iYPosYmax = -1;
    modXY::iXPosPauseBar[3] = 5;
    modXY::iYPosPauseBar[3] = 600;
    modXY::iXPosULim = 450;
    // Row -1 is accepted for the upper limit, where it means that the limit is open; the same
    // value on Y max is cleared.
    modXY::iYPosULim = -1;
    modXY::iXPosEnd = 999;
    modXY::iYPosEnd = 499;
    script.answer(1, QStringLiteral("Icon Positions"));
    w->PBDrawIcons();
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0].text,
              QStringLiteral("One or more Setup Icon positions are located beyond the limits of the current image.")
                  + kCR + kCR + QStringLiteral("These Setup Icon positions will be set to zero."));
    EXPECT_EQ(script.messages()[0].code, 64);
    EXPECT_EQ(modXY::iXPosXmin, 0);
    // The row was a valid 400, but one coordinate out of range clears the pair: a half-cleared
    // position would still count as placed.
    EXPECT_EQ(modXY::iYPosXmin, 0);
    EXPECT_EQ(modXY::iYPosYmax, 0);
    EXPECT_EQ(modXY::iYPosPauseBar[3], 0);
    EXPECT_EQ(modXY::iXPosULim, 450);
    EXPECT_EQ(modXY::iYPosULim, -1);
    EXPECT_EQ(modXY::iXPosEnd, 999);
    // The cleared icon is back at its parking place, and the open limit is drawn one row above the
    // image.
    EXPECT_EQ(at(w, w->IconXmin()).topLeft(), edgeFor(w, w->ptHotSpotIconXmin, w->ptIconXmin.X, w->ptIconXmin.Y));
    EXPECT_EQ(at(w, w->IconULim()).topLeft(), edgeFor(w, w->ptHotSpotIconULim, 450, -1));
    // The offending positions are zero now, so drawing again finds nothing to report; otherwise
    // the message would come up at each redraw.
    w->PBDrawIcons();
    EXPECT_EQ(script.messages().size(), 1u);
}

// Checks the values read from the image under the Data and Grid icons. They are inverted grays, so
// black counts as 255 and white as 0.
TEST_F(XYSetupIconsWindowTest, DataAndGridIconsReadTheirGraysAndWarn)
{
    // A gray chart: a black data line along row 100 from column 0, a dark gray grid line along row 200.
    QImage img(400, 300, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        // The inner block ends the painter before the image is saved.
        QPainter p(&img);
        p.fillRect(0, 100, 400, 1, QColor(0, 0, 0));
        p.fillRect(0, 200, 400, 1, QColor(40, 40, 40));
    }
    const QString path = dir.filePath(QStringLiteral("gray.png"));
    ASSERT_TRUE(img.save(path));
    formXY* w = openOn(path);
    // The settings alone change nothing on screen; PBSetIconLayout has to run after them to bring
    // in the Data and Grid icons and give Grid its row.
    modSettingsXY::iXYColorType = 2;
    modSettingsXY::iXYGridFilter = 2;
    w->PBSetIconLayout();
    EXPECT_FALSE(w->IconData()->isHidden());
    EXPECT_EQ(w->iIconGridRow, 2);

    dragDrop(w, w->IconGrid(), w->ptHotSpotIconGrid, 150, 200);
    // The line's gray is 40, and 255 - 40 = 215. No warning yet: there is no Data value to compare
    // with.
    EXPECT_EQ(modXY::iFilterGridColor, 215);
    EXPECT_TRUE(script.messages().empty());
    // Data on column 0 still counts as placed: the threshold follows and the ratio 255 / 215 warns.
    script.answer(1, QStringLiteral("Grid Line Filter"));
    dragDrop(w, w->IconData(), w->ptHotSpotIconData, 0, 100);
    // The Data icon stores its pixel in the same fields as the Color icon.
    EXPECT_EQ(modXY::iXPosColor, 0);
    EXPECT_EQ(modXY::iYPosColor, 100);
    EXPECT_EQ(modXY::iFilterDataColor, 255);
    // The threshold lies halfway between both lines: (255 + 215) / 2 = 235. The warning's ratio is
    // 255 / 215 = 1.186, shown as 1.19.
    EXPECT_EQ(modXY::iFilterColorAvg, 235);
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0].code, 64);
    EXPECT_TRUE(script.messages()[0].text.startsWith(
        QStringLiteral("The intensity ratio between the Data line and the Grid line is 1.19.")));
    EXPECT_FALSE(w->RectangleCell0()->isHidden());
    EXPECT_FALSE(w->RectangleCell1()->isHidden());
}

// Looks for the arrow by one of its pixels instead of comparing whole pictures, since each icon
// has a different picture beneath it. Each case sets its stored position and pbSender directly,
// without a drag.
TEST_F(XYSetupIconsWindowTest, UnplacedIconsCarryTheGreyArrowExceptTheHeldOne)
{
    formXY* w = openOn(graphImage(QStringLiteral("arrow.png"), 400, 300));
    const QImage arrow = Pictures::xySetupIconArrow().toImage().convertToFormat(QImage::Format_ARGB32);
    // An opaque pixel of the arrow picture, to find it on a grabbed icon.
    QPoint mark(-1, -1);
    // The pixel must be fully opaque: a translucent one would blend with the icon below and come
    // out in another colour on each canvas.
    for (int y = 0; y < arrow.height() && mark.x() < 0; ++y)
        for (int x = 0; x < arrow.width(); ++x)
            if (qAlpha(arrow.pixel(x, y)) == 255) {
                mark = QPoint(x, y);
                break;
            }
    ASSERT_GE(mark.x(), 0);
    struct Case { Canvas* icon; int* x; int* y; QPoint corner; };
    // The corner is where the arrow picture's top left lies inside each icon. Adding the found
    // pixel's offset gives the point to compare, so moving the arrow on an icon means changing its
    // entry here.
    const Case cases[] = {
        {w->IconColor(), &modXY::iXPosColor, &modXY::iYPosColor, {29, 21}},
        {w->IconData(), &modXY::iXPosColor, &modXY::iYPosColor, {29, 21}},
        {w->IconGrid(), &modXY::iXPosColorGrid, &modXY::iYPosColorGrid, {29, 21}},
        {w->IconXmin(), &modXY::iXPosXmin, &modXY::iYPosXmin, {29, 0}},
        {w->IconYmax(), &modXY::iXPosYmax, &modXY::iYPosYmax, {29, 0}},
        {w->IconRTheta2(), &modXY::iXPosRTheta2, &modXY::iYPosRTheta2, {29, 0}},
        {w->IconULim(), &modXY::iXPosULim, &modXY::iYPosULim, {29, 14}},
        {w->IconLLim(), &modXY::iXPosLLim, &modXY::iYPosLLim, {29, 0}},
        {w->IconFlatGrid(), &modXY::iXPosFlatGrid, &modXY::iYPosFlatGrid, {29, 14}},
        {w->IconLLeft(), &modXY::iXPosLLeft, &modXY::iYPosLLeft, {13, 12}},
        {w->IconURight(), &modXY::iXPosURight, &modXY::iYPosURight, {14, 14}},
        {w->IconEnd(), &modXY::iXPosEnd, &modXY::iYPosEnd, {21, 26}},
        {w->IconDivider(), &modXY::iXPosDivider, &modXY::iYPosDivider, {29, 5}},
    };
    const QRgb ink = arrow.pixel(mark);
    for (const Case& c : cases) {
        const std::string name = c.icon->objectName().toStdString();
        *c.x = *c.y = 0;
        // grab() renders the canvas even while it is hidden, so icons that this mode does not use,
        // such as Data and Divider, can be tested in the same window.
        const QImage unplaced = c.icon->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(unplaced.pixel(c.corner + mark), ink) << name;
        *c.y = 5; // one coordinate is enough
        const QImage placed = c.icon->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_NE(placed, unplaced) << name;
        EXPECT_NE(placed.pixel(c.corner + mark), ink) << name;
        *c.y = 0;
        w->pbSender = c.icon; // held: no arrow
        // With the position back at zero, the held icon has to look exactly like the placed one:
        // only the arrow may differ between the states.
        EXPECT_EQ(c.icon->grab().toImage().convertToFormat(QImage::Format_ARGB32), placed) << name;
        // Cleared before the next round so that the window does not go on treating this icon as
        // held.
        w->pbSender = nullptr;
    }
    // Pause bars never carry it, placed or not.
    const QImage bar = w->IconPauseBar(0)->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    modXY::iYPosPauseBar[0] = 5;
    EXPECT_EQ(w->IconPauseBar(0)->grab().toImage().convertToFormat(QImage::Format_ARGB32), bar);
}

// Locks and unlocks the icons through DSIconDisable and DSIconEnable and checks pictures, menu
// entries and the effect of a press.
TEST_F(XYSetupIconsWindowTest, LockedIconsShowTheirLockedPicturesAndCannotBePickedUp)
{
    formXY* w = openOn(graphImage(QStringLiteral("lock.png"), 400, 300));
    QAction* relocate = w->MenuItem(QStringLiteral("mnuXYRelocateSetupIcons"));
    ASSERT_TRUE(relocate);
    // Hidden by hand first, so that finding it visible afterwards is the work of the lock.
    relocate->setVisible(false);
    using namespace Pictures;
    w->DSIconDisable();
    // The second call on locked icons is deliberate: locking is a state and not a count, and the
    // single DSIconEnable below has to undo both.
    w->DSIconDisable();
    EXPECT_TRUE(relocate->isVisible());
    EXPECT_FALSE(w->MenuItem(QStringLiteral("mnuXYSlideAllAxisSetupIcons"))->isEnabled());
    EXPECT_FALSE(w->IconColor()->isEnabled());
    EXPECT_TRUE(w->IconColor()->showsPicture(xySetupIconColor2()));
    // Both RTheta icons share one locked picture.
    EXPECT_TRUE(w->IconRTheta1()->showsPicture(xySetupIconRTheta2()));
    EXPECT_TRUE(w->IconRTheta2()->showsPicture(xySetupIconRTheta2()));
    EXPECT_TRUE(w->IconULim()->showsPicture(xySetupIconULim2()));
    // Pause bars are left out of the lock, and the divider keeps its normal picture.
    EXPECT_TRUE(w->IconPauseBar(4)->isEnabled());
    EXPECT_TRUE(w->IconDivider()->showsPicture(xySetupIconDivider()));
    EXPECT_TRUE(w->IconData()->isHidden()); // an icon out of use is locked but stays hidden
    EXPECT_FALSE(w->IconData()->isEnabled());

    // A press on a locked icon moves nothing.
    const QPoint before = at(w, w->IconXmin()).topLeft();
    // No axis value is scripted for this drop: a locked X min must not get as far as its prompt.
    pickAndDrag(w, w->IconXmin(), w->ptHotSpotIconXmin, 100, 100);
    drop(w->IconXmin());
    EXPECT_EQ(at(w, w->IconXmin()).topLeft(), before);
    EXPECT_EQ(modXY::iXPosXmin, 0);
    EXPECT_FALSE(w->bIconMouseDown);

    w->DSIconEnable();
    EXPECT_FALSE(relocate->isVisible());
    EXPECT_TRUE(w->MenuItem(QStringLiteral("mnuXYSlideAllAxisSetupIcons"))->isEnabled());
    EXPECT_TRUE(w->IconXmin()->isEnabled());
    EXPECT_TRUE(w->IconXmin()->showsPicture(xySetupIconXmin()));
    EXPECT_TRUE(w->IconULim()->showsPicture(xySetupIconULim()));

    // Dashed-line and contour modes keep the limit icons' pictures while locked.
    modSettingsXY::iXYScanModeType = 2;
    w->DSIconDisable();
    EXPECT_FALSE(w->IconLLim()->isEnabled());
    // Here picture and lock are separate: the limit icon is disabled without a change of picture,
    // while Flat still switches to its locked one.
    EXPECT_TRUE(w->IconLLim()->showsPicture(xySetupIconLLim()));
    EXPECT_TRUE(w->IconFlat()->showsPicture(xySetupIconFlat2()));
    w->DSIconEnable();
    EXPECT_TRUE(w->IconLLim()->isEnabled());
}

// Calls PBTestIconsReady directly and follows three results together: its return value, the step
// passed to the tutorial and the arrow beside the next icon to place. Positions are written
// straight into the stored fields.
TEST_F(XYSetupIconsWindowTest, ReadinessSendsOneTutorialStepPerCall)
{
    formXY* w = openOn(graphImage(QStringLiteral("ready.png"), 400, 300));
    formFloating* tutorial = formFloating::instance();
    w->bTutorialFlag = true;
    w->formTutorial = tutorial;
    // The upper limit is missing from this list on purpose; it is the one icon that holds the
    // setup back in the first check.
    int* pairs[][2] = {{&modXY::iXPosColor, &modXY::iYPosColor}, {&modXY::iXPosXmin, &modXY::iYPosXmin},
                       {&modXY::iXPosXmax, &modXY::iYPosXmax},   {&modXY::iXPosYmin, &modXY::iYPosYmin},
                       {&modXY::iXPosYmax, &modXY::iYPosYmax},   {&modXY::iXPosLLim, &modXY::iYPosLLim},
                       {&modXY::iXPosFlat, &modXY::iYPosFlat},   {&modXY::iXPosBegin, &modXY::iYPosBegin},
                       {&modXY::iXPosEnd, &modXY::iYPosEnd}};
    for (auto& p : pairs)
        *p[1] = 5; // (0, 5) counts as placed
    // ULim still parked: not ready, the empty step, the arrow beside the next icon (Upper Limit),
    // 10 points higher for the limit icons.
    tutorial->cStepsShownXY.clear();
    EXPECT_FALSE(w->PBTestIconsReady());
    EXPECT_EQ(tutorial->cStepsShownXY, QStringList{QString()});
    EXPECT_EQ(w->LabelXYMessageMain()->text(), notReady());
    const QRect ulim = at(w, w->IconULim());
    // The arrow stands to the right of the icon's left edge by its width / 1.75, rounded, and
    // above it by the icon's height plus the 10 extra points.
    EXPECT_EQ(at(w, w->ImageDemoArrow()).topLeft(),
              QPoint(ulim.left() + int(xyicons::cint(ulim.width() / 1.75)), ulim.top() - ulim.height() - 10));
    EXPECT_FALSE(w->ImageDemoArrow()->isHidden());
    // Taken off the view at Left - 100: it no longer counts.
    const QRect pic = at(w, w->PictureBoxXYMain());
    // The icon is moved without placing it, so its stored position is still zero: readiness also
    // depends on where the canvas stands, not on the stored pixels alone.
    setRootGeometry(w->Client(), w->IconULim(), QRect(pic.left() - 100, ulim.top(), ulim.width(), ulim.height()));
    tutorial->cStepsShownXY.clear();
    EXPECT_TRUE(w->PBTestIconsReady());
    // The repeated call is the point: an unchanged ready state sends its step again, giving two
    // entries in the list.
    EXPECT_TRUE(w->PBTestIconsReady());
    EXPECT_EQ(tutorial->cStepsShownXY, (QStringList{QStringLiteral("XYDigitize"), QStringLiteral("XYDigitize")}));
    EXPECT_TRUE(w->ImageDemoArrow()->isHidden());
    EXPECT_EQ(w->LabelXYMessageMain()->text(), QStringLiteral("Click the Digitize Button to Begin >>>"));
    // With points already digitized, the ready setup leads to the step for saving instead of the
    // one for digitizing.
    modXY::iXYNum = 3;
    w->PBTestIconsReady();
    EXPECT_EQ(tutorial->cStepsShownXY.last(), QStringLiteral("XYSave"));
    // A visible divider must be placed; a hidden one never holds the setup back.
    w->IconDivider()->setVisible(true);
    EXPECT_FALSE(w->PBTestIconsReady());
    w->IconDivider()->setVisible(false);
    EXPECT_TRUE(w->PBTestIconsReady());
    // Tutorial off: no step, the arrow left alone.
    w->bTutorialFlag = false;
    // Shown by hand because a ready setup would hide it in tutorial mode; that it stays visible
    // proves the call left it alone.
    w->ImageDemoArrow()->setVisible(true);
    const int steps = int(tutorial->cStepsShownXY.size());
    w->PBTestIconsReady();
    EXPECT_EQ(int(tutorial->cStepsShownXY.size()), steps);
    EXPECT_FALSE(w->ImageDemoArrow()->isHidden());
    tutorial->close();
}

// Sets the sizes and the sample number by hand instead of opening the sample image, then compares
// the arrow at two scales with fixed offsets from the picture box.
TEST_F(XYSetupIconsWindowTest, GuideArrowAimsAtTheSampleTargetOfTheHeldIcon)
{
    formXY* w = openOn(graphImage(QStringLiteral("sample.png"), 400, 300));
    modOther::iXYDemoImage = 2;
    modGeneral::iImageWidth = 2400;
    modGeneral::iImageHeight = 1500;
    modGeneral::iPanelWidth = 800;
    modGeneral::iPanelHeight = 500;
    w->iShiftPixelX = w->iShiftPixelY = 0;
    const QRect pic = at(w, w->PictureBoxXYMain());
    w->pbSender = w->IconColor();
    w->PBShowDemoArrow();
    // The view is a third of the image, 800 / 2400. Across, the arrow scales exactly: 339 / 3 =
    // 113. Down, the two results fit a target at 912 less a fixed 43: 912 / 3 - 43 = 261 here and
    // 912 - 43 = 869 at full size. The 43 does not shrink with the view.
    EXPECT_EQ(at(w, w->ImageDemoArrow()).topLeft() - pic.topLeft(), QPoint(113, 261));
    EXPECT_TRUE(w->TimerDemoXY()->isActive());
    modGeneral::iPanelWidth = 2400;
    modGeneral::iPanelHeight = 1500;
    w->PBShowDemoArrow();
    EXPECT_EQ(at(w, w->ImageDemoArrow()).topLeft() - pic.topLeft(), QPoint(339, 869));
    modOther::iXYDemoImage = 1;
    w->pbSender = w->IconGrid();
    // Shown beforehand so that the check below proves the call hides it: for this sample the Grid
    // icon has no target, and the timer has to stop as well.
    w->ImageDemoArrow()->setVisible(true);
    w->PBShowDemoArrow();
    EXPECT_TRUE(w->ImageDemoArrow()->isHidden());
    EXPECT_FALSE(w->TimerDemoXY()->isActive());
    // The icon was set as held by hand, with no drop to clear it.
    w->pbSender = nullptr;
}

// Guards the calls that may arrive before the window is set up: they must return without touching
// positions, layout or messages.
TEST_F(XYSetupIconsWindowTest, NothingHappensBeforeTheWindowHasOpened)
{
    formXY* w = formXY::instanceUnopened();
    modGeneral::iImageWidth = 100;
    modGeneral::iImageHeight = 100;
    // Far outside the 100 x 100 image, so a PBDrawIcons that did run its check would zero it and
    // raise the message.
    modXY::iXPosXmin = 500;
    w->PBDrawIcons();
    w->PBSetIconLayout();
    EXPECT_EQ(modXY::iXPosXmin, 500);
    EXPECT_EQ(w->iIconTotalRows, 0);
    EXPECT_TRUE(w->IconXmin()->isHidden());
    EXPECT_TRUE(script.messages().empty());
    // The window was created without opening it, so the test deletes it itself.
    delete w;
}


TEST_F(XYSetupIconsWindowTest, TinyImagesTakeDropsOnTheirEdgePixels)
{
    // The smallest image the window takes, enlarged some 50 times in the view.
    const QString path = dir.filePath(QStringLiteral("tiny.png"));
    ASSERT_TRUE(testimages::renderGraph(10, 10).save(path));
    formXY* w = openOn(path);
    EXPECT_EQ(w->iIconTotalRows, 11);
    EXPECT_GT(w->iShiftPixelX, 0);
    // (9, 9) is the last pixel of the 10 x 10 image; counted from the bottom its row is 10 - 1 - 9
    // = 0, a valid value in the grid and not an empty cell.
    dragDrop(w, w->IconEnd(), w->ptHotSpotIconEnd, 9, 9);
    EXPECT_EQ(modXY::iXPosEnd, 9);
    EXPECT_EQ(modXY::iYPosEnd, 9);
    EXPECT_EQ(w->GridXYSetup()->cell(10, 2), QStringLiteral("0"));
    // One column too far, refused even though the view shows that step as a long way. Column 0
    // with row 1 is taken next, because one coordinate differs from zero.
    dragDrop(w, w->IconBegin(), w->ptHotSpotIconBegin, 10, 1);
    EXPECT_EQ(modXY::iXPosBegin, 0);
    dragDrop(w, w->IconBegin(), w->ptHotSpotIconBegin, 0, 1);
    EXPECT_EQ(modXY::iXPosBegin, 0);
    EXPECT_EQ(modXY::iYPosBegin, 1);
    EXPECT_TRUE(script.messages().empty());
}

// Shows how the pause bars share one parking place and how the divider comes and goes with the
// surface setting.
TEST_F(XYSetupIconsWindowTest, PauseBarsAndDividerFollowTheirMenuCommands)
{
    formXY* w = openOn(graphImage(QStringLiteral("bars.png"), 400, 300), 2);
    // Both settings must be in place before the layout is rebuilt, which then gives the divider
    // its row and shows it.
    modSettingsXY::iXYMultiLine = 1;
    modSettingsXY::iXYPointMethod = 2;
    w->PBSetIconLayout();
    EXPECT_EQ(w->iIconDividerRow, 12);
    EXPECT_FALSE(w->IconDivider()->isHidden());
    const QPoint stack = at(w, w->IconPauseBar(0)).topLeft();
    for (int k = 0; k <= 9; ++k) {
        EXPECT_FALSE(w->IconPauseBar(k)->isHidden()) << k;
        // The unplaced bars lie exactly on top of each other.
        EXPECT_EQ(at(w, w->IconPauseBar(k)).topLeft(), stack) << k;
    }
    // Bar 7 takes its own place; the pause bars never hold the setup back.
    pickAndDrag(w, w->IconPauseBar(7), w->ptHotSpotIconPauseBar, 300, 250);
    EXPECT_EQ(w->iGridRow, 0);
    drop(w->IconPauseBar(7));
    EXPECT_EQ(modXY::iXPosPauseBar[7], 300);
    EXPECT_EQ(modXY::iYPosPauseBar[7], 250);
    // Bar 6 shared the parking place with bar 7, yet the drop is recorded for the held bar and
    // leaves its neighbour's entry at zero.
    EXPECT_EQ(modXY::iXPosPauseBar[6], 0);
    EXPECT_EQ(at(w, w->IconPauseBar(7)).topLeft(), edgeFor(w, w->ptHotSpotIconPauseBar, 300, 250));
    // Clearing resets the stored pixel and also moves the canvas back onto the stack.
    w->_mnuXYClearPauseBars_Action();
    EXPECT_EQ(modXY::iXPosPauseBar[7], 0);
    EXPECT_EQ(at(w, w->IconPauseBar(7)).topLeft(), stack);

    // Leaving the variable surface takes the divider out of use.
    w->_mnusubXYUpperSurfaceOfLine_Action();
    EXPECT_TRUE(w->IconDivider()->isHidden());
    // Out of use means more than hidden: the parking place moves to ptInvisible and the row number
    // returns to 0, so the grid is back to eleven rows.
    EXPECT_EQ(w->ptIconDivider, w->ptInvisible);
    EXPECT_EQ(w->iIconDividerRow, 0);
    EXPECT_EQ(w->iIconTotalRows, 11);
    EXPECT_TRUE(script.messages().empty());
}
