// formGel: the row reader, a row of pixel values read as IMGetPixel reads them one by
// one, through level and colour tables.
#include <algorithm>
#include <cmath>
#include <vector>

#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modSettingsGel.h"
#include "common/modXY.h"
#include "gel/formGel.h"

using modGlobalMethods::GuardOptions;

namespace {

// A row of reads: where they come from and go to, and what they leave for the globals.
struct RowRun {
    // Points at the first pixel of the picture row, so it is indexed by picture column and not by
    // image point.
    const QRgb* line = nullptr;
    int dx = 0, width = 0;  // picture column of image point x: x + dx
    // Read i lies at image point x0 + i * step. The step must be at least 1, because the runs
    // divide by it.
    int x0 = 0, step = 1;
    float* values = nullptr;
    // May be null for run, which tests it. runColours and runLevels write to it without a test, so
    // their callers check first.
    double* sums = nullptr;
    bool satCheck = false;
    // Working copies of the saturation counters. ReadRowFast stores them back after the run, so a
    // read that is refused never reaches the form's members.
    int satVar1 = 0, satVar2 = 0, satVar3 = 0;
    bool marked = false;
    // The last pixel and sum mean something only when at least one read was done.
    QRgb lastPixel = 0;
    double lastSum = 0;

    // Reads from..n-1 while readOne(pixel, x, i, value, sum, finished, marked) can; the
    // index of the first read left.
    template <class ReadOne>
    __attribute__((always_inline)) int run(int from, int n, ReadOne readOne)
    {
        int i = from;
        if (!satCheck) {
            // Reads inside the picture, one after the other without the checks.
            const qint64 first = qint64(x0) + qint64(from) * step + dx;
            // The position is computed in 64 bits, so a large index times the step cannot overflow
            // before this test.
            if (first < 0 || first >= width)
                return i;
            // The end of the reads that fall inside the picture. With width 100, first 90 and step
            // 4, (99 - 90) / 4 + 1 = 3 reads remain, at columns 90, 94 and 98.
            const int end = int(std::min<qint64>(n, from + (qint64(width) - 1 - first) / step + 1));
            const QRgb* px = line + first;
            bool anyMark = false;
            double last = lastSum;
            for (; i < end; ++i, px += step) {
                float value;
                double sum;
                int finished;
                bool mark;
                // A refused read stops the run before anything is stored for it, so the caller can
                // do that read in full.
                if (!readOne(*px, x0 + i * step, i, value, sum, finished, mark))
                    break;
                values[i] = value;
                if (sums)
                    sums[i] = sum;
                anyMark |= mark;
                // Kept even when there is no sums array, because dGPASum is set from it at the
                // end.
                last = sum;
            }
            if (i > from) {
                marked |= anyMark;
                // px has already moved on to the next read, or stands on the refused one, so the
                // last completed read is one step back.
                lastPixel = px[-step];
                lastSum = last;
            }
            return i;
        }
        for (; i < n; ++i) {
            const int x = x0 + i * step;
            const int px = x + dx;
            if (unsigned(px) >= unsigned(width))
                break;
            const QRgb p = line[px];
            float value;
            double sum;
            int finished;
            bool mark;
            if (!readOne(p, x, i, value, sum, finished, mark))
                break;
            if (satCheck) {
                // The counting rule of SaturationCheck. The new count stays local until it is
                // known to be below the limit, so when IMGetPixel repeats the read it starts from
                // the old counters and reaches the limit itself.
                const int v2 = (satVar1 > 128 && finished > 128 && satVar1 == finished) ? satVar2 + 1 : 0;
                if (v2 >= satVar3)
                    break;  // the warning is due: IMGetPixel gives it
                satVar1 = finished;
                satVar2 = v2;
            }
            values[i] = value;
            if (sums)
                sums[i] = sum;
            marked |= mark;
            lastPixel = p;
            lastSum = sum;
        }
        return i;
    }

