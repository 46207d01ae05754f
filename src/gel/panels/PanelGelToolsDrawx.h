// PanelGelToolsDrawx: the drawing toolbar: standard or clone drawing, the clone
// counters (From box, horizontal and vertical spacing) and the message banner.
#pragma once

#include <QLineEdit>
#include <QRadioButton>

#include "gel/panels/GelPanelFrame.h"

class PanelGelToolsDrawx : public GelPanel {
    Q_OBJECT
public:
    explicit PanelGelToolsDrawx(QWidget* parent = nullptr);

    void Layout();
    void CreateControls();
    void _CreateControls0();

    Rectangle* RectangleGelToolsDraw() const;
    QRadioButton* RadioButtonDrawStandard() const;
    QLabel* RadioButtonDrawStandardLabel() const;
    QRadioButton* RadioButtonDrawClone() const;
    QLabel* RadioButtonDrawCloneLabel() const;
    QLabel* LabelCloneFrom() const;
    // The name of the box a clone set is measured from.
    QLineEdit* LabelNumericUpDownCloneFrom() const;
    GelUpDownArrows* NumericUpDownCloneFrom() const;
    QLineEdit* NumericUpDownCloneHorizTextField() const;
    QLabel* LabelCloneHoriz() const;
    GelUpDownArrows* NumericUpDownCloneHoriz() const;
    QLabel* LabelCloneVert() const;
    QLineEdit* NumericUpDownCloneVertTextField() const;
    GelUpDownArrows* NumericUpDownCloneVert() const;
    // The banner the window writes titles and progress into, and its frame.
    Rectangle* RectangleLabelGelToolsDrawMessage() const;
    QLabel* LabelGelToolsDrawMessage() const;

    // What the controls do: each calls the gel window.
    void RadioButtonDrawStandard_Action();
    void RadioButtonDrawClone_Action();
    void NumericUpDownCloneFrom_Up();
    void NumericUpDownCloneFrom_Down();
    void NumericUpDownCloneHoriz_Up();
    void NumericUpDownCloneHoriz_Down();
    void NumericUpDownCloneVert_Up();
    void NumericUpDownCloneVert_Down();
};
