// formGel: the analysis boxes: their records and shapes, their placement and
// labels, the normal look, the Y-position lines, the sequence letters, the setup
// grid, the hit test under the pointer and the z-order of controls.
#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QSignalBlocker>
#include <algorithm>
#include <limits>

#include "common/App.h"
#include "app/formMain.h"
#include "common/CharacterEnds.h"
#include "common/Errors.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modMenuVariables.h"
#include "common/modSettingsGel.h"
#include "gel/GelBoxes.h"
#include "gel/GelPanels.h"
#include "gel/GelSetupGridCells.h"
#include "gel/formGel.h"
#include "gel/formGelGuard.h"
#include "gel/formGelMessages.h"

using modGlobalMethods::GuardOptions;

namespace {

// Highest number a shape set may reach. Element 0 is the template, so a set grown to this bound
// holds 2002 entries.
constexpr qint64 kShapeUB = 2001;

// Box colour with the given transparency (0 opaque, 255 invisible).
QColor Faint(const QColor& c, int transparency)
{
    // The alpha is the complement of the transparency: 192 gives alpha 63, 128 gives 127. Values
    // are expected within 0 to 255.
    QColor f = c;
    f.setAlpha(255 - transparency);
    return f;
}

// Element i of a shape set, made from the set's template (element 0): hidden, in
// the template's look. Numbers beyond the sets' bound are refused.
GelShape& NewElement(std::vector<GelShape>& set, qint64 i, const char* name)
{
    if (i < 1 || i > kShapeUB)
        throw zerr::OutOfBoundsException(std::string(name) + " has no element " + std::to_string(i));
    // Taken by value, because the resize below may move the vector's storage and a reference to
    // element 0 would then dangle. For the same reason a reference returned from here holds only
    // until its set next grows.
    GelShape blank = set[0];
    blank.visible = false;
    // A number past the end also fills the gap with hidden copies: a set of size 1 asked for
    // element 3 grows to 4 entries. An element that already exists is reset to the template's
    // look.
    if (qint64(set.size()) <= i)
        set.resize(size_t(i + 1), blank);
    set[size_t(i)] = blank;
    return set[size_t(i)];
}

// Gives null for the template and for numbers past the end, so callers can pass a stale box number
// or ask a set that was not filled, such as the ovals outside scan mode 3.
GelShape* Element(std::vector<GelShape>& set, int i)
{
    return i >= 1 && i < int(set.size()) ? &set[size_t(i)] : nullptr;
}

// A new last row of the setup grid, drawn by the light cells.
void AddSetupGridRow(formGel* w, ListBox* grid)
{
    // The delegate's type shows whether the grid has been set up already, so the delegate, the
    // event filter and the read hook are installed once, with the first row.
    if (!dynamic_cast<SetupGridCells*>(grid->itemDelegate())) {
        grid->setItemDelegate(new SetupGridCells(grid));
        grid->viewport()->installEventFilter(new SetupGridPaintWatch(grid, w));
        // The hook is stored in the grid and may run after the form is gone, so it holds a guarded
        // pointer and does nothing once that is null.
        QPointer<formGel> self(w);
        grid->beforeRead = [self] {
            if (self)
                self->WriteSetupGridRows(1, std::numeric_limits<int>::max());
        };
    }
    grid->addRow(QString());
}

} // namespace

// ---------------------------------------------------------------- cursors

void formGel::SetAppCursor(Qt::CursorShape shape)
{
    // setOverrideCursor pushes onto a stack and would need one restore for each call. Changing the
    // top entry instead keeps repeated calls from piling up cursors.
    if (QApplication::overrideCursor())
        QApplication::changeOverrideCursor(QCursor(shape));
    else
        QApplication::setOverrideCursor(QCursor(shape));
}

// Having no override counts as the arrow, which is what SetSegBoxIndex relies on when it decides
// whether to reset the pointer.
Qt::CursorShape formGel::AppCursor()
{
    const QCursor* c = QApplication::overrideCursor();
    return c ? c->shape() : Qt::ArrowCursor;
}

// Returns an empty rectangle for the template's number 0 and for numbers past the end of the set.
QRect formGel::SegBoxRect(int i) const
{
    if (i < 1 || i >= int(RectangleShapeSegBox.size()))
        return {};
    return RectangleShapeSegBox[size_t(i)].rect();
}

// ---------------------------------------------------------------- creation

