// The digitizing window's report, colour and icon commands, screen copy and the
// round trip through the graph editor.
#include <QAction>

#include "common/App.h"
#include "common/modOther.h"
#include "digitizer/messages/formXYMessages.h"
#include "formXYTestSupport.h"
#include "graph/formGraph.h"
#include "resources/Pictures.h"
#include "support/SafetyNet.h"

namespace {

// The report with its carriage returns shown as new lines, for readable goldens.
QString lines(const QString& text) { return QString(text).replace(QChar(13), QChar('\n')); }

} // namespace

// Fixture for the menu command tests. Settings live in module variables that outlive the window,
// so the report test resets them with defaults() before each case, and several other tests put
// back by hand what they changed.
class XYMenuCommandsTest : public FormXYTest {
protected:
    // Opens the window on a 640 x 480 image, the size the report is later expected to print. The
    // pending check makes sure that opening used up its own scripted answers, so that what a test
    // queues afterwards meets the test's own boxes. It is an EXPECT because ASSERT cannot be used
    // in a function that returns a value.
    formXY* open(int mode = 1)
    {
        formXY* w = openOn(graphImage(QStringLiteral("g.png"), 640, 480), mode);
        EXPECT_EQ(script.pending(), 0);
        return w;
    }

    // Settings the report reads, at their defaults.
    static void defaults(int mode)
    {
        using namespace modSettingsXY;
        // Only the mode comes from the argument. Each setting that a case of the report test
        // changes is set again here, so a case cannot leak into the next one whatever the order of
        // the table.
        iXYScanModeValue = mode;
        iXYViewType = 1;
        iXYColorType = 1;
        // Shows up in the report only where the colour type is Grayscale, as "Intensity Range:
        // 40". The grid range 5, the dash window 30 and the symbol window 25 below work the same
        // way: each is printed only beside the choice that uses it.
        iXYGrayScaleRange = 40;
        iXYScaleType = 1;
        iXYGridFilter = 1;
        iXYGridFilterRange = 5;
        iXYPointMethod = 1;
        iXYLineSide = 1;
        iXYLineDirection = 1;
        iXYLineAlgorithm = 1;
        iXYSpeed = 2;
        iXYMultiLine = 1;
        iXYCyclicMode = 1;
        iXYCyclicReverse = 1;
        iXYDashedMethod = 1;
        iXYDashedVertWindow = 30;
        iXYManualMethod = 1;
        iXYManualSearchSize = 25;
        iXYAutoIncrements = 2;
        iXYAngleUnits = 1;
        // These four feed the image block at the end of the report. Colour type 2 reads "Type:
        // Grayscale", and the path is only printed, so no such file has to exist for the text to
        // match.
        modGeneral::cImageNameXY = QStringLiteral("/data/graphs/g.png");
        modGeneral::iXYImageColorType = 2;
        modGeneral::iImageWidth = 640;
        modGeneral::iImageHeight = 480;
    }
};

