// The gel help's single pages: the six analysis modes, the twelve options and
// the eleven instruction-strip and tool pages, in every analysis mode: the
// window's size, title and bar, the one page shown, heading, picture, the
// quoted literals and splices, the carriage-return runs, and the ways out.
#include <QAction>

#include "GelHelpFixture.h"
#include "common/Errors.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modProductVariables.h"
#include "help/HelpTopics.h"
#include "menus/mnuBlank.h"

namespace {

using Runs = std::vector<int>;

// What one page code must show. The arrays are indexed by analysis mode less one, so mode 3 reads
// element 2; the runs are the same in the three modes.
struct Row {
    const char* code;
    // Heading and picture by analysis mode 1 to 3; "" where the page keeps its design picture.
    const char* heading[3];
    const char* picture[3];
    // Lengths of the carriage-return runs in the body, in order: {1, 2, 2, 2} is one plain line
    // break followed by three blank lines, and {} is a text without a break.
    Runs runs;
};

// Named for the blocks of text, not the runs between them: two blocks have one run, seven blocks
// have six.
const Runs kTwo = {2}, kThree = {2, 2}, kFour = {2, 2, 2}, kSeven = {2, 2, 2, 2, 2, 2};

// The expected pages, six mode codes first, then twelve options, then eleven strip and tool pages.
// In the three drawing rows the heading follows the mode while the picture follows the code:
// HelpMessageMainDrawingLanes in mode 2 is headed "Drawing Segments" but keeps
// gelButtonHelpDrawLanes. HelpOptionsSegmentDrawing in mode 1 keeps its design heading and has no
// picture, though its body is still filled.
const std::vector<Row>& Rows()
{
    static const std::vector<Row> rows = {
        {"HelpModeB1", {"Lane Analysis (Positive)", "Lane Analysis (Positive)", "Lane Analysis (Positive)"},
         {"gelSetupModeButton1p", "gelSetupModeButton1p", "gelSetupModeButton1p"}, kThree},
        {"HelpModeB2", {"Lane Analysis (Negative)", "Lane Analysis (Negative)", "Lane Analysis (Negative)"},
         {"gelSetupModeButton1n", "gelSetupModeButton1n", "gelSetupModeButton1n"}, kThree},
        {"HelpModeB3", {"Segment Analysis (Positive)", "Segment Analysis (Positive)", "Segment Analysis (Positive)"},
         {"gelSetupModeButton2p", "gelSetupModeButton2p", "gelSetupModeButton2p"}, kTwo},
        {"HelpModeB4", {"Segment Analysis (Negative)", "Segment Analysis (Negative)", "Segment Analysis (Negative)"},
         {"gelSetupModeButton2n", "gelSetupModeButton2n", "gelSetupModeButton2n"}, kTwo},
        {"HelpModeB5", {"Dot Blot Analysis (Positive)", "Dot Blot Analysis (Positive)", "Dot Blot Analysis (Positive)"},
         {"gelSetupModeButton3p", "gelSetupModeButton3p", "gelSetupModeButton3p"}, kTwo},
        {"HelpModeB6", {"Dot Blot Analysis (Negative)", "Dot Blot Analysis (Negative)", "Dot Blot Analysis (Negative)"},
         {"gelSetupModeButton3n", "gelSetupModeButton3n", "gelSetupModeButton3n"}, kTwo},
        {"HelpOptionsGelMainImageView", {"Main Image View", "Main Image View", "Main Image View"},
         {"gelSetupHelpView", "gelSetupHelpView", "gelSetupHelpView"}, kTwo},
        {"HelpOptionsColorMode", {"Color Mode", "Color Mode", "Color Mode"},
         {"gelSetupHelpColor", "gelSetupHelpColor", "gelSetupHelpColor"}, {1, 2, 2, 2}},
        {"HelpOptionsBackgroundCorrection", {"Background Correction", "Background Correction", "Background Correction"},
         {"gelSetupHelpBackgroundLane", "gelSetupHelpBackgroundSeg", "gelSetupHelpBackgroundSeg"}, kSeven},
        {"HelpOptionsOpticalIntensity",
         {"Optical Intensity Calculation", "Optical Intensity Calculation", "Optical Intensity Calculation"},
         {"gelSetupHelpOptical", "gelSetupHelpOptical", "gelSetupHelpOptical"}, {5}},
        {"HelpOptionsScanDirection", {"Scan Direction", "Scan Direction", "Scan Direction"},
         {"gelSetupHelpDirection", "gelSetupHelpDirection", "gelSetupHelpDirection"}, {5}},
        {"HelpOptionsLaneDrawing", {"Lane Drawing Method", "Lane Drawing Method", "Lane Drawing Method"},
         {"gelSetupHelpDrawingLane", "gelSetupHelpDrawingLane", "gelSetupHelpDrawingLane"}, {5, 2, 2, 2}},
        {"HelpOptionsSegmentDrawing",
         {"Sample Text (Options Help)", "Segment Drawing Method", "Dot Blot Segment Drawing Method"},
         {"", "gelSetupHelpDrawingSeg", "gelSetupHelpDrawingDot"}, {5, 2, 2, 2}},
        {"HelpOptionsSegmentLineType", {"Segment Box Line Type", "Segment Box Line Type", "Segment Box Line Type"},
         {"gelSetupHelpLineType", "gelSetupHelpLineType", "gelSetupHelpLineType"}, {7, 6}},
        {"HelpOptionsLaneWidth", {"Lane Width", "Lane Width", "Lane Width"},
         {"gelSetupHelpLaneWidth", "gelSetupHelpLaneWidth", "gelSetupHelpLaneWidth"}, {5}},
        {"HelpOptionsSaturationChecking", {"Saturation Checking", "Saturation Checking", "Saturation Checking"},
         {"gelSetupHelpSaturation", "gelSetupHelpSaturation", "gelSetupHelpSaturation"}, {6}},
        {"HelpOptionsACGTSequenceMode", {"ACGT Sequence Mode", "ACGT Sequence Mode", "ACGT Sequence Mode"},
         {"gelSetupHelpSequence", "gelSetupHelpSequence", "gelSetupHelpSequence"}, {6}},
        {"HelpOptionsGelSpeed", {"Digitizing Speed", "Digitizing Speed", "Digitizing Speed"},
         {"gelSetupHelpSpeed", "gelSetupHelpSpeed", "gelSetupHelpSpeed"}, {6}},
        {"HelpMessageMainDrawingLanes", {"Drawing Lanes", "Drawing Segments", "Drawing Dot Blot Segments"},
         {"gelButtonHelpDrawLanes", "gelButtonHelpDrawLanes", "gelButtonHelpDrawLanes"}, kFour},
        {"HelpMessageMainDrawingSegments", {"Drawing Lanes", "Drawing Segments", "Drawing Dot Blot Segments"},
         {"gelButtonHelpDrawSegments", "gelButtonHelpDrawSegments", "gelButtonHelpDrawSegments"}, kFour},
        {"HelpMessageMainDrawingDotBlots", {"Drawing Lanes", "Drawing Segments", "Drawing Dot Blot Segments"},
         {"gelButtonHelpDrawDotBlots", "gelButtonHelpDrawDotBlots", "gelButtonHelpDrawDotBlots"}, kFour},
        {"HelpMessageMainMeasuring", {"Distance Measuring Tool", "Distance Measuring Tool", "Distance Measuring Tool"},
         {"gelButtonHelpMeasure", "gelButtonHelpMeasure", "gelButtonHelpMeasure"}, {}},
        {"HelpMessageMainBackgroundSubtract",
         {"Background Subtraction", "Background Subtraction", "Background Subtraction"},
         {"gelButtonHelpBackground", "gelButtonHelpBackground", "gelButtonHelpBackground"}, {}},
        {"HelpMessageMainBackgroundCalibrate",
         {"Background Calibration", "Background Calibration", "Background Calibration"},
         {"gelButtonHelpBackground", "gelButtonHelpBackground", "gelButtonHelpBackground"}, {}},
        {"HelpMessageMainImageCalibrate", {"Image Calibration", "Image Calibration", "Image Calibration"},
         {"gelButtonHelpCalibrate", "gelButtonHelpCalibrate", "gelButtonHelpCalibrate"}, {}},
        {"HelpMessageMainDefineHSB", {"Defining HSB Color", "Defining HSB Color", "Defining HSB Color"},
         {"gelButtonHelpHSB", "gelButtonHelpHSB", "gelButtonHelpHSB"}, kTwo},
        {"HelpToolsDensityGeneral", {"Density Profile", "Density Profile", "Density Profile"},
         {"gelDensityHelpGeneral", "gelDensityHelpGeneral", "gelDensityHelpGeneral"}, kFour},
        {"HelpToolsDensityResolve", {"Resolve Peaks", "Resolve Peaks", "Resolve Peaks"},
         {"gelDensityHelpResolve", "gelDensityHelpResolve", "gelDensityHelpResolve"}, {4, 5, 4}},
        {"HelpToolsResults", {"Results", "Results", "Results"}, {"gelResultsHelp", "gelResultsHelp", "gelResultsHelp"},
         kSeven},
    };
    return rows;
}

// The widgets of the page in use, so that one set of checks serves both panels. The pointers
// belong to the window and are dead once it is deleted.
struct Shown {
    QWidget* page;
    QLabel* heading;
    QLabel* body;
    QLabel* picture;
    QPushButton* close;
};

// Mode codes have a panel of their own; the options and the strip and tool pages share the options
// panel. The general panel is not reached from here, so topic codes must not be passed in.
Shown PageOf(formGelHelp* w, gelhelp::PageKind kind)
{
    if (kind == gelhelp::PageKind::Mode) {
        PanelHelpModeGel* p = w->PanelHelpMode();
        return {p, p->LabelHelpMode1(), p->LabelHelpMode2(), p->PictureBoxHelpMode(), p->ButtonHelpMode()};
    }
    PanelHelpOptionsGel* p = w->PanelHelpOptions();
    return {p, p->LabelHelpOptions1(), p->LabelHelpOptions2(), p->PictureBoxHelpOptions(), p->ButtonHelpOptions()};
}

} // namespace

