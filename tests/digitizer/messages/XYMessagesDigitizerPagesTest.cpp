// The digitizer's pages: tilt, accept, screen colours, slide icons, begin/end, Show Me.
#include <QGroupBox>
#include <QImage>
#include <QPushButton>
#include <cmath>

#include "XYMessagesTest.h"
#include "app/formMain.h"
#include "common/modOther.h"
#include "common/modSettingsXY.h"
#include "common/modXY.h"
#include "digitizer/formXY.h"
#include "widgets/PageWidgets.h"
#include "digitizer/messages/PanelXYAcceptx.h"
#include "digitizer/messages/PanelXYSetColorsx.h"
#include "digitizer/messages/PanelXYSlideIconsx.h"
#include "digitizer/messages/PanelXYTiltx.h"

namespace {

// These tests drive the digitizer's message pages through the program's global state. Each one
// writes the globals a page reads, opens the page by name, and compares the labels, colours and
// marker positions that its set-up produced. The globals have to be written before the page is
// opened, because the set-up runs as part of opening. The answer tests then click, hover or press
// keys, and read the result back from the same globals once the window has closed. Tests that only
// inspect a page delete the window themselves, so that the next case starts from a new set-up.
struct TiltCase {
    const char* page;
    float degrees, radians;
    // Goes into sPolarVar[12]. On the polar page 1 shows the tilt, 2 reports that it could not be
    // determined, and 0 leaves angle and message blank.
    float status;
    // On the polar page units 1 shows degrees, 2 shows radians and 3 shows no angle. Format 1
    // writes a decimal comma instead of a point.
    int units, demo, format;
    QString angle;      // empty: none shown
    QString message;    // the whole message label, empty: none
    QColor colour;      // of the labels and the pen
    // Compared as a pixel size below; a row with 0 expects 13.
    double messagePt;   // 0: the panel's own size
};

} // namespace

