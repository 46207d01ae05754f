// formGel: the pixel value every gel measurement reads, the background correction,
// the modal step wait and the background and calibration regions.
#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "common/App.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modSettingsGel.h"
#include "common/modXY.h"
#include "gel/GelPanels.h"
#include "gel/formGel.h"

using modGlobalMethods::GuardOptions;

namespace {

const QChar CR(13);

using modGlobalMethods::MsgBoxKeep;

inline bool isGray(QRgb p) { return ((p ^ (p >> 8)) & 0xFFFF) == 0; }

} // namespace

// ---------------------------------------------------------------- pixel value

void formGel::IMGetPixel()
{
    try {
        int finished = 0;
        if (!ReadPixelFast(finished)) {
            const int x = modGeneral::imScaleLeft + modGeneral::iIMWidthHalf + modXY::iTXA;
            const int y = modGeneral::imScaleTop + modGeneral::iIMHeightHalf + modXY::iTYA;
            if (bmpGetPixel.isNull())
                throw std::runtime_error("no raw picture");
            if (x < 0 || x >= bmpGetPixel.width() || y < 0 || y >= bmpGetPixel.height()) {
                modXY::sGPA = 0;
                dGPASum = 0;
                return;
            }
            const QRgb p = reinterpret_cast<const QRgb*>(bmpGetPixel.constScanLine(y))[x];
            modXY::cRGBRaw = QColor::fromRgb(p);
            modXY::iRGB4 = qRed(p);
            modXY::iRGB5 = qGreen(p);
            modXY::iRGB6 = qBlue(p);
            modXY::sGPA = 0;
            double v = 0;

            if (modSettingsGel::iGelColorMode == 2) {
                if (!isGray(p) && modGeneral::iWarningTemp9 == 0 && modGel::iGelImageColorModeTemp != 2
                    && LabelGelCrosshairCoor()->isVisible()) {
                    MsgBoxKeep(QStringLiteral("This image may contain pixels that are not true Grayscale values.") + CR
                                   + CR
                                   + QStringLiteral(
                                       "You may want to Exit and convert this image to a true Grayscale image..."),
                               48, QStringLiteral("Grayscale Warning"));
                    modGeneral::iWarningTemp9 = 1;
                    if (bSegBoxMouseDown
                        && (modGel::iGelProgressFlag == 0 || bDistanceMeasureFlag || bSetBackgroundFlag))
                        PictureBoxGelMain_MouseUpMethod();
                }
                v = modXY::iRGB4;
                if (modSettingsGel::iGelNegative == 1)
                    v = 255 - v;
            } else if (modSettingsGel::iGelColorMode == 3) {
                IMRGBtoHSB(modXY::iRGB4, modXY::iRGB5, modXY::iRGB6, 0);
                if (modXY::iHSBVar1 == 1) {
                    if (modXY::iHSB5 > 3) {
                        modXY::iRGB4A = modXY::iRGB4;
                        modXY::iRGB5A = modXY::iRGB5;
                        modXY::iRGB6A = modXY::iRGB6;
                        modXY::iHSB4A = modXY::iHSB4;
                        modXY::iHSB5A = modXY::iHSB5;
                        modXY::iHSB6A = modXY::iHSB6;
                        LabelGelCrosshairCoor()->hide();
                        LabelGelCrosshairColor()->hide();
                        const qint64 n = myCInt(double(modXY::iHSB5A * modXY::iHSB6A) / 10000.0 * 255.0);
                        modGeneral::cMessage =
                            QStringLiteral("Do you want to Normalize to this HSB pixel intensity?") + CR + CR
                            + QStringLiteral("HSB = ") + myCStr(modXY::iHSB4A) + QStringLiteral(", ")
                            + myCStr(modXY::iHSB5A) + QStringLiteral(", ") + myCStr(modXY::iHSB6A)
                            + QStringLiteral("     (RGB = ") + myCStr(modXY::iRGB4A) + QStringLiteral(", ")
                            + myCStr(modXY::iRGB5A) + QStringLiteral(", ") + myCStr(modXY::iRGB6A) + QStringLiteral(")")
                            + CR + CR
                            + QStringLiteral(
                                "Yes - The color intensity of this pixel will be set to the maximum value of 255.")
                            + CR + CR
                            + QStringLiteral(
                                "No - The color intensity of this pixel will remain at the measured value of ")
                            + myCStr(n) + QStringLiteral(".") + CR + CR
                            + QStringLiteral("Cancel - Define a different color for HSB Color Mode analysis.");
                        const int answer = MsgBoxKeep(modGeneral::cMessage, 35, QStringLiteral("HSB Color Normalization"));
                        if (answer == 6) {
                            modXY::iHSBVar2 = modXY::iHSB5A * modXY::iHSB6A;
                            modGeneral::iKKFlag = 1;
                        } else if (answer == 7) {
                            modXY::iHSBVar2 = 10000;
                            modGeneral::iKKFlag = 1;
                        }
                    } else {
                        MsgBoxKeep(QStringLiteral("The pixel selected does not contain enough color intensity.") + CR + CR
                                       + QStringLiteral("Select a different HSB color pixel or Exit and analyze this image "
                                                        "in Grayscale Mode."),
                                   48, QStringLiteral("HSB Color Warning"));
                    }
                }
                if (modXY::iHSBVar2 == 0)
                    modXY::iHSBVar2 = 10000;
                if (modXY::iHSBVar1 == 0) {
                    colorhsb::HSB h;
                    h.hue = modXY::iHSB4;
                    h.saturation = modXY::iHSB5;
                    h.brightness = modXY::iHSB6;
                    v = gelpixel::HsbMatch(h, modXY::iHSB4A, modSettingsGel::iGelHSBRange, modXY::iHSBVar2);
                }
            }

            if (modSettingsGel::iGelOptical == 2) {
                if (modGeneral::iWarningTemp15 == 0 && v >= 254)
                    modGeneral::iWarningTemp15 = 99;
                v = gelpixel::LogOptical(v);
            }

            modXY::sGPA = float(v);
            DSBackSubtract();
            gelpixel::Corrected c;
            c.value = modXY::sGPA;
            c.unfloored = dGPASum;
            finished = gelpixel::Finish(c.value);
            dGPASum = gelpixel::SumValue(c, bSetBackgroundFlag ? 1 : modGel::iGelBackCorrection);
            modXY::sGPA = float(finished);
        }

        if (modSettingsGel::iGelSatCheck == 2 && modGel::iGelProgressFlag == 10 && modGeneral::iWarningTemp10 == 0)
            SaturationCheck(finished);
    } catch (...) {
        GuardOptions options;
        options.exitFlag = &iLocalExit;
        options.onCancel = [this] { CloseFormGel(); };
        modGlobalMethods::GuardFailed(QStringLiteral("formGel: IMGetPixel"), std::current_exception(), options);
    }
}