TEST_F(GelHelpTest, EveryPageCodeInEveryModeShowsItsPageAtItsSize)
{
    // Set before a window opens, because the name is spliced into page text.
    modProductVariables::cProductName = QStringLiteral("ZIDEZOZ");
    // Six, twelve and eleven make 29, so a row dropped from the table stops the test instead of
    // quietly narrowing it. With three modes that is 87 windows.
    ASSERT_EQ(Rows().size(), 29u);
    for (int mode = 1; mode <= 3; ++mode)
        for (const Row& row : Rows()) {
            SCOPED_TRACE(std::string(row.code) + " mode " + std::to_string(mode));
            setMode(mode);
            // Starts at 1 so that the 0 checked below can only come from opening the window.
            modGeneral::iCancelFlag = 1;
            formGelHelp* w = open(QLatin1String(row.code));
            EXPECT_EQ(modGeneral::iCancelFlag, 0);
            const gelhelp::PageKind kind = gelhelp::PageFor(QLatin1String(row.code));
            const Shown s = PageOf(w, kind);
            // One comparison covers both directions: the expected panel must be visible and the
            // other two hidden. The casts give the list a single element type.
            for (QWidget* page : {static_cast<QWidget*>(w->PanelHelpMode()), static_cast<QWidget*>(w->PanelHelpOptions()),
                                  static_cast<QWidget*>(w->PanelHelpGeneral())})
                EXPECT_EQ(page->isVisible(), page == s.page);
            const QSize size = kind == gelhelp::PageKind::Mode ? QSize(496, 400) : QSize(600, 465);
            EXPECT_EQ(w->size(), size);
            // The panel starts at the window's corner and fills it, so its geometry has to change
            // together with the window size.
            EXPECT_EQ(s.page->geometry(), QRect(QPoint(0, 0), size));
            EXPECT_EQ(w->CurrentMenuBar(), menus::mnuBlank());
            EXPECT_FALSE(w->DisplayBar()->isVisible());
            EXPECT_TRUE(s.close->isDefault());
            EXPECT_TRUE(helppages::IsCancelButton(s.close));

            const QString heading = QLatin1String(row.heading[mode - 1]);
            EXPECT_EQ(text(s.heading), heading);
            // Strip and tool pages put their own heading in the title, for example "Results -
            // Help"; mode and options pages share one fixed title.
            const QString window = kind == gelhelp::PageKind::MessageMain ? heading + QStringLiteral(" - Help")
                                                                          : QStringLiteral("Gel Analysis Mode - Help");
            EXPECT_EQ(w->windowTitle(), window);
            const QString picture = QLatin1String(row.picture[mode - 1]);
            if (picture.isEmpty()) {
                EXPECT_TRUE(s.picture->pixmap().isNull());
            } else {
                const QPixmap expected = HelpTopics::pictureOf(picture);
                // Checked before the keys are compared, because two null pixmaps would have equal
                // keys and a picture missing on both sides would pass.
                ASSERT_FALSE(expected.isNull()) << picture.toStdString();
                EXPECT_EQ(s.picture->pixmap().cacheKey(), expected.cacheKey()) << picture.toStdString();
            }
            const QString body = text(s.body);
            EXPECT_EQ(runs(body), row.runs);
            // Character 13 is the carriage return. The run lengths alone would not tell a break
            // between blocks from a stray one at either end.
            EXPECT_FALSE(body.startsWith(QChar(13)) || body.endsWith(QChar(13)));
            // This holds even for HelpOptionsSegmentDrawing in mode 1, where the heading is still
            // the sample text.
            EXPECT_FALSE(body.contains(QStringLiteral("Sample Text")));
            EXPECT_FALSE(w->TimerFormClose()->isActive());
            // The next open() must build a new window for its code. The fixture holds QPointers,
            // which turn null here, so TearDown does not delete the window twice.
            delete w;
        }
}

