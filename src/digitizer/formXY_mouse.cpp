// The main picture's mouse: erasing and shifting under the box, the crosshair, point
// requests in manual mode, and the steering of semi-automatic line following.
#include <QAction>
#include <QApplication>

#include "common/App.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modSettingsXY.h"
#include "common/modXY.h"
#include "digitizer/formXY.h"

namespace {

// Gives the press and move handlers the same guard options: the address of iLocalExit as exit flag
// and a cancel action that closes the window. Both refer to w directly, so the options must not
// outlive it.
modGlobalMethods::GuardOptions mouseGuard(formXY* w)
{
    modGlobalMethods::GuardOptions o;
    o.exitFlag = &w->iLocalExit;
    o.onCancel = [w] { w->CloseFormXY(); };
    return o;
}

// Takes a position in Client() coordinates and converts it, because QWidget::move counts from the
// widget's own parent. With the parent at (200, 50) in the root, (210, 80) becomes move(10, 30). A
// parent that is neither null nor the root must lie inside the root, as mapFrom requires.
void setRootPos(formXY* w, QWidget* c, int left, int top)
{
    QWidget* root = w->Client();
    QWidget* parent = c->parentWidget();
    c->move(parent && parent != root ? parent->mapFrom(root, QPoint(left, top)) : QPoint(left, top));
}

// Sees only the application-wide override cursor, which is null when none is set; a wait cursor
// set on a single widget goes unnoticed.
bool waitCursor()
{
    const QCursor* c = QApplication::overrideCursor();
    return c && c->shape() == Qt::WaitCursor;
}

} // namespace

// Removes the picture's shift first, then scales by image width over panel width. With an image
// 1000 wide, a panel 500 wide and a shift of 20, x = 120 gives 100 * 2 = 200, and x = 520 gives
// 1000, clamped to 999.
int formXY::ViewToImageX(int x)
{
    const int w = modGeneral::iImageWidth;
    const qint64 v = modGeneral::iPanelWidth == w
        ? static_cast<qint64>(x) - iShiftPixelX
        : myCInt(static_cast<double>(x - iShiftPixelX) * (static_cast<double>(w) / modGeneral::iPanelWidth));
    // The far edge counts as inside the picture but has no pixel of its own.
    return static_cast<int>(std::clamp<qint64>(v, 0, std::max(0, w - 1)));
}

int formXY::ViewToImageY(int y)
{
    const int h = modGeneral::iImageHeight;
    const qint64 v = modGeneral::iPanelHeight == h
        ? static_cast<qint64>(y) - iShiftPixelY
        : myCInt(static_cast<double>(y - iShiftPixelY) * (static_cast<double>(h) / modGeneral::iPanelHeight));
    // The inner max keeps the upper bound from falling below the lower one when the height is 0,
    // since std::clamp needs ordered bounds.
    return static_cast<int>(std::clamp<qint64>(v, 0, std::max(0, h - 1)));
}