// Compares the whole report text with a table of expected texts, mode by mode, so a missing, extra
// or misplaced line fails as surely as a wrong word. The image block and the message box are
// checked after the table.
TEST_F(XYMenuCommandsTest, SettingsReportListsTheLinesOfTheMode)
{
    formXY* w = open();
    // The resolutions belong to the window and not to the settings modules, so defaults() leaves
    // them alone and setting them once is enough for the whole test.
    w->iHorizontalResolution = 72;
    w->iVerticalResolution = 72;
    // Shared by all cases, since defaults() restores the image values each time. The two leading
    // new lines follow the one that ends the settings part, which gives two blank lines between
    // the blocks.
    const QString image = QStringLiteral("\n\nImage Info...\n\nImage: /data/graphs/g.png\nType: Grayscale\n"
                                         "Resolution: X: 72  Y: 72\nSize: 640 x 480");
    // One row of the table: set() prepares the module variables, settings is the text expected
    // from them, and what names the row when a comparison fails.
    struct Case {
        const char* what;
        std::function<void()> set;
        const char* settings;  // up to the image block
    };
    // Each row starts from defaults() and changes only what it is about. The rows also fix which
    // lines a mode has: the multi-line method appears in mode 2 only, for example. Modes 0 and 11
    // at the end have no name but differ: 0 stops after the mode line, while 11 still prints the
    // view and colour lines.
    const Case cases[] = {
        {"mode 1, defaults", [] { defaults(1); },
         "Current Settings...\n\nGraph Digitizing Mode: Standard Line\n"
         "Main Image View: Maintain Aspect Ratio (1x Zoom)\nColor Type: Black and White (Line Art)\n"
         "Scale: Linear\nGrid Line Filter: None\nLine Side | Point Assignment: Upper Surface of Line\n"
         "Line Follow Direction: >>> Left to Right >>>\nLine Follow Algorithm: Sloped\nDigitizing Speed: 2 | Fast\n"},
        {"mode 2, lower variable surface",
         [] {
             // Point method 2 adds the surface now in use to its text, and side 2 makes that
             // "Currently Lower". Colour type 2 and grid filter 4 each bring their range in
             // brackets, 40 and 5.
             defaults(2);
             modSettingsXY::iXYPointMethod = 2;
             modSettingsXY::iXYLineSide = 2;
             modSettingsXY::iXYMultiLine = 3;
             modSettingsXY::iXYColorType = 2;
             modSettingsXY::iXYGridFilter = 4;
         },
         "Current Settings...\n\nGraph Digitizing Mode: Intersecting Line\n"
         "Main Image View: Maintain Aspect Ratio (1x Zoom)\nColor Type: Grayscale (Intensity Range: 40)\n"
         "Scale: Linear\nGrid Line Filter: Horiz/Vert Filter (Range: 5)\n"
         "Line Side | Point Assignment: Variable Surface of Line | Currently Lower\n"
         "Line Follow Direction: >>> Left to Right >>>\nLine Follow Algorithm: Sloped\nDigitizing Speed: 2 | Fast\n"
         "Multi-line Method: Overlap Search with Auto Continue\n"},
        {"mode 3, cyclic",
         [] {
             // Cyclic mode 4 names both surface and direction in its own line, so the separate
             // side and direction lines are absent here. Speed 0 reads "Turbo" without a number,
             // unlike "2 | Fast".
             defaults(3);
             modSettingsXY::iXYCyclicMode = 4;
             modSettingsXY::iXYCyclicReverse = 2;
             modSettingsXY::iXYSpeed = 0;
         },
         "Current Settings...\n\nGraph Digitizing Mode: Cyclic Graph\n"
         "Main Image View: Maintain Aspect Ratio (1x Zoom)\nColor Type: Black and White (Line Art)\n"
         "Scale: Linear\nGrid Line Filter: None\nLine Follow Algorithm: Sloped\nDigitizing Speed: Turbo\n"
         "Cyclic Line Follow Method: Lower Surface <<< Right to Left <<< then Reverse\n"
         "Cyclic Reversal Method: Pause at Turn Around Point\n"},
        {"mode 4, downward bars, stretched, log-log",
         [] {
             // In mode 4 the side is reported as a bar type: method 1 with side 2 gives "Downward
             // Bars", and no line side row appears. View type -1 stands for "Stretch to Fit".
             defaults(4);
             modSettingsXY::iXYLineSide = 2;
             modSettingsXY::iXYViewType = -1;
             modSettingsXY::iXYScaleType = 4;
             modSettingsXY::iXYLineDirection = 2;
         },
         "Current Settings...\n\nGraph Digitizing Mode: Bar Graph/Mass Spec\nMain Image View: Stretch to Fit\n"
         "Color Type: Black and White (Line Art)\nScale: Log-Log\nGrid Line Filter: None\n"
         "Line Follow Direction: <<< Right to Left <<<\nLine Follow Algorithm: Sloped\nDigitizing Speed: 2 | Fast\n"
         "Bar Graph Type: Downward Bars (Follow Lower Surface)\n"},
        {"mode 5, mid-line, automatic dashes",
         [] {
             // Side 7 is outside the table on purpose. With point method 3 the text must be "Both
             // Surfaces (Mid-Line)" whatever the side holds.
             defaults(5);
             modSettingsXY::iXYPointMethod = 3;
             modSettingsXY::iXYLineSide = 7;
             modSettingsXY::iXYDashedMethod = 2;
         },
         "Current Settings...\n\nGraph Digitizing Mode: Dashed/Dotted Line\n"
         "Main Image View: Maintain Aspect Ratio (1x Zoom)\nColor Type: Black and White (Line Art)\n"
         "Scale: Linear\nGrid Line Filter: None\nLine Side | Point Assignment: Both Surfaces (Mid-Line)\n"
         "Line Follow Direction: >>> Left to Right >>>\nLine Follow Algorithm: Sloped\nDigitizing Speed: 2 | Fast\n"
         "Dashed/Dotted Line Follow Method: Automatic: Auto-Estimating Vertical Limits (Vertical Search Window: "
         "30)\n"},
        {"mode 6, start matching side and direction",
         [] {
             // Cyclic mode 3 stands for lower surface, left to right. Side 2 and the default
             // direction 1 agree with it, so the start line gets its text. The next row keeps mode
             // 3 but has side 1.
             defaults(6);
             modSettingsXY::iXYCyclicMode = 3;
             modSettingsXY::iXYLineSide = 2;
             modSettingsXY::iXYDashedMethod = 2;
             modSettingsXY::iXYLineAlgorithm = 2;
         },
         "Current Settings...\n\nGraph Digitizing Mode: Contour Plot\n"
         "Main Image View: Maintain Aspect Ratio (1x Zoom)\nColor Type: Black and White (Line Art)\n"
         "Scale: Linear\nGrid Line Filter: None\nLine Follow Algorithm: Non-Sloped\nDigitizing Speed: 2 | Fast\n"
         "Contour Line Follow Start: Lower Surface >>> Left to Right >>> then Reverse\n"
         "Contour Line Follow Method: Auto-Estimating Vertical Limits with Auto Pause (Vertical Search Window: "
         "30)\n"},
        {"mode 6, start no longer matching",
         [] {
             // Side is back at 1 and so disagrees with cyclic mode 3, which leaves the start label
             // with nothing after it. Dashed method 1 is semi-automatic and prints no search
             // window.
             defaults(6);
             modSettingsXY::iXYCyclicMode = 3;
         },
         "Current Settings...\n\nGraph Digitizing Mode: Contour Plot\n"
         "Main Image View: Maintain Aspect Ratio (1x Zoom)\nColor Type: Black and White (Line Art)\n"
         "Scale: Linear\nGrid Line Filter: None\nLine Follow Algorithm: Sloped\nDigitizing Speed: 2 | Fast\n"
         "Contour Line Follow Start: \nContour Line Follow Method: Semi-Automatic: Interactive Vertical Limits\n"},
        {"mode 8, raster corner",
         [] {
             // Side and direction together name the raster corners. Here 2 and 2 give upper right
             // to lower left; the mode 7 check after the loop has 1 and 1 and expects lower left
             // to upper right.
             defaults(8);
             modSettingsXY::iXYLineDirection = 2;
             modSettingsXY::iXYLineSide = 2;
             modSettingsXY::iXYColorType = 4;
         },
         "Current Settings...\n\nGraph Digitizing Mode: Symbols/Scatter Plot\n"
         "Main Image View: Maintain Aspect Ratio (1x Zoom)\nColor Type: Digitize All Except Background\n"
         "Scale: Linear\nDigitizing Speed: 2 | Fast\nRaster Scan Direction: Upper Right Corner to Lower Left Corner\n"},
        {"mode 9, symbol method, increments on",
         [] {
             // View type 100 is worded as "100% View" and not as a zoom factor. For the increments
             // 1 means on, so the default of 2 has to be changed to get "On".
             defaults(9);
             modSettingsXY::iXYManualMethod = 3;
             modSettingsXY::iXYAutoIncrements = 1;
             modSettingsXY::iXYViewType = 100;
         },
         "Current Settings...\n\nGraph Digitizing Mode: (x,y) Digitizing Tablet\n"
         "Main Image View: Maintain Aspect Ratio (100% View)\nColor Type: Black and White (Line Art)\n"
         "Scale: Linear\nManual Point Assignment Method: Center of Gravity | Symbol (Search Window: 25)\n"
         "Automatic X Increments: On\n"},
        {"mode 10, polar",
         [] {
             // The polar mode has no scale line; the angle units take the last place instead, with
             // 2 for radians.
             defaults(10);
             modSettingsXY::iXYManualMethod = 2;
             modSettingsXY::iXYAngleUnits = 2;
         },
         "Current Settings...\n\nGraph Digitizing Mode: Polar Digitizing Tablet\n"
         "Main Image View: Maintain Aspect Ratio (1x Zoom)\nColor Type: Black and White (Line Art)\n"
         "Manual Point Assignment Method: Crosshair Position | Multi-Point Drag\nAngle Units: Radians (0 - 2 pi)\n"},
        // Values outside the tables keep their labels with nothing after them.
        {"mode 1, odd values",
         [] {
             // The side stays at its valid default of 1, so the empty point assignment comes from
             // method 4 alone. Speed 6 is just past the highest speed entry, 5.
             defaults(1);
             modSettingsXY::iXYViewType = 3;
             modSettingsXY::iXYColorType = 5;
             modSettingsXY::iXYScaleType = 0;
             modSettingsXY::iXYGridFilter = 9;
             modSettingsXY::iXYPointMethod = 4;
             modSettingsXY::iXYLineDirection = 3;
             modSettingsXY::iXYLineAlgorithm = 0;
             modSettingsXY::iXYSpeed = 6;
         },
         "Current Settings...\n\nGraph Digitizing Mode: Standard Line\nMain Image View: \nColor Type: \nScale: \n"
         "Grid Line Filter: \nLine Side | Point Assignment: \nLine Follow Direction: \nLine Follow Algorithm: \n"
         "Digitizing Speed: \n"},
        {"mode 0", [] { defaults(0); }, "Current Settings...\n\nGraph Digitizing Mode: \n"},
        {"mode 11", [] { defaults(11); },
         "Current Settings...\n\nGraph Digitizing Mode: \nMain Image View: Maintain Aspect Ratio (1x Zoom)\n"
         "Color Type: Black and White (Line Art)\n"},
    };
    for (const Case& c : cases) {
        // The settings must be in place before the call in the next lines, because the text is
        // built from whatever the module variables hold at that moment.
        c.set();
        const QString expected = QString::fromLatin1(c.settings) + image;
        EXPECT_EQ(lines(w->CurrentSettingsText()), expected) << c.what;
    }

    // The image block: no type line for an unclassified image, an empty path kept.
    defaults(7);
    // Type 0 drops the whole "Type:" line, while an empty path keeps its "Image:" label. Checking
    // only the end of the text is enough here, and it takes in the raster line of mode 7 as well.
    modGeneral::iXYImageColorType = 0;
    modGeneral::cImageNameXY.clear();
    EXPECT_TRUE(lines(w->CurrentSettingsText())
                    .endsWith(QStringLiteral("Raster Scan Direction: Lower Left Corner to Upper Right Corner\n\n\n"
                                             "Image Info...\n\nImage: \nResolution: X: 72  Y: 72\nSize: 640 x 480")));

    // The menu item shows it, as it stands, in the information box.
    defaults(1);
    // Changed from the default 2 so that the message has to carry a different type line, looked
    // for further down as "Black + White (1-bit)".
    modGeneral::iXYImageColorType = 1;
    // Queued before the trigger, because the box opens and is answered while trigger() is still
    // running.
    script.answer(1, QStringLiteral("Current Settings and Image Info"));
    w->mnuXYCurrentSettingsAndImageInfo()->trigger();
    // Stops the test if no message came, since back() on an empty list is undefined. A count of
    // one also shows that building the report in the loop above put up no box.
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages().back().code, 64);
    // Compared without lines(), so the carriage returns themselves must reach the box unchanged.
    // The same text has to be left in cMessage.
    EXPECT_EQ(script.messages().back().text, w->CurrentSettingsText());
    EXPECT_EQ(modGeneral::cMessage, w->CurrentSettingsText());
    EXPECT_TRUE(modGeneral::cMessage.contains(QStringLiteral("Type: Black + White (1-bit)")));
    // The size is the last line and has no line end after it.
    EXPECT_FALSE(modGeneral::cMessage.endsWith(QChar(13)));
}

