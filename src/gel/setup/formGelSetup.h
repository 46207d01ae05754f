// formGelSetup: the gel setup window, with its analysis-mode page and its options page.
#pragma once

#include <QDialog>
#include <QPointer>

#include "common/CheckedConversions.h"
#include "common/modGlobalMethods.h"

class PanelGelSetupModex;
class PanelGelSetupOptionsx;
class QTimer;
class QWidget;

class formGelSetup : public QDialog, public CheckedConversions {
    Q_OBJECT
public:
    // The single instance, created on first use; creating it prepares the page named by
    // modMenuVariables::cSetupPage and gives the window that page's size.
    static formGelSetup* instance();
    // True while the instance exists (does not create it).
    static bool exists() { return !s_instance.isNull(); }

    // ---- frame
    void Event_Open();
    void CloseFormGelSetup();
    void TimerFormClose_Action();
    QTimer* TimerFormClose();
    QTimer* TimerHighlightGel();
    // ---- the tutorial beside the window
    void Event_Moved();
    void Event_Resized();
    void DSSetFormTutorialLocation();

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

    int iLocalExit = 0;
    qint64 iSetupButton = 0;
    qint64 iSetupButtonOld = 0;
    QPointer<QWidget> formTutorial;
    bool bTutorialPositionFlag = false;

    // The blink phase: one for the whole run of the program.
    static inline bool myBoolean = false;

    // Esc reaching the window itself, or a close from the window system, is a Cancel.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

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
    QTimer* m_timerFormClose = nullptr;
    QTimer* m_timerHighlightGel = nullptr;
    PanelGelSetupModex* m_panelGelSetupMode = nullptr;
    PanelGelSetupOptionsx* m_panelGelSetupOptions = nullptr;
    bool m_closed = false;
};
