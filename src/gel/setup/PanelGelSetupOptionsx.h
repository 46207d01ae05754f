// PanelGelSetupOptionsx: the options page of the gel setup window, its 75 controls and their events.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QWidget>
#include <vector>

#include "widgets/NumberedControls.h"

// Controls in creation order: number, kind, name.
#define GEL_SETUP_OPTIONS_CONTROLS(X) \
    X(1, QGroupBox, GroupBoxGelMainImageView) \
    X(2, QToolButton, ButtonGelMainImageViewHelp) \
    X(3, QRadioButton, RadioButtonGelMainImageView1) \
    X(4, QRadioButton, RadioButtonGelMainImageView2) \
    X(5, QGroupBox, GroupBoxGelColorMode) \
    X(6, QToolButton, ButtonGelColorModeHelp) \
    X(7, QRadioButton, RadioButtonColorMode1) \
    X(8, QRadioButton, RadioButtonColorMode2) \
    X(9, QLineEdit, TextBoxColorMode) \
    X(10, QLabel, LabelColorMode) \
    X(11, QPushButton, ButtonGelSetupOptionsOK) \
    X(12, QPushButton, ButtonGelSetupOptionsCancel) \
    X(13, QPushButton, ButtonGelSetupOptionsDefault) \
    X(14, QGroupBox, GroupBoxBackground) \
    X(15, QToolButton, ButtonBackgroundCorrectionHelp) \
    X(16, QRadioButton, RadioButtonBackground1) \
    X(17, QLabel, LabelBackground1) \
    X(18, QRadioButton, RadioButtonBackground2) \
    X(19, QRadioButton, RadioButtonBackground3) \
    X(20, QRadioButton, RadioButtonBackground4) \
    X(21, QLabel, LabelBackground2) \
    X(22, QRadioButton, RadioButtonBackground5) \
    X(23, QRadioButton, RadioButtonBackground6) \
    X(24, QRadioButton, RadioButtonBackground7) \
    X(25, QGroupBox, GroupBoxOpticalIntensity) \
    X(26, QToolButton, ButtonOpticalIntensityHelp) \
    X(27, QRadioButton, RadioButtonOpticalIntensity1) \
    X(28, QRadioButton, RadioButtonOpticalIntensity2) \
    X(29, QGroupBox, GroupBoxScanDirection) \
    X(30, QToolButton, ButtonScanDirectionHelp) \
    X(31, QRadioButton, RadioButtonScanDirection1) \
    X(32, QRadioButton, RadioButtonScanDirection2) \
    X(33, QToolButton, ButtonGelRotate) \
    X(34, QLabel, LabelGelRotate) \
    X(35, QGroupBox, GroupBoxLaneDrawing) \
    X(36, QToolButton, ButtonLaneDrawingHelp) \
    X(37, QRadioButton, RadioButtonLaneDrawing1) \
    X(38, QRadioButton, RadioButtonLaneDrawing2) \
    X(39, QLabel, LabelLaneDrawing1) \
    X(40, QLineEdit, TextBoxLaneDrawing1) \
    X(41, QLabel, LabelLaneDrawing2) \
    X(42, QLineEdit, TextBoxLaneDrawing2) \
    X(43, QGroupBox, GroupBoxSegmentDrawing) \
    X(44, QToolButton, ButtonSegmentDrawingHelp) \
    X(45, QRadioButton, RadioButtonSegmentDrawing1) \
    X(46, QRadioButton, RadioButtonSegmentDrawing2) \
    X(47, QLabel, LabelSegmentDrawing1) \
    X(48, QLineEdit, TextBoxSegmentDrawing1) \
    X(49, QLabel, LabelSegmentDrawing2) \
    X(50, QLineEdit, TextBoxSegmentDrawing2) \
    X(51, QLabel, LabelSegmentDrawing3) \
    X(52, QLineEdit, TextBoxSegmentDrawing3) \
    X(53, QLabel, LabelSegmentDrawing4) \
    X(54, QLineEdit, TextBoxSegmentDrawing4) \
    X(55, QGroupBox, GroupBoxLaneWidth) \
    X(56, QToolButton, ButtonLaneWidthHelp) \
    X(57, QRadioButton, RadioButtonLaneWidth1) \
    X(58, QRadioButton, RadioButtonLaneWidth2) \
    X(59, QGroupBox, GroupBoxSegmentLineType) \
    X(60, QToolButton, ButtonSegmentLineTypeHelp) \
    X(61, QRadioButton, RadioButtonSegmentLineType1) \
    X(62, QRadioButton, RadioButtonSegmentLineType2) \
    X(63, QRadioButton, RadioButtonSegmentLineType3) \
    X(64, QGroupBox, GroupBoxSaturationChecking) \
    X(65, QToolButton, ButtonSaturationCheckingHelp) \
    X(66, QRadioButton, RadioButtonSaturationChecking1) \
    X(67, QRadioButton, RadioButtonSaturationChecking2) \
    X(68, QGroupBox, GroupBoxSequenceMode) \
    X(69, QToolButton, ButtonACGTSequenceModeHelp) \
    X(70, QRadioButton, RadioButtonSequenceMode1) \
    X(71, QRadioButton, RadioButtonSequenceMode2) \
    X(72, QGroupBox, GroupBoxGelSpeed) \
    X(73, QToolButton, ButtonGelSpeedHelp) \
    X(74, QRadioButton, RadioButtonGelSpeed1) \
    X(75, QRadioButton, RadioButtonGelSpeed0)

