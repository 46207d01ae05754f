// The digitizing window as built: hidden, design size, control states, shared
// pictures, the single instance and the status strip.
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <cmath>

#include "digitizer/PanelXYCurrentValuesx.h"
#include "resources/Pictures.h"
#include "formXYTestSupport.h"
#include "menus/toolbarXY.h"

TEST_F(FormXYTest, ConstructionLeavesTheWindowHiddenWithDesignValues)
{
    formXY* w = formXY::instanceUnopened();
    // A second call hands back the same object, so whatever one caller changes on the window the
    // next one sees.
    EXPECT_EQ(w, formXY::instanceUnopened());
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->Width(), 800);
    EXPECT_EQ(w->Height(), 600);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("ZIDEZOZ [Digitize (x,y)]"));
    EXPECT_EQ(w->menuBar()->objectName(), QStringLiteral("mnuXY"));
    EXPECT_TRUE(w->tbrXY()->actions().isEmpty());
    EXPECT_EQ(w->TimerFormClose()->mode(), 0);
    EXPECT_EQ(w->TimerFormClose()->interval(), 1);
    EXPECT_EQ(w->TimerScrollXY()->interval(), 10);

    // Of the main view, the strip, the holder and the icons only the view canvas has its flag on.
    EXPECT_TRUE(w->PanelXYMain()->isHidden());
    // isHidden() reads the control's own flag, while isVisible() would be false for every child of
    // a window that is not shown and so could not tell these controls apart.
    EXPECT_FALSE(w->PictureBoxXYMain()->isHidden());
    EXPECT_TRUE(w->PanelXYCurrentValues()->isHidden());
    EXPECT_TRUE(w->ImagemanXYRaw()->isHidden());
    EXPECT_FALSE(w->ImagemanXYRaw()->isEnabled());
    for (int i = 0; i <= 9; ++i)
        EXPECT_TRUE(w->IconPauseBar(i)->isHidden());

    // Positions are window coordinates whatever the parent.
    EXPECT_EQ(rootRect(w->Client(), w->PanelXYShape1()), QRect(600, 0, 198, 198));
    // The picture lies 4 pixels inside its 198 pixel frame on each side, 4 + 190 + 4. The two
    // crosshair lines below start 94 pixels into it: 604 + 94 = 698 across and 4 + 94 = 98 down.
    EXPECT_EQ(rootRect(w->Client(), w->ImagemanXYMain()), QRect(604, 4, 190, 190));
    EXPECT_EQ(rootRect(w->Client(), w->LinepbXYIMVert()).topLeft(), QPoint(698, 4));
    EXPECT_EQ(rootRect(w->Client(), w->LinepbXYIMHoriz()).topLeft(), QPoint(604, 98));
    // The bar ends at 583 + 15 = 598, just short of the right-hand panels that start at 600.
    EXPECT_EQ(rootRect(w->Client(), w->ScrollBarVertical()), QRect(583, 0, 15, 510));
    EXPECT_EQ(rootRect(w->Client(), w->ButtonXYDigitize()), QRect(600, 527, 198, 71));
    EXPECT_EQ(w->ButtonXYDigitize()->text(), QStringLiteral("Digitize"));
    EXPECT_FALSE(w->ButtonXYDigitize()->isDefault());

    // Pictures are loaded once and shared.
    EXPECT_TRUE(w->IconRTheta1()->showsPicture(w->IconRTheta2()->backdrop()));
    // Two bars are separate controls, though the next check shows they share one picture.
    EXPECT_NE(w->IconPauseBar(7), w->IconPauseBar(8));
    EXPECT_TRUE(w->IconPauseBar(7)->showsPicture(w->IconPauseBar(0)->backdrop()));
    EXPECT_TRUE(w->ButtonXYAdd()->showsPicture(w->ImageAdd()->backdrop()));
    // A picture that differs must be told apart, otherwise the sharing checks above would prove
    // nothing.
    EXPECT_FALSE(w->ImageAdd()->showsPicture(w->ImageAddStop()->backdrop()));
    EXPECT_FALSE(w->IconPauseBar(3)->onPaint);
    EXPECT_TRUE(static_cast<bool>(w->IconDivider()->onPaint));

    // The grids have no headings yet; the strip shows its design texts.
    EXPECT_TRUE(w->GridXYSetup()->heading(0).isEmpty());
    PanelXYCurrentValuesx* strip = w->PanelXYCurrentValues();
    EXPECT_EQ(strip->LabelXYCurrentStatus()->text(), QStringLiteral(">>> Contour Lower Limit... Dir/Side Changed >>>"));
    EXPECT_EQ(strip->LabelXYCurrentTitleN()->text(), QStringLiteral("N:"));
    EXPECT_TRUE(strip->ButtonXYErase()->isHidden());
    EXPECT_TRUE(strip->LabelXYMessageOther()->isHidden());
}