TEST_F(XYMenuCommandsTest, DataLineColourFreesTheColourIconWhereItIs)
{
    formXY* w = open();
    // Arbitrary non-zero positions. The command must leave them alone, as it must leave the icon's
    // place on the screen.
    modXY::iXPosColor = 120;
    modXY::iYPosColor = 80;
    const QPoint at = w->IconColor()->pos();
    // Puts the icon into the opposite state, disabled and with the other picture, so the checks
    // below can pass only if the command restores both. This is done once: the later passes check
    // that the command keeps a free icon free.
    w->IconColor()->setEnabled(false);
    w->IconColor()->setBackdrop(Pictures::xySetupIconColor2());
    // Going 3, 4, 3 shows that the wording follows the present colour type in both directions.
    // Type 4 digitizes everything but the background, so it alone asks for the background colour.
    for (int colourType : {3, 4, 3}) {
        modSettingsXY::iXYColorType = colourType;
        script.answer(1, QStringLiteral("Color Icon"));
        w->_mnuXYSetDataLineColor_Action();
        EXPECT_TRUE(w->IconColor()->isEnabled());
        // The pictures are turned into images because QPixmap has no comparison of its contents.
        EXPECT_EQ(w->IconColor()->backdrop().toImage(), Pictures::xySetupIconColor().toImage());
        EXPECT_EQ(w->IconColor()->pos(), at);
        EXPECT_EQ(modXY::iXPosColor, 120);
        EXPECT_EQ(modXY::iYPosColor, 80);
        EXPECT_EQ(script.messages().back().code, 64);
        EXPECT_EQ(script.messages().back().text,
                  colourType == 4
                      ? QStringLiteral("Locate the Color Icon Directly on the Background Color You Want to Ignore.")
                      : QStringLiteral("Locate the Color Icon Directly on the Data Color You Want to Digitize."));
    }
    EXPECT_EQ(script.pending(), 0);
}

