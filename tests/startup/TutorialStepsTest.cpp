// The tutorial's step texts for both work windows, the guide arrow beside the next
// setup icon, and the setup timer, on the sample graphs we ship.
#include <QLabel>
#include <QPointer>
#include <gtest/gtest.h>

#include "common/App.h"
#include "common/modGel.h"
#include "common/modMenuVariables.h"
#include "common/modOther.h"
#include "common/modSettingsGel.h"
#include "digitizer/XYSamples.h"
#include "TutorialXYFixture.h"
#include "digitizer/formXYTestSupport.h"
#include "digitizer/setup/formXYSetup.h"
#include "gel/setup/formGelSetup.h"
#include "startup/formFloating.h"
#include "support/SafetyNet.h"
#include "support/TutorialWindow.h"
#include "widgets/Controls.h"

namespace {

// The tutorial's label texts part their lines with a bare carriage return, so the expected texts
// must use the same character for an exact comparison.
const QChar CR(13);

// Builds an expected label text: a CR goes between neighbours only, and an empty string stands for
// an empty line. {"a", "", "b"} gives a, CR, CR, b; a text that ends in an empty line needs an
// empty last entry or CRs added by hand.
QString Join(std::initializer_list<const char*> lines)
{
    QStringList parts;
    for (const char* l : lines)
        parts << QString::fromUtf8(l);
    return parts.join(CR);
}

// The base fixture closes the tutorial window before and after each test. The tests here mostly
// send a step name to ShowTutorialMessageXY or ShowTutorialMessageGel, then read back
// cTutorialAction, the label text, the buttons and the window's visibility. The module globals
// they set first stand for the state of the work window.
class TutorialStepsTest : public TutorialXYTest {
protected:
    // Gives a tutorial window made under the given mode. A pointer from an earlier call belongs to
    // the window closed here, so tests take the new one.
    formFloating* fresh(const char* digMode)
    {
        // The order matters: the window reads the mode when it is made, so the old one has to be
        // gone and cDigMode set before instance() makes the next.
        closeTutorial();
        modGeneral::cDigMode = QString::fromLatin1(digMode);
        return formFloating::instance();
    }
};

} // namespace

TEST(TutorialApp, TheProgramRunsOnItsOneApplicationObject)
{
    ASSERT_NE(App::Instance(), nullptr);
    // The cast to the base class lets the two pointers be compared as the same type: the
    // application object Qt knows must be the very one App hands out.
    EXPECT_EQ(static_cast<QCoreApplication*>(App::Instance()), QCoreApplication::instance());
}

TEST_F(TutorialStepsTest, LayoutOfAFreshWindow)
{
    formFloating* t = fresh("D");
    EXPECT_EQ(t->size(), QSize(354, 176));
    EXPECT_EQ(t->cTutorialType, QStringLiteral("XY"));
    // The label's lower edge lies at 9 + 165 = 174, the edge that the setup page layout further
    // down has to keep.
    EXPECT_EQ(t->LabelDemoTutorial()->geometry(), QRect(2, 9, 349, 165));
    // mapTo gives the place within the tutorial window itself, whatever widget holds the button.
    EXPECT_EQ(t->ButtonTutorialShowMe()->mapTo(t, QPoint(0, 0)), QPoint(114, 131));
    EXPECT_EQ(t->ButtonTutorialShowMeAll()->mapTo(t, QPoint(0, 0)), QPoint(303, 144));
    // Single shot: one step brings the setup window forward at most once, 100 ms later.
    EXPECT_TRUE(t->TimerShowSetup()->isSingleShot());
    EXPECT_EQ(t->TimerShowSetup()->interval(), 100);
    EXPECT_FALSE(t->isVisible());
    EXPECT_FALSE(t->windowIcon().isNull());
    // The type is fixed when the window is made.
    modGeneral::cDigMode = QStringLiteral("G");
    // The window already exists, so instance() hands back the same one and the new mode has no
    // effect until fresh() replaces it.
    EXPECT_EQ(formFloating::instance()->cTutorialType, QStringLiteral("XY"));
    EXPECT_EQ(fresh("G")->cTutorialType, QStringLiteral("Gel"));
    // A mode that is neither D nor G leaves the type empty.
    EXPECT_TRUE(fresh("R")->cTutorialType.isEmpty());

    // Beside a setup page: the label 8 points lower and shorter, its lower edge kept at
    // 174, emptied, no Show Me buttons, the page's title.
    formFloating* page = fresh("G");
    page->ShowBesideSetupPage(QStringLiteral("Demo Gel Tutorial"));
    // 17 + 157 = 174, the same lower edge as 9 + 165 in the normal layout.
    EXPECT_EQ(page->LabelDemoTutorial()->geometry(), QRect(2, 17, 349, 157));
    EXPECT_TRUE(page->LabelDemoTutorial()->text().isEmpty());
    EXPECT_TRUE(page->ButtonTutorialShowMe()->isHidden());
    EXPECT_TRUE(page->ButtonTutorialShowMeAll()->isHidden());
    EXPECT_EQ(page->windowTitle(), QStringLiteral("Demo Gel Tutorial"));
    EXPECT_TRUE(page->isVisible());
}

