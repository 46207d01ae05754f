// The magnifier following a measuring scan, the layout of each view type, and the
// window's picture copied to the clipboard.
#include <QAction>
#include <gtest/gtest.h>

#include "GelWindowFixture.h"

namespace {

// The band covers columns 30 to 69 and rows 60 to 69, both ends included. The clipboard test
// relies on this: (50, 65) is inside the band and (200, 200) is plain background.
QImage bandGel()
{
    return gelimages::gel(299, 250, QColor(230, 230, 230), {{QRect(30, 60, 40, 10), QColor(40, 40, 40)}});
}

} // namespace

// The measured pixel is a centre (iXA, iYA) plus an offset (iTXA, iTYA). When an offset reaches
// the margin in either direction, IMRange adds it to the centre and sets it to 0, each axis on its
// own. With a half width of 94 the margin is 92: an offset of 91 stays, while 92 turns the centre
// 100 into 192.
TEST_F(GelWindowTest, MagnifierCentreMovesOnlyAtItsMargin)
{
    formGel* w = openGel(bandGel());
    modGel::iGelResolution = 1;
    const int hx = modGeneral::iIMWidthHalf, hy = modGeneral::iIMHeightHalf;
    ASSERT_GT(hx, 10);
    const int mx = hx - 2, my = hy - 2;  // the margins
    struct Case {
        int halfX, halfY, tx, ty;
        bool xMoves, yMoves;
    } cases[] = {
        {hx, hy, mx - 1, my - 1, false, false},
        {hx, hy, mx, 0, true, false},
        {hx, hy, -mx, 1 - my, true, false},
        {hx, hy, 3, my, false, true},
        {hx, hy, mx, -my, true, true},
        // A magnifier no larger than the margin commits every offset, 0 included.
        {2, 2, 0, 0, true, true},
    };
    // The half sizes are set again for each case because the last one shrinks them to 2, which
    // makes the margin 0.
    for (const Case& c : cases) {
        modGeneral::iIMWidthHalf = c.halfX;
        modGeneral::iIMHeightHalf = c.halfY;
        modXY::iXA = 100, modXY::iYA = 80;
        modXY::iTXA = c.tx, modXY::iTYA = c.ty;
        // -999 stands for a corner that was not written. A move on one axis rewrites both corners:
        // in the second case the top is set as well, although iYA stays at 80.
        modGeneral::imScaleLeft = modGeneral::imScaleTop = -999;
        w->IMRange();
        const QString at = QStringLiteral("offset %1, %2").arg(c.tx).arg(c.ty);
        // The measured pixel stays where it is.
        EXPECT_EQ(modXY::iXA + modXY::iTXA, 100 + c.tx) << at.toStdString();
        EXPECT_EQ(modXY::iYA + modXY::iTYA, 80 + c.ty) << at.toStdString();
        EXPECT_EQ(modXY::iTXA, c.xMoves ? 0 : c.tx) << at.toStdString();
        EXPECT_EQ(modXY::iTYA, c.yMoves ? 0 : c.ty) << at.toStdString();
        const bool redrawn = c.xMoves || c.yMoves;
        // iXA is read after the call, so the corner must follow from the new centre and not from
        // the old one.
        EXPECT_EQ(modGeneral::imScaleLeft, redrawn ? modXY::iXA - c.halfX : -999) << at.toStdString();
        EXPECT_EQ(modGeneral::imScaleTop, redrawn ? modXY::iYA - c.halfY : -999) << at.toStdString();
    }
}

