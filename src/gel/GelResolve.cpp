// Resolving overlapping density peaks: hit test and drag of the overlay boxes, window areas,
// the area matching, the plan of removed and inserted peaks, and the side strip's limits.
#include "gel/GelResolve.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace gelresolve {

using geldensity::CInt;

// ---------------------------------------------------------------- hit test and drag of the boxes

Hit HitTestBoxes(const std::array<BoxRect, 3>& boxes, int x, int y, int currentType, int range)
{
    Hit h;
    h.dragType = currentType;
    int best = 25000;
    bool inside = false;
    for (int k = 1; k <= 3; ++k) {
        const BoxRect& b = boxes[size_t(k - 1)];
        if (!(b.left <= x && x <= b.left + b.width && b.top <= y && y <= b.top + b.height))
            continue;
        inside = true;
        for (int d : {std::abs(x - b.left), std::abs(x - (b.left + b.width)), std::abs(y - b.top),
                      std::abs(y - (b.top + b.height))})
            if (d < best) {
                best = d;
                h.box = k;
            }
    }
    if (!inside) {
        if (currentType != 0) {
            h.dragType = 0;
            h.cursor = Cursor::StandardPointer;
        }
        return h;
    }
    const BoxRect& b = boxes[size_t(h.box - 1)];
    const int L = b.left, T = b.top, W = b.width, H = b.height, R = range;
    const bool midX = L + R < x && x < L + W - R, midY = T + R < y && y < T + H - R;
    const bool atLeft = x <= L + R, atRight = x >= L + W - R, atTop = y <= T + R, atBottom = y >= T + H - R;
    const struct {
        bool holds;
        Cursor cursor;
    } zones[9] = {{midX && midY, Cursor::AllDirections},        {atLeft && midY, Cursor::EastWest},
                  {atRight && midY, Cursor::EastWest},          {midX && atTop, Cursor::NorthSouth},
                  {midX && atBottom, Cursor::NorthSouth},       {atLeft && atTop, Cursor::NorthwestSoutheast},
                  {atLeft && atBottom, Cursor::NortheastSouthwest}, {atRight && atTop, Cursor::NortheastSouthwest},
                  {atRight && atBottom, Cursor::NorthwestSoutheast}};
    for (int type = 1; type <= 9; ++type) {
        if (type == currentType || !zones[type - 1].holds)
            continue;
        h.dragType = type;
        h.cursor = zones[type - 1].cursor;
        break;
    }
    return h;
}

bool DragBox(BoxRect& box, int& refX, int& refY, int dragType, int x, int y, int gw, int gh)
{
    const int dx = x - refX, dy = y - refY;
    const int L = box.left, T = box.top, W = box.width, H = box.height;
    bool changed = false;
    if (dragType == 1) {
        if (dx != 0 && L + dx >= 0 && L + W + dx <= gw) {
            refX = x;
            box.left += dx;
            changed = true;
        }
        if (dy != 0 && T + dy >= 0 && T + H + dy <= gh) {
            refY = y;
            box.top += dy;
            changed = true;
        }
        return changed;
    }
    auto is = [dragType](std::initializer_list<int> types) {
        return std::find(types.begin(), types.end(), dragType) != types.end();
    };
    if (is({2, 6, 7}) && dx != 0 && W - dx >= 1 && L + dx >= 0) {
        refX = x;
        box.left += dx;
        box.width -= dx;
        changed = true;
    }
    if (is({3, 8, 9}) && dx != 0 && W + dx >= 1 && L + W + dx <= gw) {
        refX = x;
        box.width += dx;
        changed = true;
    }
    if (is({4, 6, 8}) && dy != 0 && H - dy >= 1 && T + dy >= 0) {
        refY = y;
        box.top += dy;
        box.height -= dy;
        changed = true;
    }
    if (is({5, 7, 9}) && dy != 0 && H + dy >= 1 && T + H + dy <= gh) {
        refY = y;
        box.height += dy;
        changed = true;
    }
    return changed;
}

