// The gel screen colours page: bars store their colour at the click, markers follow,
// the sample box blinks between the box and highlight colours, and Default restores.
#include <QGroupBox>
#include <QMouseEvent>
#include <climits>

#include "GelMessagesTest.h"
#include "app/formMain.h"
#include "gel/messages/PanelGelSetColorsx.h"
#include "widgets/Controls.h"

namespace {

class GelSetColorsTest : public GelMessagesTest {
protected:
    void SetUp() override
    {
        GelMessagesTest::SetUp();
        modGel::cGelModeText3 = QStringLiteral("Lane");
        const int start[6] = {1, 2, 3, 5, 6, 7};
        for (int k = 1; k <= 6; ++k)
            PanelGelSetColorsx::setting(k) = start[k - 1];
    }
    static PanelGelSetColorsx* page() { return formGelMessages::instance()->PanelGelSetColors(); }
    static int offset(int k)
    {
        return page()->PictureBoxGelSetColorsMarker(k)->x() - page()->PictureBoxGelSetColors(k)->x();
    }
    static QColor boxFill(int k) { return page()->LinepbGelSetColorBox(k)->fill(); }
    static void press(int k, int x, int y)
    {
        Canvas* bar = page()->PictureBoxGelSetColors(k);
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(x, y), bar->mapToGlobal(QPointF(x, y)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(bar, &e);
    }
    static void tick() { formGelMessages::instance()->TimerSampleHighlight_Action(); }
};

TEST_F(GelSetColorsTest, OpensSizedTitledWithTheBoxWordAndOkForReturnAndEsc)
{
    modGel::cGelModeText3 = QStringLiteral("Dot Blot");
    formGelMessages* w = open(QStringLiteral("GelSetColors"));
    PanelGelSetColorsx* p = w->PanelGelSetColors();
    EXPECT_FALSE(w->TimerFormClose()->isActive());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Set Screen Colors"));
    EXPECT_EQ(w->size(), QSize(590, 400));
    EXPECT_EQ(p->geometry(), QRect(0, 0, 590, 400));
    EXPECT_TRUE(p->isVisibleTo(w));
    EXPECT_EQ(p->GroupBoxGelSetColors(1)->title(), QStringLiteral("Crosshair Color"));
    EXPECT_EQ(p->GroupBoxGelSetColors(2)->title(), QStringLiteral("Dot Blot Box Color"));
    EXPECT_EQ(p->GroupBoxGelSetColors(3)->title(), QStringLiteral("Dot Blot Box Highlight Color"));
    EXPECT_EQ(w->defaultButton(), p->ButtonGelSetColorsOK());
    EXPECT_EQ(w->cancelButton(), p->ButtonGelSetColorsOK());
    EXPECT_TRUE(w->TimerSampleHighlight()->isActive());
    EXPECT_EQ(w->TimerSampleHighlight()->interval(), 500);
    // Painted from the settings before it is seen: markers under the cells, lines coloured.
    const int start[6] = {1, 2, 3, 5, 6, 7};
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(offset(k), 3 + 18 * start[k - 1]) << k;
    EXPECT_EQ(p->LinepbGelSetColorCrosshair(1)->fill(), formMain::myQBColor(1));
    EXPECT_EQ(p->LinepbGelSetColorCrosshair(2)->fill(), formMain::myQBColor(1));
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(boxFill(k), formMain::myQBColor(2));
    EXPECT_EQ(p->LinepbGelSetColorPeak(1)->fill(), formMain::myQBColor(5));
    EXPECT_EQ(p->LinepbGelSetColorPeak(2)->fill(), formMain::myQBColor(6));
    EXPECT_EQ(p->LinepbGelSetColorPeak(3)->fill(), formMain::myQBColor(5));
    EXPECT_EQ(p->LinepbGelSetColorPeak(4)->fill(), formMain::myQBColor(7));
    delete w;

    // Esc and Return press OK: the window closes and the colours stay as they are.
    for (int k : {Qt::Key_Escape, Qt::Key_Return}) {
        SCOPED_TRACE(k);
        openShown(QStringLiteral("GelSetColors"));
        press(2, 18 * 10, 5);
        key(k);
        EXPECT_TRUE(waitClosed());
        EXPECT_EQ(modSettingsGel::iGelBoxColor, 10);
    }
}

TEST_F(GelSetColorsTest, ClicksStoreTheCellUnderThePressAndDefaultRestores)
{
    open(QStringLiteral("GelSetColors"));
    struct Case {
        int bar, x, y, index;
    };
    const Case cases[] = {{1, 0, 0, 0},   {1, 17, 15, 0}, {2, 18, 3, 1},    {3, 287, 8, 15},
                          {4, 100, 0, 5}, {5, 200, 9, 11}, {6, 270, 15, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bar) + " at " + std::to_string(c.x));
        press(c.bar, c.x, c.y);
        EXPECT_EQ(PanelGelSetColorsx::setting(c.bar), c.index);
        EXPECT_EQ(offset(c.bar), 3 + 18 * c.index);
    }
    // One change of the first peak colour recolours both of its sample segments.
    EXPECT_EQ(page()->LinepbGelSetColorPeak(1)->fill(), formMain::myQBColor(5));
    EXPECT_EQ(page()->LinepbGelSetColorPeak(3)->fill(), formMain::myQBColor(5));
    EXPECT_EQ(modSettingsGel::iGelCrosshairColor, 0);
    EXPECT_EQ(modSettingsGel::iGelProfileColor3, 15);