// The size of the tilt in degrees picks the message: 2.99 is small, 3.00 and 45 give the caution,
// 50 the warning. The sign plays no part in that choice, but the angle is shown negated.
TEST_F(XYMessagesTest, TiltPagesByBandStatusAndUnits)
{
    // Navy, maroon and red go with the three messages. Blue is what the pen keeps when no message
    // is chosen.
    const QColor navy(0, 0, 128), maroon(128, 0, 0), red(255, 0, 0), blue(0, 0, 255);
    const QChar cr(13);
    const QString small = QStringLiteral("ZIDEZOZ will correct for tilted graphs");
    const QString caution = QStringLiteral("Caution!") + cr
        + QStringLiteral("Although ZIDEZOZ can correct for tilted graphs...") + cr
        + QStringLiteral("Large tilt angles may result in possible data distortion.");
    const QString warning = QStringLiteral("Warning! ") + cr + QStringLiteral("Tilt Angle is extemely large!") + cr
        + QStringLiteral("The X Axis should be horizontal (not vertical).");
    const QString polarWarning = QStringLiteral("Warning! ") + cr + QStringLiteral("Tilt Angle is extemely large!")
        + cr + QStringLiteral("There was a probable error during the Setup Icon process.");
    // The rows sit on the edges of the bands. For -1.234 degrees with format 1 the sign flips, two
    // decimals remain and the comma is used, giving "1,23 degrees". A NaN angle leaves both labels
    // empty. The polar row with units 3 hides the angle but still shows the small-tilt message, so
    // the two labels are decided separately.
    const TiltCase cases[] = {
        {"XYTilt", 2.99f, 0.05f, 0, 2, 0, 0, QStringLiteral("-2.99 degrees"), small, navy, 0},
        {"XYTilt", 3.0f, 0.05f, 0, 2, 0, 0, QStringLiteral("-3.00 degrees"), caution, maroon, 10},
        {"XYTilt", 45.0f, 0.78f, 0, 2, 0, 1, QStringLiteral("-45,00 degrees"), caution, maroon, 10},
        {"XYTilt", -50.0f, -0.9f, 0, 2, 0, 0, QStringLiteral("50.00 degrees"), warning, red, 10},
        {"XYTilt", -1.234f, -0.02f, 0, 2, 0, 1, QStringLiteral("1,23 degrees"), small, navy, 0},
        {"XYTilt", std::nanf(""), 0, 0, 1, 0, 0, QString(), QString(), blue, 0},
        {"XYTiltPolar", 5.73f, 0.1f, 1, 2, 0, 0, QStringLiteral("-0.10 radians"), caution, maroon, 10},
        {"XYTiltPolar", 5.73f, 0.1f, 1, 2, 0, 1, QStringLiteral("-0,10 radians"), caution, maroon, 10},
        {"XYTiltPolar", 60.0f, 1.0f, 1, 1, 0, 0, QStringLiteral("-60.00 degrees"), polarWarning, red, 10},
        {"XYTiltPolar", 1.0f, 0.02f, 1, 3, 0, 0, QString(), small, navy, 0},
        {"XYTiltPolar", 10.0f, 0.2f, 2, 2, 0, 0, QString(), QString(), blue, 0},
        {"XYTiltPolar", 10.0f, 0.2f, 0, 1, 0, 0, QString(), QString(), blue, 0},
    };
    for (const TiltCase& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " " + std::to_string(c.degrees) + " status " + std::to_string(c.status));
        // Degrees and radians are separate globals and neither follows from the other here, so a
        // row has to set both. The polar row with 5.73 degrees and 0.1 radians shows "-0.10
        // radians" when units is 2.
        modXY::sThetaDegrees = c.degrees;
        modXY::sThetaRadians = c.radians;
        // Written for the Cartesian rows as well, so that no status is left over from an earlier
        // row.
        modGeneral::sPolarVar[12] = c.status;
        modSettingsXY::iXYAngleUnits = c.units;
        modOther::iXYDemoImage = c.demo;
        modGeneral::iNumberFormat = c.format;
        formXYMessages* w = open(QString::fromLatin1(c.page));
        PanelXYTiltx* p = w->PanelXYTilt();
        EXPECT_EQ(p->LabelXYTilt3()->text(), c.angle);
        EXPECT_EQ(p->LabelXYTilt4()->text(), c.message);
        EXPECT_EQ(w->xyTiltPen.PenColor, c.colour);
        // Without a message only the pen colour is fixed; the colour of the empty labels is left
        // open.
        if (!c.message.isEmpty()) {
            EXPECT_EQ(msgui::textColor(p->LabelXYTilt3()), c.colour);
            EXPECT_EQ(msgui::textColor(p->LabelXYTilt4()), c.colour);
        }
        EXPECT_EQ(p->LabelXYTilt4()->font().pixelSize(), c.messagePt ? int(c.messagePt) : 13);
        EXPECT_EQ(p->LabelXYTilt3()->pos(), QPoint(117, 113));
        const bool polar = QString::fromLatin1(c.page) == QLatin1String("XYTiltPolar");
        // The picture has no backdrop in exactly one combination, the polar page in radians. The
        // other rows, including those without a message, must have one.
        EXPECT_EQ(p->PictureBoxXYTilt()->backdrop().isNull(), polar && c.units == 2);
        const bool failed = polar && c.status == 2;
        // With no usable angle there is nothing to correct, so that button is disabled and the
        // other one offers to zero the tilt instead.
        EXPECT_EQ(p->ButtonXYTiltCorrect()->isEnabled(), !failed);
        EXPECT_EQ(p->ButtonXYTiltIgnore()->text(), failed ? QStringLiteral("Zero Tilt") : QStringLiteral("Ignore Tilt"));
        if (failed) {
            EXPECT_TRUE(p->LabelXYTilt2()->text().startsWith(QStringLiteral("Unable to determine if graph is tilted based "
                                                                            "on Icon ")
                                                             + QChar(0x00D8) + QStringLiteral(" values.\r")));
            EXPECT_EQ(p->LabelXYTilt2()->font().pixelSize(), 9);
        } else if (polar) {
            // Status 0 comes through here too: the angle is blank, but the explanatory text is the
            // ordinary one.
            EXPECT_TRUE(p->LabelXYTilt2()->text().startsWith(QStringLiteral("The Input Theta")));
        }
        // The next row needs a new window, since the page is set up when the window is opened.
        delete w;
    }
    modGeneral::iNumberFormat = 0;
    // A sample image adds the second line to the small-tilt message; the Cartesian page ignores the units.
    modXY::sThetaDegrees = 1;
    modOther::iXYDemoImage = 3;
    modSettingsXY::iXYAngleUnits = 2;
    formXYMessages* w = open(QStringLiteral("XYTilt"));
    EXPECT_EQ(w->PanelXYTilt()->LabelXYTilt4()->text(),
              small + QChar(13) + QStringLiteral("(graphs are rarely scanned perfectly straight)"));
    EXPECT_EQ(w->PanelXYTilt()->LabelXYTilt3()->text(), QStringLiteral("-1.00 degrees"));
    EXPECT_FALSE(w->PanelXYTilt()->PictureBoxXYTilt()->backdrop().isNull());
}

