// formGel: the drawing method (standard or clone) and the clone arrows of the
// drawing tool panel: the clone-from box and the spacings of a clone set.
#include <algorithm>

#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modSettingsGel.h"
#include "gel/GelBoxes.h"
#include "gel/GelPanels.h"
#include "gel/formGel.h"

// Method 1 also switches off respacing: with it the spacing arrows only change the stored setting
// and leave existing boxes where they are.
void formGel::mnuGelStandardDrawingModeMethod()
{
    modGel::iGelDrawMethod = 1;
    GelMenuCheck();
    SetToolbarControlValues();
}

// Besides setting the method, this selects the current box's grid row, which the standard method
// does not do.
void formGel::mnuGelCloneDrawingModeMethod()
{
    modGel::iGelDrawMethod = 2;
    GelMenuCheck();
    SetToolbarControlValues();
    SelectSetupGridRow(iSegBoxIndex);
}

void formGel::NumericUpDownCloneFromMethod(int step)
{
    // The step is subtracted, so a step of 1 goes from box 4 to box 3. The spacing arrows add
    // their step instead.
    iNumericUpDownCloneFrom -= step;
    if (modGel::iGelProgressFlag != 0)
        return;
    PanelGelToolsDrawx* panel = PanelGelToolsDraw();
    // Without boxes, or below the first one, the number is held at 1 and only the label is
    // written; no highlight or grid row changes.
    if (modGel::iGelNum == 0 || iNumericUpDownCloneFrom < 1) {
        iNumericUpDownCloneFrom = 1;
        panel->LabelNumericUpDownCloneFrom()->setText(modGel::cSegName[1]);
        return;
    }
    if (panel->isHidden() || panel->NumericUpDownCloneFrom()->isHidden())
        return;
    // Stops at the last box: with 5 boxes, a 6 becomes 5.
    if (iNumericUpDownCloneFrom > modGel::iGelNum)
        iNumericUpDownCloneFrom = modGel::iGelNum;
    // The highlight is removed by the old index, so this has to come before both indexes are moved
    // to the new box.
    PBRemoveSegHighlight(iSegBoxIndexOld);
    iSegBoxIndex = iSegBoxIndexOld = iNumericUpDownCloneFrom;
    SelectSetupGridRow(iNumericUpDownCloneFrom);
}

namespace {

// The spacing setting of the scan mode (lanes keep no vertical one).
int* SpacingSetting(bool horizontal)
{
    // Returns a pointer so that the caller can read, change and restore the setting in place.
    // Horizontally, modes other than 1 and 2 use the dot setting.
    const int scan = modSettingsGel::iGelScanMode;
    if (horizontal)
        return scan == 1   ? &modSettingsGel::iGelCloneLaneHoriz
               : scan == 2 ? &modSettingsGel::iGelCloneSegHoriz
                           : &modSettingsGel::iGelCloneDotHoriz;
    if (scan == 2 || scan == 3)
        return scan == 2 ? &modSettingsGel::iGelCloneSegVert : &modSettingsGel::iGelCloneDotVert;
    // Null means that this axis has no setting in the scan mode; CloneSpacingStep tests for it
    // before each access.
    return nullptr;
}

QString Axis(bool horizontal) { return horizontal ? QStringLiteral("Horizontal") : QStringLiteral("Vertical"); }

// Whether a spacing moves an existing clone set at all: clone drawing, boxes, a clone-from box,
// and an axis the scan mode spaces.
bool RespacesCloneSet(formGel* w, bool horizontal)
{
    return modGel::iGelDrawMethod != 1 && modGel::iGelNum != 0
           && !w->PanelGelToolsDraw()->LabelNumericUpDownCloneFrom()->text().isEmpty()
           && (horizontal || modSettingsGel::iGelScanMode != 1);
}

// One arrow step of a clone spacing (horizontal or vertical).
void CloneSpacingStep(formGel* w, int step, bool horizontal)
{
    // Applies the new spacing to counter, field and setting first, then checks whether existing
    // clones have to move. A refusal rolls all three back, and boxes are moved only after every
    // check has passed.
    PanelGelToolsDrawx* panel = w->PanelGelToolsDraw();
    QWidget* arrows = horizontal ? panel->NumericUpDownCloneHoriz() : panel->NumericUpDownCloneVert();
    if (panel->isHidden() || arrows->isHidden())
        return;
    // A reference to the window's own counter, so assigning to value, here or in refuse, changes
    // the window's state directly.
    int& value = horizontal ? w->iNumericUpDownCloneHoriz : w->iNumericUpDownCloneVert;
    QLineEdit* field = horizontal ? panel->NumericUpDownCloneHorizTextField() : panel->NumericUpDownCloneVertTextField();
    const int old = value;
    // The spacing never falls below 1: a step of -1 from 1 leaves it at 1.
    value = std::max(1, old + step);
    field->setText(w->myCStr(value));
    int* setting = SpacingSetting(horizontal);
    const int oldSetting = setting ? *setting : 0;
    if (setting)
        *setting = value;
    // Returning here keeps the new spacing, since there is no clone set that it could push out of
    // place.
    if (!RespacesCloneSet(w, horizontal))
        return;
    // Refused: the field, the window and the stored setting all keep the spacing from before.
    auto refuse = [&] {
        value = old;
        field->setText(w->myCStr(old));
        if (setting)
            *setting = oldSetting;
    };
    const int ref = w->iSegBoxIndex;
    // The selected box is the fixed reference for the move. A column or row of 0 marks a box
    // without a place in a clone grid, from which no spacing can be worked out.
    if (ref < 1 || ref > modGel::iGelNum || modGel::iGelBoxCloneColumn[ref] == 0 || modGel::iGelBoxCloneRow[ref] == 0) {
        refuse();
        const QString axis = Axis(horizontal);
        modGeneral::iMessageButton = modGlobalMethods::MsgBox(
            axis + QStringLiteral(" Spacing can only be adjusted from a ") + modGel::cGelModeText1
                + QStringLiteral(" that was drawn in Clone Drawing Mode."),
            64, axis + QStringLiteral(" Spacing"));
        return;
    }
    // Tested with the new spacing before any coordinate is written, so a refusal needs to restore
    // only the spacing and not the boxes.
    if (!w->CloneSpacingFits(value, horizontal)) {
        refuse();
        return;
    }
    // Horizontal spacing rewrites left and right edges, vertical spacing top and bottom edges; the
    // last argument tells the shared routine which axis it has been given.
    if (horizontal)
        gelboxes::RespaceClones(modGel::iGelBoxLeft.data(), modGel::iGelBoxRight.data(),
                                modGel::iGelBoxCloneColumn.data(), modGel::iGelBoxCloneRow.data(), modGel::iGelNum,
                                ref, value, true);
    else
        gelboxes::RespaceClones(modGel::iGelBoxTop.data(), modGel::iGelBoxBottom.data(),
                                modGel::iGelBoxCloneColumn.data(), modGel::iGelBoxCloneRow.data(), modGel::iGelNum,
                                ref, value, false);
    w->DrawSegBoxAll();
}

} // namespace

