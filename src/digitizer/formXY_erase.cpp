// Erase mode and shift mode: their toggles, and the passes that erase or shift the
// stored points under the box at a press on the picture.
#include <QAction>
#include <QApplication>
#include <QIcon>
#include <cmath>

#include "common/App.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modSettingsXY.h"
#include "common/modXY.h"
#include "digitizer/PanelXYCurrentValuesx.h"
#include "digitizer/XYCalibration.h"
#include "digitizer/XYPoints.h"
#include "digitizer/formXY.h"

namespace {

// The options hold a raw pointer to the window, so they must be used while it exists. A cancel
// closes the window.
modGlobalMethods::GuardOptions editGuard(formXY* w)
{
    modGlobalMethods::GuardOptions o;
    o.exitFlag = &w->iLocalExit;
    o.onCancel = [w] { w->CloseFormXY(); };
    return o;
}

const QChar kCR(13);

// Takes a position in client coordinates and converts it when the control sits in a nested parent.
// With that parent at (40, 30), a target of (100, 80) becomes move(60, 50). The parent must lie
// inside the client, as mapFrom requires.
void setRootPos(formXY* w, QWidget* c, int left, int top)
{
    QWidget* root = w->Client();
    QWidget* parent = c->parentWidget();
    c->move(parent && parent != root ? parent->mapFrom(root, QPoint(left, top)) : QPoint(left, top));
}

// The texts and menus a mode keeps while it is on, restored when it ends.
struct KeptState {
    QString main, other;
    // Both are 0 or 1. The state of mnuXYExit alone stands for the whole menu.
    int otherVisible = 0, menusOn = 0;
};

void noDataPoints(formXY* w)
{
    modGeneral::iMessageButton = modGlobalMethods::MsgBox(QStringLiteral("No digitized data points currently in memory."),
                                                          64, QStringLiteral("No Data Points"));
    w->PanelXYMain()->setFocus();
}

} // namespace

// The picture on the button is the mode's only record; there is no separate flag, so changing the
// backdrop changes the mode.
bool formXY::EraseModeOn() const { return ButtonXYErase()->showsPicture(ImageEraseStop()->backdrop()); }

bool formXY::ShiftModeOn() const
{
    QAction* shift = ToolItem(4);
    // An action's icon cannot be compared with a pixmap, so the toggle stores the pixmap's cache
    // key in a property and this compares the keys.
    return shift && shift->property("pictureKey").toLongLong() == ImageShiftStop()->backdrop().cacheKey();
}

bool formXY::AddModeOn() const { return ButtonXYAdd()->showsPicture(ImageAddStop()->backdrop()); }

// ---------------------------------------------------------------- toggles

namespace {

// Steps shared by both toggles once the picture has been flipped.
void modeOn(formXY* w, KeptState& kept, Canvas* box, const QString& instructions, bool hideErase)
{
    QLabel* other = w->PanelXYCurrentValues()->LabelXYMessageOther();
    // Both texts must be read before the instructions overwrite them below.
    kept.main = w->LabelXYMessageMain()->text();
    kept.other = other->text();
    const QRect pic = rootRect(w->Client(), w->PictureBoxXYMain());
    const QRect b = rootRect(w->Client(), box);
    // The box starts 100 pixels left of the picture at its old height: a picture edge at 220 puts
    // it at 120.
    setRootPos(w, box, pic.left() - 100, b.top());
    box->setVisible(true);
    w->ButtonXYDigitize()->setEnabled(false);
    // Shift mode hides the erase button. Erase mode must keep it, since that button is also the
    // way out.
    if (hideErase)
        w->ButtonXYErase()->setVisible(false);
    w->ButtonXYAdd()->setEnabled(false);
    w->ToolItem(15)->setEnabled(false);
    w->ToolItem(14)->setEnabled(false);
    // Read before XYMenuOff, so it tells how the menus stood before the mode began.
    kept.menusOn = w->mnuXYExit()->isEnabled() ? 1 : 0;
    // isHidden asks about the label itself; isVisible would also be false when only a parent is
    // hidden.
    kept.otherVisible = other->isHidden() ? 0 : 1;
    w->LabelXYMessageMain()->setText(instructions);
    other->setText(instructions);
    other->setVisible(true);
    w->DSIconDisable();
    w->XYMenuOff();
    // Must follow XYMenuOff, so that the options menu stays usable during the mode.
    w->MenuUpdateEnabled(QStringLiteral("mnuXYOptions.Enabled = True"));
}

void modeOff(formXY* w, const KeptState& kept, Canvas* box, bool showErase)
{
    QLabel* other = w->PanelXYCurrentValues()->LabelXYMessageOther();
    box->setVisible(false);
    w->ButtonXYDigitize()->setEnabled(true);
    if (showErase)
        w->ButtonXYErase()->setVisible(true);
    w->ButtonXYAdd()->setEnabled(true);
    w->ToolItem(15)->setEnabled(true);
    w->ToolItem(14)->setEnabled(true);
    w->LabelXYMessageMain()->setText(kept.main);
    other->setText(kept.other);
    other->setVisible(kept.otherVisible == 1);
    // With another caption, such as the "Continue" of a paused run, the icons stay locked after
    // the mode ends.
    if (w->ButtonXYDigitize()->text() == QLatin1String("Digitize"))
        w->DSIconEnable();
    // Menus go off first and come back only if they were on at entry, so a mode never turns on
    // menus that it found off.
    w->XYMenuOff();
    if (kept.menusOn == 1)
        w->XYMenuOn();
}

} // namespace

