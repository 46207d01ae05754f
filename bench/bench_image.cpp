// Graph image loading against the bare decoder, the colour-type test, and the
// main-picture redraw of a zoomed view, on a 6000 x 4000 chart.
#include <QApplication>
#include <QFile>
#include <QScrollBar>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "BenchChart.h"
#include "BenchMain.h"
#include "ResidentMemory.h"
#include <cmath>
#include <cstring>

#include "BenchUi.h"
#include "image/ImageDecode.h"
#include "image/ImagePixels.h"
#include "image/ImageView.h"
#include "digitizer/formXY.h"
#include "common/modGeneral.h"
#include "common/modSettingsXY.h"

namespace {

using benchchart::chart;
using benchchart::kH;
using benchchart::kW;

struct Files {
    QTemporaryDir dir;
    QString png, tiff;
    QImage image;
    Files()
    {
        image = chart();
        png = dir.filePath(QStringLiteral("chart.png"));
        tiff = dir.filePath(QStringLiteral("chart.tif"));
        image.save(png, "PNG");
        image.save(tiff, "TIFF");
    }
};

Files& files()
{
    static Files f;
    return f;
}

void decoderOnly(benchmark::State& state, const QString& path, const char* format)
{
    QImageReader::setAllocationLimit(imgdecode::kAllocationLimitMB);
    for (auto _ : state) {
        QImageReader reader(path, format);
        QImage img = reader.read();
        benchmark::DoNotOptimize(img.constBits());
    }
}

void loader(benchmark::State& state, const QString& path)
{
    for (auto _ : state) {
        imgdecode::Result r = imgdecode::ReadImageFile(path);
        benchmark::DoNotOptimize(r.image.constBits());
    }
}

void BM_DecodePng(benchmark::State& s) { decoderOnly(s, files().png, "png"); }
void BM_LoadPng(benchmark::State& s) { loader(s, files().png); }
void BM_DecodeTiff(benchmark::State& s) { decoderOnly(s, files().tiff, "tiff"); }
void BM_LoadTiff(benchmark::State& s) { loader(s, files().tiff); }

// A GEM IMG of 8000 x 8000 in runs, every line written out (no line repeats): black and
// white runs, a pattern run and a few literal bytes per line.
QByteArray gemRuns()
{
    constexpr int w = 8000, h = 8000;
    QByteArray d;
    auto word = [&](int v) {
        d.append(char(v >> 8));
        d.append(char(v & 0xFF));
    };
    for (int v : {1, 8, 1, 2, 85, 85, w, h})
        word(v);
    for (int y = 0; y < h; ++y) {
        int left = w / 8;
        for (int k = 0; left > 0; ++k) {
            const int n = std::min(left, 20 + (y + 7 * k) % 100);
            switch (k % 4) {
            case 0: d.append(char(0x80 | std::min(n, 127))); left -= std::min(n, 127); break;
            case 1: d.append(char(std::min(n, 127))); left -= std::min(n, 127); break;
            case 2: d.append(char(0)); d.append(char(std::min(n / 2, 255))); d.append("\x0F\xF0", 2); left -= 2 * std::min(n / 2, 255); break;
            default: {
                const int m = std::min(left, 8);
                d.append(char(0x80)); d.append(char(m));
                for (int i = 0; i < m; ++i) d.append(char(0x5A + i));
                left -= m;
            }
            }
        }
    }
    return d;
}

void BM_DecodeGemRuns(benchmark::State& state)
{
    static const QByteArray data = gemRuns();
    for (auto _ : state) {
        QString error;
        QImage img = imgdecode::DecodeGemImg(data, nullptr, nullptr, &error);
        if (img.isNull())
            state.SkipWithError(qPrintable(error));
        benchmark::DoNotOptimize(img.constBits());
    }
}

// The yardstick: a picture of the same size allocated and every byte of it written once.
void BM_MemsetGemPixels(benchmark::State& state)
{
    for (auto _ : state) {
        QImage img(8000, 8000, QImage::Format_RGB32);
        std::memset(img.bits(), 0xFF, size_t(img.sizeInBytes()));
        benchmark::DoNotOptimize(img.constBits());
    }
}

// Peak memory of loading the 6000 x 4000 chart, over the picture's own bytes. The figure
// takes the place of the time (manual time, in "ms"), so the runner weighs it against its
// baseline like any other.
void BM_LoadPeakMemoryRatio(benchmark::State& state)
{
    const QString& path = files().png;
    imgdecode::ReadImageFile(path); // libraries loaded, file cached
    double worst = 0;
    for (auto _ : state) {
        if (!residentmemory::ResetPeak()) {
            state.SkipWithError("peak memory cannot be reset here");
            break;
        }
        const long before = residentmemory::StatusKB("VmRSS:");
        imgdecode::Result r = imgdecode::ReadImageFile(path);
        const long peak = residentmemory::StatusKB("VmHWM:");
        const double ratio = double(peak - before) * 1024.0 / double(r.image.sizeInBytes());
        worst = std::max(worst, ratio);
        state.SetIterationTime(ratio / 1000.0);
        benchmark::DoNotOptimize(r.image.constBits());
    }
    state.SetLabel(QStringLiteral("peak %1 x the picture's %2 MB")
                       .arg(worst, 0, 'f', 3)
                       .arg(double(kW) * kH * 4 / 1e6, 0, 'f', 0)
                       .toStdString());
}

void BM_ColourTypeFullPass(benchmark::State& state)
{
    // Worst case: a gray picture, where no colour pixel ends the pass early.
    QImage gray = files().image.copy();
    imagepixels::ConvertToGray(gray);
    for (auto _ : state)
        benchmark::DoNotOptimize(imagepixels::TestColorType(gray));
}

void BM_ConvertToGray(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QImage img = files().image.copy();
        state.ResumeTiming();
        imagepixels::ConvertToGray(img);
        benchmark::DoNotOptimize(img.constBits());
    }
}

