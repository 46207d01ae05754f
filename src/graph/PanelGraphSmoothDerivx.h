// PanelGraphSmoothDerivx: the graph editor's smoothing and derivative page.
#pragma once

#include <QWidget>

// Offers a choice of smoothing or derivative method and of window size. A click on a method goes
// to the shared graph settings at once, while the window size is stored by OK after it has been
// checked against the method and the data.
class MsgLabel;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

class PanelGraphSmoothDerivx : public QWidget {
    Q_OBJECT
public:
    explicit PanelGraphSmoothDerivx(QWidget* parent = nullptr);

    MsgLabel* LabelGraphSmoothDerivTitle() const { return m_title; }
    QComboBox* ComboBoxGraphSmoothDeriv() const { return m_combo; }
    QGroupBox* GroupBoxGraphSmoothDeriv1() const { return m_group1; }
    QGroupBox* GroupBoxGraphSmoothDeriv2() const { return m_group2; }
    // k = 1..3 smoothing methods, 4..7 derivative methods.
    QRadioButton* RadioButtonGraphSmoothDeriv(int k) const { return m_radios[k - 1]; }
    QPushButton* ButtonGraphSmoothDerivOK() const { return m_ok; }
    QPushButton* ButtonGraphSmoothDerivCancel() const { return m_cancel; }

    void RadioButtonGraphSmoothDeriv_Action(int k);
    void ButtonGraphSmoothDerivOK_Action();
    void ButtonGraphSmoothDerivCancel_Action();

private:
    MsgLabel* m_title;
    QComboBox* m_combo;
    QGroupBox *m_group1, *m_group2;
    // Index 0 to 2 belong to m_group1 and 3 to 6 to m_group2; with separate parents, each group
    // keeps its own checked button.
    QRadioButton* m_radios[7];
    QPushButton *m_ok, *m_cancel;
};
