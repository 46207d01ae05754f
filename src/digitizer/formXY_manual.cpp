// Manual digitizing: one manual pass (a point at the crosshair or at a symbol's centre of
// gravity), the manual-mode loop, and Add mode, which runs that loop outside a run.
#include <QAction>
#include <QApplication>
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

// Collects data points by hand through a loop that sleeps in the event queue and runs one pass per
// change. DSDigManual waits for a move, a request or an end and calls DSDigSearchManual, which
// converts the crosshair position, shows it and, when iSelectPoint is set, appends it, after
// DSDigSearchManualSymbol has moved it to a symbol's centre if that method is chosen.
// ButtonXYAdd_ClickMethod borrows the loop by switching the scan mode to 4, and DSAddLeave undoes
// the switch. Since events run inside these calls, the form can be destroyed midway, so a QPointer
// is tested after such calls before members are touched.
const QChar kCR(13);

modGlobalMethods::GuardOptions manualGuard(formXY* w)
{
    modGlobalMethods::GuardOptions o;
    // The guard gets a pointer into the form, so these options must not outlive it.
    o.exitFlag = &w->iLocalExit;
    o.onCancel = [w] { w->CloseFormXY(); };
    return o;
}

void setIfDifferent(QLabel* label, const QString& text)
{
    if (label->text() != text)
        label->setText(text);
}

void setRootPos(formXY* w, QWidget* c, int left, int top)
{
    QWidget* root = w->Client();
    QWidget* parent = c->parentWidget();
    // QWidget::move expects parent coordinates, so a position given in Client() coordinates is
    // mapped when the parent is another widget; mapFrom requires the root to be an ancestor of
    // that parent.
    c->move(parent && parent != root ? parent->mapFrom(root, QPoint(left, top)) : QPoint(left, top));
}

// The candidate point in the strip: the count and x, y (r and the angle in the polar tablet).
void showCandidate(formXY* w)
{
    PanelXYCurrentValuesx* strip = w->PanelXYCurrentValues();
    if (modSettingsXY::iXYScanModeType == 5) {
        // ConvertPolar works through shared slots: 9 and 10 take the x and y, and 11 and 12 are
        // read back, so the slots must be filled before the call.
        modGeneral::sPolarVar[9] = w->sXTTTemp;
        modGeneral::sPolarVar[10] = w->sYTTTemp;
        w->ConvertPolar();
        strip->LabelXYCurrentN()->setText(w->myCStr(modXY::iXYNum));
        strip->LabelXYCurrentX()->setText(w->myCStr(modGeneral::sPolarVar[11]));
        strip->LabelXYCurrentY()->setText(w->myCStr(modGeneral::sPolarVar[12]));
    } else {
        strip->LabelXYCurrentN()->setText(w->myCStr(modXY::iXYNum));
        strip->LabelXYCurrentX()->setText(w->myCStr(w->sXTTTemp));
        strip->LabelXYCurrentY()->setText(w->myCStr(w->sYTTTemp));
    }
}

} // namespace

// ---------------------------------------------------------------- one manual pass

