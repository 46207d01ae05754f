// The results grid's rules as plain data: the number patterns of its cells, the
// heading each column takes by its width, the results help text and the choice of
// the segment to normalise to. No widgets; the window's results methods call these.
#pragma once

#include <QString>

namespace gelresults {

// "##########": the value rounded to a whole number (halves away from zero), with
// a minus sign when it is negative; 0 is written "0".
QString FormatWhole(double v);
// "-0", "-0.00", "-0.0000": decimals places, a minus sign only on a value shown
// below zero, the decimal comma when numberFormat is 1.
QString FormatFixed(double v, int decimals, int numberFormat);

// The eleven columns in grid order.
enum Column {
    Name = 0,
    PixelTotal,
    Concentration,
    YPosition,
    RelMobility,
    MolWeight,
    PixelTotalPct,
    SegSize,
    SegSizePct,
    MaximumPixel,
    AveragePixel,
    ColumnCount
};

// The heading of column c at width w pixels (normalised: the pixel total shows its
// normalised form).
QString Heading(int column, int width, bool normalised);

// The results help text for a calibration-curve state; false (text untouched) for
// any state but 0, 1 and 2.
bool ResultsMessage(int curveFlag, QString& text);

// The segments among names[1..n] equal to name, letter case ignored: how many, and the last.
struct NameMatch {
    int count = 0, last = 0;
};
NameMatch MatchSegmentName(const QString* names, int n, const QString& name);

} // namespace gelresults