// ---------------------------------------------------------------- area in a window

WindowArea FindArea(std::span<const float> x, std::span<const float> y, const geldensity::GraphFrame& f, int xLeft,
                    int xRight, int yLeft, int yRight)
{
    const geldensity::Baseline line{float(geldensity::ProfileX(f, xLeft)), float(geldensity::ProfileY(f, yLeft)),
                                    float(geldensity::ProfileX(f, xRight)), float(geldensity::ProfileY(f, yRight))};
    const geldensity::PeakMeasure m = geldensity::MeasurePeak(x, y, line);
    return {m.area, m.lcp, m.rcp};
}

// ---------------------------------------------------------------- boxes into windows

namespace {

struct Matcher {
    const Snapshot& s;
    Matching& m;

    float measure(const Window& w, int a, int b)
    {
        ++m.steps;
        return FindArea(s.x, s.y, s.frame, a - s.canvasLeft, b - s.canvasLeft, w.y1 - s.canvasTop,
                        w.y2 - s.canvasTop)
            .area;
    }

    // Narrows the window a pixel at a time, left edge first, while its area exceeds the target.
    void lone(size_t i)
    {
        Window& w = m.windows[i];
        int s1 = 0, s2 = 0;
        while (measure(w, w.x1 + s1, w.x2 - s2) > m.targets[i] && (w.x2 - s2) - (w.x1 + s1) >= 4) {
            if (s1 == s2)
                ++s1;
            else
                ++s2;
        }
        if ((w.x2 - s2) - (w.x1 + s1) > 3) {
            w.x1 += s1;
            w.x2 -= s2;
        }
    }

    // ---- the dividers on the profile's samples

    // How far, in graph columns, a divider may go from the column the pixel search left it
    // on: the search settles to a column, so the sample it stands for lies within reach.
    static constexpr double kReach = 2;

    double profileX(double panelX) const { return geldensity::ProfileX(s.frame, panelX - s.canvasLeft); }
    float lineY(const Window& w) const { return float(geldensity::ProfileY(s.frame, w.y1 - s.canvasTop)); }
    // 0-based sample nearest the panel x.
    int sampleAt(double panelX) const { return geldensity::NearestSample(s.x, profileX(panelX)) - 1; }
    // The area above the flat line at level from sample a to sample b (0-based).
    float areaOn(int a, int b, float level)
    {
        ++m.steps;
        return geldensity::MeasurePeak(s.x, s.y, {s.x[size_t(a)], level, s.x[size_t(b)], level}).area;
    }

    // The sample in [lo, hi] where f, rising with the sample, is nearest 0: walked from start
    // to where f changes sign, then the nearer of the two samples either side. -1 when f is
    // not a number at start.
    template <class F> static int crossing(int start, int lo, int hi, F f)
    {
        if (lo > hi)
            return -1;
        int k = std::clamp(start, lo, hi);
        double v = f(k);
        if (!std::isfinite(v))
            return -1;
        const int step = v > 0 ? -1 : 1;
        while (v != 0 && k + step >= lo && k + step <= hi) {
            const double next = f(k + step);
            if (!std::isfinite(next))
                break;
            if ((next > 0) != (v > 0) || next == 0)
                return std::fabs(next) < std::fabs(v) ? k + step : k;
            k += step;
            v = next;
        }
        return k;
    }

    void divide(const Window& a, const Window& b, int k)
    {
        if (k >= 0)
            m.dividers.push_back({a.x2, b.x1, s.x[size_t(k)]});
    }

