// formGel: choosing the current box in the setup grid, the blink of the current
// box, and the value editor opened from the grid or from a box's label.
#include <QCursor>
#include <QPointer>

#include "common/App.h"
#include "app/formMain.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modMenuVariables.h"
#include "common/modSettingsGel.h"
#include "gel/formGel.h"
#include "gel/formGelGuard.h"
#include "gel/formGelMessages.h"

using modGlobalMethods::GuardOptions;

namespace {

// Ties a grid row, a box on the picture and the value editor together through iSegBoxIndex, which
// counts from 1 while grid rows count from 0. iGelProgressFlag decides what a click may do: at 0
// the handlers work on the current box, at 30 they open the editor for whichever box was hit. Both
// double-click handlers end in EditSegmentValues, which runs a modal page and redraws when the
// page's return flag is not zero. Between those events the timer alternates the current box's
// colours.
bool OnLabel(const GelShape& L, int x, int y)
{
    return L.left <= x && x <= L.left + L.width && L.top <= y && y <= L.top + L.height;
}

// What a shape covers on the picture, its border included.
QRect Covered(const GelShape& s) { return s.rect().adjusted(-2, -2, 2, 2); }

} // namespace

// ---------------------------------------------------------------- setup grid

bool formGel::GridGelSetup_CellClick(ListBox*, int row, int, int, int)
{
    if (row < 0)
        return true;
    if (modGel::iGelProgressFlag == 0) {
        // The highlight goes first, while iSegBoxIndexOld still names the box that had it; row 2
        // then makes box 3 current.
        PBRemoveSegHighlight(iSegBoxIndexOld);
        iSegBoxIndex = iSegBoxIndexOld = row + 1;
        SelectSetupGridRow(row + 1);
    }
    return false;
}

void formGel::GridGelSetup_DoubleClick(ListBox* sender)
{
    ListBox* grid = sender ? sender : GridGelSetup();
    // The call brings no cell, so it is worked out from the mouse position, in the viewport
    // coordinates that indexAt expects.
    const QModelIndex at = grid->indexAt(grid->viewport()->mapFromGlobal(QCursor::pos()));
    const int row = at.isValid() ? at.row() : -1;
    const int column = at.isValid() ? at.column() : -1;
    if (row < 0 || column < 0)
        return;
    // The window can be destroyed while the modal editor is open; this pointer then turns null and
    // no member may be touched.
    QPointer<formGel> self(this);
    if (modGel::iGelProgressFlag == 0) {
        PBRemoveSegHighlight(iSegBoxIndexOld);
        iSegBoxIndex = row + 1;
        if (grid->rowCount() >= 1)
            grid->setListIndex(row);
        iSegBoxIndexOld = iSegBoxIndex;
        EditSegmentValues(iSegBoxIndex, column);
        if (!self)
            return;
    }
    // At this stage a double click counts in column 0 only, and iSegBoxIndex is not set here.
    if (modGel::iGelProgressFlag == 30 && column == 0)
        EditSegmentValues(row + 1, 0);
}

void formGel::GridGelSetup_Change(ListBox* sender)
{
    if (modGel::iGelProgressFlag == 30)
        (sender ? sender : GridGelSetup())->setListIndex(-1);
}

// ---------------------------------------------------------------- blink of the current box

