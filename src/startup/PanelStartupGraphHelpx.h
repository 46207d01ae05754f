// PanelStartupGraphHelpx: the page "StartupGraphHelp" of the digitizer message
// window, opened from the start-up page: the gel program also digitizes graphs.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class SplashPicture;

class PanelStartupGraphHelpx : public QWidget {
    Q_OBJECT
public:
    explicit PanelStartupGraphHelpx(QWidget* parent = nullptr);

    QPushButton* ButtonStartupGraphHelpOK() const { return m_ok; }
    QLabel* LabelStartupGraphHelp() const { return m_text; }
    SplashPicture* PictureBoxStartupGraphHelp() const { return m_picture; }
    QLabel* LabelStartupGraphHelpTitle() const { return m_title; }

    // OK closes the message window.
    void ButtonStartupGraphHelpOK_Action();
    // Esc and Return close the message window and count as handled.
    bool Event_KeyDown(const QString& key);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPushButton* m_ok = nullptr;
    QLabel* m_text = nullptr;
    SplashPicture* m_picture = nullptr;
    QLabel* m_title = nullptr;
};
