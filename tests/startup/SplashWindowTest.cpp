// The page window on its own: pages, the About timer, the start-up page's
// controls, keys and presses, a page that cannot be built, and the graph help page.
#include <QLabel>
#include <QCloseEvent>
#include <QPushButton>
#include <QtTest/qtestspontaneevent.h>
#include <stdexcept>

#include "SplashFixture.h"
#include "common/modGeneral.h"
#include "common/modProductVariables.h"
#include "common/modSettingsGeneral.h"
#include "menus/mnuBlank.h"
#include "resources/Pictures.h"
#include "widgets/PageWidgets.h"
#include "startup/PanelStartupGraphHelpx.h"
#include "support/SafetyNet.h"

namespace {

// The order must follow the values of splash::Page, counted from 1, because the tests index this
// list with ShownPage() - 1. A panel put in the wrong place would make them check the wrong page.
QList<QWidget*> pagePanels(formSplash* w)
{
    return {w->PanelSplashAbout(), w->PanelSplashHelp(),   w->PanelSplashOther(),     w->PanelSplashCust(),
            w->PanelSplashScan(),  w->PanelSplashAdjust(), w->PanelSplashGelRotate(), w->PanelSplashStartup()};
}

int visiblePanels(formSplash* w)
{
    // isVisibleTo asks whether a panel would show if the window did, so the count does not depend
    // on the window itself being on screen.
    int n = 0;
    for (QWidget* p : pagePanels(w))
        n += p->isVisibleTo(w) ? 1 : 0;
    return n;
}

// A scripted UI that lets time pass (timer ticks) while a message box is up.
class TickingUi : public ScriptedUi {
public:
    std::function<void()> whileMessageShows;
    int message(const QString& text, int code, const QString& title) override
    {
        // The hook runs before the scripted answer is returned, so the handler that asked for the
        // message is still waiting inside its call, as it would be with a real message box.
        if (whileMessageShows)
            whileMessageShows();
        return ScriptedUi::message(text, code, title);
    }
};

// Every page picture opens except the Rotate page's. No other test of this
// program shows that page, so its getter has nothing retained yet.
QPixmap withoutRotatePicture(const QString& fileName)
{
    // A default QPixmap is null, which is what a picture that could not be loaded looks like.
    if (fileName == QLatin1String("splashGelRotate.png"))
        return {};
    return Pictures::openFromResources(fileName);
}

} // namespace

TEST_F(SplashTest, EachPageShowsOnePanelAtTheCornerWithItsPictureSizeAndTitle)
{
    // With iStartup at 1 the start-up is over, so even the About page must leave its timer idle,
    // as checked below.
    modGeneral::iStartup = 1;
    modProductVariables::cProductName = QStringLiteral("ZIDEZOZ gel");
    struct Case { const char* page; const char* title; };
    const Case cases[] = {{"About", "About ZIDEZOZ gel"}, {"Other", "Other Products"},
                          {"Customer", "ZIDEZOZ gel Customer Support"}, {"Scan", "Scan / Modify Image"},
                          {"Adjust", "Adjust X Data Spacing"}, {"Startup", "Welcome to ZIDEZOZ gel"}};
    for (const Case& c : cases) {
        modSettingsGeneral::iStartupChoice = 1;
        formSplash* w = open(QString::fromLatin1(c.page));
        EXPECT_EQ(w->windowTitle(), QString::fromLatin1(c.title));
        ASSERT_EQ(visiblePanels(w), 1) << c.page;
        // The cast relies on each panel in the list being a SplashPicture. The ASSERT before it
        // ends the test if no panel is shown, so the index is only used with a page present.
        auto* shown = static_cast<SplashPicture*>(pagePanels(w)[static_cast<int>(w->ShownPage()) - 1]);
        EXPECT_EQ(shown->geometry(), QRect(QPoint(0, 0), shown->backdrop().size())) << c.page;
        EXPECT_EQ(shown->backdrop().size(), QSize(550, 330)) << c.page;
        EXPECT_EQ(w->size(), QSize(550, 330));
        EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        EXPECT_FALSE(w->Label1()->isVisibleTo(w));
        // The empty menubar: carried, never shown over the page.
        EXPECT_EQ(w->MenuBar(), menus::mnuBlank());
        EXPECT_TRUE(w->MenuBar()->actions().isEmpty());
        // The menubar is not a child of the window, so Qt's parent ownership does not delete it
        // along with the window at the end of each round.
        EXPECT_TRUE(w->findChildren<QMenuBar*>().isEmpty());
        EXPECT_FALSE(w->TimerAbout()->isActive()) << c.page;
        EXPECT_FALSE(w->TimerFormClose()->isActive()) << c.page;
        delete w;
    }
}

