// The gel's general help: the topic menus each stage shows and their captions
// in each mode, the 61 topics in each mode (title, picture or none, runs),
// the texts shared between topics and single pages, Quit, and every text
// fitting its label.
#include <QAction>
#include <QMenu>

#include "GelHelpFixture.h"
#include "common/modGeneral.h"
#include "common/modProductVariables.h"
#include "help/HelpTopics.h"
#include "resources/Pictures.h"

namespace {

using Runs = std::vector<int>;

// One row holds what a topic must show. The title and picture arrays are indexed by mode - 1, so
// in mode 3 the row for mnuHelpGelSegmentShapes expects element 2, "Dot Blot Segment Shapes".
struct TopicRow {
    const char* code;
    const char* title[3];
    // These are names for HelpTopics::pictureOf. Several topics can name the same picture, so a
    // picture alone does not identify a topic.
    const char* picture[3];  // "" = no picture
    // Compared as a whole with the fixture's runs() of the body text. There is one list for the
    // three modes, so a topic's wording may change with the mode but its runs may not. An empty
    // list expects runs() to find nothing.
    Runs runs;
};

// Fills a three-element array with one literal, for titles and pictures that do not depend on the
// mode. It is undefined again after the table.
#define SAME(x) {x, x, x}

// The table is checked against gelhelp::TopicCodes() both by size and code by code, so a topic
// added to the help needs a row here and a new total in the test that walks the rows.
const std::vector<TopicRow>& Topics()
{
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid in every caller.
    static const std::vector<TopicRow> rows = {
        {"mnuHelpGelSegmentShapes", {"Lane Shapes", "Segment Shapes", "Dot Blot Segment Shapes"},
         {"gelHelpShapesLanes", "gelHelpShapesSegments", "gelHelpShapesDotBlots"}, {2, 2}},
        {"mnuHelpGelDrawingSegments", {"Drawing Lanes", "Drawing Segments", "Drawing Dot Blot Segments"},
         {"gelButtonHelpDrawLanes", "gelButtonHelpDrawSegments", "gelButtonHelpDrawDotBlots"}, {2, 2, 2}},
        {"mnuHelpGelHighlightingSegments",
         {"Highlighting Lanes", "Highlighting Segments", "Highlighting Dot Blot Segments"},
         {"gelHelpHighlightLanes", "gelHelpHighlightSegments", "gelHelpHighlightDotBlots"}, {2}},
        {"mnuHelpGelChangingSegmentCoordinates",
         {"Changing Lane Coordinates", "Changing Segment Coordinates", "Changing Dot Blot Coordinates"},
         {"gelHelpCoordinatesLanes", "gelHelpCoordinatesSegments", "gelHelpCoordinatesDotBlots"}, {2}},
        {"mnuHelpGelCopyingSegments", {"Copying Lanes", "Copying Segments", "Copying Dot Blot Segments"},
         {"gelHelpCopyLanes", "gelHelpCopySegments", "gelHelpCopyDotBlots"}, {}},
        {"mnuHelpGelDeletingSegments", {"Deleting Lanes", "Deleting Segments", "Deleting Dot Blot Segments"},
         {"gelHelpDeleteLanes", "gelHelpDeleteSegments", "gelHelpDeleteDotBlots"}, {}},
        {"mnuHelpGelAligningSegments", {"Aligning Lanes", "Aligning Segments", "Aligning Dot Blot Segments"},
         {"gelHelpAlignLanes", "gelHelpAlignSegments", "gelHelpAlignDotBlots"}, {}},
        {"mnuHelpGelSavingSegmentPositions",
         {"Saving Lane Box Positions", "Saving Segment Box Positions", "Saving Dot Blot Box Positions"},
         {"gelHelpSaveLanes", "gelHelpSaveSegments", "gelHelpShapesDotBlots"}, {2}},
        {"mnuHelpGelLoadingSegmentPositions",
         {"Loading Lane Box Positions", "Loading Segment Box Positions", "Loading Dot Blot Box Positions"},
         {"gelHelpLoadLanes", "gelHelpLoadSegments", "gelHelpLoadDotBlots"}, {2}},
        {"mnuHelpGelDefiningBackground", SAME("Defining Background"), SAME(""), {2}},
        {"mnuHelpGelDensityProfileScreen", SAME("Density Profile Screen"), SAME("gelDensityHelpGeneral"), {2, 2, 2}},
        {"mnuHelpGelDensityProfileGeneral", SAME("Density Profile  |  General"), SAME("gelHelpDensityGeneral"), {2, 2}},
        {"mnuHelpGelDensityProfilePeaks", SAME("Density Profile  |  Peaks"), SAME("gelHelpDensityPeaks"), {2}},
        {"mnuHelpGelDensityProfileBaselines", SAME("Density Profile  |  Baselines"), SAME("gelHelpDensityBaselines"),
         {2}},
        {"mnuHelpGelQuantifyPeaksContinue", SAME("Quantify Peaks / Continue"), SAME("gelHelpDensityQuantify"), {4}},
        {"mnuHelpGelBackupUndo", SAME("Step Back / Undo"), SAME("gelHelpDensityStepBack"), {4}},
        {"mnuHelpGelAddPeak", SAME("Add Peak"), SAME("gelHelpDensityAdd"), {2}},
        {"mnuHelpGelDeletePeak", SAME("Delete Peak"), SAME("gelHelpDensityDelete"), {2}},
        {"mnuHelpGelAutoFind", SAME("Auto Find"), SAME("gelHelpDensityAutoFind"), {2, 2}},
        {"mnuHelpGelBaseline", SAME("Set Baseline"), SAME("gelHelpDensitySetBaseline"), {2, 2}},
        {"mnuHelpGelResolvePeaks", SAME("Resolve Peaks"), SAME("gelDensityHelpResolve"), {4, 5, 4}},
        {"mnuHelpGelSavexy", SAME("Save Density Profile as (x,y) Data"), SAME("gelHelpDensitySaveXY"), {2}},
        {"mnuHelpGelSaveImage", SAME("Copy Screen Image to Clipboard"), SAME("gelHelpDensityCopyScreen"), {2}},
        {"mnuHelpGelCopyCurrentSegments", {"Copy Current Lane", "Copy Current Segment", "Copy Current Segment"},
         {"gelHelpCopyLanes", "gelHelpCopySegments", "gelHelpCopyDotBlots"}, {2}},
        {"mnuHelpGelDeleteCurrentSegments", {"Delete Current Lane", "Delete Current Segment", "Delete Current Segment"},
         {"gelHelpDeleteLanes", "gelHelpDeleteSegments", "gelHelpDeleteDotBlots"}, {2}},
        {"mnuHelpGelDeleteAllSegments", {"Delete All Lanes", "Delete All Segments", "Delete All Segments"},
         {"gelHelpDeleteAllLanes", "gelHelpDeleteAllSegments", "gelHelpDeleteAllDotBlots"}, {}},
        {"mnuHelpGelSlideAllSegments", {"Slide All Lanes", "Slide All Segments", "Slide All Segments"},
         SAME("gelHelpSlide"), {2}},
        {"mnuHelpGelAlignSegments", {"Align Lanes", "Align Segments", "Align Dot Blot Segments"},
         {"gelHelpAlignLanes", "gelHelpAlignSegments", "gelHelpAlignDotBlots"}, {2}},
        {"mnuHelpGelDrawingMethod", {"Lane Drawing Method", "Segment Drawing Method", "Dot Blot Drawing Method"},
         {"gelSetupHelpDrawingLane", "gelSetupHelpDrawingSeg", "gelSetupHelpDrawingDot"}, {5, 2, 2, 2}},
        {"mnuHelpGelSegmentCloneDrawingSettings",
         {"Lane Clone Drawing Settings", "Segment Clone Drawing Settings", "Segment Clone Drawing Settings"},
         SAME(""), {2}},
        {"mnuHelpGelMWCalculationMethod", SAME("MW Calculation Method"), SAME(""), {2}},
        {"mnuHelpGelSegmentLabelPositions",
         {"Lane Label Positions", "Segment Label Positions", "Segment Label Positions"}, SAME("gelHelpLabelPositions"),
         {2}},
        {"mnuHelpGelHideShowSegmentLabels",
         {"Hide/Show Lane Labels", "Hide/Show Segment Labels", "Hide/Show Segment Labels"},
         SAME("gelHelpLabelPositions"), {2}},
        {"mnuHelpGelSetDigitizingSpeed", SAME("Digitizing Speed"), SAME("gelSetupHelpSpeed"), {6}},
        {"mnuHelpGelSetMainImageView", SAME("Main Image View"), SAME("gelSetupHelpView"), {2}},
        {"mnuHelpGelDistanceMeasuringTool", SAME("Distance Measuring Tool"), SAME("gelButtonHelpMeasure"), {}},
        {"mnuHelpGelHideShowYPositionLines", SAME("Hide/Show Y Position Lines"), SAME("gelHelpHideYPosition"), {}},
        {"mnuHelpGelExpandReduceResultsGrid", SAME("Expand/Reduce Results Grid"), SAME("gelHelpExpandGrid"), {}},
        {"mnuHelpGelSetScreenColors", SAME("Set Screen Colors"), SAME("gelHelpColors"), {2}},
        {"mnuHelpGelCurrentSettingsAndImageInfo", SAME("Current Settings and Image Info"), SAME("xyHelpInfo"), {}},
        {"mnuHelpGelCopyScreenImage", SAME("Copy Screen Image to Clipboard"), SAME("gelHelpDensityCopyScreen"), {2}},
        {"mnuHelpGelSaveGelData", SAME("Save Gel Data"), SAME("gelHelpSave"), {2}},
        {"mnuHelpGelSaveSegmentPositions",
         {"Saving Lane Box Positions", "Saving Segment Box Positions", "Saving Dot Blot Box Positions"},
         {"gelHelpSaveLanes", "gelHelpSaveSegments", "gelHelpShapesDotBlots"}, {2}},
        {"mnuHelpGelLoadSegmentPositions",
         {"Loading Lane Box Positions", "Loading Segment Box Positions", "Loading Dot Blot Box Positions"},
         {"gelHelpLoadLanes", "gelHelpLoadSegments", "gelHelpLoadDotBlots"}, {2}},
        {"mnuHelpGelSaveIntensityCalibrationData", SAME("Save Intensity Calibration Data"),
         SAME("gelHelpSaveCalibration"), {2}},
        {"mnuHelpGelAnalyzingGels", SAME("Analyzing Gels"), SAME(""), {2}},
        {"mnuHelpGelExperimental", SAME("Experimental"), SAME(""), {2, 1, 1, 1, 1, 1, 2}},
        {"mnuHelpGelObtainingTheImage", SAME("Obtaining the Image"), SAME(""), {2, 1, 1, 1, 1, 1}},
        {"mnuHelpGelSoftwareAnalysis", SAME("Software Analysis"), SAME(""), {2}},
        {"mnuHelpGelResultsGrid", SAME("Results Grid"), SAME(""), {2, 2}},
        {"mnuHelpGelResultsGridDataDefinitions", SAME("Results Grid Data Definitions"), SAME(""), {}},
        {"mnuHelpGelSegmentLabels", SAME("Segment Labels"), SAME(""), {}},
        {"mnuHelpGelCalibratingConcentrationValues", SAME("Calibrating Concentration Values"), SAME(""), {2, 2}},
        {"mnuHelpGelCalibratingMolecularWeightValues", SAME("Calibrating Molecular Weight Values"), SAME(""), {2, 2}},
        {"mnuHelpGelCalibratingRelativeMobilityValues", SAME("Calibrating Relative Mobility Values"), SAME(""), {}},
        {"mnuHelpGelEditingYPositionValues", SAME("Editing Y Position Values"), SAME(""), {}},
        {"mnuHelpGelNormalize", SAME("Normalize"), SAME(""), {}},
        {"mnuHelpGelConcentrationCurve", SAME("Concentration Curve"), SAME(""), {2}},
        {"mnuHelpGelMolecularWeightCurve", SAME("Molecular Weight Curve"), SAME(""), {2}},
        {"mnuHelpGelGoBack", SAME("Go Back"), SAME(""), {}},
        {"mnuHelpGelHelpfulAnalysisHints", SAME("Helpful Analysis Hints"), SAME(""), {2, 2}},
    };
    return rows;
}

#undef SAME

// Returns the caption as stored, including the & that marks the shortcut letter, so the expected
// strings must carry the & in the right place too.
QString Plain(const QAction* a) { return a->text(); }

} // namespace

