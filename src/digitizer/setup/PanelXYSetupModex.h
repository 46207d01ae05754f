// PanelXYSetupModex: the digitizing-mode page of the setup window, with its ten
// mode buttons, OK, Cancel and the marks of the chosen mode.
#pragma once

#include "widgets/SetupPages.h"

class PanelXYSetupModex : public SetupModePage {
    Q_OBJECT
public:
    explicit PanelXYSetupModex(QWidget* parent = nullptr);

    void CreateControls();
    void _CreateControls0();

    SetupCanvas* ButtonXYSetupMode(int mode) const; // 1..10
    SetupCanvas* ButtonXYSetupMode1() const { return ButtonXYSetupMode(1); }
    SetupCanvas* ButtonXYSetupMode10() const { return ButtonXYSetupMode(10); }
    SetupCanvas* ButtonXYSetupModeOK() const { return ok_; }
    SetupCanvas* ButtonXYSetupModeCancel() const { return cancel_; }
    SetupCanvas* PictureBoxXYSetupModeUnderline() const { return underline_; }
    SetupCanvas* PictureBoxXYSetupModeHighlight() const { return highlight_; }

    // Handlers of the mode buttons (one set serves all ten: the button passes itself).
    bool ButtonXYSetupMode_MouseDown(SetupCanvas* sender, qint64 x, qint64 y);
    void ButtonXYSetupMode_GotFocus(SetupCanvas* sender);
    void ButtonXYSetupMode_DoubleClick(SetupCanvas* sender, qint64 x, qint64 y);
    bool ButtonXYSetupModeOK_MouseDown(SetupCanvas* sender, qint64 x, qint64 y);
    void ButtonXYSetupModeOK_GotFocus(SetupCanvas* sender);
    void ButtonXYSetupModeOK_MouseEnter(SetupCanvas* sender);
    void ButtonXYSetupModeOK_MouseExit(SetupCanvas* sender);
    void ButtonXYSetupModeOK_LostFocus(SetupCanvas* sender);
    bool ButtonXYSetupModeCancel_MouseDown(SetupCanvas* sender, qint64 x, qint64 y);
    void ButtonXYSetupModeCancel_LostFocus(SetupCanvas* sender);
    void ButtonXYSetupModeCancel_GotFocus(SetupCanvas* sender);
    void ButtonXYSetupModeCancel_MouseExit(SetupCanvas* sender);
    void ButtonXYSetupModeCancel_MouseEnter(SetupCanvas* sender);
    // The panel's own press (help spots) and keys ("\x1b", "\r", " ", ...).
    bool Event_MouseDown(qint64 x, qint64 y) override;
    bool Event_KeyDown(const QString& key);

    // The help page code of the spot holding (x, y), empty when none.
    static QString HelpSpotAt(qint64 x, qint64 y);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    SetupCanvas* modes_[10] = {};
};