TEST_F(FormXYTest, AClosedWindowIsReplacedByAFreshOne)
{
    // A QPointer turns null when its object is destroyed, so it can show that the window was
    // deleted and not merely hidden.
    QPointer<formXY> first = formXY::instanceUnopened();
    // The 7 is a mark: if the second call returned the old window, the flag would still read 7,
    // not 0. Comparing addresses would not do, since freed memory can be reused.
    first->iDragFlag = 7;
    first->iLocalExit = 1;
    first->close();
    // Asserted because the next instanceUnopened() could otherwise return the window that is still
    // closing.
    ASSERT_TRUE(waitGone());
    EXPECT_TRUE(first.isNull());
    formXY* second = formXY::instanceUnopened();
    EXPECT_EQ(second->iDragFlag, 0);
    EXPECT_EQ(second->ptInvisible, (ModGlobalStructures::PointStructure{0, 0}));
}

TEST_F(FormXYTest, ControlsStayBelowTheirParentWhenTheyAreReattached)
{
    formXY* w = formXY::instanceUnopened();
    const QRect before = rootRect(w->Client(), w->LinepbXYPBVert());
    w->myBringToFront(w->LinepbXYPBVert(), w->PictureBoxXYMain(), 0);
    // Raising a control may give it a new parent, and with it a new origin for its position, so
    // the comparison is made in window coordinates, which must not change.
    EXPECT_EQ(rootRect(w->Client(), w->LinepbXYPBVert()), before);
    EXPECT_EQ(w->ControlFront, w->LinepbXYPBVert());
    // Raising the last raised control again does nothing, not even the overlays.
    w->myBringToFront(w->IconTemp(), w->PictureBoxXYMain(), 0);
    w->myBringToFront(w->LinepbXYPBVert(), w->PictureBoxXYMain(), 1);
    // Qt draws children in list order, so the last child is the topmost one.
    EXPECT_EQ(w->PictureBoxXYMain()->children().last(), w->LinepbXYPBVert());
    w->myBringToFront(w->ShapeEraserBox(), w->PictureBoxXYMain(), 1);
    // With 1 as the last argument the crosshair line ends up on top again, although the eraser box
    // was the control asked for. ControlFront therefore names the last control requested, not
    // necessarily the topmost one.
    EXPECT_EQ(w->PictureBoxXYMain()->children().last(), w->LinepbXYPBVert());
    EXPECT_EQ(w->ControlFront, w->ShapeEraserBox());
    // A control lying directly on the window has no parent to pass.
    w->myBringToFront(w->GridXYSetup(), w->Client(), 0);
    // The call is ignored when the window's own client area is passed as parent, so ControlFront
    // keeps its earlier value.
    EXPECT_EQ(w->ControlFront, w->ShapeEraserBox());
}

