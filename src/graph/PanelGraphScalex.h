// PanelGraphScalex: the graph editor's Set Scale page: the four range boxes, the four scale
// types (a log type is refused while the data hold values it cannot show) and its buttons.
#pragma once

#include <QWidget>

class MsgLabel;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class PanelGraphScalex : public QWidget {
    Q_OBJECT
public:
    explicit PanelGraphScalex(QWidget* parent = nullptr);

    MsgLabel* LabelGraphScaleTitle() const { return m_title; }
    // k = 1..4: X min, X max, Y min, Y max.
    QLineEdit* TextBoxScale(int k) const { return m_fields[k - 1]; }
    MsgLabel* LabelGraphScale(int k) const { return m_labels[k - 1]; }
    QGroupBox* GroupBoxGraphScale() const { return m_group; }
    // k = 1..4: Linear, Semi-Log (X-Linear), Semi-Log (Y-Linear), Log-Log.
    QRadioButton* RadioButtonGraphScale(int k) const { return m_radios[k - 1]; }
    QPushButton* ButtonGraphScaleOK() const { return m_ok; }
    QPushButton* ButtonGraphScaleFull() const { return m_full; }
    QPushButton* ButtonGraphScaleCancel() const { return m_cancel; }

    void RadioButtonGraphScale_Action(int k);
    void ButtonGraphScaleOK_Action();
    void ButtonGraphScaleFull_Action();
    void ButtonGraphScaleCancel_Action();

    // Checks the radio button of the scale type in force (none for another value).
    void CheckScaleTypeInForce();

private:
    MsgLabel* m_title;
    MsgLabel* m_labels[4];
    QLineEdit* m_fields[4];
    QGroupBox* m_group;
    QRadioButton* m_radios[4];
    QPushButton *m_ok, *m_full, *m_cancel;
};
