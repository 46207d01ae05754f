// The peak store and the rules of editing a lane's peaks, on plain data.
#include "gel/GelPeakStore.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/CheckedConversions.h"

namespace gelpeaks {

using geldensity::CInt;

// Decides what an edit of a lane's peaks may do, keeping no state between calls. For a new peak,
// CheckAddClick finds the gap, LimitReached tells whether there is room and NewPeakEnds trims the
// ends; for a removal, DeleteChoice names the peak. The peak count has to be changed before
// OpenSlot or CloseSlot is called, with a total that matches it, since both work back to the old
// total from the new one.
int LiveTotal(std::span<const int> storedCounts, int lanes, int current, int peakCount)
{
    int total = 0;
    // The current lane counts as peakCount, and a lane beyond the stored counts adds 0: counts {0,
    // 3, 5} with lanes 3, current 2 and peakCount 6 give 3 + 6 + 0 = 9.
    for (int lane = 1; lane <= lanes; ++lane)
        total += lane == current ? peakCount : (lane < int(storedCounts.size()) ? storedCounts[size_t(lane)] : 0);
    return total;
}

void CloseSlot(std::vector<float>* arrays[4], int total, int base, int peakCount)
{
    // The slot that held the run's last entry before the run was shortened: entries from
    // the one after it up to the old last (total + 1) move down one.
    geldensity::StoreCloseSlots(arrays, total + 1, base + peakCount + 1, 1);
}

bool OpenSlot(std::vector<float>* arrays[4], int total, int base, int peakCount)
{
    // total and peakCount already include the new peak, while the store is given the old total:
    // base 0, 3 peaks now and total 6 ask for slot 3 among 5 entries.
    return geldensity::StoreOpenSlots(arrays, total - 1, base + peakCount, 1, kStoreCapacity);
}

int LimitReached(int peakCount, int total)
{
    if (peakCount + 1 > kLaneCapacity)
        return kLaneCapacity;
    if (total + 1 > kStoreCapacity)
        return kStoreCapacity;
    return 0;
}

QString PeakName(const QString& lane, int p) { return lane + QStringLiteral("-") + QString::number(p); }

int PeakColourIndex(int p, int oddColour, int evenColour) { return p % 2 != 0 ? oddColour : evenColour; }

// ---------------------------------------------------------------- add and delete

AddCheck CheckAddClick(std::span<const Span> peaks, int x, int y, const Plot& plot)
{
    AddCheck out;
    const int n = int(peaks.size());
    for (int i = 1; i <= n; ++i) {
        const Span& s = peaks[size_t(i - 1)];
        if (s.x1 <= x && x <= s.x2) {
            out.verdict = AddVerdict::OnPeak;
            out.peak = i;
            return out;
        }
    }
    int& d = out.index;
    const int right = plot.width - plot.mx;
    if (n == 0)
        d = 0;
    else if (n == 1) {
        if (0 < x && x < peaks[0].x1)
            d = 0;
        if (peaks[0].x2 < x && x < right)
            d = 1;
    } else {
        // With peaks at 20 to 40 and 60 to 80, x = 50 lies between them and gives d = 1, the
        // number of peaks to its left.
        for (int i = 1; i <= n - 1; ++i) {
            if (0 < x && x < peaks[0].x1)
                d = 0;
            if (peaks[size_t(n - 1)].x2 < x && x < right)
                d = n;
            if (peaks[size_t(i - 1)].x2 < x && x < peaks[size_t(i)].x1)
                d = i;
        }
    }
    // d may already hold a gap when the click is outside the margins, so callers have to go by the
    // verdict and not by the index.
    if (d == -99 || x < plot.mx || x > right || y < plot.my || y > plot.height - plot.my)
        return out;
    if (d >= 1 && d <= n - 1 && std::fabs(double(peaks[size_t(d - 1)].x2) - double(peaks[size_t(d)].x1)) < 3) {
        out.verdict = AddVerdict::TooClose;
        out.peak = d;
        return out;
    }
    out.verdict = AddVerdict::Accepted;
    return out;
}

Span NewPeakEnds(int x, const Plot& plot, const Span* left, const Span* right)
{
    // Neighbours are applied after the margins and so have the last word: a click at 50 between
    // neighbouring ends 45 and 57 shrinks 40 to 60 down to 46 to 56.
    Span e{x - 10, x + 10};
    if (e.x1 < plot.mx)
        e.x1 = plot.mx;
    if (plot.width - plot.mx < e.x2)
        e.x2 = plot.width - plot.mx;
    if (left && e.x1 <= left->x2)
        e.x1 = left->x2 + 1;
    if (right && right->x1 <= e.x2)
        e.x2 = right->x1 - 1;
    return e;
}

int DeleteChoice(std::span<const Span> peaks, int x, int y, int marginY, int bandBottom, bool contextual)
{
    int choice = 0;
    for (int j = 1; j <= int(peaks.size()); ++j)
        if (peaks[size_t(j - 1)].x1 <= x && x <= peaks[size_t(j - 1)].x2)
            choice = j;
    if (y < marginY || y > bandBottom)
        choice = 0;
    // Set last, so a contextual press means all peaks even outside the band.
    if (contextual)
        choice = -99;
    return choice;
}

// ---------------------------------------------------------------- the mouse on the graph

QString GrabEnd(std::span<const Line> baselines, int px, int py)
{
    QString grabbed;
    int tolX = 5, tolY = 5;
    for (int i = 1; i <= int(baselines.size()); ++i) {
        const Line& b = baselines[size_t(i - 1)];
        const struct {
            int x, y;
            bool inside;
            char end;
        } ends[] = {{b.x1, b.y1, px >= b.x1, '1'}, {b.x2, b.y2, px <= b.x2, '2'}};
        for (const auto& e : ends) {
            const int dx = std::abs(px - e.x), dy = std::abs(py - e.y);
            if (dx <= tolX && dy <= tolY && e.inside) {
                // A match tightens both tolerances: after a hit 2 off in x and 3 in y, a later end
                // 1 off in x but 4 in y loses.
                tolX = dx;
                tolY = dy;
                grabbed = QString::number(i) + QLatin1Char(e.end);
            }
        }
    }
    return grabbed;
}

int LimitValue(const geldensity::GraphFrame& f, int px)
{
    return CInt(double(f.xmin) + double(f.xdif) * double(px) / double(f.width));
}

bool DragAccepted(std::span<const Span> peaks, int d, bool leftEnd, int x, const geldensity::GraphFrame& f,
                  int limitLeft, int limitRight)
{
    const int n = int(peaks.size());
    if (d < 1 || d > n)
        return false;
    const Span& p = peaks[size_t(d - 1)];
    // Comparing converted values as well keeps an end from landing on the same profile position as
    // its partner: at 100 units over 500 pixels from 0, pixels 100 and 101 both convert to 20, so
    // that drag is refused.
    auto R = [&f](int px) { return LimitValue(f, px); };
    if (leftEnd) {
        if (d == 1)
            return x >= limitLeft && x < p.x2 && R(x) < R(p.x2);
        return x >= peaks[size_t(d - 2)].x2 && R(x) < R(p.x2) && x < p.x2;
    }
    if (d == n)
        return x > p.x1 && R(p.x1) < R(x) && x <= limitRight;
    return x > p.x1 && R(p.x1) < R(x) && x <= peaks[size_t(d)].x1;
}

QString Readout(const geldensity::GraphFrame& f, const Line& c)
{
    auto rx = [&f](int px) {
        return CInt(double(f.xmin) + double(f.xdif) * double(px - f.marginX) / double(f.width));
    };
    auto ry = [&f](int py) {
        // Rows count downward but densities upward: with marginY 10, height 200 and an axis from 0
        // to 100, row 110 reads (210 - 110) / 200 * 100 = 50.
        return CInt(double(f.ymin) + double(f.ydif) * double(f.marginY + f.height - py) / double(f.height));
    };
    return QStringLiteral("(") + QString::number(rx(c.x1)) + QStringLiteral(", ") + QString::number(ry(c.y1))
           + QStringLiteral(") - (") + QString::number(rx(c.x2)) + QStringLiteral(", ") + QString::number(ry(c.y2))
           + QStringLiteral(")");
}

// ---------------------------------------------------------------- one baseline for all peaks

double BaselineFloor(float ymin) { return std::max(0.0, double(ymin)); }

BaselineInput CheckBaselineValue(const QString& text, float ymin, float ymax, int& value)
{
    if (text.isEmpty())
        return BaselineInput::Empty;
    if (!conv::IsNumeric(QVariant(text)))
        return BaselineInput::Refused;
    // Already known to be numeric: the conversions cannot fail, so none of them speaks.
    const int silent = 1;
    const qint64 whole = conv::myCInt(QVariant(text), "formGel", &silent);
    const float single = conv::myCSng(QVariant(text), "formGel", &silent);
    // The text test refuses even 12.0, although its value is whole. The caller's value is written
    // on acceptance alone.
    if (whole < 0 || double(whole) < BaselineFloor(ymin) || double(whole) > double(ymax) || double(whole) != double(single)
        || text.contains(QLatin1Char('.')) || text.contains(QLatin1Char(',')))
        return BaselineInput::Refused;
    value = int(whole);
    return BaselineInput::Accepted;
}

int BaselineRow(const geldensity::GraphFrame& f, int v)
{
    const double H = f.height;
    // This reverses Readout's row conversion: in the same frame, density 50 gives 200 - 100 + 10 =
    // 110. ydif must not be 0.
    return CInt(H - H * ((double(v) - double(f.ymin)) / double(f.ydif))) + f.marginY;
}

} // namespace gelpeaks
