// PanelXYAcceptx: the accept page: three picture buttons with captions; hover,
// focus, click, Tab, Return and Esc choose among keep, keep and graph, discard.
#pragma once

#include <QWidget>

class MsgLabel;
class MsgPictureButton;

class PanelXYAcceptx : public QWidget {
    Q_OBJECT
public:
    explicit PanelXYAcceptx(QWidget* parent = nullptr);

    MsgPictureButton* ButtonXYAccept(int k) const { return m_buttons[k - 1]; }
    MsgLabel* LabelXYAccept(int k) const { return m_labels[k - 1]; }
    MsgPictureButton* ButtonXYAccept1() const { return m_buttons[0]; }
    MsgPictureButton* ButtonXYAccept2() const { return m_buttons[1]; }
    MsgPictureButton* ButtonXYAccept3() const { return m_buttons[2]; }
    MsgLabel* LabelXYAccept1() const { return m_labels[0]; }
    MsgLabel* LabelXYAccept2() const { return m_labels[1]; }
    MsgLabel* LabelXYAccept3() const { return m_labels[2]; }

    // Handlers of choice k (label and picture alike).
    bool Accept_MouseDown(int k);
    void Accept_MouseEnter(int k);
    void Accept_GotFocus(int k);
    // The key as text; true when handled (Esc and Return).
    bool Event_KeyDown(const QString& key);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    MsgPictureButton* m_buttons[3];
    MsgLabel* m_labels[3];
};
