// The plain shapes drawn over the gel picture (box outlines, ovals, Y-position
// lines, box labels, the background and tutorial rectangles, the measuring
// lines): records the main picture paints, not widgets, so thousands of boxes stay light.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <array>
#include <limits>
#include <vector>

#include "common/WindowBounds.h"
#include "widgets/TextFit.h"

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
    // A label's caches, each with what it was made for beside it: one that no longer fits
    // its label is made again.
    //
    // The label as last painted: thousands of labels are blitted, not laid out again, on
    // each repaint, and a repaint of a part is blitted from the same picture. Made for its
    // text, colours, size and device pixel ratio, it holds `part` of the label (all of it, or
    // the device pixels it shows on), its pixels laid as `place` says.
    struct Picture {
        QPixmap pixmap;
        QString text;
        QColor textColour, backColour;
        int points = 0;
        QSize size;       // in picture pixels
        qreal ratio = 0;  // device pixels per picture pixel
        QRect part;
        std::array<qint64, 6> place{};
    };
    mutable Picture painted;
    // What its text allows (textfit::JudgeStart), judged once for the string it holds and
    // its size.
    struct Judged {
        textfit::StartRule rule;
        QString text;
        int points = -1;
    };
    mutable Judged judged;
    // A label sized short of its whole text: its whole width, when no wider than `limit` (else
    // kWholeText), as far as the painting at a fractional ratio needs it; for its text and size.
    struct WholeUpTo {
        int width = 0;
        QString text;
        int points = 0, limit = 0;
    };
    mutable WholeUpTo wholeUpTo;
    // The width SizeLabel gave the label and what it measured it from: its text, size and
    // pad, and how far from its left (kWholeText: all of it).
    struct Sized {
        int width = -1;
        QString text;
        int points = 0, pad = 0, reach = 0;
    };
    Sized sized;

    QRect rect() const { return QRect(left, top, width, height); }
    void place(int l, int t, int w, int h) { left = l; top = t; width = w; height = h; }
};

// A reach that asks for a label's whole text to be measured.
inline constexpr int kWholeText = std::numeric_limits<int>::max();

// The widest a label's text need be measured when nothing tells where it shows: the widest
// the gel window's client can be.
inline constexpr int kLabelTextLimit = WindowBounds::kWorkWindowMaximum;

// The width of a label for its whole text at the given point size: the text's advance
// rounded up, plus pad.
int LabelTextWidth(const QString& text, int points, int pad);

// Gives label s the width LabelTextWidth gives its text (pad added), measured only as far
// as reach picture pixels from its left, where what can show of it ends (kWholeText: all of
// it, for a label whose width decides where it stands). A text running on past reach is
// measured a little beyond it and no further: its width then ends past reach, and what lies
// beyond does not show. Nothing is measured again while the text, size, pad and width stay
// and the reach asked is no longer than the one measured.
void SizeLabel(GelShape& s, int reach, int pad);

// Paints one shape (nothing when hidden). A label gives the pixels its whole text gives in
// its place, but draws only the part of itself that lies on the device (and in what the
// paint renews) and, of a text whose prefixes draw as it does, only as much as reaches that
// part's right edge.
void PaintGelShape(QPainter& g, const GelShape& s);

// The part of the picture a shape may touch (its place grown by its line width).
QRect GelShapeBounds(const GelShape& s);
// Paints a set of shapes in order, leaving out those wholly outside the part of
// the picture this paint renews, so renewing a few boxes does not redraw thousands.
void PaintGelShapes(QPainter& g, const std::vector<GelShape>& set);