void formGel::CreateNewSegBox(qint64 i, qint64, qint64, qint64 dx, qint64 dy)
{
    // The unnamed arguments are ignored: the position comes from imVX and imVY plus the offsets dx
    // and dy, and the caller supplies the new box's number.
    const GuardOptions opt = gelGuardOptions(this);
    modGlobalMethods::guard(QStringLiteral("formGel: CreateNewSegBox"), [&] {
        const QColor boxColour = formMain::myQBColor(modSettingsGel::iGelBoxColor);
        const QColor faint = Faint(boxColour, 192);
        if (modGel::iGelProgressFlag != 0)
            return;
        // NewElement refuses the same numbers, but it runs after the record arrays have been
        // written, so the bound has to be checked here first.
        if (i < 1 || i > kShapeUB)
            throw zerr::OutOfBoundsException("box " + std::to_string(i) + " is beyond the box arrays");
        // A new box starts as a single point: with imVX at 100 and dx at 5, left and right both
        // become 105, a width of 0. Its size comes from later changes to the records.
        modGel::iGelBoxLeft[i] = modGel::iGelBoxRight[i] = int(modGeneral::imVX + dx);
        modGel::iGelBoxTop[i] = modGel::iGelBoxBottom[i] = int(modGeneral::imVY + dy);
        // The same corner is passed twice because only the converted left and top are used; the
        // shape itself is placed with zero size.
        const gelboxes::Rect pr = gelboxes::BoxToPicture(
            modGel::iGelBoxLeft[i], modGel::iGelBoxTop[i], modGel::iGelBoxLeft[i], modGel::iGelBoxTop[i],
            modGeneral::iImageWidth, modGeneral::iImageHeight, modGeneral::iPanelWidth, modGeneral::iPanelHeight,
            iShiftPixelX, iShiftPixelY);
        const QPoint p(pr.left, pr.top);
        GelShape& rect = NewElement(RectangleShapeSegBox, i, "ArrayRectangleShapeSegBox");
        rect.place(p.x(), p.y(), 0, 0);
        rect.visible = true;
        rect.border = boxColour;
        rect.transparentFill = true;
        rect.enabled = false;
        // In this mode the oval carries the full box colour and the rectangle around it is drawn
        // faint. PBRemoveSegHighlight restores the same pair of colours.
        if (modSettingsGel::iGelScanMode == 3) {
            rect.border = faint;
            GelShape& oval = NewElement(OvalShapeSegBox, i, "ArrayOvalShapeSegBox");
            oval.place(p.x(), p.y(), 0, 0);
            oval.visible = true;
            oval.border = boxColour;
            oval.transparentFill = true;
            oval.enabled = false;
        }
        GelShape& label = NewElement(LabelSegBox, i, "ArrayLabelSegBox");
        label.visible = false;
        label.enabled = false;
        // False marks a name that is just the box's number. Copying such a box gives the copy its
        // own number instead of a name with a suffix.
        modGel::bSegName[i] = false;
        modGel::cSegName[i] = myCStr(i);
        label.text = modGel::cSegName[i];
        gelboxes::SizeBoxLabel(label, VisiblePictureRect());
        // The current box becomes the new count, not i, so the two agree only when the caller
        // passes the count plus one.
        modGel::iGelNum += 1;
        iSegBoxIndex = modGel::iGelNum;
        AddSetupGridRow(this, GridGelSetup());
        bGridRowSkip = true;
        PictureBoxGelMain()->update();
    }, opt);
}

// Rebuilds the shapes and grid rows for box records that are already filled in, iGelNum of them.
// The rows are appended to whatever the grid holds at that moment.
void formGel::CreateSegBoxAll()
{
    const GuardOptions opt = gelGuardOptions(this);
    modGlobalMethods::guard(QStringLiteral("formGel: CreateSegBoxAll"), [&] {
        const int n = modGel::iGelNum;
        if (n == 0)
            return;
        const QColor boxColour = formMain::myQBColor(modSettingsGel::iGelBoxColor);
        const bool dots = modSettingsGel::iGelScanMode == 3;
        const QRect view = VisiblePictureRect();
        for (int i = 1; i <= n; ++i) {
            GelShape& rect = NewElement(RectangleShapeSegBox, i, "ArrayRectangleShapeSegBox");
            // The outlines stay hidden until the drawing below has had its chance to place them,
            // and are then shown together, so no box appears at the template's position in
            // between.
            rect.visible = false;
            rect.border = dots ? Faint(boxColour, 192) : boxColour;
            rect.transparentFill = true;
            rect.enabled = false;
            if (dots) {
                GelShape& oval = NewElement(OvalShapeSegBox, i, "ArrayOvalShapeSegBox");
                oval.border = boxColour;
                oval.transparentFill = true;
                oval.enabled = false;
            }
            GelShape& label = NewElement(LabelSegBox, i, "ArrayLabelSegBox");
            label.enabled = false;
            label.text = modGel::cSegName[i];
            gelboxes::SizeBoxLabel(label, view);
        }
        for (int i = 1; i <= n; ++i)
            AddSetupGridRow(this, GridGelSetup());
        // The first box is made current before its row is selected; in clone drawing that
        // selection also makes it the clone source.
        iSegBoxIndex = 1;
        SelectSetupGridRow(1);
        // With bSkipSub set the drawing is left out, but the boxes are still made visible and the
        // menus updated.
        if (!modGeneral::bSkipSub)
            PBDrawMain();
        for (int j = 1; j <= n; ++j) {
            RectangleShapeSegBox[size_t(j)].visible = true;
            if (dots)
                OvalShapeSegBox[size_t(j)].visible = true;
            LabelSegBox[size_t(j)].visible = true;
        }
        GelMenuCheck();
        PictureBoxGelMain()->update();
    }, opt);
}

// ---------------------------------------------------------------- placement and labels

void formGel::DrawSegBox(int i)
{
    // Places one box and asks for a repaint of the whole picture. For a full set DrawSegBoxAll
    // does the same placement with a single repaint.
    const GuardOptions opt = gelGuardOptions(this);
    modGlobalMethods::guard(QStringLiteral("formGel: DrawSegBox"), [&] {
        PlaceSegBox(i, VisiblePictureRect());
        PictureBoxGelMain()->update();
    }, opt);
}

namespace {

// Box i's label placed beside its outline box and its grid row written, with the shapes
// at hand (a whole set is placed on every step of a clone-set drag).
void PlaceLabelBeside(formGel* w, int i, GelShape& label, const gelboxes::Rect& box, const QRect& view)
{
    // Numbers above the count are ignored, so a new box must be counted in iGelNum before its
    // label can be placed or its row written from here.
    if (i == 0 || i > modGel::iGelNum)
        return;
    gelboxes::PlaceBoxLabel(label, modSettingsGel::iGelLabelPositions, box, view);
    w->DrawSetupGridRow(i);
}

} // namespace