// True means there is no reason to refuse, not that boxes will move: it is also the answer when no
// clone set is affected or the selected box is not a clone. False comes only after the user has
// been told.
bool formGel::CloneSpacingFits(int spacing, bool horizontal)
{
    if (!RespacesCloneSet(this, horizontal))
        return true;
    const int ref = iSegBoxIndex;
    if (ref < 1 || ref > modGel::iGelNum || modGel::iGelBoxCloneColumn[ref] == 0 || modGel::iGelBoxCloneRow[ref] == 0)
        return true;
    // Uses the same arrays, reference box and spacing as the later move, measured against the
    // image width for horizontal spacing and the image height for vertical.
    const bool fits =
        horizontal ? gelboxes::RespacedWithin(modGel::iGelBoxLeft.data(), modGel::iGelBoxRight.data(),
                                              modGel::iGelBoxCloneColumn.data(), modGel::iGelBoxCloneRow.data(),
                                              modGel::iGelNum, ref, spacing, true, modGeneral::iImageWidth)
                   : gelboxes::RespacedWithin(modGel::iGelBoxTop.data(), modGel::iGelBoxBottom.data(),
                                              modGel::iGelBoxCloneColumn.data(), modGel::iGelBoxCloneRow.data(),
                                              modGel::iGelNum, ref, spacing, false, modGeneral::iImageHeight);
    if (fits)
        return true;
    const QString axis = Axis(horizontal);
    modGeneral::iMessageButton = modGlobalMethods::MsgBox(
        QStringLiteral("A ") + axis + QStringLiteral(" Spacing of ") + myCStr(spacing) + QStringLiteral(" would put ")
            + modGel::cGelModeText1 + QStringLiteral(" Boxes of the clone set beyond the limits of the image.")
            + QChar(13) + QChar(13) + QStringLiteral("The ") + axis + QStringLiteral(" Spacing stays at ")
            + myCStr(horizontal ? iNumericUpDownCloneHoriz : iNumericUpDownCloneVert) + QStringLiteral("."),
        48, axis + QStringLiteral(" Spacing"));
    return false;
}

void formGel::NumericUpDownCloneHorizMethod(int step) { CloneSpacingStep(this, step, true); }
void formGel::NumericUpDownCloneVertMethod(int step) { CloneSpacingStep(this, step, false); }