// The line starts at the centre (150, 150) and is 150 pixels long. Screen y grows downwards, so a
// positive tilt ends lower: 10 degrees gives x = 150 + 150 cos 10 = 298 and y = 150 + 150 sin 10 =
// 176, while -30 degrees ends above the centre at (280, 75).
TEST_F(XYMessagesTest, TiltPictureDrawsTheLineInThePenColour)
{
    const struct {
        double degrees;
        QPoint end;
    } cases[] = {{0, {300, 150}}, {10, {298, 176}}, {-30, {280, 75}}, {90, {150, 300}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        modXY::sThetaDegrees = float(c.degrees);
        // Kept in step with the degrees, so that the case holds whichever of the two the drawing
        // uses.
        modXY::sThetaRadians = float(c.degrees * M_PI / 180.0);
        formXYMessages* w = openShown(QStringLiteral("XYTilt"));
        const QImage img = w->PanelXYTilt()->PictureBoxXYTilt()->grab().toImage();
        const QColor pen = w->xyTiltPen.PenColor;
        // Three quarters along the line lies past the icon at the pivot and short of the one at the end.
        const double fx = 150 + 0.75 * (c.end.x() - 150), fy = 150 + 0.75 * (c.end.y() - 150);
        // One pixel of exactly the pen colour within two pixels of the point is enough, which
        // absorbs rounding. For 10 degrees the point is (261, 169.5), so the search covers x 259
        // to 263 and y 168 to 172.
        bool onLine = false;
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy)
                onLine = onLine || img.pixelColor(int(std::lround(fx)) + dx, int(std::lround(fy)) + dy) == pen;
        EXPECT_TRUE(onLine);
        delete w;
    }
}

// The help button must leave the page open, while the answers close it. Both answers tested here
// return flag 0, so only the stored angle tells them apart: ignoring zeroes it and correcting
// keeps it.
TEST_F(XYMessagesTest, TiltAnswersAndHelp)
{
    modXY::sThetaDegrees = 2.0f;
    modXY::sThetaRadians = 0.035f;
    formXYMessages* w = openShown(QStringLiteral("XYTilt"));
    // The reply has to be queued before the click, because the help message is raised and answered
    // while the click is being handled.
    script.answer(1, QStringLiteral("Ignore Tilt"));
    w->PanelXYTilt()->ButtonXYTiltIgnoreHelp()->click();
    ASSERT_FALSE(script.messages().empty());
    const QString help = script.messages().back().text;
    EXPECT_EQ(script.messages().back().code, 64);
    EXPECT_TRUE(help.startsWith(QStringLiteral("Select this option to disable tilt correction")));
    EXPECT_TRUE(help.contains(QStringLiteral("\r\rCaution: Ignoring the Tilt")));
    EXPECT_TRUE(help.contains(QStringLiteral("To Rotate the image, return to the Main "))) << "2 degrees gets the advice";
    EXPECT_TRUE(staysOpen());
    // The advice to rotate the image starts at 2 degrees: it was present at 2.0 and is gone at
    // 1.99. The text is built from the globals on each call, so the page need not be reopened.
    modXY::sThetaDegrees = 1.99f;
    EXPECT_FALSE(PanelXYTiltx::HelpText(1).contains(QStringLiteral("Rotate")));
    // The help text also depends on the page name, which is put back afterwards because the open
    // window is still the Cartesian page.
    modMenuVariables::cMessagePage = QStringLiteral("XYTiltPolar");
    EXPECT_TRUE(PanelXYTiltx::HelpText(3).contains(QStringLiteral("(r,") + QChar(0x00D8) + QStringLiteral(") Icons")));
    modMenuVariables::cMessagePage = QStringLiteral("XYTilt");

    // Both angle globals must be cleared; if only one were, the degrees and radians would disagree
    // afterwards.
    w->PanelXYTilt()->ButtonXYTiltIgnore()->click();
    EXPECT_TRUE(waitClosed());
    EXPECT_EQ(modXY::sThetaDegrees, 0.0f);
    EXPECT_EQ(modXY::sThetaRadians, 0.0f);
    EXPECT_EQ(modGeneral::iMessageReturnFlag1, 0);

    modXY::sThetaDegrees = 5;
    w = openShown(QStringLiteral("XYTilt"));
    keyToWindow(Qt::Key_Return);
    EXPECT_TRUE(waitClosed());
    EXPECT_EQ(modXY::sThetaDegrees, 5.0f) << "Return corrects for the tilt";
    EXPECT_EQ(modGeneral::iMessageReturnFlag1, 0);
}