    // Reads from..n-1 through runs of level tables, inside the picture, with no check due
    // along them; marking: whether a read at linear level 254 or more is looked for.
    // Reads from..n-1 of colours through the cache of their corrected values, inside the
    // picture, with no check due along them; miss(p) fills the entry of a colour not seen.
    template <class Miss>
    [[gnu::noinline]] int runColours(int from, int n, gelpixel::RowValueCache& cache, Miss miss)
    {
        // Gives a picture row its values by colour alone, so it suits only corrections that do not
        // depend on the column. It cannot stop for a check, and the caller must pass a sums array.
        const qint64 first = qint64(x0) + qint64(from) * step + dx;
        if (first < 0 || first >= width)
            return from;
        const int end = int(std::min<qint64>(n, from + (qint64(width) - 1 - first) / step + 1));
        const QRgb* px = line + first;
        float* const out = values;
        double* const outSums = sums;
        const qint64 stride = step;
        QRgb seen = 0;
        const gelpixel::RowValueCache::Entry* e = nullptr;
        bool anyMark = false;
        for (int k = from; k < end; ++k, px += stride) {
            const QRgb p = *px;
            // Neighbouring pixels of one colour share the entry without a new lookup. The null
            // test is needed for the first read, whose pixel could equal the starting value of
            // seen.
            if (!e || p != seen) {
                e = cache.find(p);
                // miss adds to the cache and returns the entry to use, so no entry pointer from
                // before the addition is used after it.
                if (!e)
                    e = miss(p, x0 + k * step);
                seen = p;
            }
            out[k] = e->value;
            outSums[k] = e->sum;
            anyMark |= e->marked;
        }
        if (end > from) {
            marked |= anyMark;
            lastPixel = seen;
            lastSum = e->sum;
        }
        return end;
    }

    // Reads gray pixels under a correction that varies by column. Each run covers reads with the
    // same background level, so one table lookup by red gives both the value and the sum. There is
    // no saturation check and no grayscale warning here, so the caller must rule both out and
    // supply sums.
    template <class Runs>
    [[gnu::noinline]] int runLevels(int from, int n, const Runs& runs, bool marking, bool inverted)
    {
        const qint64 first = qint64(x0) + qint64(from) * step + dx;
        if (first < 0 || first >= width)
            return from;
        const int end = int(std::min<qint64>(n, from + (qint64(width) - 1 - first) / step + 1));
        // Based on read 0 and not on read from, so that read k is found at k * step, matching the
        // indices in the runs.
        const QRgb* row = line + (qint64(x0) + dx);
        bool anyMark = false;
        const gelpixel::LevelTables::Table* t = nullptr;
        for (const auto& run : runs) {
            // Clips the run to the reads wanted and inside the picture. With a run of 0 to 50 and
            // reads 20 to 40, only 20 to 39 are done.
            const int a = std::max(run.begin, from), b = std::min(run.end, end);
            if (a >= b)
                continue;
            t = run.table;
            const float* value = t->value;
            const double* sum = t->sum;
            if (step == 1) {
                const QRgb* p = row + a;
                for (int k = a; k < b; ++k, ++p) {
                    const int red = qRed(*p);
                    values[k] = value[red];
                    sums[k] = sum[red];
                }
            } else {
                for (int k = a; k < b; ++k) {
                    const int red = qRed(row[qint64(k) * step]);
                    values[k] = value[red];
                    sums[k] = sum[red];
                }
            }
            // Marks are looked for in a second pass on the linear red value, since the table
            // values are already converted and corrected.
            if (marking)
                for (int k = a; k < b; ++k) {
                    const int red = qRed(row[qint64(k) * step]);
                    anyMark |= (inverted ? 255 - red : red) >= 254;
                }
        }
        if (end > from) {
            marked |= anyMark;
            lastPixel = row[qint64(end - 1) * step];
            lastSum = sums[end - 1];
        }
        return end;
    }
};

} // namespace