// Derives the shapes from the records: the stored edges are converted using the image size, the
// panel size and the current shift, and the records themselves are not changed. The caller
// requests the repaint and passes the visible area, so a loop over many boxes works it out once.
void formGel::PlaceSegBox(int i, const QRect& view)
{
    const gelboxes::Rect r = gelboxes::BoxToPicture(
        modGel::iGelBoxLeft[i], modGel::iGelBoxTop[i], modGel::iGelBoxRight[i], modGel::iGelBoxBottom[i],
        modGeneral::iImageWidth, modGeneral::iImageHeight, modGeneral::iPanelWidth, modGeneral::iPanelHeight,
        iShiftPixelX, iShiftPixelY);
    GelShape* rect = ArrayRectangleShapeSegBox(i);
    rect->place(r.left, r.top, r.width, r.height);
    if (modSettingsGel::iGelScanMode == 3) {
        GelShape* oval = ArrayOvalShapeSegBox(i);
        oval->place(r.left, r.top, r.width, r.height);
        // The oval has no visibility of its own here; it follows the rectangle, so showing or
        // hiding the rectangle is enough before the next placement.
        oval->visible = rect->visible;
    }
    // The label's width follows its text, measured again only for another text or a
    // view that shows more of it (PlaceSegLabel): measuring is the costly part of moving
    // thousands of boxes. The same string is not handed over again: even that counts
    // references, for every box on every step.
    GelShape* label = ArrayLabelSegBox(i);
    // isSharedWith compares the string buffers, not the letters. An equal text in another buffer
    // is simply assigned again, which costs time but changes nothing visible.
    if (!label->text.isSharedWith(modGel::cSegName[i]))
        label->text = modGel::cSegName[i];
    // At this stage the results grid shows the box names in its first column, so a renamed box is
    // updated there too. Box i is row i - 1, and a grid with too few rows is left alone.
    if (modGel::iGelProgressFlag == 30 && GridGelResults()->rowCount() >= i)
        GridGelResults()->setCell(i - 1, 0, modGel::cSegName[i]);
    PlaceLabelBeside(this, i, *label, r, view);
}

// Moves only the label and leaves the outline where it is, for a change that affects the name or
// the label position but not the box.
void formGel::DrawSegLabel(int i)
{
    if (i == 0 || i > modGel::iGelNum)
        return;
    PlaceSegLabel(i, VisiblePictureRect());
    PictureBoxGelMain()->update();
}

// Reads the outline's present place instead of converting the record again, so the outline must
// have been placed first. Through PlaceLabelBeside it also rewrites the box's grid row.
void formGel::PlaceSegLabel(int i, const QRect& view)
{
    if (i == 0 || i > modGel::iGelNum)
        return;
    const GelShape* rect = ArrayRectangleShapeSegBox(i);
    PlaceLabelBeside(this, i, *ArrayLabelSegBox(i), gelboxes::Rect{rect->left, rect->top, rect->width, rect->height},
                     view);
}

namespace {

// The part of the picture box i's outline, oval and label cover: what a change of
// its colours needs repainted.
QRect BoxArea(const formGel* w, int i)
{
    // Starts empty and grows by the bounds of the shapes that exist. A set without element i, such
    // as the ovals outside scan mode 3, adds nothing.
    QRect area;
    for (const auto* set : {&w->RectangleShapeSegBox, &w->OvalShapeSegBox, &w->LabelSegBox})
        if (i >= 0 && size_t(i) < set->size())
            area |= GelShapeBounds((*set)[size_t(i)]);
    return area;
}

} // namespace

void formGel::PBRemoveSegHighlight(int i)
{
    if (i < 1 || modGel::iGelNum < 1)
        return;
    const QColor boxColour = formMain::myQBColor(modSettingsGel::iGelBoxColor);
    // The number may be that of a previously current box whose shapes have since been removed, so
    // the elements are looked up with a check.
    if (GelShape* rect = Element(RectangleShapeSegBox, i)) {
        rect->border = boxColour;
        if (modSettingsGel::iGelScanMode == 3)
            rect->border = Faint(boxColour, 192);
    }
    if (modSettingsGel::iGelScanMode == 3)
        if (GelShape* oval = Element(OvalShapeSegBox, i))
            oval->border = boxColour;
    if (GelShape* label = Element(LabelSegBox, i)) {
        label->backColour = QColor(224, 224, 224);
        label->borderWidth = 0;
    }
    // This clears the grid's current row whichever box it belonged to. Callers that highlight
    // another box must therefore select its row after this call, or that selection is lost.
    GridGelSetup()->setListIndex(-1);
    PictureBoxGelMain()->update(BoxArea(this, i));
}

// ---------------------------------------------------------------- Y-position lines

void formGel::CreateYPositionLinesAll()
{
    const GuardOptions opt = gelGuardOptions(this);
    modGlobalMethods::guard(QStringLiteral("formGel: CreateYPositionLinesAll"), [&] {
        if (modGel::iGelNum == 0)
            return;
        const QColor colour = Faint(formMain::myQBColor(modSettingsGel::iGelBoxColor), 128);
        const int width = ArrayLineShapeSegBox(0)->borderWidth;
        for (int i = 1; i <= modGel::iGelNum; ++i) {
            // The lines are made hidden and without a position of their own; this step only gives
            // each box a line in the half-transparent box colour.
            GelShape& line = NewElement(LineShapeSegBox, i, "ArrayLineShapeSegBox");
            line.visible = false;
            line.border = colour;
            line.borderWidth = width;
            line.enabled = false;
        }
    }, opt);
}

void formGel::DeleteYPositionLinesAll()
{
    const GuardOptions opt = gelGuardOptions(this);
    modGlobalMethods::guard(QStringLiteral("formGel: DeleteYPositionLinesAll"), [&] {
        if (modGel::iGelNum == 0)
            return;
        // A closed line is gone: only the template stays.
        LineShapeSegBox.resize(1);
        PictureBoxGelMain()->update();
    }, opt);
}

// ---------------------------------------------------------------- sequence letters

