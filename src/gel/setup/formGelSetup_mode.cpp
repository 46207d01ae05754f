// The analysis-mode page: the pre-selection, choosing a mode by press, focus or double
// click, its marks, confirming, and the sample image's advice and blinking.
#include <QTimer>

#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modOther.h"
#include "common/modSettingsGel.h"
#include "gel/setup/GelSetupRules.h"
#include "gel/setup/PanelGelSetupModex.h"
#include "gel/setup/formGelSetup.h"
#include "resources/Pictures.h"

// Runs the analysis-mode page, where six buttons each stand for a pair of scan mode and polarity.
// Showing the page repairs the stored pair, finds its button and selects it through
// ModeButtonClick, which writes the pair to the settings and moves the marks. iSetupButton holds
// the current choice and iSetupButtonOld the last one applied, so an unchanged choice is not
// applied twice. OK checks the stored pair before closing, and the timer blinks the marks while
// the choice agrees with the sample image's advice.
void formGelSetup::ShowGelSetupMode()
{
    modGlobalMethods::guard(QStringLiteral("formGelSetup: ShowGelSetupMode"), [&] {
        // A stored pair that names none of the six modes (a negative mode, a polarity
        // other than 1 or 2, mode 0 or above 3) would reach the analysis unanswered.
        GelSetupRules::repairModePair(modSettingsGel::iGelScanMode, modSettingsGel::iGelNegative);
        if (modOther::iGelDemoImage > 0)
            TimerHighlightGel()->start();
        QString title = QStringLiteral("Gel Analysis Mode");
        if (modOther::iGelDemoImage > 0)
            title += QStringLiteral(" - default gel analysis mode has been pre-selected");
        setWindowTitle(title);
        PanelGelSetupModex* panel = PanelGelSetupMode();
        panel->move(0, 0);
        panel->setVisible(true);
        for (int i = 1; i <= 6; ++i)
            panel->ModeButton(i)->setVisible(true);
        panel->PictureBoxGelSetupModeHighlight()->setVisible(true);
        panel->PictureBoxGelSetupModeUnderline()->setVisible(true);
        panel->ButtonGelSetupModeOK()->setVisible(true);
        panel->ButtonGelSetupModeCancel()->setVisible(true);
        // Zero means that no button matches the pair; iSetupButton then keeps its earlier value.
        if (const int button = GelSetupRules::modeButtonFor(modSettingsGel::iGelScanMode, modSettingsGel::iGelNegative))
            iSetupButton = button;
        ModeButtonClick();
    }, guardOptions());
}

void formGelSetup::ModeButtonClick()
{
    modGlobalMethods::guard(QStringLiteral("formGelSetup: ModeButtonClick"), [&] {
        // Recorded before the setFocus below: if the focus change leads back to the click method,
        // both numbers are equal and this routine is not entered again.
        iSetupButtonOld = iSetupButton;
        const GelSetupRules::ModeButton* mode = GelSetupRules::modeButton(int(iSetupButton));
        if (!mode)
            return;
        PanelGelSetupModex* panel = PanelGelSetupMode();
        // The settings change as soon as a mode is selected; OK only checks them.
        modSettingsGel::iGelScanMode = mode->scanMode;
        modSettingsGel::iGelNegative = mode->negative;
        SetupCanvas* button = panel->ModeButton(int(iSetupButton));
        const int L = button->x(), T = button->y();
        button->setFocus();
        // The frame starts 14 pixels outside the button, and the bar is placed from the frame. A
        // button at (100, 60) gives a frame at (86, 46) and a bar at (82, 199).
        const QPoint frame(L - 14, T - 14);
        const QPoint bar(frame.x() - 4, frame.y() + 153);
        SetupCanvas* highlight = panel->PictureBoxGelSetupModeHighlight();
        SetupCanvas* underline = panel->PictureBoxGelSetupModeUnderline();
        // A blink may have left the marks empty.
        if (highlight->backdrop().isNull() || underline->backdrop().isNull()) {
            highlight->setBackdrop(Pictures::SetupModeHighlight());
            underline->setBackdrop(Pictures::SetupModeUnderline());
        }
        // Both marks are hidden during the move, so neither is seen at the new place while the
        // other is still at the old one.
        highlight->setVisible(false);
        underline->setVisible(false);
        highlight->move(frame);
        underline->move(bar);
        highlight->setVisible(true);
        underline->setVisible(true);
    }, guardOptions());
}