TEST_F(SplashTest, OpeningClearsThePageAnswersLeftByEarlierDialogs)
{
    // Each answer starts at a value other than 0, so the zeros below can only come from opening
    // the page.
    modGeneral::iCancelFlag = 1;
    modGeneral::iVariable = 1;
    modGeneral::iMessageReturnFlag1 = 6;
    modGeneral::iMessageReturnFlag2 = 7;
    open(QStringLiteral("Adjust"));
    EXPECT_EQ(modGeneral::iCancelFlag, 0);
    EXPECT_EQ(modGeneral::iVariable, 0);
    EXPECT_EQ(modGeneral::iMessageReturnFlag1, 0);
    EXPECT_EQ(modGeneral::iMessageReturnFlag2, 0);
}

TEST_F(SplashTest, NamesThatAreNoPageCloseTheWindowWithoutAPage)
{
    // Page names must match exactly: an empty name, a trailing space, a different case and an
    // unknown word all fail to select a page.
    for (const char* name : {"", "About ", "about", "Splash"}) {
        // A QPointer becomes null if closing deletes the window, where a plain pointer would
        // dangle.
        QPointer<formSplash> w = open(QString::fromLatin1(name));
        EXPECT_EQ(visiblePanels(w), 0) << name;
        EXPECT_TRUE(closesSoon(w)) << name;
        EXPECT_TRUE(script.messages().empty());
    }
}

TEST_F(SplashTest, AboutPageTimerRunsOnlyDuringStartUpAndClosesAtTheFifthCountedTick)
{
    modGeneral::iStartup = 1;
    formSplash* w = open(QStringLiteral("About"));
    EXPECT_FALSE(w->TimerAbout()->isActive());
    delete w;

    // Ticks before the page is built are not counted.
    modGeneral::iStartup = 0;
    modMenuVariables::cSplashPage = QStringLiteral("About");
    // instance() gives the window without showing it, and the page is built on show. Six ticks
    // would be enough to close a built page, but here they leave the count at 0.
    w = formSplash::instance();
    for (int i = 0; i < 6; ++i)
        w->TimerAbout_Action();
    EXPECT_EQ(w->iTimerCount, 0);
    EXPECT_FALSE(w->TimerFormClose()->isActive());

    w->show();
    EXPECT_TRUE(w->TimerAbout()->isActive());
    // Four counted ticks leave the page open; the fifth, sent separately, stops the About timer
    // and starts the close timer.
    for (int i = 0; i < 4; ++i)
        w->TimerAbout_Action();
    EXPECT_FALSE(w->TimerFormClose()->isActive());
    w->TimerAbout_Action();
    EXPECT_EQ(w->iTimerCount, 5);
    EXPECT_FALSE(w->TimerAbout()->isActive());
    // The fifth tick also marks the start-up as finished, so an About page opened later does not
    // close by itself.
    EXPECT_EQ(modGeneral::iStartup, 1);
    EXPECT_TRUE(closesSoon(w));
}

