// Least working forms of the tutorial window's steps for the digitizing window
// until the tutorial's texts and Show Me moves are built: the step is recorded
// and, for the next icon to place, the guide arrow points at it.
#include "common/modXY.h"
#include "digitizer/formXY.h"
#include "startup/formFloating.h"

void formFloating::ShowTutorialMessageXY(const QString& step)
{
    cStepsShownXY.append(step);
    if (!step.isEmpty() || !formXY::exists())
        return;
    formXY* w = formXY::instanceUnopened();
    struct Candidate { QWidget* icon; int x, y; };
    const Candidate order[] = {
        {w->IconColor(), modXY::iXPosColor, modXY::iYPosColor},
        {w->IconData(), modXY::iXPosColor, modXY::iYPosColor},
        {w->IconGrid(), modXY::iXPosColorGrid, modXY::iYPosColorGrid},
        {w->IconXmin(), modXY::iXPosXmin, modXY::iYPosXmin}, {w->IconXmax(), modXY::iXPosXmax, modXY::iYPosXmax},
        {w->IconYmin(), modXY::iXPosYmin, modXY::iYPosYmin}, {w->IconYmax(), modXY::iXPosYmax, modXY::iYPosYmax},
        {w->IconOrigin(), modXY::iXPosOrigin, modXY::iYPosOrigin},
        {w->IconRTheta1(), modXY::iXPosRTheta1, modXY::iYPosRTheta1},
        {w->IconRTheta2(), modXY::iXPosRTheta2, modXY::iYPosRTheta2},
        {w->IconULim(), modXY::iXPosULim, modXY::iYPosULim}, {w->IconLLim(), modXY::iXPosLLim, modXY::iYPosLLim},
        {w->IconFlat(), modXY::iXPosFlat, modXY::iYPosFlat},
        {w->IconFlatGrid(), modXY::iXPosFlatGrid, modXY::iYPosFlatGrid},
        {w->IconLLeft(), modXY::iXPosLLeft, modXY::iYPosLLeft},
        {w->IconURight(), modXY::iXPosURight, modXY::iYPosURight},
        {w->IconBegin(), modXY::iXPosBegin, modXY::iYPosBegin}, {w->IconEnd(), modXY::iXPosEnd, modXY::iYPosEnd},
        {w->IconDivider(), modXY::iXPosDivider, modXY::iYPosDivider},
    };
    for (const Candidate& c : order)
        if (!c.icon->isHidden() && c.x == 0 && c.y == 0) {
            ShowDemoArrowXY(c.icon, 0);
            return;
        }
}

void formFloating::ShowDemoArrowXY(QWidget* icon, int dy)
{
    if (!formXY::exists() || !icon)
        return;
    formXY* w = formXY::instanceUnopened();
    QWidget* arrow = w->ImageDemoArrow();
    const QRect at = rootRect(w->Client(), icon);
    setRootGeometry(w->Client(), arrow,
                    QRect(at.left() + int(myCInt(at.width() / 1.75)), at.top() - at.height() + dy, arrow->width(),
                          arrow->height()));
    arrow->setVisible(true);
    if (arrow != w->ControlFront)
        w->myBringToFront(arrow, arrow->parentWidget(), 0);
}