void formGel::SelectSequenceName(int i)
{
    const GuardOptions opt = gelGuardOptions(this);
    QPointer<formGel> self(this);
    modGlobalMethods::guard(QStringLiteral("formGel: SelectSequenceName"), [&] {
        // Asks for one lane's letter and reports whether the form still exists. The modal page and
        // DoEvents both run events that can close the form, so a false result means that no member
        // may be touched any more.
        auto ask = [&](int lane) {
            // The page learns its lane and its kind from these two globals, so both must be set
            // before it is opened.
            modGeneral::iMessageSendFlag1 = lane;
            modMenuVariables::cMessagePage = QStringLiteral("GelSequenceName");
            modGlobalMethods::ShowModalCentered(formGelMessages::openPage(), this);
            if (!self)
                return false;
            App::DoEvents();
            SelectSetupGridRow(lane);
            DrawSegBox(lane);
            return bool(self);
        };
        // Draw method 1 asks for the given lane alone; method 2 ignores i and asks for every lane
        // in turn, stopping as soon as the form is gone.
        if (modGel::iGelDrawMethod == 1 && i > 0)
            if (!ask(i))
                return;
        if (modGel::iGelDrawMethod == 2)
            for (int j = 1; j <= modGel::iGelNum; ++j)
                if (!ask(j))
                    return;
    }, opt);
}

// ---------------------------------------------------------------- setup grid

// A whole number as myCStr writes it: below 2^24 the single-precision value is the
// number itself, so its digits are written straight away (the grid is rewritten for
// every box on every step of a clone-set drag).
QString formGel::WholeText(int value) const
{
    // The limit is 16777216: 16777215 is still written directly, while 16777216 goes through
    // myCStr, which then decides how the number looks.
    return std::abs(value) < (1 << 24) ? QString::number(value) : myCStr(value);
}

void formGel::DrawSetupGridRow(int i)
{
    // A value of zero or more means DrawSegBoxAll is at work, and it is the number of rows the
    // grid had at the start. Rows beyond that number are not kept.
    if (setupGridDeferRows_ >= 0) {
        // Inside a whole-set placement: the row is kept back with the texts it would
        // get now, and written before anything shows or reads it.
        if ((modGel::iGelProgressFlag != 0 && modGel::iGelProgressFlag != 30) || i < 1 || setupGridDeferRows_ < i)
            return;
        // Slots are indexed by box number, so slot 0 stays unused and box 5 needs a size of 6.
        if (setupGridPending_.size() <= size_t(i))
            setupGridPending_.resize(size_t(i) + 1);
        SetupGridRowText& row = setupGridPending_[size_t(i)];
        // Counted only when the row was not waiting yet, so the counter equals the number of
        // pending rows even if a box is placed repeatedly. WriteSetupGridRows uses it to stop
        // early.
        if (!row.pending)
            ++setupGridPendingCount_;
        row.pending = true;
        // The same string is not handed over again (see PlaceSegBox).
        if (!row.name.isSharedWith(modGel::cSegName[i]))
            row.name = modGel::cSegName[i];
        // Position and size are stored, not the four edges: a box from 10 to 60 keeps left 10 and
        // width 50. Later changes to the records do not alter a row already kept back.
        row.left = modGel::iGelBoxLeft[i];
        row.top = modGel::iGelBoxTop[i];
        row.width = modGel::iGelBoxRight[i] - modGel::iGelBoxLeft[i];
        row.height = modGel::iGelBoxBottom[i] - modGel::iGelBoxTop[i];
        return;
    }
    // This direct write replaces a row that is still waiting. If it stayed pending, the older
    // texts would overwrite the newer ones at the next flush.
    if (i >= 1 && size_t(i) < setupGridPending_.size() && setupGridPending_[size_t(i)].pending) {
        setupGridPending_[size_t(i)].pending = false;
        --setupGridPendingCount_;
    }
    const GuardOptions opt = gelGuardOptions(this);
    modGlobalMethods::guard(QStringLiteral("formGel: DrawSetupGridRow"), [&] {
        if (modGel::iGelProgressFlag != 0 && modGel::iGelProgressFlag != 30)
            return;
        ListBox* grid = GridGelSetup();
        // Box i is row i - 1, with the name, left, top, width and height in columns 0 to 4. A
        // missing row is skipped, not created.
        if (i < 1 || grid->rowCount() < i)
            return;
        grid->setCell(i - 1, 0, modGel::cSegName[i]);
        grid->setCell(i - 1, 1, WholeText(modGel::iGelBoxLeft[i]));
        grid->setCell(i - 1, 2, WholeText(modGel::iGelBoxTop[i]));
        grid->setCell(i - 1, 3, WholeText(modGel::iGelBoxRight[i] - modGel::iGelBoxLeft[i]));
        grid->setCell(i - 1, 4, WholeText(modGel::iGelBoxBottom[i] - modGel::iGelBoxTop[i]));
    }, opt);
}

// Writes the waiting rows from first to last, counted by box number, using the texts saved when
// each box was placed. Rows outside the range stay pending until they are asked for.
void formGel::WriteSetupGridRows(int first, int last)
{
    if (setupGridPendingCount_ == 0)
        return;
    ListBox* grid = GridGelSetup();
    // This runs just before the grid is painted or read, so the model's change signals are held
    // back to keep the cell writes from setting off further updates.
    const QSignalBlocker quiet(grid->model());
    // The range is cut to the slots that exist, so callers can pass the largest int to mean
    // everything; a first row below 1 is raised to 1 in the loop.
    last = std::min(last, int(setupGridPending_.size()) - 1);
    for (int i = std::max(1, first); i <= last && setupGridPendingCount_ > 0; ++i) {
        SetupGridRowText& row = setupGridPending_[size_t(i)];
        if (!row.pending)
            continue;
        // The flag and the counter change together, and before the row check, so a row that has
        // vanished from the grid is dropped instead of waiting forever.
        row.pending = false;
        --setupGridPendingCount_;
        if (grid->rowCount() < i)
            continue;
        grid->setCell(i - 1, 0, row.name);
        grid->setCell(i - 1, 1, WholeText(row.left));
        grid->setCell(i - 1, 2, WholeText(row.top));
        grid->setCell(i - 1, 3, WholeText(row.width));
        grid->setCell(i - 1, 4, WholeText(row.height));
    }
}