TEST_F(GelHelpTest, PagesKeepTheirLiteralsAndSpliceTheModeWords)
{
    modProductVariables::cProductName = QStringLiteral("ZIDEZOZ");
    // A phrase the body must contain under one mode. The mode is set through setMode(), which also
    // sets the box words that get spliced in.
    struct Case {
        const char* code;
        int mode;
        const char* contains;
    };
    // The same code is listed under several modes where its wording varies: background correction
    // says "lane box" in mode 1 and "segment box" in modes 2 and 3, and the results page names a
    // different screen to go back to in each mode.
    const Case cases[] = {
        {"HelpOptionsBackgroundCorrection", 1, "Standard Mode (Density Profile Baseline Subtraction):"},
        {"HelpOptionsBackgroundCorrection", 1, "edges of the lane box."},
        {"HelpOptionsBackgroundCorrection", 1, "corners of the lane box."},
        {"HelpOptionsBackgroundCorrection", 3, "No Background Correction:"},
        {"HelpOptionsBackgroundCorrection", 3, "edges of the segment box."},
        {"HelpOptionsBackgroundCorrection", 2, "corners of the segment box."},
        {"HelpOptionsColorMode", 2, "from the Main ZIDEZOZ File Menu."},
        {"HelpOptionsSegmentDrawing", 3, "Draw each Dot Blot Box individually"},
        {"HelpOptionsSegmentDrawing", 3, "The Segment Boxes"},
        {"HelpOptionsSegmentDrawing", 1, "The Lane Boxes"},
        {"HelpOptionsSegmentDrawing", 2, "Options menu during segment drawing."},
        {"HelpToolsResults", 1, "Save to Clipboard:"},
        {"HelpToolsResults", 1, "Go Back: To go back to the Density Profile screen."},
        {"HelpToolsResults", 2, "Go Back: To go back to the Segment Drawing screen."},
        {"HelpToolsResults", 3, "Go Back: To go back to the Dot Blot Drawing screen."},
        {"HelpModeB2", 1, "sequences"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " mode " + std::to_string(c.mode));
        setMode(c.mode);
        formGelHelp* w = open(QLatin1String(c.code));
        const QString body = text(PageOf(w, gelhelp::PageFor(QLatin1String(c.code))).body);
        EXPECT_TRUE(body.contains(QLatin1String(c.contains))) << body.toStdString();
        delete w;
    }
    // The colour page ends on the product's name; the results page on Go Back.
    setMode(1);
    formGelHelp* w = open(QStringLiteral("HelpOptionsColorMode"));
    EXPECT_TRUE(text(w->PanelHelpOptions()->LabelHelpOptions2()).endsWith(QStringLiteral("from the Main ZIDEZOZ File Menu.")));
    delete w;
    // Nine box words of the drawing page follow the mode, one names the box drawn.
    setMode(3);
    w = open(QStringLiteral("HelpOptionsSegmentDrawing"));
    const QString body = text(w->PanelHelpOptions()->LabelHelpOptions2());
    // The single match is the box the user draws, in "Draw each Dot Blot Box individually"; a
    // second one would mean a mode word was spliced in the wrong place.
    EXPECT_EQ(body.count(QStringLiteral("Dot Blot")), 1);
    // The count is case-sensitive and matches inside longer words, so "Segment Boxes" counts and
    // "segment box" does not.
    EXPECT_EQ(body.count(QStringLiteral("Segment Box")), 9);
    delete w;
    // Positive and negative pages share the text; the note is a heading, a blank line, one sentence.
    w = open(QStringLiteral("HelpModeB6"));
    // Taken as a string of its own because the window it came from is deleted before the positive
    // page is opened for comparison.
    const QString negative = text(w->PanelHelpMode()->LabelHelpMode2());
    EXPECT_TRUE(text(w->PanelHelpMode()->LabelHelpMode3()).startsWith(QStringLiteral("Negative Mode\r\rFor images")));
    delete w;
    w = open(QStringLiteral("HelpModeB5"));
    EXPECT_EQ(text(w->PanelHelpMode()->LabelHelpMode2()), negative);
    // One run of two: the positive note has the same shape as the negative one, a heading, a blank
    // line and the text.
    EXPECT_EQ(runs(text(w->PanelHelpMode()->LabelHelpMode3())), std::vector<int>{2});
}