namespace {

// The level of column x, rounded half away from zero; false outside the tables' range.
// (The sign of a zero level does not change a difference from a base value of at least +0.)
inline bool columnLevel(const gelpixel::RowCorrection& corr, int x, double l, double d, int& level)
{
    // A column left of the box wraps to a large index, so both sides of the box use the direct
    // formula, as in ReadPixelFast.
    const unsigned j = unsigned(x - corr.left);
    const double t = j < corr.uSize ? corr.u[j] : double(x - corr.left) / double(corr.right - corr.left);
    const double w = l + d * t;
    // Written as a negated condition so that a level that is not a number also fails. It also
    // keeps the conversion to int below within range.
    if (!(w > gelpixel::LevelTables::kLowest - 1 && w < gelpixel::LevelTables::kHighest + 1))
        return false;
    // The cast cuts toward zero and f keeps the sign. 22.5 gives 22 and 0.5, so 23, while -22.5
    // gives -22 and -0.5, so -23.
    const int whole = static_cast<int>(w);
    const double f = w - double(whole);
    level = whole + (f >= 0.5 ? 1 : 0) - (f <= -0.5 ? 1 : 0);
    // The test above lets through almost one level beyond each end, so the rounded level is
    // checked again.
    return level >= gelpixel::LevelTables::kLowest && level <= gelpixel::LevelTables::kHighest;
}

} // namespace

// Splits reads from to n - 1 into runs with one background level each and attaches the table for
// that level. When it returns false a level had no table, levelRuns is incomplete, and ReadRowFast
// corrects pixel by pixel instead.
bool formGel::PixelReadCache::rowLevels(const gelpixel::RowCorrection& corr, const float* base, int x0, int step,
                                        int from, int n)
{
    levelTables.prepare(base, corr.sumKind);
    levelRuns.clear();
    // Lengthens the last run when the level is the same and the reads adjoin, and otherwise starts
    // a new run. Reads must be added in rising order.
    auto add = [&](int k, int level) {
        if (!levelRuns.empty() && levelRuns.back().level == level && levelRuns.back().end == k)
            levelRuns.back().end = k + 1;
        else
            levelRuns.push_back({k, k + 1, level, nullptr});
    };
    const double l = corr.leftLevel, d = double(corr.rightLevel - corr.leftLevel);
    int k = from;
    const double lo = std::min(l, l + d), hi = std::max(l, l + d);
    // The search needs consecutive columns and stored fractions. The margin of one level at each
    // end lets levelAt leave out the range test for the whole box.
    if (step == 1 && corr.uSize > 0 && lo > gelpixel::LevelTables::kLowest + 1
        && hi < gelpixel::LevelTables::kHighest - 1) {
        // Within the box (a run of columns) the level only rises or only falls along the
        // row: each run's end is searched for.
        const int first = int(std::clamp<qint64>(qint64(corr.left) - x0, from, n));
        // first and end are read indices. With a box starting at 100, 50 fractions and x0 = 90,
        // the reads from 10 up to but not including 60 are searched.
        const int end = int(std::clamp<qint64>(qint64(corr.left) + corr.uSize - x0, first, n));
        for (; k < first; ++k) {
            int level;
            if (!columnLevel(corr, x0 + k, l, d, level))
                return false;
            add(k, level);
        }
        // Shifted so that u[j] is the fraction for read j instead of for column j of the box.
        const double* u = corr.u + (qint64(x0) - corr.left);
        // Must round exactly as columnLevel does, or the runs inside and outside the box would not
        // agree with single reads.
        auto levelAt = [&](int j) {
            const double w = l + d * u[j];
            const int whole = static_cast<int>(w);
            const double f = w - double(whole);
            return whole + int(f >= 0.5) - int(f <= -0.5);
        };
        while (k < end) {
            const int level = levelAt(k);
            int same = k, other = end;  // level at same, another at other (or the end)
            // The probe distance doubles until the level changes, then halving finds the exact
            // end. For a run of 12 from read 0, probes 1, 2, 4 and 8 match and 16 differs, and the
            // halving settles on 11 as the last read. This relies on the level never turning back
            // along the row.
            for (int stride = 1;; stride *= 2) {
                const qint64 probe = qint64(k) + stride;
                // Past the end of the box there is nothing to compare, so other stays at end and
                // the halving covers the remainder.
                if (probe >= end)
                    break;
                if (levelAt(int(probe)) != level) {
                    other = int(probe);
                    break;
                }
                same = int(probe);
            }
            while (other - same > 1) {
                const int mid = same + (other - same) / 2;
                (levelAt(mid) == level ? same : other) = mid;
            }
            // The run before may have come from the reads left of the box, so the same merging
            // applies as in add.
            if (!levelRuns.empty() && levelRuns.back().level == level && levelRuns.back().end == k)
                levelRuns.back().end = same + 1;
            else
                levelRuns.push_back({k, same + 1, level, nullptr});
            k = same + 1;
        }
    }
    // Handles the reads right of the box, or the whole row when the search could not be used.
    for (; k < n; ++k) {
        int level;
        if (!columnLevel(corr, x0 + k * step, l, d, level))
            return false;
        add(k, level);
    }
    // Tables are asked for only after every level has passed the range test, so a row that is
    // given up requests none.
    for (LevelRun& run : levelRuns)
        run.table = levelTables.at(run.level);
    return true;
}

