// Least working forms of the tutorial window's steps for the digitizing window
// until the tutorial's texts and Show Me moves are built: the step is recorded as
// the current action and, for the next icon to place, named after that icon, with
// the guide arrow pointing at it.
#include <QLabel>

#include "common/modXY.h"
#include "digitizer/formXY.h"
#include "startup/formFloating.h"

// Picks the next setup icon by walking a fixed order and taking the first one that is not hidden
// and whose stored position is still (0, 0). The position globals are read at each call, so
// calling again with an empty step after an icon is placed moves on to the next. A named step, or
// a missing digitizing window, skips the search and the arrow.
void formFloating::ShowTutorialMessageXY(const QString& step)
{
    cStepsShownXY.append(step);
    cTutorialAction = step;
    LabelDemoTutorial()->clear();
    if (!step.isEmpty() || !formXY::exists()) {
        TestButtonShowMeXY();
        return;
    }
    formXY* w = formXY::instanceUnopened();
    struct Candidate { const char* name; QWidget* icon; int x, y; };
    // Color and Data share one position pair, so placing either icon settles both entries.
    const Candidate order[] = {
        {"Color", w->IconColor(), modXY::iXPosColor, modXY::iYPosColor},
        {"Data", w->IconData(), modXY::iXPosColor, modXY::iYPosColor},
        {"Grid", w->IconGrid(), modXY::iXPosColorGrid, modXY::iYPosColorGrid},
        {"Xmin", w->IconXmin(), modXY::iXPosXmin, modXY::iYPosXmin}, {"Xmax", w->IconXmax(), modXY::iXPosXmax, modXY::iYPosXmax},
        {"Ymin", w->IconYmin(), modXY::iXPosYmin, modXY::iYPosYmin}, {"Ymax", w->IconYmax(), modXY::iXPosYmax, modXY::iYPosYmax},
        {"Origin", w->IconOrigin(), modXY::iXPosOrigin, modXY::iYPosOrigin},
        {"RTheta1", w->IconRTheta1(), modXY::iXPosRTheta1, modXY::iYPosRTheta1},
        {"RTheta2", w->IconRTheta2(), modXY::iXPosRTheta2, modXY::iYPosRTheta2},
        {"ULim", w->IconULim(), modXY::iXPosULim, modXY::iYPosULim}, {"LLim", w->IconLLim(), modXY::iXPosLLim, modXY::iYPosLLim},
        {"Flat", w->IconFlat(), modXY::iXPosFlat, modXY::iYPosFlat},
        {"FlatGrid", w->IconFlatGrid(), modXY::iXPosFlatGrid, modXY::iYPosFlatGrid},
        {"LLeft", w->IconLLeft(), modXY::iXPosLLeft, modXY::iYPosLLeft},
        {"URight", w->IconURight(), modXY::iXPosURight, modXY::iYPosURight},
        {"Begin", w->IconBegin(), modXY::iXPosBegin, modXY::iYPosBegin}, {"End", w->IconEnd(), modXY::iXPosEnd, modXY::iYPosEnd},
        {"Divider", w->IconDivider(), modXY::iXPosDivider, modXY::iYPosDivider},
    };
    // Both coordinates must be zero: an icon at (120, 0) counts as placed.
    for (const Candidate& c : order)
        if (!c.icon->isHidden() && c.x == 0 && c.y == 0) {
            cTutorialAction = QString::fromLatin1(c.name);
            TestButtonShowMeXY();
            ShowDemoArrowXY(c.icon, 0);
            return;
        }
    TestButtonShowMeXY();
}

// Does nothing without a digitizing window or an icon, and never opens the window itself.
void formFloating::ShowDemoArrowXY(QWidget* icon, int dy)
{
    if (!formXY::exists() || !icon)
        return;
    formXY* w = formXY::instanceUnopened();
    QWidget* arrow = w->ImageDemoArrow();
    const QRect at = rootRect(w->Client(), icon);
    // An icon 35 wide and 20 high at (100, 60) puts the arrow at left 100 + 35 / 1.75 = 120 and
    // top 60 - 20 = 40 when dy is 0.
    setRootGeometry(w->Client(), arrow,
                    QRect(at.left() + int(myCInt(at.width() / 1.75)), at.top() - at.height() + dy, arrow->width(),
                          arrow->height()));
    arrow->setVisible(true);
    if (arrow != w->ControlFront)
        w->myBringToFront(arrow, arrow->parentWidget(), 0);
}