void formXY::DSDigSearchManual()
{
    modGlobalMethods::guard(QStringLiteral("formXY: DSDigSearchManual"), [&] {
        QPointer<formXY> self(this);
        App::DoEvents();
        if (!self)
            return;
        // Marks a pass in progress; the returns below clear it again, except where the form is
        // gone.
        iDeleteFlag = 1;
        PanelXYCurrentValuesx* strip = PanelXYCurrentValues();
        if (modSettingsXY::iXYScanModeType == 5) {
            setIfDifferent(strip->LabelXYCurrentStatus(), QStringLiteral("Manual Mode - Polar Coordinates"));
            showCandidate(this);
        } else {
            setIfDifferent(strip->LabelXYCurrentStatus(), QStringLiteral("Manual Mode"));
            setIfDifferent(strip->LabelXYCurrentN(), myCStr(modXY::iXYNum));
            setIfDifferent(strip->LabelXYCurrentX(), myCStr(sXTTTemp));
            setIfDifferent(strip->LabelXYCurrentY(), myCStr(sYTTTemp));
        }
        if (iLocalExit == 1) {
            iDeleteFlag = 0;
            return;
        }
        // The pass starts from the crosshair, whatever iXA and iYA held before; the symbol search
        // relies on this because it takes its window limits from imVX and imVY.
        modXY::iXA = modGeneral::imVX;
        modXY::iYA = modGeneral::imVY;
        DSStoreConvert(modXY::iXA, modXY::iYA);
        if (!DSTestDataRoom(true)) {
            iDeleteFlag = 0;
            return;
        }
        // Without a request the pass is a preview: the strip is rewritten when the position or the
        // count differs from what was last shown, and nothing is stored.
        if (iSelectPoint == 0) {
            if (sXTTTemp != sXTTOld || sYTTTemp != sYTTOld || modXY::iXYNum != iXYNumTemp) {
                showCandidate(this);
                sXTTOld = sXTTTemp;
                sYTTOld = sYTTTemp;
                iXYNumTemp = modXY::iXYNum;
            }
            iDeleteFlag = 0;
            return;
        }
        if (modSettingsXY::iXYManualMethod == 3) {
            DSDigSearchManualSymbol();
            if (!self)
                return;
            // The search reports an empty window by clearing iSelectPoint, so nothing is appended
            // and the loop goes back to waiting.
            if (iSelectPoint == 0) {
                modGeneral::iMessageButton = modGlobalMethods::MsgBox(
                    QStringLiteral("No data points found in Symbol Search Window."), 64, QStringLiteral("Symbol Search"));
                iDeleteFlag = 0;
                return;
            }
        }
        DSStoreAppend(XYStorer::Manual);
        // Automatic X increments stop at the image edge, as the arrow keys do.
        if (modSettingsXY::iXYAutoIncrements == 1
            && (modSettingsXY::iXYLineDirection == 1 || modSettingsXY::iXYLineDirection == 2)) {
            const int step = modSettingsXY::iXYLineDirection == 1 ? modXY::iXYResolution : -modXY::iXYResolution;
            // The sum is made in 64 bits and tested before it is narrowed. At width 800, imVX 795
            // and a resolution of 10, 805 is above 799 and the crosshair stays.
            const long long nx = static_cast<long long>(modGeneral::imVX) + step;
            if (nx >= 0 && nx <= modGeneral::iImageWidth - 1) {
                modGeneral::imVX = static_cast<int>(nx);
                IMMoveWithCrosshair();
            }
        }
        // Clearing the request here makes one key press or click store one point; left set, the
        // loop's wait would end at once and store again.
        iSelectPoint = 0;
        iDeleteFlag = 0;
    }, manualGuard(this));
}

