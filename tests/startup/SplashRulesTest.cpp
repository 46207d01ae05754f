// The page window's rules without the window: the start-up choice as shown and
// as left, the links, and what keys and presses ask on each page.
#include <gtest/gtest.h>

#include "startup/SplashRules.h"
#include "support/QtPrinters.h"

using namespace splash;

// Pins down the page window's decisions as plain functions, so no window is opened. Tables cover
// both directions of the start-up setting, where one number carries the chosen entry and the state
// of a tick box: preparing splits it for display and leaving folds it back. Further tables cover
// page names and titles, then the action that a press or a key asks for on each page. A key goes
// through two steps, first reduced to a text and then turned into an action by page.
TEST(SplashRules, StartupPagePreparesTheStoredChoice)
{
    // A stored value above 10 is a choice with the box ticked: 12 gives choice 2, ticked. Exactly
    // 10 is an unticked choice, and 0 is shown as 1. The mark follows the choice for 1 to 3 and is
    // 0 for other choices, so 17 gives choice 7 with no mark.
    struct Case { int stored; int choice; bool ticked; int mark; };
    const Case cases[] = {
        {0, 1, false, 1},  {1, 1, false, 1},   {2, 2, false, 2},  {3, 3, false, 3},
        {7, 7, false, 0},  {10, 10, false, 0}, {11, 1, true, 1},  {12, 2, true, 2},
        {13, 3, true, 3},  {17, 7, true, 0},   {-1, -1, false, 0}, {20, 10, true, 0},
    };
    for (const Case& c : cases) {
        const StartupView v = PrepareStartup(c.stored);
        EXPECT_EQ(v.choice, c.choice) << c.stored;
        EXPECT_EQ(v.ticked, c.ticked) << c.stored;
        EXPECT_EQ(v.mark, c.mark) << c.stored;
    }
}

TEST(SplashRules, LeavingTheStartupPageFoldsTheBoxIntoTheChoice)
{
    // Ticked adds 10 to a value below 10, so 3 becomes 13 and -1 becomes 9. Unticked takes 10 off
    // a value above 10, so 13 becomes 3. Because 10 itself is left alone and a folded value is not
    // folded again, a repeated close is harmless.
    struct Case { int choice; bool ticked; int stored; };
    const Case cases[] = {
        {1, true, 11}, {2, true, 12}, {3, true, 13}, {13, true, 13}, {10, true, 10}, {7, true, 17}, {-1, true, 9},
        {1, false, 1}, {3, false, 3}, {13, false, 3}, {10, false, 10}, {17, false, 7}, {-1, false, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FoldStartupChoice(c.choice, c.ticked), c.stored) << c.choice << " " << c.ticked;
    // A second close before the timer fires changes nothing more.
    for (int v : {0, 1, 2, 3, 10, 11, 12, 13})
        for (bool ticked : {false, true})
            EXPECT_EQ(FoldStartupChoice(FoldStartupChoice(v, ticked), ticked), FoldStartupChoice(v, ticked));
}

TEST(SplashRules, PageNamesAreWholeAndExact)
{
    EXPECT_EQ(PageByName(QStringLiteral("About")), Page::About);
    EXPECT_EQ(PageByName(QStringLiteral("Rotate")), Page::Rotate);
    EXPECT_EQ(PageByName(QStringLiteral("Startup")), Page::Startup);
    // Near misses with a space, another case, a cut-off name or extra text give no page instead of
    // the closest one.
    for (const char* bad : {"", "About ", " About", "about", "Cust", "StartupGraphHelp"})
        EXPECT_EQ(PageByName(QString::fromLatin1(bad)), Page::None) << bad;
    // Each call leaves the other product name empty, so a title taking its name from the wrong
    // argument would fail.
    EXPECT_EQ(PageTitle(Page::Help, QStringLiteral("ZIDEZOZ gel"), {}), QStringLiteral("ZIDEZOZ gel Help"));
    EXPECT_EQ(PageTitle(Page::Startup, {}, QStringLiteral("ZIDEZOZ gel")), QStringLiteral("Welcome to ZIDEZOZ gel"));
}

TEST(SplashRules, LinksIncludeTheirEdgesAndNothingBeyond)
{
    // Corner points and their neighbours one pixel out fix the link areas: x 53 to 138 and y 262
    // to 294 for accuracy, x 200 to 378 and y 128 to 144 for adjusting. A press elsewhere closes
    // the page, except on the start-up page, where it does nothing.
    struct Case { Page page; QPoint at; Action action; };
    const Case cases[] = {
        {Page::About, {53, 262}, Action::Accuracy},       {Page::Customer, {138, 294}, Action::Accuracy},
        {Page::About, {52, 262}, Action::Close},          {Page::Customer, {138, 295}, Action::Close},
        {Page::About, {139, 280}, Action::Close},         {Page::About, {100, 261}, Action::Close},
        {Page::Adjust, {200, 128}, Action::AdjustAndClose}, {Page::Adjust, {378, 144}, Action::AdjustAndClose},
        {Page::Adjust, {199, 128}, Action::Close},        {Page::Adjust, {379, 144}, Action::Close},
        {Page::Adjust, {200, 145}, Action::Close},        {Page::Adjust, {60, 270}, Action::Close},
        {Page::Help, {100, 280}, Action::Close},          {Page::Rotate, {200, 130}, Action::Close},
        {Page::Startup, {500, 300}, Action::Nothing},     {Page::None, {10, 10}, Action::Close},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PressAction(c.page, c.at), c.action) << int(c.page) << " " << c.at.x() << "," << c.at.y();
}

TEST(SplashRules, OnlyEscAndTheMainReturnKeyAct)
{
    const QString esc(QChar(27)), ret(QChar(13));
    EXPECT_EQ(KeyText(Qt::Key_Escape, esc), esc);
    EXPECT_EQ(KeyText(Qt::Key_Return, ret), ret);
    // The character alone is not enough: the keypad's Enter also sends 13, and Ctrl with the left
    // bracket sends 27, yet both must be ignored.
    EXPECT_TRUE(KeyText(Qt::Key_Enter, ret).isEmpty());
    EXPECT_TRUE(KeyText(Qt::Key_BracketLeft, esc).isEmpty());
    EXPECT_TRUE(KeyText(Qt::Key_Left, {}).isEmpty());
    EXPECT_EQ(KeyText(Qt::Key_A, QStringLiteral("a")), QStringLiteral("a"));

    // Esc on the start-up page has an action of its own, while Return closes there as on the other
    // pages. An empty text, which is what ignored keys are reduced to, leads to no action.
    struct Case { Page page; QString key; Action action; };
    const Case cases[] = {
        {Page::About, esc, Action::Close},          {Page::Adjust, ret, Action::Close},
        {Page::Startup, esc, Action::StayAndClose}, {Page::Startup, ret, Action::Close},
        {Page::Startup, QStringLiteral(" "), Action::Nothing}, {Page::Help, QStringLiteral("a"), Action::Nothing},
        {Page::About, QString(), Action::Nothing},  {Page::None, esc, Action::Close},
        {Page::None, ret, Action::Close},           {Page::None, QStringLiteral("x"), Action::Nothing},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeyAction(c.page, c.key), c.action) << int(c.page) << " " << c.key.toStdString();
}
