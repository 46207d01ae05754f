// PanelGelToolsResultsx: the results toolbar: seven picture buttons and help,
// each running one results command of the gel window.
#pragma once

#include "gel/panels/GelPanelFrame.h"

// Declares a toolbar whose controls are built in the constructor and found again through getters,
// with one handler for each button that forwards to the gel window.
class PanelGelToolsResultsx : public GelPanel {
    Q_OBJECT
public:
    explicit PanelGelToolsResultsx(QWidget* parent = nullptr);

    void Layout();
    void CreateControls();
    void _CreateControls0();

    Rectangle* RectangleGelToolsResults() const;
    Canvas* ButtonResultsSaveClip() const;
    Canvas* ButtonResultsSaveFile() const;
    Canvas* ButtonResultsExpand() const;
    Canvas* ButtonResultsNormalize() const;
    Canvas* ButtonResultsConcent() const;
    Canvas* ButtonResultsMW() const;
    Canvas* ButtonResultsBack() const;
    QToolButton* ButtonResultsHelp() const;

    // These share one signature because the .cpp keeps pointers to them in a table; a handler with
    // other parameters or another result would not fit there.
    bool ButtonResultsSaveClip_MouseDown(int x, int y);
    bool ButtonResultsSaveFile_MouseDown(int x, int y);
    bool ButtonResultsExpand_MouseDown(int x, int y);
    bool ButtonResultsNormalize_MouseDown(int x, int y);
    bool ButtonResultsConcent_MouseDown(int x, int y);
    bool ButtonResultsMW_MouseDown(int x, int y);
    bool ButtonResultsBack_MouseDown(int x, int y);
    void ButtonResultsHelp_Action();
};