// Pins the state before any topic is chosen: the general page is in front, the prompt stands in
// the heading, and text and picture are empty. The later tests start from this state.
TEST_F(GelHelpTest, GeneralHelpOpensUnderTheTopicBarWithThePrompt)
{
    setMode(1);
    formGelHelp* w = open(QStringLiteral("HelpGelGeneral"));
    PanelHelpGeneralGel* page = w->PanelHelpGeneral();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Gel Analysis Help"));
    // The menu definition is one shared object, while DisplayBar() is the widget this window shows
    // for it. Captions are therefore read from the shared object, and visibility from the window's
    // own bar.
    EXPECT_EQ(w->CurrentMenuBar(), menus::mnuHelpGel());
    ASSERT_TRUE(w->DisplayBar());
    EXPECT_TRUE(w->DisplayBar()->isVisible());
    EXPECT_EQ(w->ContentSize(), QSize(600, 465));
    // The bar is added on top of the content height and takes nothing away from the page. With a
    // bar 22 pixels high, the window would be 600 by 487 and the content still 600 by 465.
    EXPECT_EQ(w->size(), QSize(600, 465 + w->DisplayBar()->height()));
    // The page's origin is (0, 0) even though the bar sits above it, so page coordinates do not
    // include the bar's height.
    EXPECT_EQ(page->geometry(), QRect(0, 0, 600, 465));
    EXPECT_TRUE(page->isVisible());
    // The negated "or" requires both other panels to be hidden; one of them showing is enough to
    // fail.
    EXPECT_FALSE(w->PanelHelpMode()->isVisible() || w->PanelHelpOptions()->isVisible());
    EXPECT_EQ(text(page->LabelHelpGeneral1()), QStringLiteral("Select Help Topic from Main Menu Bar"));
    EXPECT_TRUE(text(page->LabelHelpGeneral2()).isEmpty());
    EXPECT_TRUE(page->PictureBoxHelpGeneral()->pixmap().isNull());
    EXPECT_TRUE(page->ButtonHelpGeneral()->isDefault());
    EXPECT_TRUE(helppages::IsCancelButton(page->ButtonHelpGeneral()));
    // isVisibleTo asks whether the label would show if the page did, so it tests the label's own
    // hidden state and not that of the window around it.
    EXPECT_FALSE(page->LabelHelpGeneralSize()->isVisibleTo(page));
    // The 61 topics and the quit entry make 62. Separators and the headings of the menus have no
    // handler and are not counted.
    EXPECT_EQ(formGelHelp::HandledEntries().size(), 62);
    // Compares pointers: the window's accessor must hand out the very action stored in the shared
    // menu, not another one with the same caption.
    EXPECT_EQ(w->mnuHelpGelAddPeak(), menus::mnuHelpGel()->Item(QStringLiteral("mnuHelpGelAddPeak")));
    EXPECT_EQ(w->mnuHelpGelExitQuit()->text(), QStringLiteral("&Quit"));
}

