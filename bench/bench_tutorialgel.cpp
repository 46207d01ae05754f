// Show Me drawing one box on the segments sample gel without its pauses, at the fitted
// and the 8x view: the pointer's 100 steps with the growing rectangle and the paints
// they leave, against repainting the pointer and the rectangle's part of the picture
// once for each step.
#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <benchmark/benchmark.h>

#include "GelBenchMain.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modOther.h"
#include "common/modSettingsGel.h"
#include "gel/GelSamples.h"
#include "gel/GelShapes.h"
#include "gel/formGel.h"
#include "startup/formFloating.h"

namespace {

formGel* window(int viewType)
{
    static formGel* w = nullptr;
    if (!w) {
        const gelsamples::Sample& s = gelsamples::kSamples[1];
        for (int i = 0; i <= 50; ++i)
            modOther::bMenuGel[i] = true;
        modGeneral::cDigMode = QStringLiteral("G");
        modOther::iGelDemoImage = 2;
        // The sample's presets, so its boxes have targets.
        modSettingsGel::iGelScanMode = 2;
        modSettingsGel::iGelNegative = 2;
        modGel::iGelBackCorrection = 2;
        modSettingsGel::iGelBackCorrectionSegment = 2;
        modGel::iGelDrawMethod = 1;
        modSettingsGel::iGelDrawMethodSegment = 1;
        modSettingsGel::iGelColorMode = 2;
        modSettingsGel::iGelViewType = 1;
        w = formGel::instanceUnopened();
        w->tbrGel_Open(w->tbrGel());
        w->SetBounds(40, 30, 1200, 900);
        w->bmpGetPixel = QImage(QStringLiteral(ZIDEZOZ_SOURCE_DIR "/data/Sample Images/") + QString::fromLatin1(s.fileName))
                             .convertToFormat(QImage::Format_RGB32);
        w->bImageLoaded = true;
        modGeneral::iImageWidth = w->bmpGetPixel.width();
        modGeneral::iImageHeight = w->bmpGetPixel.height();
        w->PanelGelMain()->show();
        w->show();
        formFloating::iShowMePauseMs = 0;
    }
    if (modSettingsGel::iGelViewType != viewType || viewType == 1) {
        // The view on the box Show Me draws.
        const gelsamples::Box& b = gelsamples::kSamples[1].boxes[1];
        modGeneral::imVX = (b.left + b.right) / 2;
        modGeneral::imVY = (b.top + b.bottom) / 2;
        w->mnuGelSetMainImageViewMethod(viewType);
        QApplication::processEvents();
    }
    return w;
}

// The tutorial at box 2 of the sample, its corners found for the current view.
formFloating* ready()
{
    formFloating* t = formFloating::instance();
    t->FindTutorialActionLocationsGel(2);
    return t;
}

void drawBox(benchmark::State& state, int viewType)
{
    formGel* w = window(viewType);
    formFloating* t = ready();
    if (t->iTutorialEndX == 0 || t->iTutorialEndY == 0) {
        state.SkipWithError("the sample's box 2 has no target");
        return;
    }
    const QRect box(QPoint(int(t->iTutorialBeginX), int(t->iTutorialBeginY)),
                    QPoint(int(t->iTutorialEndX), int(t->iTutorialEndY)));
    // The view scrolled to the box's start corner.
    w->ScrollBarHorizontal()->setValue(box.left() - 40);
    w->ScrollBarVertical()->setValue(box.top() - 40);
    QApplication::processEvents();
    if (!w->VisiblePictureRect().intersects(box)) {
        state.SkipWithError("the box lies outside the view");
        return;
    }
    for (auto _ : state) {
        t->MoveSetupIconActionGel(2);
        QApplication::processEvents();
    }
    formFloating::HideGelShowMeDrawing(w);
    QApplication::processEvents();
    state.counters["steps"] = double(formFloating::GelShowMeBoxSteps(modOther::iGelDemoImage));
}

// The reference: the pointer and the whole box's part of the picture painted at once,
// once a step.
void repaintBaseline(benchmark::State& state, int viewType)
{
    formGel* w = window(viewType);
    formFloating* t = ready();
    const qint64 n = formFloating::GelShowMeBoxSteps(modOther::iGelDemoImage);
    QWidget* pointer = w->ImageDemoMouseCursor();
    GelShape* r = w->RectangleShapeTutorial2();
    r->place(int(t->iTutorialBeginX), int(t->iTutorialBeginY), int(t->iTutorialEndX - t->iTutorialBeginX),
             int(t->iTutorialEndY - t->iTutorialBeginY));
    r->visible = true;
    pointer->show();
    const QRect box = GelShapeBounds(*r);
    w->ScrollBarHorizontal()->setValue(box.left() - 40);
    w->ScrollBarVertical()->setValue(box.top() - 40);
    QApplication::processEvents();
    for (auto _ : state) {
        for (qint64 i = 0; i < n; ++i) {
            pointer->repaint();
            w->PictureBoxGelMain()->repaint(box);
        }
    }
    formFloating::HideGelShowMeDrawing(w);
    QApplication::processEvents();
    state.counters["steps"] = double(n);
}

void BM_ShowMeGelBoxFit(benchmark::State& s) { drawBox(s, 1); }
void BM_ShowMeGelBoxFitBaseline(benchmark::State& s) { repaintBaseline(s, 1); }
void BM_ShowMeGelBoxZoom8(benchmark::State& s) { drawBox(s, 8); }
void BM_ShowMeGelBoxZoom8Baseline(benchmark::State& s) { repaintBaseline(s, 8); }

} // namespace

BENCHMARK(BM_ShowMeGelBoxFit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowMeGelBoxFitBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowMeGelBoxZoom8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowMeGelBoxZoom8Baseline)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return RunGelBenchmarks(argc, argv); }