// Discards the waiting rows without writing them, for callers that are about to rewrite or empty
// the grid; otherwise old texts would land on top of the new contents.
void formGel::DropSetupGridRows()
{
    setupGridPending_.clear();
    setupGridPendingCount_ = 0;
}

void formGel::DrawSetupGridAll()
{
    // Each row the grid has is written from the records below, so anything kept back is out of
    // date by now.
    DropSetupGridRows();
    const GuardOptions opt = gelGuardOptions(this);
    modGlobalMethods::guard(QStringLiteral("formGel: DrawSetupGridAll"), [&] {
        ListBox* grid = GridGelSetup();
        for (int i = 1; i <= modGel::iGelNum; ++i) {
            if (grid->rowCount() < i)
                continue;
            grid->setCell(i - 1, 0, modGel::cSegName[i]);
            grid->setCell(i - 1, 1, myCStr(modGel::iGelBoxLeft[i]));
            grid->setCell(i - 1, 2, myCStr(modGel::iGelBoxTop[i]));
            grid->setCell(i - 1, 3, myCStr(modGel::iGelBoxRight[i] - modGel::iGelBoxLeft[i]));
            grid->setCell(i - 1, 4, myCStr(modGel::iGelBoxBottom[i] - modGel::iGelBoxTop[i]));
        }
    }, opt);
}

void formGel::SelectSetupGridRow(int i)
{
    ListBox* grid = GridGelSetup();
    if (modGel::iGelProgressFlag != 0 || i < 1 || grid->rowCount() < i)
        return;
    // A row can exist without an item in its first cell, and then there is nothing to scroll to;
    // the row is selected all the same.
    if (QTableWidgetItem* it = grid->item(i - 1, 0))
        grid->scrollToItem(it, QAbstractItemView::PositionAtTop);
    grid->setListIndex(i - 1);
    // In clone drawing the selected box also becomes the box that is cloned from, and the tool
    // panel shows its name.
    if (modGel::iGelDrawMethod == 2) {
        iNumericUpDownCloneFrom = i;
        PanelGelToolsDraw()->LabelNumericUpDownCloneFrom()->setText(modGel::cSegName[i]);
    }
}

// ---------------------------------------------------------------- hit test

void formGel::SetSegBoxIndex(qint64 x, qint64 y)
{
    const GuardOptions opt = gelGuardOptions(this);
    modGlobalMethods::guard(QStringLiteral("formGel: SetSegBoxIndex"), [&] {
        if (modGel::iGelProgressFlag != 0 || modGel::iGelNum < 1)
            return;
        bool found = false;
        // The current box follows a positive result, while the found flag alone decides whether
        // the highlight and drag type are worked out below.
        const int hit = gelboxes::FindBox(RectangleShapeSegBox, modGel::iGelNum, int(x), int(y), &found);
        if (hit > 0)
            iSegBoxIndex = hit;
        if (!found) {
            Canvas* pic = PictureBoxGelMain();
            // Away from the boxes the arrow is restored if a drag type was set or either cursor is
            // already the arrow. With no drag type and both cursors showing something else, they
            // are left as they are. The last highlight stays in place.
            if (iSegBoxDragType != 0 || pic->cursor().shape() == Qt::ArrowCursor || AppCursor() == Qt::ArrowCursor) {
                pic->setCursor(Qt::ArrowCursor);
                iSegBoxDragType = 0;
                SetAppCursor(Qt::ArrowCursor);
            }
            return;
        }
        // Done only when the current box changes, so moving the pointer within one box causes no
        // recolouring, grid scrolling or repaint.
        if (iSegBoxIndex != iSegBoxIndexOld) {
            const QColor highlight = formMain::myQBColor(modSettingsGel::iGelBoxColorHighlight);
            ArrayRectangleShapeSegBox(iSegBoxIndex)->border = highlight;
            if (modSettingsGel::iGelScanMode == 3)
                ArrayOvalShapeSegBox(iSegBoxIndex)->border = highlight;
            // The old highlight goes before the new row is selected, because removing it also
            // clears the grid's selection. It repaints the old box's area itself, so only the new
            // one is updated below.
            PBRemoveSegHighlight(iSegBoxIndexOld);
            if (iSegBoxIndex <= GridGelSetup()->rowCount())
                SelectSetupGridRow(iSegBoxIndex);
            iSegBoxIndexOld = iSegBoxIndex;
            PictureBoxGelMain()->update(BoxArea(this, iSegBoxIndex));
        }
        // Runs on each hit, even within the same box, since the cursor depends on where in the box
        // the pointer is.
        SetSegBoxDragType(x, y);
    }, opt);
}

void formGel::SetSegBoxDragType(qint64 x, qint64 y)
{
    const GuardOptions opt = gelGuardOptions(this);
    modGlobalMethods::guard(QStringLiteral("formGel: SetSegBoxDragType"), [&] {
        if (modGel::iGelProgressFlag != 0)
            return;
        const GelShape* s = ArrayRectangleShapeSegBox(iSegBoxIndex);
        const bool single = modSettingsGel::iGelScanMode == 1 && modSettingsGel::iGelLaneWidthMode == 2;
        gelboxes::DragType d;
        // A false result leaves the cursor and the drag type as they were; d is read only when the
        // call has filled it.
        if (gelboxes::NextDragType(gelboxes::Rect{s->left, s->top, s->width, s->height}, iSegBoxCursorRange,
                                   int(x), int(y), iSegBoxDragType, single, &d)) {
            SetAppCursor(d.cursor);
            iSegBoxDragType = d.type;
        }
    }, opt);
}

// ---------------------------------------------------------------- redraw of every box

