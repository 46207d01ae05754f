// PanelGelMessageResultsx: the results stage's help text over its picture, in
// the place of the crosshair magnifier.
#pragma once

#include <QPixmap>

#include "gel/panels/GelPanelFrame.h"

class PanelGelMessageResultsx : public GelPanel {
    Q_OBJECT
public:
    explicit PanelGelMessageResultsx(QWidget* parent = nullptr);

    void Layout();
    void CreateControls();
    void _CreateControls0();

    QLabel* LabelGelMessageResults() const;

    void setBackdrop(const QPixmap& picture) { backdrop_ = picture; update(); }
    const QPixmap& backdrop() const { return backdrop_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QPixmap backdrop_;
};
