// Keyboard of the digitizing window: Esc ends modes and long operations, Return
// pushes Digitize during its run, space takes a tablet point, arrows move the
// crosshair and a held setup icon.
#include <QAction>
#include <QApplication>
#include <QGuiApplication>

#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modSettingsXY.h"
#include "common/modXY.h"
#include "digitizer/PanelXYCurrentValuesx.h"
#include "digitizer/formXY.h"
#include "menus/toolbarXY.h"

// Turns one key into an action by testing the window's modes in a fixed priority, where a mode
// that claims the key returns from the lambda and hides it from the tests below. What gets through
// can set iSelectPoint, which the loop in DSDigManual waits on, or move the crosshair held in imVX
// and imVY and drag the icon in pbSender along. Returning early from the lambda still reports the
// key as handled; false comes back only when guard itself returns false.
bool formXY::Event_KeyDown(const QString& key)
{
    bool handled = true;
    modGlobalMethods::GuardOptions opt;
    opt.onCancel = [this] { CloseFormXY(); };
    const bool ran = modGlobalMethods::guard(QStringLiteral("formXY: formXY_KeyDown"), [&] {
        // Only the first character counts, and an empty key becomes 0, which matches no test
        // below.
        const int code = key.isEmpty() ? 0 : key.at(0).unicode();
        const bool esc = code == 27;

        if (bSkipMove) // 1
            return;
        if (cDefautButton == QLatin1String("ButtonXYDigitize") && code == 13) // 2
            ButtonXYDigitize()->click();

        // While the stop picture is up on a usable button, every key is swallowed here and Esc
        // alone acts.
        Canvas* erase = PanelXYCurrentValues()->ButtonXYErase(); // 3
        if (erase->showsPicture(ImageEraseStop()->backdrop()) && erase->isEnabled() && !erase->isHidden()) {
            if (esc)
                ButtonXYErase_ClickMethod();
            return;
        }
        // Only Esc is taken here; space and arrows must go on, because Add mode needs them to
        // place points.
        Canvas* add = ButtonXYAdd(); // 4
        if (add->showsPicture(ImageAddStop()->backdrop()) && add->isEnabled() && !add->isHidden() && esc)
            ButtonXYAdd_ClickMethod();
        const auto tools = tbrXY()->actions(); // 5
        // The size test protects at(4), and the cache key tells whether the action now carries the
        // stop picture.
        if (tools.size() > 4) {
            QAction* shift = tools.at(4);
            const bool shifting = shift->isEnabled()
                && shift->property("pictureKey").toLongLong() == ImageShiftStop()->backdrop().cacheKey();
            if (shifting) {
                if (esc)
                    mnuXYShiftMethod();
                return;
            }
        }
        if (pbSender && pbSender == IconFlat() && modSettingsXY::iXYGridFilter != 3 && esc) { // 6
            PBIcon_MouseUpMethod();
            const QChar cr(13);
            modGeneral::iMessageButton = modGlobalMethods::MsgBox(
                QStringLiteral("The line thickness is measured based on the position of the Flat Spot Icon, and is "
                               "used to adjust the y values of the digitized data.")
                    + cr + cr + QStringLiteral("Ignore Line Thickness Correction?"),
                36, QStringLiteral("Line Thickness"));
            // Answer 6 zeroes the thickness and redraws the grid at once; another answer just
            // clears bIgnoreThickness.
            if (modGeneral::iMessageButton == 6) {
                modXY::iLineThickness = 0;
                DrawSetupGrid();
                bIgnoreThickness = true;
            } else {
                bIgnoreThickness = false;
            }
            return;
        }
        // This stands before the wait cursor test, so Esc can still raise iKKFlag while other keys
        // are dropped.
        if (esc && LabelXYMessageMain()->text().left(11).toUpper() == QLatin1String("PLEASE WAIT") // 7
            && !PanelXYMessageMain()->isHidden()) {
            modGeneral::iKKFlag = 27;
            return;
        }
        const QCursor* app = QApplication::overrideCursor(); // 8
        if (app && app->shape() == Qt::WaitCursor)
            return;
        if ((modSettingsXY::iXYScanModeType == 4 || modSettingsXY::iXYScanModeType == 5) && code == 32) // 9
            iSelectPoint = 1;
        // Tested after the space bar, so this flag blocks moves but not taking a point.
        if (iCountXY4 == 1) // 10
            return;

        const bool shiftHeld = ((keyModifiers_ | QGuiApplication::keyboardModifiers()) & Qt::ShiftModifier) != 0; // 11
        const int step = shiftHeld ? 10 : 1;
        int dx = 0, dy = 0;
        if (code == 28 || code == 37)
            dx = -step;
        else if (code == 29 || code == 39)
            dx = step;
        else if (code == 30 || code == 38)
            dy = -step;
        else if (code == 31 || code == 40)
            dy = step;
        const int nx = modGeneral::imVX + dx; // 12
        const int ny = modGeneral::imVY + dy;
        // A step that would leave the image is dropped whole, not shortened: at width 800 and imVX
        // 795, Shift+Right gives 805, above 799, and nothing moves.
        if ((dx == 0 && dy == 0) || nx < 0 || nx > modGeneral::iImageWidth - 1 || ny < 0
            || ny > modGeneral::iImageHeight - 1)
            return;
        modGeneral::imVX = nx; // 13
        modGeneral::imVY = ny;
        IMMoveWithCrosshair();
        if (pbSender) { // 14
            iDragFlag = 1;
            // Image pixels are scaled to panel pixels: panel 400, image 800 and imVX 200 give 100.
            // Equal widths skip the rounding.
            const qint64 px = modGeneral::iPanelWidth == modGeneral::iImageWidth
                ? modGeneral::imVX
                : myCInt(static_cast<double>(modGeneral::iPanelWidth)
                         * (static_cast<double>(modGeneral::imVX) / modGeneral::iImageWidth));
            const qint64 py = modGeneral::iPanelHeight == modGeneral::iImageHeight
                ? modGeneral::imVY
                : myCInt(static_cast<double>(modGeneral::iPanelHeight)
                         * (static_cast<double>(modGeneral::imVY) / modGeneral::iImageHeight));
            Canvas* pb = PictureBoxXYMain();
            const QRect pbRect = rootRect(client_, pb);
            const QRect iconRect = rootRect(client_, pbSender);
            // Subtracting the hot spot puts that point of the icon, not its corner, on the
            // crosshair, in client_ coordinates.
            setRootGeometry(client_, pbSender,
                            QRect(static_cast<int>(px) + iShiftPixelX + pbRect.left() - static_cast<int>(ptHotSpot.X),
                                  static_cast<int>(py) + iShiftPixelY + pbRect.top() - static_cast<int>(ptHotSpot.Y),
                                  iconRect.width(), iconRect.height()));
            if (iGridRow >= 1) {
                GridXYSetup()->setCell(iGridRow - 1, 1, myCStr(modGeneral::imVX));
                // The grid counts y from the bottom: at height 600, imVY 0 is shown as 599.
                GridXYSetup()->setCell(iGridRow - 1, 2, myCStr(modGeneral::iImageHeight - 1 - modGeneral::imVY));
            }
        }
    }, opt);
    if (!ran)
        handled = false;
    return handled;
}