// One repaint of what a 583 x 510 viewport shows of the view picture at a view
// type, scrolled a step further each time (a scroll or crosshair move).
void redraw(benchmark::State& state, int zoom)
{
    const QImage& raw = files().image;
    imageview::ViewPicture view;
    const int fitW = 598, fitH = imageview::R(598.0 * kH / kW);
    view.create(QSize(fitW * zoom, fitH * zoom));
    view.drawImage(&raw);
    QImage screen(583, 510, QImage::Format_ARGB32_Premultiplied);
    // A reduced view makes its averaged copy on the first paint; the redraws that follow are timed.
    benchmark::DoNotOptimize(view.reducedCopy().constBits());
    int step = 0;
    for (auto _ : state) {
        const int x = (step * 37) % std::max(1, view.width() - 583);
        const int y = (step * 23) % std::max(1, view.height() - 510);
        ++step;
        QPainter p(&screen);
        p.translate(-x, -y);
        view.paint(p, QRect(x, y, 583, 510));
        p.end();
        benchmark::DoNotOptimize(screen.constBits());
    }
}

void BM_RedrawFit(benchmark::State& s) { redraw(s, 1); }

// The fitted view drawn straight from the raw image, one nearest pixel per view
// pixel (how the view was drawn before reductions were averaged): the yardstick
// for BM_RedrawFit.
void BM_RedrawFitNearestPixel(benchmark::State& state)
{
    const QImage& raw = files().image;
    const int fitW = 598, fitH = imageview::R(598.0 * kH / kW);
    QImage screen(583, 510, QImage::Format_ARGB32_Premultiplied);
    const double kx = double(kW) / fitW, ky = double(kH) / fitH;
    int step = 0;
    for (auto _ : state) {
        const int x = (step * 37) % std::max(1, fitW - 583);
        const int y = 0;
        ++step;
        const QRect area(x, y, 583, std::min(510, fitH));
        QPainter p(&screen);
        p.translate(-x, -y);
        p.setClipRect(area);
        const QRectF source(std::floor(area.left() * kx), 0, std::ceil(area.width() * kx), std::ceil(area.height() * ky));
        p.drawImage(QRectF(source.left() / kx, 0, source.width() / kx, source.height() / ky), raw, source);
        p.end();
        benchmark::DoNotOptimize(screen.constBits());
    }
}

