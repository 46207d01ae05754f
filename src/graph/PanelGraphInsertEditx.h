// PanelGraphInsertEditx: the graph editor's Insert/Edit Point page of the message window:
// typed X and Y, checked on OK and handed back, and the Keyboard/Mouse insert mode.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class MsgLabel;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace insertedit {

struct Refusal {
    QString text;
    int code = 0;
    QString title;
};
// The OK checks on the typed texts, in order: both given, both numeric (a value beyond single
// precision counts as not numeric), the decimal mark of modGeneral::iNumberFormat, positive
// values on the logarithmic axes of modGraph::iGraphScaleType. toSingle is the page's
// single-precision conversion. The first failed check, or nothing when the values pass.
std::optional<Refusal> CheckValues(const QString& x, const QString& y,
                                   const std::function<float(const QString&)>& toSingle);

} // namespace insertedit

class PanelGraphInsertEditx : public QWidget {
    Q_OBJECT
public:
    explicit PanelGraphInsertEditx(QWidget* parent = nullptr);

    MsgLabel* LabelGraphInsertEditTitle() const { return m_title; }
    MsgLabel* LabelGraphInsertEdit1() const { return m_xLabel; }
    MsgLabel* LabelGraphInsertEdit2() const { return m_yLabel; }
    QLineEdit* TextBoxInsertEdit1() const { return m_x; }
    QLineEdit* TextBoxInsertEdit2() const { return m_y; }
    QGroupBox* GroupBoxGraphInsertEdit() const { return m_group; }
    QRadioButton* RadioButtonGraphInsertEdit1() const { return m_keyboard; }
    QRadioButton* RadioButtonGraphInsertEdit2() const { return m_mouse; }
    QPushButton* ButtonGraphInsertEditOK() const { return m_ok; }
    QPushButton* ButtonGraphInsertEditCancel() const { return m_cancel; }

    void RadioButtonGraphInsertEdit1_Action();
    void RadioButtonGraphInsertEdit2_Action();
    void ButtonGraphInsertEditOK_Action();
    void ButtonGraphInsertEditCancel_Action();

private:
    MsgLabel *m_title, *m_xLabel, *m_yLabel;
    QLineEdit *m_x, *m_y;
    QGroupBox* m_group;
    QRadioButton *m_keyboard, *m_mouse;
    QPushButton *m_ok, *m_cancel;
};