// Reads the image points x0, x0 + step and so on up to but not including x1 in row y, and returns
// how many there are. values needs room for that many, and so does sums unless it is null. The
// globals end as the last read leaves them.
int formGel::IMGetPixelRow(int y, int x0, int x1, float* values, double* sums, int step)
{
    // A step of zero or less counts as 1, which also keeps the division below valid.
    if (step < 1)
        step = 1;
    // An empty or reversed range returns before any global is touched.
    if (x1 <= x0)
        return 0;
    // Rounds up so that a last partial step still counts: 0 to 10 with step 3 gives (10 + 2) / 3 =
    // 4 reads, at 0, 3, 6 and 9.
    const int n = int((qint64(x1) - x0 + step - 1) / step);
    try {
        modXY::iTYA = y - modXY::iYA;
        int i = 0;
        // Each round takes a fast run as far as it goes and then one full read. The full read
        // always advances i, so the loop ends even when no fast run succeeds.
        while (i < n) {
            // Reads outside the picture go the full way without setting up a fast run.
            const qint64 px = qint64(modGeneral::imScaleLeft) + modGeneral::iIMWidthHalf + x0 + qint64(i) * step
                              - modXY::iXA;
            const qint64 py = qint64(modGeneral::imScaleTop) + modGeneral::iIMHeightHalf + y - modXY::iYA;
            if (px >= 0 && px < bmpGetPixel.width() && py >= 0 && py < bmpGetPixel.height())
                i = ReadRowFast(y, x0, step, i, n, values, sums);
            if (i >= n)
                break;
            // A read the fast reader leaves (a dialog may be due, or outside the picture).
            modXY::iTYA = y - modXY::iYA;
            modXY::iTXA = x0 + i * step - modXY::iXA;
            // This read may open a dialog and change warning flags. The next fast run collects its
            // settings again and so sees the change.
            IMGetPixel();
            values[i] = modXY::sGPA;
            if (sums)
                sums[i] = dGPASum;
            ++i;
        }
    } catch (...) {
        GuardOptions options;
        options.exitFlag = &iLocalExit;
        options.onCancel = [this] { CloseFormGel(); };
        modGlobalMethods::GuardFailed(QStringLiteral("formGel: IMGetPixelRow"), std::current_exception(), options);
    }
    return n;
}

