// The gel window's construction: its controls' places at the design size and
// after a resize, timers, shape arrays and the single instance.
#include "GelWindowFixture.h"

#include "gel/GelPanels.h"

namespace {

struct Place {
    const char* name;
    QRect at800, at1000;
};

} // namespace

TEST_F(GelWindowTest, LayoutAtDesignSizeAndAfterResize)
{
    formGel* w = formGel::instanceUnopened();
    w->SetBounds(40, 30, 800, 600);
    const Place places[] = {
        {"PanelGelMain", {-1, 0, 598, 525}, {-1, 0, 798, 625}},
        {"ScrollBarVertical", {582, 0, 15, 510}, {782, 0, 15, 610}},
        {"ScrollBarHorizontal", {-1, 510, 583, 15}, {-1, 610, 783, 15}},
        {"RectangleScroll", {582, 510, 15, 15}, {782, 610, 15, 15}},
        {"PanelGelShape1", {600, 0, 198, 198}, {800, 0, 198, 198}},
        {"ImagemanGelMain", {604, 4, 190, 190}, {804, 4, 190, 190}},
        {"GridGelSetup", {600, 201, 198, 289}, {800, 201, 198, 389}},
        {"PanelGelStatusBkg", {600, 493, 198, 32}, {800, 593, 198, 32}},
        {"ButtonGelAnalyze", {600, 527, 198, 71}, {800, 627, 198, 71}},
        {"PanelGelMessageMain", {1, 527, 597, 71}, {1, 627, 797, 71}},
        {"LabelGelMessageMain", {0, 528, 597, 71}, {0, 628, 797, 71}},
        {"ButtonGelMessageMainHelp", {575, 528, 22, 22}, {775, 628, 22, 22}},
        {"PanelGelToolsDraw", {0, 476, 581, 32}, {0, 576, 781, 32}},
        {"PanelDensityMain", {101, 162, 375, 100}, {101, 162, 575, 200}},
        {"PictureBoxGelMain", {0, 162, 100, 100}, {0, 162, 100, 100}},
        {"GridGelResults", {0, 267, 597, 69}, {0, 367, 797, 69}},
    };
    for (const Place& p : places)
        EXPECT_EQ(rootRect(w->Client(), w->Control(QString::fromLatin1(p.name))), p.at800) << p.name;
    w->SetBounds(40, 30, 1000, 700);
    for (const Place& p : places)
        EXPECT_EQ(rootRect(w->Client(), w->Control(QString::fromLatin1(p.name))), p.at1000) << p.name;
    // The window keeps to its smallest and largest sizes.
    w->SetBounds(40, 30, 500, 400);
    EXPECT_EQ(QSize(w->Width(), w->Height()), QSize(800, 600));
}

TEST_F(GelWindowTest, ConstructionState)
{
    formGel* w = formGel::instanceUnopened();
    EXPECT_EQ(formGel::instanceUnopened(), w);
    // Repeating timers run from construction until the opening stops them.
    EXPECT_TRUE(w->TimerHighlight()->isActive());
    EXPECT_TRUE(w->TimerMemoryGel()->isActive());
    EXPECT_TRUE(w->TimerScrollGel()->isActive());
    EXPECT_FALSE(w->TimerFormClose()->isActive());
    EXPECT_EQ(w->TimerHighlight()->interval(), 500);
    EXPECT_EQ(w->TimerScrollGel()->interval(), 10);
    // Element 0 of each shape array is the hidden template; no box has a slot before it is made.
    EXPECT_FALSE(w->ArrayRectangleShapeSegBox(0)->visible);
    EXPECT_EQ(w->ArrayLabelSegBox(0)->text, QStringLiteral("0"));
    EXPECT_EQ(w->ArrayLabelSegBox(0)->backColour, QColor(224, 224, 255));
    EXPECT_THROW(w->ArrayOvalShapeSegBox(1), std::exception);
    // Defaults of the properties that start other than zero.
    EXPECT_EQ(w->iSegBoxCursorRange, 3);
    EXPECT_EQ(w->sGaussianPercentage, 0.342f);
    EXPECT_EQ(w->iGelExpandResultsValue, 112);
    EXPECT_EQ(w->iResultsColumnAveragePixel, 10);
    EXPECT_EQ(w->iDensityGraphMarginY, 10);
    EXPECT_EQ(w->iTempGelViewType, 1);
    EXPECT_EQ(w->sDensityNumPeakX1.size(), 4002u);
    // The density button pictures stay reachable on their hidden canvases.
    EXPECT_FALSE(w->ImageDensityContinue()->backdrop().isNull());
    EXPECT_FALSE(w->ImageDensityContinue()->isVisible());
    EXPECT_FALSE(w->PanelGelMessageResults()->backdrop().isNull());
    // Only the scroll bars take the focus with Tab.
    EXPECT_EQ(w->ScrollBarHorizontal()->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(w->ButtonGelAnalyze()->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("ZIDEZOZ gel (Analyze Gel)"));
    // The drawing panel carries the step caption and its frame.
    EXPECT_FALSE(w->PanelGelToolsDraw()->RectangleLabelGelToolsDrawMessage()->isVisibleTo(w->PanelGelToolsDraw()));
}