TEST_F(XYMenuCommandsTest, ScreenColoursRedrawAfterThePageAndSlideDoesNot)
{
    formXY* w = open();
    // The page sets its defaults; OK closes it. The view is built anew with the new pens.
    script.onModal([](QWidget* page) {
        // The same window class serves both pages of this test; cMessagePage is what tells them
        // apart.
        EXPECT_TRUE(qobject_cast<formXYMessages*>(page));
        EXPECT_EQ(modMenuVariables::cMessagePage, QStringLiteral("XYSetColors"));
        modSettingsXY::iXYPointSize = 3;
        // Ends the modal loop. Without it the command that opened the page would not return.
        page->close();
    });
    w->_mnuXYSetScreenColors_Action();
    EXPECT_EQ(script.pending(), 0);
    script.onModal([](QWidget* page) {
        EXPECT_EQ(modMenuVariables::cMessagePage, QStringLiteral("XYSlideIcons"));
        page->close();
    });
    w->_mnuXYSlideAllAxisSetupIcons_Action();
    EXPECT_EQ(script.pending(), 0);
    EXPECT_TRUE(formXY::exists());
}

TEST_F(XYMenuCommandsTest, RelocateTellsTheWayOrLeavesForTheMainWindow)
{
    formXY* w = open();
    struct Case {
        // Mode, present point count and count at the last accepted run, then whether a message is
        // due. In the second row 8 is more than 2, and in the third 0 is less than 3, yet modes 9
        // and 10 give the message all the same. In the last row mode 1 has 2 against 5 and stays
        // silent.
        int mode, num, old;
        bool told;
    };
    // Told in modes 9 and 10 whatever the counts, or with nothing new; points deleted after
    // an accepted run: nothing.
    for (const Case& c : {Case{1, 5, 5, true}, Case{9, 8, 2, true}, Case{10, 0, 3, true}, Case{1, 2, 5, false}}) {
        modSettingsXY::iXYScanModeValue = c.mode;
        modXY::iXYNum = c.num;
        modXY::iXYNumOld = c.old;
        // An answer is queued only where a message is due, so the pending check after the command
        // shows that it was really asked for.
        if (c.told)
            script.answer(1, QStringLiteral("Exit Digitizing Screen and go to Main Menu, then select Return to "
                                            "Current (x,y) Graph Image..."));
        w->_mnuXYRelocateSetupIcons_Action();
        EXPECT_EQ(script.pending(), 0) << c.mode << " " << c.num;
        EXPECT_TRUE(w->isVisible());
    }
    // New points since the last accepted run: the window goes, with no message.
    modSettingsXY::iXYScanModeValue = 1;
    // One point more than the 5 of the last accepted run is enough to make the window leave.
    modXY::iXYNum = 6;
    modXY::iXYNumOld = 5;
    // Taken before the command, since the earlier rows have already added messages to the list.
    const std::size_t before = script.messages().size();
    w->_mnuXYRelocateSetupIcons_Action();
    EXPECT_TRUE(waitGone());
    EXPECT_EQ(script.messages().size(), before);
    // The counts are module variables and would otherwise reach the next test.
    modXY::iXYNum = modXY::iXYNumOld = 0;
}