TEST_F(GelHelpTest, UnknownOrEmptyCodesCloseAtOnceWithoutAMessage)
{
    // Near misses that show codes are matched exactly: nothing at all, a number past the sixth
    // mode, the wrong case, a trailing space, and a topic entry's name, which is picked from the
    // menu and does not open a page.
    for (const char* code : {"", "HelpModeB7", "helpmodeb1", "HelpGelGeneral ", "mnuHelpGelAddPeak"}) {
        SCOPED_TRACE(code);
        modGeneral::iCancelFlag = 1;
        formGelHelp* w = open(QLatin1String(code));
        EXPECT_EQ(modGeneral::iCancelFlag, 0);
        // Title and size stay at the window's defaults, since no page routine ran to change them;
        // a known page is 496 by 400 or 600 by 465.
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Gel Analysis Help"));
        EXPECT_EQ(w->size(), QSize(800, 600));
        // Closing goes through the event loop, so this waits for it, up to a time limit, instead
        // of checking straight away.
        EXPECT_TRUE(closes(w));
    }
    EXPECT_TRUE(script.messages().empty());
}

TEST_F(GelHelpTest, EscReturnAndCloseEachCloseOnceOtherKeysDoNot)
{
    setMode(2);
    // One code from each group: a mode page, an options page, a tool page and the general topics.
    for (const char* code : {"HelpModeB3", "HelpOptionsLaneWidth", "HelpToolsResults", "HelpGelGeneral"}) {
        SCOPED_TRACE(code);
        formGelHelp* w = open(QLatin1String(code));
        // The counter-check: without it, a window that closed on whatever key came would pass the
        // Escape and Return steps.
        key(w, Qt::Key_A, QStringLiteral("a"));
        EXPECT_FALSE(w->TimerFormClose()->isActive());
        key(w, Qt::Key_Escape, QString(QChar(27)));
        EXPECT_TRUE(closes(w));
        w = open(QLatin1String(code));
        key(w, Qt::Key_Return, QString(QChar(13)));
        EXPECT_TRUE(closes(w));
        w = open(QLatin1String(code));
        // Each panel has its own close button, found here by object name. isVisibleTo() picks the
        // one on the panel in use, trying general, then options, then mode.
        QPushButton* close = w->findChild<QPushButton*>(QStringLiteral("ButtonHelpGeneral"));
        if (!close->isVisibleTo(w))
            close = w->findChild<QPushButton*>(QStringLiteral("ButtonHelpOptions"));
        if (!close->isVisibleTo(w))
            close = w->findChild<QPushButton*>(QStringLiteral("ButtonHelpMode"));
        int closed = 0;
        QObject::connect(w, &QDialog::finished, [&] { ++closed; });
        // Two clicks with no event processing between them, as in a fast double click: the second
        // arrives before the window has closed and must not finish it again.
        close->click();
        close->click();
        EXPECT_TRUE(closes(w));
        // Gives a second close time to arrive; counting right after the first would miss it.
        App::DoEvents(20);
        EXPECT_EQ(closed, 1);
    }
    EXPECT_TRUE(script.messages().empty());
}

