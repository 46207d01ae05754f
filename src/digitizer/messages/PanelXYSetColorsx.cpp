// PanelXYSetColorsx: the digitizer screen colours page.
#include "digitizer/messages/PanelXYSetColorsx.h"

#include <QGroupBox>
#include <QPushButton>

#include "common/modSettingsXY.h"
#include "digitizer/messages/MessageGuard.h"
#include "widgets/ColourBar.h"
#include "digitizer/messages/XYMessageRules.h"
#include "digitizer/messages/formXYMessages.h"
#include "widgets/ClosingGate.h"
#include "resources/Pictures.h"

using namespace msgui;

// Builds a page where a click on one of three bars sets the crosshair colour, the point colour or
// the point size. The click handlers turn the x position into a number, store it straight in
// modSettingsXY and then call SetXYSetColors on the owning formXYMessages window. No pending copy
// is kept, so OK only closes the window and there is no way back to the earlier values. Default
// writes its own fixed values and refreshes in the same way.
PanelXYSetColorsx::PanelXYSetColorsx(QWidget* parent) : QWidget(parent)
{
    setGeometry(0, 0, 323, 352);
    setVisible(false);
    setFocusPolicy(Qt::NoFocus);
    // The groups share one height and font; only the name, title, left, top and width differ.
    auto group = [this](const char* name, const char* title, int l, int t, int w) {
        auto* g = place<QGroupBox>(this, name, l, t, w, 53);
        g->setTitle(QString::fromLatin1(title));
        g->setFont(systemFont(12));
        return g;
    };
    m_group1 = group("GroupBoxXYSetColors1", "Crosshair Color", 11, 4, 300);
    // Positions inside a group are given in page coordinates. The second bar, at 84 in a group
    // that starts at 65, sits 19 below the group's top, just as this one does with 23 - 4.
    m_bar1 = inGroup<Canvas>(m_group1, "PictureBoxXYSetColors1", 19, 23, 288, 16);
    m_bar1->setBackdrop(Pictures::xyMessageColors2());
    m_marker1 = barMarker(m_group1, "PictureBoxXYSetColors1a", 21, 43, 12);
    m_group2 = group("GroupBoxXYSetColors2", "Digitized Point Color", 11, 65, 300);
    m_bar2 = inGroup<Canvas>(m_group2, "PictureBoxXYSetColors2", 19, 84, 288, 16);
    m_bar2->setBackdrop(Pictures::xyMessageColors2());
    m_marker2 = barMarker(m_group2, "PictureBoxXYSetColors2a", 21, 104, 12);
    m_group3 = group("GroupBoxXYSetColors3", "Digitized Point Size", 11, 124, 195);
    m_bar3 = inGroup<Canvas>(m_group3, "PictureBoxXYSetColors3", 19, 143, 181, 26);
    m_bar3->setBackdrop(Pictures::xyMessageColors3());
    m_marker3 = barMarker(m_group3, "PictureBoxXYSetColors3a", 23, 172, 10);
    // The bars take no keyboard focus, so they are worked by the mouse alone.
    for (Canvas* bar : {m_bar1, m_bar2, m_bar3})
        bar->setFocusPolicy(Qt::NoFocus);

    m_sampleLabel = sampleLabel(this, "LabelXYSetColors2", 14, 190);
    m_sample = sampleCanvas(this, "PictureBoxXYSetColors", QRect(11, 208, 302, 134), Pictures::xyMessageColors());
    static const char* const lineNames[4] = {"LinepbXYSetColors1", "LinepbXYSetColors2", "LinepbXYSetColors3",
                                             "LinepbXYSetColors4"};
    // Each row is left, top, width, height. The first two lines form a large cross that meets at
    // (243, 274), and the last two a small one that meets at (59, 287).
    const int lines[4][4] = {{181, 274, 127, 1}, {243, 212, 1, 126}, {49, 287, 20, 1}, {59, 277, 1, 20}};
    for (int i = 0; i < 4; ++i) {
        m_lines[i] = sampleLine(this, lineNames[i], lines[i][0], lines[i][1], lines[i][2], lines[i][3]);
    }
    m_ok = button(this, "ButtonXYSetColorsOK", QStringLiteral("OK"), 232, 124, 75, 20);
    m_default = button(this, "ButtonXYSetColorsDefault", QStringLiteral("Default"), 232, 154, 75, 20);
    const QString dot(QChar(0x2022));
    m_points = label(this, "LabelXYSetColors1", QStringList(5, dot).join(QLatin1Char(' ')), 76, 180, 84, 31, 15, true,
                     Qt::AlignCenter);
    // Without wrapping the five dots stay in one row.
    m_points->setWordWrap(false);
    m_points->setEnabled(false);
    // The label lets mouse events through to whatever lies beneath it.
    m_points->setAttribute(Qt::WA_TransparentForMouseEvents);

    // taken starts as true, so the click still counts as handled if the guarded call ends before
    // the handler has given its answer.
    m_bar1->onMouseDown = [this](int x, int y) {
        bool taken = true;
        guarded("PictureBoxXYSetColors1_MouseDown", [&] { taken = PictureBoxXYSetColors1_MouseDown(x, y); });
        return taken;
    };
    m_bar2->onMouseDown = [this](int x, int y) {
        bool taken = true;
        guarded("PictureBoxXYSetColors2_MouseDown", [&] { taken = PictureBoxXYSetColors2_MouseDown(x, y); });
        return taken;
    };
    m_bar3->onMouseDown = [this](int x, int y) {
        bool taken = true;
        guarded("PictureBoxXYSetColors3_MouseDown", [&] { taken = PictureBoxXYSetColors3_MouseDown(x, y); });
        return taken;
    };
    onClick(m_ok, [this] { guarded("ButtonXYSetColorsOK_Action", [this] { ButtonXYSetColorsOK_Action(); }); });
    onClick(m_default,
            [this] { guarded("ButtonXYSetColorsDefault_Action", [this] { ButtonXYSetColorsDefault_Action(); }); });
}

