// PanelGelSetupModex: the analysis-mode page of the gel setup window: six mode buttons
// (lanes, segments, dot blots on a positive or a negative image), OK, Cancel, the marks of
// the chosen mode and six help spots.
#pragma once

#include "widgets/SetupPages.h"

class PanelGelSetupModex : public SetupModePage {
    Q_OBJECT
public:
    explicit PanelGelSetupModex(QWidget* parent = nullptr);

    void CreateControls();
    void _CreateControls0();

    SetupCanvas* PictureBoxGelSetupModeUnderline() const { return underline_; }
    SetupCanvas* PictureBoxGelSetupModeHighlight() const { return highlight_; }
    SetupCanvas* ButtonGelSetupModeCancel() const { return cancel_; }
    SetupCanvas* ButtonGelSetupModeOK() const { return ok_; }
    SetupCanvas* ButtonGelSetupMode1p() const { return modes_[0]; }
    SetupCanvas* ButtonGelSetupMode1n() const { return modes_[1]; }
    SetupCanvas* ButtonGelSetupMode2p() const { return modes_[2]; }
    SetupCanvas* ButtonGelSetupMode2n() const { return modes_[3]; }
    SetupCanvas* ButtonGelSetupMode3p() const { return modes_[4]; }
    SetupCanvas* ButtonGelSetupMode3n() const { return modes_[5]; }
    // Mode button 1..6 in the order 1p, 1n, 2p, 2n, 3p, 3n; nullptr outside.
    SetupCanvas* ModeButton(int number) const;

    // Handlers of the mode buttons (one set serves all six: the button passes itself).
    void ButtonGelSetupMode_GotFocus(SetupCanvas* sender);
    bool ButtonGelSetupMode_MouseDown(SetupCanvas* sender, qint64 x, qint64 y);
    void ButtonGelSetupMode_DoubleClick(SetupCanvas* sender, qint64 x, qint64 y);
    bool ButtonGelSetupModeCancel_MouseDown(SetupCanvas* sender, qint64 x, qint64 y);
    void ButtonGelSetupModeCancel_LostFocus(SetupCanvas* sender);
    void ButtonGelSetupModeCancel_GotFocus(SetupCanvas* sender);
    void ButtonGelSetupModeCancel_MouseExit(SetupCanvas* sender);
    void ButtonGelSetupModeCancel_MouseEnter(SetupCanvas* sender);
    bool ButtonGelSetupModeOK_MouseDown(SetupCanvas* sender, qint64 x, qint64 y);
    void ButtonGelSetupModeOK_GotFocus(SetupCanvas* sender);
    void ButtonGelSetupModeOK_MouseEnter(SetupCanvas* sender);
    void ButtonGelSetupModeOK_MouseExit(SetupCanvas* sender);
    void ButtonGelSetupModeOK_LostFocus(SetupCanvas* sender);
    // The panel's own keys ("\x1b", "\r", " ", ...) and presses (the help spots).
    bool Event_KeyDown(const QString& key);
    bool Event_MouseDown(qint64 x, qint64 y) override;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    SetupCanvas* modes_[6] = {};
};