void formXY::DSDigSearchManualSymbol()
{
    QLabel* other = PanelXYCurrentValues()->LabelXYMessageOther();
    // The text and the label are fetched outside the guard so that the restoring code after it can
    // use them even if the scan fails.
    const QString kept = other->text();
    QPointer<formXY> alive(this);
    modGlobalMethods::guard(QStringLiteral("formXY: DSDigSearchManualSymbol"), [&] {
        QPointer<formXY> self(this);
        App::SetWaitCursor();
        ButtonXYDigitize()->setEnabled(false);
        other->setText(QStringLiteral("Symbol Search:") + kCR + QStringLiteral("Searching Symbol Region for Center of Gravity..."));
        App::DoEvents();
        if (!self)
            return;
        const int size = modSettingsXY::iXYManualSearchSize;
        // A step of at least 1 keeps both scan loops advancing when the resolution is 0 or
        // negative.
        const int step = std::max(1, modXY::iXYResolution);
        // The scan covers size pixels to either side of the crosshair, from the left column and
        // the bottom row, since y grows downward. With imVX 50 and size 5 the columns run from 45
        // to 55.
        modXY::iTXA = -size;
        modXY::iTYA = size;
        IMRange();
        iCountXY10 = 0;
        iSearchVar7 = 0;
        // Sums of whole pixel positions: 64-bit, so no pixel is lost however large the window.
        qint64 sumX = 0, sumY = 0;
        // The limits are fixed from the crosshair before scanning. The loops compare them with
        // base plus offset, so the tests hold however a position is split between iXA and iTXA, or
        // iYA and iTYA.
        const long long largestX = static_cast<long long>(modGeneral::imVX) + size;
        const long long smallestY = static_cast<long long>(modGeneral::imVY) - size;
        LinepbXYIMHoriz()->setVisible(false);
        LinepbXYIMVert()->setVisible(false);
        bool stopped = false;
        while (!stopped && static_cast<long long>(modXY::iXA) + modXY::iTXA <= largestX) {
            for (;;) {
                if (iLocalExit == 1) {
                    stopped = true;
                    break;
                }
                DSDigPixelTest();
                if (IMGetPixel3()) {
                    sumX += modXY::iXA + modXY::iTXA;
                    sumY += modXY::iYA + modXY::iTYA;
                    ++iCountXY10;
                }
                // The next row is tested before stepping, so the last row is still inside. With
                // imVY 100, size 5 and step 2 the rows are 105, 103, 101, 99, 97 and 95; 93 would
                // fall below the limit.
                if (static_cast<long long>(modXY::iYA) + modXY::iTYA - step < smallestY)
                    break;
                modXY::iTYA -= step;
                iSearchVar7 -= step;
                IMRange();
            }
            if (stopped)
                break;
            // iSearchVar7 holds the negative sum of the steps taken, so subtracting it moves down
            // again: after -10, an offset of -5 returns to 5.
            modXY::iTYA -= iSearchVar7; // back to the column's first row, whatever was folded
            modXY::iTXA += step;
            iSearchVar7 = 0;
            IMRange();
        }
        // After a stop the sums cover part of the window, so no centre is made from them.
        if (!stopped) {
            if (iCountXY10 == 0) {
                iSelectPoint = 0;
            } else {
                // The centre is the plain mean of the matching positions, rounded by myCInt: a sum
                // of 303 over 3 pixels gives 101. The zero count was dealt with above, so the
                // division is defined.
                modXY::iXA = static_cast<int>(myCInt(static_cast<double>(sumX) / iCountXY10));
                modXY::iYA = static_cast<int>(myCInt(static_cast<double>(sumY) / iCountXY10));
                DSStoreConvert(modXY::iXA, modXY::iYA);
                PanelXYCurrentValuesx* strip = PanelXYCurrentValues();
                strip->LabelXYCurrentN()->setText(myCStr(modXY::iXYNum));
                strip->LabelXYCurrentX()->setText(myCStr(sXTTTemp));
                strip->LabelXYCurrentY()->setText(myCStr(sYTTTemp));
                // Recording the values as already shown keeps the next preview pass from rewriting
                // the strip without need.
                sXTTOld = sXTTTemp;
                sYTTOld = sYTTTemp;
                iXYNumTemp = modXY::iXYNum;
                modGeneral::imVX = modXY::iXA;
                modGeneral::imVY = modXY::iYA;
                IMMoveWithCrosshair();
            }
        }
    }, manualGuard(this));
    // If the form died during the scan, its labels and buttons died with it, so nothing may be
    // restored.
    if (!alive)
        return;
    // Given back however the scan ended, a failed one included.
    LinepbXYIMHoriz()->setVisible(true);
    LinepbXYIMVert()->setVisible(true);
    App::SetArrowCursor();
    ButtonXYDigitize()->setEnabled(true);
    ButtonXYErase()->setEnabled(true);
    ButtonXYAdd()->setEnabled(true);
    other->setText(kept);
}

// ---------------------------------------------------------------- the manual-mode loop

