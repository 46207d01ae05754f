// PanelXYSlideIconsx: the slide page.
#include "digitizer/messages/PanelXYSlideIconsx.h"

#include <QPushButton>
#include <array>
#include <vector>

#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modXY.h"
#include "digitizer/formXY.h"
#include "digitizer/messages/MessageGuard.h"
#include "widgets/PageWidgets.h"
#include "digitizer/messages/XYMessageRules.h"
#include "digitizer/messages/formXYMessages.h"
#include "resources/Pictures.h"

using namespace msgui;

// Adds a Done button to the arrow page and moves the setup icons when an arrow is clicked. A click
// becomes a shift in x and y, which is first tested against the image limits for every placed icon
// and only then applied to them. The positions are globals in modXY, changed in place, and the
// digitizer form is redrawn afterwards if it exists.
PanelXYSlideIconsx::PanelXYSlideIconsx(QWidget* parent) : SlideArrowsPage(parent, Pictures::xySlideIcons())
{
    m_done = button(this, "ButtonXYSlideIconsDone", QStringLiteral("Done"), 47, 189, 75, 20);
    onClick(m_done, [this] { guarded("ButtonXYSlideIconsDone_Action", [this] { ButtonXYSlideIconsDone_Action(); }); });
}

// Each slide has already been written to the icon positions, so there is nothing left to apply
// here.
void PanelXYSlideIconsx::ButtonXYSlideIconsDone_Action() { formXYMessages::CloseWindowOf(this); }

namespace {

// Every setup icon position in the order the slide tests and moves them.
std::vector<std::array<int*, 2>> iconPositions()
{
    using namespace modXY;
    // The list holds pointers to the globals, so a write through it moves the real icon. With the
    // ten pause bars and the divider it comes to 28 pairs; an icon left out would stay behind
    // while the others slide.
    std::vector<std::array<int*, 2>> v = {
        {&iXPosColor, &iYPosColor},     {&iXPosColorGrid, &iYPosColorGrid}, {&iXPosXmin, &iYPosXmin},
        {&iXPosXmax, &iYPosXmax},       {&iXPosYmin, &iYPosYmin},           {&iXPosYmax, &iYPosYmax},
        {&iXPosOrigin, &iYPosOrigin},   {&iXPosRTheta1, &iYPosRTheta1},     {&iXPosRTheta2, &iYPosRTheta2},
        {&iXPosULim, &iYPosULim},       {&iXPosLLim, &iYPosLLim},           {&iXPosFlat, &iYPosFlat},
        {&iXPosFlatGrid, &iYPosFlatGrid}, {&iXPosLLeft, &iYPosLLeft},       {&iXPosURight, &iYPosURight},
        {&iXPosBegin, &iYPosBegin},     {&iXPosEnd, &iYPosEnd}};
    for (int i = 0; i <= 9; ++i)
        v.push_back({&iXPosPauseBar[i], &iYPosPauseBar[i]});
    v.push_back({&iXPosDivider, &iYPosDivider});
    return v;
}

} // namespace

// Works in two passes, test and then move, so that a refused slide leaves every icon where it was.
bool PanelXYSlideIconsx::Event_MouseDown(int x, int y)
{
    bool ok = guarded("PanelXYSlideIcons_MouseDown", [&] {
        const xymsg::Slide s = xymsg::slideAt(x, y);
        // A zero shift means there is nothing to move, so neither the test nor the redraw is run.
        if (s.dx == 0 && s.dy == 0)
            return;
        const auto icons = iconPositions();
        for (const auto& icon : icons) {
            const int ix = *icon[0], iy = *icon[1];
            // A position of (0, 0) marks an icon that is not placed. It must not take part in the
            // limit test, where it could block the slide.
            if (ix == 0 && iy == 0)
                continue;
            // The first icon that would not stay within the image ends the whole slide, so the
            // user sees one message however many icons fail. Nothing has been moved yet at this
            // point.
            if (!xymsg::slideKeepsIcon(ix, iy, s.dx, s.dy, modGeneral::iImageWidth, modGeneral::iImageHeight)) {
                modGeneral::iMessageButton = modGlobalMethods::MsgBox(
                    QStringLiteral("One or more Setup Icon positions would be located beyond the limits of the current "
                                   "image if slid.")
                        + QChar(13) + QChar(13) + QStringLiteral("Sliding Canceled!"),
                    64, QStringLiteral("Icon Positions"));
                return;
            }
        }
        for (const auto& icon : icons) {
            // Icons that are not placed are skipped again, since adding the shift would turn (0,
            // 0) into what looks like a real position.
            if (*icon[0] == 0 && *icon[1] == 0)
                continue;
            *icon[0] += s.dx;
            *icon[1] += s.dy;
        }
        // Runs after all positions have changed, so the redraw sees the icons in their new places.
        if (formXY::exists()) {
            formXY::instance()->PBDrawMain();
            formXY::instance()->DrawSetupGrid();
        }
    });
    // ok is the result of guarded, not a sign that icons moved: a zero shift and a refused slide
    // leave the lambda in the same way as a completed one.
    return ok;
}
