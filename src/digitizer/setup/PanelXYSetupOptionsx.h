// PanelXYSetupOptionsx: the options page of the digitizer setup window, its 113 controls and their events.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QWidget>
#include <functional>

#include "widgets/NumberedControls.h"

// The Time/Date picture of the Scale group: a plain drawing area that takes presses.
class PanelXYSetupOptionsCanvas : public QWidget {
public:
    explicit PanelXYSetupOptionsCanvas(QWidget* parent = nullptr) : QWidget(parent) {}
    // A default QPixmap is null, so this stays without a picture until one is assigned.
    QPixmap Backdrop;
    // Mouse press (x, y); the result says whether the press is claimed.
    std::function<bool(qint64, qint64)> MouseDown;

protected:
    void paintEvent(QPaintEvent*) override;
    // MouseDown starts out empty, and calling an empty std::function throws
    // std::bad_function_call, so it must be assigned or tested before a press is passed to it.
    void mousePressEvent(QMouseEvent* e) override;
};

// Controls in creation order: number, kind, name.
#define XY_SETUP_OPTIONS_CONTROLS(X) \
    X(1, QGroupBox, GroupBoxXYMainImageView) \
    X(2, QRadioButton, RadioButtonXYMainImageView1) \
    X(3, QRadioButton, RadioButtonXYMainImageView2) \
    X(4, QToolButton, ButtonXYMainImageViewHelp) \
    X(5, QPushButton, ButtonXYSetupOptionsOK) \
    X(6, QPushButton, ButtonXYSetupOptionsCancel) \
    X(7, QPushButton, ButtonXYSetupOptionsDefault) \
    X(8, QGroupBox, GroupBoxXYColorType) \
    X(9, QRadioButton, RadioButtonColorType1) \
    X(10, QRadioButton, RadioButtonColorType2) \
    X(11, QRadioButton, RadioButtonColorType3) \
    X(12, QRadioButton, RadioButtonColorType4) \
    X(13, QLabel, LabelColorType) \
    X(14, QLineEdit, TextBoxColorType) \
    X(15, QToolButton, ButtonXYColorTypeHelp) \
    X(16, QGroupBox, GroupBoxScale) \
    X(17, QRadioButton, RadioButtonScale1) \
    X(18, QRadioButton, RadioButtonScale2) \
    X(19, QToolButton, ButtonScaleHelp) \
    X(20, QRadioButton, RadioButtonScale3) \
    X(21, QRadioButton, RadioButtonScale4) \
    X(22, PanelXYSetupOptionsCanvas, ButtonScaleHelpTimeDate) \
    X(23, QGroupBox, GroupBoxGridLine) \
    X(24, QRadioButton, RadioButtonGridLine1) \
    X(25, QRadioButton, RadioButtonGridLine2) \
    X(26, QToolButton, ButtonGridLineHelp) \
    X(27, QRadioButton, RadioButtonGridLine3) \
    X(28, QRadioButton, RadioButtonGridLine4) \
    X(29, QLineEdit, TextBoxGridLine) \
    X(30, QLabel, LabelGridLine) \
    X(31, QGroupBox, GroupBoxLineSide) \
    X(32, QRadioButton, RadioButtonLineSide1) \
    X(33, QRadioButton, RadioButtonLineSide2) \
    X(34, QToolButton, ButtonLineSideHelp) \
    X(35, QRadioButton, RadioButtonLineSide3) \
    X(36, QRadioButton, RadioButtonLineSide4) \
    X(37, QGroupBox, GroupBoxLineDirection) \
    X(38, QRadioButton, RadioButtonLineDirection1) \
    X(39, QRadioButton, RadioButtonLineDirection2) \
    X(40, QToolButton, ButtonLineDirectionHelp) \
    X(41, QGroupBox, GroupBoxLineAlgorithm) \
    X(42, QRadioButton, RadioButtonLineAlgorithm1) \
    X(43, QRadioButton, RadioButtonLineAlgorithm2) \
    X(44, QToolButton, ButtonLineAlgorithmHelp) \
    X(45, QGroupBox, GroupBoxXYSpeed) \
    X(46, QRadioButton, RadioButtonXYSpeed1) \
    X(47, QToolButton, ButtonXYSpeedHelp) \
    X(48, QRadioButton, RadioButtonXYSpeed2) \
    X(49, QRadioButton, RadioButtonXYSpeed3) \
    X(50, QRadioButton, RadioButtonXYSpeed4) \
    X(51, QRadioButton, RadioButtonXYSpeed5) \
    X(52, QRadioButton, RadioButtonXYSpeed0) \
    X(53, QLabel, LabelSpeed2) \
    X(54, QLabel, LabelSpeed1) \
    X(55, QGroupBox, GroupBoxMultiLine) \
    X(56, QRadioButton, RadioButtonMultiLine1) \
    X(57, QRadioButton, RadioButtonMultiLine2) \
    X(58, QToolButton, ButtonMultiLineHelp) \
    X(59, QRadioButton, RadioButtonMultiLine3) \
    X(60, QGroupBox, GroupBoxCyclicFollow) \
    X(61, QRadioButton, RadioButtonCyclicFollow2) \
    X(62, QToolButton, ButtonCyclicFollowHelp) \
    X(63, QRadioButton, RadioButtonCyclicFollow3) \
    X(64, QRadioButton, RadioButtonCyclicFollow4) \
    X(65, QRadioButton, RadioButtonCyclicFollow1) \
    X(66, QGroupBox, GroupBoxCyclicReversal) \
    X(67, QRadioButton, RadioButtonCyclicReversal1) \
    X(68, QRadioButton, RadioButtonCyclicReversal2) \
    X(69, QToolButton, ButtonCyclicReversalHelp) \
    X(70, QGroupBox, GroupBoxBarType) \
    X(71, QRadioButton, RadioButtonBarType1) \
    X(72, QRadioButton, RadioButtonBarType2) \
    X(73, QToolButton, ButtonBarTypeHelp) \
    X(74, QRadioButton, RadioButtonBarType3) \
    X(75, QGroupBox, GroupBoxDashedMethod) \
    X(76, QRadioButton, RadioButtonDashedMethod2) \
    X(77, QToolButton, ButtonDashedMethodHelp) \
    X(78, QLineEdit, TextBoxDashedMethod) \
    X(79, QLabel, LabelDashedMethod) \
    X(80, QRadioButton, RadioButtonDashedMethod1) \
    X(81, QGroupBox, GroupBoxContourFollow) \
    X(82, QRadioButton, RadioButtonContourFollow2) \
    X(83, QToolButton, ButtonContourFollowHelp) \
    X(84, QRadioButton, RadioButtonContourFollow3) \
    X(85, QRadioButton, RadioButtonContourFollow4) \
    X(86, QRadioButton, RadioButtonContourFollow1) \
    X(87, QGroupBox, GroupBoxContourMethod) \
    X(88, QRadioButton, RadioButtonContourMethod2) \
    X(89, QToolButton, ButtonContourMethodHelp) \
    X(90, QLineEdit, TextBoxContourMethod) \
    X(91, QLabel, LabelContourMethod) \
    X(92, QRadioButton, RadioButtonContourMethod1) \
    X(93, QGroupBox, GroupBoxRasterDirection) \
    X(94, QRadioButton, RadioButtonRasterDirection1) \
    X(95, QRadioButton, RadioButtonRasterDirection2) \
    X(96, QToolButton, ButtonRasterDirectionHelp) \
    X(97, QRadioButton, RadioButtonRasterDirection3) \
    X(98, QRadioButton, RadioButtonRasterDirection4) \
    X(99, QGroupBox, GroupBoxManualMethod) \
    X(100, QRadioButton, RadioButtonManualMethod1) \
    X(101, QRadioButton, RadioButtonManualMethod2) \
    X(102, QToolButton, ButtonManualMethodHelp) \
    X(103, QRadioButton, RadioButtonManualMethod3) \
    X(104, QLineEdit, TextBoxManualMethod) \
    X(105, QLabel, LabelManualMethod) \
    X(106, QGroupBox, GroupBoxManualAutoX) \
    X(107, QRadioButton, RadioButtonManualAutoX1) \
    X(108, QRadioButton, RadioButtonManualAutoX2) \
    X(109, QToolButton, ButtonManualAutoXHelp) \
    X(110, QGroupBox, GroupBoxAngleUnits) \
    X(111, QRadioButton, RadioButtonAngleUnits1) \
    X(112, QRadioButton, RadioButtonAngleUnits2) \
    X(113, QToolButton, ButtonAngleUnitsHelp)

