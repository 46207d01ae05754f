// PanelGraphButtonsCursorx: the cursor button bar under the plot: the left and right
// cursor buttons, whose pictures show the active cursor, and four arrows that step the
// active cursor by 10 or 1 points.
#pragma once

#include <QWidget>

class MsgLabel;
class Canvas;

class PanelGraphButtonsCursorx : public QWidget {
    Q_OBJECT
public:
    explicit PanelGraphButtonsCursorx(QWidget* parent = nullptr);
    Canvas* ButtonGraphLC() const { return lc_; }
    Canvas* ButtonGraphRC() const { return rc_; }
    MsgLabel* ButtonGraphArrowLBig() const { return arrows_[0]; }
    MsgLabel* ButtonGraphArrowLSmall() const { return arrows_[1]; }
    MsgLabel* ButtonGraphArrowRSmall() const { return arrows_[2]; }
    MsgLabel* ButtonGraphArrowRBig() const { return arrows_[3]; }

    bool ButtonGraphLC_MouseDown();
    bool ButtonGraphRC_MouseDown();
    // The four arrows: step -10, -1, +1 or +10.
    bool ButtonGraphArrow_MouseDown(int step);

private:
    Canvas* lc_ = nullptr;
    Canvas* rc_ = nullptr;
    MsgLabel* arrows_[4] = {};
};