// Making the fitted view's reduced copy, against one smooth QImage::scaled of the raw image.
void BM_ReducedCopyFit(benchmark::State& state)
{
    const QImage& raw = files().image;
    const QSize fit(598, imageview::R(598.0 * kH / kW));
    for (auto _ : state) {
        imageview::ViewPicture view;
        view.create(fit);
        view.drawImage(&raw);
        benchmark::DoNotOptimize(view.reducedCopy().constBits());
    }
}

void BM_ScaledSmoothFit(benchmark::State& state)
{
    const QImage& raw = files().image;
    const QSize fit(598, imageview::R(598.0 * kH / kW));
    for (auto _ : state) {
        QImage small = raw.scaled(fit, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        benchmark::DoNotOptimize(small.constBits());
    }
}
void BM_RedrawZoom8(benchmark::State& s) { redraw(s, 8); }

// The window itself at zoom 8: a full PBDrawMain, and a scroll step with the
// repaint it causes.
formXY* zoomedWindow()
{
    static formXY* w = nullptr;
    if (w)
        return w;
    // Opened as a new job: the chooser (answered by BenchUi) hands over the chart.
    modGeneral::cDigMode = QStringLiteral("D");
    w = formXY::instance();
    w->bmpGetPixel = files().image;
    w->bImageLoaded = true;
    modGeneral::iImageWidth = kW;
    modGeneral::iImageHeight = kH;
    modSettingsXY::iXYViewType = 1;
    modSettingsXY::iXYPointSize = 3;
    modSettingsXY::iXYColorType = 3;
    modGeneral::imVX = kW / 2;
    modGeneral::imVY = kH / 2;
    w->show();
    w->mnuXYSetMainImageViewMethod(8);
    QApplication::processEvents();
    return w;
}

void BM_PBDrawMainZoom8(benchmark::State& state)
{
    formXY* w = zoomedWindow();
    for (auto _ : state) {
        w->PBDrawMain();
        w->PictureBoxXYMain()->repaint();
    }
    state.counters["pictureW"] = w->PictureBoxXYMain()->width();
}

void BM_ScrollStepZoom8(benchmark::State& state)
{
    formXY* w = zoomedWindow();
    QScrollBar* bar = w->ScrollBarHorizontal();
    int step = 0;
    for (auto _ : state) {
        bar->setValue((step += 97) % bar->maximum());
        w->PictureBoxXYMain()->repaint();
    }
}

void BM_CrosshairMoveZoom8(benchmark::State& state)
{
    formXY* w = zoomedWindow();
    int step = 0;
    for (auto _ : state) {
        modGeneral::imVX = kW / 2 + (++step % 20);
        w->IMMoveWithCrosshair();
        QApplication::processEvents();
    }
}

} // namespace

BENCHMARK(BM_PBDrawMainZoom8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollStepZoom8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CrosshairMoveZoom8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodePng)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_LoadPng)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_DecodeTiff)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_LoadTiff)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_DecodeGemRuns)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemsetGemPixels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadPeakMemoryRatio)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_ColourTypeFullPass)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertToGray)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawFit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawZoom8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawFitNearestPixel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReducedCopyFit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScaledSmoothFit)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QtBench bench(argc, argv);
    // Opening the digitizing window opens the main window and its pages: nobody is there to answer.
    BenchUi user(files().png);
    return bench.run();
}
