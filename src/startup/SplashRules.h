// The page window's rules as plain data and small functions: which pages exist,
// what their titles and pictures are, what a key or a press does on each page,
// and how the start-up choice is shown and folded back when the page is left.
#pragma once

#include <QPixmap>
#include <QPoint>
#include <QString>

namespace splash {

enum class Page { None, About, Help, Other, Customer, Scan, Adjust, Rotate, Startup };

// The page named exactly so; None for any other name (the empty one included).
Page PageByName(const QString& name);
// The window title of a page. mainTitle is the main window's title (page Help).
QString PageTitle(Page page, const QString& mainTitle, const QString& productName);
// The backdrop picture of a page, from its getter; null for None.
QPixmap PagePicture(Page page);

// What a key or a press asks of the window.
enum class Action {
    Nothing,
    Close,         // CloseFormSplash
    StayAndClose,  // store 3 (stay in the main window), then CloseFormSplash
    Accuracy,      // ShowAccuracyInfo, the page stays
    AdjustAndClose // modGeneral::iVariable = 1, then CloseFormSplash
};

// The key string the window's routines receive: Esc is character 27, the main
// Return key character 13; the keypad's Enter and every other key never give
// either of the two (a key without text gives the empty string).
QString KeyText(int qtKey, const QString& text);

// Links drawn into the page pictures, bounds inclusive.
bool OnAccuracyLink(QPoint at);
bool OnAdjustLink(QPoint at);

// Esc and Return act; a window showing no page closes on either.
Action KeyAction(Page shown, const QString& key);
// A press in window coordinates. A window showing no page closes on a press.
Action PressAction(Page shown, QPoint at);

// The start-up page as prepared from the stored choice.
struct StartupView {
    int choice = 0;      // the value the page works with from now on
    bool ticked = false; // the skip-next-time box
    int mark = 0;        // the check mark and focused button, 1..3; 0 none
};
StartupView PrepareStartup(int stored);
// The choice stored when the start-up page is left with the box as given.
int FoldStartupChoice(int choice, bool ticked);

} // namespace splash
