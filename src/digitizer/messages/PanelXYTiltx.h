// PanelXYTiltx: the tilt correction page: the tilt drawn as a line with its two
// icons, the angle and a message by its size, and the three answers with help.
#pragma once

#include <QWidget>

class MsgLabel;
class QPainter;
class QPushButton;
class Canvas;

class PanelXYTiltx : public QWidget {
    Q_OBJECT
public:
    explicit PanelXYTiltx(QWidget* parent = nullptr);

    MsgLabel* LabelXYTilt1() const { return m_label1; }
    MsgLabel* LabelXYTilt2() const { return m_label2; }
    Canvas* PictureBoxXYTilt() const { return m_picture; }
    MsgLabel* LabelXYTilt3() const { return m_label3; }
    MsgLabel* LabelXYTilt4() const { return m_label4; }
    QPushButton* ButtonXYTiltCorrect() const { return m_correct; }
    QPushButton* ButtonXYTiltIgnore() const { return m_ignore; }
    QPushButton* ButtonXYTiltReturn() const { return m_return; }
    QPushButton* ButtonXYTiltCorrectHelp() const { return m_correctHelp; }
    QPushButton* ButtonXYTiltIgnoreHelp() const { return m_ignoreHelp; }
    QPushButton* ButtonXYTiltReturnHelp() const { return m_returnHelp; }

    void PictureBoxXYTilt_Paint(QPainter& g);
    void ButtonXYTiltCorrect_Action();
    void ButtonXYTiltIgnore_Action();
    void ButtonXYTiltReturn_Action();
    void ButtonXYTiltCorrectHelp_Action();
    void ButtonXYTiltIgnoreHelp_Action();
    void ButtonXYTiltReturnHelp_Action();

    // The help text of an answer (1 correct, 2 ignore, 3 return) on the current page.
    static QString HelpText(int answer);

private:
    MsgLabel *m_label1, *m_label2, *m_label3, *m_label4;
    Canvas* m_picture;
    QPushButton *m_correct, *m_ignore, *m_return, *m_correctHelp, *m_ignoreHelp, *m_returnHelp;
};