void formGelSetup::ButtonGelSetupMode_ClickMethod(QWidget* control)
{
    PanelGelSetupModex* panel = PanelGelSetupMode();
    for (int k = 1; k <= 6; ++k)
        if (control == panel->ModeButton(k) && iSetupButton != k)
            iSetupButton = k;
    // A control that is not a mode button leaves iSetupButton as it was, so nothing is applied for
    // it.
    if (iSetupButton != iSetupButtonOld)
        ModeButtonClick();
}

void formGelSetup::ButtonGelSetupMode_MouseDownMethod(QWidget* control)
{
    PanelGelSetupModex* panel = PanelGelSetupMode();
    for (int k = 1; k <= 6; ++k)
        if (control == panel->ModeButton(k) && iSetupButton != k)
            iSetupButton = k;
    // OK judges the stored scan mode and polarity, not iSetupButton.
    ButtonGelSetupModeOK_ClickMethod();
}

void formGelSetup::ButtonGelSetupModeOK_ClickMethod()
{
    modGlobalMethods::guard(QStringLiteral("formGelSetup: ButtonGelSetupModeOK_Click"), [&] {
        using namespace modSettingsGel;
        // Only one of the six modes may go on to the analysis: without one the page stays.
        if (GelSetupRules::modeButtonFor(iGelScanMode, iGelNegative) == 0) {
            modGlobalMethods::MsgBoxKeep(QStringLiteral("Gel Analysis Mode was not selected..."), 48,
                                         QStringLiteral("Gel Analysis Mode"));
            return;
        }
        // The advice is null when there is none for this image number. A different scan mode
        // brings a warning but does not hold the page; a difference in polarity alone brings none.
        if (const GelSetupRules::SampleAdvice* advice = GelSetupRules::sampleAdvice(modOther::iGelDemoImage);
            advice && iGelScanMode != advice->scanMode)
            modGlobalMethods::MsgBoxKeep(GelSetupRules::sampleWarning(*advice), 64, QStringLiteral("Gel Analysis Mode"));
        CloseFormGelSetup();
    }, guardOptions());
}

void formGelSetup::TimerHighlightGel_Action()
{
    PanelGelSetupModex* panel = PanelGelSetupMode();
    if (modOther::iGelDemoImage == 0 || !panel || panel->isHidden())
        return;
    // The phase turns over before the advice is compared, so it keeps running while another mode
    // is selected.
    myBoolean = !myBoolean;
    const GelSetupRules::SampleAdvice* advice = GelSetupRules::sampleAdvice(modOther::iGelDemoImage);
    // Here both scan mode and polarity must match. For another choice the marks stay as
    // ModeButtonClick drew them.
    if (!advice || modSettingsGel::iGelScanMode != advice->scanMode || modSettingsGel::iGelNegative != advice->negative)
        return;
    if (myBoolean) {
        panel->PictureBoxGelSetupModeHighlight()->setBackdrop(Pictures::SetupModeHighlight());
        panel->PictureBoxGelSetupModeUnderline()->setBackdrop(Pictures::SetupModeUnderline());
    } else {
        // An empty picture makes the dark phase while the widgets stay visible. ModeButtonClick
        // looks for this state and restores the pictures.
        panel->PictureBoxGelSetupModeHighlight()->setBackdrop(QPixmap());
        panel->PictureBoxGelSetupModeUnderline()->setBackdrop(QPixmap());
    }
}