TEST_F(SplashTest, AboutPageDoesNotCloseUnderTheAccuracyMessage)
{
    // Once constructed, this UI receives the messages in place of the fixture's script, so the
    // answer is queued on it and the message is looked for there.
    TickingUi ui;
    modGeneral::iStartup = 0;
    formSplash* w = open(QStringLiteral("About"));
    w->TimerAbout_Action();
    // One tick has already been counted, so eight more would pass the limit of five if they
    // counted. The count must still be 1 after the message.
    ui.whileMessageShows = [w] {
        for (int i = 0; i < 8; ++i)
            w->TimerAbout_Action();
    };
    ui.answer(1, QStringLiteral("Accuracy Information"));
    pressAt(w, {60, 270});
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].code, 64);
    EXPECT_EQ(modGeneral::iMessageButton, 1);
    EXPECT_EQ(w->iTimerCount, 1);
    EXPECT_FALSE(w->TimerFormClose()->isActive());
    // The timer keeps running; its ticks are merely not counted while the message is up, so the
    // page can still close by itself afterwards.
    EXPECT_TRUE(w->TimerAbout()->isActive());
    EXPECT_EQ(w->ShownPage(), splash::Page::About);
}

TEST_F(SplashTest, LinksAndPressesOnTheInformationPages)
{
    // For each press: whether the accuracy message appears, the value iVariable must have
    // afterwards, and whether the close timer is started.
    struct Case { const char* page; QPoint at; bool message; int variable; bool closes; };
    // Neighbouring points pin down the link edges. The About link starts at column 53, the
    // Customer link ends at row 294, and the Adjust link runs from column 200 to 378 and ends at
    // row 144. A message link keeps its page open, the Adjust link sets iVariable to 1 and closes,
    // and a press elsewhere just closes.
    const Case cases[] = {
        {"About", {53, 262}, true, 0, false},      {"Customer", {138, 294}, true, 0, false},
        {"About", {52, 262}, false, 0, true},      {"Customer", {138, 295}, false, 0, true},
        {"Adjust", {200, 128}, false, 1, true},    {"Adjust", {378, 144}, false, 1, true},
        {"Adjust", {199, 128}, false, 0, true},    {"Adjust", {200, 145}, false, 0, true},
        {"Help", {100, 280}, false, 0, true},      {"Scan", {500, 20}, false, 0, true},
    };
    modGeneral::iStartup = 1;
    for (const Case& c : cases) {
        if (c.message)
            script.answer(1, QStringLiteral("Accuracy Information"));
        // Messages pile up over the whole test, so each case compares against the count before its
        // own press.
        const size_t before = script.messages().size();
        QPointer<formSplash> w = open(QString::fromLatin1(c.page));
        pressAt(w, c.at);
        EXPECT_EQ(script.messages().size(), before + (c.message ? 1u : 0u)) << c.page;
        EXPECT_EQ(modGeneral::iVariable, c.variable) << c.page << " " << c.at.x() << "," << c.at.y();
        EXPECT_EQ(w->TimerFormClose()->isActive(), c.closes) << c.page << " " << c.at.x() << "," << c.at.y();
        // The close timer has only been started here, so deleting the window ends the case without
        // waiting for it and leaves the next case to open a fresh one.
        delete w;
    }
}

