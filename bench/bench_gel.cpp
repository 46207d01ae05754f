// The gel pixel reader over a 2000 x 2000 box against one plain pass over the
// same pixels, and the gray conversion of a 6000 x 4000 gel against one
// read-write pass over its scan lines.
#include <QApplication>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <vector>

#include "GelBenchMain.h"

#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modSettingsGel.h"
#include "common/modXY.h"
#include "gel/GelPixel.h"
#include "gel/formGel.h"

namespace {

constexpr int kBox = 2000;

// A gel with lanes of gray bands on a slightly noisy background, tinted for HSB.
QImage gel(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(205, 200, 200));
    QPainter p(&img);
    for (int lane = 0; lane < 10; ++lane)
        for (int band = 0; band < 12; ++band)
            p.fillRect(QRect(lane * w / 10 + 20, band * h / 12 + 10, w / 10 - 40, h / 40),
                       QColor(120 + band * 8, 40 + lane * 5, 60));
    p.end();
    quint32 seed = 3;
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; x += 3) {
            seed = seed * 1664525u + 1013904223u;
            const int d = int(seed >> 29);
            line[x] = qRgb(qRed(line[x]) - d, qGreen(line[x]) - d, qBlue(line[x]));
        }
    }
    return img;
}

const QImage& boxImage()
{
    static const QImage img = gel(kBox, kBox);
    return img;
}

// The sums are worked out in functions of their own so that the compiler keeps them
// in a register (a sum handed to DoNotOptimize may stay in memory along the loop).
double plainSum(const QImage& img)
{
    double sum = 0;
    for (int y = 0; y < kBox; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < kBox; ++x)
            sum += 255 - qRed(line[x]);
    }
    return sum;
}

void BM_PlainInvertedRedSum(benchmark::State& state)
{
    const QImage& img = boxImage();
    for (auto _ : state)
        benchmark::DoNotOptimize(plainSum(img));
}

// The 2000 x 2000 box on the window with the settings and levels of a measurement.
void setUpBox(int colorMode, int kind)
{
    formGel* w = formGel::instanceUnopened();
    w->bmpGetPixel = boxImage();
    w->bImageLoaded = true;
    modSettingsGel::iGelColorMode = colorMode;
    modSettingsGel::iGelNegative = 1;
    modSettingsGel::iGelOptical = 1;
    modSettingsGel::iGelHSBRange = 25;
    modSettingsGel::iGelSatCheck = 1;
    modGel::iGelImageColorModeTemp = colorMode;
    modGel::iGelBackCorrection = kind;
    modGel::iGelProgressFlag = 10;
    modGel::iGelBoxLeft[1] = 0;
    modGel::iGelBoxTop[1] = 0;
    modGel::iGelBoxRight[1] = kBox - 1;
    modGel::iGelBoxBottom[1] = kBox - 1;
    modGel::sCalibrateLSQA = -10;
    modGel::sCalibrateLSQB = 1.1f;
    modGel::sCalibrateLSQC = 0.0005f;
    w->iGelIndex = 1;
    w->iGelBackVar4 = 1;
    w->sBackSubVar1 = 10;
    w->sBackSubVar2 = 20;
    w->sBackSubVar3 = 30;
    w->sBackSubVar4 = 40;
    modXY::iHSB4A = 0;
    modXY::iHSBVar1 = 0;
    modXY::iHSBVar2 = 10000;
    modGeneral::iWarningTemp9 = 1;
    modGeneral::iIMWidthHalf = modGeneral::iIMHeightHalf = 94;
    modXY::iXA = modXY::iYA = 0;
    w->IMView();
}

// The window's reader as a measuring loop drives it: the base point and the
// offsets of every sample, then IMGetPixel and the value for the sums.
void readBox(benchmark::State& state, int colorMode, int kind)
{
    formGel* w = formGel::instanceUnopened();
    setUpBox(colorMode, kind);
    for (auto _ : state) {
        double sum = 0;
        for (int y = 0; y < kBox; ++y) {
            modXY::iTYA = y;
            for (int x = 0; x < kBox; ++x) {
                modXY::iTXA = x;
                w->IMGetPixel();
                sum += w->dGPASum;
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    modXY::iTXA = modXY::iTYA = 0;
}

void BM_IMGetPixelGrayKind4(benchmark::State& state) { readBox(state, 2, 4); }
void BM_IMGetPixelHsbKind6(benchmark::State& state) { readBox(state, 3, 6); }

// The same box row by row, as the measuring loops read it. (The row's additions in a
// function of their own: no register keeps a double across the reader's call, and the
// compiler would otherwise keep the sum in memory along the row.)
[[gnu::noinline]] double addRow(double sum, const double* values, int n)
{
    for (int x = 0; x < n; ++x)
        sum += values[x];
    return sum;
}

double rowSum(formGel* w, std::vector<float>& values, std::vector<double>& sums)
{
    double sum = 0;
    for (int y = 0; y < kBox; ++y) {
        w->IMGetPixelRow(y, 0, kBox, values.data(), sums.data());
        sum = addRow(sum, sums.data(), kBox);
    }
    return sum;
}

void readBoxRows(benchmark::State& state, int colorMode, int kind)
{
    formGel* w = formGel::instanceUnopened();
    setUpBox(colorMode, kind);
    std::vector<float> values(kBox);
    std::vector<double> sums(kBox);
    for (auto _ : state)
        benchmark::DoNotOptimize(rowSum(w, values, sums));
    modXY::iTXA = modXY::iTYA = 0;
}

void BM_IMGetPixelRowGrayKind4(benchmark::State& state) { readBoxRows(state, 2, 4); }
void BM_IMGetPixelRowHsbKind6(benchmark::State& state) { readBoxRows(state, 3, 6); }

// The same arithmetic without the window's globals, colour and warnings.
void BM_ReadValueGrayKind4(benchmark::State& state)
{
    const QImage& img = boxImage();
    gelpixel::ReadMode mode;
    gelpixel::Background bg;
    bg.kind = 4;
    bg.boxReady = true;
    bg.right = bg.bottom = kBox - 1;
    bg.cornerTL = 10, bg.cornerTR = 20, bg.cornerBL = 30, bg.cornerBR = 40;
    for (auto _ : state) {
        double sum = 0;
        for (int y = 0; y < kBox; ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            for (int x = 0; x < kBox; ++x)
                sum += gelpixel::ReadValue(line[x], x, y, mode, bg).sum;
        }
        benchmark::DoNotOptimize(sum);
    }
}

constexpr int kW = 6000, kH = 4000;

void BM_ReadWritePass(benchmark::State& state)
{
    QImage img = gel(kW, kH);
    for (auto _ : state) {
        for (int y = 0; y < kH; ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < kW; ++x)
                line[x] = qRgb(qBlue(line[x]), qGreen(line[x]), qRed(line[x]));
        }
        benchmark::ClobberMemory();
    }
}

void BM_GelConvertToGray(benchmark::State& state)
{
    // The same picture each time: every pass does the same work per pixel.
    QImage img = gel(kW, kH);
    for (auto _ : state) {
        gelpixel::ConvertToGray(img);
        benchmark::ClobberMemory();
    }
}

} // namespace

BENCHMARK(BM_PlainInvertedRedSum)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IMGetPixelGrayKind4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IMGetPixelHsbKind6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IMGetPixelRowGrayKind4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IMGetPixelRowHsbKind6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadValueGrayKind4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadWritePass)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GelConvertToGray)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return RunGelBenchmarks(argc, argv); }