void formXY::DSDigManual()
{
    modGlobalMethods::guard(QStringLiteral("formXY: DSDigManual"), [&] {
        QPointer<formXY> self(this);
        PBLocateEraser();
        ButtonXYErase()->setVisible(true);
        if (modSettingsXY::iXYScanModeType != 5)
            ToolItem(4)->setEnabled(true);
        iCountXY1 = 0;
        iSelectPoint = 0;
        iDeletePoint = 0;
        iPup = 0;
        // The search size is in image pixels, so the box is sized for each direction from the
        // panel and image dimensions to fit the displayed scale.
        if (modSettingsXY::iXYManualMethod == 3) {
            const int s = modSettingsXY::iXYManualSearchSize;
            ShapeSymbolSearch()->resize(imageview::SymbolBoxSize(s, modGeneral::iPanelWidth, modGeneral::iImageWidth),
                                        imageview::SymbolBoxSize(s, modGeneral::iPanelHeight, modGeneral::iImageHeight));
            ShapeSymbolSearch()->setVisible(true);
        }
        PBShowCrosshair();
        // With iPauseFlag not 0 this block is skipped, so the strip's state, iXYNumOld and the
        // position are left as they were.
        if (iPauseFlag == 0) {
            PanelXYMessageMain()->setVisible(false);
            PanelXYCurrentValues()->setVisible(true);
            PBLocateEraser();
            modXY::iXYNumOld = modXY::iXYNum;
            modXY::iXA = modXY::iXPosYmax;
            modXY::iYA = modXY::iYPosYmax;
        }
        if (modGeneral::cDigMode == QLatin1String("D"))
            iSearchVar7 = 0;
        IMView();
        LinepbXYIMHoriz()->setVisible(true);
        LinepbXYIMVert()->setVisible(true);
        QLabel* other = PanelXYCurrentValues()->LabelXYMessageOther();
        const bool add = AddModeOn();
        // A message that is already visible is kept; the help text is written when the label is
        // hidden.
        if (other->isHidden()) {
            QString text = QStringLiteral("Manual Mode:") + kCR + QStringLiteral("Left Mouse or Keyboard Arrows to Move")
                + kCR + QStringLiteral("Right Mouse or Space Bar to Digitize Point");
            if (add)
                text += kCR + QStringLiteral("(Press Esc to Exit Manual Mode)");
            other->setText(text);
            other->setVisible(true);
        }
        if (add) {
            const QRect strip = rootRect(Client(), PanelXYCurrentValues());
            // Add takes the place of Erase, whose x and y are added to the strip's corner to get
            // Client() coordinates. Erase is hidden next so that the two do not overlap.
            setRootPos(this, ButtonXYAdd(), strip.left() + ButtonXYErase()->x(), strip.top() + ButtonXYErase()->y());
            ButtonXYErase()->setVisible(false);
            ToolItem(4)->setEnabled(false);
        }
        PanelXYMain()->setFocus();

        // DSAddLeave reads this count to learn whether a loop exists that must be told to end.
        ++iManualLoops;
        // The destructor lowers the count on every way out of the lambda, exceptions included, and
        // leaves the members alone if the form is gone.
        struct LoopEnd {
            formXY* w;
            QPointer<formXY> alive;
            ~LoopEnd()
            {
                if (!alive)
                    return;
                --w->iManualLoops;
                // An end request raised for this loop by leaving Add mode dies with it.
                if (w->bAddEndRequest) {
                    w->bAddEndRequest = false;
                    w->iCountXY8 = 0;
                }
            }
        } end{this, self};

        // Each pass waits in the event loop until there is something to do: a request, an
        // end, a crosshair move or a change of the data.
        int lastX = modGeneral::imVX - 1, lastY = modGeneral::imVY;
        int lastN = modXY::iXYNum;
        for (;;) {
            App::WaitUntil([&] {
                return !self || iSelectPoint != 0 || iLocalExit == 1 || iCountXY8 == 1 || modXY::iXYNum > 99999
                    || modGeneral::imVX != lastX || modGeneral::imVY != lastY || modXY::iXYNum != lastN;
            });
            if (!self)
                return;
            // Events handled here can still change the flags or destroy the form, so both are
            // looked at again before the pass.
            App::DoEvents();
            if (!self)
                return;
            if (modXY::iXYNum > 99999) {
                DSTestDataRoom(false);
                break;
            }
            if (iLocalExit == 1)
                break;
            // The end request is used up here; left at 1, it would stop the next loop before its
            // first pass.
            if (iCountXY8 == 1) {
                iCountXY8 = 0;
                bAddEndRequest = false;
                break;
            }
            lastX = modGeneral::imVX;
            lastY = modGeneral::imVY;
            lastN = modXY::iXYNum;
            DSDigSearchManual();
            if (!self)
                return;
            // The pass itself can add a point or move the crosshair, so the values are taken
            // again; otherwise its own changes would wake the next wait.
            lastN = modXY::iXYNum;
            lastX = modGeneral::imVX;
            lastY = modGeneral::imVY;
        }
        // The label is hidden only if it still begins with the manual help; another message put
        // there meanwhile stays visible.
        if (other->text().left(6) == QLatin1String("Manual"))
            other->setVisible(false);
    }, manualGuard(this));
}

