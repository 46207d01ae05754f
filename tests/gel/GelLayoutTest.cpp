// The gel window's work column after opening and after resizes: picture area,
// tool strip and message strip, with no tool panel lying over the picture.
#include "GelWindowFixture.h"

#include "gel/GelPanels.h"

namespace {

QImage bandGel(int w, int h)
{
    return gelimages::gel(w, h, QColor(230, 230, 230), {{QRect(w / 4, h / 4, w / 8, h / 2), QColor(40, 40, 40)}});
}

QRect rootOf(formGel* w, QWidget* c) { return rootRect(w->Client(), c); }

struct Strips {
    QWidget* draw;
    QWidget* distance;
    QWidget* density;
    QWidget* results;
};

Strips strips(formGel* w)
{
    return {static_cast<QWidget*>(w->PanelGelToolsDraw()), static_cast<QWidget*>(w->PanelGelToolsDistance()),
            static_cast<QWidget*>(w->PanelGelToolsDensity()), static_cast<QWidget*>(w->PanelGelToolsResults())};
}

// The split for a work area W x H: picture, tool strip, density strip, message strip.
void expectSplit(formGel* w, int W, int H)
{
    const Strips s = strips(w);
    EXPECT_EQ(rootOf(w, w->PanelGelMain()), QRect(1, 1, W - 202, H - 109)) << W << "x" << H;
    EXPECT_EQ(rootOf(w, s.draw), QRect(1, H - 106, W - 202, 32)) << W << "x" << H;
    EXPECT_EQ(rootOf(w, s.distance), rootOf(w, s.draw));
    EXPECT_EQ(rootOf(w, s.results), rootOf(w, s.draw));
    EXPECT_EQ(rootOf(w, s.density), QRect(1, H - 138, W - 202, 64)) << W << "x" << H;
    EXPECT_EQ(rootOf(w, w->PanelGelMessageMain()), QRect(1, H - 72, W - 202, 71)) << W << "x" << H;
    // The results grid and the density panels take the message strip's and the picture's places.
    EXPECT_EQ(rootOf(w, w->GridGelResults()), rootOf(w, w->PanelGelMessageMain()));
    EXPECT_EQ(rootOf(w, static_cast<QWidget*>(w->PanelDensityBottom())), rootOf(w, w->PanelGelMessageMain()));
    EXPECT_EQ(rootOf(w, static_cast<QWidget*>(w->PanelDensityMain())), rootOf(w, w->PanelGelMain()));
    // The scroll bars stay on the picture area's edges.
    EXPECT_EQ(rootOf(w, w->ScrollBarVertical()).right(), rootOf(w, w->PanelGelMain()).right());
    EXPECT_EQ(rootOf(w, w->ScrollBarHorizontal()).bottom(), rootOf(w, w->PanelGelMain()).bottom());
}

// The fitted picture lies inside the picture area and meets two of its opposite edges.
void expectFitted(formGel* w)
{
    const QRect area = rootOf(w, w->PanelGelMain());
    const QRect pic = rootOf(w, w->PictureBoxGelMain());
    EXPECT_TRUE(area.contains(pic)) << "picture " << pic.x() << "," << pic.y() << " " << pic.width() << "x"
                                    << pic.height();
    EXPECT_TRUE(pic.width() == area.width() || pic.height() == area.height());
}

} // namespace

TEST_F(GelWindowTest, OpeningSplitsTheWorkColumnAndKeepsThePictureClear)
{
    // The smallest window; a tall gel, so the fitted picture reaches the picture area's bottom edge.
    modSettingsGeneral::iWindowHeight = 600;
    formGel* w = openGel(bandGel(200, 400));
    ASSERT_TRUE(formGel::exists());
    EXPECT_EQ(modGeneral::iMarginWidth, 200);
    EXPECT_EQ(modGeneral::iMarginHeight, 107);
    EXPECT_EQ(modGeneral::iMarginHeightUpper, 32);
    EXPECT_EQ(modGeneral::iMarginHeightLower, 75);
    EXPECT_EQ(modGeneral::iClientVShift, 0);
    expectSplit(w, 800, 600);
    expectFitted(w);
    EXPECT_EQ(rootOf(w, w->PictureBoxGelMain()).height(), 491);

    // The four tool panels lie on the window; only the drawing strip shows, with an empty banner.
    const Strips s = strips(w);
    for (QWidget* p : {s.draw, s.distance, s.density, s.results})
        EXPECT_EQ(p->parentWidget(), w->Client());
    EXPECT_FALSE(s.draw->isHidden());
    EXPECT_TRUE(s.distance->isHidden() && s.density->isHidden() && s.results->isHidden());
    EXPECT_TRUE(w->PanelGelToolsDraw()->LabelGelToolsDrawMessage()->text().isEmpty());
    EXPECT_EQ(w->PanelGelToolsDraw()->RectangleLabelGelToolsDrawMessage()->geometry(), QRect(0, 0, 598, 32));

    // The lowest row of the picture is the picture's own, right across.
    const QRect area = rootOf(w, w->PanelGelMain());
    const QRect pic = rootOf(w, w->PictureBoxGelMain());
    for (int x = pic.left(); x <= pic.right(); x += 17)
        EXPECT_EQ(w->Client()->childAt(x, area.bottom()), w->PictureBoxGelMain()) << x;
    // Inside the picture area only the picture and its scroll bars are shown.
    for (QObject* o : w->PanelGelMain()->children()) {
        auto* c = qobject_cast<QWidget*>(o);
        if (c && !c->isHidden())
            EXPECT_TRUE(c == w->PictureBoxGelMain() || c == w->ScrollBarHorizontal() || c == w->ScrollBarVertical()
                        || c == w->RectangleScroll())
                << c->objectName().toStdString();
    }
}

TEST_F(GelWindowTest, ResizingKeepsTheStripsAboveTheMessageStrip)
{
    formGel* w = openGel(bandGel(299, 250));
    ASSERT_TRUE(formGel::exists());
    const struct {
        int W, H;
    } sizes[] = {{1000, 700}, {1600, 1100}, {801, 1300}, {800, 600}};
    for (const auto& z : sizes) {
        w->SetBounds(40, 30, z.W, z.H);
        ASSERT_EQ(QSize(w->Width(), w->Height()), QSize(z.W, z.H));
        expectSplit(w, z.W, z.H);
        w->TimerMemoryGel_Action(w->TimerMemoryGel());
        expectFitted(w);
    }
}
