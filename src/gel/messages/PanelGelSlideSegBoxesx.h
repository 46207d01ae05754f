// PanelGelSlideSegBoxesx: the slide page: arrows that move every lane, segment or
// dot-blot box together by 1 or 10 image pixels, with no limit at the image's edges.
#pragma once

#include "widgets/SlideArrows.h"

class MsgLabel;
class QPushButton;

class PanelGelSlideSegBoxesx : public SlideArrowsPage {
    Q_OBJECT
public:
    explicit PanelGelSlideSegBoxesx(QWidget* parent = nullptr);

    QPushButton* ButtonGelSlideSegBoxesDone() const { return m_done; }
    MsgLabel* LabelGelSlideSegBoxesTitle() const { return m_title; }
    void ButtonGelSlideSegBoxesDone_Action();
    bool Event_MouseDown(int x, int y) override;

private:
    QPushButton* m_done;
    MsgLabel* m_title;
};