// Works as a chain of exits: erasing, then shifting, then the digitizing modes. iMouseButton must
// already hold the pressed button, because only the position is passed in.
void formXY::PictureBoxXYMain_MouseDownMethod(int x, int y)
{
    modGlobalMethods::guard(QStringLiteral("formXY: PictureBoxXYMain_MouseDown"), [&] {
        if (x < 0 || x > modGeneral::iPanelWidth || y < 0 || y > modGeneral::iPanelHeight)
            return;
        // The panel width is the divisor in ViewToImageX, so a press is dropped while it is still
        // 0.
        if (waitCursor() || modGeneral::iPanelWidth == 0)
            return;
        if (EraseModeOn()) {
            DSDigErase();
            PanelXYMain()->setFocus();
            return;
        }
        if (ShiftModeOn()) {
            // Button 1 shifts by 1 and button 2 by -1. Another button gives 0, which skips
            // DSDigShift but still returns the focus to the panel.
            iShiftVertical = iMouseButton == 1 ? 1 : iMouseButton == 2 ? -1 : 0;
            if (iShiftVertical == 1 || iShiftVertical == -1)
                DSDigShift();
            PanelXYMain()->setFocus();
            return;
        }
        const int type = modSettingsXY::iXYScanModeType;
        if (modSettingsXY::iXYSpeed == 0 && (type == 2 || iTempScanModeType == 2)) {
            modSettingsXY::iXYSpeed = 1;
            XYMenuCheck();
        }
        const int value = modSettingsXY::iXYScanModeValue;
        const QRect pic = rootRect(Client(), PictureBoxXYMain());
        const QRect ulim = rootRect(Client(), IconULim());
        // isHidden reports an explicit hide of the icon itself, while !isVisible would also be
        // true when just a parent is hidden.
        if (type == 4 && (value == 5 || value == 6) && modSettingsXY::iXYDashedMethod == 1 && iMouseButton == 2
            && pic.left() < ulim.left() && IconULim()->isHidden()) {
            // Must run before the flag is flipped: a value of 1 here means that this press ends a
            // pause.
            if (iPauseFlag == 1)
                iCountXY8 = 1;
            iPauseFlag = iPauseFlag == 0 ? 1 : 0;
            DSDigPause();
            modGeneral::iVSDum = 0;
            // Clearing the button makes the button 2 tests below fail, so a press that toggles the
            // pause does not also select a point.
            iMouseButton = 0;
        }
        if ((modSettingsXY::iXYScanModeType == 4 || modSettingsXY::iXYScanModeType == 5) && iMouseButton == 2)
            iSelectPoint = 1;
        // Leaves the crosshair where it is, but a point request made just above still stands.
        if (iCountXY4 == 1)
            return;
        modGeneral::imVX = ViewToImageX(x);
        modGeneral::imVY = ViewToImageY(y);
        IMMoveWithCrosshair();
        if (modSettingsXY::iXYScanModeType == 2 && iMouseButton == 2 && iCountXY4 == 99)
            modGeneral::iKKFlag = 99;
    }, mouseGuard(this));
}

