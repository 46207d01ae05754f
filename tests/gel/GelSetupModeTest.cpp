// The gel setup window's frame and its analysis-mode page: sizes, the six modes chosen by
// press, focus and double click, the keys, the help spots, the repair of stored pairs,
// confirming, and a sample image's title, blink and advice.
#include <QApplication>
#include <QMenuBar>
#include <QPointer>
#include <cmath>
#include <tuple>
#include <QTimer>

#include "GelSetupTest.h"
#include "gel/setup/GelSetupRules.h"
#include "resources/Pictures.h"
#include "widgets/Controls.h"
#include "startup/formFloating.h"

namespace {

// Drives the mode page through its handlers and through key events, then reads the results from
// static settings and the window's own fields. Choosing a button writes a scan mode and a negative
// value at once; OK or Cancel then sets the exit field, with the cancel flag telling the two
// apart, and the window finishes closing while the test settles. Since the settings outlive a
// window, tests that depend on a stored pair or sample image set them before opening. With a
// sample image the page also blinks, advises and brings up a tutorial.
class GelSetupModeTest : public GelSetupTest {
protected:
    SetupCanvas* button(int n) { return modePage()->ModeButton(n); }
};

// Indexed by button number, so slot 0 is only filler. The first value is the scan mode and the
// second the negative setting, which gives button = 2 * (mode - 1) + negative: {2, 2} is 2 + 2 =
// 4.
const std::pair<int, int> kPairs[7] = {{0, 0}, {1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 1}, {3, 2}};

} // namespace

TEST_F(GelSetupModeTest, OpensSizedToItsPictureAsAFixedPageWithoutMenus)
{
    // Set to something other than 1 so that the check further down proves that opening resets it.
    modSettingsGel::iGelViewType = 8;
    formGelSetup* w = open("GelSetupMode");
    EXPECT_EQ(w->size(), Pictures::gelSetupMode().size());
    EXPECT_EQ(w->minimumSize(), w->size());
    EXPECT_EQ(w->maximumSize(), w->size());
    EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(w->findChild<QMenuBar*>(), nullptr);
    EXPECT_EQ(modePage()->geometry(), QRect(QPoint(0, 0), w->size()));
    // The options page belongs to the same window and must stay hidden while the mode page is in
    // use.
    EXPECT_TRUE(page()->isHidden());
    EXPECT_EQ(modSettingsGel::iGelViewType, 1);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Gel Analysis Mode"));
    EXPECT_FALSE(w->TimerHighlightGel()->isActive());
    EXPECT_EQ(w->iSetupButton, 1);
}

TEST_F(GelSetupModeTest, StoredPairsOutsideTheSixOpenOnLanesPositive)
{
    // Every pair of the six stays; every other becomes lanes on a positive image.
    struct Case { int mode, negative, button; };
    // Both values need their own range check. For {2, 0} the sum 2 * (2 - 1) + 0 gives button 2,
    // which looks valid although 0 is no stored negative value; the pair must open on button 1
    // instead.
    const Case cases[] = {{1, 1, 1}, {1, 2, 2}, {2, 1, 3}, {2, 2, 4}, {3, 1, 5}, {3, 2, 6},
                          {0, 1, 1}, {4, 2, 1}, {-1, 1, 1}, {2, 0, 1}, {3, 3, 1}, {1, -2, 1}};
    for (const Case& c : cases) {
        modSettingsGel::iGelScanMode = c.mode;
        modSettingsGel::iGelNegative = c.negative;
        formGelSetup* w = open("GelSetupMode");
        EXPECT_EQ(w->iSetupButton, c.button) << c.mode << "," << c.negative;
        // The repair is written back to the settings, not just shown: after opening with {4, 2}
        // they hold {1, 1}.
        EXPECT_EQ(modSettingsGel::iGelScanMode, kPairs[c.button].first) << c.mode << "," << c.negative;
        EXPECT_EQ(modSettingsGel::iGelNegative, kPairs[c.button].second) << c.mode << "," << c.negative;
        // The frame 14 pixels round the chosen button, the bar below it.
        const QPoint at = button(c.button)->pos();
        EXPECT_EQ(modePage()->PictureBoxGelSetupModeHighlight()->pos(), at - QPoint(14, 14));
        EXPECT_EQ(modePage()->PictureBoxGelSetupModeUnderline()->pos(), at + QPoint(-18, 139));
        delete w;
    }
}