TEST_F(SplashTest, InformationPagesCloseOnEscAndReturnOnly)
{
    modGeneral::iStartup = 1;
    // 11 is choice 1 with the box ticked. A page that wrongly handled Esc or Return as the
    // start-up page does would change it.
    modSettingsGeneral::iStartupChoice = 11;
    struct Case { const char* page; int key; const char* text; bool closes; };
    // The keypad Enter carries the same text as Return but must not close a page, so the text
    // alone cannot decide.
    const Case cases[] = {
        {"About", Qt::Key_Return, "\r", true},  {"Adjust", Qt::Key_Escape, "\x1b", true},
        {"Help", Qt::Key_A, "a", false},        {"Customer", Qt::Key_Enter, "\r", false},
        {"Other", Qt::Key_Space, " ", false},   {"Scan", Qt::Key_Left, "", false},
        {"Scan", Qt::Key_Shift, "", false},
    };
    for (const Case& c : cases) {
        QPointer<formSplash> w = open(QString::fromLatin1(c.page));
        key(w, c.key, QString::fromLatin1(c.text));
        EXPECT_EQ(w->TimerFormClose()->isActive(), c.closes) << c.page << " " << c.key;
        EXPECT_EQ(modGeneral::iVariable, 0);
        delete w;
    }
    // The start-up choice belongs to the start-up page alone.
    EXPECT_EQ(modSettingsGeneral::iStartupChoice, 11);
}

TEST_F(SplashTest, APageThatCannotBeBuiltIsReportedAndTheWindowCanStillBeLeft)
{
    // The opener is shared by the whole program, so the previous one is kept here and put back
    // before the last part of the test.
    const Pictures::Opener previous = Pictures::setOpener(&withoutRotatePicture);
    // Retry: the window stays with no page; a key other than Esc or Return waits, Esc leaves.
    script.answer(4, QStringLiteral("formSplash: ShowSplash"));
    QPointer<formSplash> w = open(QStringLiteral("Rotate"));
    EXPECT_EQ(visiblePanels(w), 0);
    // The title is set even though the panel could not be built.
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Rotate Image"));
    key(w, Qt::Key_A, QStringLiteral("a"));
    EXPECT_FALSE(w->TimerFormClose()->isActive());
    esc(w);
    EXPECT_TRUE(closesSoon(w));

    // Retry again: a press leaves too.
    script.answer(4, QStringLiteral("formSplash: ShowSplash"));
    w = open(QStringLiteral("Rotate"));
    pressAt(w, {300, 200});
    EXPECT_TRUE(closesSoon(w));

    // Cancel closes at once through the timer.
    script.answer(2, QStringLiteral("formSplash: ShowSplash"));
    w = open(QStringLiteral("Rotate"));
    EXPECT_TRUE(closesSoon(w));

    // Once the picture opens, the page shows: nothing failed was kept.
    Pictures::setOpener(previous);
    // The earlier failures must not have left a null picture behind, or this open would fail in
    // the same way.
    w = open(QStringLiteral("Rotate"));
    EXPECT_EQ(w->ShownPage(), splash::Page::Rotate);
    EXPECT_EQ(w->PanelSplashGelRotate()->size(), QSize(550, 330));
}

TEST_F(SplashTest, StartupPageControlsAreAlignedAndTheHelpSpotLiesOnTop)
{
    modSettingsGeneral::iStartupChoice = 2;
    formSplash* w = open(QStringLiteral("Startup"));
    PanelSplashStartupx* s = w->PanelSplashStartup();
    EXPECT_EQ(s->ClickBox(1)->geometry(), QRect(172, 37, 241, 61));
    EXPECT_EQ(s->ClickBox(2)->geometry(), QRect(172, 119, 275, 61));
    EXPECT_EQ(s->ClickBox(3)->geometry(), QRect(172, 209, 183, 61));
    // The help spot lies wholly inside click box 2, which spans columns 172 to 446 and rows 119 to
    // 179. Only the stacking order decides which of them gets a press at (420,137).
    EXPECT_EQ(s->PictureBoxSplashStartupHelp()->geometry(), QRect(412, 129, 16, 16));
    EXPECT_EQ(w->childAt(QPoint(420, 137)), s->PictureBoxSplashStartupHelp());
    // ControlFront holds the control last lifted by myBringToFront, so the help spot has to be
    // lifted after the click boxes.
    EXPECT_EQ(w->ControlFront, s->PictureBoxSplashStartupHelp());
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(s->ChoiceButton(i)->isVisibleTo(w));
        EXPECT_TRUE(s->ClickBox(i)->isVisibleTo(w));
        EXPECT_TRUE(s->ChoiceButton(i)->text().isEmpty());
        EXPECT_FALSE(s->ChoiceButton(i)->icon().isNull());
        // A click on a check mark or a title lands on the click box above it.
        EXPECT_EQ(w->childAt(centreOf(s->CheckMark(i))), s->ClickBox(i)) << i;
    }
    EXPECT_TRUE(s->CheckBoxSplashStartup()->isVisibleTo(w));
    EXPECT_TRUE(s->CheckBoxSplashStartup()->text().isEmpty());
    EXPECT_TRUE(s->PictureBoxSplashStartupHelp()->isVisibleTo(w));
}

