// PanelGraphLeastx: the graph editor's least-squares page (the model to fit).
#pragma once

#include <QWidget>

class MsgLabel;
class QGroupBox;
class QPushButton;
class QRadioButton;

class PanelGraphLeastx : public QWidget {
    Q_OBJECT
public:
    explicit PanelGraphLeastx(QWidget* parent = nullptr);

    MsgLabel* LabelGraphLeastTitle() const { return m_title; }
    QGroupBox* GroupBoxGraphLeast() const { return m_group; }
    // k = 1..3: average value, first- and second-order polynomial.
    QRadioButton* RadioButtonGraphLeast(int k) const { return m_radios[k - 1]; }
    QPushButton* ButtonGraphLeastOK() const { return m_ok; }
    QPushButton* ButtonGraphLeastCancel() const { return m_cancel; }

    void RadioButtonGraphLeast_Action(int k);
    void ButtonGraphLeastOK_Action();
    void ButtonGraphLeastCancel_Action();

private:
    MsgLabel* m_title;
    QGroupBox* m_group;
    QRadioButton* m_radios[3];
    QPushButton *m_ok, *m_cancel;
};
