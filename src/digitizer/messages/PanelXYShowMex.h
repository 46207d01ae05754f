// PanelXYShowMex: the Show Me page: confirms the tutorial's automatic setup.
#pragma once

#include <QWidget>

// Declares a two-button confirmation page that reports its answer through a global flag, not
// through a signal or a result of its own; the accessors give access to its labels, picture and
// buttons.
class MsgLabel;
class QPushButton;
class Canvas;

class PanelXYShowMex : public QWidget {
    Q_OBJECT
public:
    explicit PanelXYShowMex(QWidget* parent = nullptr);

    MsgLabel* LabelXYShowMe1() const { return m_l1; }
    MsgLabel* LabelXYShowMe2() const { return m_l2; }
    Canvas* PictureBoxXYShowMe() const { return m_picture; }
    QPushButton* ButtonXYShowMeCancel() const { return m_cancel; }
    QPushButton* ButtonXYShowMeOK() const { return m_ok; }

    void ButtonXYShowMeCancel_Action();
    void ButtonXYShowMeOK_Action();

private:
    MsgLabel *m_l1, *m_l2;
    Canvas* m_picture;
    QPushButton *m_cancel, *m_ok;
};
