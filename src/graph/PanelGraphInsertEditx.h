// PanelGraphInsertEditx: the graph editor's insert and edit point page.
#pragma once

#include <QWidget>

class MsgLabel;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class PanelGraphInsertEditx : public QWidget {
    Q_OBJECT
public:
    explicit PanelGraphInsertEditx(QWidget* parent = nullptr);

    MsgLabel* LabelGraphInsertEditTitle() const { return m_title; }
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
    MsgLabel* m_title;
    QLineEdit *m_x, *m_y;
    QGroupBox* m_group;
    QRadioButton *m_keyboard, *m_mouse;
    QPushButton *m_ok, *m_cancel;
};