// Opens the help for 3 modes times 7 stages, 21 windows in all, and checks which menus show and
// whether the captions were rewritten for the mode. Literal captions follow, because the loop
// compares the menu only with the program's own caption table.
TEST_F(GelHelpTest, EveryStageShowsItsMenusAndEveryModeWordsItsCaptions)
{
    // The flag is the value given to modGel::iGelProgressFlag, and shown[i] is the expected
    // visibility of the top menu at position i, in the order of gelhelp::kMenuNames.
    struct Stage {
        int flag;
        bool shown[4];
    };
    // Stages 0 and 10 expect the same two menus. The values 5, 35 and -1 expect all four, so a
    // flag between or outside the main stages hides nothing.
    const Stage stages[] = {{0, {true, false, true, false}},  {5, {true, true, true, true}},
                            {10, {true, false, true, false}}, {20, {false, true, false, false}},
                            {30, {false, false, true, true}}, {35, {true, true, true, true}},
                            {-1, {true, true, true, true}}};
    for (int mode = 1; mode <= 3; ++mode)
        for (const Stage& st : stages) {
            // Names the mode and stage in a failure message, which would otherwise give only a
            // line shared by 21 passes.
            SCOPED_TRACE("mode " + std::to_string(mode) + " stage " + std::to_string(st.flag));
            setMode(mode);
            // Mode and stage are globals and must be set before open(), because the checks below
            // look at the bar as the opening left it.
            modGel::iGelProgressFlag = st.flag;
            formGelHelp* w = open(QStringLiteral("HelpGelGeneral"));
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(w->DisplayBar()->actions().at(i)->isVisible(), st.shown[i]) << gelhelp::kMenuNames[i];
            // Pins the number of mode-dependent captions, so an entry dropped from the table
            // cannot simply shorten the loop below and pass.
            EXPECT_EQ(gelhelp::ModeCaptions(gelhelp::CurrentWords()).size(), 21u);
            // Shows that opening the window wrote each caption of the table into the shared menu.
            // It says nothing about whether the wording is right.
            for (const gelhelp::Caption& c : gelhelp::ModeCaptions(gelhelp::CurrentWords()))
                EXPECT_EQ(menus::mnuHelpGel()->Item(QLatin1String(c.entry))->text(), c.caption) << c.entry;
            // Deleted before the next pass so that each window is opened for its own mode and
            // stage; the shared menu stays and gets its captions again.
            delete w;
        }
    // The captions as the user reads them.
    const auto caption = [](const char* e) { return Plain(menus::mnuHelpGel()->Item(QLatin1String(e))); };
    setMode(3);
    // Opening is enough to write the captions. The window can go at once, because the lambda reads
    // them from the shared menu, which outlives it.
    delete open(QStringLiteral("HelpGelGeneral"));
    EXPECT_EQ(caption("mnuHelpGelSegmentHelp"), QStringLiteral("Dot Blot &Help"));
    EXPECT_EQ(caption("mnuHelpGelSegmentShapes"), QStringLiteral("Dot Blot Sha&pes"));
    EXPECT_EQ(caption("mnuHelpGelDrawingSegments"), QStringLiteral("&Drawing Dot Blot Segments"));
    EXPECT_EQ(caption("mnuHelpGelChangingSegmentCoordinates"), QStringLiteral("Cha&nging Dot Blot Coordinates"));
    // In mode 3 some captions say "Segment" where the topic's page says "Dot Blot": this entry
    // opens a page titled "Saving Dot Blot Box Positions". Captions and titles are worded
    // separately, so neither can be derived from the other.
    EXPECT_EQ(caption("mnuHelpGelSavingSegmentPositions"), QStringLiteral("&Saving Segment Positions"));
    EXPECT_EQ(caption("mnuHelpGelCopyCurrentSegments"), QStringLiteral("&Copy Current Segment"));
    EXPECT_EQ(caption("mnuHelpGelDeleteAllSegments"), QStringLiteral("Dele&te All Segments"));
    EXPECT_EQ(caption("mnuHelpGelDrawingMethod"), QStringLiteral("Segment Drawing Method"));
    EXPECT_EQ(caption("mnuHelpGelSaveSegmentPositions"), QStringLiteral("Sa&ve Segment Positions"));
    EXPECT_EQ(caption("mnuHelpGelSegmentLabels"), QStringLiteral("Segment La&bles"));
    setMode(1);
    delete open(QStringLiteral("HelpGelGeneral"));
    EXPECT_EQ(caption("mnuHelpGelSegmentHelp"), QStringLiteral("Lane &Help"));
    EXPECT_EQ(caption("mnuHelpGelDrawingSegments"), QStringLiteral("&Drawing Lanes"));
    EXPECT_EQ(caption("mnuHelpGelSegmentCloneDrawingSettings"), QStringLiteral("Lane Clo&ne Drawing Settings"));
    EXPECT_EQ(caption("mnuHelpGelHideShowSegmentLabels"), QStringLiteral("&Hide/Show Lane Labels"));
    EXPECT_EQ(caption("mnuHelpGelSaveSegmentPositions"), QStringLiteral("Sa&ve Lane Positions"));
    // The double spaces on both sides of the bar belong to the caption, and the page title has the
    // same spacing without the &.
    EXPECT_EQ(caption("mnuHelpGelDensityProfileGeneral"), QStringLiteral("Density Profile  |  &General"));
    // Empty mode words give the short captions.
    setMode(0);
    delete open(QStringLiteral("HelpGelGeneral"));
    // The mode word is put in front of a fixed " &Help", so an empty word leaves a leading space.
    // In "&Drawing " the word comes last and leaves a trailing one.
    EXPECT_EQ(caption("mnuHelpGelSegmentHelp"), QStringLiteral(" &Help"));
    EXPECT_EQ(caption("mnuHelpGelDrawingSegments"), QStringLiteral("&Drawing "));
}

