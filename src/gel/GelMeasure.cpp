/*
 * Decides which gel boxes can be measured, which pixels are sampled and what the totals become.
 * BoxRows lists a box's rows in scan order; SumRow totals a row's samples, and YPosition takes
 * those totals with each row's q, in the same order, before finish is called. SegmentResults turns
 * raw totals into adjusted totals and percentages. Box and segment arrays count from element 1.
 * Only RestoreAnalyzeCopy touches shared state, the modGel arrays.
 */
#include "gel/GelMeasure.h"

#include "common/modGel.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace gelmeasure {

std::vector<int> OutsideBoxes(const Boxes& b, int n, int W, int H)
{
    std::vector<int> out;
    for (int i = 1; i <= n; ++i)
        if (b.left[i] < 0 || b.right[i] > W || b.top[i] < 0 || b.bottom[i] > H)
            out.push_back(i);
    return out;
}

std::vector<int> SizelessBoxes(const Boxes& b, int n)
{
    std::vector<int> out;
    for (int i = 1; i <= n; ++i)
        if (b.right[i] - b.left[i] < 1 || b.bottom[i] - b.top[i] < 1)
            out.push_back(i);
    return out;
}

bool BoxesVary(const Boxes& b, int n)
{
    if (n == 1)
        return true;
    // Comparing neighbours is enough: if each box matches the next, all have one size.
    for (int i = 1; i < n; ++i)
        if (b.right[i] - b.left[i] != b.right[i + 1] - b.left[i + 1]
            || b.bottom[i] - b.top[i] != b.bottom[i + 1] - b.top[i + 1])
            return true;
    return false;
}

std::array<QString, 6> LeftToRightLetters(const Boxes& b, const QString* names, int n)
{
    std::vector<int> order(std::size_t(std::max(n, 0)));
    std::iota(order.begin(), order.end(), 1);
    // The sort moves box numbers, not boxes: left edges 40, 10, 25 give the order 2, 3, 1.
    std::stable_sort(order.begin(), order.end(), [&](int p, int q) { return b.left[p] < b.left[q]; });
    std::array<QString, 6> out;
    for (std::size_t k = 0; k < order.size() && k + 1 < out.size(); ++k)
        out[k + 1] = names[order[k]].left(1);
    return out;
}

namespace {

// Half-chord of the inscribed ellipse at distance dy from its centre row.
int HalfChord(int dy, int a, int b)
{
    // With a = 10, b = 5 and dy = 3 the ratio is 0.36 and the half-chord 8. A flat ellipse (b = 0)
    // has its full chord on the centre row alone.
    const double ratio = b > 0 ? double(dy) * dy / (double(b) * b) : (dy == 0 ? 0.0 : 1.0);
    return int(std::lround(std::sqrt(std::max(0.0, 1.0 - ratio) * double(a) * a)));
}

} // namespace

std::vector<Row> BoxRows(bool dotBlot, int L, int T, int R, int B, int step, int direction, int W, int H)
{
    // A step of 0 would keep the row loops from ending.
    step = std::max(step, 1);
    const bool down = direction != 2;
    std::vector<Row> rows;
    // Row y from column x0 to x1, cut to the image on the grid x0, x0 + step, ...
    auto add = [&](int y, int x0, int x1) {
        if (y < 0 || y >= H)
            return;
        // Moves the start right by whole steps, so the sampled columns stay on the box's own grid:
        // x0 = -5 with step 3 becomes 1, not 0.
        if (x0 < 0)
            x0 += int((qint64(-x0) + step - 1) / step) * step;
        x1 = std::min(x1, W - 1);
        rows.push_back({y, down ? y : H - y, x0, x1});
    };
    if (!dotBlot) {
        for (int y = down ? T + 1 : B; down ? y <= B : y > T; y += down ? step : -step)
            add(y, L + 1, R);
        return rows;
    }
    const int a = int(std::lround((R - L) * 0.5));
    // Halves round up: for B - T = 5, b is 3 and the centre row T + 3. Row T then has a chord of
    // 0, just column cx, while row B, at distance 2, has a wider one.
    const int b = int(std::lround((B - T) * 0.5));
    const int cx = L + a, cy = T + b;
    bool first = true;
    for (int y = down ? T : B; down ? y <= B : y >= T; y += down ? step : -step) {
        const int dy = std::abs(y - cy);
        if (first || dy <= b) {
            const int h = HalfChord(dy, a, b);
            add(y, cx - h, cx + h);
        } else {
            add(y, 0, -1); // the chord is not renewed: nothing left to sample
        }
        first = false;
    }
    return rows;
}

