// The digitizing window's view on a rendered graph: fit and zoom geometry, the
// viewport that scrolling shows, crosshair readout, magnifier, conversion, and
// marks that never reach the raw image.
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "common/modXY.h"
#include "digitizer/XYImageWindowTest.h"
#include "support/ImageGenerators.h"

namespace {

class XYViewWindowTest : public XYImageWindowTest {
protected:
    void SetUp() override
    {
        XYImageWindowTest::SetUp();
        modSettingsXY::iXYPointColor = 12;
    }

    // A chart of width x height whose pixels encode their place (so any view
    // pixel can be traced back), loaded with the centre under the crosshair.
    void load(int width, int height)
    {
        const QString file = path(QStringLiteral("chart.png"));
        testimages::positionCodedImage(width, height).save(file, "PNG");
        ASSERT_EQ(loadNew(file), 0);
        modGeneral::imVX = width / 2;
        modGeneral::imVY = height / 2;
    }
};

} // namespace

TEST_F(XYViewWindowTest, FitViewCentresThePictureWithoutBars)
{
    load(1000, 500);
    QWidget* pic = w->PictureBoxXYMain();
    EXPECT_EQ(pic->size(), QSize(598, 299));
    EXPECT_EQ(pic->pos(), QPoint(0, 113));
    EXPECT_TRUE(w->PanelXYMain()->isVisibleTo(w));
    EXPECT_TRUE(w->ScrollBarHorizontal()->isHidden());
    EXPECT_TRUE(w->ScrollBarVertical()->isHidden());
    EXPECT_EQ(w->iShiftPixelX, 0);
    EXPECT_EQ(w->gphPersist.size(), QSize(598, 299));
}

TEST_F(XYViewWindowTest, ZoomEightDrawsTheScrolledViewport)
{
    load(3000, 2000);
    w->mnuXYSetMainImageViewMethod(8);
    QWidget* pic = w->PictureBoxXYMain();
    EXPECT_EQ(pic->size(), QSize(4784, 3189));
    EXPECT_FALSE(w->ScrollBarHorizontal()->isHidden());
    EXPECT_FALSE(w->ScrollBarVertical()->isHidden());

    // Crosshair in the middle: the bars bring it towards the panel's middle.
    EXPECT_GT(w->ScrollBarHorizontal()->value(), 0);
    const QPoint at = pic->pos();
    EXPECT_LT(at.x(), 0);
    EXPECT_LT(at.y(), 0);

    // What the panel shows at its centre is the raw pixel the mapping names there.
    w->show();
    const QImage shot = w->PanelXYMain()->grab(QRect(0, 0, 583, 510)).toImage();
    const int vx = 300 - at.x(), vy = 250 - at.y();
    const int ix = int(double(vx) * 3000 / pic->width()), iy = int(double(vy) * 2000 / pic->height());
    const QRgb seen = shot.pixel(300, 250);
    EXPECT_NEAR(qRed(seen), ix % 251, 2);
    EXPECT_NEAR(qGreen(seen), iy % 241, 2);

    // Scrolling to the far end shows the picture's right edge at the visible edge.
    w->ScrollBarHorizontal()->setValue(w->ScrollBarHorizontal()->maximum());
    EXPECT_EQ(pic->x(), -(4784 - 598 + 15));
}

TEST_F(XYViewWindowTest, MarksNeverReachTheRawImage)
{
    modSettingsXY::iXYPointSize = 1;
    load(200, 101);
    w->mnuXYSetMainImageViewMethod(100); // one view pixel per image pixel
    EXPECT_EQ(w->PictureBoxXYMain()->size(), QSize(200, 101));
    const QImage before = w->bmpGetPixel.copy();
    modGeneral::imVX = 50;
    modGeneral::imVY = 40;
    w->PBShowCrosshair4();
    EXPECT_EQ(w->gphPersist.markCount(), 1);
    EXPECT_EQ(w->bmpGetPixel, before);
    EXPECT_EQ(w->gphPersist.render(QRect(50, 40, 1, 1)).pixel(0, 0), qRgb(255, 0, 0));
    w->TestColorType(w->bmpGetPixel);
    EXPECT_EQ(modGeneral::iXYImageColorType, 3);
}

