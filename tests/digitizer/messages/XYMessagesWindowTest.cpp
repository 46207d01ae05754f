// The message window: the page table, opening and closing, keys, errors in a set-up.
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <cmath>

#include "XYMessagesTest.h"
#include "common/modXY.h"
#include "widgets/PageWidgets.h"
#include "digitizer/messages/PanelXYBarx.h"
#include "digitizer/messages/PanelXYShowMex.h"
#include "digitizer/messages/PanelXYTiltx.h"
#include "startup/PanelStartupGraphHelpx.h"

namespace {

// These tests cover what the message window does for whichever page it shows. A table lists the
// expected frame of each page, and one test opens them in turn and compares size, title, panel,
// buttons and focus. The others follow the window's life: opening resets the answers, an unknown
// name or a failed set-up can end it before it is shown, and closing is deferred to the event
// loop. Because of that delay the tests wait for the close before they read the return flag or
// open the next page.
struct PageRow {
    const char* page;
    const char* panel;
    const char* title;
    int w, h;
    // A null here or in cancel means the page must have no such button.
    const char* def;
    const char* cancel;
    // Null leaves the focus unchecked; it does not demand that nothing has it.
    const char* focus;
};

// Some panels serve two pages, such as XYTilt and XYTiltPolar, and differ only in the title. Where
// the default and cancel buttons are the same, Return and Esc do the same thing. XYAccept has
// neither, so its panel handles the keys itself.
const PageRow kPages[] = {
    {"XYSetColors", "PanelXYSetColors", "Set Screen Colors", 323, 352, "ButtonXYSetColorsOK", "ButtonXYSetColorsOK", nullptr},
    {"XYSlideIcons", "PanelXYSlideIcons", "Slide Setup Icons", 172, 215, "ButtonXYSlideIconsDone", "ButtonXYSlideIconsDone",
     nullptr},
    {"XYBeginEnd", "PanelXYBeginEnd", "Begin/End Vertical Axis Warning", 472, 456, "ButtonXYBeginEndReturn",
     "ButtonXYBeginEndIgnore", nullptr},
    {"XYTilt", "PanelXYTilt", "Tilt Correction", 371, 449, "ButtonXYTiltCorrect", "ButtonXYTiltReturn", nullptr},
    {"XYTiltPolar", "PanelXYTilt", "Polar Tilt Correction", 371, 449, "ButtonXYTiltCorrect", "ButtonXYTiltReturn", nullptr},
    {"XYBar", "PanelXYBar", "Bar Graph Conversion", 250, 349, "ButtonXYBarOK", "ButtonXYBarCancel", "TextBoxXYBar1"},
    {"XYAccept", "PanelXYAccept", "Accept Digitized Data", 395, 435, nullptr, nullptr, "ButtonXYAccept1"},
    {"XYShowMe", "PanelXYShowMe", "Show Me", 473, 259, "ButtonXYShowMeOK", "ButtonXYShowMeCancel", nullptr},
    {"GraphSetColors", "PanelGraphSetColors", "Set Graph Colors", 523, 400, "ButtonGraphSetColorsOK",
     "ButtonGraphSetColorsOK", nullptr},
    {"GraphInsert", "PanelGraphInsertEdit", "Insert Data Point", 182, 190, "ButtonGraphInsertEditOK",
     "ButtonGraphInsertEditCancel", "TextBoxInsertEdit1"},
    {"GraphEdit", "PanelGraphInsertEdit", "Edit Data Point", 182, 190, "ButtonGraphInsertEditOK",
     "ButtonGraphInsertEditCancel", "TextBoxInsertEdit1"},
    {"GraphSort", "PanelGraphSort", "Sort X Data", 172, 128, "ButtonGraphSortOK", "ButtonGraphSortCancel", nullptr},
    {"GraphScale", "PanelGraphScale", "Set Scale", 231, 285, "ButtonGraphScaleOK", "ButtonGraphScaleCancel", "TextBoxScale1"},
    {"GraphAdjust", "PanelGraphAdjust", "Adjust X Spacing", 225, 345, "ButtonGraphAdjustOK", "ButtonGraphAdjustCancel",
     "TextBoxAdjust1"},
    {"GraphSmoothDeriv", "PanelGraphSmoothDeriv", "Smooth Data", 281, 270, "ButtonGraphSmoothDerivOK",
     "ButtonGraphSmoothDerivCancel", nullptr},
    {"GraphLeast", "PanelGraphLeast", "Least Squares Fit", 184, 138, "ButtonGraphLeastOK", "ButtonGraphLeastCancel", nullptr},
    {"StartupGraphHelp", "PanelStartupGraphHelp", "Graph Digitizing", 517, 280, "ButtonStartupGraphHelpOK",
     "ButtonStartupGraphHelpOK", nullptr},
};

// A null object gives an empty name, so a missing button compares equal to a null entry in the
// table.
QString nameOf(const QObject* o) { return o ? o->objectName() : QString(); }

} // namespace