TEST_F(TutorialStepsTest, DigitizerStageSteps)
{
    // One stage step: the name sent, the whole label text expected, and whether the tutorial
    // window is on show afterwards.
    struct Case {
        const char* step;
        QString text;
        bool shows;
    };
    const Case cases[] = {
        {"XYDigitize", Join({"", "", "", "Click the Digitize Button to Begin Digitizing..."}), false},
        {"XYPause",
         Join({"", "", "", "Click the Pause Button to Pause Automatic Digitizing", "",
               "and Switch to Manual Digitizing Mode..."}),
         true},
        {"XYContinue",
         Join({"Manual Mode:", "", "Use your Mouse (right click)", "or Keyboard (arrow keys and space bar)",
               "to Digitize Points Manually.", "", "", "Click the Continue Button to Resume Automatic Digitizing..."}),
         true},
        {"XYManual",
         Join({"Manual Mode:", "", "Use your Mouse (right click)", "or Keyboard (arrow keys and space bar)",
               "to Digitize Points Manually.", "", "To Save or Copy the (x,y) Data use the",
               "Options Menu or Toolbar..."}),
         true},
        {"XYSave",
         Join({"", "You can Save the (x,y) Data or Copy the (x,y) Data",
               "to the Clipboard and Paste in Excel (or Other Programs).", "", "",
               "To Save or Copy the (x,y) Data use the", "Options Menu or Toolbar..."}),
         true},
    };
    // Each case gets its own window. On a shared one, a window shown by an earlier step could hide
    // whether this step shows it or not.
    for (const Case& c : cases) {
        formFloating* t = fresh("D");
        t->ShowTutorialMessageXY(QString::fromLatin1(c.step));
        EXPECT_EQ(t->cTutorialAction, QString::fromLatin1(c.step));
        EXPECT_EQ(t->LabelDemoTutorial()->text(), c.text) << c.step;
        EXPECT_TRUE(t->ButtonTutorialShowMe()->isHidden()) << c.step;
        EXPECT_TRUE(t->ButtonTutorialShowMeAll()->isHidden()) << c.step;
        EXPECT_EQ(t->isVisible(), c.shows) << c.step;
    }
    // Sent twice, the same text; an unknown name with no digitizing window picks nothing.
    formFloating* t = formFloating::instance();
    // The loop's last window is still open with XYSave on it, so this is the second sending to the
    // same window; cases[4] is that step's entry.
    t->ShowTutorialMessageXY(QStringLiteral("XYSave"));
    EXPECT_EQ(t->LabelDemoTutorial()->text(), cases[4].text);
    // With a digitizing window open, a name that is not a stage step can lead to the next unplaced
    // icon instead; none is open here, so action and text both end up empty.
    t->ShowTutorialMessageXY(QStringLiteral("Nonsense"));
    EXPECT_TRUE(t->cTutorialAction.isEmpty());
    EXPECT_TRUE(t->LabelDemoTutorial()->text().isEmpty());
    EXPECT_EQ(script.messages().size(), 0u);
}