TEST_F(FormXYTest, AutosizeRoundsTheMeasuredWidthUpAndAddsItsMargin)
{
    formXY* w = formXY::instanceUnopened();
    QLabel label;
    label.setText(QString());
    w->myAutosizeLabel(&label);
    // Empty text measures 0, which leaves the margin alone: 1 pixel for a label and, below, 3 for
    // a text field.
    EXPECT_EQ(label.width(), 1);
    QLineEdit field;
    w->myAutosizeTextField(&field);
    EXPECT_EQ(field.width(), 3);
    label.setText(QStringLiteral("(120,45)  | 0,0,0"));
    w->myAutosizeLabel(&label);
    // The width is rounded up before the margin is added, so a measured 87.2 gives 88 + 1 = 89.
    // Measuring with the label's own font keeps the check independent of the fonts installed.
    EXPECT_EQ(label.width(), static_cast<int>(std::ceil(QFontMetricsF(label.font()).horizontalAdvance(label.text()))) + 1);
}

TEST_F(FormXYTest, BoxOutlinesStretchTheirPictureOverTheWholeBox)
{
    formXY* w = formXY::instanceUnopened();
    Canvas* eraser = w->ShapeEraserBox();
    eraser->resize(100, 50);
    QImage surface(100, 50, QImage::Format_ARGB32);
    surface.fill(Qt::transparent);
    QPainter g(&surface);
    // The paint handler is called directly on a transparent image, so no window has to be shown
    // and any opaque pixel comes from the handler.
    w->ShapeEraserBox_Paint(eraser, g);
    g.end();
    // The placeholder outline is a 1-pixel frame: stretched, it reaches the far corner.
    EXPECT_GT(qAlpha(surface.pixel(99, 49)), 0);
    EXPECT_GT(qAlpha(surface.pixel(0, 0)), 0);
    // The middle stays clear: stretching must not fill the box or hide what lies under it.
    EXPECT_EQ(qAlpha(surface.pixel(50, 25)), 0);
}

TEST_F(FormXYTest, InstructionTextsShowTheirCarriageReturnLinesOneUnderAnother)
{
    formXY* w = formXY::instanceUnopened();
    QLabel* label = w->LabelXYMessageMain();
    label->resize(597, 71);
    // Returns the distance between the first and last rows holding dark, mostly opaque pixels.
    // With no such pixel the start values remain and the result is negative, for example -1 - 71 =
    // -72 for an image 71 rows high.
    auto inkRows = [label] {
        const QImage img = label->grab().toImage();
        int top = img.height(), bottom = -1;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qAlpha(img.pixel(x, y)) > 128 && qGray(img.pixel(x, y)) < 100) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        return bottom - top;
    };
    label->setText(QStringLiteral("Move the Erase Box"));
    const int oneLine = inkRows();
    const QChar cr(13);
    label->setText(QStringLiteral("Move the Erase Box") + cr + QStringLiteral("and Click") + cr + QStringLiteral("(Esc)"));
    // Three lines span two line spacings plus one line of ink: with 12 rows of ink and a spacing
    // of 16 that is 44, above 2 * 12. Text left on one line would stay near 12.
    EXPECT_GT(inkRows(), 2 * oneLine);
}

TEST_F(FormXYTest, BigButtonCaptionsShowTheirCarriageReturnLinesOneUnderAnother)
{
    // The pause caption is wider than the button on one line: broken at its carriage
    // return it must look exactly like the same caption broken by a newline.
    formXY* w = formXY::instanceUnopened();
    QPushButton* button = w->ButtonXYDigitize();
    button->setText(QStringLiteral("Pause\n(Switch to Manual Mode)"));
    // All three pictures come from the same button, so size, font and state are equal and only the
    // caption can make them differ.
    const QImage twoLines = button->grab().toImage();
    button->setText(QStringLiteral("Pause (Switch to Manual Mode)"));
    const QImage oneLine = button->grab().toImage();
    button->setText(QStringLiteral("Pause") + QChar(13) + QStringLiteral("(Switch to Manual Mode)"));
    EXPECT_EQ(button->grab().toImage(), twoLines);
    // Guards the comparison above: if the button drew every caption on one line, the pictures
    // would match without any break being shown.
    EXPECT_NE(twoLines, oneLine);
    // The line break belongs to the drawing only, so text() must return the caption as it was set.
    EXPECT_EQ(button->text().count(QChar(13)), 1) << "the caption keeps its carriage return for the tests on it";
}
