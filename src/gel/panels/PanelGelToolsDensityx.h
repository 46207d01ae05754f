// PanelGelToolsDensityx: the density-profile toolbar: the lane number and the
// picture buttons of the profile commands. Step/Undo and Quantify/Continue show
// the lane's state by their pictures.
#pragma once

#include <QLineEdit>

#include "gel/panels/GelPanelFrame.h"

class PanelGelToolsDensityx : public GelPanel {
    Q_OBJECT
public:
    explicit PanelGelToolsDensityx(QWidget* parent = nullptr);

    void Layout();
    void CreateControls();
    void _CreateControls0();

    Rectangle* RectangleGelToolsDensity() const;
    QLabel* LabelDensityLane() const;
    QLineEdit* LabelDensityLaneNumber() const;
    Canvas* ButtonDensityStep() const;
    Canvas* ButtonDensityAdd() const;
    Canvas* ButtonDensityQuantify() const;
    Canvas* ButtonDensityDelete() const;
    Canvas* ButtonDensityFind() const;
    Canvas* ButtonDensityBaseline() const;
    Canvas* ButtonDensityResolve() const;
    QToolButton* ButtonDensityHelp() const;
    Canvas* ButtonDensitySaveXY() const;
    Canvas* ButtonDensityCopyScreen() const;

    bool ButtonDensityStep_MouseDown(int x, int y);
    bool ButtonDensityAdd_MouseDown(int x, int y);
    bool ButtonDensityQuantify_MouseDown(int x, int y);
    bool ButtonDensityDelete_MouseDown(int x, int y);
    bool ButtonDensityFind_MouseDown(int x, int y);
    bool ButtonDensityBaseline_MouseDown(int x, int y);
    bool ButtonDensityResolve_MouseDown(int x, int y);
    void ButtonDensityHelp_Action();
    bool ButtonDensitySaveXY_MouseDown(int x, int y);
    bool ButtonDensityCopyScreen_MouseDown(int x, int y);

    // The lane's state, held here: quantified shows Undo and Continue and hides the
    // six editing buttons; open shows Step and Quantify and the six.
    void SetLaneQuantified(bool quantified);
    bool LaneQuantified() const { return laneQuantified_; }
    // While the lane is edited after a Find: Step shows Undo, and undoes that Find. A change of
    // the lane's state ends the offer.
    void OfferFindUndo(bool offered);
    bool FindUndoOffered() const { return findUndo_ && !laneQuantified_; }
    // The six editing buttons (Add, Delete, Find, Baseline, Resolve, Save).
    std::vector<Canvas*> EditingButtons() const;

private:
    bool laneQuantified_ = false;
    bool findUndo_ = false;
};
