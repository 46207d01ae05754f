// PanelStartupGraphHelpx: the start-up page's graph digitizing help, shown in the
// digitizer message window.
#pragma once

#include <QWidget>

class MsgLabel;
class QPushButton;
class Canvas;

class PanelStartupGraphHelpx : public QWidget {
    Q_OBJECT
public:
    explicit PanelStartupGraphHelpx(QWidget* parent = nullptr);

    QPushButton* ButtonStartupGraphHelpOK() const { return m_ok; }
    MsgLabel* LabelStartupGraphHelp() const { return m_text; }
    Canvas* PictureBoxStartupGraphHelp() const { return m_picture; }
    MsgLabel* LabelStartupGraphHelpTitle() const { return m_title; }

    void ButtonStartupGraphHelpOK_Action();
    // The key as text; true for Esc and Return, which close the window.
    bool Event_KeyDown(const QString& key);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    QPushButton* m_ok;
    MsgLabel *m_text, *m_title;
    Canvas* m_picture;
};
