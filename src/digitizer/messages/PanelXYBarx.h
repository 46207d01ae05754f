// PanelXYBarx: the bar-graph conversion page: an evenly spaced grid of x values
// takes the nearest digitized points, with optional rounding and elimination.
#pragma once

#include <QWidget>

class MsgLabel;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class PanelXYBarx : public QWidget {
    Q_OBJECT
public:
    explicit PanelXYBarx(QWidget* parent = nullptr);

    MsgLabel* LabelXYBarTitle() const { return m_title; }
    QPushButton* ButtonXYBarHelp() const { return m_help; }
    // Fields 1 to 6: X Start, X Stop, X Increment, Nearest (X), Nearest (Y), Threshold.
    QLineEdit* TextBoxXYBar(int k) const { return m_fields[k - 1]; }
    QLineEdit* TextBoxXYBar1() const { return m_fields[0]; }
    QLineEdit* TextBoxXYBar2() const { return m_fields[1]; }
    QLineEdit* TextBoxXYBar3() const { return m_fields[2]; }
    QLineEdit* TextBoxXYBar4() const { return m_fields[3]; }
    QLineEdit* TextBoxXYBar5() const { return m_fields[4]; }
    QLineEdit* TextBoxXYBar6() const { return m_fields[5]; }
    // Groups 1 to 3 and their "No" (2g - 1) and "Yes" (2g) buttons and labels 4 to 6.
    QGroupBox* GroupBoxXYBar(int g) const { return m_groups[g - 1]; }
    QRadioButton* RadioButtonXYBar(int k) const { return m_radios[k - 1]; }
    MsgLabel* LabelXYBar(int k) const { return m_labels[k - 1]; }
    QPushButton* ButtonXYBarOK() const { return m_ok; }
    QPushButton* ButtonXYBarCancel() const { return m_cancel; }

    void ButtonXYBarHelp_Action();
    // k = 1..6: "No" buttons are odd, "Yes" buttons even.
    void RadioButtonXYBar_Action(int k);
    void ButtonXYBarOK_Action();
    void ButtonXYBarCancel_Action();

private:
    // The conversion behind OK; returns after a refusal or the question.
    void convert();

    MsgLabel* m_title;
    QPushButton* m_help;
    QLineEdit* m_fields[6];
    QGroupBox* m_groups[3];
    QRadioButton* m_radios[6];
    MsgLabel* m_labels[6];
    QPushButton *m_ok, *m_cancel;
};
