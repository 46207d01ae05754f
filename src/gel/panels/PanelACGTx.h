// PanelACGTx: the strip of sequence letters; a press on it tells where the
// sequence is listed and how to save it.
#pragma once

#include "gel/panels/GelPanelFrame.h"

class PanelACGTx : public GelPanel {
    Q_OBJECT
public:
    explicit PanelACGTx(QWidget* parent = nullptr);

    void Layout();
    void CreateControls();
    void _CreateControls0();

    Rectangle* RectangleACGT() const;
    QLabel* LabelPanelACGT0() const;
    Canvas* PictureBoxACGT() const;

    bool PictureBoxACGT_MouseDown(int x, int y);
};