TEST_F(SplashTest, StartupPageShowsTheStoredChoice)
{
    struct Case { int stored; int value; bool ticked; int mark; };
    // A stored value above 10 means a ticked box plus the value less 10: 12 opens as choice 2,
    // ticked, while 10 stays 10, unticked. 0 becomes choice 1. Values such as 7, or 17 with its
    // tick, are kept but match no button, so mark 0 means no mark and no focused choice.
    const Case cases[] = {{0, 1, false, 1}, {2, 2, false, 2},  {3, 3, false, 3}, {7, 7, false, 0},
                          {10, 10, false, 0}, {12, 2, true, 2}, {13, 3, true, 3}, {17, 7, true, 0}};
    for (const Case& c : cases) {
        modSettingsGeneral::iStartupChoice = c.stored;
        formSplash* w = open(QStringLiteral("Startup"));
        PanelSplashStartupx* s = w->PanelSplashStartup();
        EXPECT_EQ(modSettingsGeneral::iStartupChoice, c.value) << c.stored;
        EXPECT_EQ(s->CheckBoxSplashStartup()->isChecked(), c.ticked) << c.stored;
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(s->CheckMark(i)->isVisibleTo(w), i == c.mark) << c.stored << " mark " << i;
            EXPECT_EQ(w->focusWidget() == s->ChoiceButton(i), i == c.mark) << c.stored << " focus " << i;
        }
        // Return takes the choice as shown, with the box folded back in.
        ret(w->focusWidget() ? w->focusWidget() : w);
        // Taking the choice reverses the split made on opening: 12 was shown as 2 with a tick and
        // is stored as 12 again, while 0 is now stored as 1.
        EXPECT_EQ(modSettingsGeneral::iStartupChoice, c.ticked ? c.value + 10 : c.value) << c.stored;
        delete w;
    }
}

TEST_F(SplashTest, MarkFollowsThePointerAndTheFocus)
{
    modSettingsGeneral::iStartupChoice = 1;
    formSplash* w = open(QStringLiteral("Startup"));
    PanelSplashStartupx* s = w->PanelSplashStartup();
    // Packs the three marks into one number, one digit each: mark 1 alone gives 100, mark 2 alone
    // 20, mark 3 alone 3. Two marks showing at once, say 1 and 2, would give 120, so one
    // comparison also proves that the others are hidden.
    const auto marked = [&] {
        int m = 0;
        for (int i = 1; i <= 3; ++i)
            m = m * 10 + (s->CheckMark(i)->isVisibleTo(w) ? i : 0);
        return m;
    };
    enter(s->ClickBox(2));
    EXPECT_EQ(modSettingsGeneral::iStartupChoice, 2);
    EXPECT_EQ(marked(), 20);
    EXPECT_EQ(w->focusWidget(), s->ChoiceButton(2));
    enter(s->ChoiceButton(3));
    EXPECT_EQ(modSettingsGeneral::iStartupChoice, 3);
    EXPECT_EQ(marked(), 3);
    // A real focus change depends on the window being active, which a test run cannot count on.
    // Sending the event directly reaches the handler either way.
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(s->ChoiceButton(1), &focus);
    EXPECT_EQ(modSettingsGeneral::iStartupChoice, 1);
    EXPECT_EQ(marked(), 100);
    // Entering the check box or the help spot moves nothing.
    enter(s->CheckBoxSplashStartup());
    enter(s->PictureBoxSplashStartupHelp());
    EXPECT_EQ(modSettingsGeneral::iStartupChoice, 1);
    EXPECT_FALSE(w->TimerFormClose()->isActive());
}

