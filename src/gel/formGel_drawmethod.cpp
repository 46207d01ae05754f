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

void formGel::mnuGelStandardDrawingModeMethod()
{
    modGel::iGelDrawMethod = 1;
    GelMenuCheck();
    SetToolbarControlValues();
}

void formGel::mnuGelCloneDrawingModeMethod()
{
    modGel::iGelDrawMethod = 2;
    GelMenuCheck();
    SetToolbarControlValues();
    SelectSetupGridRow(iSegBoxIndex);
}

void formGel::NumericUpDownCloneFromMethod(int step)
{
    iNumericUpDownCloneFrom -= step;
    if (modGel::iGelProgressFlag != 0)
        return;
    PanelGelToolsDrawx* panel = PanelGelToolsDraw();
    if (modGel::iGelNum == 0 || iNumericUpDownCloneFrom < 1) {
        iNumericUpDownCloneFrom = 1;
        panel->LabelNumericUpDownCloneFrom()->setText(modGel::cSegName[1]);
        return;
    }
    if (panel->isHidden() || panel->NumericUpDownCloneFrom()->isHidden())
        return;
    if (iNumericUpDownCloneFrom > modGel::iGelNum)
        iNumericUpDownCloneFrom = modGel::iGelNum;
    PBRemoveSegHighlight(iSegBoxIndexOld);
    iSegBoxIndex = iSegBoxIndexOld = iNumericUpDownCloneFrom;
    SelectSetupGridRow(iNumericUpDownCloneFrom);
}

namespace {

// One arrow step of a clone spacing (horizontal or vertical).
void CloneSpacingStep(formGel* w, int step, bool horizontal)
{
    PanelGelToolsDrawx* panel = w->PanelGelToolsDraw();
    QWidget* arrows = horizontal ? panel->NumericUpDownCloneHoriz() : panel->NumericUpDownCloneVert();
    if (panel->isHidden() || arrows->isHidden())
        return;
    int& value = horizontal ? w->iNumericUpDownCloneHoriz : w->iNumericUpDownCloneVert;
    QLineEdit* field = horizontal ? panel->NumericUpDownCloneHorizTextField() : panel->NumericUpDownCloneVertTextField();
    const int old = value;
    value = std::max(1, old + step);
    field->setText(w->myCStr(value));
    const int scan = modSettingsGel::iGelScanMode;
    // The spacing setting of the scan mode (lanes keep no vertical one).
    int* setting = nullptr;
    if (horizontal)
        setting = scan == 1   ? &modSettingsGel::iGelCloneLaneHoriz
                  : scan == 2 ? &modSettingsGel::iGelCloneSegHoriz
                              : &modSettingsGel::iGelCloneDotHoriz;
    else if (scan == 2 || scan == 3)
        setting = scan == 2 ? &modSettingsGel::iGelCloneSegVert : &modSettingsGel::iGelCloneDotVert;
    const int oldSetting = setting ? *setting : 0;
    if (setting)
        *setting = value;
    if (modGel::iGelDrawMethod == 1 || modGel::iGelNum == 0 || panel->LabelNumericUpDownCloneFrom()->text().isEmpty()
        || (!horizontal && scan == 1))
        return;
    const int ref = w->iSegBoxIndex;
    if (ref < 1 || ref > modGel::iGelNum || modGel::iGelBoxCloneColumn[ref] == 0 || modGel::iGelBoxCloneRow[ref] == 0) {
        // Refused: the field, the window and the stored setting all keep the spacing from before.
        value = old;
        field->setText(w->myCStr(old));
        if (setting)
            *setting = oldSetting;
        const QString axis = horizontal ? QStringLiteral("Horizontal") : QStringLiteral("Vertical");
        modGeneral::iMessageButton = modGlobalMethods::MsgBox(
            axis + QStringLiteral(" Spacing can only be adjusted from a ") + modGel::cGelModeText1
                + QStringLiteral(" that was drawn in Clone Drawing Mode."),
            64, axis + QStringLiteral(" Spacing"));
        return;
    }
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

void formGel::NumericUpDownCloneHorizMethod(int step) { CloneSpacingStep(this, step, true); }
void formGel::NumericUpDownCloneVertMethod(int step) { CloneSpacingStep(this, step, false); }