    page()->ButtonGelSetColorsDefault()->click();
    const int defaults[6] = {12, 12, 4, 12, 13, 9};
    const int offsets[6] = {219, 219, 75, 219, 237, 165};
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(PanelGelSetColorsx::setting(k), defaults[k - 1]) << k;
        EXPECT_EQ(offset(k), offsets[k - 1]) << k;
    }
    EXPECT_EQ(modSettingsGel::iGelBoxColorHighlight, 4);
    EXPECT_FALSE(formGelMessages::instance()->TimerFormClose()->isActive());
}

TEST_F(GelSetColorsTest, SampleBoxBlinksTickByTickAndEveryRepaintRestartsIt)
{
    open(QStringLiteral("GelSetColors"));
    const QColor box = formMain::myQBColor(2), high = formMain::myQBColor(3);
    for (int t = 0; t < 4; ++t) {
        tick();
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(boxFill(k), t % 2 == 0 ? high : box) << "tick " << t << " edge " << k;
    }
    tick(); // now showing the highlight colour
    // A new box colour: the sample shows it at once, and the highlight at the next tick.
    press(2, 18 * 9, 4);
    EXPECT_EQ(boxFill(1), formMain::myQBColor(9));
    tick();
    EXPECT_EQ(boxFill(4), high);
    // The highlight is read afresh at each tick.
    modSettingsGel::iGelBoxColorHighlight = 14;
    tick();
    EXPECT_EQ(boxFill(2), formMain::myQBColor(9));
    tick();
    EXPECT_EQ(boxFill(3), formMain::myQBColor(14));

    // Equal colours: every tick paints the one colour, nothing visibly blinks.
    press(3, 18 * 9, 4);
    for (int t = 0; t < 3; ++t) {
        tick();
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(boxFill(k), formMain::myQBColor(9));
    }
    // OK closes and stops the blink.
    formGelMessages* w = formGelMessages::instance();
    page()->ButtonGelSetColorsOK()->click();
    EXPECT_FALSE(w->TimerSampleHighlight()->isActive());
    EXPECT_TRUE(waitClosed());
}

TEST_F(GelSetColorsTest, IndexesOutsideThePaletteAreShownUncheckedWithBlackLines)
{
    struct Case {
        int index, offset;
        bool black;
    };
    // 16 lands past the bar's end, -1 left of it; a product too big for an Integer
    // falls back to the place of index 0.
    const Case cases[] = {{16, 291, true}, {-1, -15, true}, {INT_MAX, 3, true}, {INT_MIN, 3, true}, {15, 273, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        for (int k = 1; k <= 6; ++k)
            PanelGelSetColorsx::setting(k) = c.index;
        formGelMessages* w = open(QStringLiteral("GelSetColors"));
        EXPECT_FALSE(w->TimerFormClose()->isActive());
        for (int k = 1; k <= 6; ++k)
            EXPECT_EQ(offset(k), c.offset) << k;
        const QColor expect = c.black ? QColor(0, 0, 0) : formMain::myQBColor(15);
        EXPECT_EQ(page()->LinepbGelSetColorCrosshair(1)->fill(), expect);
        EXPECT_EQ(boxFill(1), expect);
        EXPECT_EQ(page()->LinepbGelSetColorPeak(4)->fill(), expect);
        // The settings are shown, never changed, and no message is raised.
        EXPECT_EQ(modSettingsGel::iGelProfileColor2, c.index);
        EXPECT_TRUE(script.messages().empty());
        delete w;
    }
}

} // namespace