TEST_F(SplashTest, AChoiceIsTakenOnThePressAndADoublePressClosesOnce)
{
    struct Case { const char* control; bool ticked; int stored; };
    // Both the buttons and the click boxes over the titles take a choice. The stored value is the
    // choice number, plus 10 if the box is ticked, so control 2 gives 12 with the tick and 2
    // without.
    const Case cases[] = {{"ButtonSplashStartup1", false, 1}, {"ButtonSplashStartup2", true, 12},
                          {"PictureBoxSplashStartupBox3", true, 13}, {"PictureBoxSplashStartupBox2", false, 2}};
    for (const Case& c : cases) {
        modSettingsGeneral::iStartupChoice = 13;
        // Starts at 0 so that the 1 expected after the press is known to come from taking the
        // choice.
        modGeneral::iStartup = 0;
        QPointer<formSplash> w = open(QStringLiteral("Startup"));
        PanelSplashStartupx* s = w->PanelSplashStartup();
        s->CheckBoxSplashStartup()->setChecked(c.ticked);
        auto* control = s->findChild<QWidget*>(QString::fromLatin1(c.control));
        ASSERT_TRUE(control);
        int clicked = 0, finished = 0;
        // The click boxes are not tool buttons, so the click count only has meaning for the two
        // button cases.
        if (auto* b = qobject_cast<QToolButton*>(control))
            QObject::connect(b, &QToolButton::clicked, [&] { ++clicked; });
        QObject::connect(w, &QDialog::finished, [&] { ++finished; });
        pressAt(w, centreOf(control));
        // The second press arrives while the close is still waiting on its timer. It must neither
        // change the stored choice nor finish the dialog again.
        pressAt(w, centreOf(control));
        EXPECT_EQ(modSettingsGeneral::iStartupChoice, c.stored) << c.control;
        EXPECT_EQ(modGeneral::iStartup, 1);
        EXPECT_TRUE(closesSoon(w)) << c.control;
        EXPECT_EQ(finished, 1) << c.control;
        // The button's own click never runs.
        EXPECT_EQ(clicked, 0) << c.control;
    }
}

TEST_F(SplashTest, OnTheStartupPageOnlyEscAndReturnLeave)
{
    modSettingsGeneral::iStartupChoice = 2;
    formSplash* w = open(QStringLiteral("Startup"));
    PanelSplashStartupx* s = w->PanelSplashStartup();
    QCheckBox* box = s->CheckBoxSplashStartup();
    struct Key { int key; const char* text; };
    const Key keys[] = {{Qt::Key_A, "a"}, {Qt::Key_Space, " "}, {Qt::Key_Left, ""}, {Qt::Key_Enter, "\r"},
                        {Qt::Key_Control, ""}, {Qt::Key_1, "1"}};
    // Each key goes to a choice button, the check box and the window in turn, because any of them
    // could have its own reaction, such as Space on the box or an arrow key on a button.
    for (const Key& k : keys) {
        key(s->ChoiceButton(2), k.key, QString::fromLatin1(k.text));
        key(box, k.key, QString::fromLatin1(k.text));
        key(w, k.key, QString::fromLatin1(k.text));
    }
    EXPECT_FALSE(box->isChecked());
    // Presses on the page outside its controls, and clicks on the box.
    pressAt(w, {500, 310});
    pressAt(w, {20, 20});
    pressAt(w, centreOf(box));
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(modSettingsGeneral::iStartupChoice, 2);
    EXPECT_FALSE(w->TimerFormClose()->isActive());
    // Esc from the box: stay in the main window, and skip the page next time.
    esc(box);
    // Esc replaces the marked choice 2 with 3, and the tick adds 10.
    EXPECT_EQ(modSettingsGeneral::iStartupChoice, 13);
    EXPECT_TRUE(closesSoon(w));
}