TEST_F(TutorialStepsTest, SetupPageStepsStartTheTimerWhichShowsOnlyAnOpenSetupWindow)
{
    formFloating* t = fresh("D");
    // The sample number is set by hand, as no graph is opened in this test; the setup texts depend
    // on it.
    modOther::iXYDemoImage = 2;
    t->ShowTutorialMessageXY(QStringLiteral("XYSetupMode"));
    EXPECT_EQ(t->LabelDemoTutorial()->text(),
              Join({"The ZIDEZOZ Software contains many useful", "Graph Digitizing Modes.", "",
                    "Although you can choose any of the Graph Digitizing Modes for this Sample Graph, we recommend",
                    "choosing the Flashing Mode (Default).", "", "[Select the desired Digitizing Mode and Click OK]"}));
    EXPECT_TRUE(t->TimerShowSetup()->isActive());
    // Stopped before the next step, so that the timer cannot fire in between and a later
    // isActive() shows that the step just sent started it.
    t->TimerShowSetup()->stop();
    t->ShowTutorialMessageXY(QStringLiteral("XYSetupOptions"));
    EXPECT_TRUE(t->LabelDemoTutorial()->text().endsWith(QStringLiteral("[Select the desired Digitizing Options and Click OK]")));
    // Not a sample: no text, yet the timer still runs.
    t->TimerShowSetup()->stop();
    modOther::iXYDemoImage = 0;
    t->ShowTutorialMessageXY(QStringLiteral("XYSetupMode"));
    EXPECT_TRUE(t->LabelDemoTutorial()->text().isEmpty());
    EXPECT_TRUE(t->TimerShowSetup()->isActive());
    // The page closed before the timer fired: no new setup window comes up.
    ASSERT_FALSE(formXYSetup::exists());
    // Calls the timer's action directly instead of waiting for it. The action must look for an
    // existing setup window without calling instance(), which would make one.
    t->TimerShowSetup_Action();
    EXPECT_FALSE(formXYSetup::exists());
    EXPECT_EQ(script.messages().size(), 0u);
}

TEST_F(TutorialStepsTest, SetupTimerLeavesAClosedGelPageClosed)
{
    // A page that closed but is not deleted yet stays hidden: shown again it would stand
    // loose, and the next opening's mode page would close it and read that as a Cancel.
    modOther::iGelDemoImage = 0;
    modMenuVariables::cSetupPage = QStringLiteral("GelSetupOptions");
    // instance() makes the page without showing it, which gives the same state as a page closed
    // but not yet deleted: it exists and is hidden. The QPointer turns null if the page is deleted
    // meanwhile.
    QPointer<formGelSetup> page = formGelSetup::instance();
    ASSERT_FALSE(page->isVisible());
    formFloating* t = fresh("G");
    t->ShowTutorialMessageGel(QStringLiteral("GelSetupOptions"));
    ASSERT_TRUE(t->TimerShowSetup()->isActive());
    // Here the timer fires through the event loop. Being single shot, it is inactive once it has
    // fired, and the wait is bounded by safetynet::kMs.
    EXPECT_TRUE(App::WaitUntil([t] { return !t->TimerShowSetup()->isActive(); }, safetynet::kMs));
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->isVisible());
    // An open page is brought to the front and stays open.
    page->show();
    t->TimerShowSetup_Action();
    EXPECT_TRUE(page->isVisible());
    page->iLocalExit = 1;
    page->close();
    // Deleted at once, so that no page is left for later tests. If closing had already deleted it,
    // the QPointer would hold null and the delete would do nothing.
    delete page.data();
    EXPECT_EQ(script.messages().size(), 0u);
}