TEST_F(XYMenuCommandsTest, ScreenCopyIsTheContentAreaAsShown)
{
    formXY* w = open();
    // Two sizes, so that a picture fixed at the opening size would fail.
    for (const QSize size : {QSize(800, 600), QSize(1000, 700)}) {
        w->SetBounds(40, 30, size.width(), size.height());
        // Lets the resize and the repaint happen before the window is copied.
        App::DoEvents(-1);
        modXY::iXYNum = 0;  // no points, no icons: the picture still goes
        script.answer(1, QStringLiteral("Screen Image"));
        EXPECT_TRUE(w->_mnuXYCopyScreenImage_Action());
        const QImage shot = script.clipboardImage();
        // Measured against the size the window reports for itself, not against the numbers passed
        // to SetBounds.
        EXPECT_EQ(shot.size(), QSize(w->Width(), w->Height()));
        EXPECT_EQ(shot.depth(), 32);
        EXPECT_EQ(script.messages().back().code, 64);
        EXPECT_TRUE(script.messages().back().text.startsWith(
            QStringLiteral("The current screen image has been Copied to the Clipboard")));
        // The window drew itself into it: not the blank it started as.
        QImage blank(shot.size(), shot.format());
        // Same size and format as the copy. QImage compares those too, so only the pixels can make
        // the two differ.
        blank.fill(Qt::white);
        EXPECT_NE(shot, blank);
    }
}

