// The gel slide page: every box moves together by the arrow under the press, with no
// limit at the image's edges, and slides back exactly.
#include <QMouseEvent>

#include "GelMessagesTest.h"
#include "gel/messages/PanelGelSlideSegBoxesx.h"
#include "widgets/PageWidgets.h"

namespace {

// The checks read the box arrays of modGel right after a simulated press, so they rest on image
// coordinates and not on what a gel picture shows.
class GelSlideSegBoxesTest : public GelMessagesTest {
protected:
    // x and y are panel coordinates. sendEvent runs the handler before it returns, so the arrays
    // already hold the move when press comes back. The page must be open, since the panel is taken
    // from the current instance.
    static void press(int x, int y)
    {
        QWidget* p = formGelMessages::instance()->PanelGelSlideSegBoxes();
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(x, y), p->mapToGlobal(QPointF(x, y)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(p, &e);
    }
    // A QRect built from two corner points includes both, so left 490 and right 499 make a width
    // of 10. Comparing whole rectangles catches a box that changed size as well as one that went
    // to the wrong place.
    static QRect boxOf(int i)
    {
        return QRect(QPoint(modGel::iGelBoxLeft[i], modGel::iGelBoxTop[i]),
                     QPoint(modGel::iGelBoxRight[i], modGel::iGelBoxBottom[i]));
    }
};

TEST_F(GelSlideSegBoxesTest, OpensTitledForTheBoxWordWithDoneForReturnAndEsc)
{
    modGel::cGelModeText2 = QStringLiteral("Segments");
    formGelMessages* w = open(QStringLiteral("GelSlideSegBoxes"));
    PanelGelSlideSegBoxesx* p = w->PanelGelSlideSegBoxes();
    EXPECT_FALSE(w->TimerFormClose()->isActive());
    EXPECT_FALSE(w->TimerSampleHighlight()->isActive());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Slide All Segments"));
    EXPECT_EQ(p->LabelGelSlideSegBoxesTitle()->text(), QStringLiteral("Click Arrows to Slide All Segments"));
    EXPECT_EQ(w->size(), QSize(172, 215));
    EXPECT_EQ(p->geometry(), QRect(0, 0, 172, 215));
    EXPECT_TRUE(p->isVisibleTo(w));
    EXPECT_EQ(w->defaultButton(), p->ButtonGelSlideSegBoxesDone());
    EXPECT_EQ(w->cancelButton(), p->ButtonGelSlideSegBoxesDone());
    delete w;
    // The coordinates carry over between the passes: Escape comes first and leaves the left edge
    // at 100 - 10 = 90, then Return starts from 90 and leaves 80. Neither key undoes the slide.
    for (int k : {Qt::Key_Escape, Qt::Key_Return}) {
        SCOPED_TRACE(k);
        openShown(QStringLiteral("GelSlideSegBoxes"));
        press(30, 100);
        key(k);
        EXPECT_TRUE(waitClosed());
        EXPECT_EQ(modGel::iGelBoxLeft[1], 100 - 10 * (k == Qt::Key_Escape ? 1 : 2));
        EXPECT_EQ(modGeneral::iMessageReturnFlag1, 0);
    }
}

TEST_F(GelSlideSegBoxesTest, EachArrowMovesEveryBoxTogetherAndNothingElseMoves)
{
    open(QStringLiteral("GelSlideSegBoxes"));
    struct Case {
        int x, y, dx, dy;
    };
    // Four large arrows (10 pixels), four small ones (1 pixel), then six points that hit no arrow.
    // Among those, x 11 and 157 lie one point outside the 12 and 156 that do hit.
    const Case cases[] = {{12, 85, -10, 0},  {156, 127, 10, 0}, {64, 34, 0, -10}, {108, 177, 0, 10},
                          {53, 98, -1, 0},   {116, 114, 1, 0},  {77, 74, 0, -1},  {96, 138, 0, 1},
                          {85, 105, 0, 0},   {73, 94, 0, 0},    {5, 5, 0, 0},     {160, 200, 0, 0},
                          {11, 100, 0, 0},   {157, 100, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        // Read again for each case because the moves add up from one press to the next.
        const QRect before[3] = {boxOf(1), boxOf(2), boxOf(3)};
        press(c.x, c.y);
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(boxOf(i), before[i - 1].translated(c.dx, c.dy)) << i;
    }
    EXPECT_EQ(modGel::cSegName[2], QStringLiteral("2"));
    EXPECT_TRUE(script.messages().empty());
}

TEST_F(GelSlideSegBoxesTest, BoxesSlidPastTheImageKeepTheirCoordinatesAndComeBackExactly)
{
    // Box 1 starts 5 pixels from the left edge, so one large step must take it to -5. If it were
    // stopped at 0, the three steps right and two left that follow would end at 10 instead of 5.
    box(1, 5, 3, 15, 60);
    box(3, 490, 380, 499, 399); // at the image's lower right corner (500 x 400)
    open(QStringLiteral("GelSlideSegBoxes"));
    press(30, 100); // large left
    EXPECT_EQ(boxOf(1), QRect(QPoint(-5, 3), QPoint(5, 60)));
    press(85, 50); // large up
    EXPECT_EQ(boxOf(1), QRect(QPoint(-5, -7), QPoint(5, 50)));
    for (int k = 0; k < 3; ++k)
        press(130, 100); // large right, three times
    press(85, 160);      // large down
    EXPECT_EQ(boxOf(1), QRect(QPoint(25, 3), QPoint(35, 60)));
    // Box 3 took the same steps: 490 - 10 + 30 = 510, beyond the image's last column 499.
    EXPECT_EQ(boxOf(3), QRect(QPoint(510, 380), QPoint(519, 399)));
    press(30, 100);
    press(30, 100);
    EXPECT_EQ(boxOf(1), QRect(QPoint(5, 3), QPoint(15, 60)));
    EXPECT_EQ(boxOf(3), QRect(QPoint(490, 380), QPoint(499, 399)));
    EXPECT_TRUE(script.messages().empty());

    // No boxes: the arrows move nothing, not even the arrays beyond the count.
    modGel::iGelNum = 0;
    // Slot 1 still holds its old coordinates, so a loop running past iGelNum would show here as a
    // left edge of 15.
    press(130, 100);
    EXPECT_EQ(boxOf(1), QRect(QPoint(5, 3), QPoint(15, 60)));
}

} // namespace
