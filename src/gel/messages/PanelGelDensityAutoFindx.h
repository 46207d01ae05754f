// PanelGelDensityAutoFindx: the automatic peak-find settings page: the method and
// sensitivity step (twenty buttons, Method A 1 to 10, Method B 11 to 20) and the
// minimum peak width.
#pragma once

#include <QWidget>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class PanelGelDensityAutoFindx : public QWidget {
    Q_OBJECT
public:
    explicit PanelGelDensityAutoFindx(QWidget* parent = nullptr);

    // The threshold of a mode (1 to 20): both methods share the ten steps' values.
    static float threshold(int mode);

    QLabel* LabelGelDensityAutoFindTitle() const { return m_title; }
    QGroupBox* GroupBoxGelDensityThreshold() const { return m_thresholdGroup; }
    // Sensitivity button k, 1 to 20 (null otherwise).
    QRadioButton* RadioButtonGelDensitySensitivity(int k) const;
    QLabel* LabelGelDensityAutoFind1() const { return m_methodA; }
    QLabel* LabelGelDensityAutoFind2() const { return m_methodB; }
    QPushButton* ButtonGelDensityAutoFindHelp1() const { return m_help1; }
    QPushButton* ButtonGelDensityAutoFindOK() const { return m_ok; }
    QPushButton* ButtonGelDensityAutoFindCancel() const { return m_cancel; }
    QPushButton* ButtonGelDensityAutoFindDefault() const { return m_default; }
    QGroupBox* GroupBoxGelDensityWidth() const { return m_widthGroup; }
    QLabel* LabelGelDensityAutoFind3() const { return m_widthCaption; }
    QLineEdit* TextBoxGelDensityAutoFind() const { return m_width; }
    QPushButton* ButtonGelDensityAutoFindHelp2() const { return m_help2; }

    void ButtonGelDensityAutoFindHelp1_Action();
    void ButtonGelDensityAutoFindOK_Action();
    void ButtonGelDensityAutoFindCancel_Action();
    void ButtonGelDensityAutoFindDefault_Action();
    void ButtonGelDensityAutoFindHelp2_Action();

    // The page's opening: the button of the mode selected (none outside 1 to 20), the
    // width shown, and the help buttons lifted out of their group boxes where they stand.
    void Fill(int mode, const QString& width);

private:
    // The number of the selected sensitivity button, 0 when none is.
    int SelectedMode() const;
    // True when the width text is a whole number of at least 1, written without separators.
    bool WidthAccepted(const QString& text) const;

    QLabel* m_title;
    QGroupBox* m_thresholdGroup;
    QRadioButton* m_sensitivity[20];
    QButtonGroup* m_sensitivityGroup;
    QLabel* m_methodA;
    QLabel* m_methodB;
    QPushButton* m_help1;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    QPushButton* m_default;
    QGroupBox* m_widthGroup;
    QLabel* m_widthCaption;
    QLineEdit* m_width;
    QPushButton* m_help2;
};
