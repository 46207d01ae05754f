// PanelXYBeginEndx: the begin/end vertical axis warning page.
#pragma once

#include <QWidget>

// Declares a warning page whose three actions all end by closing the window, the choice being
// passed on through globals instead of a signal or a return value. The accessors hand out the
// page's own widgets, whose pointers are filled in by the constructor.
class MsgLabel;
class QPushButton;
class Canvas;

class PanelXYBeginEndx : public QWidget {
    Q_OBJECT
public:
    explicit PanelXYBeginEndx(QWidget* parent = nullptr);

    MsgLabel* LabelXYBeginEnd1() const { return m_l1; }
    MsgLabel* LabelXYBeginEnd2() const { return m_l2; }
    MsgLabel* LabelXYBeginEnd3() const { return m_l3; }
    Canvas* PictureBoxXYBeginEnd() const { return m_picture; }
    QPushButton* ButtonXYBeginEndReturn() const { return m_return; }
    QPushButton* ButtonXYBeginEndIgnore() const { return m_ignore; }
    QPushButton* ButtonXYBeginEndDisable() const { return m_disable; }

    void ButtonXYBeginEndReturn_Action();
    void ButtonXYBeginEndIgnore_Action();
    void ButtonXYBeginEndDisable_Action();

private:
    MsgLabel *m_l1, *m_l2, *m_l3;
    Canvas* m_picture;
    QPushButton *m_return, *m_ignore, *m_disable;
};
