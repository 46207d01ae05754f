// formXYMessages: the digitizer message window.
#pragma once

#include <QDialog>
#include <QPointer>

#include "common/CheckedConversions.h"

class PanelStartupGraphHelpx;
class QTimer;

class formXYMessages : public QDialog, public CheckedConversions {
    Q_OBJECT
public:
    // The single instance, created on first use.
    static formXYMessages* instance();
    // True while the instance exists (does not create it).
    static bool exists() { return !s_instance.isNull(); }

    int iLocalExit = 0;

    // Shows the page named by modMenuVariables::cMessagePage; an unknown name closes.
    void ShowXYMessage();
    // Arms the close timer: the window closes once the current event has returned.
    void CloseFormXYMessages();
    PanelStartupGraphHelpx* PanelStartupGraphHelp();
    QTimer* TimerFormClose();

private:
    explicit formXYMessages(QWidget* parent = nullptr);
    static inline QPointer<formXYMessages> s_instance;
};
