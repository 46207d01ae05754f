// The plain shapes drawn over the gel picture (box outlines, ovals, Y-position
// lines, box labels, the background and tutorial rectangles, the measuring
// lines): records the main picture paints, not widgets, so thousands of boxes stay light.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <vector>

#include "common/WindowBounds.h"

class QPainter;

struct GelShape {
    enum class Kind { Rectangle, Oval, Line, Label };
    Kind kind = Kind::Rectangle;
    QString name;
    // Rectangle, oval and label: place on the main picture.
    int left = 0, top = 0, width = 0, height = 0;
    // Line: its two end points on the main picture.
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool visible = false;
    bool enabled = true;
    QColor fill = Qt::white;
    bool transparentFill = false;
    QColor border = Qt::black;  // the line colour for lines
    int borderWidth = 1;        // the line width for lines
    // Label
    QString text;
    int fontPoints = 9;
    QColor textColour = Qt::black;
    QColor backColour = Qt::white;
    // A label as last painted, kept while its text, size, colours and the part of it on
    // view stay: thousands of labels are blitted, not laid out again, on each repaint.
    mutable QPixmap painted;
    mutable QString paintedText;
    mutable QColor paintedTextColour, paintedBackColour;
    mutable int paintedPoints = 0;
    mutable QSize paintedSize;      // in picture pixels
    mutable qreal paintedRatio = 0; // device pixels per picture pixel
    mutable QRect paintedPart;      // what the picture holds, in the label's own pixels

    QRect rect() const { return QRect(left, top, width, height); }
    void place(int l, int t, int w, int h) { left = l; top = t; width = w; height = h; }
};

// The widest a label's text is measured, in picture pixels: the widest the gel window's
// client can be, so a label cut at it that starts on a fitted view still runs past the
// view's right edge. A longer text is measured no further.
inline constexpr int kLabelTextLimit = WindowBounds::kWorkWindowMaximum;

// The width of a label for its text at the given point size: the text's advance,
// measured no further than kLabelTextLimit, rounded up, plus pad.
int LabelTextWidth(const QString& text, int points, int pad);

// Paints one shape (nothing when hidden). A label draws only the part of itself that lies
// on the device (and in what the paint renews), and of its text only as much as reaches
// that part's right edge.
void PaintGelShape(QPainter& g, const GelShape& s);

// The part of the picture a shape may touch (its place grown by its line width).
QRect GelShapeBounds(const GelShape& s);
// Paints a set of shapes in order, leaving out those wholly outside the part of
// the picture this paint renews, so renewing a few boxes does not redraw thousands.
void PaintGelShapes(QPainter& g, const std::vector<GelShape>& set);