void formXY::ButtonXYErase_ClickMethod()
{
    static KeptState kept; // outlives the window: the texts of the last entry
    modGlobalMethods::guard(QStringLiteral("formXY: PanelXYCurrentValues.ButtonXYErase_Click"), [&] {
        Canvas* erase = ButtonXYErase();
        // Only entry is refused without points. If the last point is erased during the mode, the
        // toggle can still leave it.
        if (modXY::iXYNum == 0 && !EraseModeOn()) {
            noDataPoints(this);
            return;
        }
        if (erase->showsPicture(ImageErase()->backdrop()))
            erase->setBackdrop(ImageEraseStop()->backdrop());
        else
            erase->setBackdrop(ImageErase()->backdrop());
        // The picture has just been flipped, so this asks for the new state and picks the entry or
        // exit steps by it.
        if (EraseModeOn()) {
            erase->setToolTip(QStringLiteral("Stop Erase (x,y) data points"));
            modeOn(this, kept, ShapeEraserBox(),
                   QStringLiteral("Move the Erase Box Over the Points to Erase") + kCR
                       + QStringLiteral("and Click the Left Mouse Button to Erase") + kCR
                       + QStringLiteral("(Press Esc to Exit Erase Mode)"),
                   false);
        } else {
            erase->setToolTip(QStringLiteral("Erase (x,y) data points"));
            modeOff(this, kept, ShapeEraserBox(), false);
        }
        PanelXYMain()->setFocus();
    }, editGuard(this));
}

void formXY::mnuXYShiftMethod()
{
    static KeptState kept; // separate from the erase toggle's
    modGlobalMethods::guard(QStringLiteral("formXY: tbrXYShift_Click"), [&] {
        // Erase mode ends first, so the texts kept for shift mode are the normal ones and not the
        // erase instructions.
        if (EraseModeOn())
            ButtonXYErase_ClickMethod();
        if (modXY::iXYNum == 0 && !ShiftModeOn()) {
            noDataPoints(this);
            return;
        }
        QAction* shift = ToolItem(4);
        // Chosen from the state before the flip; once the property is stored, the test further
        // down sees the new state.
        const QPixmap& next = ShiftModeOn() ? ImageShift()->backdrop() : ImageShiftStop()->backdrop();
        shift->setIcon(QIcon(next));
        // Must change together with the icon, because ShiftModeOn reads only this key.
        shift->setProperty("pictureKey", next.cacheKey());
        if (ShiftModeOn()) {
            shift->setToolTip(QStringLiteral("Stop Shift Data Vertically"));
            shift->setText(QStringLiteral("Stop Shift"));
            modeOn(this, kept, ShapeShiftBox(),
                   QStringLiteral("Move the Shift Data Box Over Points to Shift.") + kCR
                       + QStringLiteral("Left Mouse Button to Shift Down") + kCR
                       + QStringLiteral("Right Mouse Button to Shift Up") + kCR
                       + QStringLiteral("(Press Esc to Exit Shift Data Mode)"),
                   true);
        } else {
            shift->setToolTip(QStringLiteral("Shift Data Vertically"));
            shift->setText(QStringLiteral("Shift Data"));
            modeOff(this, kept, ShapeShiftBox(), true);
        }
        PanelXYMain()->setFocus();
    }, editGuard(this));
}

// ---------------------------------------------------------------- passes

