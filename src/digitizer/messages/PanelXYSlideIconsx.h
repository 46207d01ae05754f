// PanelXYSlideIconsx: the slide page: arrows that move every placed setup icon
// together by 1 or 10 image pixels, all or none.
#pragma once

#include "widgets/SlideArrows.h"

class QPushButton;

class PanelXYSlideIconsx : public SlideArrowsPage {
    Q_OBJECT
public:
    explicit PanelXYSlideIconsx(QWidget* parent = nullptr);

    QPushButton* ButtonXYSlideIconsDone() const { return m_done; }
    void ButtonXYSlideIconsDone_Action();
    bool Event_MouseDown(int x, int y) override;

private:
    QPushButton* m_done;
};