// Opens the help three times on the one shared menu. Closing a window must not take entries or
// handlers with it, and the visibility set for one stage must not linger into the next opening.
TEST_F(GelHelpTest, TheBarOutlivesItsWindowsAndEachOpeningShowsItsOwnStage)
{
    setMode(2);
    modGel::iGelProgressFlag = 20;
    formGelHelp* w = open(QStringLiteral("HelpGelGeneral"));
    // Escape closes the help through the keyboard path; the key event carries character 27 as its
    // text, as a real key press does.
    key(w, Qt::Key_Escape, QString(QChar(27)));
    ASSERT_TRUE(closes(w));
    // Stage 20 shows only the second menu and stage 30 only the third and fourth. Three of the
    // four flags change between the openings, so visibility left over from the first window would
    // be noticed.
    modGel::iGelProgressFlag = 30;
    w = open(QStringLiteral("HelpGelGeneral"));
    const QList<QAction*> tops = w->DisplayBar()->actions();
    // An assertion that stops the test, because the lines below index the list up to 3.
    ASSERT_EQ(tops.size(), 4);
    EXPECT_FALSE(tops[0]->isVisible());
    EXPECT_FALSE(tops[1]->isVisible());
    EXPECT_TRUE(tops[2]->isVisible());
    EXPECT_TRUE(tops[3]->isVisible());
    // The choice must reach the page of the window now open, although an earlier window was
    // connected to the same entries.
    pick("mnuHelpGelNormalize");
    EXPECT_EQ(text(w->PanelHelpGeneral()->LabelHelpGeneral1()), QStringLiteral("Normalize"));
    pick("mnuHelpGelExitQuit");
    ASSERT_TRUE(closes(w));
    // A third opening still finds every entry and handler of the shared bar.
    w = open(QStringLiteral("HelpGelGeneral"));
    pick("mnuHelpGelGoBack");
    EXPECT_EQ(text(w->PanelHelpGeneral()->LabelHelpGeneral1()), QStringLiteral("Go Back"));
    // The close timer runs after Quit or an unknown topic. Finding it idle shows that Go Back was
    // handled as a topic and that nothing carried over from the previous window's Quit.
    EXPECT_FALSE(w->TimerFormClose()->isActive());
    EXPECT_FALSE(QCoreApplication::closingDown());
}