TEST_F(GelHelpTest, AFailingPageRoutineIsReportedRetryKeepsAndCancelCloses)
{
    formGelHelp* w = open(QStringLiteral("HelpOptionsLaneWidth"));
    // Takes away a label the page routines fill, so the next one to reach for it fails. The
    // options panel also serves the tool pages, so this one deletion breaks both routines called
    // below.
    delete w->PanelHelpOptions()->LabelHelpOptions1();
    script.answer(4, QStringLiteral("formGelHelp: ShowGelHelpOptions"));
    modMenuVariables::cHelpPage = QStringLiteral("HelpOptionsGelSpeed");
    // Called directly on the open window, since a new window would have its label back.
    w->ShowGelHelpOptions();
    EXPECT_EQ(modGeneral::cLocation, QStringLiteral("formGelHelp: ShowGelHelpOptions"));
    EXPECT_FALSE(w->TimerFormClose()->isActive()) << "Retry leaves the window open";
    // The answer names the title it expects, so the second failure must be reported under its own
    // routine and not under the one before.
    script.answer(2, QStringLiteral("formGelHelp: ShowGelHelpMessageMain"));
    modMenuVariables::cHelpPage = QStringLiteral("HelpToolsResults");
    w->ShowGelHelpMessageMain();
    EXPECT_TRUE(closes(w));
    // No answer left over means both messages really appeared.
    EXPECT_EQ(script.pending(), 0);
}

