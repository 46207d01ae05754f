// formGelSetup: the gel setup window, with its analysis-mode page and its options page.
#pragma once

#include <QPointer>

#include "common/modGlobalMethods.h"
#include "widgets/SetupWindow.h"

class PanelGelSetupModex;
class PanelGelSetupOptionsx;
class QTimer;
class QWidget;

class formGelSetup : public SetupWindow {
    Q_OBJECT
public:
    // The single instance, created on first use; creating it prepares the page named by
    // modMenuVariables::cSetupPage and gives the window that page's size. For the callers
    // that open the window: a page's handlers act on the window they run in.
    static formGelSetup* instance();
    // True while an instance is open (a closed one waiting for its deletion is gone, as it
    // is for instance()); never creates one.
    static bool exists() { return s_instance && !s_instance->closed(); }

    // ---- frame
    void Event_Open();
    void CloseFormGelSetup() { CloseSetupWindow(); }
    QTimer* TimerHighlightGel() { return HighlightTimer(); }
    // ---- the tutorial beside the window
    void DSSetFormTutorialLocation() override;

    // ---- the analysis-mode page
    PanelGelSetupModex* PanelGelSetupMode();
    void ShowGelSetupMode();
    void ModeButtonClick();
    void ButtonGelSetupMode_ClickMethod(QWidget* control);
    void ButtonGelSetupMode_MouseDownMethod(QWidget* control);
    void ButtonGelSetupModeOK_ClickMethod();
    void TimerHighlightGel_Action();

    // ---- the options page
    PanelGelSetupOptionsx* PanelGelSetupOptions();
    void ShowGelSetupOptions();
    void SetOptionButtons();
    void SetOptionsTextEnabled();
    void GelSetupOptionsLayout();
    void RadioButtonGelOptions_ClickMethod(QWidget* control);
    void ButtonGelSetupOptionsOK_ClickMethod();
    void ButtonGelSetupOptionsDefault_ClickMethod();
    void ButtonGelSetupOptionsHelp_ClickMethod(QWidget* control);

    // The blink phase: one for the whole run of the program.
    static inline bool myBoolean = false;

protected:
    // Keys that reach the window itself (the focus left on the window when the tutorial opens
    // beside it) are the mode page's keys while that page is shown.
    void keyPressEvent(QKeyEvent* e) override;
    void HighlightTimer_Action() override { TimerHighlightGel_Action(); }
    bool TutorialBeside() const override;
    void CloseTutorial() override;

private:
    explicit formGelSetup(QWidget* parent = nullptr);
    // The error protocol of the window's routines: silent while closing, Cancel closes.
    modGlobalMethods::GuardOptions guardOptions();
    // The options page is shown (not merely loading while hidden).
    bool optionsPageShown();
    // The colour radios' handling of a click (or a selection made by code).
    void GrayscaleRadioClicked();
    void HsbRadioClicked();
    // OK's check of one number field; false when it refused the field and the page stays.
    struct FieldRule;
    bool AcceptField(const FieldRule& rule);

    static inline QPointer<formGelSetup> s_instance;
    PanelGelSetupModex* m_panelGelSetupMode = nullptr;
    PanelGelSetupOptionsx* m_panelGelSetupOptions = nullptr;
};