// Chooses each of the 61 topics in each of the three modes, 183 pages, through one window per
// mode. Running them in the same window also shows that a page leaves nothing behind for the next
// one.
TEST_F(GelHelpTest, EveryTopicInEveryModeFillsTheGeneralPage)
{
    ASSERT_EQ(Topics().size(), 61u);
    // With equal sizes and the contains() check in the loop, a row whose code the help does not
    // know fails, and so does a help topic that has no row.
    ASSERT_EQ(gelhelp::TopicCodes().size(), 61);
    for (int mode = 1; mode <= 3; ++mode) {
        setMode(mode);
        formGelHelp* w = open(QStringLiteral("HelpGelGeneral"));
        PanelHelpGeneralGel* page = w->PanelHelpGeneral();
        for (const TopicRow& row : Topics()) {
            SCOPED_TRACE(std::string(row.code) + " mode " + std::to_string(mode));
            EXPECT_TRUE(gelhelp::TopicCodes().contains(QLatin1String(row.code)));
            // A topic with a picture first, so one without must clear it.
            pick("mnuHelpGelSetDigitizingSpeed");
            // Without a picture on view here, the later check for an empty picture box would pass
            // even if nothing had been cleared.
            ASSERT_FALSE(page->PictureBoxHelpGeneral()->pixmap().isNull());
            pick(row.code);
            // The chosen entry's name stays in the global after the handler has run; it is the
            // value from which ShowGelHelpGeneral picks the page.
            EXPECT_EQ(modMenuVariables::cHelpPage, QLatin1String(row.code));
            EXPECT_EQ(text(page->LabelHelpGeneral1()), QLatin1String(row.title[mode - 1]));
            const QString picture = QLatin1String(row.picture[mode - 1]);
            if (picture.isEmpty()) {
                EXPECT_TRUE(page->PictureBoxHelpGeneral()->pixmap().isNull());
            } else {
                const QPixmap expected = HelpTopics::pictureOf(picture);
                ASSERT_FALSE(expected.isNull()) << picture.toStdString();
                // Copies of a pixmap share a cache key, while loading the same image twice gives
                // two keys. The comparison therefore relies on pictureOf handing out the same
                // stored pixmap on each call, and would fail if it loaded the image afresh.
                EXPECT_EQ(page->PictureBoxHelpGeneral()->pixmap().cacheKey(), expected.cacheKey());
            }
            const QString body = text(page->LabelHelpGeneral2());
            EXPECT_FALSE(body.isEmpty());
            EXPECT_EQ(runs(body), row.runs);
            // "Sample Text" is the kind of filler a label holds before a page is set, so finding
            // it would mean the body had not been replaced.
            EXPECT_FALSE(body.contains(QStringLiteral("Sample Text")));
            EXPECT_TRUE(page->isVisible());
            // An unrecognised topic starts this timer, so an idle timer confirms that the code was
            // found.
            EXPECT_FALSE(w->TimerFormClose()->isActive());
            // Choosing it again shows the same page.
            pick(row.code);
            EXPECT_EQ(text(page->LabelHelpGeneral2()), body);
        }
        // Topics change the heading inside the page, not the window's title or its content size.
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Gel Analysis Help"));
        EXPECT_EQ(w->ContentSize(), QSize(600, 465));
        delete w;
    }
    EXPECT_TRUE(script.messages().empty());
}