class PanelGelSetupOptionsx : public QWidget, public NumberedControls<75> {
    Q_OBJECT
public:
    explicit PanelGelSetupOptionsx(QWidget* parent = nullptr);

    static constexpr int kControlCount = 75;

    // The panel's own design-time properties.
    void Layout();
    // Creates the 75 controls in their fixed order.
    void CreateControls();

    // One accessor per control, bearing its name; a missing control throws.
    GEL_SETUP_OPTIONS_CONTROLS(NUMBERED_CONTROL_ACCESSOR)

    // Control by name (controlAt: by creation number 1..75).
    QWidget* controlNamed(const char* name) const;
    // The group's own controls that take the focus by Tab, in their focus order.
    std::vector<QWidget*> groupFocusOrder(QGroupBox* group) const;
    // The group's help button (a control of the group as created).
    QToolButton* helpButtonOf(QGroupBox* group) const;

    // ---- event handlers
    void RadioButtonGelOptions_Action(QWidget* control);
    bool LabelGelRotate_MouseDown(QLabel* label, qint64 x, qint64 y);
    void ButtonGelSetupOptionsHelp_Action(QToolButton* button);
    void ButtonGelSetupOptionsOK_Action(QPushButton* button);
    void ButtonGelSetupOptionsCancel_Action(QPushButton* button);
    void ButtonGelSetupOptionsDefault_Action(QPushButton* button);
    // The four filtered fields: their whole text selected on a press or the focus.
    bool FilteredField_MouseDown(QLineEdit* field, qint64 x, qint64 y);
    void FilteredField_GotFocus(QLineEdit* field);
    void TextBoxColorMode_TextChange(QLineEdit* field);
    void TextBoxLaneDrawing1_TextChange(QLineEdit* field);
    void TextBoxSegmentDrawing1_TextChange(QLineEdit* field);
    void TextBoxSegmentDrawing3_TextChange(QLineEdit* field);
    // Esc, Return and Space; true when the key was handled.
    bool Event_KeyDown(const QString& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControl(int no);
    void bindEvents(int no);
    bool isFilteredField(QObject* o) const;
    // The check of a filtered field; false when the entry is refused. stored is the value
    // put back (already within lo..hi).
    bool filterAccepts(QLineEdit* field, qint64 lo, qint64 hi);
    // A count's filter: checks it, puts back the stored count when refused, and writes the
    // default spacing beside it. stored < 0: nothing to put back in this mode.
    // what: the count's name in the refusal ("Lanes", "Columns", "Rows").
    void countFilter(QLineEdit* count, QLineEdit* spacing, int dimension, qint64 stored, const char* what);
    // The field's text written by its own filter, which does not judge it again.
    void writeOwnText(QLineEdit* field, const QString& text);

    QLineEdit* m_fieldWriting = nullptr;
};