void formGel::DrawSegBoxAll()
{
    if (!bImageLoaded)
        return;
    // Every box placed under one guard, the picture and the grid told once: with
    // thousands of boxes the per-box notices cost more than the boxes themselves.
    const GuardOptions opt = gelGuardOptions(this);
    // The grid rows are kept back and written before the grid paints (only the rows
    // in sight) or a cell is read: a drag step of a large set moves every row.
    ListBox* grid = GridGelSetup();
    // Switches DrawSetupGridRow to keeping rows back. The placement loop then fills the pending
    // texts without touching any cells of the setup grid.
    setupGridDeferRows_ = grid->rowCount();
    modGlobalMethods::guard(QStringLiteral("formGel: DrawSegBox"), [&] {
        const QSignalBlocker quiet(grid->model());
        const QRect view = VisiblePictureRect();
        for (int i = 1; i <= modGel::iGelNum; ++i)
            if (Element(RectangleShapeSegBox, i) && Element(LabelSegBox, i))
                PlaceSegBox(i, view);
    }, opt);
    // Reset after the guarded call and not at the end of its body, so that a body that stops early
    // does not leave later single-row writes kept back.
    setupGridDeferRows_ = -1;
    // The model's signals were blocked, so the view has not heard of any change and must be asked
    // to repaint; that paint is what brings in the waiting rows in sight.
    grid->viewport()->update();
    PictureBoxGelMain()->update();
}

// ---------------------------------------------------------------- z-order

void formGel::mySendToBack(QWidget* control, QWidget* parent)
{
    if (!control || !parent || control == ControlBack)
        return;
    // Qt hides a widget when its parent changes, so its state is noted and restored. isHidden
    // tells whether the widget itself was hidden, whereas isVisible would also be false when just
    // an ancestor is.
    if (control->parentWidget() != parent) {
        const bool shown = !control->isHidden();
        control->setParent(parent);
        control->setVisible(shown);
    }
    control->lower();
    // Remembering the control makes a repeated call for it return at the top without restacking.
    ControlBack = control;
    ControlFront = nullptr;
}

// ---------------------------------------------------------------- line positions kept across resizing

namespace {

// A single line's or a peak line's slots: X1, Y1, X2, Y2.
void SaveLine(Arr<int, 5>& to, const GelShape& s)
{
    to[1] = s.x1;
    to[2] = s.y1;
    to[3] = s.x2;
    to[4] = s.y2;
}

// Must be paired with SaveLine. For x1, y1, x2, y2 of 1, 2, 3, 4 SaveLine stores 1, 2, 3, 4 but
// SaveBoxLine stores 1, 3, 2, 4, so mixing the pairs would swap y1 and x2.
void RestoreLine(GelShape& s, const Arr<int, 5>& from)
{
    s.x1 = from[1];
    s.y1 = from[2];
    s.x2 = from[3];
    s.y2 = from[4];
}

// A box's Y-position line keeps its slots as X1, X2, Y1, Y2.
void SaveBoxLine(Arr<int, 5>& to, const GelShape& s)
{
    to[1] = s.x1;
    to[2] = s.x2;
    to[3] = s.y1;
    to[4] = s.y2;
}

void RestoreBoxLine(GelShape& s, const Arr<int, 5>& from)
{
    s.x1 = from[1];
    s.x2 = from[2];
    s.y1 = from[3];
    s.y2 = from[4];
}

// Peaks 1..n have lines on the panel and rows in the copy; the copy holds as many
// peaks as the panel does, and neither is walked past its end.
int PeakLinesToWalk(const PanelDensityMainx* d, int peakCount)
{
    // The shortest of the three sets sets the limit, less one for the template. Sizes of 6, 6 and
    // 5 with 10 peaks allow 4 at most, and an empty set gives -1, so the loops do not run.
    const size_t lines = std::min({d->LineShapeDensityBaseline.size(), d->LineShapeDensityDragVertical1.size(),
                                   d->LineShapeDensityDragVertical2.size()});
    return std::min({peakCount, PanelDensityMainx::kPeakLinesUB, int(lines) - 1});
}

} // namespace

// Saves the end points that PBRestoreLineControlPositions puts back. The three single lines are
// saved at any stage, the peak lines only at stage 20 and the boxes' Y-position lines only at
// stage 30.
void formGel::PBSaveLineControlPositions()
{
    SaveLine(iTempLineShapeDistance, shapeDistance);
    SaveLine(iTempLineShapeRelMobYStart, shapeRelMobYStart);
    SaveLine(iTempLineShapeRelMobYTracking, shapeRelMobYTracking);
    if (modGel::iGelProgressFlag == 20) {
        const PanelDensityMainx* d = PanelDensityMain();
        const int n = PeakLinesToWalk(d, iPeakCount);
        for (int i = 1; i <= n; ++i) {
            SaveLine((*iTempLineShapeDensityBaseline)[i], d->LineShapeDensityBaseline[size_t(i)]);
            SaveLine((*iTempLineShapeDensityDragVertical1)[i], d->LineShapeDensityDragVertical1[size_t(i)]);
            SaveLine((*iTempLineShapeDensityDragVertical2)[i], d->LineShapeDensityDragVertical2[size_t(i)]);
        }
    }
    // The set may hold fewer lines than there are boxes: after DeleteYPositionLinesAll just the
    // template is left, the bound becomes 0 and nothing is copied.
    if (modGel::iGelProgressFlag == 30)
        for (int j = 1; j <= std::min<int>(modGel::iGelNum, int(LineShapeSegBox.size()) - 1); ++j)
            SaveBoxLine((*iTempLineShapeSegBox)[j], LineShapeSegBox[size_t(j)]);
}

