// The page window's rules: page table, links, keys, presses and the start-up choice.
#include "startup/SplashRules.h"

#include "resources/Pictures.h"

namespace splash {

namespace {

// Holds the getter instead of the pixmap, so setting up the table loads no picture. Pixmaps need a
// running GUI application, which static data cannot count on.
struct PageRow {
    const char* name;
    Page page;
    QPixmap (*picture)();
};

// Tested in this order; the first equal name wins.
const PageRow kPages[] = {
    {"About", Page::About, &Pictures::splashZidezozgel},   {"Help", Page::Help, &Pictures::splashHelp},
    {"Other", Page::Other, &Pictures::splashOther},        {"Customer", Page::Customer, &Pictures::splashCustPlxg},
    {"Scan", Page::Scan, &Pictures::splashScanPlxg},       {"Adjust", Page::Adjust, &Pictures::splashAdjust},
    {"Rotate", Page::Rotate, &Pictures::splashGelRotate},  {"Startup", Page::Startup, &Pictures::splashStartupPlxg},
};

// Both ends count as inside.
bool within(int v, int from, int to) { return v >= from && v <= to; }

} // namespace

// The match is exact and case-sensitive: "Help" is found, "help" gives Page::None.
Page PageByName(const QString& name)
{
    for (const PageRow& row : kPages)
        if (name == QLatin1String(row.name))
            return row.page;
    return Page::None;
}

QString PageTitle(Page page, const QString& mainTitle, const QString& productName)
{
    switch (page) {
    case Page::About: return QStringLiteral("About ZIDEZOZ gel");
    case Page::Help: return mainTitle + QStringLiteral(" Help");
    case Page::Other: return QStringLiteral("Other Products");
    case Page::Customer: return QStringLiteral("ZIDEZOZ gel Customer Support");
    case Page::Scan: return QStringLiteral("Scan / Modify Image");
    case Page::Adjust: return QStringLiteral("Adjust X Data Spacing");
    case Page::Rotate: return QStringLiteral("Rotate Image");
    case Page::Startup: return QStringLiteral("Welcome to ") + productName;
    case Page::None: return {};
    }
    return {};
}

// Calls only the matching row's getter, so other pictures stay unloaded. A page without a row,
// such as Page::None, gives a null pixmap.
QPixmap PagePicture(Page page)
{
    for (const PageRow& row : kPages)
        if (row.page == page)
            return row.picture();
    return {};
}

// Reduces a key to the text KeyAction tests. Return gives character 13, whereas keypad Enter,
// whose text is also 13, gives an empty string and so leads to Action::Nothing.
QString KeyText(int qtKey, const QString& text)
{
    if (qtKey == Qt::Key_Escape)
        return QString(QChar(27));
    if (qtKey == Qt::Key_Return)
        return QString(QChar(13));
    // Keypad Enter and Ctrl+[ / Ctrl+M carry the same characters: they are not the two keys.
    if (!text.isEmpty() && (text.at(0).unicode() == 27 || text.at(0).unicode() == 13))
        return {};
    return text;
}

// Edges are included: (53, 262) and (138, 294) hit the link, (139, 262) does not.
bool OnAccuracyLink(QPoint at) { return within(at.x(), 53, 138) && within(at.y(), 262, 294); }
bool OnAdjustLink(QPoint at) { return within(at.x(), 200, 378) && within(at.y(), 128, 144); }

// Only Esc and Return act. On the start-up page Esc gives StayAndClose while Return gives Close;
// on the other pages both give Close.
Action KeyAction(Page shown, const QString& key)
{
    const int code = key.isEmpty() ? 0 : key.at(0).unicode();
    if (code != 27 && code != 13)
        return Action::Nothing;
    if (shown == Page::Startup && code == 27)
        return Action::StayAndClose;
    // With no page shown (a page that failed to build) the window must still be left.
    return Action::Close;
}

Action PressAction(Page shown, QPoint at)
{
    switch (shown) {
    case Page::Help:
    case Page::Other:
    case Page::Scan:
    case Page::Rotate:
        return Action::Close;
    case Page::About:
    case Page::Customer:
        return OnAccuracyLink(at) ? Action::Accuracy : Action::Close;
    case Page::Adjust:
        return OnAdjustLink(at) ? Action::AdjustAndClose : Action::Close;
    // Presses on this page's buttons and boxes are handled by the panel's own event filter, so a
    // press elsewhere must not close the window.
    case Page::Startup:
        return Action::Nothing;
    case Page::None:
        return Action::Close;
    }
    return Action::Nothing;
}

// Splits the stored number into choice and tick, where more than 10 means ticked: 12 becomes
// choice 2, ticked, mark 2. A stored 0 becomes choice 1, and a choice outside 1 to 3, such as 7,
// sets no mark.
StartupView PrepareStartup(int stored)
{
    StartupView v;
    v.choice = stored;
    if (v.choice > 10) {
        v.choice -= 10;
        v.ticked = true;
    }
    if (v.choice == 0)
        v.choice = 1;
    if (v.choice >= 1 && v.choice <= 3)
        v.mark = v.choice;
    return v;
}

// Reverses the split in PrepareStartup: 2 with the tick gives 12, and 12 without it gives 2. The
// range tests keep a repeated call from adding or subtracting twice, so 12 with the tick stays 12.
int FoldStartupChoice(int choice, bool ticked)
{
    if (ticked && choice < 10)
        choice += 10;
    if (!ticked && choice > 10)
        choice -= 10;
    return choice;
}

} // namespace splash
