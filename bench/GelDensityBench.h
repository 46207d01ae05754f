// The gel window with its density graph and bottom strip shown at a large size, 2000 peaks
// on the graph and 2000 lane markers on the strip, which the density benchmarks share.
#pragma once

#include <QApplication>

#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modOther.h"
#include "common/modSettingsGel.h"
#include "common/modSettingsGeneral.h"
#include "gel/GelPanels.h"
#include "gel/formGel.h"
#include "gel/formGel_layout.h"

namespace geldensitybench {

// Opens the gel window once, places the density panel and the bottom strip in it, and writes peaks
// and lanes straight into the shape arrays and the globals. Later calls return the same window
// untouched, so benchmarks in one process share whatever state the earlier ones left. The strip's
// rectangles are created and placed last, after the lane boxes, the image size and the graph's
// frame are set.
constexpr int kPeaks = 2000;
constexpr int kImageW = 4000, kImageH = 1000;

// Delivers the pending update requests of all widgets at once, so a repaint can be timed without
// running the rest of the event loop.
inline void flushPaint() { QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest); }

// The gel window with its density graph and bottom strip shown at a large size,
// 2000 peaks on the graph and 2000 lane markers on the strip.
inline formGel* densityWindow()
{
    static formGel* w = nullptr;
    if (w)
        return w;
    for (int i = 0; i <= 50; ++i)
        modOther::bMenuGel[i] = true;
    modSettingsGeneral::iWindowState = 0;
    modSettingsGel::iGelScanMode = 1;
    modSettingsGel::iGelBoxColor = 12;
    modGeneral::cDigMode = QStringLiteral("G");
    w = formGel::instanceUnopened();
    w->SetBounds(40, 30, 1400, 1000);
    w->PanelGelMain()->show();
    w->show();

    PanelDensityMainx* d = w->PanelDensityMain();
    QWidget* dp = d;
    dp->setGeometry(0, 0, 1300, 800);
    gellayout::PlaceDensityMainControls(d, 5, 5);
    dp->show();
    dp->raise();
    // Read only after the controls are placed, since every shape below takes its position from
    // these rectangles.
    const QRect g = d->PictureBoxDensityMain()->geometry();
    const QRect names = d->PictureBoxDensityPeakLabels()->geometry();
    const QRect areas = d->PictureBoxDensityAreaLabels()->geometry();
    d->PictureBoxDensityPeakLabels()->show();
    d->PictureBoxDensityAreaLabels()->show();
    for (int n = 1; n <= kPeaks; ++n) {
        d->CreateDensityShapes(n);
        // Multiplying before dividing spreads the peaks evenly in whole pixels. With a graph 1030
        // wide, peak 1 starts at left + 10, peak 1001 at left + 510 and peak 2000 at left + 1009.
        const int x1 = g.left() + 10 + (n - 1) * (g.width() - 30) / kPeaks;
        const int x2 = x1 + 12;
        // The baselines step down a pixel a peak and start over every 300 peaks, so they begin 40
        // to 339 pixels below the graph's top.
        const int y1 = g.top() + 40 + n % 300, y2 = y1 + 20;
        GelShape& base = d->LineShapeDensityBaseline[size_t(n)];
        base.x1 = x1, base.y1 = y1, base.x2 = x2, base.y2 = y2;
        // Both ends get the same x, which keeps each drag line upright at its end of the baseline.
        d->LineShapeDensityDragVertical1[size_t(n)].x1 = d->LineShapeDensityDragVertical1[size_t(n)].x2 = x1;
        d->LineShapeDensityDragVertical2[size_t(n)].x1 = d->LineShapeDensityDragVertical2[size_t(n)].x2 = x2;
        for (ShapeArray* v : {&d->LineShapeDensityDragVertical1, &d->LineShapeDensityDragVertical2}) {
            (*v)[size_t(n)].y1 = g.top() + 10;
            (*v)[size_t(n)].y2 = g.bottom() - 10;
        }
        d->RectangleShapeDensityDragBox1[size_t(n)].place(x1 - 2, y1 - 2, 5, 5);
        d->RectangleShapeDensityDragBox2[size_t(n)].place(x2 - 2, y2 - 2, 5, 5);
        const QColor colour = n % 2 ? QColor(0, 0, 255) : QColor(0, 128, 0);
        GelShape& name = d->LabelDensityPeakName[size_t(n)];
        name.text = QStringLiteral("L-%1").arg(n);
        // Odd peaks take the upper row and even ones a row 8 pixels lower. Taking off 14, half the
        // label's width, centres it on the peak.
        name.place((x1 + x2) / 2 - 14, names.top() + (n % 2 ? -1 : 7), 28, 12);
        GelShape& area = d->LabelDensityPeakArea[size_t(n)];
        area.text = QString::number(1000 + n);
        area.place((x1 + x2) / 2 - 14, areas.top() + (n % 2 ? -1 : 7), 28, 12);
        for (ShapeArray* a : {&d->LineShapeDensityBaseline, &d->RectangleShapeDensityDragBox1,
                              &d->RectangleShapeDensityDragBox2})
            (*a)[size_t(n)].border = colour;
        name.textColour = area.textColour = colour;
        for (ShapeArray* a : {&d->LineShapeDensityBaseline, &d->LineShapeDensityDragVertical1,
                              &d->LineShapeDensityDragVertical2, &d->RectangleShapeDensityDragBox1,
                              &d->RectangleShapeDensityDragBox2, &d->LabelDensityPeakName, &d->LabelDensityPeakArea})
            (*a)[size_t(n)].visible = true;
    }
    // Set only when shapes 1 to 2000 exist; peaks count from 1, not 0.
    w->iPeakCount = kPeaks;

    // 2000 lanes, 2 pixels apart, over a 4000 x 1000 image, on a 1000 x 100 strip.
    PanelDensityBottomx* b = w->PanelDensityBottom();
    QWidget* bp = b;
    bp->setGeometry(0, 820, 1000, 100);
    b->PictureBoxDensityBottom()->setGeometry(0, 0, 1000, 100);
    bp->show();
    bp->raise();
    modGeneral::iImageWidth = kImageW;
    modGeneral::iImageHeight = kImageH;
    modGel::iGelNum = kPeaks;
    for (int j = 1; j <= kPeaks; ++j) {
        // Lane 1 covers columns 0 to 2 and lane 2000 columns 3998 to 4000, so the lanes fill the
        // image's width exactly.
        modGel::iGelBoxLeft[j] = 2 * j - 2;
        modGel::iGelBoxRight[j] = 2 * j;
        modGel::iGelBoxTop[j] = 10 + j % 50;
        modGel::iGelBoxBottom[j] = 900;
    }
    // Lane 1 of the density stage, its graph's frame as a drawn profile leaves it: one
    // profile unit a pixel.
    modGel::iGelProgressFlag = 20;
    modGel::cSegName[1] = QStringLiteral("L");
    w->iSegBoxIndex = 1;
    // The frame is the graph less a margin on both sides, and its size serves as the value range
    // too. A graph 1000 wide with margins of 20 gives 960 for both.
    w->iDensityGraphWidth = g.width() - 2 * w->iDensityGraphMarginX;
    w->iDensityGraphHeight = g.height() - 2 * w->iDensityGraphMarginY;
    w->sGelXmin = 0;
    w->sGelXdif = float(w->iDensityGraphWidth);
    w->sGelYmin = 0;
    w->sGelYmax = w->sGelYdif = float(w->iDensityGraphHeight);
    b->CreateDensityBottomRectangles();
    b->PlaceDensityBottomRectangles(1000);
    // Handles the show and layout events here, so they are not left to the first timed pass.
    QApplication::processEvents();
    return w;
}

} // namespace geldensitybench
