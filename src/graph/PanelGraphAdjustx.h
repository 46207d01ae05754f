// PanelGraphAdjustx: the graph editor's X spacing page; its four fields recompute
// the dependent one while the user types.
#pragma once

#include <QWidget>

class MsgLabel;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class PanelGraphAdjustx : public QWidget {
    Q_OBJECT
public:
    explicit PanelGraphAdjustx(QWidget* parent = nullptr);

    // k = 1..4: X Start, X End, X Increments, New # of Points.
    QLineEdit* TextBoxAdjust(int k) const { return m_fields[k - 1]; }
    MsgLabel* LabelGraphAdjust2() const { return m_xmin; }
    MsgLabel* LabelGraphAdjust5() const { return m_xmax; }
    // k = 1, 2: Cubic Spline, Linear; 3, 4: X Increments, Number of Points.
    QRadioButton* RadioButtonGraphAdjust(int k) const { return m_radios[k - 1]; }
    QComboBox* ComboBoxGraphAdjust() const { return m_combo; }
    QPushButton* ButtonGraphAdjustOK() const { return m_ok; }
    QPushButton* ButtonGraphAdjustCancel() const { return m_cancel; }

    void TextBoxAdjust_TextChange();
    void RadioButtonGraphAdjust_Action(int k);
    void ButtonGraphAdjustOK_Action();
    void ButtonGraphAdjustCancel_Action();

private:
    QLineEdit* m_fields[4];
    MsgLabel *m_xmin, *m_xmax;
    QRadioButton* m_radios[4];
    QComboBox* m_combo;
    QPushButton *m_ok, *m_cancel;
};