// Checks where and how often the mode word appears in a topic's text. The pages are built directly
// by TopicPage, so no window is needed.
TEST_F(GelHelpTest, TopicsSpliceTheModeWordsWhereTheyStand)
{
    struct Case {
        const char* code;
        int mode;
        const char* contains;
        // An exact count of a case-sensitive substring. "Segment" is also found inside "Segments",
        // so the 4 expected for changing coordinates in mode 2 covers both forms.
        int times;
    };
    // Several topics appear in more than one mode because their sentences differ and not only the
    // word: Go Back mentions the density profile twice in mode 1 and Dot Blot Drawing twice in
    // mode 3.
    const Case cases[] = {
        {"mnuHelpGelSoftwareAnalysis", 1, "the Lanes is essential to obtaining accurate results.", 1},
        {"mnuHelpGelSoftwareAnalysis", 3, "the Dot Blot Segments is essential to obtaining accurate results.", 1},
        {"mnuHelpGelGoBack", 1, "density profile", 2},
        {"mnuHelpGelGoBack", 3, "Dot Blot Drawing", 2},
        {"mnuHelpGelGoBack", 2, "go back to the Segment Drawing", 1},
        {"mnuHelpGelSetScreenColors", 3, "Segment Box", 2},
        {"mnuHelpGelSetScreenColors", 1, "Lane Box", 2},
        {"mnuHelpGelHighlightingSegments", 3, "Dot Blot", 4},
        {"mnuHelpGelChangingSegmentCoordinates", 2, "Segment", 4},
        {"mnuHelpGelCopyingSegments", 3, "Dot Blot", 2},
        {"mnuHelpGelSavingSegmentPositions", 3, "Dot Blot", 2},
        {"mnuHelpGelLoadingSegmentPositions", 1, "Lane", 4},
        {"mnuHelpGelCopyCurrentSegments", 3, "Segment", 4},
        {"mnuHelpGelSlideAllSegments", 3, "Dot Blot Segments", 1},
        {"mnuHelpGelSlideAllSegments", 2, "Segment positions", 2},
        {"mnuHelpGelDrawingMethod", 3, "Dot Blot", 1},
        {"mnuHelpGelDrawingMethod", 3, "Segment Box", 9},
        {"mnuHelpGelSegmentCloneDrawingSettings", 1, "Lanes", 2},
        {"mnuHelpGelSegmentLabelPositions", 2, "Segment Label", 3},
        {"mnuHelpGelMWCalculationMethod", 1, "Caution:", 1},
        {"mnuHelpGelQuantifyPeaksContinue", 1, "Quantify Peaks - ", 1},
        {"mnuHelpGelBackupUndo", 1, "Undo - ", 1},
        {"mnuHelpGelExperimental", 2, "\r- etc.\r\r", 1},
        {"mnuHelpGelDrawingSegments", 3, "ellipse", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " mode " + std::to_string(c.mode));
        setMode(c.mode);
        const auto page = gelhelp::TopicPage(QLatin1String(c.code), gelhelp::CurrentWords());
        // Both the page and its text are optional, and the next line dereferences them, so the
        // test has to stop here if either is absent.
        ASSERT_TRUE(page && page->text);
        EXPECT_EQ(page->text->count(QLatin1String(c.contains)), c.times) << page->text->toStdString();
    }
}