void formGel::TimerHighlight_Action(Timer*)
{
    if (iLocalExit == 1 || modGel::iGelProgressFlag != 0 || !bImageLoaded)
        return;
    const int i = iSegBoxIndex;
    // Entry 0 is not a box, so box 3 needs at least four entries in each list.
    if (modGel::iGelNum < 1 || i < 1 || i > modGel::iGelNum || i >= int(RectangleShapeSegBox.size())
        || i >= int(LabelSegBox.size()))
        return;
    const QColor normal = formMain::myQBColor(modSettingsGel::iGelBoxColor);
    const QColor highlight = formMain::myQBColor(modSettingsGel::iGelBoxColorHighlight);
    const bool dots = modSettingsGel::iGelScanMode == 3;
    GelShape& rect = RectangleShapeSegBox[size_t(i)];
    GelShape& label = LabelSegBox[size_t(i)];
    GelShape* oval = dots && i < int(OvalShapeSegBox.size()) ? &OvalShapeSegBox[size_t(i)] : nullptr;

    // The new look first, then only what differs is repainted: a tick that
    // changes nothing costs no paint.
    QColor square = rect.border == normal ? highlight : normal;
    // With dots the square turns faint (alpha 63) and so no longer equals an opaque normal colour:
    // the first tick gives faint highlight, the next faint normal, and there it stays while the
    // oval goes on blinking.
    if (dots) {
        square = QColor(square.red(), square.green(), square.blue());
        square.setAlpha(255 - 192);
    }
    QRect dirty;
    if (rect.border != square) {
        rect.border = square;
        dirty |= Covered(rect);
    }
    if (oval) {
        const QColor ring = oval->border == normal ? highlight : normal;
        if (oval->border != ring) {
            oval->border = ring;
            dirty |= Covered(*oval);
        }
    }
    const QColor back(188, 228, 249);
    if (label.backColour != back || label.borderWidth != 1) {
        label.backColour = back;
        label.borderWidth = 1;
        dirty |= Covered(label);
    }
    if (!dirty.isEmpty())
        PictureBoxGelMain()->update(dirty);
}

// ---------------------------------------------------------------- value editor

void formGel::EditSegmentValues(int box, int column)
{
    GuardOptions opt = gelGuardOptions(this);
    QPointer<formGel> self(this);
    modGlobalMethods::guard(QStringLiteral("formGel: EditSegmentValues"), [&] {
        const int stage = modGel::iGelProgressFlag;
        // Editing is open at stage 0, and at stage 30 unless the sequence mode is 2.
        if (stage != 0 && !(stage == 30 && modSettingsGel::iGelSequenceMode != 2))
            return;
        if (box < 1 || box > modGel::iGelNum)
            return;
        modGeneral::iMessageSendFlag1 = box;
        modGeneral::iMessageSendFlag2 = column;
        modMenuVariables::cMessagePage = QStringLiteral("GelEditSegValues");
        modGlobalMethods::ShowModalCentered(formGelMessages::openPage(), this);
        if (!self)
            return;
        App::DoEvents();
        // A zero return flag leaves the grid selection and the drawing as they were.
        if (!self || modGeneral::iMessageReturnFlag1 == 0)
            return;
        SelectSetupGridRow(box);
        if (modGel::iGelDrawMethod == 2)
            DrawSegBoxAll();
        else
            DrawSegBox(box);
    }, opt);
}

// A double click on a box's label opens its value editor: at the drawing stage
// only the current box's label counts, at the results stage the lowest box
// whose label lies under the pointer.
void formGel::PictureBoxGelMain_DoubleClick(Canvas*, int x, int y)
{
    const int n = modGel::iGelNum;
    if (modGel::iGelProgressFlag == 0) {
        if (n < 1 || iSegBoxIndex < 1 || iSegBoxIndex >= int(LabelSegBox.size()))
            return;
        if (!OnLabel(LabelSegBox[size_t(iSegBoxIndex)], x, y))
            return;
        // The presses of the double click may have begun a drag; its state is cleared before the
        // modal page takes over the mouse.
        iSegBoxDragType = 0;
        PictureBoxGelMain()->setCursor(Qt::ArrowCursor);
        SetAppCursor(Qt::ArrowCursor);
        bSegBoxMouseDown = false;
        bDragMouseDown = false;
        EditSegmentValues(iSegBoxIndex, 0);
        return;
    }
    if (modGel::iGelProgressFlag == 30)
        for (int i = 1; i <= n && i < int(LabelSegBox.size()); ++i)
            if (OnLabel(LabelSegBox[size_t(i)], x, y)) {
                // Leaves at once after the editor, as the loop must not read the labels again once
                // the window may be gone.
                EditSegmentValues(i, 0);
                return;
            }
}