TEST_F(GelSetupModeTest, PressFocusAndDoubleClickChooseTheMode)
{
    formGelSetup* w = open("GelSetupMode");
    // A press on each button writes its pair at once and moves the marks.
    for (int n : {4, 6, 2, 5, 3}) {
        // No button repeats the one before it, so each press has to change the stored pair to
        // pass.
        modePage()->ButtonGelSetupMode_MouseDown(button(n), 5, 5);
        EXPECT_EQ(w->iSetupButton, n);
        EXPECT_EQ(modSettingsGel::iGelScanMode, kPairs[n].first);
        EXPECT_EQ(modSettingsGel::iGelNegative, kPairs[n].second);
        EXPECT_EQ(modePage()->PictureBoxGelSetupModeUnderline()->pos(), button(n)->pos() + QPoint(-18, 139));
    }
    // The focus arriving by Tab chooses too.
    w->activateWindow();
    modePage()->ButtonGelSetupMode_GotFocus(button(1));
    // The handler is called directly after button 3 was chosen, so the scan mode has to go from 2
    // to 1 here.
    EXPECT_EQ(modSettingsGel::iGelScanMode, 1);
    EXPECT_EQ(modSettingsGel::iGelNegative, 1);
    // A double click on another button chooses it and confirms: the window closes accepted.
    modePage()->ButtonGelSetupMode_MouseDown(button(6), 1, 1);
    // Qt delivers a press before a double click, and the test keeps that order: the press chooses
    // the button, the double click confirms.
    modePage()->ButtonGelSetupMode_DoubleClick(button(6), 1, 1);
    // The exit field is set at once, while the closing itself completes later, which is why
    // settle() follows.
    EXPECT_EQ(w->iLocalExit, 1);
    EXPECT_TRUE(settle());
    EXPECT_EQ(modGeneral::iCancelFlag, 0);
    EXPECT_EQ(modSettingsGel::iGelScanMode, 3);
    EXPECT_EQ(modSettingsGel::iGelNegative, 2);
}

TEST_F(GelSetupModeTest, TabRunsFromOkThroughCancelAndTheSixModes)
{
    open("GelSetupMode");
    PanelGelSetupModex* p = modePage();
    std::vector<QWidget*> expected = {p->ButtonGelSetupModeCancel()};
    for (int n = 1; n <= 6; ++n)
        expected.push_back(button(n));
    QWidget* at = p->ButtonGelSetupModeOK();
    for (QWidget* next : expected) {
        // Each search goes on from the control actually found, so one stranger in the chain also
        // shifts the comparisons after it.
        at = at->nextInFocusChain();
        while (at->focusPolicy() == Qt::NoFocus)
            at = at->nextInFocusChain();
        EXPECT_EQ(at, next) << at->objectName().toStdString();
    }
}