// Runs on every resizing step: it only copies end points back.
void formGel::PBRestoreLineControlPositions()
{
    // The copies must come from a save made at the same stage, since whatever they hold is written
    // over the lines. Colour and visibility are not touched.
    RestoreLine(shapeDistance, iTempLineShapeDistance);
    RestoreLine(shapeRelMobYStart, iTempLineShapeRelMobYStart);
    RestoreLine(shapeRelMobYTracking, iTempLineShapeRelMobYTracking);
    if (modGel::iGelProgressFlag == 20) {
        PanelDensityMainx* d = PanelDensityMain();
        const int n = PeakLinesToWalk(d, iPeakCount);
        for (int i = 1; i <= n; ++i) {
            RestoreLine(d->LineShapeDensityBaseline[size_t(i)], (*iTempLineShapeDensityBaseline)[i]);
            RestoreLine(d->LineShapeDensityDragVertical1[size_t(i)], (*iTempLineShapeDensityDragVertical1)[i]);
            RestoreLine(d->LineShapeDensityDragVertical2[size_t(i)], (*iTempLineShapeDensityDragVertical2)[i]);
        }
    }
    if (modGel::iGelProgressFlag == 30)
        for (int j = 1; j <= std::min<int>(modGel::iGelNum, int(LineShapeSegBox.size()) - 1); ++j)
            RestoreBoxLine(LineShapeSegBox[size_t(j)], (*iTempLineShapeSegBox)[j]);
}

// ---------------------------------------------------------------- copy and delete

void formGel::mnuGelCopySegmentMethod()
{
    const GuardOptions opt = gelGuardOptions(this);
    modGlobalMethods::guard(QStringLiteral("formGel: mnuGelCopySegment_Click"), [&] {
        const int c = iSegBoxIndex;
        if (modGel::iGelNum == 0 || c == 0)
            return;
        const QChar cr(13);
        // Keeps the answer in iMessageButton, where the caller reads it, and returns the keyboard
        // focus to the main panel.
        const auto refuse = [this](const QString& text, int code, const QString& title) {
            modGeneral::iMessageButton = modGlobalMethods::MsgBox(text, code, title);
            PanelGelMain()->setFocus();
        };
        // Tested before the copy is made: with 3 lanes a fourth is still allowed, with 4 the copy
        // is refused.
        if (modSettingsGel::iGelScanMode == 1 && modSettingsGel::iGelSequenceMode == 2 && modGel::iGelNum > 3) {
            refuse(QStringLiteral("The maximum number of Lanes in Sequence Mode (A-C-G-T) is 4."), 64,
                   QStringLiteral("Sequence Mode Lane Limit"));
            return;
        }
        // A copy of box 1999 can become number 2000, the last one allowed here, which stays below
        // the bound of the shape sets.
        if (modGel::iGelNum > 1999) {
            refuse(QStringLiteral("The maximum number of ") + modGel::cGelModeText4 + QStringLiteral(" is ")
                       + myCStr(2000) + QStringLiteral("."),
                   64, modGel::cGelModeText3 + QStringLiteral(" Limit"));
            return;
        }
        if (modGel::iGelDrawMethod == 2) {
            refuse(QStringLiteral("Individual ") + modGel::cGelModeText2
                       + QStringLiteral(" cannot be copied while in Clone Drawing Mode.") + cr + cr
                       + QStringLiteral("To copy individual ") + modGel::cGelModeText4
                       + QStringLiteral(", the Drawing Method must be switched to Standard Drawing Mode.") + cr + cr
                       + QStringLiteral("Do you want to switch to Standard Drawing Mode?"),
                   33, QStringLiteral("Switch Drawing Method"));
            // Accepting only switches the drawing method; nothing is copied, and the user has to
            // ask for the copy again.
            if (modGeneral::iMessageButton == 1) {
                modGel::iGelDrawMethod = 1;
                GelMenuCheck();
                SetToolbarControlValues();
            }
            return;
        }
        int dx = 0, dy = 0;
        gelboxes::CopyOffset(modGel::iGelBoxLeft[c], modGel::iGelBoxTop[c], modGel::iGelBoxRight[c],
                             modGel::iGelBoxBottom[c], modGeneral::iImageWidth, modGeneral::iImageHeight, &dx, &dy);
        if (modGel::iGelProgressFlag != 0) {
            GelMenuCheck();
            return;
        }
        // The copy goes into the next free number. Both edges of each axis move by the same
        // offset, so the size is kept: 10 to 60 moved by 5 becomes 15 to 65.
        const int n = modGel::iGelNum + 1;
        modGel::iGelBoxLeft[n] = modGel::iGelBoxLeft[c] + dx;
        modGel::iGelBoxTop[n] = modGel::iGelBoxTop[c] + dy;
        modGel::iGelBoxRight[n] = modGel::iGelBoxRight[c] + dx;
        modGel::iGelBoxBottom[n] = modGel::iGelBoxBottom[c] + dy;
        const QColor boxColour = formMain::myQBColor(modSettingsGel::iGelBoxColor);
        // Copied by value, because NewElement on the next line may grow the same set and move its
        // storage.
        const GelShape source = *ArrayRectangleShapeSegBox(c);
        GelShape& rect = NewElement(RectangleShapeSegBox, n, "ArrayRectangleShapeSegBox");
        // The new outline first lies exactly over its source, and the oval starts with no size.
        // DrawSegBox further down places both from the shifted records.
        rect.place(source.left, source.top, source.width, source.height);
        rect.visible = true;
        rect.border = boxColour;
        rect.transparentFill = true;
        rect.enabled = false;
        if (modSettingsGel::iGelScanMode == 3) {
            rect.border = Faint(boxColour, 192);
            GelShape& oval = NewElement(OvalShapeSegBox, n, "ArrayOvalShapeSegBox");
            oval.place(source.left, source.top, 0, 0);
            oval.visible = true;
            oval.border = boxColour;
            oval.transparentFill = true;
            oval.enabled = false;
        }
        GelShape& label = NewElement(LabelSegBox, n, "ArrayLabelSegBox");
        label.visible = true;
        label.enabled = false;
        modGel::bSegName[n] = modGel::bSegName[c];
        // A named box passes its name on with the suffix, fitted to the maximum length; a box
        // known only by its number gives the copy the new number.
        modGel::cSegName[n] =
            modGel::bSegName[c] ? textcut::FitName(modGel::cSegName[c], modGel::kSegNameMaxLength, QStringLiteral(" (copy)"))
                                 : myCStr(n);
        label.text = modGel::cSegName[n];
        gelboxes::SizeBoxLabel(label, VisiblePictureRect());
        PBRemoveSegHighlight(c);
        // The count must be raised before DrawSegBox, since PlaceLabelBeside ignores numbers above
        // it and the label would stay unplaced.
        modGel::iGelNum = n;
        iSegBoxIndex = n;
        ListBox* grid = GridGelSetup();
        AddSetupGridRow(this, grid);
        DrawSetupGridRow(n);
        if (grid->rowCount() >= n)
            SelectSetupGridRow(n);
        DrawSegBox(n);
        if (modSettingsGel::iGelScanMode == 1 && modSettingsGel::iGelSequenceMode == 2)
            SelectSequenceName(n);
        GelMenuCheck();
    }, opt);
}