// Some texts are reached both from a topic and from a single help page, or from two menu entries.
// Editing one copy alone fails here.
TEST_F(GelHelpTest, SharedTextsReadTheSameWhereverTheyAreShown)
{
    for (int mode = 1; mode <= 3; ++mode) {
        SCOPED_TRACE(mode);
        setMode(mode);
        const gelhelp::Words w = gelhelp::CurrentWords();
        // The page is a temporary, so the lambda returns the text by value. It dereferences
        // without a check, which holds for modes 1 to 3; outside them a topic may have no text.
        const auto topic = [&](const char* code) { return *gelhelp::TopicPage(QLatin1String(code), w)->text; };
        // Single pages come from two builders. PageFor tells which one knows the code, so callers
        // can pass an option code or a message code alike.
        const auto single = [&](const char* code) {
            const QString c = QLatin1String(code);
            const auto p = gelhelp::PageFor(c) == gelhelp::PageKind::Options ? gelhelp::OptionPage(c, w)
                                                                             : gelhelp::MessagePage(c, w);
            return *p->text;
        };
        // Ordered by mode, so drawing[mode - 1] gives the dot blot page in mode 3.
        const char* drawing[3] = {"HelpMessageMainDrawingLanes", "HelpMessageMainDrawingSegments",
                                  "HelpMessageMainDrawingDotBlots"};
        EXPECT_EQ(topic("mnuHelpGelDrawingSegments"), single(drawing[mode - 1]));
        EXPECT_EQ(topic("mnuHelpGelDistanceMeasuringTool"), single("HelpMessageMainMeasuring"));
        EXPECT_EQ(topic("mnuHelpGelDensityProfileScreen"), single("HelpToolsDensityGeneral"));
        EXPECT_EQ(topic("mnuHelpGelResolvePeaks"), single("HelpToolsDensityResolve"));
        // Lanes have an option page of their own, while modes 2 and 3 share the segment page and
        // differ only in the words passed to it.
        EXPECT_EQ(topic("mnuHelpGelDrawingMethod"),
                  single(mode == 1 ? "HelpOptionsLaneDrawing" : "HelpOptionsSegmentDrawing"));
        // Each pair is two menu entries for one page. Title, picture and text must all agree,
        // although the captions of the entries may differ.
        for (const auto& [a, b] : {std::pair{"mnuHelpGelSaveSegmentPositions", "mnuHelpGelSavingSegmentPositions"},
                                  std::pair{"mnuHelpGelLoadSegmentPositions", "mnuHelpGelLoadingSegmentPositions"},
                                  std::pair{"mnuHelpGelCopyScreenImage", "mnuHelpGelSaveImage"}}) {
            const auto pa = gelhelp::TopicPage(QLatin1String(a), w);
            const auto pb = gelhelp::TopicPage(QLatin1String(b), w);
            EXPECT_EQ(pa->title, pb->title) << a;
            EXPECT_EQ(pa->picture, pb->picture) << a;
            EXPECT_EQ(pa->text, pb->text) << a;
        }
        // The highlighting paragraph ends three topics.
        const QString highlight = topic("mnuHelpGelCopyCurrentSegments").section(QChar(13), -1);
        EXPECT_TRUE(topic("mnuHelpGelDeleteCurrentSegments").endsWith(highlight));
        EXPECT_TRUE(topic("mnuHelpGelAlignSegments").endsWith(highlight));
    }
    // Segments and dot blots share the drawing-method and clone texts' shape.
    EXPECT_EQ(*gelhelp::TopicPage(QStringLiteral("mnuHelpGelDrawingMethod"), gelhelp::WordsFor(2))->text,
              *gelhelp::OptionPage(QStringLiteral("HelpOptionsSegmentDrawing"), gelhelp::WordsFor(2))->text);
}

// Changes the mode to 7 while the window is open. The words become empty, and a title, text or
// picture that depends on a valid mode is not set, so the label keeps what the previous topic put
// there. Each step therefore depends on the one before.
TEST_F(GelHelpTest, AnAnalysisModeOutOfRangeLeavesWhatOnlyAModeSets)
{
    setMode(2);
    formGelHelp* w = open(QStringLiteral("HelpGelGeneral"));
    PanelHelpGeneralGel* page = w->PanelHelpGeneral();
    pick("mnuHelpGelSegmentShapes");
    // Text and picture are remembered while the mode is still valid, as the reference for what
    // must stay on the page.
    const QString shapes = text(page->LabelHelpGeneral2());
    const qint64 picture = page->PictureBoxHelpGeneral()->pixmap().cacheKey();
    // The open window is not told of the change; the next choice reads the mode afresh.
    setMode(7);
    pick("mnuHelpGelDrawingSegments");  // sets nothing
    EXPECT_EQ(text(page->LabelHelpGeneral1()), QStringLiteral("Segment Shapes"));
    EXPECT_EQ(text(page->LabelHelpGeneral2()), shapes);
    pick("mnuHelpGelCopyingSegments");  // title and text, the picture stays
    // The title is still put together, but from an empty word, which leaves "Copying " with its
    // trailing space.
    EXPECT_EQ(text(page->LabelHelpGeneral1()), QStringLiteral("Copying "));
    EXPECT_EQ(page->PictureBoxHelpGeneral()->pixmap().cacheKey(), picture);
    pick("mnuHelpGelGoBack");  // title only, picture cleared
    EXPECT_EQ(text(page->LabelHelpGeneral1()), QStringLiteral("Go Back"));
    EXPECT_TRUE(page->PictureBoxHelpGeneral()->pixmap().isNull());
    // Go Back has no text for this mode, so the label still holds the copying text, and the phrase
    // belonging to Go Back must not appear.
    EXPECT_FALSE(text(page->LabelHelpGeneral2()).contains(QStringLiteral("Go Back button")));
    // The segment-drawing option page sets only its text.
    delete w;
    w = open(QStringLiteral("HelpOptionsSegmentDrawing"));
    // Mode 7 is still set. The page supplies no title, so the heading keeps the filler it was
    // created with, while the text below is filled in.
    EXPECT_EQ(text(w->PanelHelpOptions()->LabelHelpOptions1()), QStringLiteral("Sample Text (Options Help)"));
    EXPECT_TRUE(w->PanelHelpOptions()->PictureBoxHelpOptions()->pixmap().isNull());
    EXPECT_TRUE(text(w->PanelHelpOptions()->LabelHelpOptions2()).startsWith(QStringLiteral("Standard Drawing Mode:")));
}

