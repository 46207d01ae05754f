// The graph editor's plot rules on plain values.
#include "graph/GraphPlotRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/CheckedConversions.h"
#include "common/modGeneral.h"
#include "graph/GraphMath.h"
#include "graph/GraphMapping.h"

namespace graphrules {

namespace {
// Decides where the two graph cursors may stand, which scale entries are accepted and what range a
// zoom shows, without drawing anything. Points are numbered from 1, so arrays are read from x[1]
// to x[n]. Cursors holds the chosen points lcp and rcp and the plotted edges lcpp and rcpp;
// PlaceCursors sets the edges from the scale, and the move functions then keep the chosen points
// in array order within them. A move that is refused leaves lcp and rcp as they were, and its Move
// result tells the caller which message fits.
const QChar kCr(13);

// Zero stands in for NaN and for values outside the int range, whose cast would be undefined.
int roundHalfAway(double v)
{
    if (!(v > -2147483648.0 && v < 2147483647.0))
        return 0;
    return static_cast<int>(std::round(v));
}

// Brings the plotted edges back inside 1..n before they serve as limits or array bounds.
void clampEdges(Cursors& c, int n)
{
    if (c.lcpp < 1)
        c.lcpp = 1;
    if (c.rcpp > n)
        c.rcpp = n;
}
} // namespace

// ---------------------------------------------------------------- cursors

void PlaceCursors(const float* x, int n, float xmin, float xmax, bool reset, Cursors& c)
{
    // With no points these defaults stand and x is not read.
    int left = 1, right = n;
    if (n >= 1) {
        // Distances in single precision; a later point wins only when strictly nearer.
        float dL = std::fabs(x[1] - xmin);
        float dR = std::fabs(x[n] - xmax);
        for (int i = 1; i <= n; ++i) {
            const float l = std::fabs(x[i] - xmin);
            if (l < dL) {
                left = i;
                dL = l;
            }
            const float r = std::fabs(x[i] - xmax);
            if (r < dR) {
                right = i;
                dR = r;
            }
        }
    }
    if (reset) {
        c.lcp = c.lcpp = left;
        c.rcp = c.rcpp = right;
        return;
    }
    c.lcpp = left;
    c.rcpp = right;
    // A left cursor outside the new view is pulled in to its edge, except at the first point,
    // where the edge moves out to the cursor instead. The right cursor mirrors this at point n.
    if (c.lcp < c.lcpp) {
        if (c.lcp == 1)
            c.lcpp = 1;
        else
            c.lcp = c.lcpp;
    }
    if (c.rcp > c.rcpp) {
        if (c.rcp == n)
            c.rcpp = n;
        else
            c.rcp = c.rcpp;
    }
}

// Moves the active cursor (1 left, 2 right) by step points. The step is passed by reference, so a
// shortened step is also seen by the caller.
Move KeyboardMove(Cursors& c, int n, int active, int& step)
{
    clampEdges(c, n);
    // A long step that would cross or leave the view is cut to one point in the same direction.
    // With lcp 5, rcp 8 and step 10 the step becomes 1 and the cursor goes to 6.
    if (std::abs(step) > 1) {
        const bool falls = active == 1 ? (c.lcp + step < c.lcpp || c.lcp + step >= c.rcp)
                                       : (c.rcp + step > c.rcpp || c.rcp + step <= c.lcp);
        if (falls)
            step = roundHalfAway(static_cast<double>(step) / std::abs(step));
    }
    // Landing on the other cursor's point also counts as crossing. This is tested before the
    // edges, so a move that would do both reports Crossing.
    if ((active == 1 && c.lcp + step >= c.rcp) || (active == 2 && c.rcp + step <= c.lcp))
        return Move::Crossing;
    if (active == 1) {
        if (c.lcp + step < c.lcpp)
            return Move::None;
        c.lcp += step;
        return Move::Moved;
    }
    if (active == 2) {
        if (c.rcp + step > c.rcpp)
            return Move::None;
        c.rcp += step;
        return Move::Moved;
    }
    return Move::None;
}

// On a log axis s must already be a natural logarithm, as ValueAtColumn returns it, because only x
// is converted here. An active edge outside the plotted range returns 0, which is no point's
// number.
int NearestPlotted(const float* x, const Cursors& c, int active, float s, bool logX)
{
    auto distance = [&](int i) -> float {
        if (logX)
            return static_cast<float>(std::fabs(std::log(static_cast<double>(x[i])) - s));
        return std::fabs(x[i] - s);
    };
    const int edge = active == 1 ? c.lcpp : c.rcpp;
    if (edge < 1 || edge < c.lcpp || edge > c.rcpp)
        return 0;
    float best = distance(edge);
    int candidate = 0;
    for (int i = c.lcpp; i <= c.rcpp; ++i) {
        const float d = distance(i);
        // Ties go to the later point: for x 1, 2, 3 and s 1.5 the result is 2.
        if (d <= best) {  // not a number never wins
            candidate = i;
            best = d;
        }
    }
    return candidate;
}

Move MouseMove(const float* x, int n, Cursors& c, int active, float s, bool logX)
{
    clampEdges(c, n);
    const int t = NearestPlotted(x, c, active, s, logX);
    // After clampEdges lcpp is at least 1, so for the left cursor a search result of 0 also ends
    // here as Crossing.
    if ((active == 1 && (t >= c.rcp || t < c.lcpp)) || (active == 2 && (t <= c.lcp || t > c.rcpp)))
        return Move::Crossing;
    int& index = active == 1 ? c.lcp : c.rcp;
    if ((active != 1 && active != 2) || t == index)
        return Move::None;
    index = t;
    return Move::Moved;
}

// Takes the point picked in the list directly. Unlike the mouse search, t may lie outside the
// plotted range, which gives Edge, the case EdgeMessage words.
Move ListMove(Cursors& c, int active, int t)
{
    if ((active == 1 && t >= c.rcp) || (active == 2 && t <= c.lcp))
        return Move::Crossing;
    if ((active == 1 && t < c.lcpp) || (active == 2 && t > c.rcpp))
        return Move::Edge;
    if (active != 1 && active != 2)
        return Move::None;
    int& index = active == 1 ? c.lcp : c.rcp;
    if (t == index)
        return Move::None;
    index = t;
    return Move::Moved;
}

QString CrossingMessage(int active, int directionX, int sortFlag)
{
    QString text = active == 2 ? QStringLiteral("The Right Cursor cannot cross the Left Cursor in array order.")
                               : QStringLiteral("The Left Cursor cannot cross the Right Cursor in array order.");
    const QString remedy = QStringLiteral("The data can be sorted by selecting the Sort Data button, or the X "
                                          "direction can be selected from the Options menu.");
    QString addition;
    // The sort flag has the meaning of SortStatus. When the data run the way the axis does, the
    // advice is to switch cursors; when they run opposite or both ways, it is to sort. A flag of 0
    // adds nothing.
    if ((directionX == 1 && sortFlag == 1) || (directionX == 2 && sortFlag == 2))
        addition = QStringLiteral("Switch Cursor to access that data point.");
    else if (directionX == 1 && sortFlag == 2)
        addition = QStringLiteral("The current X Direction is Low to High and the data are sorted High to Low, which "
                                  "may result in difficulties moving the graphic cursors.")
            + kCr + kCr + remedy;
    else if (directionX == 2 && sortFlag == 1)
        addition = QStringLiteral("The current X Direction is High to Low and the data are sorted Low to High, which "
                                  "may result in difficulties moving the graphic cursors.")
            + kCr + kCr + remedy;
    else if (sortFlag == 3)
        addition = QStringLiteral("The X axis data are not currently sorted, which may result in difficulties moving "
                                  "the graphic cursors. The X Axis data can be sorted by selecting the Sort Data "
                                  "button.");
    // One of the two carriage returns is made a QString so that + joins text.
    if (!addition.isEmpty())
        text += kCr + QString(kCr) + addition;
    return text;
}

QString EdgeMessage(int active)
{
    return (active == 2 ? QStringLiteral("The Right Cursor cannot move beyond the edge of the graph.")
                        : QStringLiteral("The Left Cursor cannot move beyond the edge of the graph."))
        + kCr + kCr + QStringLiteral("Adjust Graph Scale to access this data point.");
}

// ---------------------------------------------------------------- first view

int XDirectionVote(const float* x, int n)
{
    int tally = 0;
    if (n < 2)
        return 1;
    // Below five points only the first pair is compared, since the sampled pairs could run past
    // the end. At n = 5 the last sample compares points 4 and 5.
    if (n < 5) {
        tally = x[1] > x[2] ? -1 : 1;
    } else {
        // Five neighbouring pairs spread over the data vote, and equal neighbours count as rising.
        // Five votes of one each cannot tie.
        for (const double f : {0.2, 0.4, 0.5, 0.6, 0.8}) {
            const int j = roundHalfAway(n * f + 1);
            const int i = roundHalfAway(n * f);
            tally += x[i] > x[j] ? -1 : 1;
        }
    }
    return tally < 0 ? 2 : 1;
}

// ---------------------------------------------------------------- scale

ScaleCheck CheckScale(const QString (&texts)[4], int scaleType, int directionX, int directionY)
{
    // The checks run from form to meaning: blanks, non-numeric text, the decimal separator,
    // logarithms, then direction. The first failure ends the check, so later ones may rely on the
    // earlier. The texts come in the order x min, x max, y min, y max.
    ScaleCheck r;
    // Fills the shared result and returns a copy of it; a second sentence is set off by two
    // carriage returns.
    auto refuse = [&r](const QString& first, const QString& second, int code, const char* title) {
        r.text = second.isEmpty() ? first : first + kCr + kCr + second;
        r.code = code;
        r.title = QString::fromLatin1(title);
        return r;
    };
    // Spaces alone count as no entry.
    for (const QString& t : texts)
        if (t.trimmed().isEmpty())
            return refuse(QStringLiteral("Values must be entered for the X axis and Y axis scales."), {}, 48,
                          "Scale Values");
    static const int silent = 1;
    for (int k = 0; k < 4; ++k) {
        const bool numeric = conv::IsNumeric(texts[k]);
        r.values[k] = numeric ? conv::myCSng(texts[k], "formXYMessages", &silent) : 0.0f;
        if (!numeric)
            return refuse(QStringLiteral("The values entered must only contain numeric data."), {}, 48,
                          "Non-Numeric Data");
    }
    // The separator is judged on the raw text, because the converted number no longer shows which
    // one was typed.
    const int format = modGeneral::iNumberFormat;
    for (const QString& t : texts) {
        if (format == 0 && t.contains(QLatin1Char(',')))
            return refuse(QStringLiteral("The operating system is currently in standard number format | decimal "
                                         "points = period (.)."),
                          QStringLiteral("Values entered should not contain commas (,)."), 64, "Number Format");
        if (format == 1 && t.contains(QLatin1Char('.')))
            return refuse(QStringLiteral("The operating system is currently in international number format | "
                                         "decimal points = comma (,)."),
                          QStringLiteral("Values entered should not contain periods (.)."), 64, "Number Format");
    }
    const float xmin = r.values[0], xmax = r.values[1], ymin = r.values[2], ymax = r.values[3];
    if (scaleType == 2 && (ymin <= 0 || ymax <= 0))
        return refuse(QStringLiteral("The current graph Y scale is set to logarithmic."),
                      QStringLiteral("Y values must be greater than zero."), 64, "Log Error");
    if (scaleType == 3 && (xmin <= 0 || xmax <= 0))
        return refuse(QStringLiteral("The current graph X scale is set to logarithmic."),
                      QStringLiteral("X values must be greater than zero."), 64, "Log Error");
    if (scaleType == 4 && (xmin <= 0 || xmax <= 0 || ymin <= 0 || ymax <= 0))
        return refuse(QStringLiteral("The current graph X and Y scale are set to logarithmic."),
                      QStringLiteral("X values and Y values must be greater than zero."), 64, "Log Error");
    // Equal limits are refused in either direction, since the axis would have no width. The
    // comparison is in single precision, so 1.00000001 and 1.00000002 count as equal.
    if (directionX == 1 && !(xmin < xmax))
        return refuse(QStringLiteral("The current X Direction is Low to High."),
                      QStringLiteral("The value for X min must be less than the value for X max."), 64,
                      "Graph Direction");
    if (directionX == 2 && !(xmax < xmin))
        return refuse(QStringLiteral("The current X Direction is High to Low."),
                      QStringLiteral("The value for X min must be greater than the value for X max."), 64,
                      "Graph Direction");
    if (directionY == 1 && !(ymin < ymax))
        return refuse(QStringLiteral("The current Y Direction is Low to High."),
                      QStringLiteral("The value for Y min must be less than the value for Y max."), 64,
                      "Graph Direction");
    if (directionY == 2 && !(ymax < ymin))
        return refuse(QStringLiteral("The current Y Direction is High to Low."),
                      QStringLiteral("The value for Y min must be greater than the value for Y max."), 64,
                      "Graph Direction");
    r.ok = true;
    return r;
}

// Both limits must be above zero on each logarithmic axis, in whichever order they stand; NaN
// fails as well.
bool RangeSuits(float xmin, float xmax, float ymin, float ymax, int scaleType)
{
    if (graphmap::LogX(scaleType) && !(xmin > 0 && xmax > 0))
        return false;
    if (graphmap::LogY(scaleType) && !(ymin > 0 && ymax > 0))
        return false;
    return true;
}

Range ExpandRange(const float* x, const float* y, int lcp, int rcp, int directionX, int directionY)
{
    Range r;
    // The x limits are the values at the cursors, not extremes, so falling data give a high-to-low
    // axis.
    r.xmin = x[lcp];
    r.xmax = x[rcp];
    r.ymin = y[lcp];
    r.ymax = y[rcp];
    // Cursors out of array order still zoom to the extremes of the points between them.
    for (int i = std::min(lcp, rcp); i <= std::max(lcp, rcp); ++i) {
        // On a high-to-low y axis ymin is the bottom edge and so holds the largest value; the
        // comparisons are reversed to match.
        if (directionY == 2) {
            if (y[i] > r.ymin)
                r.ymin = y[i];
            if (y[i] < r.ymax)
                r.ymax = y[i];
        } else {
            if (y[i] < r.ymin)
                r.ymin = y[i];
            if (y[i] > r.ymax)
                r.ymax = y[i];
        }
    }
    auto widen = [](float& lo, float& hi, int direction) {
        if (lo != hi)
            return;
        // The widened pair comes back low to high and is swapped for a reversed axis: a flat y of
        // 5 becomes 4.5 to 5.5, or 5.5 to 4.5 when the direction is 2.
        graphmath::WidenZeroRange(lo, hi);
        if (direction == 2)
            std::swap(lo, hi);
    };
    widen(r.xmin, r.xmax, directionX);
    widen(r.ymin, r.ymax, directionY);
    return r;
}

// ---------------------------------------------------------------- colours and sizes

int ColourCellAt(int x) { return roundHalfAway(std::floor(x / static_cast<double>(kCell))); }

// Cells count from 1, so x = 0 gives 1. Positions left of the first cell stay at 1 and those past
// the tenth at 10, where ColourCellAt counts from 0 and sets no limits.
int SizeCellAt(int x) { return std::clamp(roundHalfAway(std::floor(x / static_cast<double>(kCell))) + 1, 1, 10); }

// Half the pen size, rounded up: 2 gives 1 and 3 gives 2, while 1 needs no shift. A size of zero
// or less keeps the old shift.
int PenShift(int size, int old)
{
    if (size == 1)
        return 0;
    if (size > 1)
        return roundHalfAway(std::ceil(size * 0.5));
    return old;
}

} // namespace graphrules
