// A page answered and closing keeps its answer whatever reaches it late: each page is
// answered as the user answers it, its close timer does its work (or, for a key read at
// once, is still to run), then an activation, focus-in, pointer entry, press or Return
// arrives; the answer, the settings it leaves and the windows left are checked.
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <functional>
#include <vector>

#include "common/App.h"
#include "common/SettingsDefaults.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modMenuVariables.h"
#include "common/modSettingsGel.h"
#include "common/modSettingsGeneral.h"
#include "common/modSettingsXY.h"
#include "common/modXY.h"
#include "digitizer/messages/PanelXYAcceptx.h"
#include "digitizer/messages/PanelXYBeginEndx.h"
#include "digitizer/messages/formXYMessages.h"
#include "digitizer/setup/PanelXYSetupModex.h"
#include "digitizer/setup/formXYSetup.h"
#include "gel/messages/PanelGelDensityAutoFindx.h"
#include "gel/messages/formGelMessages.h"
#include "gel/setup/PanelGelSetupModex.h"
#include "gel/setup/formGelSetup.h"
#include "help/formXYHelp.h"
#include "help/gel/formGelHelp.h"
#include "startup/PanelSplashStartupx.h"
#include "startup/formFloating.h"
#include "startup/formSplash.h"
#include "support/LateEvents.h"
#include "support/SafetyNet.h"
#include "support/UiTest.h"
#include "widgets/PageWidgets.h"

namespace {

using late::Event;

// The close timer's work, done at once: the window hides and asks for its deletion, which
// runs the next time events are handled.
template <class W>
void closeTimerRunsOut(QWidget* window)
{
    // The cast is unchecked, so W must be the window's own class or a base of it: SetupWindow
    // serves both the gel and the digitizer setup window.
    auto* w = static_cast<W*>(window);
    // A failed assertion leaves this helper but not its caller, which goes on with the timer's
    // work undone.
    ASSERT_TRUE(w->TimerFormClose()->isActive()) << "the answer armed the close timer";
    // Stopped before the direct call, so that handling events later cannot run the same timeout a
    // second time.
    w->TimerFormClose()->stop();
    w->TimerFormClose_Action();
}

// One page: how it opens and is answered, where each late event lands, what must stand.
struct PageCase {
    const char* name;
    // Runs anew for every late event, right after the globals were reset, so it has to set each
    // global its page depends on.
    std::function<QWidget*()> openAndAnswer;
    void (*closeTimer)(QWidget*);
    // Picks the widget the event lands on. It is called while the page still stands for a queued
    // Return, and after the window has hidden for the other events, so it must find its widget
    // through the window it is given.
    std::function<QWidget*(QWidget* window, Event e)> target;
    std::vector<Event> events;
    // Runs twice for each event, before and after it arrives, so it must check without changing
    // anything.
    std::function<void()> expectAnswer;
    std::function<int()> windowsLeft;
};

// Each test describes its page as a PageCase and hands it to expectAnswerStands, which replays the
// whole page once for every late event.
class LateEventsTest : public UiTest {
protected:
    void TearDown() override
    {
        // A posted deletion can wait for an event loop that no test runs. Asking for this event
        // type with no receiver deletes every waiting object at once, so no window of this test is
        // found by the next one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        UiTest::TearDown();
    }

    // Waits because a window system may activate a window some time after it is asked to. Tests
    // that read the application's focus widget depend on it, since there is none while no window
    // is active.
    static void showActive(QWidget* w)
    {
        w->show();
        w->activateWindow();
        EXPECT_TRUE(App::WaitUntil([w] { return w->isActiveWindow(); }, safetynet::kMs)) << "the page is active";
    }
    // Delivers a key press without a release straight to target, whether or not it has the focus.
    // The call returns once the press is handled, so the event may live on the stack.
    static void key(QWidget* target, int k, const QString& text)
    {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
        QApplication::sendEvent(target, &press);
    }

