// SetupPages: what the setup windows' pages share: the page panels' design-time properties
// and the mode page (a backdrop picture with mode buttons, OK, Cancel and two marks).
#pragma once

#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>

#include "widgets/SetupCanvas.h"

// A page panel as designed: at the window's top left, hidden until its window shows it,
// and never the focus itself.
void PreparePagePanel(QWidget* panel, int width, int height);

class SetupModePage : public QWidget {
    Q_OBJECT
public:
    // The panel's own design-time properties.
    void Layout();

    // The panel's backdrop picture.
    void setBackdrop(const QPixmap& picture);
    const QPixmap& backdrop() const { return backdrop_; }

    // The panel's own press (the help spots).
    virtual bool Event_MouseDown(qint64 x, qint64 y) = 0;

protected:
    // name: the panel's object name; the panel is laid out as designed.
    SetupModePage(const QString& name, QWidget* parent);

    // A picture control of the page, hidden until the page is shown; an enabled one takes
    // the focus.
    SetupCanvas* MakeCanvas(const QString& name, const QRect& place, const QPixmap& picture, bool enabled);
    // A mark of the chosen mode: it takes neither the focus nor presses, so a press on it
    // reaches the panel's help-spot test.
    SetupCanvas* MakeMark(const QString& name, const QRect& place, const QPixmap& picture);
    // The page's keys: Esc, or Return on Cancel, cancels; Return, or Space on OK, confirms.
    // True when the key was handled.
    bool FrameKeyDown(const QString& key, const std::function<void()>& close, const std::function<void()>& ok);

    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;

    SetupCanvas* ok_ = nullptr;
    SetupCanvas* cancel_ = nullptr;
    SetupCanvas* underline_ = nullptr;
    SetupCanvas* highlight_ = nullptr;

private:
    QPixmap backdrop_;
};