namespace {

// The frame of an erase or shift pass: wait cursor and message, the texts and the cursor
// given back however the pass ends.
class PassFrame {
public:
    PassFrame(formXY* w, const QString& line) : w_(w)
    {
        main_ = w->LabelXYMessageMain()->text();
        other_ = w->PanelXYCurrentValues()->LabelXYMessageOther()->text();
        line_ = line;
    }
    // Steps 2 to 4; false when the window went away meanwhile.
    bool start()
    {
        // Handling pending events may close the window; the QPointer then turns null and the pass
        // is given up before it touches a control.
        App::DoEvents();
        if (!w_)
            return false;
        App::SetWaitCursor();
        waiting_ = true;
        say(QStringLiteral("Please Wait...") + kCR + line_);
        return true;
    }
    void say(const QString& text)
    {
        w_->LabelXYMessageMain()->setText(text);
        w_->PanelXYCurrentValues()->LabelXYMessageOther()->setText(text);
    }
    void arrow()
    {
        if (waiting_)
            App::SetArrowCursor();
        // Clearing the flag lets a pass call arrow() early and the destructor call it again
        // without a second cursor change.
        waiting_ = false;
    }
    // Nothing in the box: a beep and a timed notice.
    void nothingFound()
    {
        QApplication::beep();
        say(QStringLiteral("No Digitized Data Points Found") + kCR + QStringLiteral("in Search Region..."));
        App::Delay(1000);
    }
    ~PassFrame()
    {
        // The window may have gone during the pass or the timed notice, and then there are no
        // texts to give back.
        if (!w_)
            return;
        arrow();
        w_->LabelXYMessageMain()->setText(main_);
        w_->PanelXYCurrentValues()->LabelXYMessageOther()->setText(other_);
    }

private:
    QPointer<formXY> w_;
    QString main_, other_, line_;
    bool waiting_ = false;
};

xypoints::Box boxOnPicture(formXY* w, QWidget* box)
{
    const QRect pic = rootRect(w->Client(), w->PictureBoxXYMain());
    const QRect b = rootRect(w->Client(), box);
    // Relative to the picture's corner, the same frame as the point positions it is tested
    // against. A box at 260 over a picture at 200 gives 60.
    return {b.left() - pic.left(), b.top() - pic.top(), b.width(), b.height()};
}

} // namespace

void formXY::DSDigErase()
{
    QPointer<formXY> self(this);
    modGlobalMethods::guard(QStringLiteral("formXY: DSDigErase"), [&] {
        PassFrame frame(this, QStringLiteral("Searching and Erasing (x,y) Data Points."));
        if (!frame.start())
            return;
        DSSetDrawVariables();
        const xypoints::Box box = boxOnPicture(this, ShapeEraserBox());
        const bool any = DSErasePointsInBox(box.left, box.top, box.width, box.height) > 0;
        if (any) {
            PBDrawMain();
            DrawDataGrid();
        }
        // The arrow comes back before the timed notice, so the user does not wait through it with
        // a busy cursor.
        frame.arrow();
        if (!any)
            frame.nothingFound();
    }, editGuard(this));
}

// Works in two passes: mark the points inside the box, then remove the marked ones together.
// Erasing during the search would move later points to other indices. The box is relative to the
// picture, and 0 is returned when no point lies inside.
int formXY::DSErasePointsInBox(int left, int top, int width, int height)
{
    const xypoints::Box box{left, top, width, height};
    const int n = modXY::iXYNum;
    // Points count from 1, so there is one flag more than points and element 0 stays unused: 3
    // points need 4 flags.
    std::vector<unsigned char> inside(static_cast<size_t>(n) + 1, 0);
    bool any = false;
    for (int i = 1; i <= n; ++i) {
        // DSPointView leaves the point's view position in iDrawPointX1 and iDrawPointY1, so it
        // must run before the box test; a point for which it returns false is passed over.
        if (DSPointView(i) && box.contains(iDrawPointX1, iDrawPointY1)) {
            inside[static_cast<size_t>(i)] = 1;
            any = true;
        }
    }
    if (!any)
        return 0;
    // One compaction, however many points go.
    return xypoints::ErasePoints(std::span<float>(modXY::sXTT.data(), 100002), std::span<float>(modXY::sYTT.data(), 100002),
                                 modXY::iXYNum, modXY::iXYNumOld, inside);
}

void formXY::DSDigShift()
{
    modGlobalMethods::guard(QStringLiteral("formXY: DSDigShift"), [&] {
        PassFrame frame(this, QStringLiteral("Searching and Shifting (x,y) Data Points."));
        if (!frame.start())
            return;
        DSSetDrawVariables();
        const xypoints::Box box = boxOnPicture(this, ShapeShiftBox());
        const bool logY = xycal::LogY(modSettingsXY::iXYScaleType);
        // One image row along the tilted y axis, in y units (logarithms on a log axis). The
        // x value stays as it is: the move is vertical only.
        const double step = static_cast<double>(iShiftVertical) * sCosTheta * sFactorY;
        bool any = false;
        for (int i = 1; i <= modXY::iXYNum; ++i) {
            // Each point is tested at its position before the move and moved at most once per
            // pass, even if it still lies in the box afterwards.
            if (!DSPointView(i) || !box.contains(iDrawPointX1, iDrawPointY1))
                continue;
            const double y = modXY::sYTT[i];
            sXTTTemp = modXY::sXTT[i];
            // On a log axis the step is added to the logarithm, which multiplies y by exp(step): a
            // step of 0.693 takes 100 to about 200. This needs y above zero. On a linear axis the
            // step is simply added.
            sYTTTemp = logY ? myCSng(std::exp(std::log(y) + step)) : myCSng(y + step);
            modXY::sYTT[i] = sYTTTemp;
            any = true;
        }
        if (any) {
            PBDrawMain();
            DrawDataGrid();
        }
        frame.arrow();
        if (!any)
            frame.nothingFound();
    }, editGuard(this));
}