    // The pair's divider on the sample where the two areas stand closest to their targets.
    void dividePair(size_t i)
    {
        const Window &a = m.windows[i], &b = m.windows[i + 1];
        const double ta = m.targets[i], tb = m.targets[i + 1];
        if (s.x.size() < 3 || s.y.size() < s.x.size() || !(ta > 0) || !(tb > 0))
            return;
        const int lo = sampleAt(a.x1), hi = sampleAt(b.x2);
        const float la = lineY(a), lb = lineY(b);
        const double share = ta / (ta + tb);
        divide(a, b, crossing(sampleAt(a.x2 + 0.5), std::max(lo + 1, sampleAt(a.x2 - kReach)),
                              std::min(hi - 1, sampleAt(b.x1 + kReach)), [&](int k) {
                   const double fa = std::max(0.0f, areaOn(lo, k, la)), fb = std::max(0.0f, areaOn(k, hi, lb));
                   return fa + fb > 0 ? fa / (fa + fb) - share : std::nan("");
               }));
    }

    // A narrowed chain's two dividers, each on the sample where its outer window's area comes
    // nearest its target.
    void divideChain()
    {
        const Window &w1 = m.windows[0], &w2 = m.windows[1], &w3 = m.windows[2];
        if (s.x.size() < 4 || s.y.size() < s.x.size())
            return;
        const int lo = sampleAt(w1.x1), hi = sampleAt(w3.x2);
        const float l1 = lineY(w1), l3 = lineY(w3);
        const int d1 = crossing(sampleAt(w1.x2 + 0.5), std::max(lo + 1, sampleAt(w1.x2 - kReach)),
                                std::min(hi - 2, sampleAt(w2.x1 + kReach)),
                                [&](int k) { return double(areaOn(lo, k, l1)) - m.targets[0]; });
        if (d1 < 0)
            return;
        const int d2 = crossing(sampleAt(w2.x2 + 0.5), std::max(d1 + 1, sampleAt(w2.x2 - kReach)),
                                std::min(hi - 1, sampleAt(w3.x1 + kReach)),
                                [&](int k) { return double(m.targets[2]) - areaOn(k, hi, l3); });
        if (d2 < 0)
            return;
        divide(w1, w2, d1);
        divide(w2, w3, d2);
    }

    // Moves the divider between windows i and i + 1 until their areas stand as their targets.
    void pair(size_t i)
    {
        Window &a = m.windows[i], &b = m.windows[i + 1];
        a.x2 -= CInt((a.x2 - b.x1) * 0.5);
        b.x1 = a.x2 + 1;
        const double ta = m.targets[i], tb = m.targets[i + 1];
        bool movedLeft = false;
        for (;;) {
            // Areas below the line count 0, and an empty side ends the search: the ratios are
            // compared as cross products, never divided.
            const double fa = std::max(0.0f, measure(a, a.x1, a.x2));
            const double fb = std::max(0.0f, measure(b, b.x1, b.x2));
            if (!(fa > 0) || !(fb > 0))
                return;
            if (fa * tb > fb * ta && a.x2 - a.x1 >= 4) {
                movedLeft = true;
                --a.x2;
                --b.x1;
            } else if (fb * ta > fa * tb && !movedLeft && b.x2 - b.x1 > 3) {
                ++a.x2;
                ++b.x1;
            } else {
                break;
            }
        }
        dividePair(i);
    }

    // Three chained windows: the outer two narrowed from their inner sides, the middle one
    // takes what lies between.
    void chain()
    {
        Window &w1 = m.windows[0], &w2 = m.windows[1], &w3 = m.windows[2];
        w1.x2 -= CInt((w1.x2 - w2.x1) * 0.5);
        w2.x1 = w1.x2 + 1;
        w2.x2 -= CInt((w2.x2 - w3.x1) * 0.5);
        w3.x1 = w2.x2 + 1;
        int s1 = 0, s2 = 0;
        while (measure(w1, w1.x1, w1.x2 - s1) > m.targets[0] && (w1.x2 - s1) - w1.x1 >= 4)
            ++s1;
        while (measure(w3, w3.x1 + s2, w3.x2) > m.targets[2] && w3.x2 - (w3.x1 + s2) >= 4)
            ++s2;
        if ((w1.x2 - s1) - w1.x1 > 3 && w3.x2 - (w3.x1 + s2) >= 4) {
            w1.x2 -= s1;
            w3.x1 += s2;
            w2.x1 = w1.x2 + 1;
            w2.x2 = w3.x1 - 1;
            divideChain();
        }
    }
};

} // namespace