    // A Return is read before the close timer runs; everything else reaches the window
    // after the timer has hidden it and before it is deleted.
    void expectAnswerStands(const PageCase& page)
    {
        // One event for each fresh page: effects of several events cannot add up or hide one
        // another.
        for (Event e : page.events) {
            SCOPED_TRACE(std::string(page.name) + ", then a late " + late::name(e));
            resetAllGlobals();
            // The guarded pointer turns null if the window is deleted, so the check after the
            // close timer can tell a hidden window from one already gone.
            QPointer<QWidget> w = page.openAndAnswer();
            ASSERT_TRUE(w);
            // Checked before anything late arrives, so that a failure of the second check points
            // to the event and not to the way the page was answered.
            page.expectAnswer();
            if (e == Event::QueuedReturn) {
                QWidget* control = page.target(w, e);
                late::postReturn(control);
                // Delivers just the key presses queued for this control. Other posted events stay
                // queued until the close timer has done its work.
                QCoreApplication::sendPostedEvents(control, QEvent::KeyPress);
            }
            page.closeTimer(w);
            ASSERT_TRUE(w && w->isHidden()) << "the page has closed and waits for its deletion";
            if (e != Event::QueuedReturn)
                late::deliver(e, w, page.target(w, e));
            // Work that the late event merely queued runs here, before the answer is read again.
            QCoreApplication::processEvents();
            page.expectAnswer();
            EXPECT_EQ(page.windowsLeft(), 0);
            // Help windows are counted apart, because a page's own windowsLeft does not include
            // them.
            EXPECT_EQ(late::windowsLeft<formXYHelp>() + late::windowsLeft<formGelHelp>(), 0) << "no help opened";
        }
    }
};

// ---- the setup windows' mode pages ------------------------------------------------------

QWidget* gelModeAnswered()
{
    // The settings come first, then the globals, then the window, so the page opens on the state
    // given here. Button 4 is expected to leave scan mode 2 and negative 2.
    Settings::SetDefaultValues();
    modGeneral::iStartup = 1;
    modGeneral::cDigMode = QStringLiteral("G");
    modGeneral::iImageWidth = 1000;
    modGeneral::iImageHeight = 600;
    modGel::iGelImageColorMode = 2;
    modMenuVariables::cSetupPage = QStringLiteral("GelSetupMode");
    formGelSetup* w = formGelSetup::instance();
    w->show();
    // Segments on a negative image, then Cancel: the choice stays, the page is cancelled.
    late::press(w->PanelGelSetupMode()->ModeButton(4));
    late::press(w->PanelGelSetupMode()->ButtonGelSetupModeCancel());
    return w;
}

// Sets no default settings itself and relies on the caller having reset the globals. Button 4 is
// expected to leave scan mode value 4.
QWidget* xyModeAnswered()
{
    modGeneral::iStartup = 1;
    modGeneral::cDigMode = QStringLiteral("D");
    modMenuVariables::cSetupPage = QStringLiteral("XYSetupMode");
    formXYSetup* w = formXYSetup::instance();
    w->show();
    late::press(w->PanelXYSetupMode()->ButtonXYSetupMode(4));
    late::press(w->PanelXYSetupMode()->ButtonXYSetupModeCancel());
    return w;
}

TEST_F(LateEventsTest, ASetupModePageCancelledKeepsTheFlagAndTheChosenModeAndLeavesNoWindow)
{
    const std::vector<Event> all = {Event::Activate, Event::FocusIn, Event::Press, Event::QueuedReturn};
    expectAnswerStands({"gel mode page, mode 2n then Cancel", gelModeAnswered, closeTimerRunsOut<SetupWindow>,
                        [](QWidget* w, Event) -> QWidget* {
                            // The event lands on button 1 while button 4 was chosen, so a late
                            // choice that still counted could show in the scan mode.
                            return static_cast<formGelSetup*>(w)->PanelGelSetupMode()->ModeButton(1);
                        },
                        all,
                        [] {
                            EXPECT_EQ(modGeneral::iCancelFlag, 1);
                            EXPECT_EQ(modSettingsGel::iGelScanMode, 2);
                            EXPECT_EQ(modSettingsGel::iGelNegative, 2);
                        },
                        [] { return late::windowsLeft<formGelSetup>(); }});
    expectAnswerStands({"digitizer mode page, mode 4 then Cancel", xyModeAnswered, closeTimerRunsOut<SetupWindow>,
                        [](QWidget* w, Event) -> QWidget* {
                            return static_cast<formXYSetup*>(w)->PanelXYSetupMode()->ButtonXYSetupMode(1);
                        },
                        all,
                        [] {
                            EXPECT_EQ(modGeneral::iCancelFlag, 1);
                            EXPECT_EQ(modSettingsXY::iXYScanModeValue, 4);
                        },
                        [] { return late::windowsLeft<formXYSetup>(); }});
}

// Unlike in expectAnswerStands, the press comes between Cancel and the close timer, while the
// window has not yet been closed by it. That is the time in which a help spot could still react.
TEST_F(LateEventsTest, APressOnAHelpSpotAfterCancelOpensNoHelp)
{
    // The help's opening would set the cancel flag back to 0.
    struct Spot {
        const char* name;
        QWidget* (*answer)();
        QPoint at;
        // Gives the panel inside the window, as the press is aimed at a point on the panel and not
        // at one of its buttons.
        std::function<QWidget*(QWidget*)> page;
        std::function<int()> left;
    };
    const Spot spots[] = {
        {"gel", gelModeAnswered, {190, 128},
         [](QWidget* w) -> QWidget* { return static_cast<formGelSetup*>(w)->PanelGelSetupMode(); },
         [] { return late::windowsLeft<formGelSetup>(); }},
        {"digitizer", xyModeAnswered, {160, 120},
         [](QWidget* w) -> QWidget* { return static_cast<formXYSetup*>(w)->PanelXYSetupMode(); },
         [] { return late::windowsLeft<formXYSetup>(); }},
    };
    for (const Spot& s : spots) {
        SCOPED_TRACE(s.name);
        resetAllGlobals();
        QPointer<QWidget> w = s.answer();
        late::press(s.page(w), s.at);
        closeTimerRunsOut<SetupWindow>(w);
        EXPECT_EQ(modGeneral::iCancelFlag, 1);
        // The script logs every request made through the UI seam, so an empty log means that no
        // modal page, message box or chooser was asked for.
        EXPECT_TRUE(script.log().empty()) << "a page was opened";
        EXPECT_EQ(s.left(), 0);
    }
}

// ---- the accept page and the start-up page --------------------------------------------

TEST_F(LateEventsTest, TheAcceptPageAnsweredByEscKeepsAccept)
{
    expectAnswerStands({"accept page, pointer on choice 3 then Esc",
                        [] {
                            modGeneral::iStartup = 1;
                            modXY::iXYNum = 12;
                            modMenuVariables::cMessagePage = QStringLiteral("XYAccept");
                            formXYMessages* w = formXYMessages::instance();
                            showActive(w);
                            // Hover gives choice 3 the focus; Esc answers "accept" over it.
                            late::enter(w->PanelXYAccept()->LabelXYAccept3());
                            // Shows that the hover really moved the answer to 3. Without this, the
                            // final 1 would not prove that Esc had overruled anything.
                            EXPECT_EQ(modXY::iXYAccept, 3);
                            // The key goes wherever the hover put the focus, as it would for a
                            // user, so the window must be active by now.
                            key(QApplication::focusWidget(), Qt::Key_Escape, QStringLiteral("\x1b"));
                            return static_cast<QWidget*>(w);
                        },
                        closeTimerRunsOut<formXYMessages>,
                        [](QWidget* w, Event e) -> QWidget* {
                            PanelXYAcceptx* p = static_cast<formXYMessages*>(w)->PanelXYAccept();
                            // Entry and press aim at choice 2, activation and focus at choice 3.
                            // None aims at the accepted choice 1, so an event that still counted
                            // could be seen in iXYAccept.
                            return e == Event::Enter ? static_cast<QWidget*>(p->LabelXYAccept2())
                                                     : p->ButtonXYAccept(e == Event::Press ? 2 : 3);
                        },
                        {Event::Activate, Event::FocusIn, Event::Enter, Event::Press},
                        [] { EXPECT_EQ(modXY::iXYAccept, 1); },
                        [] { return late::windowsLeft<formXYMessages>(); }});
}

TEST_F(LateEventsTest, TheStartupPageAnsweredByEscKeepsItsAnswerAndTheTick)
{
    expectAnswerStands({"start-up page, pointer on choice 1, box ticked, then Esc",
                        [] {
                            modMenuVariables::cSplashPage = QStringLiteral("Startup");
                            formSplash* w = formSplash::instance();
                            showActive(w);
                            PanelSplashStartupx* s = w->PanelSplashStartup();
                            // Choice 1 is pointed at but not pressed, so Esc has a highlighted
                            // choice to leave aside.
                            late::enter(s->ChoiceButton(1));
                            s->CheckBoxSplashStartup()->click();
                            // Esc: stay in the main window, and skip the page next time.
                            key(s->CheckBoxSplashStartup(), Qt::Key_Escape, QStringLiteral("\x1b"));
                            return static_cast<QWidget*>(w);
                        },
                        closeTimerRunsOut<formSplash>,
                        [](QWidget* w, Event e) -> QWidget* {
                            PanelSplashStartupx* s = static_cast<formSplash*>(w)->PanelSplashStartup();
                            // All late events aim at choice 1, the one the pointer rested on
                            // before Esc: the press at its click box, the others at its button.
                            return e == Event::Press ? static_cast<QWidget*>(s->ClickBox(1)) : s->ChoiceButton(1);
                        },
                        {Event::Activate, Event::FocusIn, Event::Enter, Event::Press},
                        [] { EXPECT_EQ(modSettingsGeneral::iStartupChoice, 13); },
                        [] { return late::windowsLeft<formSplash>() + late::windowsLeft<formXYMessages>(); }});
}

// ---- message pages: the default button after a Cancel ---------------------------------

TEST_F(LateEventsTest, AMessagePageCancelledByEscAnswersNoLateReturnOrPress)
{
    expectAnswerStands({"peak-find page, a width typed, then Esc",
                        [] {
                            modGeneral::iStartup = 1;
                            modSettingsGel::iGelScanMode = 1;
                            modGel::iGelAutoFindMode = 5;
                            modGel::sGelAutoFindThresh = 0.022f;
                            // The stored width is 15 and the box will read 4, so the two stay
                            // distinguishable: 15 at the end means that the typed width was
                            // dropped.
                            modGel::iGelAutoFindPeakWidth = 15;
                            modMenuVariables::cMessagePage = QStringLiteral("GelDensityAutoFind");
                            formGelMessages* w = formGelMessages::openPage();
                            showActive(w);
                            QLineEdit* width = w->PanelGelDensityAutoFind()->TextBoxGelDensityAutoFind();
                            width->setFocus();
                            // Replaces the whole text, so the box holds 4 and not 4 added to the
                            // digits already there.
                            width->setText(QStringLiteral("4"));
                            key(width, Qt::Key_Escape, QStringLiteral("\x1b"));
                            return static_cast<QWidget*>(w);
                        },
                        closeTimerRunsOut<formGelMessages>,
                        [](QWidget* w, Event e) -> QWidget* {
                            PanelGelDensityAutoFindx* p = static_cast<formGelMessages*>(w)->PanelGelDensityAutoFind();
                            // The press lands on OK and the Return in the box with the typed 4,
                            // the two ways by which that width could still be accepted.
                            return e == Event::Press ? static_cast<QWidget*>(p->ButtonGelDensityAutoFindOK())
                                                     : p->TextBoxGelDensityAutoFind();
                        },
                        {Event::QueuedReturn, Event::Press},
                        [] {
                            EXPECT_EQ(modGeneral::iMessageReturnFlag1, 0);
                            EXPECT_EQ(modGel::iGelAutoFindPeakWidth, 15);
                        },
                        [] { return late::windowsLeft<formGelMessages>(); }});
    expectAnswerStands({"begin/end page, Esc",
                        [] {
                            modGeneral::iStartup = 1;
                            modMenuVariables::cMessagePage = QStringLiteral("XYBeginEnd");
                            formXYMessages* w = formXYMessages::instance();
                            showActive(w);
                            key(w, Qt::Key_Escape, QStringLiteral("\x1b"));
                            return static_cast<QWidget*>(w);
                        },
                        closeTimerRunsOut<formXYMessages>,
                        [](QWidget* w, Event e) -> QWidget* {
                            PanelXYBeginEndx* p = static_cast<formXYMessages*>(w)->PanelXYBeginEnd();
                            // The Return goes to the window itself, as Esc did, so it would have
                            // to reach a default button through the window's own key handling.
                            return e == Event::Press ? static_cast<QWidget*>(p->ButtonXYBeginEndDisable()) : w;
                        },
                        {Event::QueuedReturn, Event::Press},
                        [] {
                            EXPECT_EQ(modGeneral::iMessageReturnFlag1, 0);
                            EXPECT_EQ(modGeneral::iWarningTemp7, 0);
                        },
                        [] { return late::windowsLeft<formXYMessages>(); }});
}

// ---- the accessors and the close timers -----------------------------------------------

TEST_F(LateEventsTest, AClosedSetupWindowIsGoneForItsAccessorsAndTheTimersBuildOrCloseNoOther)
{
    // What the test needs of either setup window. open names the page and then calls the accessor,
    // while instance calls the accessor alone and so builds on the page name that open left.
    struct Window {
        const char* name;
        const char* digMode;
        std::function<SetupWindow*()> open;
        std::function<bool()> exists;
        std::function<SetupWindow*()> instance;
    };
    const Window windows[] = {
        {"gel", "G",
         [] {
             modMenuVariables::cSetupPage = QStringLiteral("GelSetupMode");
             return static_cast<SetupWindow*>(formGelSetup::instance());
         },
         [] { return formGelSetup::exists(); }, [] { return static_cast<SetupWindow*>(formGelSetup::instance()); }},
        {"digitizer", "D",
         [] {
             modMenuVariables::cSetupPage = QStringLiteral("XYSetupMode");
             return static_cast<SetupWindow*>(formXYSetup::instance());
         },
         [] { return formXYSetup::exists(); }, [] { return static_cast<SetupWindow*>(formXYSetup::instance()); }},
    };
    for (const Window& c : windows) {
        SCOPED_TRACE(c.name);
        // The globals are not reset between the two windows, so each round sets what its window
        // needs.
        Settings::SetDefaultValues();
        modGeneral::iStartup = 1;
        modGeneral::cDigMode = QString::fromLatin1(c.digMode);
        QPointer<SetupWindow> first = c.open();
        first->show();
        // Cancel arms the close timer; the window system closes the window before it runs.
        late::press(first->findChildren<SetupCanvas*>(QRegularExpression(QStringLiteral("ModeCancel$"))).value(0));
        // Without an armed timer, the timeout played further down would stand for something that
        // could not happen.
        ASSERT_TRUE(first->TimerFormClose()->isActive());
        first->close();
        EXPECT_FALSE(c.exists()) << "a closed window waiting for its deletion is gone";
        // The tutorial's timer brings an open page to the front and builds none.
        formFloating::instance()->TimerShowSetup_Action();
        // The one window counted is the first, closed but not yet deleted. It has to outlive this
        // count, because its timer's work is called below.
        EXPECT_EQ(late::windowsLeft<formGelSetup>(false) + late::windowsLeft<formXYSetup>(false), 1);
        QPointer<SetupWindow> second = c.instance();
        // The first window still exists here, so a different pointer proves that the accessor
        // built a new window instead of handing out the closed one.
        EXPECT_NE(second, first);
        second->show();
        EXPECT_TRUE(c.exists());
        EXPECT_EQ(c.instance(), second);
        // The first window's timer runs out: the window that replaced it stays open.
        first->TimerFormClose_Action();
        EXPECT_TRUE(second->isVisible());
        // The flag belongs to the second window, and 0 shows that the first one's timeout did not
        // mark it as leaving either.
        EXPECT_EQ(second->iLocalExit, 0);
        // Deleted directly, since this window was never closed and has no deletion waiting.
        delete second;
        // The tutorial window was made by the accessor call above and would otherwise last into
        // the next round.
        delete formFloating::instance();
        EXPECT_EQ(late::windowsLeft<formGelSetup>() + late::windowsLeft<formXYSetup>(), 0);
    }
}

} // namespace
