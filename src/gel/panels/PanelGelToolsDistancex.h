// PanelGelToolsDistancex: the distance tool's strip: the unit (pixels, inches,
// cm) with the image's resolution, the X, Y and Z read-outs, close and copy.
#pragma once

#include <QComboBox>

#include "gel/panels/GelPanelFrame.h"

class PanelGelToolsDistancex : public GelPanel {
    Q_OBJECT
public:
    explicit PanelGelToolsDistancex(QWidget* parent = nullptr);

    void Layout();
    void CreateControls();
    void _CreateControls0();

    Rectangle* RectangleGelToolsDistance() const;
    Canvas* ButtonDistanceUnits() const;
    QLabel* LabelDistanceUnit1() const;
    QComboBox* ComboBoxDistanceUnit() const;
    QLabel* LabelDistanceUnit2() const;
    QLabel* LabelDistanceX() const;
    QLabel* LabelDistanceXValue() const;
    QLabel* LabelDistanceYValue() const;
    QLabel* LabelDistanceY() const;
    QLabel* LabelDistanceZ() const;
    QLabel* LabelDistanceZValue() const;
    Canvas* ButtonDistanceClose() const;
    Canvas* ButtonDistanceCopy() const;

    // Fills the unit list ("pixels", "inches", "cm") with pixels selected; filling
    // is no change of unit.
    void ComboBoxDistanceUnit_Open();
    // A change of the selected unit: stored, the resolution shown, the read-outs
    // rewritten in the new unit.
    void ComboBoxDistanceUnit_Change();
    bool ComboBoxDistanceUnit_KeyDown(const QString& key);
    bool ButtonDistanceClose_MouseDown(int x, int y);
    bool ButtonDistanceCopy_MouseDown(int x, int y);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
};