TEST_F(SplashTest, AWindowManagerCloseCountsAsEsc)
{
    modSettingsGeneral::iStartupChoice = 1;
    QPointer<formSplash> w = open(QStringLiteral("Startup"));
    QCloseEvent byFrame;
    // Qt marks events from the window system as spontaneous, and those from a program's own
    // close() call as not. Setting the flag makes this close look as if it came from the window
    // frame.
    QSpontaneKeyEvent::setSpontaneous(&byFrame);
    // notify, not sendEvent: sendEvent would mark the event as the program's own.
    QCoreApplication::instance()->notify(w, &byFrame);
    // The close event itself does not hide the window. As with Esc, choice 1 turns into 3 and the
    // timer closes the page a little later.
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(modSettingsGeneral::iStartupChoice, 3);
    EXPECT_TRUE(closesSoon(w));
}

TEST_F(SplashTest, HelpSpotOpensTheGraphHelpAndTheNextCloseOnlyClearsTheMarker)
{
    modSettingsGeneral::iStartupChoice = 2;
    formSplash* w = open(QStringLiteral("Startup"));
    PanelSplashStartupx* s = w->PanelSplashStartup();
    // Queued before the press because the help page runs modally inside the press handler: these
    // checks are finished by the time pressAt returns.
    script.onModal([](QWidget* page) {
        auto* messages = qobject_cast<formXYMessages*>(page);
        // ASSERT leaves only this lambda, not the test, which carries on after the press.
        ASSERT_TRUE(messages);
        EXPECT_EQ(messages->windowTitle(), QStringLiteral("Graph Digitizing"));
        EXPECT_EQ(messages->size(), QSize(517, 280));
        PanelStartupGraphHelpx* help = messages->PanelStartupGraphHelp();
        EXPECT_TRUE(help->isVisibleTo(messages));
        EXPECT_EQ(help->geometry(), QRect(0, 0, 517, 280));
        EXPECT_EQ(help->LabelStartupGraphHelpTitle()->text(), QStringLiteral("Graph Digitizing"));
        EXPECT_TRUE(help->ButtonStartupGraphHelpOK()->isDefault());
        esc(help->ButtonStartupGraphHelpOK());
        EXPECT_TRUE(messages->TimerFormClose()->isActive());
    });
    pressAt(w, {420, 137});
    // The marker outlives the help page. It tells the start-up page that its next close request is
    // to be swallowed.
    EXPECT_EQ(modMenuVariables::cMessagePage, QStringLiteral("StartupGraphHelp"));
    EXPECT_EQ(modSettingsGeneral::iStartupChoice, 2);
    EXPECT_FALSE(w->TimerFormClose()->isActive());

    // The first close request only consumes the marker; its choice is stored.
    pressAt(w, centreOf(s->ChoiceButton(3)));
    EXPECT_TRUE(modMenuVariables::cMessagePage.isEmpty());
    EXPECT_EQ(modSettingsGeneral::iStartupChoice, 3);
    EXPECT_FALSE(w->TimerFormClose()->isActive());
    // Since the swallowed request did not close the page, the start-up does not count as finished
    // yet. The Return that follows is the second request and does close it.
    EXPECT_EQ(modGeneral::iStartup, 0);
    ret(s->ChoiceButton(3));
    EXPECT_TRUE(closesSoon(w));
}