TEST_F(GelSetupModeTest, KeysAnswerOnlyWhereTheyShould)
{
    // key, focused control (0 OK, 1 Cancel, 2 a mode button), outcome: 0 nothing, 1 OK, 2 Cancel
    struct Case { int key; const char* text; int focus; int outcome; };
    // Return on a mode button acts as OK but on Cancel it cancels, and Space works on OK alone.
    // Key_Enter does nothing even with OK focused, so it must not be treated like Return.
    const Case cases[] = {
        {Qt::Key_Escape, "\x1b", 0, 2}, {Qt::Key_Escape, "\x1b", 1, 2}, {Qt::Key_Escape, "\x1b", 2, 2},
        {Qt::Key_Return, "\r", 0, 1},   {Qt::Key_Return, "\r", 1, 2},   {Qt::Key_Return, "\r", 2, 1},
        {Qt::Key_Space, " ", 0, 1},     {Qt::Key_Space, " ", 1, 0},     {Qt::Key_Space, " ", 2, 0},
        {Qt::Key_Enter, "\x03", 0, 0},  {Qt::Key_A, "a", 2, 0},
    };
    for (const Case& c : cases) {
        // The flag is static, so a row that cancelled would otherwise leave its 1 for the next
        // row.
        modGeneral::iCancelFlag = 0;
        formGelSetup* w = open("GelSetupMode");
        w->activateWindow();
        QWidget* target = c.focus == 0 ? modePage()->ButtonGelSetupModeOK()
                          : c.focus == 1 ? modePage()->ButtonGelSetupModeCancel()
                                         : static_cast<QWidget*>(button(1));
        target->setFocus();
        QApplication::setActiveWindow(w);
        key(target, c.key, QString::fromLatin1(c.text));
        // OK and Cancel both set the exit field; only the cancel flag checked next separates them.
        EXPECT_EQ(w->iLocalExit, c.outcome == 0 ? 0 : 1) << c.text << " on " << c.focus;
        EXPECT_EQ(modGeneral::iCancelFlag, c.outcome == 2 ? 1 : 0) << c.text << " on " << c.focus;
        // A key without effect leaves the window open, so the test deletes it; a closing window is
        // left to finish by itself.
        if (c.outcome == 0)
            delete w;
        else
            EXPECT_TRUE(settle());
    }
}

TEST_F(GelSetupModeTest, HelpSpotsOpenTheirPageAndNothingBesideThem)
{
    open("GelSetupMode");
    struct Case { int x, y; const char* code; };
    // The first spot takes in both 182,121 and 197,136, a square of 16 pixels; one pixel further
    // right or down already misses. An empty code marks a miss.
    const Case cases[] = {{197, 136, "HelpModeB1"}, {182, 121, "HelpModeB1"}, {198, 136, ""}, {197, 137, ""},
                          {190, 310, "HelpModeB2"}, {430, 121, "HelpModeB3"}, {415, 317, "HelpModeB4"},
                          {665, 136, "HelpModeB5"}, {650, 302, "HelpModeB6"}, {10, 10, ""}};
    for (const Case& c : cases) {
        // A miss has to clear the page name as well, and this text would show up if it were left
        // untouched.
        modMenuVariables::cHelpPage = QStringLiteral("left over");
        const bool opens = *c.code != 0;
        // The handler is registered ahead of the press because the modal page opens during that
        // call. Misses register none.
        if (opens)
            script.onModal([](QWidget* page) { EXPECT_EQ(page->metaObject()->className(), QByteArray("formGelHelp")); });
        // The event reports true for misses too, so its result does not tell whether help was
        // opened.
        EXPECT_TRUE(modePage()->Event_MouseDown(c.x, c.y));
        EXPECT_EQ(modMenuVariables::cHelpPage, QString::fromLatin1(c.code)) << c.x << "," << c.y;
    }
    // Nothing pending means that each registered handler was used, so each hit really opened its
    // page.
    EXPECT_EQ(script.pending(), 0);
}

TEST_F(GelSetupModeTest, OkWithoutOneOfTheSixModesKeepsThePage)
{
    formGelSetup* w = open("GelSetupMode");
    // This has to come after opening, which would have repaired the pair to lanes positive.
    modSettingsGel::iGelNegative = 0;  // written behind the page's back
    // The answer is queued first, since the message is raised within the OK call.
    script.answer(1, QStringLiteral("Gel Analysis Mode was not selected..."));
    w->ButtonGelSetupModeOK_ClickMethod();
    EXPECT_EQ(script.messages().back().code, 48);
    EXPECT_EQ(w->iLocalExit, 0);
    // The window must still be open after a short wait; a true result would mean that it had
    // closed.
    EXPECT_FALSE(settle(50));
    // Choosing one lets OK close the window, accepted.
    modePage()->ButtonGelSetupMode_MouseDown(button(3), 0, 0);
    w->ButtonGelSetupModeOK_ClickMethod();
    EXPECT_TRUE(settle());
    EXPECT_EQ(modGeneral::iCancelFlag, 0);
}