void formGel::SaturationCheck(int finished)
{
    if (iSegSatVar1 > 128 && finished > 128 && iSegSatVar1 == finished)
        ++iSegSatVar2;
    else
        iSegSatVar2 = 0;
    iSegSatVar1 = finished;
    const int b = iGelIndex;
    const int width = modGel::iGelBoxRight[b] - modGel::iGelBoxLeft[b];
    iSegSatVar3 = int(myCInt(double(width) / 3.0));
    if (iSegSatVar3 < 10)
        iSegSatVar3 = 10;
    if (iSegSatVar2 >= iSegSatVar3) {
        MsgBoxKeep(QStringLiteral("This image may be Saturated. At least ") + myCStr(iSegSatVar3)
                       + QStringLiteral(" contiguous pixels all have the same Pixel Intensity value of ")
                       + myCStr(finished) + QStringLiteral(".") + CR + CR + modGel::cGelModeText1
                       + QStringLiteral(": ") + modGel::cSegName[b] + CR + CR
                       + QStringLiteral("Although additional saturated regions may exist in this image, this "
                                        "Warning will not be displayed again for the remainder of this analysis "
                                        "session."),
                   48, QStringLiteral("Saturation Warning"));
        modGeneral::iWarningTemp10 = 1;
    }
}

bool formGel::ReadPixelFast(int& finished)
{
    PixelReadCache& rc = readCache_;
    // The picture's key changes with every new picture and every write to its pixels.
    const qint64 key = bmpGetPixel.cacheKey();
    if (key != rc.imageKey) {
        if (bmpGetPixel.isNull() || bmpGetPixel.depth() != 32)
            return false;
        rc.imageKey = key;
        rc.bits = bmpGetPixel.constBits();
        rc.bytesPerLine = bmpGetPixel.bytesPerLine();
        rc.width = bmpGetPixel.width();
        rc.height = bmpGetPixel.height();
    }
    const int x = modGeneral::imScaleLeft + modGeneral::iIMWidthHalf + modXY::iTXA;
    const int y = modGeneral::imScaleTop + modGeneral::iIMHeightHalf + modXY::iTYA;
    if (unsigned(x) >= unsigned(rc.width) || unsigned(y) >= unsigned(rc.height))
        return false;
    const QRgb p = reinterpret_cast<const QRgb*>(rc.bits + rc.bytesPerLine * y)[x];
    const int colorMode = modSettingsGel::iGelColorMode;
    const bool logarithmic = modSettingsGel::iGelOptical == 2;
    float base;
    bool marked;  // the linear value reached 254: the logarithmic scale's marker
    colorhsb::HSB hsb;
    if (colorMode == 2) {
        if (!isGray(p) && modGeneral::iWarningTemp9 == 0 && modGel::iGelImageColorModeTemp != 2)
            return false;  // the grayscale warning may be due
        const int red = qRed(p);
        const bool inverted = modSettingsGel::iGelNegative == 1;
        base = gelpixel::GrayBaseTable(inverted, logarithmic)[red];
        marked = (inverted ? 255 - red : red) >= 254;
    } else if (colorMode == 3) {
        if (modXY::iHSBVar1 != 0)
            return false;  // the reference colour is being chosen
        hsb = rc.hsb.get(p);
        if (modXY::iHSBVar2 == 0)
            modXY::iHSBVar2 = 10000;
        const double v = rc.matcher.match(hsb, modXY::iHSB4A, modSettingsGel::iGelHSBRange, modXY::iHSBVar2);
        marked = v >= 254;
        if (!logarithmic)
            base = float(v);
        else if (v >= 0 && v <= 255 && v == double(int(v)))
            base = gelpixel::GrayBaseTable(false, true)[int(v)];
        else
            base = float(gelpixel::LogOptical(v));
        modXY::iHSB4 = hsb.hue;
        modXY::iHSB5 = hsb.saturation;
        modXY::iHSB6 = hsb.brightness;
    } else {
        return false;
    }

    modXY::cRGBRaw = QColor(qRed(p), qGreen(p), qBlue(p));
    modXY::iRGB4 = qRed(p);
    modXY::iRGB5 = qGreen(p);
    modXY::iRGB6 = qBlue(p);
    if (logarithmic && marked && modGeneral::iWarningTemp15 == 0)
        modGeneral::iWarningTemp15 = 99;

    // The background correction, as DSBackSubtract does it.
    const double v = base;
    gelpixel::Corrected c;
    c.value = c.unfloored = v;
    const bool suspended = bSetBackgroundFlag;
    const int kind = modGel::iGelBackCorrection;
    if (!suspended && kind >= 2) {
        const int bx = modXY::iXA + modXY::iTXA;
        const int by = modXY::iYA + modXY::iTYA;
        bool subtract = false;
        double level = 0;
        if (kind == 2) {
            level = iGelBackVar1;
            subtract = true;
        } else if (kind == 3 || kind == 4) {
            const int b = (iGelIndex >= 0 && iGelIndex <= int(modGel::kGelUB)) ? iGelIndex : 0;
            const int top = modGel::iGelBoxTop[b], bottom = modGel::iGelBoxBottom[b];
            if (iGelBackVar4 == 1 && bottom != top) {
                if (kind == 3) {
                    if (!rc.k3Valid || rc.k3Y != by || rc.k3Top != top || rc.k3Bottom != bottom
                        || rc.k3EdgeTop != iGelBackVar2 || rc.k3EdgeBottom != iGelBackVar3) {
                        rc.k3Y = by;
                        rc.k3Top = top;
                        rc.k3Bottom = bottom;
                        rc.k3EdgeTop = iGelBackVar2;
                        rc.k3EdgeBottom = iGelBackVar3;
                        rc.k3Level = std::round(iGelBackVar2
                                                + double(by - top)
                                                      * (double(iGelBackVar3 - iGelBackVar2) / double(bottom - top)));
                        rc.k3Valid = true;
                    }
                    level = rc.k3Level;
                    subtract = true;
                } else {
                    if (!rc.k4TValid || rc.k4Y != by || rc.k4Top != top || rc.k4Bottom != bottom) {
                        rc.k4Y = by;
                        rc.k4Top = top;
                        rc.k4Bottom = bottom;
                        rc.k4T = double(by - top) / double(bottom - top);
                        rc.k4TValid = true;
                    }
                    const double t = rc.k4T;
                    const float leftLevel = float(sBackSubVar1 + double(sBackSubVar3 - sBackSubVar1) * t);
                    const float rightLevel = float(sBackSubVar2 + double(sBackSubVar4 - sBackSubVar2) * t);
                    sBackSubVar5 = leftLevel;
                    sBackSubVar6 = rightLevel;
                    const int left = modGel::iGelBoxLeft[b], right = modGel::iGelBoxRight[b];
                    if (right != left) {
                        if (!rc.k4UValid || rc.k4Left != left || rc.k4Right != right) {
                            rc.k4Left = left;
                            rc.k4Right = right;
                            const int n = right > left ? right - left + 1 : 0;
                            rc.k4U.resize(n);
                            for (int i = 0; i < n; ++i)
                                rc.k4U[i] = double(i) / double(right - left);
                            rc.k4UValid = true;
                        }
                        const unsigned i = unsigned(bx - left);
                        const double u = i < rc.k4U.size() ? rc.k4U[i] : double(bx - left) / double(right - left);
                        level = gelpixel::RoundHalfAway(leftLevel + double(rightLevel - leftLevel) * u);
                        subtract = true;
                    }
                }
            }
        } else if (kind <= 7) {
            const float fv = float(v);
            const float ab = modGel::sCalibrateLSQA + modGel::sCalibrateLSQB * fv;
            const float r = float(double(ab) + double(modGel::sCalibrateLSQC) * std::pow(double(fv), 2.0));
            c.value = c.unfloored = r;
        }
        if (subtract) {
            c.unfloored = float(v - level);
            c.value = c.unfloored > 0.0 ? c.unfloored : 0.0;
        }
    }
    // The readout goes through a Single, as sGPA holds it.
    c.value = float(c.value);
    finished = gelpixel::Finish(c.value);
    dGPASum = gelpixel::SumValueFast(c, suspended ? 1 : kind);
    modXY::sGPA = float(finished);
    return true;
}

