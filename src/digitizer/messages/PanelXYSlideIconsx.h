// PanelXYSlideIconsx: the slide page: arrows that move every placed setup icon
// together by 1 or 10 image pixels, all or none.
#pragma once

#include <QPixmap>
#include <QWidget>

class QPushButton;

class PanelXYSlideIconsx : public QWidget {
    Q_OBJECT
public:
    explicit PanelXYSlideIconsx(QWidget* parent = nullptr);

    QPushButton* ButtonXYSlideIconsDone() const { return m_done; }
    void ButtonXYSlideIconsDone_Action();
    // A press at (x, y) in panel coordinates; false only after an error.
    bool Event_MouseDown(int x, int y);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    QPixmap m_backdrop;
    QPushButton* m_done;
};