// Reads as many points as it can from index from on and returns the index of the first one left,
// which is from itself when none was read. Settings are collected once at the start, and the
// values IMGetPixel would publish are written once at the end, for the last read only.
int formGel::ReadRowFast(int y, int x0, int step, int from, int n, float* values, double* sums)
{
    PixelReadCache& rc = readCache_;
    if (!gelpixel::TakePicture(rc, bmpGetPixel))
        return from;
    const int colorMode = modSettingsGel::iGelColorMode;
    // A reference colour being chosen needs the dialog of IMGetPixel, and other colour modes have
    // no table here.
    if (colorMode != 2 && (colorMode != 3 || modXY::iHSBVar1 != 0))
        return from;
    // Picture position of image point x: x + dx.
    const int dx = modGeneral::imScaleLeft + modGeneral::iIMWidthHalf - modXY::iXA;
    // y - iYA is what iTYA would hold for this row, so the sum is the same picture row that
    // IMGetPixel computes.
    const int py = modGeneral::imScaleTop + modGeneral::iIMHeightHalf + (y - modXY::iYA);
    if (unsigned(py) >= unsigned(rc.height))
        return from;
    const QRgb* line = reinterpret_cast<const QRgb*>(rc.bits + rc.bytesPerLine * py);

    // The saturation check, when on, counts along the reads; the read that would warn is left.
    const bool satCheck = modSettingsGel::iGelSatCheck == 2 && modGel::iGelProgressFlag == 10
                          && modGeneral::iWarningTemp10 == 0;
    // Copies of the counters, so that the run can count on without changing the members before it
    // is known which reads succeed.
    int satVar1 = iSegSatVar1, satVar2 = iSegSatVar2, satVar3 = 0;
    if (satCheck) {
        if (iGelIndex < 0 || iGelIndex > int(modGel::kGelUB))
            return from;
        const int width = modGel::iGelBoxRight[iGelIndex] - modGel::iGelBoxLeft[iGelIndex];
        // The same limit as in SaturationCheck: a third of the box width, at least 10.
        satVar3 = std::max(10, int(myCInt(double(width) / 3.0)));
    }

    // The background correction of this row.
    gelpixel::RowCorrection corr;
    const bool suspended = bSetBackgroundFlag;
    const int kind = modGel::iGelBackCorrection;
    corr.sumKind = suspended ? 1 : kind;
    bool setsEdgeLevels = false;
    if (!suspended && kind >= 2) {
        const int by = y;
        if (kind == 2) {
            corr.mode = gelpixel::RowCorrection::Level;
            corr.level = iGelBackVar1;
        } else if (kind == 3 || kind == 4) {
            const int b = (iGelIndex >= 0 && iGelIndex <= int(modGel::kGelUB)) ? iGelIndex : 0;
            const int top = modGel::iGelBoxTop[b], bottom = modGel::iGelBoxBottom[b];
            if (iGelBackVar4 == 1 && bottom != top) {
                if (kind == 3) {
                    corr.mode = gelpixel::RowCorrection::Level;
                    // Kind 3 depends only on the row, so a single level serves all columns.
                    corr.level = std::round(iGelBackVar2
                                            + double(by - top)
                                                  * (double(iGelBackVar3 - iGelBackVar2) / double(bottom - top)));
                } else {
                    // The row fraction and both edge levels are the same for the whole row, which
                    // leaves only the step across the columns for each pixel.
                    const double t = double(by - top) / double(bottom - top);
                    corr.leftLevel = float(sBackSubVar1 + double(sBackSubVar3 - sBackSubVar1) * t);
                    corr.rightLevel = float(sBackSubVar2 + double(sBackSubVar4 - sBackSubVar2) * t);
                    // Set before the width test, because single reads also store the edge levels
                    // for a box of no width.
                    setsEdgeLevels = true;
                    const int left = modGel::iGelBoxLeft[b], right = modGel::iGelBoxRight[b];
                    if (right != left) {
                        gelpixel::ColumnFractions(rc.k4U, rc.k4UValid, rc.k4Left, rc.k4Right, left, right);
                        corr.mode = gelpixel::RowCorrection::ColumnLevel;
                        corr.left = left;
                        corr.right = right;
                        // Points into the cache's own array, so k4U must not be resized while corr
                        // is in use.
                        corr.u = rc.k4U.data();
                        corr.uSize = unsigned(rc.k4U.size());
                    }
                }
            }
        } else if (kind <= 7) {
            corr.mode = gelpixel::RowCorrection::Curve;
            corr.a = modGel::sCalibrateLSQA;
            corr.b = modGel::sCalibrateLSQB;
            corr.c = modGel::sCalibrateLSQC;
        }
    }

    const bool logarithmic = modSettingsGel::iGelOptical == 2;
    const bool gray = colorMode == 2;
    const bool inverted = modSettingsGel::iGelNegative == 1;
    // A colour pixel in grayscale mode warns only while the crosshair readout shows.
    const bool grayWarning = gray && modGeneral::iWarningTemp9 == 0 && modGel::iGelImageColorModeTemp != 2
                             && LabelGelCrosshairCoor()->isVisible();
    // Inversion applies to grayscale only. In colour mode the table is indexed by the match value,
    // which is never inverted.
    const float* base = gelpixel::GrayBaseTable(gray && inverted, logarithmic);
    const int refHue = modXY::iHSB4A, range = modSettingsGel::iGelHSBRange;
    // The default is used locally and stored in iHSBVar2 only after a read succeeds.
    const int divisor = modXY::iHSBVar2 == 0 ? 10000 : modXY::iHSBVar2;

    RowRun row;
    row.line = line;
    row.dx = dx;
    row.width = rc.width;
    row.x0 = x0;
    row.step = step;
    row.values = values;
    row.sums = sums;
    row.satCheck = satCheck;
    row.satVar1 = satVar1;
    row.satVar2 = satVar2;
    row.satVar3 = satVar3;

    using Entry = gelpixel::RowValueCache::Entry;
    // With a level per column, one colour gives different values along the row, so values cached
    // by colour alone cannot be used.
    const bool byColumn = corr.mode == gelpixel::RowCorrection::ColumnLevel;
    int i;
    if (!byColumn) {
        // These settings must name everything the cached values depend on. A new input to the
        // correction has to be added here too, or values from older settings could be reused.
        gelpixel::RowValueCache::Settings settings;
        settings.colorMode = colorMode;
        settings.inverted = gray && inverted;
        settings.logarithmic = logarithmic;
        if (!gray) {
            settings.refHue = refHue;
            settings.range = range;
            settings.divisor = divisor;
        }
        settings.mode = corr.mode;
        settings.level = corr.level;
        settings.a = corr.a;
        settings.b = corr.b;
        settings.c = corr.c;
        settings.sumKind = corr.sumKind;
        rc.rowValues.prepare(settings, corr, base);
    }
    // prepare is skipped for a correction by column, so these entries then do not belong to this
    // row. Only the branches without a column level read them.
    const Entry* levels = rc.rowValues.levels();
    if (gray && !byColumn) {
        i = row.run(from, n, [&](QRgb p, int, int, float& value, double& sum, int& finished, bool& mark) __attribute__((always_inline)) {
            // The refused pixel goes to IMGetPixel, which shows the warning and sets its flag.
            // Later runs then accept coloured pixels.
            if (grayWarning && !gelpixel::IsGray(p))
                return false;
            const Entry& e = levels[qRed(p)];
            value = e.value;
            sum = e.sum;
            finished = e.finished;
            mark = e.marked;
            return true;
        });
    } else if (gray && rc.rowLevels(corr, base, x0, step, from, n)) {
        // Each column's level subtracted through the table of that level.
        const bool marking = logarithmic && modGeneral::iWarningTemp15 == 0;
        // runLevels stops for nothing and always writes sums, so it is used only when no check can
        // be due and the array exists.
        if (!satCheck && !grayWarning && sums) {
            i = row.runLevels(from, n, rc.levelRuns, marking, inverted);
        } else {
            const auto& runs = rc.levelRuns;
            std::size_t r = 0;
            i = row.run(from, n, [&](QRgb p, int, int k, float& value, double& sum, int& finished, bool& mark) __attribute__((always_inline)) {
                if (grayWarning && !gelpixel::IsGray(p))
                    return false;
                // run passes k in rising order and the runs cover all reads from from on, so r
                // only ever moves forward.
                while (runs[r].end <= k)
                    ++r;
                const int red = qRed(p);
                const gelpixel::LevelTables::Table* t = runs[r].table;
                value = t->value[red];
                sum = t->sum[red];
                finished = int(value);
                mark = marking && (inverted ? 255 - red : red) >= 254;
                return true;
            });
        }
    } else if (gray) {
        // Reached when some level has no table, so the column correction is computed for each
        // pixel.
        i = row.run(from, n, [&](QRgb p, int x, int, float& value, double& sum, int& finished, bool& mark) __attribute__((always_inline)) {
            if (grayWarning && !gelpixel::IsGray(p))
                return false;
            const int red = qRed(p);
            corr.applyAs<gelpixel::RowCorrection::ColumnLevel>(base[red], x, value, sum, finished);
            mark = (inverted ? 255 - red : red) >= 254;
            return true;
        });
    } else {
        // The value of an HSB match v before the correction.
        auto baseOf = [&](double v) {
            // Must give the same base value as ReadPixelFast, including the table for whole
            // matches, or row reads and single reads would differ.
            if (!logarithmic)
                return float(v);
            if (v >= 0 && v <= 255 && v == double(int(v)))
                return base[int(v)];
            return float(gelpixel::LogOptical(v));
        };
        // The corrected value of a colour not seen under these settings.
        auto miss = [&](QRgb p, int x) {
            const double v = rc.matcher.match(rc.hsb.get(p), refHue, range, divisor);
            Entry fresh;
            // A whole match has the same result as the entry already worked out for that level, so
            // only fractional matches go through the correction.
            if (v >= 0 && v <= 255 && v == double(int(v))) {
                fresh = levels[int(v)];
            } else {
                corr.apply(baseOf(v), x, fresh.value, fresh.sum, fresh.finished);
                fresh.marked = v >= 254;
            }
            // The entry is stored by colour and forgets x, so miss may serve only corrections that
            // are the same in every column.
            rc.rowValues.fill(p, fresh);
            return rc.rowValues.find(p);
        };
        if (!byColumn && !satCheck && sums) {
            i = row.runColours(from, n, rc.rowValues, miss);
        } else if (!byColumn) {
            QRgb seen = 0;
            const Entry* seenEntry = nullptr;
            i = row.run(from, n, [&](QRgb p, int x, int, float& value, double& sum, int& finished, bool& mark) __attribute__((always_inline)) {
                // A repeat of the previous colour skips the lookup. The null test covers the first
                // read, when seen does not yet hold a real colour.
                const Entry* e = seenEntry && p == seen ? seenEntry : rc.rowValues.find(p);
                if (!e)
                    e = miss(p, x);
                seen = p;
                seenEntry = e;
                value = e->value;
                sum = e->sum;
                finished = e->finished;
                mark = e->marked;
                return true;
            });
        } else {
            // Colour matches under a column level depend on both pixel and column, so the match
            // and the correction are done for each read.
            i = row.run(from, n, [&](QRgb p, int x, int, float& value, double& sum, int& finished, bool& mark) __attribute__((always_inline)) {
                const double v = rc.matcher.match(rc.hsb.get(p), refHue, range, divisor);
                corr.applyAs<gelpixel::RowCorrection::ColumnLevel>(baseOf(v), x, value, sum, finished);
                mark = v >= 254;
                return true;
            });
        }
    }
    // Nothing was read, so the globals stay untouched for the full read that follows.
    if (i == from)
        return i;

    // The globals as the last read leaves them.
    const int last = i - 1;
    // The reverse of x = iXA + iTXA, so the globals name the position of the last point read.
    modXY::iTXA = x0 + last * step - modXY::iXA;
    modXY::iTYA = y - modXY::iYA;
    const QRgb lastPixel = row.lastPixel;
    modXY::cRGBRaw = QColor(qRed(lastPixel), qGreen(lastPixel), qBlue(lastPixel));
    modXY::iRGB4 = qRed(lastPixel);
    modXY::iRGB5 = qGreen(lastPixel);
    modXY::iRGB6 = qBlue(lastPixel);
    // Grayscale reads leave the HSB globals alone, as single reads do.
    if (!gray) {
        modXY::iHSBVar2 = divisor;
        const colorhsb::HSB h = rc.hsb.get(lastPixel);
        modXY::iHSB4 = h.hue;
        modXY::iHSB5 = h.saturation;
        modXY::iHSB6 = h.brightness;
    }
    if (logarithmic && row.marked && modGeneral::iWarningTemp15 == 0)
        modGeneral::iWarningTemp15 = 99;
    if (setsEdgeLevels) {
        sBackSubVar5 = corr.leftLevel;
        sBackSubVar6 = corr.rightLevel;
    }
    modXY::sGPA = values[last];
    // Taken from the run and not from sums, which may be null.
    dGPASum = row.lastSum;
    // Stored back so that the next single read or row goes on counting the same run of equal
    // values.
    if (satCheck) {
        iSegSatVar1 = row.satVar1;
        iSegSatVar2 = row.satVar2;
        iSegSatVar3 = satVar3;
    }
    return i;
}