Matching MatchWindows(const Snapshot& s)
{
    Matching m;
    const geldensity::GraphFrame& f = s.frame;
    const int canvasWidth = 2 * f.marginX + f.width;
    // The moved boxes whose left edge lies on the canvas, by left edge, equal ones by number.
    std::vector<int> taken;
    for (int k = 0; k < 3; ++k) {
        const int at = s.boxes[size_t(k)].left - s.canvasLeft;
        if (s.boxes[size_t(k)].moved && at >= 0 && at <= canvasWidth)
            taken.push_back(k);
    }
    std::stable_sort(taken.begin(), taken.end(),
                     [&](int a, int b) { return s.boxes[size_t(a)].left < s.boxes[size_t(b)].left; });
    for (int k : taken) {
        const Box& b = s.boxes[size_t(k)];
        const int base = b.top + b.height - CInt(b.height * 0.005);
        m.windows.push_back({b.left, b.left + b.width, base, base});
        // The box's area in data units times the share its peak fills.
        const double target = f.width > 0 && f.height > 0
                                  ? double(s.share) * (double(b.width) / f.width * double(f.xdif))
                                        * (double(f.ydif) * b.height / f.height)
                                  : 0.0;
        m.targets.push_back(std::isfinite(target) ? float(target) : 0.0f);
    }
    const size_t n = m.windows.size();
    m.overlaps.assign(n, 1);
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < n; ++j)
            if (j != i && m.windows[j].x1 <= m.windows[i].x2 && m.windows[i].x1 <= m.windows[j].x2)
                ++m.overlaps[i];
    Matcher match{s, m};
    auto overlap = [&](size_t i) { return i < n ? m.overlaps[i] : 0; };
    for (size_t i = 0; i < n; ++i) {
        if (overlap(i) == 1)
            match.lone(i);
        else if (overlap(i) == 2 && overlap(i + 1) == 2)
            match.pair(i);
        else if (i == 1 && overlap(1) == 3)
            match.chain();
    }
    return m;
}

int SeparateWindows(std::vector<Window>& windows)
{
    for (size_t i = 0; i < windows.size(); ++i)
        for (size_t j = i + 1; j < windows.size(); ++j)
            if (windows[i].x2 >= windows[j].x1)
                windows[i].x2 = windows[j].x1 - 1;
    const size_t before = windows.size();
    std::erase_if(windows, [](const Window& w) { return w.x2 - w.x1 < 2; });
    return int(before - windows.size());
}

// ---------------------------------------------------------------- the plan

bool Meets(int x1, int x2, const Window& w)
{
    const int L = w.x1, R = w.x2;
    return (x1 <= L && L <= x2) || (x1 <= R && R <= x2) || (L <= x1 && x1 <= R) || (L <= x2 && x2 <= R);
}

int InsertionPlace(std::span<const PeakSpan> peaks, int left, int canvasLeft, int plotRight)
{
    const int n = int(peaks.size());
    if (n == 0)
        return 0;
    int after = -99;
    const int L = left;
    auto outer = [&] {
        if (L - canvasLeft > 0 && L < peaks[0].x1)
            after = 0;
        if (peaks[size_t(n - 1)].x2 < L && L - canvasLeft < plotRight)
            after = n;
    };
    if (n == 1)
        outer();
    for (int j = 1; j <= n - 1; ++j) {
        outer();
        if (peaks[size_t(j - 1)].x2 < L && L < peaks[size_t(j)].x1)
            after = j;
    }
    return after;
}

