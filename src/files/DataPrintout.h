// The printed tables of the save window: the (x,y) data set and the gel results laid out
// on pages of a surface W wide and H high (in points), then drawn on a printer.
#pragma once

#include <QString>
#include <vector>

class QPagedPaintDevice;

namespace printout {

struct Text {
    int x = 0, y = 0;  // left end of the baseline
    int right = 0;     // where its column ends: the next column's start, or the page's edge
    QString text;
    bool underline = false;
    // A number: cut short it would read as another number, so it is printed whole, in a
    // smaller size where it would not fit. Any other text (a name, a heading) may be cut.
    bool figure = false;
};

struct Job {
    int textSize = 10;  // points
    std::vector<std::vector<Text>> pages;
};

// The start of name of at most length units, ending between user-perceived characters (never
// half of a character of two units, a letter without its marks, half a flag).
QString NameStart(const QString& name, qsizetype length);

// Text size of the gel table by the number of printed result columns.
int GelTextSize(int columns);

// Two columns at 5 % and 20 % of the width, the heading underlined, one row a line; the
// rows' values are figures.
Job XYJob(int W, int H, const QString& head1, const QString& head2, std::vector<std::pair<QString, QString>>&& rows);

// The gel table: "Segment" at 2 % of the width and the printed result columns at equal
// spacing W / (n + 2); the sequence line, when there is one, above the underlined headings.
// headings[0] is "Segment", rows[i][0] the segment's name text, the rest of a row its
// figures. A column ends where the next begins; the last column and the sequence line at
// the page's edge.
Job GelJob(int W, int H, const QString& sequence, const std::vector<QString>& headings,
           std::vector<std::vector<QString>>&& rows);

// The surface's size in points.
struct PagePoints {
    int W = 0, H = 0;
};
PagePoints SurfacePoints(const QPagedPaintDevice& device);

// Draws the job, a page of the device per page of the job. Every text ends at least a blank
// before its column does: one that fits prints whole; a figure that does not is printed
// whole in the size that fits; any other text is cut between whole characters to what fits
// of its start.
void Paint(QPagedPaintDevice& device, const Job& job);

} // namespace printout