TEST_F(XYMenuCommandsTest, SymbolSearchAndIncrementsFollowTheManualMethod)
{
    // Mode 9: both items shown; which one acts depends on the manual point method only.
    modSettingsXY::iXYManualMethod = 1;
    // The manual method is set before opening because the states checked next are those the window
    // opens with.
    formXY* w = open(9);
    EXPECT_TRUE(w->mnuXYSetSymbolSearchWindowSize()->isVisible());
    EXPECT_TRUE(w->mnuXYAutomaticXIncrements()->isVisible());
    EXPECT_FALSE(w->mnuXYSetSymbolSearchWindowSize()->isEnabled());
    EXPECT_TRUE(w->mnuXYAutomaticXIncrements()->isEnabled());
    modXY::iXPosColor = 10;  // a colour picked already: no colour prompt
    modXY::iYPosColor = 10;
    // Stands for manual method 3, the one that uses the search window. The two items swap their
    // enabled states, and the increments setting stays at 2, which is off.
    w->mnusubXYCenterOfGravitySymbol()->trigger();
    EXPECT_TRUE(w->mnuXYSetSymbolSearchWindowSize()->isEnabled());
    EXPECT_FALSE(w->mnuXYAutomaticXIncrements()->isEnabled());
    EXPECT_EQ(modSettingsXY::iXYAutoIncrements, 2);
    w->mnusubXYCrosshairPositionMultiPointDrag()->trigger();
    EXPECT_FALSE(w->mnuXYSetSymbolSearchWindowSize()->isEnabled());
    EXPECT_TRUE(w->mnuXYAutomaticXIncrements()->isEnabled());
    // A method outside the table leaves both as they were.
    modSettingsXY::iXYManualMethod = 7;
    // The last valid choice was multi-point drag, which had increments on and the search window
    // off; 7 must leave just that.
    w->XYMenuCheck();
    EXPECT_TRUE(w->mnuXYAutomaticXIncrements()->isEnabled());
    EXPECT_FALSE(w->mnuXYSetSymbolSearchWindowSize()->isEnabled());
    EXPECT_EQ(script.pending(), 0);
    // Puts the module variables back for the tests that follow.
    modSettingsXY::iXYManualMethod = 1;
    modXY::iXPosColor = modXY::iYPosColor = 0;
}