// Holds the controls, while the rules that read and change them sit in formXYSetup, which reaches
// each control through the accessors built from the list above. A new control therefore needs a
// line in the list, and both the 113 in the base class and kControlCount must rise with it. The
// class has no Q_OBJECT macro, so it cannot declare signals or slots of its own; events arrive
// through the plain methods below.
class PanelXYSetupOptionsx : public QWidget, public NumberedControls<113> {
public:
    explicit PanelXYSetupOptionsx(QWidget* parent = nullptr);

    // Must equal the template argument of NumberedControls and the last number in the control
    // list.
    static constexpr int kControlCount = 113;

    // The panel's own design-time properties.
    void Layout();
    // Creates the 113 controls in their fixed order.
    void CreateControls();

    // One accessor per control, bearing its name; a missing control throws.
    XY_SETUP_OPTIONS_CONTROLS(NUMBERED_CONTROL_ACCESSOR)

    // Event handlers: every option radio button, every help button and the frame buttons.
    void RadioButtonXYOptions_Action(QRadioButton* button);
    // Takes a QWidget because the help controls are of two kinds: the QToolButton ones and the
    // Time/Date canvas, number 22, which share only that base class.
    void ButtonXYSetupOptionsHelp_Action(QWidget* helpControl);
    // The range checks and the storing are in formXYSetup::ButtonXYSetupOptionsOK_ClickMethod,
    // which reads the text boxes of this panel directly.
    void ButtonXYSetupOptionsOK_Action(QPushButton* button);
    void ButtonXYSetupOptionsCancel_Action(QPushButton* button);
    // The default values themselves are in formXYSetup::ButtonXYSetupOptionsDefault_ClickMethod,
    // not in this panel.
    void ButtonXYSetupOptionsDefault_Action(QPushButton* button);
    void TextBoxColorType_GotFocus(QLineEdit* box);
    bool TextBoxColorType_MouseDown(QLineEdit* box, qint64 x, qint64 y);
    // Text may pass through unfinished values while it is typed. The final test is made on OK,
    // which accepts 1 to 100 and otherwise puts the stored value back.
    void TextBoxColorType_TextChange(QLineEdit* box);
    void TextBoxGridLine_GotFocus(QLineEdit* box);
    bool TextBoxGridLine_MouseDown(QLineEdit* box, qint64 x, qint64 y);
    // As with the grayscale box, OK tests the finished text again, here against 10 to 250.
    void TextBoxGridLine_TextChange(QLineEdit* box);
    // The canvas's own MouseDown hook carries only x and y, so connecting it to this handler needs
    // a wrapper that supplies the canvas. The result has the same meaning as the hook's: whether
    // the press is claimed.
    bool ButtonScaleHelpTimeDate_MouseDown(PanelXYSetupOptionsCanvas* canvas, qint64 x, qint64 y);
    // Esc, Return and Space; true when the key was handled.
    bool Event_KeyDown(const QString& key);

    // Keyboard order from the controls' tab indexes (property "TabIndex").
    void ApplyTabOrder();

protected:
    // Qt calls this only for objects on which this panel was installed as event filter. A true
    // result stops the event before the watched control sees it, so events that should keep their
    // normal effect must give false or the base class result.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Creation has to follow rising numbers, because the list places each group box before the
    // controls that belong to it. GroupBoxScale is 16 and its controls are 17 to 22, so the parent
    // exists by the time a child needs it.
    void createRange(int first, int last);
    void _CreateControls0();
    void _CreateControls1();
    void _CreateControls2();
    void _CreateControls3();
    void bindEvents(int no);
    // The range filter shared by the two filtered boxes.
    void rangeFilter(QLineEdit* box, int minLength, int lo, int hi, int stored);
};