// Only x counts, because the colours run along the bar. The setting is stored before
// SetXYSetColors so that the refresh works from the new value. Without an owning window nothing is
// stored, yet the click is still reported as taken.
bool PanelXYSetColorsx::PictureBoxXYSetColors1_MouseDown(int x, int)
{
    formXYMessages* w = OwnWindow<formXYMessages>(this);
    if (!w)
        return true;
    modSettingsXY::iXYCrosshairColor = int(w->myCInt(colourIndexAt(x)));
    w->SetXYSetColors();
    return true;
}

// Uses the same colourIndexAt as the crosshair bar. Both bars have the same picture, left edge and
// width, so the same x gives the same index on either; a change to one bar's layout must be made
// to the other.
bool PanelXYSetColorsx::PictureBoxXYSetColors2_MouseDown(int x, int)
{
    formXYMessages* w = OwnWindow<formXYMessages>(this);
    if (!w)
        return true;
    modSettingsXY::iXYPointColor = int(w->myCInt(colourIndexAt(x)));
    w->SetXYSetColors();
    return true;
}

// The size bar has its own picture and width, so x goes through sizeAt instead of the colour
// lookup.
bool PanelXYSetColorsx::PictureBoxXYSetColors3_MouseDown(int x, int)
{
    formXYMessages* w = OwnWindow<formXYMessages>(this);
    if (!w)
        return true;
    modSettingsXY::iXYPointSize = int(w->myCInt(xymsg::sizeAt(x)));
    w->SetXYSetColors();
    return true;
}

void PanelXYSetColorsx::ButtonXYSetColorsOK_Action() { formXYMessages::CloseWindowOf(this); }

// Unlike the bar handlers, this stores its values even when there is no owning window; only the
// refresh depends on one.
void PanelXYSetColorsx::ButtonXYSetColorsDefault_Action()
{
    modSettingsXY::iXYCrosshairColor = 12;
    modSettingsXY::iXYPointColor = 12;
    modSettingsXY::iXYPointSize = 3;
    if (formXYMessages* w = OwnWindow<formXYMessages>(this))
        w->SetXYSetColors();
}
