// The ACGT sequence of the sequence lanes' segments.
#include "gel/GelSequence.h"

#include <algorithm>
#include <numeric>

#include "gel/GelViewMapping.h"

namespace gelsequence {

QColor ColumnColour(int k)
{
    switch (k) {
    case 1: return QColor(0, 0, 255);
    case 2: return QColor(0, 255, 0);
    case 3: return QColor(255, 0, 255);
    case 4: return QColor(0, 128, 128);
    default: return QColor(0, 0, 0);
    }
}

// The column's right edge less half its width: for k = 3 and w = 40, 120 - 20 = 100.
int ColumnCentre(int k, int w) { return k * w - gelview::CInt(w * 0.5); }

Result Read(const Input& in)
{
    using gelview::CInt;
    Result r;
    // Element 0 is not a segment, so the shorter list's size less one is the count; empty lists
    // give -1, raised to 0 below.
    const int n = int(std::min(in.names.size(), in.yPositions.size())) - 1;
    const int count = std::max(0, n);
    r.columnWidth = CInt(in.stripWidth * 0.25);
    r.scale = in.imageHeight > 0 ? double(in.stripHeight - kHeader) / double(in.imageHeight) : 0.0;
    r.ticks.assign(count + 1, Tick{});
    r.unresolved.assign(count + 1, false);

    for (int i = 1; i <= count; ++i) {
        Tick& t = r.ticks[i];
        const QString letter = in.names[i].left(1);
        // Every column is tested: of two columns with one letter the right one wins.
        for (int k = 1; k <= 4; ++k) {
            // Two empty strings compare equal, so without these tests an unnamed segment would
            // match a column that has no lane.
            if (!letter.isEmpty() && !in.columns[k - 1].isEmpty()
                && QString::compare(letter, in.columns[k - 1].left(1), Qt::CaseInsensitive) == 0) {
                t.column = k;
                t.centre = ColumnCentre(k, r.columnWidth);
                t.colour = ColumnColour(k);
            }
        }
        const double y = in.yPositions[i];
        // With a strip of 220, an image of 400 and y = 100, the scale is 0.5 and the row 70;
        // direction 2 measures from the bottom, giving 170.
        t.row = in.scanDirection == 2 ? CInt(r.scale * (in.imageHeight - y)) + kHeader : CInt(y * r.scale) + kHeader;
    }

    std::vector<int> keys(count + 1, 0);
    for (int i = 1; i <= count; ++i)
        keys[i] = CInt(in.yPositions[i]);
    r.order.resize(count);
    std::iota(r.order.begin(), r.order.end(), 1);
    // Equal keys keep segment-number order.
    std::stable_sort(r.order.begin(), r.order.end(), [&](int a, int b) { return keys[a] < keys[b]; });
    for (int p = 0; p < count; ++p) {
        const int key = keys[r.order[p]];
        // Sorting has put equal keys side by side, so looking at both neighbours finds every
        // shared position. Segments A, C, G at 10.2, 9.9 and 30 get keys 10, 10, 30 and read
        // "acG".
        const bool shared = (p > 0 && keys[r.order[p - 1]] == key) || (p + 1 < count && keys[r.order[p + 1]] == key);
        r.unresolved[r.order[p]] = shared;
        if (shared)
            r.warning = true;
        const QString letter = in.names[r.order[p]].left(1);
        // The letter comes from the name itself, so a segment matching no column still adds its
        // letter, and an unnamed one adds nothing.
        r.sequence += shared ? letter.toLower() : letter.toUpper();
    }
    return r;
}

} // namespace gelsequence