// ---------------------------------------------------------------- Add mode

namespace {

// Why Add mode cannot convert points with the present axis setup (empty: it can).
struct SetupRefusal {
    QString text, title;
};

// The checks run from the most basic to the finest and the first failure is reported, so the user
// deals with one problem at a time.
SetupRefusal addSetupRefusal()
{
    const QString two = QString(kCR) + kCR;
    // An icon counts as placed when either coordinate is not 0, so one at (0, 250) passes and one
    // at (0, 0) does not.
    const bool placed = (modXY::iXPosXmin != 0 || modXY::iYPosXmin != 0) && (modXY::iXPosXmax != 0 || modXY::iYPosXmax != 0)
        && (modXY::iXPosYmin != 0 || modXY::iYPosYmin != 0) && (modXY::iXPosYmax != 0 || modXY::iYPosYmax != 0);
    if (!placed)
        return {QStringLiteral("The axis Setup Icons must be placed before data points can be added.") + two
                    + QStringLiteral("Please place the axis Setup Icons and enter their values."),
                QStringLiteral("Axis Setup")};
    const int scale = modSettingsXY::iXYScaleType;
    const float xl = modXY::sXValXminTemp, xh = modXY::sXValXmaxTemp, yl = modXY::sYValYminTemp, yh = modXY::sYValYmaxTemp;
    // Both ends of a logarithmic axis must be above 0 because the logarithm is undefined
    // elsewhere: 0 to 100 is refused. The negated form also refuses NaN.
    if ((xycal::LogY(scale) && !(yl > 0 && yh > 0)) || (xycal::LogX(scale) && !(xl > 0 && xh > 0)))
        return {QStringLiteral("The axis values on the Log scale must be greater than zero.") + two
                    + QStringLiteral("Please select the appropriate axis Setup Icons, and enter a value greater than zero."),
                QStringLiteral("Log Scale")};
    for (const auto& [lo, hi, axis] : {std::tuple{xl, xh, "X"}, std::tuple{yl, yh, "Y"}}) {
        if (lo == hi) {
            const QString a = QString::fromLatin1(axis);
            return {QStringLiteral("The Lowest ") + a + QStringLiteral(" and Highest ") + a
                        + QStringLiteral(" values cannot be the same value.") + two + QStringLiteral("Please select the appropriate ")
                        + a + QStringLiteral(" axis Setup Icon, and enter a different value."),
                    QStringLiteral("Value Conflict")};
        }
    }
    // Only the coordinate along the axis matters: X icons at (100, 400) and (100, 50) are refused,
    // since they span no width.
    for (const auto& [lo, hi, axis] : {std::tuple{modXY::iXPosXmin, modXY::iXPosXmax, "X"},
                                       std::tuple{modXY::iYPosYmin, modXY::iYPosYmax, "Y"}}) {
        if (lo == hi) {
            const QString a = QString::fromLatin1(axis);
            return {QStringLiteral("The Lowest ") + a + QStringLiteral(" and Highest ") + a
                        + QStringLiteral(" positions cannot be the same location.") + two
                        + QStringLiteral("Please select the appropriate ") + a
                        + QStringLiteral(" axis Setup Icon, and move to a different location."),
                    QStringLiteral("Position Conflict")};
        }
    }
    return {};
}

} // namespace

