// PanelGraphSortx: the graph editor's sort page (the x order to sort in).
#pragma once

#include <QWidget>

// Asks for the order in which to sort the x data. The choice lives only in the two radio buttons
// until OK turns it into the shared return flag and closes the message window; Cancel reports 0.
class MsgLabel;
class QGroupBox;
class QPushButton;
class QRadioButton;

class PanelGraphSortx : public QWidget {
    Q_OBJECT
public:
    explicit PanelGraphSortx(QWidget* parent = nullptr);

    MsgLabel* LabelGraphSortTitle() const { return m_title; }
    QGroupBox* GroupBoxGraphSort() const { return m_group; }
    QRadioButton* RadioButtonGraphSort1() const { return m_low; }
    QRadioButton* RadioButtonGraphSort2() const { return m_high; }
    QPushButton* ButtonGraphSortOK() const { return m_ok; }
    QPushButton* ButtonGraphSortCancel() const { return m_cancel; }

    void ButtonGraphSortOK_Action();
    void ButtonGraphSortCancel_Action();

private:
    MsgLabel* m_title;
    QGroupBox* m_group;
    // Both share m_group as parent, so checking one unchecks the other.
    QRadioButton *m_low, *m_high;
    QPushButton *m_ok, *m_cancel;
};