TEST_F(XYViewWindowTest, CrosshairReadoutMagnifierAndButtons)
{
    load(200, 101);
    w->LabelXYCrosshairCoor()->setVisible(true); // as the opening leaves it
    auto* digitize = w->ButtonXYDigitize();
    digitize->setEnabled(false);
    w->ButtonXYAdd()->setEnabled(true);
    w->PBDrawMain();
    EXPECT_FALSE(digitize->isEnabled());
    EXPECT_TRUE(w->ButtonXYAdd()->isEnabled());

    // Bottom row reads y 0; grayscale reads darkness, the bullet shows the pixel's gray.
    modSettingsXY::iXYColorType = 2;
    modGeneral::imVX = 10;
    modGeneral::imVY = 100;
    w->IMMoveWithCrosshair();
    const int red = 10 % 251;
    EXPECT_EQ(w->LabelXYCrosshairCoor()->text(), QStringLiteral("(10,0)  |  ") + QString::number(255 - red));
    EXPECT_FALSE(w->LabelXYCrosshairColor()->isHidden());
    EXPECT_EQ(w->LabelXYCrosshairColor()->palette().color(QPalette::WindowText), QColor(red, red, red));
    EXPECT_FALSE(w->bSkipMove);

    modSettingsXY::iXYColorType = 3;
    modGeneral::imVX = 0;
    modGeneral::imVY = 0;
    w->IMMoveWithCrosshair();
    EXPECT_EQ(modGeneral::imScaleLeft, -94);
    EXPECT_EQ(w->bmpImagemanXYMain.pixel(94, 94), w->bmpGetPixel.pixel(0, 0));
    EXPECT_EQ(qAlpha(w->bmpImagemanXYMain.pixel(93, 93)), 0);
    EXPECT_EQ(w->LabelXYCrosshairCoor()->text(), QStringLiteral("(0,100)  |  0,0,200"));
    EXPECT_FALSE(w->LinepbXYIMHoriz()->isHidden());
    w->IMView();
    EXPECT_TRUE(w->LinepbXYIMHoriz()->isHidden());

    // Outside the image: empty readout, bullet hidden, lines still placed.
    modGeneral::imVX = -1;
    w->PBShowCrosshair();
    EXPECT_TRUE(w->LabelXYCrosshairCoor()->text().isEmpty());
    EXPECT_TRUE(w->LabelXYCrosshairColor()->isHidden());
    EXPECT_EQ(w->LinepbXYPBVert()->x() + 10, w->LinepbXYPBHoriz()->x() + 10 + 10);
}

TEST_F(XYViewWindowTest, GrayConversionOfAColourImage)
{
    load(120, 80);
    EXPECT_EQ(modGeneral::iXYImageColorType, 3);
    modGeneral::iXYImageColorTypeTemp = 2;
    w->IMConvertBitDepth();
    EXPECT_EQ(modGeneral::iXYImageColorType, 2);
    const QRgb p = w->bmpGetPixel.pixel(30, 20);
    EXPECT_EQ(qRed(p), qGreen(p));
    EXPECT_EQ(qRed(p), int((0.3 * 30 + 0.59 * 20) + 0.11 * 200));
    // The view shows the converted image again at the current view.
    EXPECT_EQ(w->PictureBoxXYMain()->width(), 598);
    EXPECT_TRUE(w->gphPersist.hasImage());
    modGeneral::iXYImageColorTypeTemp = 1;
    w->IMConvertBitDepth();
    EXPECT_EQ(modGeneral::iXYImageColorType, 1);
}

TEST_F(XYViewWindowTest, MemoryTrialRunsOnlyWhenThePictureGrows)
{
    load(1000, 201);
    EXPECT_EQ(w->PictureBoxXYMain()->size(), QSize(598, 120));
    EXPECT_EQ(w->iTestMemoryWidth, 598);
    EXPECT_EQ(w->iTestMemoryHeight, 120);
    EXPECT_EQ(w->PictureBoxTest()->size(), QSize(20, 20));
    w->mnuXYSetMainImageViewMethod(2);
    EXPECT_EQ(w->iTestMemoryWidth, 1196);
    EXPECT_EQ(w->iTestMemoryHeight, 240);
    w->mnuXYSetMainImageViewMethod(1);
    EXPECT_EQ(w->iTestMemoryWidth, 1196);
    EXPECT_EQ(w->iXYPenShift, 2); // point size 3
    EXPECT_EQ(w->xyPen.PenColor, QColor(255, 0, 0));
    EXPECT_EQ(w->xyPen.PenWidth, 1);
}

// A control's place in the window's coordinates.
static QPoint at(formXY* w, QWidget* c) { return c->parentWidget()->mapTo(w->ViewRoot(), c->pos()); }

TEST_F(XYViewWindowTest, SearchBoxAndLimitIcons)
{
    modSettingsXY::iXYScanModeType = 4;
    modSettingsXY::iXYManualMethod = 3;
    modSettingsXY::iXYManualSearchSize = 25;
    load(200, 101);
    w->mnuXYSetMainImageViewMethod(100);
    w->ShapeSymbolSearch()->show();
    w->PBDrawMain();
    EXPECT_EQ(w->ShapeSymbolSearch()->size(), QSize(51, 51));
    const QPoint pic = at(w, w->PictureBoxXYMain());
    modGeneral::imVX = 100;
    modGeneral::imVY = 50;
    w->PBShowCrosshair();
    EXPECT_EQ(at(w, w->ShapeSymbolSearch()), pic + QPoint(100 - 25, 50 - 25));
    w->pbSender = w->IconULim();
    w->PBShowCrosshair();
    EXPECT_EQ(at(w, w->ShapeSymbolSearch()).x(), pic.x() - 10000);
    w->pbSender = nullptr;

    // The dashed search window: limits around the point, icons at their hot spots.
    modSettingsXY::iXYDashedVertWindow = 20;
    w->ptHotSpotIconLLim = {10, 3};
    w->ptHotSpotIconULim = {10, 17};
    modGeneral::iTemp1 = 60;
    modGeneral::iTemp2 = 10;
    w->PBShowCrosshair5();
    EXPECT_EQ(modXY::iYPosLLim, 30);
    EXPECT_EQ(modXY::iYPosULimDashed, -10);
    EXPECT_EQ(at(w, w->IconLLim()), pic + QPoint(60 - 10, 30 - 3));
    EXPECT_EQ(at(w, w->IconULim()), pic + QPoint(60 - 10, -10 - 17));
    EXPECT_FALSE(w->IconULim()->isHidden());
}