// The captions show the change since the last acceptance, iXYNum minus iXYNumOld: 125 - 100 gives
// 25. The difference is not clamped, so 3 - 5 appears as -2.
TEST_F(XYMessagesTest, AcceptCaptionsCarryTheNewCount)
{
    const struct {
        int num, old;
        const char* n;
    } cases[] = {{125, 100, "25"}, {40, 40, "0"}, {3, 5, "-2"}};
    for (const auto& c : cases) {
        modXY::iXYNum = c.num;
        modXY::iXYNumOld = c.old;
        // Starts at a value other than 1, so that the check at the end proves that opening the
        // page resets the choice.
        modXY::iXYAccept = 3;
        formXYMessages* w = open(QStringLiteral("XYAccept"));
        const QString n = QString::fromLatin1(c.n);
        EXPECT_EQ(w->PanelXYAccept()->LabelXYAccept1()->text(),
                  QStringLiteral("Accept These ") + n + QStringLiteral(" Data Points\rand Return to Digitizing Screen..."));
        EXPECT_EQ(w->PanelXYAccept()->LabelXYAccept2()->text(),
                  QStringLiteral("Accept These ") + n + QStringLiteral(" Data Points\rand Go To Graphing Screen..."));
        EXPECT_EQ(w->PanelXYAccept()->LabelXYAccept3()->text(),
                  QStringLiteral("Do Not Accept These ") + n + QStringLiteral(" Data Points\rand Return to Digitizing Screen..."));
        EXPECT_EQ(modXY::iXYAccept, 1);
        delete w;
    }
}

