// PanelGelSetColorsx: the gel screen colours page.
#include "gel/messages/PanelGelSetColorsx.h"

#include <QPushButton>

#include "common/modSettingsGel.h"
#include "gel/messages/GelMessageGuard.h"
#include "gel/messages/formGelMessages.h"
#include "widgets/ClosingGate.h"
#include "resources/Pictures.h"
#include "widgets/ColourBar.h"

using namespace msgui;

namespace {

// Lets the user pick six gel screen colours from palette bars and shows them on a sample picture.
// One table row per bar ties its widgets to a global colour setting and that setting's default. A
// press on a bar turns its x position into a colour index, writes it straight into the setting and
// calls the window's SetGelSetColors; Default does the same for all six bars at once. Since the
// settings change at the press, OK has nothing left to store and only closes the window.
struct Bar {
    const char* group;
    const char* title;
    const char* bar;
    const char* marker;
    int* setting;
    int defaultIndex;
};

// The row order is the bar numbering: row 0 is bar 1, and the numbers in the widget names follow
// it. A row moved on its own would make setting(k) write another bar's colour.
const Bar kBarTable[PanelGelSetColorsx::kBars] = {
    {"GroupBoxGelSetColors1", "Crosshair Color", "PictureBoxGelSetColors1", "PictureBoxGelSetColors1a",
     &modSettingsGel::iGelCrosshairColor, 12},
    {"GroupBoxGelSetColors2", "Segment Box Color", "PictureBoxGelSetColors2", "PictureBoxGelSetColors2a",
     &modSettingsGel::iGelBoxColor, 12},
    {"GroupBoxGelSetColors3", "Segment Box Highlight Color", "PictureBoxGelSetColors3", "PictureBoxGelSetColors3a",
     &modSettingsGel::iGelBoxColorHighlight, 4},
    {"GroupBoxGelSetColors4", "Density Profile Peak Color 1", "PictureBoxGelSetColors4", "PictureBoxGelSetColors4a",
     &modSettingsGel::iGelProfileColor, 12},
    {"GroupBoxGelSetColors5", "Density Profile Peak Color 2", "PictureBoxGelSetColors5", "PictureBoxGelSetColors5a",
     &modSettingsGel::iGelProfileColor2, 13},
    {"GroupBoxGelSetColors6", "Density Profile Peak Drag Color", "PictureBoxGelSetColors6", "PictureBoxGelSetColors6a",
     &modSettingsGel::iGelProfileColor3, 9},
};

struct Line {
    const char* name;
    int l, t, w, h;
};

} // namespace

// Returns the global itself, not a copy, so setting(3) = 4 changes iGelBoxColorHighlight. k must
// be 1 to 6, as k - 1 indexes the table directly.
int& PanelGelSetColorsx::setting(int k) { return *kBarTable[k - 1].setting; }

int PanelGelSetColorsx::defaultIndex(int k) { return kBarTable[k - 1].defaultIndex; }

