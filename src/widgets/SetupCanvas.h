// A picture canvas of the setup windows' mode pages: shows a picture and reports
// presses, double clicks, hover and focus.
#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>

// A canvas that shows a picture and reports presses, double clicks, hover and focus.
class SetupCanvas : public QWidget {
    Q_OBJECT
public:
    explicit SetupCanvas(QWidget* parent = nullptr);

    void setBackdrop(const QPixmap& picture); // a null picture shows nothing
    const QPixmap& backdrop() const { return backdrop_; }

    std::function<bool(SetupCanvas*, qint64, qint64)> onMouseDown;
    std::function<void(SetupCanvas*, qint64, qint64)> onDoubleClick;
    std::function<void(SetupCanvas*)> onGotFocus, onLostFocus, onMouseEnter, onMouseExit;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    QPixmap backdrop_;
};