// Each page is shown for real, since the focus can only be checked in an active window.
TEST_F(XYMessagesTest, EveryPageOpensWithItsFrame)
{
    for (const PageRow& r : kPages) {
        SCOPED_TRACE(r.page);
        formXYMessages* w = openShown(QString::fromLatin1(r.page));
        EXPECT_EQ(w->size(), QSize(r.w, r.h));
        EXPECT_EQ(w->minimumSize(), w->maximumSize()) << "fixed size";
        EXPECT_EQ(w->windowTitle(), QString::fromLatin1(r.title));
        EXPECT_TRUE(w->isModal());
        EXPECT_FALSE(w->windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_TRUE(w->findChildren<QMenuBar*>().isEmpty());
        QStringList shown;
        // Only direct children are looked at, as the controls inside a panel are not hidden one by
        // one. A second name in the list means a panel or a design label was left showing.
        for (QWidget* c : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!c->isHidden())
                shown << c->objectName();
        EXPECT_EQ(shown, QStringList{QString::fromLatin1(r.panel)}) << "one panel, no design label";
        QWidget* panel = w->findChild<QWidget*>(QString::fromLatin1(r.panel));
        // The panel must fill the window exactly, so its size is the same as the window's.
        EXPECT_EQ(panel->geometry(), QRect(0, 0, r.w, r.h));
        EXPECT_EQ(nameOf(w->defaultButton()), QString::fromLatin1(r.def ? r.def : ""));
        EXPECT_EQ(nameOf(w->cancelButton()), QString::fromLatin1(r.cancel ? r.cancel : ""));
        if (r.def)
            EXPECT_TRUE(w->defaultButton()->isDefault());
        if (r.focus)
            EXPECT_EQ(nameOf(QApplication::focusWidget()), QString::fromLatin1(r.focus));
        EXPECT_FALSE(w->TimerFormClose()->isActive());
        delete w;
    }
}

// The values set here are all different from 0, so each check shows whether opening changed them.
// The cancel flag and the first return flag are cleared, but the second return flag keeps its 7.
TEST_F(XYMessagesTest, OpeningResetsTheAnswersAndTheTiltPage)
{
    modGeneral::iCancelFlag = 1;
    modGeneral::iMessageReturnFlag1 = 5;
    modGeneral::iMessageReturnFlag2 = 7;
    formXYMessages* w = open(QStringLiteral("XYShowMe"));
    EXPECT_EQ(modGeneral::iCancelFlag, 0);
    EXPECT_EQ(modGeneral::iMessageReturnFlag1, 0);
    EXPECT_EQ(modGeneral::iMessageReturnFlag2, 7);
    EXPECT_EQ(w->iLocalExit, 0);
    EXPECT_EQ(w->xyTiltPen.PenColor, QColor(0, 0, 255));
    EXPECT_EQ(w->xyTiltPen.PenWidth, 1);
    EXPECT_EQ(w->ptHotSpotIconRTheta1, (ModGlobalStructures::PointStructure{19, 0}));
    // The tilt labels are cleared even though a different page is being opened.
    EXPECT_TRUE(w->PanelXYTilt()->LabelXYTilt3()->text().isEmpty());
    EXPECT_TRUE(w->PanelXYTilt()->LabelXYTilt4()->text().isEmpty());
    EXPECT_EQ(w->DesignLabel("LabelXYTilt0")->text(), QStringLiteral("XYTilt\r371,449"));
}

// A page name has to match in full and in case: "xytilt" and "XYTiltPolarX" are as unknown as the
// empty name.
TEST_F(XYMessagesTest, UnknownOrEmptyNamesCloseWithoutShowing)
{
    QWidget parent;
    parent.setGeometry(100, 100, 600, 400);
    for (const char* page : {"", "NoSuchPage", "xytilt", "XYTiltPolarX"}) {
        SCOPED_TRACE(page);
        modGeneral::iMessageReturnFlag1 = 9;
        // A QPointer becomes null when the window is deleted, so it can be checked after the
        // close.
        QPointer<formXYMessages> w = open(QString::fromLatin1(page));
        // The window does exist for a moment: opening returns it with its close already scheduled,
        // and the event loop then removes it.
        EXPECT_TRUE(w->TimerFormClose()->isActive());
        EXPECT_EQ(w->iLocalExit, 1);
        EXPECT_TRUE(waitClosed());
        EXPECT_TRUE(w.isNull());
        // The 9 is gone, so an opener that reads the flag after a failed opening sees no old
        // answer.
        EXPECT_EQ(modGeneral::iMessageReturnFlag1, 0);
        // The opener's show finds nothing left to show.
        formXYMessages::ShowModalOver(&parent);
        EXPECT_TRUE(script.log().empty());
    }
}

// The second request comes while the first is still pending. It must neither delete the window a
// second time nor close the one opened afterwards.
TEST_F(XYMessagesTest, TwoCloseRequestsCloseOnce)
{
    QPointer<formXYMessages> w = openShown(QStringLiteral("XYShowMe"));
    int destroyed = 0;
    // Counts deletions, which a null pointer alone could not tell apart.
    QObject::connect(w, &QObject::destroyed, [&] { ++destroyed; });
    w->CloseFormXYMessages();
    w->CloseFormXYMessages();
    EXPECT_TRUE(w->isVisible()) << "the close waits for the event loop";
    EXPECT_TRUE(waitClosed());
    EXPECT_EQ(destroyed, 1);
    // A fresh window comes back in its design state.
    formXYMessages* again = open(QStringLiteral("XYTilt"));
    EXPECT_NE(again, nullptr);
    EXPECT_EQ(again->iLocalExit, 0);
}

// Closing through the window system has to give the same flag as Esc. What that flag is depends on
// the page: Esc returns 2 from XYShowMe but 0 from XYBeginEnd.
TEST_F(XYMessagesTest, ReturnAndEscPressTheFlaggedButtonsAndWindowCloseCountsAsCancel)
{
    struct Case {
        const char* page;
        // 0 in the rows that close the window instead of pressing a key.
        int k;
        bool windowClose;
        int flag1, warning;
    };
    const Case cases[] = {
        {"XYBeginEnd", Qt::Key_Return, false, 2, 0}, {"XYBeginEnd", Qt::Key_Escape, false, 0, 0},
        {"XYBeginEnd", 0, true, 0, 0},              {"XYShowMe", Qt::Key_Return, false, 1, 0},
        {"XYShowMe", Qt::Key_Escape, false, 2, 0},  {"XYShowMe", 0, true, 2, 0},
        {"XYTilt", Qt::Key_Escape, false, 2, 0},   {"GraphLeast", Qt::Key_Escape, false, 0, 0},
        {"GraphLeast", Qt::Key_Return, false, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " " + std::to_string(c.k));
        modGeneral::iWarningTemp7 = 0;
        formXYMessages* w = openShown(QString::fromLatin1(c.page));
        // Cleared after opening, so the flag checked below can only come from the key or the
        // close.
        modGeneral::iMessageReturnFlag1 = 0;
        if (c.windowClose)
            w->close();
        else
            keyToWindow(c.k);
        EXPECT_TRUE(waitClosed());
        EXPECT_EQ(modGeneral::iMessageReturnFlag1, c.flag1);
        EXPECT_EQ(modGeneral::iWarningTemp7, c.warning);
    }
}

// Checks the whole path an opener takes: prepare the page, show it modally over a parent, and read
// the answer afterwards.
TEST_F(XYMessagesTest, ShownThroughTheSeamAndAnsweredByItsButtons)
{
    QWidget parent;
    parent.setGeometry(100, 100, 800, 600);
    // Has to be registered before the modal show, because it runs while the page is up and gives
    // the answer from there.
    script.onModal([](QWidget* page) {
        auto* w = qobject_cast<formXYMessages*>(page);
        ASSERT_TRUE(w);
        // The page is centred over its parent, and integer division drops the half pixel: 100 +
        // 327 / 2 = 263 and 100 + 341 / 2 = 270.
        EXPECT_EQ(w->geometry().topLeft(), QPoint(100 + (800 - 473) / 2, 100 + (600 - 259) / 2));
        w->PanelXYShowMe()->ButtonXYShowMeOK()->click();
    });
    open(QStringLiteral("XYShowMe"));
    formXYMessages::ShowModalOver(&parent);
    // The scripted show closes a page still open when the script ends: that close only
    // finishes the one the page asked for and never presses Cancel over the answer.
    EXPECT_TRUE(waitClosed());
    EXPECT_EQ(modGeneral::iMessageReturnFlag1, 1);
}

// An error during the set-up is reported under the location of the dispatching method. Reply 4
// retries and leaves the window open, while reply 2 cancels and closes it.
TEST_F(XYMessagesTest, SetUpErrorReportsWithTheDispatchLocation)
{
    modXY::iXYNum = 200000; // beyond the data arrays: the bar set-up fails
    // Queued before opening, because the error is raised while the page is being set up.
    script.answer(4, QStringLiteral("formXYMessages: ShowXYMessage"));
    formXYMessages* w = open(QStringLiteral("XYBar"));
    EXPECT_EQ(modGeneral::cLocation, QStringLiteral("formXYMessages: ShowXYMessage"));
    EXPECT_TRUE(staysOpen()) << "Retry leaves the page as far as it was set up";
    // The title is set before the failing step and the panel is shown only after it, so the window
    // has its title but no visible panel.
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Bar Graph Conversion"));
    EXPECT_TRUE(w->PanelXYBar()->isHidden());
    delete w;

    script.answer(2, QStringLiteral("formXYMessages: ShowXYMessage"));
    QWidget parent;
    // The point count is still too large, so the set-up fails again, this time with Cancel as the
    // reply.
    open(QStringLiteral("XYBar"));
    EXPECT_TRUE(waitClosed()) << "Cancel closes the window";
    formXYMessages::ShowModalOver(&parent);
    // The error message is in the log as well, so only modal shows are looked for. None may be
    // there, as the window was gone before it could be shown.
    EXPECT_TRUE(std::none_of(script.log().begin(), script.log().end(),
                             [](const ScriptedUi::Request& r) { return r.kind == ScriptedUi::Kind::Modal; }));
}

TEST_F(XYMessagesTest, StartupGraphHelpClosesOnOkReturnAndEscOnly)
{
    formXYMessages* w = openShown(QStringLiteral("StartupGraphHelp"));
    PanelStartupGraphHelpx* p = w->PanelStartupGraphHelp();
    // False means the key was not handled, so a letter does not close the page.
    EXPECT_FALSE(p->Event_KeyDown(QStringLiteral("a")));
    EXPECT_TRUE(staysOpen());
    EXPECT_TRUE(p->LabelStartupGraphHelp()->text().contains(QStringLiteral("analyzing gels")));
    for (int k : {Qt::Key_Escape, Qt::Key_Return}) {
        formXYMessages* page = openShown(QStringLiteral("StartupGraphHelp"));
        // The key goes straight to the panel and not to the focused control, so the panel itself
        // has to react to it.
        key(page->PanelStartupGraphHelp(), k);
        EXPECT_TRUE(waitClosed());
        // Closing leaves the page name as it was, so the caller can still tell which page was
        // shown.
        EXPECT_EQ(modMenuVariables::cMessagePage, QStringLiteral("StartupGraphHelp"));
    }
}

// Input that cannot be converted gives 0 without a message, so a caller cannot tell it from a
// typed 0.
TEST_F(XYMessagesTest, TheWindowsCheckedConversions)
{
    formXYMessages* w = open(QStringLiteral("XYShowMe"));
    EXPECT_EQ(w->myCStr(QString()), QString());
    EXPECT_EQ(w->myCStr(QStringLiteral("word")), QStringLiteral("word"));
    EXPECT_EQ(w->myCStr(1.5), QStringLiteral("1.5"));
    // Text that is a number is rewritten in its standard form, while other text such as "word"
    // passes unchanged.
    EXPECT_EQ(w->myCStr(QStringLiteral("1.50")), w->myCStr(QStringLiteral("1.5")));
    EXPECT_EQ(w->myCInt(QStringLiteral("2.4")), 2);
    EXPECT_EQ(w->myCInt(QStringLiteral("2.6")), 3);
    // Both ends of the 32-bit range count as out of range and give 0; 2147483646 is the largest
    // value that still comes through.
    EXPECT_EQ(w->myCInt(2147483647.0), 0);
    EXPECT_EQ(w->myCInt(2147483646.0), 2147483646);
    EXPECT_EQ(w->myCInt(-2147483648.0), 0);
    EXPECT_EQ(w->myCSng(QStringLiteral("abc")), 0.0f);
    EXPECT_EQ(w->myCSng(QStringLiteral("1e39")), 0.0f);  // beyond single range: no number
    EXPECT_EQ(w->myCSng(QStringLiteral("4e1")), 40.0f);
    // The number format applies in both directions: 1.5 is written as "1,5", and "2,5" is read as
    // 2.5.
    modGeneral::iNumberFormat = 1;
    EXPECT_EQ(w->myCStr(1.5), QStringLiteral("1,5"));
    EXPECT_EQ(w->myCSng(QStringLiteral("2,5")), 2.5f);
    EXPECT_TRUE(script.messages().empty());
}