void formXY::ButtonXYAdd_ClickMethod()
{
    // It must be static because leaving is a second call, which can run while the entering call is
    // still inside DSDigManual, and it needs the text that call saved.
    static QString myString; // the strip's free message, kept between activations
    modGlobalMethods::guard(QStringLiteral("formXY: ButtonXYAdd_Click"), [&] {
        QPointer<formXY> self(this);
        Canvas* add = ButtonXYAdd();
        // The button's picture is the mode's state: the add picture means this click enters,
        // another picture means it leaves.
        const bool entering = add->showsPicture(ImageAdd()->backdrop());
        if (entering) {
            // The refusal is tested before any state changes, so a refused click leaves nothing to
            // undo.
            const SetupRefusal r = addSetupRefusal();
            if (!r.text.isEmpty()) {
                modGeneral::iMessageButton = modGlobalMethods::MsgBox(r.text, 64, r.title);
                PanelXYMain()->setFocus();
                return;
            }
        }
        add->setBackdrop(entering ? ImageAddStop()->backdrop() : ImageAdd()->backdrop());
        if (entering) {
            QLabel* other = PanelXYCurrentValues()->LabelXYMessageOther();
            myString = other->text();
            add->setToolTip(QStringLiteral("Stop Add (x,y) data manually"));
            ButtonXYDigitize()->setEnabled(false);
            ButtonXYErase()->setEnabled(false);
            ToolItem(15)->setEnabled(false);
            ToolItem(14)->setEnabled(false);
            DSIconDisable();
            XYMenuOff();
            // The menu and tool items Add mode needs are enabled again after XYMenuOff, so this
            // order matters.
            MenuUpdateEnabled(QStringLiteral("mnuXYOptions.Enabled = True"));
            if (LinepbXYIMHoriz()->isHidden()) {
                LinepbXYIMHoriz()->setVisible(true);
                LinepbXYIMVert()->setVisible(true);
            }
            // The offset is folded into the base so the crosshair starts on the true position: 120
            // with an offset of 5 becomes 125 with 0.
            modXY::iXA += modXY::iTXA;
            modXY::iYA += modXY::iTYA;
            modXY::iTXA = 0;
            modXY::iTYA = 0;
            modGeneral::imVX = modXY::iXA;
            modGeneral::imVY = modXY::iYA;
            IMView2();
            modXY::iTXA3 = modXY::iXA;
            modXY::iTYA3 = modXY::iYA;
            MenuUpdateEnabled(QStringLiteral("mnuXYDelete.Enabled = True"));
            ToolItem(14)->setEnabled(true);
            // Event_KeyDown ignores the arrows while this is 1.
            iCountXY4 = 0;
            LinepbXYPBVert()->setVisible(true);
            LinepbXYPBHoriz()->setVisible(true);
            PBShowCrosshair3();
            // The user's mode is saved for DSAddLeave; mode 4 is one of the two in which
            // Event_KeyDown lets the space bar request a point.
            iTempScanModeType = modSettingsXY::iXYScanModeType;
            modSettingsXY::iXYScanModeType = 4;
            if (!bLogFlag) {
                xycal::MakeLogarithmsLive(modSettingsXY::iXYScaleType, modXY::sXValXmin, modXY::sXValXmax,
                                          modXY::sYValYmin, modXY::sYValYmax);
                bLogFlag = true;
                // Remembers that Add mode took the logarithms, so that DSAddLeave does not undo
                // those made by other code.
                bAddLogFlag = true;
            }
            // The factors of the present icons and values: nothing else has computed them yet.
            DSSetDrawVariables();
            // This call returns when the loop ends, so a click that leaves Add mode is handled
            // inside it, and the form must be checked afterwards.
            DSDigManual();
            if (!self)
                return;
            // The loop ended for another reason (data full, exit): leave once, here.
            if (AddModeOn()) {
                add->setBackdrop(ImageAdd()->backdrop());
                DSAddLeave(myString);
            }
        } else {
            DSAddLeave(myString);
        }
        if (self)
            PanelXYMain()->setFocus();
    }, manualGuard(this));
}