PanelGelSetColorsx::PanelGelSetColorsx(QWidget* parent) : QWidget(parent)
{
    setGeometry(0, 0, 590, 400);
    setVisible(false);
    setFocusPolicy(Qt::NoFocus);
    for (int i = 0; i < kBars; ++i) {
        const Bar& b = kBarTable[i];
        // Groups are 53 high and start 65 apart, which leaves gaps of 12. The sixth starts at 15 +
        // 65 * 5 = 340 and ends at 393, inside the page's 400.
        const int top = 15 + 65 * i;
        auto* g = place<QGroupBox>(this, b.group, 10, top, 300, 53);
        g->setTitle(QString::fromLatin1(b.title));
        g->setFont(systemFont(12));
        m_groups[i] = g;
        m_bars[i] = inGroup<Canvas>(g, b.bar, 18, top + 19, 288, 16);
        m_bars[i]->setBackdrop(Pictures::gelMessageColors2());
        m_bars[i]->setFocusPolicy(Qt::NoFocus);
        m_markers[i] = barMarker(g, b.marker, 20, top + 39, 12);
        // The handlers count bars from 1. The copy is captured by value, so each bar keeps its own
        // number after the loop has moved on.
        const int k = i + 1;
        m_bars[i]->onMouseDown = [this, k](int x, int y) {
            // Starts as true so that the press still counts as taken if the guarded call ends
            // before assigning a result.
            bool taken = true;
            gelmsg::guarded("PictureBoxGelSetColors_MouseDown",
                            [&] { taken = PictureBoxGelSetColors_MouseDown(k, x, y); });
            return taken;
        };
    }

    m_sampleLabel = sampleLabel(this, "LabelGelSetColors3", 324, 205);
    m_sample = sampleCanvas(this, "PanelGelSetColorSample", QRect(325, 225, 252, 152), Pictures::gelMessageColors());
    // The sample lines are laid out in page coordinates over the sample picture.
    static const Line crosshair[2] = {{"LinepbGelSetColorCrosshair1", 502, 266, 69, 1},
                                      {"LinepbGelSetColorCrosshair2", 536, 229, 1, 72}};
    // The four lines close exactly: the left edge at 406 and the right at 455 span 50 columns, the
    // width of the top and bottom lines, and rows 234 to 295 make the height of 62.
    static const Line box[4] = {{"LinepbGelSetColorBox1", 406, 234, 1, 62},
                                {"LinepbGelSetColorBox2", 455, 234, 1, 62},
                                {"LinepbGelSetColorBox3", 406, 234, 50, 1},
                                {"LinepbGelSetColorBox4", 406, 295, 50, 1}};
    static const Line peak[4] = {{"LinepbGelSetColorPeak1", 389, 368, 38, 1},
                                 {"LinepbGelSetColorPeak2", 438, 366, 27, 1},
                                 {"LinepbGelSetColorPeak3", 463, 363, 21, 1},
                                 {"LinepbGelSetColorPeak4", 496, 370, 30, 2}};
    auto line = [this](const Line& d) { return sampleLine(this, d.name, d.l, d.t, d.w, d.h); };
    for (int i = 0; i < 2; ++i)
        m_crosshair[i] = line(crosshair[i]);
    for (int i = 0; i < 4; ++i) {
        m_box[i] = line(box[i]);
        m_peak[i] = line(peak[i]);
    }

    m_ok = button(this, "ButtonGelSetColorsOK", QStringLiteral("OK"), 485, 20, 75, 20);
    m_default = button(this, "ButtonGelSetColorsDefault", QStringLiteral("Default"), 485, 50, 75, 20);
    onClick(m_ok, [this] { gelmsg::guarded("ButtonGelSetColorsOK_Action", [this] { ButtonGelSetColorsOK_Action(); }); });
    onClick(m_default, [this] {
        gelmsg::guarded("ButtonGelSetColorsDefault_Action", [this] { ButtonGelSetColorsDefault_Action(); });
    });
}

bool PanelGelSetColorsx::PictureBoxGelSetColors_MouseDown(int k, int x, int)
{
    formGelMessages* w = OwnWindow<formGelMessages>(this);
    if (!w)
        return true;
    // The new index is stored before SetGelSetColors is called, so that call already finds it in
    // the setting.
    setting(k) = int(w->myCInt(colourIndexAt(x)));
    w->SetGelSetColors();
    return true;
}

void PanelGelSetColorsx::ButtonGelSetColorsOK_Action() { formGelMessages::CloseWindowOf(this); }

void PanelGelSetColorsx::ButtonGelSetColorsDefault_Action()
{
    // All six settings are restored before the single SetGelSetColors call below, so it never runs
    // on a mix of old and default colours.
    for (int k = 1; k <= kBars; ++k)
        setting(k) = defaultIndex(k);
    if (formGelMessages* w = OwnWindow<formGelMessages>(this))
        w->SetGelSetColors();
}
