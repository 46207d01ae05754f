// PanelSplashStartupx: the start-up choice page. Three icon buttons and their
// click boxes choose gel analysis, graph digitizing or the main window; the
// check mark follows the pointer and the focus; the box skips the page next time.
#pragma once

#include "startup/SplashPanels.h"

class QCheckBox;
class QToolButton;

class PanelSplashStartupx : public SplashPagePanel {
    Q_OBJECT
public:
    explicit PanelSplashStartupx(QWidget* parent = nullptr);

    QToolButton* ButtonSplashStartup1() const { return m_buttons[0]; }
    QToolButton* ButtonSplashStartup2() const { return m_buttons[1]; }
    QToolButton* ButtonSplashStartup3() const { return m_buttons[2]; }
    QCheckBox* CheckBoxSplashStartup() const { return m_check; }
    SplashPicture* PictureBoxSplashStartupCheck1() const { return m_marks[0]; }
    SplashPicture* PictureBoxSplashStartupCheck2() const { return m_marks[1]; }
    SplashPicture* PictureBoxSplashStartupCheck3() const { return m_marks[2]; }
    SplashPicture* PictureBoxSplashStartupBox1() const { return m_boxes[0]; }
    SplashPicture* PictureBoxSplashStartupBox2() const { return m_boxes[1]; }
    SplashPicture* PictureBoxSplashStartupBox3() const { return m_boxes[2]; }
    SplashPicture* PictureBoxSplashStartupHelp() const { return m_help; }

    // Button i (1..3), check mark i, click box i.
    QToolButton* ChoiceButton(int i) const { return m_buttons[i - 1]; }
    SplashPicture* CheckMark(int i) const { return m_marks[i - 1]; }
    SplashPicture* ClickBox(int i) const { return m_boxes[i - 1]; }

    // Marks the choice the control belongs to and gives its button the focus.
    void ButtonSplashStartup_MouseEnter(QWidget* control);
    // Takes the choice of the control and asks the window to close.
    void ButtonSplashStartup_Click(QWidget* control);
    // Opens the help on graph digitizing over the page window.
    void PictureBoxSplashStartupHelp_MouseDown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The choice, 1..3, of a choice button or click box; 0 for any other control.
    int ChoiceOf(const QObject* control) const;

    QToolButton* m_buttons[3] = {};
    QCheckBox* m_check = nullptr;
    SplashPicture* m_marks[3] = {};
    SplashPicture* m_boxes[3] = {};
    SplashPicture* m_help = nullptr;
};
