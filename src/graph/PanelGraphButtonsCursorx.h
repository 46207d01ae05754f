// PanelGraphButtonsCursorx: the cursor buttons under the plot: left and right cursor and
// the four step arrows.
#pragma once

#include <QWidget>

class XYCanvas;

class PanelGraphButtonsCursorx : public QWidget {
    Q_OBJECT
public:
    explicit PanelGraphButtonsCursorx(QWidget* parent = nullptr);
    XYCanvas* ButtonGraphLC() const { return lc_; }
    XYCanvas* ButtonGraphRC() const { return rc_; }

private:
    XYCanvas* lc_ = nullptr;
    XYCanvas* rc_ = nullptr;
};