// Hovering moves the focus and Return answers with the focused choice, while a mouse press answers
// at once. Esc gives answer 1 wherever the focus is.
TEST_F(XYMessagesTest, AcceptChoiceByHoverFocusClickAndKeys)
{
    // Sends the event straight to the widget, so the result does not depend on where the real
    // pointer is.
    auto enter = [](QWidget* target) {
        QEnterEvent e(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(target, &e);
    };
    // No release follows, so the page has to answer on the press itself.
    auto press = [](QWidget* target) {
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(target, &e);
    };
    struct Case {
        const char* what;
        std::function<void(PanelXYAcceptx*)> act;
        int answer;
    };
    const Case cases[] = {
        {"Return at once", [](PanelXYAcceptx*) { keyToWindow(Qt::Key_Return); }, 1},
        {"hover caption 3, Return",
         [&](PanelXYAcceptx* p) {
             enter(p->LabelXYAccept3());
             EXPECT_TRUE(p->ButtonXYAccept3()->hasFocus());
             keyToWindow(Qt::Key_Return);
         },
         3},
        {"hover picture 3, Esc",
         [&](PanelXYAcceptx* p) {
             enter(p->ButtonXYAccept3());
             keyToWindow(Qt::Key_Escape);
         },
         1},
        {"Tab, Return",
         [](PanelXYAcceptx*) {
             // Tab moves the focus from the first picture to the second. The next key looks up the
             // focused widget again and so reaches the second one, giving answer 2.
             keyToWindow(Qt::Key_Tab);
             keyToWindow(Qt::Key_Return);
         },
         2},
        {"click caption 2", [&](PanelXYAcceptx* p) { press(p->LabelXYAccept2()); }, 2},
        {"click picture 3", [&](PanelXYAcceptx* p) { press(p->ButtonXYAccept3()); }, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        formXYMessages* w = openShown(QStringLiteral("XYAccept"));
        ASSERT_TRUE(w->PanelXYAccept()->ButtonXYAccept1()->hasFocus());
        c.act(w->PanelXYAccept());
        EXPECT_TRUE(waitClosed());
        EXPECT_EQ(modXY::iXYAccept, c.answer);
    }
    formXYMessages* w = openShown(QStringLiteral("XYAccept"));
    // False means the key was not handled, and the page stays open.
    EXPECT_FALSE(w->PanelXYAccept()->Event_KeyDown(QStringLiteral("x")));
    w->close(); // the window system's close: the page has no cancel button, so it stays
    EXPECT_TRUE(staysOpen());
}

// Colour markers sit at 18 * colour + 3, so colour 12 gives 219. Size markers sit at 18 * size -
// 14, so size 3 gives 40 and size 0 gives -14, left of the bar. The sample text is three pixels
// high per size step, 9 for size 3.
TEST_F(XYMessagesTest, ScreenColoursPlaceMarkersAndRecolourTheCrosshairLive)
{
    // The digitizing form has to exist before the page opens, because its crosshair lines are
    // checked for the new colour. The test owns it and deletes it at the end.
    formXY* xy = formXY::instanceUnopened();
    const struct {
        int crosshair, point, size;
        int m1, m2, m3;  // marker offsets from the bars' left edges
        double pt;       // sample text size, 0 the default
    } cases[] = {{12, 12, 3, 219, 219, 40, 9}, {0, 15, 1, 3, 273, 4, 3}, {15, 0, 10, 273, 3, 166, 30},
                 {16, 2, 0, 291, 39, -14, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.crosshair);
        modSettingsXY::iXYCrosshairColor = c.crosshair;
        modSettingsXY::iXYPointColor = c.point;
        modSettingsXY::iXYPointSize = c.size;
        formXYMessages* w = open(QStringLiteral("XYSetColors"));
        PanelXYSetColorsx* p = w->PanelXYSetColors();
        EXPECT_EQ(p->PictureBoxXYSetColors1a()->x() - p->PictureBoxXYSetColors1()->x(), c.m1);
        EXPECT_EQ(p->PictureBoxXYSetColors2a()->x() - p->PictureBoxXYSetColors2()->x(), c.m2);
        EXPECT_EQ(p->PictureBoxXYSetColors3a()->x() - p->PictureBoxXYSetColors3()->x(), c.m3);
        const QColor cross = formMain::myQBColor(c.crosshair);
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(p->LinepbXYSetColors(k)->fill(), cross);
        // All six lines on the digitizing form must already have the colour when the page has
        // opened, before any button is pressed.
        for (Rectangle* line : {xy->LinepbXYIMHoriz(), xy->LinepbXYIMVert(), xy->LinepbXYPBHoriz(), xy->LinepbXYPBVert(),
                             xy->LinepbXYPBHorizShow(), xy->LinepbXYPBVertShow()})
            EXPECT_EQ(line->fill(), cross);
        EXPECT_EQ(msgui::textColor(p->LabelXYSetColors1()), formMain::myQBColor(c.point));
        if (c.pt > 0)
            EXPECT_EQ(p->LabelXYSetColors1()->font().pixelSize(), int(c.pt));
        EXPECT_EQ(p->LabelXYSetColors1()->pos(), QPoint(37, 246));
        delete w;
    }
    delete xy;
}

// A click is turned into a cell 18 pixels wide. On the colour bars x = 287 falls in cell 15 and x
// = 18 in cell 1. Sizes count from 1, so x = 18 gives 2, and x = 180 would give 11 but is held at
// 10.
TEST_F(XYMessagesTest, ScreenColourBarsStoreAtTheClick)
{
    formXYMessages* w = openShown(QStringLiteral("XYSetColors"));
    PanelXYSetColorsx* p = w->PanelXYSetColors();
    EXPECT_TRUE(p->PictureBoxXYSetColors1_MouseDown(287, 3));
    EXPECT_EQ(modSettingsXY::iXYCrosshairColor, 15);
    EXPECT_EQ(p->PictureBoxXYSetColors1a()->x() - p->PictureBoxXYSetColors1()->x(), 273);
    EXPECT_TRUE(p->PictureBoxXYSetColors2_MouseDown(18, 0));
    EXPECT_EQ(modSettingsXY::iXYPointColor, 1);
    const int sizes[][2] = {{0, 1}, {18, 2}, {19, 2}, {162, 10}, {180, 10}};
    for (const auto& s : sizes) {
        EXPECT_TRUE(p->PictureBoxXYSetColors3_MouseDown(s[0], 5));
        EXPECT_EQ(modSettingsXY::iXYPointSize, s[1]) << s[0];
    }
    // The defaults are stored at once, just like a click on a bar, and the page stays open.
    p->ButtonXYSetColorsDefault()->click();
    EXPECT_EQ(modSettingsXY::iXYCrosshairColor, 12);
    EXPECT_EQ(modSettingsXY::iXYPointColor, 12);
    EXPECT_EQ(modSettingsXY::iXYPointSize, 3);
    EXPECT_TRUE(staysOpen());
    keyToWindow(Qt::Key_Escape);
    EXPECT_TRUE(waitClosed());
    EXPECT_EQ(modSettingsXY::iXYPointSize, 3) << "Esc keeps what was chosen";
}

// A slide moves all placed icons by the same step, 10 pixels for a large arrow and 1 for a small
// one, or moves none of them. The position (0, 0) marks an icon as not placed.
TEST_F(XYMessagesTest, SlideMovesEveryPlacedIconOrNone)
{
    modGeneral::iImageWidth = 100;
    modGeneral::iImageHeight = 50;
    // Bar 0 is left at (0, 0) as not placed, bar 3 is an ordinary placed one, and index 10 lies
    // just past the ten bars that may move. The divider on row 1 leaves room for a single small
    // step up.
    auto place = [] {
        modXY::iXPosXmin = 20;
        modXY::iYPosXmin = 30;
        modXY::iXPosXmax = 80;
        modXY::iYPosXmax = 30;
        modXY::iXPosPauseBar[0] = 0;
        modXY::iYPosPauseBar[0] = 0;
        modXY::iXPosPauseBar[3] = 40;
        modXY::iYPosPauseBar[3] = 10;
        modXY::iXPosPauseBar[10] = 5;
        modXY::iYPosPauseBar[10] = 5;
        modXY::iXPosDivider = 50;
        modXY::iYPosDivider = 1;
    };
    formXYMessages* w = openShown(QStringLiteral("XYSlideIcons"));
    PanelXYSlideIconsx* p = w->PanelXYSlideIcons();
    place();
    EXPECT_TRUE(p->Event_MouseDown(130, 100)); // large right
    EXPECT_EQ(modXY::iXPosXmin, 30);
    EXPECT_EQ(modXY::iXPosXmax, 90);
    EXPECT_EQ(modXY::iXPosPauseBar[3], 50);
    EXPECT_EQ(modXY::iXPosPauseBar[0], 0) << "not placed: stays (0, 0)";
    EXPECT_EQ(modXY::iXPosPauseBar[10], 5) << "beyond the ten bars";
    EXPECT_EQ(modXY::iXPosDivider, 60);
    // The centre between the arrows accepts the click but moves nothing.
    EXPECT_TRUE(p->Event_MouseDown(85, 106)); // the still centre
    EXPECT_EQ(modXY::iXPosXmin, 30);

    // One icon at the edge blocks the whole slide, with the message.
    script.answer(1, QStringLiteral("Icon Positions"));
    // Row 0 is still allowed: the divider goes from 1 to 0 and the X min icon from 30 to 29. The
    // large step after it would take the divider to -10, so X min has to stay at 29.
    EXPECT_TRUE(p->Event_MouseDown(90, 80)); // small up: the divider is on row 1
    EXPECT_TRUE(p->Event_MouseDown(90, 60)); // large up: refused
    EXPECT_EQ(modXY::iYPosDivider, 0);
    EXPECT_EQ(modXY::iYPosXmin, 29);
    EXPECT_TRUE(script.messages().back().text.endsWith(QStringLiteral("\r\rSliding Canceled!")));

    // A slide that would put the divider on (0, 0) is refused too.
    modXY::iXPosDivider = 10;
    script.answer(1, QStringLiteral("Icon Positions"));
    // The divider stands at (10, 0), so a step of 10 would land it on the "not placed" position
    // and it would be lost. X min would have had room to move but stays at 30 as well.
    EXPECT_TRUE(p->Event_MouseDown(30, 100)); // large left
    EXPECT_EQ(modXY::iXPosDivider, 10);
    EXPECT_EQ(modXY::iXPosXmin, 30);
    keyToWindow(Qt::Key_Return);
    EXPECT_TRUE(waitClosed());
}