void formXY::DSAddLeave(const QString& kept)
{
    QPointer<formXY> self(this);
    if (bLogFlag && bAddLogFlag) {
        // The values as typed, not exp(ln(value)) with its changed last digits.
        if (xycal::LogY(modSettingsXY::iXYScaleType)) {
            modXY::sYValYmin = modXY::sYValYminTemp;
            modXY::sYValYmax = modXY::sYValYmaxTemp;
        }
        if (xycal::LogX(modSettingsXY::iXYScaleType)) {
            modXY::sXValXmin = modXY::sXValXminTemp;
            modXY::sXValXmax = modXY::sXValXmaxTemp;
        }
        bLogFlag = false;
    }
    bAddLogFlag = false;
    // The flag is raised only for a running loop. When called from inside that loop's event
    // handling, the loop acts on it after this method has returned.
    if (iManualLoops > 0) {
        iCountXY8 = 1;
        bAddEndRequest = true;
    }
    App::DoEvents();
    if (!self)
        return;
    // The mode is restored before the test for mode 5 further down, which must see the user's mode
    // and not 4.
    modSettingsXY::iXYScanModeType = iTempScanModeType;
    iTempScanModeType = 0;
    PanelXYMessageMain()->setVisible(true);
    PanelXYCurrentValues()->setVisible(false);
    Canvas* add = ButtonXYAdd();
    add->setToolTip(QStringLiteral("Add (x,y) data manually"));
    ButtonXYDigitize()->setEnabled(true);
    ButtonXYErase()->setEnabled(true);
    ToolItem(15)->setEnabled(true);
    ToolItem(14)->setEnabled(true);
    QLabel* other = PanelXYCurrentValues()->LabelXYMessageOther();
    other->setText(kept);
    other->setVisible(false);
    // The setup icons stay disabled while the button carries another text.
    if (ButtonXYDigitize()->text() == QLatin1String("Digitize"))
        DSIconEnable();
    XYMenuOn();
    add->setEnabled(true);
    PBLocateEraser();
    const QRect strip = rootRect(Client(), PanelXYCurrentValues());
    Canvas* erase = ButtonXYErase();
    if (modXY::iXYNum > 0) {
        erase->setVisible(true);
        if (modSettingsXY::iXYScanModeType != 5)
            ToolItem(4)->setEnabled(true);
        // With points present Erase returns to its place and Add sits 10 pixels to its left: Erase
        // at 200 and an Add width of 60 put it at 130 within the strip. Without points Add takes
        // the place of Erase.
        setRootPos(this, add, strip.left() + erase->x() - add->width() - 10, strip.top() + erase->y());
        if (erase != ControlFront) {
            erase->raise();
            ControlFront = erase;
        }
        PanelXYMain()->setFocus();
    } else {
        setRootPos(this, add, strip.left() + erase->x(), strip.top() + erase->y());
    }
    add->setVisible(true);
    // ControlFront remembers the widget last raised, so raise is skipped when Add is already in
    // front.
    if (add != ControlFront) {
        add->raise();
        ControlFront = add;
    }
}