TEST_F(GelHelpTest, OpenShowsEachGroupsPageModallyCentredOverItsCaller)
{
    setMode(1);
    QWidget caller;
    // Placed away from the screen's corner, so a window centred on something else, or not moved at
    // all, would not land on the expected position.
    caller.setGeometry(100, 100, 900, 700);
    caller.show();
    struct Case {
        const char* code;
        const char* title;
        QSize size;
    };
    // The general topics use the default title but not the default size: 600 by 465, where an
    // unknown code keeps 800 by 600.
    const Case cases[] = {{"HelpModeB1", "Gel Analysis Mode - Help", {496, 400}},
                          {"HelpOptionsGelSpeed", "Gel Analysis Mode - Help", {600, 465}},
                          {"HelpMessageMainDrawingLanes", "Drawing Lanes - Help", {600, 465}},
                          {"HelpToolsDensityResolve", "Resolve Peaks - Help", {600, 465}},
                          {"HelpGelGeneral", "Gel Analysis Help", {600, 465}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        bool shown = false;
        // Registered before Open() because that call blocks while the window is modal; the checks
        // run from inside it.
        script.onModal([&](QWidget* page) {
            auto* help = qobject_cast<formGelHelp*>(page);
            // A failed ASSERT leaves the lambda but not the test, so shown is set after it and
            // checked once Open() returns.
            ASSERT_TRUE(help);
            shown = true;
            EXPECT_EQ(help->windowTitle(), QLatin1String(c.title));
            EXPECT_EQ(help->ContentSize(), c.size);
            EXPECT_EQ(help->pos(), QPoint(modGlobalMethods::CenteredOffset(caller.x(), caller.width(), help->width()),
                                          modGlobalMethods::CenteredOffset(caller.y(), caller.height(), help->height())));
            // Return closes the window; without it Open() would not come back.
            key(help, Qt::Key_Return, QString(QChar(13)));
        });
        formGelHelp::Open(QLatin1String(c.code), &caller);
        EXPECT_TRUE(shown);
        EXPECT_EQ(modMenuVariables::cHelpPage, QLatin1String(c.code));
    }
    EXPECT_EQ(script.pending(), 0);
}

TEST_F(GelHelpTest, TopicEntriesAreFoundOnlyUnderTheTopicBar)
{
    formGelHelp* w = open(QStringLiteral("HelpModeB1"));
    // A mode page has the blank bar, so the accessor finds no such entry and throws instead of
    // returning null.
    EXPECT_THROW(w->mnuHelpGelAddPeak(), zerr::NilObjectException);
    EXPECT_THROW(w->mnuHelpGelResultsHelp(), zerr::NilObjectException);
    delete w;
    w = open(QStringLiteral("HelpGelGeneral"));
    // Pointer equality: the accessor must return the entry of the shared topic bar itself, not a
    // copy with the same name.
    EXPECT_EQ(w->mnuHelpGelsep7(), menus::mnuHelpGel()->Item(QStringLiteral("mnuHelpGelsep7")));
    EXPECT_EQ(w->mnuHelpGelResultsHelp(), menus::mnuHelpGel()->Item(QStringLiteral("mnuHelpGelResultsHelp")));
}
