// formXYSetup: the digitizer setup window (mode and options pages).
#pragma once

#include <QDialog>
#include <QPointer>

#include "common/CheckedConversions.h"

class PanelXYSetupOptionsx;
class QTimer;
class QWidget;

class formXYSetup : public QDialog, public CheckedConversions {
    Q_OBJECT
public:
    // The single instance, created on first use.
    static formXYSetup* instance();
    // True while the instance exists (does not create it).
    static bool exists() { return !s_instance.isNull(); }

    int iLocalExit = 0;

    // Options page services
    // The options page (defined with the panel in PanelXYSetupOptionsx_*.cpp).
    void ShowXYSetupOptions();
    void SetOptionButtons();
    void SetOptionsTextEnabled();
    void XYSetupOptionsLayout();
    void RadioButtonXYOptions_ClickMethod(QWidget* control);
    void ButtonXYSetupOptionsOK_ClickMethod();
    void ButtonXYSetupOptionsDefault_ClickMethod();
    void ButtonXYSetupOptionsHelp_ClickMethod(QWidget* control);
    // Stand-ins until the window's frame provides them (formXYSetup_options_standins.cpp).
    PanelXYSetupOptionsx* PanelXYSetupOptions();
    QTimer* TimerFormClose();
    void CloseFormXYSetup();
    void Event_OpenOptionsPage();
    int iSkip = 0;
    QPointer<PanelXYSetupOptionsx> m_panelXYSetupOptions;
    QTimer* m_timerFormClose = nullptr;
    // End of options page services

private:
    explicit formXYSetup(QWidget* parent = nullptr);
    static inline QPointer<formXYSetup> s_instance;
};