double SumOnly(const double* sums, int n)
{
    // Four partial sums: one running double sum waits on each addition in turn.
    double t0 = 0, t1 = 0, t2 = 0, t3 = 0;
    int k = 0;
    for (; k + 4 <= n; k += 4) {
        t0 += sums[k];
        t1 += sums[k + 1];
        t2 += sums[k + 2];
        t3 += sums[k + 3];
    }
    for (; k < n; ++k)
        t0 += sums[k];
    // The grouping is fixed, so equal input gives equal totals; another order could change the
    // last digits.
    return (t0 + t1) + (t2 + t3);
}

RowStats SumRow(const float* values, const double* sums, int n)
{
    float m = 0;
    for (int i = 0; i < n; ++i)
        m = std::max(m, values[i]);
    return {SumOnly(sums, n), m};
}

int ProgressPercent(int y, int T, int B, int direction)
{
    const int span = std::abs(B - T);
    if (span == 0)
        return 0;
    // Bottom-up scanning starts on row B itself, top-down on T + 1, hence the + 1: for T = 10 and
    // B = 20 the first row gives 10 percent either way.
    const int done = direction == 2 ? B - y + 1 : y - T;
    return int(std::lround(double(done) / double(span) * 100.0));
}

StripXY StripPoint(double W, double H, double X, double Y, double imageHeight, double fullScale)
{
    // Rounded as myCInt rounds: halves away from zero.
    return {int(std::lround(W * (X / imageHeight))), int(std::lround(H - (H - 2) * (Y / fullScale) - 1))};
}

// q must rise by step from row to row, which is why BoxRows gives H - y when scanning upwards. A
// tie after a gap does not extend the run. Totals of 0 or less set no position.
void YPosition::addRow(int q, float rowTotal)
{
    if (rowTotal > best_) {
        best_ = rowTotal;
        position_ = float(q);
        first_ = float(q);
    }
    if (rowTotal == best_ && float(q) == position_ + float(step_)) {
        last_ = float(q);
        position_ += float(step_);
    }
}

float YPosition::finish(float farEnd)
{
    // A last_ left from an earlier, lower run is below first_ and so ignored. Otherwise the middle
    // is the mean of the whole numbers from first_ to last_: a run 11 to 13 gives 36 / 3 = 12.
    if (last_ > first_) {
        const double a = double(std::lround(first_)), b = double(std::lround(last_));
        const double sum = (a + b) * (b - a + 1) / 2.0;
        position_ = float(sum / (double(last_) - double(first_) + 1.0));
        // Ends the run, so a second call returns the same position.
        last_ = first_;
    }
    if (position_ == 0)
        position_ = farEnd;
    return position_;
}

void RestoreAnalyzeCopy()
{
    using namespace modGel;
    // The count comes first because it bounds the loop; entries beyond it keep their values.
    iGelNum = iTempGelNum;
    for (int i = 1; i <= iGelNum; ++i) {
        cSegName[i] = cTempSegName[i];
        bSegName[i] = bTempSegName[i];
        iGelBoxLeft[i] = iTempGelBoxLeft[i];
        iGelBoxRight[i] = iTempGelBoxRight[i];
        iGelBoxTop[i] = iTempGelBoxTop[i];
        iGelBoxBottom[i] = iTempGelBoxBottom[i];
        iGelBoxCloneColumn[i] = iTempGelBoxCloneColumn[i];
        iGelBoxCloneRow[i] = iTempGelBoxCloneRow[i];
    }
}

void SegmentResults(const SegmentArrays& a, int n, int backCorrection, float avgBack)
{
    for (int i = 1; i <= n; ++i) {
        // For kinds 3 and 4 the caller must have filled the backgrounds beforehand.
        if (backCorrection != 3 && backCorrection != 4)
            a.background[i] = double(float(a.size[i]) * avgBack);
        a.adjTotal[i] = a.rawTotal[i] - a.background[i];
    }
    double T = 0, S = 0;
    for (int i = 1; i <= n; ++i) {
        T += a.adjTotal[i];
        S += a.size[i];
    }
    for (int i = 1; i <= n; ++i) {
        // A negative adjusted total lowers the sum, so shares can pass 100: 30 and -10 give 150
        // and -50 percent.
        if (T > 0)
            a.totalPct[i] = float(a.adjTotal[i] / T * 100.0);
        if (S > 0)
            a.sizePct[i] = float(a.size[i] / S * 100.0);
    }
}

} // namespace gelmeasure