void formGel::mnuGelDeleteSegmentMethod()
{
    const int i = iSegBoxIndex;
    const int n = modGel::iGelNum;
    if (i == 0 || n == 0)
        return;
    // The highlight timer is stopped while the box numbers shift and gets its earlier state back
    // at the end, so a deletion does not start it if it was off.
    Timer* timer = TimerHighlight();
    const bool blinking = timer->enabled();
    timer->setEnabled(false);
    // Erasing moves the later elements down by one: with box 2 of 4 gone, shapes 3 and 4 become 2
    // and 3. The records are closed up in the same way next, so shapes and records keep matching
    // numbers.
    for (auto* set : {&RectangleShapeSegBox, &OvalShapeSegBox, &LabelSegBox})
        if (int(set->size()) > i)
            set->erase(set->begin() + i);
    gelboxes::RemoveBoxRecord(i, n, [this](int j) { return myCStr(j); });
    const QRect view = VisiblePictureRect();
    // From the removed number on, each label now stands for a different record, so its text and
    // size are taken again from the shifted names.
    for (int j = i; j < n; ++j)
        if (GelShape* label = Element(LabelSegBox, j)) {
            label->text = modGel::cSegName[j];
            gelboxes::SizeBoxLabel(*label, view);
        }
    ListBox* grid = GridGelSetup();
    // Waiting rows still carry the old numbering, so they are settled while the grid has its old
    // row count.
    WriteSetupGridRows(1, std::numeric_limits<int>::max());
    // The last row is removed, whichever box was deleted, because DrawSetupGridAll rewrites the
    // remaining rows from the shifted records.
    if (grid->rowCount() >= n)
        grid->removeRow(n - 1);
    modGel::iGelNum = n - 1;
    if (iSegBoxIndexOld > n - 1)
        iSegBoxIndexOld = n - 1;
    if (modGel::iGelNum > 0) {
        // The box before the deleted one becomes current. Deleting box 1 leaves the index at 1,
        // which now means the former box 2.
        if (i > 1)
            iSegBoxIndex = iSegBoxIndexOld = i - 1;
        DrawSetupGridAll();
        SelectSetupGridRow(iSegBoxIndex);
        timer->setEnabled(blinking);
        GelMenuCheck();
    } else {
        // With no boxes left, 0 stands for no current box, and the clone source goes back to its
        // starting number.
        iSegBoxIndex = iSegBoxIndexOld = iSegBoxDragType = 0;
        iNumericUpDownCloneFrom = 1;
        PanelGelToolsDraw()->LabelNumericUpDownCloneFrom()->clear();
        PictureBoxGelMain()->setCursor(Qt::ArrowCursor);
        GelMenuCheck();
        timer->setEnabled(blinking);
    }
    PictureBoxGelMain()->update();
}

void formGel::mnuGelDeleteAllSegmentsMethod()
{
    // A caller that sets bSkipSub deletes without the question. The flag is cleared below, so it
    // counts for one call only.
    if (!modGeneral::bSkipSub) {
        modGeneral::iMessageButton = modGlobalMethods::MsgBox(
            QStringLiteral("Delete All ") + modGel::cGelModeText2 + QStringLiteral("?"), 33,
            QStringLiteral("Delete ") + modGel::cGelModeText2);
        if (modGeneral::iMessageButton == 2)
            return;
    }
    modGeneral::bSkipSub = false;
    Timer* timer = TimerHighlight();
    const bool blinking = timer->enabled();
    timer->setEnabled(false);
    // Only the templates stay, since NewElement copies element 0 whenever a box is created again.
    for (auto* set : {&RectangleShapeSegBox, &OvalShapeSegBox, &LabelSegBox})
        if (set->size() > 1)
            set->resize(1);
    // The records are cleared while iGelNum still holds the old count, which bounds this loop; the
    // count is reset afterwards.
    for (int i = 1; i <= modGel::iGelNum; ++i)
        gelboxes::ClearBoxRecord(i);
    modGel::iGelNum = 0;
    iSegBoxIndex = iSegBoxIndexOld = iSegBoxDragType = 0;
    iNumericUpDownCloneFrom = 1;
    PanelGelToolsDraw()->LabelNumericUpDownCloneFrom()->clear();
    PictureBoxGelMain()->setCursor(Qt::ArrowCursor);
    // Rows still waiting are dropped along with the grid's rows, or their old texts could be
    // written into new boxes that get the same numbers.
    DropSetupGridRows();
    GridGelSetup()->setRowCount(0);
    timer->setEnabled(blinking);
    GelMenuCheck();
    PictureBoxGelMain()->update();
}
