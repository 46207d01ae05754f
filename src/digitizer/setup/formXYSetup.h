// formXYSetup: the digitizer setup window (mode and options pages).
#pragma once

#include <QPointer>

#include "widgets/SetupWindow.h"

class PanelXYSetupModex;
class PanelXYSetupOptionsx;
class QTimer;
class QWidget;

class formXYSetup : public SetupWindow {
    Q_OBJECT
public:
    // The single instance, created on first use; creating it lays out the page
    // named by modMenuVariables::cSetupPage and gives the window its final size. For the
    // callers that open the window: a page's handlers act on the window they run in.
    static formXYSetup* instance();
    // True while an instance is open (a closed one waiting for its deletion is gone, as it
    // is for instance()); never creates one.
    static bool exists() { return s_instance && !s_instance->closed(); }

    // ---- frame and page dispatch
    void Event_Open();
    void CloseFormXYSetup() { CloseSetupWindow(); }
    QTimer* TimerHighlightXY() { return HighlightTimer(); }
    // ---- the mode page
    PanelXYSetupModex* PanelXYSetupMode();
    void ShowXYSetupMode();
    void ModeButtonClick();
    void ButtonXYSetupMode_ClickMethod(QWidget* control);
    void ButtonXYSetupMode_MouseDownMethod(QWidget* control);
    void ButtonXYSetupModeOK_ClickMethod();
    // ---- tutorial beside the window
    void TimerHighlightXY_Action();
    void DSSetFormTutorialLocation() override;
    // ---- the options page (routines in PanelXYSetupOptionsx_*.cpp)
    PanelXYSetupOptionsx* PanelXYSetupOptions();
    void ShowXYSetupOptions();
    void SetOptionButtons();
    void SetOptionsTextEnabled();
    void XYSetupOptionsLayout();
    void RadioButtonXYOptions_ClickMethod(QWidget* control);
    void ButtonXYSetupOptionsOK_ClickMethod();
    void ButtonXYSetupOptionsDefault_ClickMethod();
    void ButtonXYSetupOptionsHelp_ClickMethod(QWidget* control);
    // The tutorial window's text for a step.
    void TutorialShowMessageXY(const QString& step);

    int iSkip = 0;

    // The blink phase: one for the whole run.
    static inline bool myBoolean = false;

    // The mode table: type of each mode 1..10, 0 otherwise.
    static int ModeType(int mode);
    static QString ModeName(int mode);

protected:
    // Keys that reach the window itself (the focus left on the window when the tutorial opens
    // beside it) are the mode page's keys while that page is shown.
    void keyPressEvent(QKeyEvent* e) override;
    void HighlightTimer_Action() override { TimerHighlightXY_Action(); }
    bool TutorialBeside() const override;
    void CloseTutorial() override;

private:
    explicit formXYSetup(QWidget* parent = nullptr);
    static inline QPointer<formXYSetup> s_instance;

    PanelXYSetupModex* m_panelXYSetupMode = nullptr;
    QPointer<PanelXYSetupOptionsx> m_panelXYSetupOptions;
};
