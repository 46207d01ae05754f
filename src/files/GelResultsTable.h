// The gel results as the save window lists, copies, prints and writes them: the twelve
// columns, their headings and switches, the text of each cell and the sequence row, and
// the texts of the results file and the clipboard copy built from them.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

namespace geltable {

// Column 0 the segment's name, 1 to 10 the results, 11 the sequence (never shown).
inline constexpr int kColumns = 12;
inline constexpr int kResults = 10;

using Row = std::array<QString, kColumns>;
// A value's text as the window's checked conversion writes it.
using ToText = std::function<QString(float)>;

// The column switch of result column k (1 to 10).
int& Switch(int k);
// A column is in the output only while its switch is exactly 1.
bool Included(int k);
// Result columns 1 to 10 whose switch is on, in table order.
std::vector<int> IncludedColumns();

// Headings of the list, the copy and the file.
QString LongHeading(int column, bool normalized);
// The printout's shorter headings.
QString ShortHeading(int column, bool normalized);

// A value with a number pattern of so many decimals ("-0", "-0.00", "-0.0000"), rounded as the
// results grid rounds (halves away from zero), a minus sign only on a value shown below zero,
// no group separator, the system's decimal mark (a comma when numberFormat is 1).
QString Pattern(double v, int decimals, int numberFormat);

// What one row of the table shows, taken from the result arrays when the list is filled:
// a segment's values, or the closing sequence row.
struct Segment {
    QString name;
    bool sequenceRow = false;  // "(Sequence)" with the sequence in column 1
    QString sequence;
    float total = 0, norm = 0, concentration = 0, yPosition = 0, mobility = 0, molWeight = 0, totalPct = 0,
          size = 0, sizePct = 0, maximum = 0, average = 0;
    int concentrationFlag = 0, molWeightFlag = 0;
};
Segment SegmentValues(int i);
Segment SequenceSegment(const QString& sequence);

// The text of one cell (column 0 to 11; column 11 and the sequence row's other cells are empty).
QString Cell(const Segment& s, int column, bool normalized, const ToText& str, int numberFormat);
// The texts of segment i (1 to iGelNum) in columns 0 to 10; column 11 stays empty.
Row SegmentRow(int i, const ToText& str, int numberFormat);
// Segments 1 to iGelNum that the arrays hold (the count kept within them).
int SegmentCount();

// The results file: the sequence line when there is one, the heading line, one line a
// segment; only the included columns. comma: the comma-delimited layout, whose separator is
// ";" where "," is the decimal mark and whose fields are quoted when they hold the separator,
// a quote or a line break; in the tab layout a tab or line break inside a field is a blank.
QByteArray FileText(bool comma, int numberFormat, const ToText& str);

// The clipboard copy of chosen rows: the heading line, then each row after a carriage
// return; column 0 always, columns 1 to 10 while included, never column 11.
QString CopyText(const QStringList& headings, const std::vector<Row>& rows);

} // namespace geltable