TEST_F(GelSetupModeTest, KeysThatReachTheWindowItselfAreThePagesKeys)
{
    // A sample image: the tutorial opens beside the page and the window takes the focus itself.
    modOther::iGelDemoImage = 1;
    // Lanes match this sample's recommended kind, so OK raises no advice and the final check for
    // no messages can hold.
    modSettingsGel::iGelScanMode = 1;
    modSettingsGel::iGelNegative = 1;
    // key, outcome: 1 OK, 2 Cancel
    for (auto [k, text, outcome] : {std::tuple{int(Qt::Key_Return), "\r", 1}, {int(Qt::Key_Escape), "\x1b", 2}}) {
        SCOPED_TRACE(text);
        modGeneral::iCancelFlag = 0;
        formGelSetup* w = open("GelSetupMode");
        // Without the tutorial the window would not be in the situation under test, so the test
        // stops here.
        ASSERT_TRUE(w->formTutorial);
        // The key goes to the window itself rather than to a button, and must still reach OK or
        // Cancel.
        key(w, k, QString::fromLatin1(text));
        EXPECT_EQ(w->iLocalExit, 1);
        EXPECT_EQ(modGeneral::iCancelFlag, outcome == 2 ? 1 : 0);
        EXPECT_TRUE(settle());
    }
    EXPECT_TRUE(script.messages().empty());
}

TEST_F(GelSetupModeTest, ASampleImageNamesItsModeBlinksItAndAdvisesOnAnother)
{
    modOther::iGelDemoImage = 2;
    modSettingsGel::iGelScanMode = 2;
    modSettingsGel::iGelNegative = 2;
    // The blink phase is static and outlives a window, so it is set here to make the first tick
    // predictable.
    formGelSetup::myBoolean = false;
    formGelSetup* w = open("GelSetupMode");
    EXPECT_EQ(w->windowTitle(),
              QStringLiteral("Gel Analysis Mode - default gel analysis mode has been pre-selected"));
    EXPECT_TRUE(w->TimerHighlightGel()->isActive());
    SetupCanvas* frame = modePage()->PictureBoxGelSetupModeHighlight();
    // The recommended button blinks: a second shown, a second blank.
    w->TimerHighlightGel_Action();
    EXPECT_TRUE(formGelSetup::myBoolean);
    EXPECT_FALSE(frame->backdrop().isNull());
    w->TimerHighlightGel_Action();
    // The frame shows its picture while the phase is true and has none while it is false.
    EXPECT_TRUE(frame->backdrop().isNull());
    // Another button: the frame comes back and stands steady; the phase goes on.
    modePage()->ButtonGelSetupMode_MouseDown(button(3), 0, 0);
    // The frame returns with the press itself, without waiting for a tick.
    EXPECT_FALSE(frame->backdrop().isNull());
    w->TimerHighlightGel_Action();
    // Two ticks cover both phases. The second brings the phase back to false, which would blank
    // the frame if it were still blinking.
    w->TimerHighlightGel_Action();
    EXPECT_FALSE(frame->backdrop().isNull());
    // Segments on a positive image: the same kind of analysis, no advice.
    w->ButtonGelSetupModeOK_ClickMethod();
    EXPECT_TRUE(settle());
    // Button 3 stores {2, 1} against the sample's {2, 2}: the advice depends on the scan mode and
    // ignores the negative value.
    EXPECT_TRUE(script.messages().empty());

    // Dot blots on the lanes sample: the advice names lanes, and the choice stands.
    modOther::iGelDemoImage = 1;
    modSettingsGel::iGelScanMode = 1;
    modSettingsGel::iGelNegative = 1;
    w = open("GelSetupMode");
    // The page opened on the recommended pair {1, 1}, and this press replaces it with {3, 1}, so
    // the scan mode now differs from the sample's.
    modePage()->ButtonGelSetupMode_MouseDown(button(5), 0, 0);
    script.answer(1, QStringLiteral("Gel Analysis Mode"));
    w->ButtonGelSetupModeOK_ClickMethod();
    EXPECT_TRUE(settle());
    // The first closing raised no message, so a count of one belongs entirely to this second one.
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages().back().code, 64);
    const QChar cr(13);
    EXPECT_EQ(script.messages().back().text,
              QStringLiteral("The current sample image is recommended for Lane Analyis Mode.") + cr + cr
                  + QStringLiteral("Although you may proceed with the analysis, you may want to either choose a "
                                   "different Gel Analysis Mode or a different sample image."));
    // The advice informs without blocking: the window has closed accepted and the differing mode
    // is still stored.
    EXPECT_EQ(modSettingsGel::iGelScanMode, 3);
    EXPECT_EQ(modGeneral::iCancelFlag, 0);
    // The order matters: instance() is asked only once exists() has confirmed that there is a
    // window.
    EXPECT_FALSE(formFloating::exists() && formFloating::instance()->isVisible());
}

