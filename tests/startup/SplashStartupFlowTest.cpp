// The start-up page and the information pages as the main window uses them:
// the choice made on the page is what the main window does next.
#include <QCheckBox>
#include <QMouseEvent>
#include <QToolButton>

#include "app/MainWindowFixture.h"
#include "common/modGeneral.h"
#include "common/modSettingsGeneral.h"
#include "common/modXY.h"
#include "startup/PanelSplashStartupx.h"

namespace {

// Delivers the enter event straight to the control, so the result does not depend on where the
// real pointer is. The same spot, 2 pixels in from the control's corner, is given in control,
// window and screen coordinates.
void enter(QWidget* control)
{
    QEnterEvent e(QPointF(2, 2), control->mapTo(control->window(), QPointF(2, 2)), control->mapToGlobal(QPointF(2, 2)));
    QCoreApplication::sendEvent(control, &e);
}

// Sends the press only, without a release. sendEvent returns after the handlers have run, so a
// caller can check the effects on its next line.
void key(QWidget* target, int qtKey, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press);
}

void pressAt(QWidget* window, QPoint at)
{
    // childAt finds the topmost visible child, so the press lands where a user's would. A point
    // over bare window gives null, and the window itself then takes the press.
    QWidget* target = window->childAt(at);
    if (!target)
        target = window;
    const QPointF local = target->mapFrom(window, QPointF(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, target->mapToGlobal(local), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
}

// Uses EXPECT because gtest's ASSERT macros can only return from a void function, and this one
// hands back the panel.
PanelSplashStartupx* startupPage(QWidget* w)
{
    auto* splash = qobject_cast<formSplash*>(w);
    EXPECT_TRUE(splash);
    EXPECT_EQ(splash->ShownPage(), splash::Page::Startup);
    return splash->PanelSplashStartup();
}

} // namespace

TEST_F(MainWindowTest, PointingAtMainWindowThenReturnStaysInTheMainWindow)
{
    // Modal pages are answered in the order queued: the first at start-up is left alone, the
    // second is the start-up page.
    script.onModal([](QWidget*) {});
    script.onModal([](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Welcome to ZIDEZOZ gel"));
        PanelSplashStartupx* s = startupPage(w);
        // Entering the click box also moves the focus to choice button 3, which is why the Return
        // below can go to the focus widget.
        enter(s->ClickBox(3));
        key(w->focusWidget(), Qt::Key_Return, QStringLiteral("\r"));
    });
    // No image chooser may follow: the script fails any request it did not expect.
    formMain::instance();
    // Choice 3 means staying in the main window, so no digitizing mode has been set.
    EXPECT_EQ(modSettingsGeneral::iStartupChoice, 3);
    EXPECT_TRUE(modGeneral::cDigMode.isEmpty());
}

TEST_F(MainWindowTest, PointingAtGelThenReturnOpensAGelAnalysis)
{
    script.onModal([](QWidget*) {});
    script.onModal([](QWidget* w) {
        PanelSplashStartupx* s = startupPage(w);
        enter(s->ClickBox(1));
        key(s->ChoiceButton(1), Qt::Key_Return, QStringLiteral("\r"));
    });
    // The empty name stands for a chooser left without a file. The gel window is still expected
    // once the message has been answered.
    script.openFile(QString());
    script.answer(1, QStringLiteral("No image selected."));
    script.onModal([](QWidget* w) { EXPECT_TRUE(qobject_cast<formGel*>(w)); });
    formMain::instance();
    EXPECT_EQ(modSettingsGeneral::iStartupChoice, 1);
    EXPECT_EQ(modGeneral::cDigMode, QStringLiteral("G"));
}

TEST_F(MainWindowTest, EscWithTheBoxTickedStaysAndSkipsThePageAtTheNextStart)
{
    script.onModal([](QWidget*) {});
    script.onModal([](QWidget* w) {
        PanelSplashStartupx* s = startupPage(w);
        QCheckBox* box = s->CheckBoxSplashStartup();
        // Neither the box nor stray keys and presses close the page.
        box->click();
        key(box, Qt::Key_Space, QStringLiteral(" "));
        key(s->ChoiceButton(1), Qt::Key_A, QStringLiteral("a"));
        pressAt(w, {520, 20});
        EXPECT_TRUE(box->isChecked());
        // An idle close timer shows that nothing so far has asked the page to close. The cast
        // relies on startupPage having checked the type.
        EXPECT_FALSE(static_cast<formSplash*>(w)->TimerFormClose()->isActive());
        key(box, Qt::Key_Escape, QStringLiteral("\x1b"));
    });
    formMain* m = formMain::instance();
    // Esc selects choice 3, and the ticked box adds 10, giving 13.
    EXPECT_EQ(modSettingsGeneral::iStartupChoice, 13);
    EXPECT_TRUE(modGeneral::cDigMode.isEmpty());
    m->mnuMainExitMethod();

    // Next start: the About page only.
    script.onModal([](QWidget*) { EXPECT_EQ(modMenuVariables::cSplashPage, QStringLiteral("About")); });
    // Only one modal page is queued, so a start-up page opening here as well would be an
    // unexpected request.
    m = restart();
    EXPECT_EQ(modSettingsGeneral::iStartupChoice, 13);

    // Show Startup Screen opens it with choice 3 marked and the box ticked.
    script.onModal([](QWidget* w) {
        PanelSplashStartupx* s = startupPage(w);
        EXPECT_TRUE(s->CheckBoxSplashStartup()->isChecked());
        EXPECT_TRUE(s->CheckMark(3)->isVisibleTo(w));
        EXPECT_EQ(w->focusWidget(), s->ChoiceButton(3));
        // While the page is open, 13 is held as choice 3 plus the ticked box. Return folds them
        // together again, hence 13 after the trigger.
        EXPECT_EQ(modSettingsGeneral::iStartupChoice, 3);
        key(w->focusWidget(), Qt::Key_Return, QStringLiteral("\r"));
    });
    m->mnuMainShowStartup()->trigger();
    EXPECT_EQ(modSettingsGeneral::iStartupChoice, 13);
}

TEST_F(MainWindowTest, HelpPageTitleFollowsTheMainWindowAndTheAdjustLinkOpensTheGraphEditor)
{
    formMain* m = openMain();
    script.onModal([](QWidget* w) { EXPECT_EQ(w->windowTitle(), QStringLiteral("ZIDEZOZ gel Help")); });
    m->_mnuMainHelpHelp_Action();

    // Three points on a square curve, (1,1), (2,4) and (3,9), stored from index 1.
    modXY::iXYNum = 3;
    for (int i = 1; i <= 3; ++i) {
        modXY::sXTT[i] = static_cast<float>(i);
        modXY::sYTT[i] = static_cast<float>(i * i);
    }
    // Column 378 is the last one inside the link; the press at 379 further down just misses it.
    script.onModal([](QWidget* w) { pressAt(w, {378, 144}); });
    script.onModal([](QWidget* w) { EXPECT_TRUE(qobject_cast<formGraph*>(w)); });
    m->_mnuMainAdjust_Action();
    // The link answers through iVariable, which must be back at 0 when the action returns, so that
    // the answer is not taken twice.
    EXPECT_EQ(modGeneral::iVariable, 0);

    // A press beside the link closes the page without the graph editor.
    script.onModal([](QWidget* w) { pressAt(w, {379, 144}); });
    // No graph editor is queued this time, so opening one would fail the script.
    m->_mnuMainAdjust_Action();
    EXPECT_EQ(modGeneral::iVariable, 0);
}