TEST_F(TutorialStepsTest, GelSteps)
{
    formFloating* t = fresh("G");
    // These globals are the state the gel texts are built from: sample 2, no box drawn yet, and
    // the word that appears in "Draw Segment Boxes".
    modOther::iGelDemoImage = 2;
    modSettingsGel::iGelScanMode = 2;
    modGel::iGelProgressFlag = 0;
    modGel::iGelNum = 0;
    modGel::cGelModeText3 = QStringLiteral("Segment");
    t->ShowTutorialMessageGel(QStringLiteral("GelMainMessage"));
    EXPECT_EQ(t->LabelDemoTutorial()->text(),
              Join({"Using your Mouse...", "", "Draw Segment Boxes on the Main Gel Image.",
                    "After all Boxes have been drawn select Analyze...", "",
                    "(Click Show Me Button for Tutorial Action)"}));
    EXPECT_FALSE(t->ButtonTutorialShowMe()->isHidden());
    // The layout was drawn for 12-pixel text: the lines end above the Show Me button.
    const auto textHeight = [t] {
        QLabel* l = t->LabelDemoTutorial();
        return l->fontMetrics()
            .boundingRect(QRect(0, 0, l->width(), 1000), Qt::TextWordWrap, l->text().replace(CR, QLatin1Char('\n')))
            .height();
    };
    EXPECT_LE(textHeight(), t->ButtonTutorialShowMe()->y());
    // Two boxes drawn: no Show Me, and the text ends in an empty line.
    modGel::iGelNum = 2;
    t->ShowTutorialMessageGel(QStringLiteral("GelMainMessage"));
    // The Show Me hint goes together with the button: the text now stops after "Analyze..." and
    // one empty line.
    EXPECT_TRUE(t->LabelDemoTutorial()->text().endsWith(QStringLiteral("Analyze...") + CR + CR));
    EXPECT_TRUE(t->ButtonTutorialShowMe()->isHidden());

    t->ShowTutorialMessageGel(QStringLiteral("GelSingleBackGround"));
    EXPECT_EQ(t->LabelDemoTutorial()->text(), Join({"Using your Mouse...", "", "Draw a Small Rectangle Enclosing a",
                                                     "Single Background Region..."}));
    t->ShowTutorialMessageGel(QStringLiteral("GelDensity"));
    EXPECT_EQ(t->LabelDemoTutorial()->text(),
              Join({"A Density Profile for each Lane is diplayed where each Peak corresponds to each Band in the Lane.",
                    "", "Peak baselines can be adjusted, and can also be added or deleted using the Buttons.", "",
                    "Click the Quantify Peaks and Continue Button to proceed through each Lane to the Results "
                    "Screen."}));
    EXPECT_LE(textHeight(), t->LabelDemoTutorial()->height());
    EXPECT_TRUE(t->ButtonTutorialShowMe()->isHidden());
    EXPECT_TRUE(t->ButtonTutorialShowMeAll()->isHidden());
    // The same window serves all the steps here, so this checks that it is hidden once the density
    // step is done; GelSave then has to show it again.
    EXPECT_FALSE(t->isVisible());
    t->ShowTutorialMessageGel(QStringLiteral("GelSave"));
    EXPECT_EQ(t->LabelDemoTutorial()->text(),
              Join({"You can Save the Gel Data or Copy the Gel Data",
                    "to the Clipboard and Paste in Excel (or other programs).", "",
                    "To Save or Copy the Gel Data use the", "Options Menu or Toolbar...", "", "",
                    "(click the heading of any data column in the Results Spreadsheet for column definitions."}));
    EXPECT_TRUE(t->isVisible());
    t->ShowTutorialMessageGel(QStringLiteral("GelSetupMode"));
    EXPECT_TRUE(t->LabelDemoTutorial()->text().startsWith(QStringLiteral("The ZIDEZOZ gel Software contains several useful")));
    EXPECT_TRUE(t->TimerShowSetup()->isActive());
    t->TimerShowSetup()->stop();
    // A digitizer step name means nothing to the gel tutorial: it clears the action and the text
    // and does not keep the previous step.
    t->ShowTutorialMessageGel(QStringLiteral("XYSave"));
    EXPECT_TRUE(t->cTutorialAction.isEmpty());
    EXPECT_TRUE(t->LabelDemoTutorial()->text().isEmpty());
}