// App::DoEvents near the end can deliver another move while this one is running. iVSDum3 makes
// that nested call return early, and its own guarded stays false, so it cannot clear the flag held
// by the outer call.
void formXY::PictureBoxXYMain_MouseMoveMethod(int x, int y)
{
    bool guarded = false;
    modGlobalMethods::guard(QStringLiteral("formXY: PictureBoxXYMain_MouseMove"), [&] {
        const bool erase = EraseModeOn();
        if (erase || ShiftModeOn()) {
            // The box is centred on the pointer: one 20 wide is placed 10 to the left of it.
            Canvas* box = erase ? ShapeEraserBox() : ShapeShiftBox();
            const QRect pic = rootRect(Client(), PictureBoxXYMain());
            setRootPos(this, box, pic.left() + x - static_cast<int>(myCInt(box->width() * 0.5)),
                       pic.top() + y - static_cast<int>(myCInt(box->height() * 0.5)));
            // ControlFront remembers the raised box, so the stacking order is changed once and not
            // on every move.
            if (box != ControlFront) {
                box->raise();
                ControlFront = box;
            }
            return;
        }
        if (modGeneral::iVSDum3 == 1)
            return;
        modGeneral::iVSDum3 = 1;
        guarded = true;
        const int type = modSettingsXY::iXYScanModeType;
        if (type == 2 && modSettingsXY::iXYDashedMethod == 1 && iMouseButton == 2 && modGeneral::iVSDumCount == 1) {
            modGeneral::iVSDum = 1;
            imVXTemp = ViewToImageX(x);
            imVYTemp = ViewToImageY(y);
            const int win = modSettingsXY::iXYDashedVertWindow;
            // Image rows grow downwards, so the lower limit has the larger number: row 100 with a
            // window of 15 gives limits 115 and 85.
            modXY::iYPosLLimDashed = imVYTemp + win;
            modXY::iYPosULimDashed = imVYTemp - win;
            const QRect pic = rootRect(Client(), PictureBoxXYMain());
            // Reverses the scaling of ViewToImageX but leaves out the shift, which is added by the
            // caller. Column 200 of a 1000-wide image on a 500-wide panel gives 100.
            auto toViewX = [](int ix) {
                return modGeneral::iPanelWidth == modGeneral::iImageWidth
                    ? ix
                    : static_cast<int>(conv::myCInt(static_cast<double>(ix) / modGeneral::iImageWidth * modGeneral::iPanelWidth,
                                                    "formXY", nullptr));
            };
            auto toViewY = [](int iy) {
                return modGeneral::iPanelHeight == modGeneral::iImageHeight
                    ? iy
                    : static_cast<int>(conv::myCInt(static_cast<double>(iy) / modGeneral::iImageHeight * modGeneral::iPanelHeight,
                                                    "formXY", nullptr));
            };
            modGeneral::iCrosshairX = toViewX(modXY::iXA + modXY::iTXA) + iShiftPixelX;
            modGeneral::iCrosshairY = toViewY(modXY::iYPosLLimDashed) + iShiftPixelY;
            setRootPos(this, IconLLim(), pic.left() + modGeneral::iCrosshairX - static_cast<int>(ptHotSpotIconLLim.X),
                       pic.top() + modGeneral::iCrosshairY - static_cast<int>(ptHotSpotIconLLim.Y));
            IconLLim()->setVisible(true);
            myBringToFront(IconLLim(), IconLLim()->parentWidget(), 0);
            // iCrosshairY is reused for the second icon, so it ends up at the upper limit, while
            // iCrosshairX serves both icons.
            modGeneral::iCrosshairY = toViewY(modXY::iYPosULimDashed) + iShiftPixelY;
            setRootPos(this, IconULim(), pic.left() + modGeneral::iCrosshairX - static_cast<int>(ptHotSpotIconULim.X),
                       pic.top() + modGeneral::iCrosshairY - static_cast<int>(ptHotSpotIconULim.Y));
            IconULim()->setVisible(true);
            myBringToFront(IconULim(), IconULim()->parentWidget(), 0);
            DrawDirectionalSemiArrow();
            myBringToFront(LinepbXYPBHoriz(), LinepbXYPBHoriz()->parentWidget(), 0);
            myBringToFront(LinepbXYPBVert(), LinepbXYPBVert()->parentWidget(), 0);
        }
        if ((type == 4 || type == 5) && iMouseButton == 2 && modSettingsXY::iXYManualMethod == 2) {
            modGeneral::imVX = ViewToImageX(x);
            modGeneral::imVY = ViewToImageY(y);
            IMMoveWithCrosshair();
            iSelectPoint = 1;
        }
        // The window can be destroyed while events are handled. QPointer then turns null, and the
        // flag is left alone; OpenPrepare zeroes it at the next opening.
        QPointer<formXY> self(this);
        App::DoEvents();
        if (!self)
            guarded = false;
    }, mouseGuard(this));
    // Cleared however the move ended, so a failed move does not drop every later one.
    if (guarded)
        modGeneral::iVSDum3 = 0;
}

// Ends a limit drag: if the upper limit icon is showing, releasing button 2 toggles the pause. For
// other releases it just forgets the button.
void formXY::PictureBoxXYMain_MouseUpMethod()
{
    const QRect pic = rootRect(Client(), PictureBoxXYMain());
    const QRect ulim = rootRect(Client(), IconULim());
    if (modSettingsXY::iXYScanModeType == 2 && modSettingsXY::iXYDashedMethod == 1 && iMouseButton == 2
        && pic.left() < ulim.left() && !IconULim()->isHidden()) {
        iMouseButton = 0;
        if (iPauseFlag == 1)
            iCountXY8 = 1;
        iPauseFlag = iPauseFlag == 0 ? 1 : 0;
        // Nothing of this window may be touched if it was destroyed during DSDigPause, hence the
        // return before the last assignment.
        QPointer<formXY> self(this);
        DSDigPause();
        if (!self)
            return;
        modGeneral::iVSDum = 0;
    }
    iMouseButton = 0;
}