namespace {

// A row of reads: where they come from and go to, and what they leave for the globals.
struct RowRun {
    const QRgb* line = nullptr;
    int dx = 0, width = 0;  // picture column of image point x: x + dx
    int x0 = 0, step = 1;
    float* values = nullptr;
    double* sums = nullptr;
    bool satCheck = false;
    int satVar1 = 0, satVar2 = 0, satVar3 = 0;
    bool marked = false;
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
            if (first < 0 || first >= width)
                return i;
            const int end = int(std::min<qint64>(n, from + (qint64(width) - 1 - first) / step + 1));
            const QRgb* px = line + first;
            bool anyMark = false;
            double last = lastSum;
            for (; i < end; ++i, px += step) {
                float value;
                double sum;
                int finished;
                bool mark;
                if (!readOne(*px, x0 + i * step, i, value, sum, finished, mark))
                    break;
                values[i] = value;
                if (sums)
                    sums[i] = sum;
                anyMark |= mark;
                last = sum;
            }
            if (i > from) {
                marked |= anyMark;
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
            if (!e || p != seen) {
                e = cache.find(p);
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

    template <class Runs>
    [[gnu::noinline]] int runLevels(int from, int n, const Runs& runs, bool marking, bool inverted)
    {
        const qint64 first = qint64(x0) + qint64(from) * step + dx;
        if (first < 0 || first >= width)
            return from;
        const int end = int(std::min<qint64>(n, from + (qint64(width) - 1 - first) / step + 1));
        const QRgb* row = line + (qint64(x0) + dx);
        bool anyMark = false;
        const gelpixel::LevelTables::Table* t = nullptr;
        for (const auto& run : runs) {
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
    const unsigned j = unsigned(x - corr.left);
    const double t = j < corr.uSize ? corr.u[j] : double(x - corr.left) / double(corr.right - corr.left);
    const double w = l + d * t;
    if (!(w > gelpixel::LevelTables::kLowest - 1 && w < gelpixel::LevelTables::kHighest + 1))
        return false;
    const int whole = static_cast<int>(w);
    const double f = w - double(whole);
    level = whole + (f >= 0.5 ? 1 : 0) - (f <= -0.5 ? 1 : 0);
    return level >= gelpixel::LevelTables::kLowest && level <= gelpixel::LevelTables::kHighest;
}

} // namespace

bool formGel::PixelReadCache::rowLevels(const gelpixel::RowCorrection& corr, const float* base, int x0, int step,
                                        int from, int n)
{
    levelTables.prepare(base, corr.sumKind);
    levelRuns.clear();
    auto add = [&](int k, int level) {
        if (!levelRuns.empty() && levelRuns.back().level == level && levelRuns.back().end == k)
            levelRuns.back().end = k + 1;
        else
            levelRuns.push_back({k, k + 1, level, nullptr});
    };
    const double l = corr.leftLevel, d = double(corr.rightLevel - corr.leftLevel);
    int k = from;
    const double lo = std::min(l, l + d), hi = std::max(l, l + d);
    if (step == 1 && corr.uSize > 0 && lo > gelpixel::LevelTables::kLowest + 1
        && hi < gelpixel::LevelTables::kHighest - 1) {
        // Within the box (a run of columns) the level only rises or only falls along the
        // row: each run's end is searched for.
        const int first = int(std::clamp<qint64>(qint64(corr.left) - x0, from, n));
        const int end = int(std::clamp<qint64>(qint64(corr.left) + corr.uSize - x0, first, n));
        for (; k < first; ++k) {
            int level;
            if (!columnLevel(corr, x0 + k, l, d, level))
                return false;
            add(k, level);
        }
        const double* u = corr.u + (qint64(x0) - corr.left);
        auto levelAt = [&](int j) {
            const double w = l + d * u[j];
            const int whole = static_cast<int>(w);
            const double f = w - double(whole);
            return whole + int(f >= 0.5) - int(f <= -0.5);
        };
        while (k < end) {
            const int level = levelAt(k);
            int same = k, other = end;  // level at same, another at other (or the end)
            for (int stride = 1;; stride *= 2) {
                const qint64 probe = qint64(k) + stride;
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
            if (!levelRuns.empty() && levelRuns.back().level == level && levelRuns.back().end == k)
                levelRuns.back().end = same + 1;
            else
                levelRuns.push_back({k, same + 1, level, nullptr});
            k = same + 1;
        }
    }
    for (; k < n; ++k) {
        int level;
        if (!columnLevel(corr, x0 + k * step, l, d, level))
            return false;
        add(k, level);
    }
    for (LevelRun& run : levelRuns)
        run.table = levelTables.at(run.level);
    return true;
}

int formGel::IMGetPixelRow(int y, int x0, int x1, float* values, double* sums, int step)
{
    if (step < 1)
        step = 1;
    if (x1 <= x0)
        return 0;
    const int n = int((qint64(x1) - x0 + step - 1) / step);
    try {
        modXY::iTYA = y - modXY::iYA;
        int i = 0;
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

int formGel::ReadRowFast(int y, int x0, int step, int from, int n, float* values, double* sums)
{
    PixelReadCache& rc = readCache_;
    const qint64 key = bmpGetPixel.cacheKey();
    if (key != rc.imageKey) {
        if (bmpGetPixel.isNull() || bmpGetPixel.depth() != 32)
            return from;
        rc.imageKey = key;
        rc.bits = bmpGetPixel.constBits();
        rc.bytesPerLine = bmpGetPixel.bytesPerLine();
        rc.width = bmpGetPixel.width();
        rc.height = bmpGetPixel.height();
    }
    const int colorMode = modSettingsGel::iGelColorMode;
    if (colorMode != 2 && (colorMode != 3 || modXY::iHSBVar1 != 0))
        return from;
    // Picture position of image point x: x + dx.
    const int dx = modGeneral::imScaleLeft + modGeneral::iIMWidthHalf - modXY::iXA;
    const int py = modGeneral::imScaleTop + modGeneral::iIMHeightHalf + (y - modXY::iYA);
    if (unsigned(py) >= unsigned(rc.height))
        return from;
    const QRgb* line = reinterpret_cast<const QRgb*>(rc.bits + rc.bytesPerLine * py);

    // The saturation check, when on, counts along the reads; the read that would warn is left.
    const bool satCheck = modSettingsGel::iGelSatCheck == 2 && modGel::iGelProgressFlag == 10
                          && modGeneral::iWarningTemp10 == 0;
    int satVar1 = iSegSatVar1, satVar2 = iSegSatVar2, satVar3 = 0;
    if (satCheck) {
        if (iGelIndex < 0 || iGelIndex > int(modGel::kGelUB))
            return from;
        const int width = modGel::iGelBoxRight[iGelIndex] - modGel::iGelBoxLeft[iGelIndex];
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
                    corr.level = std::round(iGelBackVar2
                                            + double(by - top)
                                                  * (double(iGelBackVar3 - iGelBackVar2) / double(bottom - top)));
                } else {
                    const double t = double(by - top) / double(bottom - top);
                    corr.leftLevel = float(sBackSubVar1 + double(sBackSubVar3 - sBackSubVar1) * t);
                    corr.rightLevel = float(sBackSubVar2 + double(sBackSubVar4 - sBackSubVar2) * t);
                    setsEdgeLevels = true;
                    const int left = modGel::iGelBoxLeft[b], right = modGel::iGelBoxRight[b];
                    if (right != left) {
                        if (!rc.k4UValid || rc.k4Left != left || rc.k4Right != right) {
                            rc.k4Left = left;
                            rc.k4Right = right;
                            const int m = right > left ? right - left + 1 : 0;
                            rc.k4U.resize(m);
                            for (int k = 0; k < m; ++k)
                                rc.k4U[k] = double(k) / double(right - left);
                            rc.k4UValid = true;
                        }
                        corr.mode = gelpixel::RowCorrection::ColumnLevel;
                        corr.left = left;
                        corr.right = right;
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
    const float* base = gelpixel::GrayBaseTable(gray && inverted, logarithmic);
    const int refHue = modXY::iHSB4A, range = modSettingsGel::iGelHSBRange;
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
    const bool byColumn = corr.mode == gelpixel::RowCorrection::ColumnLevel;
    int i;
    if (!byColumn) {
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
    const Entry* levels = rc.rowValues.levels();
    if (gray && !byColumn) {
        i = row.run(from, n, [&](QRgb p, int, int, float& value, double& sum, int& finished, bool& mark) __attribute__((always_inline)) {
            if (grayWarning && !isGray(p))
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
        if (!satCheck && !grayWarning && sums) {
            i = row.runLevels(from, n, rc.levelRuns, marking, inverted);
        } else {
            const auto& runs = rc.levelRuns;
            std::size_t r = 0;
            i = row.run(from, n, [&](QRgb p, int, int k, float& value, double& sum, int& finished, bool& mark) __attribute__((always_inline)) {
                if (grayWarning && !isGray(p))
                    return false;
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
        i = row.run(from, n, [&](QRgb p, int x, int, float& value, double& sum, int& finished, bool& mark) __attribute__((always_inline)) {
            if (grayWarning && !isGray(p))
                return false;
            const int red = qRed(p);
            corr.applyAs<gelpixel::RowCorrection::ColumnLevel>(base[red], x, value, sum, finished);
            mark = (inverted ? 255 - red : red) >= 254;
            return true;
        });
    } else {
        // The value of an HSB match v before the correction.
        auto baseOf = [&](double v) {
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
            if (v >= 0 && v <= 255 && v == double(int(v))) {
                fresh = levels[int(v)];
            } else {
                corr.apply(baseOf(v), x, fresh.value, fresh.sum, fresh.finished);
                fresh.marked = v >= 254;
            }
            rc.rowValues.fill(p, fresh);
            return rc.rowValues.find(p);
        };
        if (!byColumn && !satCheck && sums) {
            i = row.runColours(from, n, rc.rowValues, miss);
        } else if (!byColumn) {
            QRgb seen = 0;
            const Entry* seenEntry = nullptr;
            i = row.run(from, n, [&](QRgb p, int x, int, float& value, double& sum, int& finished, bool& mark) __attribute__((always_inline)) {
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
            i = row.run(from, n, [&](QRgb p, int x, int, float& value, double& sum, int& finished, bool& mark) __attribute__((always_inline)) {
                const double v = rc.matcher.match(rc.hsb.get(p), refHue, range, divisor);
                corr.applyAs<gelpixel::RowCorrection::ColumnLevel>(baseOf(v), x, value, sum, finished);
                mark = v >= 254;
                return true;
            });
        }
    }
    if (i == from)
        return i;

    // The globals as the last read leaves them.
    const int last = i - 1;
    modXY::iTXA = x0 + last * step - modXY::iXA;
    modXY::iTYA = y - modXY::iYA;
    const QRgb lastPixel = row.lastPixel;
    modXY::cRGBRaw = QColor(qRed(lastPixel), qGreen(lastPixel), qBlue(lastPixel));
    modXY::iRGB4 = qRed(lastPixel);
    modXY::iRGB5 = qGreen(lastPixel);
    modXY::iRGB6 = qBlue(lastPixel);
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
    dGPASum = row.lastSum;
    if (satCheck) {
        iSegSatVar1 = row.satVar1;
        iSegSatVar2 = row.satVar2;
        iSegSatVar3 = satVar3;
    }
    return i;
}

void formGel::IMRGBtoHSB(int r, int g, int b, int target)
{
    const colorhsb::HSB h = colorhsb::RGBtoHSB(r, g, b);
    if (target == 1) {
        modXY::iHSB4A = h.hue;
        modXY::iHSB5A = h.saturation;
        modXY::iHSB6A = h.brightness;
    } else {
        modXY::iHSB4 = h.hue;
        modXY::iHSB5 = h.saturation;
        modXY::iHSB6 = h.brightness;
    }
}

gelpixel::Background formGel::BackgroundState() const
{
    gelpixel::Background bg;
    bg.kind = modGel::iGelBackCorrection;
    bg.suspended = bSetBackgroundFlag;
    bg.level = iGelBackVar1;
    bg.boxReady = iGelBackVar4 == 1;
    if (bg.kind == 3 || bg.kind == 4) {
        const int b = (iGelIndex >= 0 && iGelIndex <= int(modGel::kGelUB)) ? iGelIndex : 0;
        bg.left = modGel::iGelBoxLeft[b];
        bg.top = modGel::iGelBoxTop[b];
        bg.right = modGel::iGelBoxRight[b];
        bg.bottom = modGel::iGelBoxBottom[b];
    }
    bg.edgeTop = iGelBackVar2;
    bg.edgeBottom = iGelBackVar3;
    bg.cornerTL = sBackSubVar1;
    bg.cornerTR = sBackSubVar2;
    bg.cornerBL = sBackSubVar3;
    bg.cornerBR = sBackSubVar4;
    bg.a = modGel::sCalibrateLSQA;
    bg.b = modGel::sCalibrateLSQB;
    bg.c = modGel::sCalibrateLSQC;
    return bg;
}

void formGel::DSBackSubtract()
{
    try {
        const gelpixel::Background bg = BackgroundState();
        const int x = modXY::iXA + modXY::iTXA;
        const int y = modXY::iYA + modXY::iTYA;
        const gelpixel::Corrected c = gelpixel::BackSubtract(modXY::sGPA, x, y, bg);
        if (bg.kind == 4 && bg.boxReady && !bg.suspended && bg.bottom != bg.top) {
            const double t = double(y - bg.top) / double(bg.bottom - bg.top);
            // Levels between two corner values: always finite and in range for a Single.
            sBackSubVar5 = float(sBackSubVar1 + double(sBackSubVar3 - sBackSubVar1) * t);
            sBackSubVar6 = float(sBackSubVar2 + double(sBackSubVar4 - sBackSubVar2) * t);
        }
        modXY::sGPA = float(c.value);
        dGPASum = c.unfloored;
    } catch (...) {
        GuardOptions options;
        options.exitFlag = &iLocalExit;
        options.onCancel = [this] { CloseFormGel(); };
        modGlobalMethods::GuardFailed(QStringLiteral("formGel: DSBackSubtract"), std::current_exception(), options);
    }
}

// ---------------------------------------------------------------- modal step wait

void formGel::DSDigKey()
{
    modGeneral::iKKFlag = 0;
    QPointer<formGel> self(this);
    // Held so that leaving the window during the wait closes it only after we return.
    Busy busy(this);
    App::WaitUntil([&] { return !self || modGeneral::iKKFlag == 1 || modGeneral::iKKFlag == 27; });
}

// ---------------------------------------------------------------- background regions

void formGel::DefineRegionOnce(int kind)
{
    modGel::iGelProgressFlag = 5;
    bSetBackgroundFlag = true;
    App::SetArrowCursor();
    IMMoveWithCrosshair();
    iSegBoxDragType = 0;
    GelMenuOff();
    MenuUpdateEnabled(QStringLiteral("mnuGelExit.Enabled = True"));
    ButtonGelAnalyze()->setEnabled(false);
    GridGelSetup()->setEnabled(false);

    const QString single = QStringLiteral("Draw a Small Rectangle Enclosing a Single Background Region...");
    switch (kind) {
    case 2:
        LabelGelMessageMain()->setText(single);
        iMessageMainHelpFlag = 3;
        if (bTutorialFlag)
            ShowTutorialMessageGel(QStringLiteral("GelSingleBackGround"));
        PanelGelToolsDraw()->LabelGelToolsDrawMessage()->setText(
            QStringLiteral("Single Region Background Subtraction"));
        break;
    case 5:
        LabelGelMessageMain()->setText(single);
        iMessageMainHelpFlag = 4;
        if (bTutorialFlag)
            ShowTutorialMessageGel(QStringLiteral("GelMainMessage"));
        PanelGelToolsDraw()->LabelGelToolsDrawMessage()->setText(QStringLiteral("Calibrate Image Background"));
        break;
    default:
        LabelGelMessageMain()->setText(QStringLiteral("Draw a Small Rectangle Enclosing a Calibration Region.") + CR
                                       + QStringLiteral("Press Enter or Esc after Final Calibration Region is Defined..."));
        iMessageMainHelpFlag = 5;
        if (bTutorialFlag)
            ShowTutorialMessageGel(QStringLiteral("GelMainMessage"));
        PanelGelToolsDraw()->LabelGelToolsDrawMessage()->setText(QStringLiteral("Calibrate Overall Image"));
        break;
    }
    Rectangle* frame = PanelGelToolsDraw()->RectangleLabelGelToolsDrawMessage();
    myBringToFront(frame, PanelGelToolsDraw());
    frame->show();

    DSDigKey();

    modGel::iGelProgressFlag = 0;
    bSetBackgroundFlag = false;
    frame->hide();
    ButtonGelAnalyze()->setEnabled(true);
    GridGelSetup()->setEnabled(true);
    GelMenuOn();
}

void formGel::DSSetBackgroundRegions()
{
    GuardOptions options;
    options.exitFlag = &iLocalExit;
    options.onCancel = [this] { CloseFormGel(); };
    QPointer<formGel> self(this);
    Busy busy(this);
    modGlobalMethods::guard(QStringLiteral("formGel: DSSetBackgroundRegions"), [&] {
        const int kind = modGel::iGelBackCorrection;
        if (kind <= 1 || kind > 7)
            return;
        const int step = std::max(1, modGel::iGelResolution);
        const int b = iGelIndex;

        if (kind == 3) {
            bSetBackgroundFlag = true;
            iGelBackVar4 = 0;
            bool sampled = true;
            for (int edge = 0; edge < 2; ++edge) {
                modXY::iXA = modGel::iGelBoxLeft[b];
                modXY::iYA = edge == 0 ? modGel::iGelBoxTop[b] : modGel::iGelBoxBottom[b];
                modXY::iTXA = 0;
                modXY::iTYA = 0;
                IMView();
                const int left = modXY::iXA, right = modGel::iGelBoxRight[b];
                std::vector<float> values(right > left ? std::size_t((qint64(right) - left + step - 1) / step) : 0);
                const int count = IMGetPixelRow(modXY::iYA, left, right, values.data(), nullptr, step);
                float sum = 0;
                for (int i = 0; i < count; ++i)
                    sum += values[i];
                // The view follows the walk along the edge as it does read by read.
                modXY::iTXA = 0;
                for (int i = 0; i < count; ++i) {
                    modXY::iTXA += step;
                    IMRange();
                }
                // A box without width has no edge samples: it gets no subtraction.
                const int level = count > 0 ? int(myCInt(double(sum) / double(count))) : 0;
                sampled = sampled && count > 0;
                (edge == 0 ? iGelBackVar2 : iGelBackVar3) = level;
            }
            bSetBackgroundFlag = false;
            iGelBackVar4 = sampled ? 1 : 0;
            GelMenuCheck();
            return;
        }
        if (kind == 4) {
            bSetBackgroundFlag = true;
            iGelBackVar4 = 0;
            modXY::iTXA = 0;
            modXY::iTYA = 0;
            const int l = modGel::iGelBoxLeft[b], t = modGel::iGelBoxTop[b], r = modGel::iGelBoxRight[b],
                      bt = modGel::iGelBoxBottom[b];
            const QPoint corners[4] = {{l, t}, {r, t}, {l, bt}, {r, bt}};
            float* values[4] = {&sBackSubVar1, &sBackSubVar2, &sBackSubVar3, &sBackSubVar4};
            for (int i = 0; i < 4; ++i) {
                modXY::iXA = corners[i].x();
                modXY::iYA = corners[i].y();
                IMView();
                IMGetPixel();
                *values[i] = modXY::sGPA;
            }
            modXY::iXA = l;
            modXY::iYA = bt;
            modXY::iTXA = modXY::iTYA = 0;
            IMView();
            bSetBackgroundFlag = false;
            iGelBackVar4 = 1;
            GelMenuCheck();
            return;
        }
        if (kind == 7) {
            GelMenuCheck();
            return;
        }

        // Kept across the wait: the handlers that run inside it change both.
        const QString keptMessage = LabelGelMessageMain()->text();
        const int keptHelp = iMessageMainHelpFlag;
        for (;;) {
            DefineRegionOnce(kind);
            if (!self)
                return;
            LabelGelMessageMain()->setText(keptMessage);
            if (bTutorialFlag)
                ShowTutorialMessageGel(QStringLiteral("GelMainMessage"));
            iMessageMainHelpFlag = keptHelp;
            if (iLocalExit == 1) {
                CloseFormGel();
                return;
            }
            if (kind == 2) {
                if (iGelBackVar1 < 0 || iGelBackVar1 > 255) {
                    MsgBoxKeep(QStringLiteral("Background Error!") + CR + CR
                                   + QStringLiteral("Background Subtraction Canceled..."),
                               16, QStringLiteral("Set Background Subtraction"));
                    iGelBackVar1 = 0;
                }
                break;
            }
            if (kind == 5) {
                const int n = std::clamp(iCalibPixelN, 0, 25);
                const float x = sCalibPixelX[n];
                // A background of 255 would put both calibration points at 255: no line through them.
                if (x < 0 || x >= 255) {
                    MsgBoxKeep(QStringLiteral("Background Error!") + CR + CR
                                   + QStringLiteral("Background Calibration Canceled..."),
                               16, QStringLiteral("Set Background Calibration"));
                    sCalibPixelX[n] = 0;
                    return;
                }
                DSPixelCalibrationLSQ();
                if (QAction* item = mnuGelSaveIntensityCalibrationData())
                    item->setVisible(true);
                bIntensityCalibrationSaveShown = true;
                break;
            }
            // Kind 6: at least two regions of different averages fix a calibration.
            std::set<float> distinct;
            for (int i = 1; i <= std::min(iCalibPixelN, 25); ++i)
                distinct.insert(sCalibPixelX[i]);
            if (iCalibPixelN < 2 || distinct.size() < 2) {
                MsgBoxKeep(QStringLiteral("There must be at least 2 Image Calibration regions defined..."), 64,
                           QStringLiteral("Image Calibration"));
                if (iCalibPixelN >= 25)
                    iCalibPixelN = 0;  // a full set that fixes nothing is started afresh
                continue;
            }
            DSPixelCalibrationLSQ();
            if (QAction* item = mnuGelSaveIntensityCalibrationData())
                item->setVisible(true);
            bIntensityCalibrationSaveShown = true;
            break;
        }
        GelMenuCheck();
    }, options);
}