TEST_F(SplashTest, GraphHelpPageClosesOnOkEscAndReturn)
{
    struct Case { const char* how; };
    // The first three ways must start the close timer. The last calls the key handler directly
    // with an ordinary letter, which must return false and leave the page open.
    for (const char* how : {"ok", "esc", "return", "other"}) {
        modMenuVariables::cMessagePage = QStringLiteral("StartupGraphHelp");
        QPointer<formXYMessages> m = formXYMessages::instance();
        m->show();
        PanelStartupGraphHelpx* help = m->PanelStartupGraphHelp();
        const QString h = QString::fromLatin1(how);
        if (h == QLatin1String("ok"))
            help->ButtonStartupGraphHelpOK()->click();
        else if (h == QLatin1String("esc"))
            esc(help->ButtonStartupGraphHelpOK());
        else if (h == QLatin1String("return"))
            ret(help);
        else
            EXPECT_FALSE(help->Event_KeyDown(QStringLiteral("a")));
        const bool closes = h != QLatin1String("other");
        EXPECT_EQ(m->TimerFormClose()->isActive(), closes) << how;
        if (closes)
            EXPECT_TRUE(App::WaitUntil([&] { return m.isNull() || !m->isVisible(); }, safetynet::kMs)) << how;
        // Closing the help page must leave the marker set, because the start-up page still has to
        // consume it.
        EXPECT_EQ(modMenuVariables::cMessagePage, QStringLiteral("StartupGraphHelp")) << how;
        // If the closed window has already deleted itself, the QPointer is null and this delete
        // does nothing.
        delete m;
    }
}

TEST_F(SplashTest, BringToFrontLiftsEachControlOnce)
{
    modSettingsGeneral::iStartupChoice = 1;
    formSplash* w = open(QStringLiteral("Startup"));
    PanelSplashStartupx* s = w->PanelSplashStartup();
    QWidget* box2 = s->ClickBox(2);
    w->myBringToFront(box2, s);
    EXPECT_EQ(w->ControlFront, box2);
    // The point belongs to both the help spot and click box 2, so finding the box there shows that
    // it was really lifted.
    EXPECT_EQ(w->childAt(QPoint(420, 137)), box2);
    // The same control again: nothing happens, even if another lies above it now.
    s->PictureBoxSplashStartupHelp()->raise();
    // The direct raise() bypassed myBringToFront, so ControlFront still names box 2 and this call
    // returns without restacking.
    w->myBringToFront(box2, s);
    EXPECT_EQ(w->childAt(QPoint(420, 137)), s->PictureBoxSplashStartupHelp());
    // Something that is not a control is left alone.
    w->myBringToFront(w->TimerAbout(), s);
    EXPECT_EQ(w->ControlFront, box2);
}

namespace {
// A scripted UI whose modal pages fail to show.
class FailingModalUi : public ScriptedUi {
public:
    // Throwing here puts the failure inside the page handler that opens the modal page, after it
    // has begun its work.
    void modal(QWidget*) override { throw std::runtime_error("no modal page"); }
};
} // namespace

TEST_F(SplashTest, AFailureInAPageHandlerIsReportedWithItsPlaceAndNeverLeavesTheHandler)
{
    FailingModalUi ui;
    modSettingsGeneral::iStartupChoice = 1;
    QPointer<formSplash> w = open(QStringLiteral("Startup"));
    ui.answer(2, QStringLiteral("formSplash: PictureBoxSplashStartupHelp_MouseDown"));
    // The exception has to be caught within the handler, since Qt does not support exceptions
    // passing through its event delivery. If it escaped, it would surface from this call and end
    // the test.
    pressAt(w, {420, 137});
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(modGeneral::cLocation, QStringLiteral("formSplash: PictureBoxSplashStartupHelp_MouseDown"));
    // Cancel asked for the close, which the help page's marker absorbed; the next one closes.
    EXPECT_TRUE(modMenuVariables::cMessagePage.isEmpty());
    // The marker is gone by now, so this Return is an ordinary close request.
    ret(w->PanelSplashStartup()->ChoiceButton(1));
    EXPECT_TRUE(closesSoon(w));
}