TEST_F(TutorialStepsTest, IconStepsOnASampleGraphNameTheNextIconAndPointTheArrowAtIt)
{
    const QString path = QStringLiteral(ZIDEZOZ_SOURCE_DIR "/data/Sample Images/")
                         + QString::fromLatin1(xysamples::kFileNames[0]);
    formXY* w = openOn(path);
    // Opening the file must itself have set the sample number; the steps below exist only for a
    // sample graph, so the test stops here otherwise.
    ASSERT_EQ(modOther::iXYDemoImage, 1);
    formFloating* t = formFloating::instance();
    const QString lead = QStringLiteral("Using your Mouse, Click and Drag the...");
    const QString hint = QStringLiteral("(Click Show Me Button for Tutorial Action)");
    // No step was sent by this test: opening the graph alone has already brought the tutorial to
    // its first icon.
    EXPECT_EQ(t->cTutorialAction, QStringLiteral("Color"));
    EXPECT_EQ(t->LabelDemoTutorial()->text(), lead + CR + CR + QStringLiteral("Color Setup Icon") + CR
                                                  + QStringLiteral("Directly on the Data Color you Want to Digitize.")
                                                  + CR + CR + hint);
    // "Digitize All Except Background": no empty line after the lead.
    modSettingsXY::iXYColorType = 4;
    // An empty name lets the tutorial work out the step from which icons are still unplaced.
    t->ShowTutorialMessageXY(QString());
    EXPECT_EQ(t->LabelDemoTutorial()->text(), lead + CR + QStringLiteral("Color Setup Icon") + CR
                                                  + QStringLiteral("Directly on the Background Color you Want to Ignore.")
                                                  + CR + CR + hint);
    // Colour placed: the Data icon shares its place, so the axes come next.
    modXY::iXPosColor = 5;
    modXY::iYPosColor = 5;
    // The name sent is not simply taken over: Color now has a nonzero position and counts as
    // placed, so the tutorial moves on to Xmin.
    t->ShowTutorialMessageXY(QStringLiteral("Color"));
    EXPECT_EQ(t->cTutorialAction, QStringLiteral("Xmin"));
    EXPECT_EQ(t->LabelDemoTutorial()->text(), lead + CR + CR + QStringLiteral("Xmin Setup Icon") + CR
                                                  + QStringLiteral("to the Lowest (Leftmost) X Axis Tick/Scaling Mark.")
                                                  + CR + CR + hint);
    // Both rectangles are taken in the client area's coordinates, so they can be compared even if
    // icon and arrow have different parents.
    const QRect icon = rootRect(w->Client(), w->IconXmin());
    const QRect arrow = rootRect(w->Client(), w->ImageDemoArrow());
    // The arrow starts right of the icon's middle and one icon height above its top, then 15
    // lower. An icon 45 wide and high puts it 26 to the right (45 / 1.75 = 25.7) and 30 up.
    EXPECT_EQ(arrow.topLeft(), QPoint(icon.left() + qRound(icon.width() / 1.75), icon.top() - icon.height() + 15));
    EXPECT_TRUE(w->ImageDemoArrow()->isVisible());
    // A stage step wins over an unplaced icon.
    t->ShowTutorialMessageXY(QStringLiteral("XYDigitize"));
    EXPECT_EQ(t->cTutorialAction, QStringLiteral("XYDigitize"));
    EXPECT_EQ(script.messages().size(), 0u);
}

TEST_F(TutorialStepsTest, GuideArrowSitsAboveTheIconAndComesToTheFront)
{
    const QString path = QStringLiteral(ZIDEZOZ_SOURCE_DIR "/data/Sample Images/")
                         + QString::fromLatin1(xysamples::kFileNames[0]);
    formXY* w = openOn(path);
    formFloating* t = formFloating::instance();
    QWidget* icon = w->IconULim();
    // A fixed place and size, so that the arrow's expected position can be worked out by hand.
    setRootGeometry(w->Client(), icon, QRect(100, 400, 45, 45));
    t->ShowDemoArrowXY(icon, 10);
    // x is 100 + round(45 / 1.75) = 126, and y is 400 - 45 + 10 = 365: a positive second argument
    // moves the arrow down towards the icon.
    EXPECT_EQ(rootRect(w->Client(), w->ImageDemoArrow()).topLeft(), QPoint(126, 365));
    t->ShowDemoArrowXY(icon, -10);
    // The negative offset lifts it: 400 - 45 - 10 = 345.
    EXPECT_EQ(rootRect(w->Client(), w->ImageDemoArrow()).topLeft(), QPoint(126, 345));
    EXPECT_EQ(w->ControlFront, w->ImageDemoArrow());
    // Another control brought forward in between: the arrow is put above it again.
    w->myBringToFront(icon, icon->parentWidget(), 0);
    t->ShowDemoArrowXY(icon, 0);
    EXPECT_EQ(w->ControlFront, w->ImageDemoArrow());
    // QRect::bottom() is the last row inside the rectangle, hence the + 1. With offset 0 the
    // arrow's lower edge meets the icon's top at 400 exactly.
    EXPECT_EQ(rootRect(w->Client(), w->ImageDemoArrow()).bottom() + 1, 400);
}
