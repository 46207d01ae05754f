// The sweep of what the eye meets in a window: every caption fits its control, measured
// with the control's own font; no control stacked above covers a caption; a picture
// fits the canvas that shows it; no control is cut by the edge of what holds it; and
// every toolbar shows all its buttons at the window's size.
#pragma once

#include <QRect>
#include <QStringList>
#include <string>

class QAbstractButton;
class QColor;
class QLabel;
class QTableView;
class QToolBar;
class QWidget;

// A colour's relative luminance (0 black to 1 white), and the contrast ratio of two
// luminances (1 to 21) by which the sweep judges whether a text reads on its ground.
double relativeLuminance(const QColor& c);
double contrastRatio(double luminanceA, double luminanceB);

class CaptionSweep {
public:
    // Every control of top on show. Toolbars are measured when top is on screen.
    void window(QWidget* top);
    const QStringList& misfits() const { return misfits_; }
    // The misfits as one report, one a line.
    std::string report() const;

private:
    void label(QLabel* l);
    void button(QAbstractButton* b);
    void table(QTableView* t);
    void picture(QWidget* c);
    void toolbar(QToolBar* bar);
    void cut(QWidget* w, const QRect& shownInWidget);
    void ground(QLabel* l, const QRect& textInLabel);
    void overlap(QWidget* b);
    void covered(QWidget* w, const QRect& textInWidget);
    void check(const QWidget* w, const QString& text, int need, int have, const char* also = nullptr);

    QStringList misfits_;
    bool onScreen_ = false;
};
