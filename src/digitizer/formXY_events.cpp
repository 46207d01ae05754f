// Event handlers of the digitizing window's controls: main picture and wheel,
// setup icons, box outlines, scroll bars, timers and the explanatory clicks.
#include <QApplication>
#include <QPainter>

#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modXY.h"
#include "digitizer/formXY.h"
#include "resources/Pictures.h"

// ---------------------------------------------------------------- main picture

void formXY::PanelXYMain_MouseEnter(Rectangle*) { PanelXYMain()->setFocus(); }

// The panel takes the focus, so that key presses go to it and not to the control used last.
void formXY::PictureBoxXYMain_MouseEnter(Canvas*) { PanelXYMain()->setFocus(); }

// Without this the timer would go on scrolling in the last direction after the pointer has left.
void formXY::PictureBoxXYMain_MouseExit(Canvas*) { TimerScrollXY()->setEnabled(false); }

bool formXY::PictureBoxXYMain_MouseDown(Canvas* sender, int x, int y)
{
    // Stored before the press is handled, so the method can tell the buttons apart. A null sender
    // counts as button 1.
    iMouseButton = (sender && sender->contextualPress()) ? 2 : 1;
    PictureBoxXYMain_MouseDownMethod(x, y);
    return true;
}

void formXY::PictureBoxXYMain_MouseDrag(Canvas*, int x, int y)
{
    // Repeated drag events on the same pixel are dropped, which saves a redraw of the crosshair
    // for each.
    if (x == iMouseTempX && y == iMouseTempY)
        return;
    iMouseTempX = x;
    iMouseTempY = y;
    PictureBoxXYMain_MouseMoveMethod(x, y);
}

void formXY::PictureBoxXYMain_MouseMove(Canvas*, int x, int y) { PictureBoxXYMain_MouseMoveMethod(x, y); }

void formXY::PictureBoxXYMain_MouseUp(Canvas*, int, int) { PictureBoxXYMain_MouseUpMethod(); }

bool formXY::PictureBoxXYMain_MouseWheel(Canvas*, int, int, int deltaX, int deltaY)
{
    // A step past either end is dropped whole, not cut to the end.
    auto step = [](QScrollBar* bar, int delta) {
        if (bar->isHidden())
            return;
        // Summed in 64 bits, so a large delta cannot overflow before the range test. With a
        // maximum of 500, a value of 490 and a delta of 20 the bar stays at 490.
        const long long v = static_cast<long long>(bar->value()) + delta;
        if (v >= bar->minimum() && v <= bar->maximum())
            bar->setValue(static_cast<int>(v));
    };
    step(ScrollBarHorizontal(), deltaX);
    step(ScrollBarVertical(), deltaY);
    return false;
}

// ---------------------------------------------------------------- setup icons

bool formXY::Icon_MouseDown(Canvas* sender, int x, int y)
{
    // Starting from the press position, the first drag event on the same pixel is ignored by
    // Icon_MouseDrag.
    iMouseTempX = x;
    iMouseTempY = y;
    PBIcon_MouseDownMethod(x, y, sender);
    return true;
}

void formXY::Icon_MouseDrag(Canvas*, int x, int y)
{
    if (x == iMouseTempX && y == iMouseTempY)
        return;
    iMouseTempX = x;
    iMouseTempY = y;
    PBIcon_MouseMoveMethod(x, y);
}

void formXY::Icon_MouseMove(Canvas*, int x, int y)
{
    // Moves are passed on without a comparison, but the position is still recorded for the next
    // drag event to compare with.
    iMouseTempX = x;
    iMouseTempY = y;
    PBIcon_MouseMoveMethod(x, y);
}

void formXY::Icon_MouseUp(Canvas*, int, int) { PBIcon_MouseUpMethod(); }

void formXY::Icon_Paint(Canvas* sender) { PBIcon_Paint(sender); }

// ---------------------------------------------------------------- box outlines and scroll bars

namespace {
// Scales the whole picture to the box's present size, so a resized box keeps a complete outline.
void paintStretched(QPainter& g, const QPixmap& picture, const QWidget* box)
{
    g.drawPixmap(QRect(0, 0, box->width(), box->height()), picture, picture.rect());
}
} // namespace

void formXY::ShapeSymbolSearch_Paint(Canvas* sender, QPainter& g)
{
    paintStretched(g, Pictures::xySymbolSearch(), sender);
}

void formXY::ShapeShiftBox_Paint(Canvas* sender, QPainter& g) { paintStretched(g, Pictures::xyShiftBox(), sender); }

void formXY::ShapeEraserBox_Paint(Canvas* sender, QPainter& g)
{
    paintStretched(g, Pictures::xyEraserBox(), sender);
}

void formXY::ScrollBarHorizontal_ValueChanged(QScrollBar*) { ScrollValueChangedHMethod(); }

void formXY::ScrollBarVertical_ValueChanged(QScrollBar*) { ScrollValueChangedVMethod(); }

// ---------------------------------------------------------------- timers

void formXY::TimerDemoXY_Action(Timer*)
{
    Canvas* arrow = ImageDemoArrow();
    // With no icon held there is nothing to point at, so the arrow is hidden instead of blinking
    // on.
    if (!pbSender) {
        arrow->setVisible(false);
        return;
    }
    // Each tick reverses the visibility, which makes the arrow blink.
    arrow->setVisible(arrow->isHidden());
    // An arrow already in front is not restacked at every tick.
    if (arrow != ControlFront)
        myBringToFront(arrow, arrow->parentWidget(), 0);
}

