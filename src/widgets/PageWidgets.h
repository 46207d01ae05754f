// Small controls shared by the message pages: a picture button that takes the
// focus and shows a ring, a label that reports presses and hover, and fonts.
#pragma once

#include <QFont>
#include <QRadioButton>
#include <functional>

#include "widgets/Controls.h"

class QAbstractButton;
class QLabel;
class QPushButton;
class MsgLabel;

namespace msgui {

// The system font at pt points, a point a pixel (pt <= 0 keeps the framework's default size).
QFont systemFont(double pt, bool bold = false);
// Text colour of a label or button, kept while it is disabled too: for samples and marks
// that are disabled only so that they take no clicks.
void setTextColor(QWidget* w, const QColor& c);
QColor textColor(const QWidget* w);
// A child control placed and named as laid out.
template <class T>
T* place(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    T* c = new T(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setGeometry(left, top, width, height);
    return c;
}
// A push button that Return never presses unless the window makes it the default.
QPushButton* button(QWidget* parent, const char* name, const QString& caption, int l, int t, int w, int h,
                    double pt = 12);
// The 22 x 22 help button with the help icon.
QPushButton* helpButton(QWidget* parent, const char* name, int l, int t);
// A page label in the pages' blue (0, 64, 128), greyed while disabled.
MsgLabel* label(QWidget* parent, const char* name, const QString& text, int l, int t, int w, int h, double pt = 12,
                bool bold = false, Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop);
// Runs f on the user's click only (never when code selects the button).
void onClick(QAbstractButton* b, std::function<void()> f);

} // namespace msgui

// A label whose text may break lines with carriage returns and that reports presses and hover.
class MsgLabel : public Label {
    Q_OBJECT
public:
    using Label::Label;
    std::function<bool()> onMouseDown;
    std::function<void()> onMouseEnter;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
};

// A canvas used as a picture button: takes the focus by Tab or click and draws a ring while it has it.
class MsgPictureButton : public Canvas {
    Q_OBJECT
public:
    explicit MsgPictureButton(QWidget* parent = nullptr);
    std::function<void()> onGotFocus;

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
};