// Three ways to the same end: the quit handler called by name, a page code that is no topic, and
// the quit action triggered as from the menu. Each closes the help window, and the application
// must go on running.
TEST_F(GelHelpTest, QuitAndUnknownTopicsCloseTheHelpAndNotTheProgram)
{
    bool quit = false;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [&] { quit = true; });
    // The window deletes itself on closing: held through a guarded pointer.
    QPointer<formGelHelp> w = open(QStringLiteral("HelpGelGeneral"));
    pick("mnuHelpGelAddPeak");
    const QString shown = text(w->PanelHelpGeneral()->LabelHelpGeneral2());
    // RunHandler reports whether the entry has a handler. Quit has one, which starts the close
    // timer and does not close at once, so the window can still be examined on the next lines.
    EXPECT_TRUE(w->RunHandler(QStringLiteral("mnuHelpGelExitQuit")));
    EXPECT_TRUE(w->TimerFormClose()->isActive());
    // Quit must not be treated as a topic: the page still shows the text of Add Peak.
    EXPECT_EQ(text(w->PanelHelpGeneral()->LabelHelpGeneral2()), shown);
    EXPECT_TRUE(closes(w));
    // Accepts both outcomes, a window already deleted, which makes the pointer null, or one that
    // is only hidden.
    EXPECT_FALSE(w && w->isVisible());
    w = open(QStringLiteral("HelpGelGeneral"));
    // A separator and a menu heading are entries of the bar without a handler; RunHandler answers
    // false for them.
    EXPECT_FALSE(w->RunHandler(QStringLiteral("mnuHelpGelSep7")));
    EXPECT_FALSE(w->RunHandler(QStringLiteral("mnuHelpGelSegmentHelp")));
    // A valid help code, but of a mode page, so the general page does not know it and starts the
    // close timer.
    modMenuVariables::cHelpPage = QStringLiteral("HelpModeB1");
    w->ShowGelHelpGeneral();
    EXPECT_TRUE(w->TimerFormClose()->isActive());
    EXPECT_TRUE(closes(w));
    // The quit item as the menu chooses it.
    w = open(QStringLiteral("HelpGelGeneral"));
    w->mnuHelpGelExitQuit()->trigger();
    EXPECT_TRUE(closes(w));
    // Lets pending events run before the flag is read, since a quit that had only been posted
    // would not have been signalled yet.
    App::DoEvents(20);
    EXPECT_FALSE(quit);
    EXPECT_TRUE(script.messages().empty());
}

// Measures the pages against the label sizes the panels are built with, without showing a window.
// A longer text or a smaller label fails here before it is cut off on screen.
TEST_F(GelHelpTest, EveryTextAndHeadingFitsItsLabel)
{
    // Set before any page is built, so that a text containing the product name is measured with a
    // name in it.
    modProductVariables::cProductName = QStringLiteral("ZIDEZOZ");
    PanelHelpModeGel mode;
    PanelHelpOptionsGel options;
    PanelHelpGeneralGel general;
    // Asks how high the text becomes when wrapped at the label's width. Equal height still fits: a
    // label 300 pixels high accepts a text needing 300 and refuses one needing 301.
    const auto fits = [](QLabel* label, const QString& s) {
        helppages::SetPageText(label, s);
        return label->heightForWidth(label->width()) <= label->height();
    };
    // Headings must fit on one line, so only the width in the label's own font counts; the label's
    // text is left alone.
    const auto fitsLine = [](QLabel* label, const QString& s) {
        return label->fontMetrics().horizontalAdvance(s) <= label->width();
    };
    for (int m = 1; m <= 3; ++m) {
        const gelhelp::Words w = gelhelp::WordsFor(m);
        for (const QString& code : gelhelp::ModeCodes()) {
            // Mode pages take no words, so they give the same result in each pass; the option,
            // message and topic pages are the ones that vary with m.
            const auto p = gelhelp::ModePage(code);
            EXPECT_TRUE(fits(mode.LabelHelpMode2(), *p->text)) << code.toStdString();
            EXPECT_TRUE(fits(mode.LabelHelpMode3(), *p->note)) << code.toStdString();
            EXPECT_TRUE(fitsLine(mode.LabelHelpMode1(), *p->title)) << code.toStdString();
        }
        // Walks both code lists through pointers, so neither list is copied.
        for (const QStringList* codes : {&gelhelp::OptionCodes(), &gelhelp::MessageCodes()})
            for (const QString& code : *codes) {
                const auto p = gelhelp::PageFor(code) == gelhelp::PageKind::Options ? gelhelp::OptionPage(code, w)
                                                                                    : gelhelp::MessagePage(code, w);
                EXPECT_TRUE(fits(options.LabelHelpOptions2(), *p->text)) << code.toStdString() << " mode " << m;
                // A page may come without a title, as the segment-drawing page does in mode 7, and
                // then there is no heading to measure.
                if (p->title)
                    EXPECT_TRUE(fitsLine(options.LabelHelpOptions1(), *p->title)) << code.toStdString();
            }
        for (const QString& code : gelhelp::TopicCodes()) {
            // In modes 1 to 3 each topic has both a text and a title, so both are dereferenced
            // directly.
            const auto p = gelhelp::TopicPage(code, w);
            EXPECT_TRUE(fits(general.LabelHelpGeneral2(), *p->text)) << code.toStdString() << " mode " << m;
            EXPECT_TRUE(fitsLine(general.LabelHelpGeneral1(), *p->title)) << code.toStdString();
        }
    }
}