void formXY::TimerMemoryXY_Action(Timer*)
{
    // The timer works as a single shot: it stops itself before the layout, and whatever starts it
    // again asks for one more pass.
    TimerMemoryXY()->setEnabled(false);
    // Compared with the size of the last layout, so a tick without a real change costs nothing.
    // Setting the remembered sizes to 0, as the return from the graph editor does, makes this test
    // see a change.
    const bool changed = Width() != iResizeWidth || Height() != iResizeHeight;
    if (!changed)
        return;
    PictureBoxXYMain()->setVisible(false);
    PBSetIconLayout();
    DrawSetupGrid(); // the layout left the rows empty
    PBDrawMain();
    // Taken after the layout, so the remembered size is the one the window ended up with.
    iResizeWidth = Width();
    iResizeHeight = Height();
    TestScrollBarsRequired();
}

void formXY::TimerScrollXY_Action(Timer*)
{
    QScrollBar* h = ScrollBarHorizontal();
    QScrollBar* v = ScrollBarVertical();
    // The codes are 0 stop, 1 left, 2 right, 3 up and 4 down. Unlike the wheel, a step here is cut
    // to the end of the bar: a value of 495 with a step of 10 and a maximum of 500 becomes 500.
    switch (iScrollDirection) {
    case 0:
        TimerScrollXY()->setEnabled(false);
        return;
    case 1: h->setValue(std::max(h->minimum(), h->value() - iScrollStepHorizontal)); break;
    case 2: h->setValue(std::min(h->maximum(), h->value() + iScrollStepHorizontal)); break;
    case 3: v->setValue(std::max(v->minimum(), v->value() - iScrollStepVertical)); break;
    case 4: v->setValue(std::min(v->maximum(), v->value() + iScrollStepVertical)); break;
    default: break;
    }
}

// ---------------------------------------------------------------- clicks beside the main picture

namespace {
bool busyCursor(const QWidget* control)
{
    // A widget without a cursor of its own reports its parent's, so the attribute is tested before
    // the shape is believed.
    if (control->testAttribute(Qt::WA_SetCursor) && control->cursor().shape() == Qt::WaitCursor)
        return true;
    // A wait cursor set for the whole application is kept apart from the widgets' own cursors and
    // has to be asked for separately.
    const QCursor* app = QApplication::overrideCursor();
    return app && app->shape() == Qt::WaitCursor;
}

// An empty second text gives a single paragraph, without the blank line that would otherwise trail
// the first.
void infoBox(const QString& first, const QString& second, const QString& title)
{
    const QChar cr(13);
    const QString text = second.isEmpty() ? first : first + cr + cr + second;
    modGeneral::iMessageButton = modGlobalMethods::MsgBox(text, 64, title);
}
} // namespace

bool formXY::ImagemanXYMain_MouseDown(Canvas* sender, int, int)
{
    // During a wait the press is still reported as handled, but no box opens in the middle of the
    // work.
    if (!busyCursor(sender))
        infoBox(QStringLiteral("This is a crosshair magnification window and is used to display precise crosshair "
                               "movements and alignment (not for crosshair movement)."),
                QStringLiteral("To move the crosshair, click the mouse on any part of the main image, or use the "
                               "arrow keys, or use the Shift + arrow keys."),
                QStringLiteral("Crosshair Magnification"));
    return true;
}

bool formXY::ButtonXYAdd_MouseDown(Canvas*, int, int)
{
    ButtonXYAdd_ClickMethod();
    return true;
}

bool formXY::GridXYSetup_MouseDown(ListBox* sender, int, int)
{
    infoBox(QStringLiteral("To adjust the Setup Icon positions or values, drag the appropriate Setup Icon on the "
                           "Main Image."),
            QString(), QStringLiteral("Setup Icons"));
    sender->setListIndex(-1);
    sender->setEnabled(false);
    return false;
}

bool formXY::GridXYData_MouseDown(XYDataGrid* sender, int, int)
{
    sender->setListIndex(-1);
    // The flag limits the explanation to the first press for as long as it stays 1.
    if (modGeneral::iWarningTemp4 == 0) {
        infoBox(QStringLiteral("The digitized data values can be saved to a file or copied to the clipboard using "
                               "the Toolbar or Options Menu."),
                QStringLiteral("The digitized data values can be modified or graphed by switching to the Graphing "
                               "Screen."),
                QStringLiteral("Digitized Data Values"));
        modGeneral::iWarningTemp4 = 1;
    }
    // Points count from 1 and rows from 0, so the last of 12 points is row 11. An empty grid gets
    // no selection.
    if (sender->rowCount() >= 1)
        sender->setListIndex(modXY::iXYNum - 1);
    return false;
}

bool formXY::PictureBoxXYModeArrow_MouseDown(Canvas* sender, int, int)
{
    if (!busyCursor(sender))
        infoBox(QStringLiteral("This icon displays the current Digitizing Direction. The Digitize Button is located "
                               "below this icon."),
                QString(), QStringLiteral("Digitizing Direction"));
    return true;
}

bool formXY::PictureBoxXYMode_MouseDown(Canvas* sender, int, int)
{
    if (!busyCursor(sender))
        infoBox(QStringLiteral("This icon displays the current Graph Digitizing Mode. The Digitize Button is "
                               "located below this icon."),
                QString(), QStringLiteral("Graph Digitizing Mode"));
    return true;
}

void formXY::ButtonXYDigitize_Action(QPushButton*) { ButtonXYDigitize_ClickMethod(); }
