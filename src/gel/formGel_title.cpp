// The gel window's title, its mode and scan-direction icons with their
// explanations, the help tags of the read-out and the magnifier, and the help
// button of the message strip.
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modMenuVariables.h"
#include "common/modSettingsGel.h"
#include "gel/GelTitleRules.h"
#include "gel/formGel.h"
#include "help/gel/formGelHelp.h"
#include "resources/Pictures.h"

// Turns the current scan settings and analysis stage into what the user reads around the picture:
// window title, mode and direction icons, tooltips and the matching help. The wording comes from
// geltitle helpers, while these methods put it on the controls. SetGelModeWords fills the
// cGelModeText words that SetGelFormTitle passes on for the stage text, so after a change of scan
// mode the words must be set before the title. Clicking an icon explains it, unless a wait cursor
// shows.
void formGel::SetGelFormTitle()
{
    using namespace modSettingsGel;
    const QString mode = geltitle::ModeText(iGelScanMode, iGelNegative, iGelSequenceMode);
    const QString stage = geltitle::StageText(modGel::iGelProgressFlag, modGel::cGelModeText3, modGel::cGelModeText4);
    // Past stage 0 the icon keeps the tooltip it had; the title is rebuilt at any stage.
    if (modGel::iGelProgressFlag == 0) {
        PictureBoxGelMode()->setVisible(true);
        PictureBoxGelMode()->setToolTip(QStringLiteral("Mode: ") + mode);
    }
    setWindowTitle(geltitle::Title(mode, modGeneral::cImageNameGelShort, stage));
}

void formGel::SetGelModeWords()
{
    // A mode without words leaves the earlier ones standing, and the grid heading below is then
    // set from those.
    if (const auto words = geltitle::ModeWordsFor(modSettingsGel::iGelScanMode)) {
        modGel::cGelModeText1 = words->one;
        modGel::cGelModeText2 = words->many;
        modGel::cGelModeText3 = words->box;
        modGel::cGelModeText4 = words->boxes;
    }
    GridGelSetup()->setHeading(0, modGel::cGelModeText1);
}

void formGel::SetGelModeIcon()
{
    using namespace modSettingsGel;
    // A null getter means no picture for this combination, so the icon stays as it was.
    if (const geltitle::PictureGetter icon = geltitle::ModeIcon(iGelScanMode, iGelNegative, iGelSequenceMode))
        PictureBoxGelMode()->setBackdrop(icon());
}

void formGel::DrawDirectionalArrow()
{
    Canvas* arrow = PictureBoxGelModeArrow();
    if (modSettingsGel::iGelScanDirection == 1) {
        arrow->setBackdrop(Pictures::gelArrowDown());
        arrow->setToolTip(QStringLiteral("Direction: Top to Bottom"));
    } else if (modSettingsGel::iGelScanDirection == 2) {
        arrow->setBackdrop(Pictures::gelArrowUp());
        arrow->setToolTip(QStringLiteral("Direction: Bottom to Top"));
    }
    arrow->setVisible(true);
}

// A colour mode other than 2 or 3 leaves the read-out's tip unchanged. The magnifier's tip is
// emptied past stage 0, where clicking it shows no message either.
void formGel::SetToolTips()
{
    if (modSettingsGel::iGelColorMode == 2)
        LabelGelCrosshairCoor()->setToolTip(QStringLiteral("Crosshair Location and Pixel Grayscale Value"));
    else if (modSettingsGel::iGelColorMode == 3)
        LabelGelCrosshairCoor()->setToolTip(QStringLiteral("Crosshair Location and Pixel Color Value"));
    ImagemanGelMain()->setToolTip(modGel::iGelProgressFlag == 0
                                      ? QStringLiteral("Use this crosshair magnification for precise alignment")
                                      : QString());
}

namespace {

// An icon explains itself unless a wait cursor shows (a long step is running).
void explainIcon(Canvas* icon, const QString& text, const QString& title)
{
    if ((icon && icon->cursor().shape() == Qt::WaitCursor) || formGel::AppCursor() == Qt::WaitCursor)
        return;
    modGeneral::iMessageButton = modGlobalMethods::MsgBox(text, 64, title);
}

} // namespace

bool formGel::PictureBoxGelMode_MouseDown(Canvas* sender, int, int)
{
    explainIcon(sender,
                QStringLiteral("This icon displays the current Gel Analysis Mode. The Analyze Button is located below "
                               "this icon."),
                QStringLiteral("Gel Analysis Mode"));
    return true;
}

bool formGel::PictureBoxGelModeArrow_MouseDown(Canvas* sender, int, int)
{
    explainIcon(sender,
                QStringLiteral("This icon displays the current Scan Direction. The Analyze Button is located below "
                               "this icon."),
                QStringLiteral("Scan Direction"));
    return true;
}

void formGel::ButtonGelMessageMainHelp_Action(QToolButton*)
{
    modMenuVariables::cHelpPage.clear();
    const QString key = geltitle::MessageHelpKey(iMessageMainHelpFlag, modSettingsGel::iGelScanMode);
    if (key.isEmpty())
        return;
    // The window may be destroyed before Open returns, so focus is set only if the guarded pointer
    // still holds.
    QPointer<formGel> self(this);
    formGelHelp::Open(key, this);
    if (self)
        PanelGelMain()->setFocus();
}