Plan PlanResolve(const Snapshot& s, std::span<const PeakSpan> peaks, int plotRight, int peakRoom, int storeRoom)
{
    Plan p;
    Matching m = MatchWindows(s);
    p.steps = m.steps;
    p.windows = std::move(m.windows);
    p.dropped = SeparateWindows(p.windows);
    if (p.windows.empty()) {
        p.status = PlanStatus::NoWindows;
        return p;
    }
    // The baselines on the profile. Abutting windows share one end, so that every sample goes
    // to one of their peaks: on the sample the matching divided them at, or else between
    // their two columns.
    auto profileX = [&](double panelX) { return float(geldensity::ProfileX(s.frame, panelX - s.canvasLeft)); };
    auto profileY = [&](double panelY) { return float(geldensity::ProfileY(s.frame, panelY - s.canvasTop)); };
    for (size_t w = 0; w < p.windows.size(); ++w) {
        const Window& win = p.windows[w];
        p.lines.push_back({profileX(win.x1), profileY(win.y1), profileX(win.x2), profileY(win.y2)});
        if (w == 0 || win.x1 != p.windows[w - 1].x2 + 1)
            continue;
        float shared = profileX(win.x1 - 0.5);
        for (const Divider& d : m.dividers)
            if (d.left == p.windows[w - 1].x2 && d.right == win.x1)
                shared = d.at;
        p.lines[w - 1].x2 = shared;
        p.lines[w].x1 = shared;
    }
    // The peaks the windows meet go, right-most window first, each lane's peaks from the right.
    std::vector<int> numbers;
    std::vector<PeakSpan> spans(peaks.begin(), peaks.end());
    for (int k = 1; k <= int(spans.size()); ++k)
        numbers.push_back(k);
    for (size_t w = p.windows.size(); w-- > 0;)
        for (size_t q = spans.size(); q-- > 0;)
            if (Meets(spans[q].x1, spans[q].x2, p.windows[w])) {
                p.removed.push_back(numbers[q]);
                spans.erase(spans.begin() + std::ptrdiff_t(q));
                numbers.erase(numbers.begin() + std::ptrdiff_t(q));
            }
    // Each window's peak goes into the gap that holds its left edge, among the peaks as the
    // windows before it left them.
    for (size_t w = 0; w < p.windows.size(); ++w) {
        const Window& win = p.windows[w];
        const int after = InsertionPlace(spans, win.x1, s.canvasLeft, plotRight);
        if (after < 0) {
            p.status = PlanStatus::NoPlace;
            return p;
        }
        p.insertAfter.push_back(after);
        spans.insert(spans.begin() + after, PeakSpan{win.x1, win.x2});
        numbers.insert(numbers.begin() + after, -int(w + 1));
    }
    p.order = std::move(numbers);
    const int count = int(p.order.size());
    p.status = count > peakRoom || count > storeRoom ? PlanStatus::Full : PlanStatus::Ready;
    return p;
}

// ---------------------------------------------------------------- side strip

bool SideRowAccepted(std::span<const int> tops, std::span<const int> heights, int stripHeight, int direction, int end,
                     int d, int y)
{
    const int n = int(std::min(tops.size(), heights.size()));
    if (d < 1 || d > n || y < 0 || y > stripHeight)
        return false;
    auto top = [&](int k) { return tops[size_t(k - 1)]; };
    auto bottom = [&](int k) { return top(k) + std::max(0, heights[size_t(k - 1)]); };
    if (direction == 1 && end == 1)
        return y < bottom(d) && (d == 1 || bottom(d - 1) < y);
    if (direction == 1 && end == 2)
        return top(d) < y && (d == n || y < top(d + 1));
    if (direction == 2 && end == 1)
        return y < bottom(d) && (d == n || bottom(d + 1) < y);
    if (direction == 2 && end == 2)
        return top(d) < y && (d == 1 || y < top(d - 1));
    return false;
}

int SideRowColumn(int row, int stripHeight, int plotWidth, int direction)
{
    if (stripHeight == 0)
        return 0;
    if (direction == 2)
        return CInt(plotWidth * (1.0 - double(row) / stripHeight));
    return CInt(double(std::int64_t(row) * plotWidth) / stripHeight);
}

} // namespace gelresolve