TEST_F(XYMenuCommandsTest, GraphEditorRoundTrip)
{
    formXY* w = open();
    modXY::iXYNum = 3;
    // Points are stored from index 1, so the three points are (1, 2), (2, 4) and (3, 6).
    for (int i = 1; i <= 3; ++i) {
        modXY::sXTT[i] = float(i);
        modXY::sYTT[i] = float(2 * i);
    }
    modSettingsXY::iXYScaleType = 1;
    // Changing the count does not touch the menu by itself; this call brings the enabled states up
    // to date.
    w->XYMenuCheck();
    // A disabled action ignores trigger(), so going on would leave the editor callbacks waiting.
    ASSERT_TRUE(w->mnuXYExitToGraphingScreen()->isEnabled());

    // Back to the digitizer, maximised there when the editor was left maximised.
    modSettingsGeneral::iWindowState = 0;
    script.onModal([](QWidget* page) {
        auto* g = qobject_cast<formGraph*>(page);
        // An ASSERT in a lambda leaves only the lambda, not the test.
        ASSERT_TRUE(g);
        EXPECT_EQ(modGeneral::cGraphMode, QStringLiteral("GraphDig"));
        // The digitizer is hidden, not closed, while the editor is up. That is why w can still be
        // used after the return.
        EXPECT_FALSE(formXY::instanceUnopened()->isVisible());
        g->showMaximized();
        // The window state is recorded some time after showMaximized(), and leaving earlier could
        // hand the old state back to the digitizer.
        EXPECT_TRUE(App::WaitUntil([] { return modSettingsGeneral::iWindowState == 2; }, safetynet::kMs));
        g->_mnuGraphExitToDigitizingScreen_Action();
    });
    w->mnuXYExitToGraphingScreen()->trigger();
    EXPECT_TRUE(App::WaitUntil([w] { return w->isVisible(); }, safetynet::kMs));
    EXPECT_EQ(modGeneral::cGraphReturn, QStringLiteral("ReturnToDigitize"));
    EXPECT_FALSE(modGeneral::bSkipSub);
    // Maximising is also finished through events, hence another wait.
    EXPECT_TRUE(App::WaitUntil([w] { return w->isMaximized(); }, safetynet::kMs));
    EXPECT_TRUE(w->mnuXYExitToGraphingScreen()->isEnabled());

    // Fewer than two points: refused before the editor.
    modXY::iXYNum = 1;
    // No editor callback is queued this time, only the answer to the refusal, so the command must
    // end before the editor opens.
    script.answer(1, QStringLiteral("Insufficient Data"));
    w->mnuXYExitToGraphingScreen()->trigger();
    EXPECT_TRUE(w->isVisible());

    // Out to the main window: the digitizer closes.
    modXY::iXYNum = 3;
    // The other way out of the editor. cGraphReturn decides what happens to the hidden window: it
    // came back above, and here it has to go.
    script.onModal([](QWidget* page) {
        auto* g = qobject_cast<formGraph*>(page);
        ASSERT_TRUE(g);
        g->_mnuGraphExitToMainMenu_Action();
    });
    w->mnuXYExitToGraphingScreen()->trigger();
    EXPECT_EQ(modGeneral::cGraphReturn, QStringLiteral("ReturnToMain"));
    EXPECT_TRUE(waitGone());
    EXPECT_EQ(script.pending(), 0);
    modXY::iXYNum = 0;
}