TEST_F(GelSetupModeTest, CancelClosesWithTheFlagSetAndKeepsAChosenMode)
{
    formGelSetup* w = open("GelSetupMode");
    modePage()->ButtonGelSetupMode_MouseDown(button(4), 0, 0);
    modePage()->ButtonGelSetupModeCancel_MouseDown(modePage()->ButtonGelSetupModeCancel(), 0, 0);
    EXPECT_EQ(modGeneral::iCancelFlag, 1);
    EXPECT_EQ(w->iLocalExit, 1);
    EXPECT_TRUE(settle());
    // A press stores its pair immediately and Cancel does not roll it back, so callers have to
    // look at the flag rather than at the settings.
    EXPECT_EQ(modSettingsGel::iGelScanMode, 2);
    EXPECT_EQ(modSettingsGel::iGelNegative, 2);
}

TEST_F(GelSetupModeTest, ASampleImageBringsTheTutorialBesideTheWindowAndTakesItAway)
{
    modOther::iGelDemoImage = 1;
    formGelSetup* w = open("GelSetupMode");
    ASSERT_TRUE(w->formTutorial);
    QWidget* tutorial = w->formTutorial;
    EXPECT_TRUE(w->bTutorialPositionFlag);
    EXPECT_TRUE(tutorial->isVisible());
    EXPECT_EQ(tutorial->windowTitle(), QStringLiteral("Demo Gel Tutorial"));
    // Visibility is asked relative to the tutorial, so the buttons must be hidden themselves
    // rather than merely sit in a hidden window.
    EXPECT_FALSE(formFloating::instance()->ButtonTutorialShowMe()->isVisibleTo(tutorial));
    EXPECT_FALSE(formFloating::instance()->ButtonTutorialShowMeAll()->isVisibleTo(tutorial));
    // It follows the window: 3 pixels right of it, centred on its height.
    w->move(40, 60);
    const QRect g = w->geometry();
    // QRect::right() is left + width - 1, so the 1 gives the true edge and the 3 is the gap.
    EXPECT_EQ(tutorial->x(), g.right() + 1 + 3);
    // Each half is rounded separately, which can differ by a pixel from rounding the difference:
    // heights 400 and 301 give 200 - 151 = 49, whereas half of 99 would round to 50.
    EXPECT_EQ(tutorial->y(), g.top() + int(std::lround(g.height() * 0.5)) - int(std::lround(tutorial->height() * 0.5)));
    // Closing may hide the tutorial or delete it. The QPointer turns null on deletion, so the
    // check below accepts either without touching a dead widget.
    QPointer<QWidget> kept = tutorial;
    w->CloseFormGelSetup();
    EXPECT_TRUE(!kept || !kept->isVisible());
    EXPECT_TRUE(settle());
}