TEST_F(GelWindowTest, ViewTypesLayOutPictureAndBars)
{
    formGel* w = openGel(bandGel());
    Canvas* pic = w->PictureBoxGelMain();
    QScrollBar* h = w->ScrollBarHorizontal();
    QScrollBar* v = w->ScrollBarVertical();
    w->mnuGelSetMainImageViewMethod(4);
    // A scroll bar clamps its value to its range, so without this room the 30 and 20 set below
    // might not hold and the reset check would prove nothing.
    ASSERT_GT(h->maximum(), 40);
    ASSERT_GT(v->maximum(), 40);
    struct Case {
        int view;
        bool barsShown;   // after the call (from shown bars)
        bool stretched;   // picture covers the image area, anchored on all sides
        bool valuesReset;
    } cases[] = {
        {-1, false, true, false}, {1, false, false, true}, {2, true, false, true},
        {0, true, false, true},   {-2, true, false, true},
    };
    for (const Case& c : cases) {
        // Each case starts from shown bars at non-zero values, since the case before may have
        // hidden or reset them.
        h->show(), v->show(), w->RectangleScroll()->show();
        h->setValue(30), v->setValue(20);
        // The first case stretches the picture over the panel, so this is already the stretched
        // size for the next one. Leaving the stretched view frees the right and bottom anchors but
        // does not resize the picture.
        const QSize before = pic->size();
        modSettingsGel::iGelViewType = c.view;
        w->SetZoomProperties();
        const std::string at = "view " + std::to_string(c.view);
        // isHidden reports the widget's own state, so the check does not depend on whether the
        // window is on screen.
        EXPECT_EQ(!h->isHidden(), c.barsShown) << at;
        EXPECT_EQ(!v->isHidden(), c.barsShown) << at;
        EXPECT_EQ(!w->RectangleScroll()->isHidden(), c.barsShown) << at;
        const AnchorEdges a = w->Anchors().anchors(pic);
        EXPECT_TRUE(a.l && a.t) << at;
        EXPECT_EQ(a.r, c.stretched) << at;
        EXPECT_EQ(a.b, c.stretched) << at;
        if (c.stretched)
            EXPECT_EQ(rootRect(w->Client(), pic), rootRect(w->Client(), w->PanelGelMain())) << at;
        else
            EXPECT_EQ(pic->size(), before) << at;
        // View -1 hides the bars yet keeps their values, whereas view 1 hides them and returns
        // both to 0.
        EXPECT_EQ(h->value(), c.valuesReset ? 0 : 30) << at;
        EXPECT_EQ(v->value(), c.valuesReset ? 0 : 20) << at;
    }
    // Stretched, the picture follows the window's size.
    modSettingsGel::iGelViewType = -1;
    w->SetZoomProperties();
    // SetZoomProperties is not called again after the resize, so the anchors on four sides have to
    // keep the picture on the panel.
    w->SetBounds(40, 30, 1000, 700);
    EXPECT_EQ(rootRect(w->Client(), pic), rootRect(w->Client(), w->PanelGelMain()));
}

TEST_F(GelWindowTest, ScreenImageOfTheWholeWindowOnTheClipboard)
{
    // At the smallest window: a taller one, never shown before, grows when the message box shows.
    modSettingsGeneral::iWindowHeight = 600;
    formGel* w = openGel(bandGel());
    QAction* item = w->MenuItem(QStringLiteral("mnuGelCopyScreenImage"));
    ASSERT_TRUE(item);
    // The answer is queued before the trigger because the message comes up while the command runs.
    script.answer(1, QStringLiteral("Screen Image"));
    item->trigger();
    const QImage shot = script.clipboardPicture;
    ASSERT_EQ(shot.size(), QSize(w->Width(), w->Height()));
    // The gel appears where the picture stands: the band dark, the background light.
    const QPoint origin = rootRect(w->Client(), w->PictureBoxGelMain()).topLeft();
    // ImageToPicture gives a point within the picture. Adding the origin turns it into a window
    // point, which is what the shot is indexed by, and the pixel shifts match the offset at which
    // the view places image pixels.
    const QPoint band = origin + w->ImageToPicture(50, 65) + QPoint(w->iShiftPixelX, w->iShiftPixelY);
    const QPoint plain = origin + w->ImageToPicture(200, 200) + QPoint(w->iShiftPixelX, w->iShiftPixelY);
    EXPECT_EQ(shot.pixelColor(band).rgb(), qRgb(40, 40, 40));
    EXPECT_EQ(shot.pixelColor(plain).rgb(), qRgb(230, 230, 230));
    const auto messages = script.messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text,
              QStringLiteral("The current screen image has been Copied to the Clipboard, and can now be Pasted into "
                             "another program (presentation program, word processor, graphics, etc.)."));
    EXPECT_EQ(messages[0].code, 64);
    EXPECT_EQ(modGeneral::iMessageButton, 1);

    // Zoomed and scrolled, the picture is still the window's own size.
    w->mnuGelSetMainImageViewMethod(4);
    w->ScrollBarHorizontal()->setValue(w->ScrollBarHorizontal()->maximum() / 2);
    // Emptied so that the size check below cannot pass on the first shot.
    script.clipboardPicture = QImage();
    script.answer(1, QStringLiteral("Screen Image"));
    w->mnuGelCopyScreenImageMethod();
    EXPECT_EQ(script.clipboardPicture.size(), QSize(w->Width(), w->Height()));
}
