// The gel window with 2000 boxes that the box benchmarks share: a 2000 x 1600 gel of
// 50 lanes by 40 bands, one clone set of 2000 segments drawn by a press and drag.
#pragma once

#include <QApplication>
#include <QPainter>
#include <cstdio>
#include <functional>

#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modOther.h"
#include "common/modSettingsGel.h"
#include "common/modSettingsGeneral.h"
#include "gel/formGel.h"

namespace gelbench {

constexpr int kW = 2000, kH = 1600;
constexpr int kCols = 50, kRows = 40;  // 2000 boxes, 30 x 30 at a 40-pixel pitch

inline const QImage& gelImage()
{
    static const QImage img = [] {
        QImage g(kW, kH, QImage::Format_RGB32);
        g.fill(QColor(225, 225, 225));
        QPainter p(&g);
        for (int lane = 0; lane < kCols; ++lane)
            for (int band = 0; band < kRows; ++band)
                p.fillRect(QRect(lane * 40 + 8, band * 40 + 12, 20, 8),
                           QColor(60 + band * 4, 60 + band * 4, 60 + band * 4));
        return g;
    }();
    return img;
}

inline void flushPaint() { QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest); }

// The gel window in the drawing stage on image, with the look the box benchmarks share and
// then what settings adds (scan mode, clone set, label places).
inline formGel* drawingWindow(const QImage& image, const std::function<void()>& settings)
{
    for (int i = 0; i <= 50; ++i)
        modOther::bMenuGel[i] = true;
    modSettingsGeneral::iWindowState = 0;
    modSettingsGel::iGelViewType = 1;
    modSettingsGel::iGelColorMode = 2;
    modSettingsGel::iGelOptical = 1;
    modSettingsGel::iGelNegative = 1;
    modSettingsGel::iGelBoxColor = 9;
    modSettingsGel::iGelBoxColorHighlight = 12;
    modGeneral::cDigMode = QStringLiteral("G");
    modGel::iGelBackCorrection = 1;
    modGel::iGelDrawMethod = 2;
    settings();
    formGel* w = formGel::instanceUnopened();
    w->tbrGel_Open(w->tbrGel());
    w->SetBounds(40, 30, 1200, 900);
    w->bmpGetPixel = image;
    w->bImageLoaded = true;
    modGeneral::iImageWidth = image.width();
    modGeneral::iImageHeight = image.height();
    w->PanelGelMain()->show();
    w->show();
    w->mnuGelSetMainImageViewMethod(1);
    QApplication::processEvents();
    return w;
}

// A clone set drawn by a press at image point from and a drag to image point to, as the
// user draws it; says so when it does not hold the boxes expected.
inline void drawCloneSet(formGel* w, QPoint from, QPoint to, int expected)
{
    Canvas* pb = w->PictureBoxGelMain();
    const QPoint a = w->ImageToPicture(from.x(), from.y()), b = w->ImageToPicture(to.x(), to.y());
    w->PictureBoxGelMain_MouseMove(pb, a.x(), a.y());
    w->PictureBoxGelMain_MouseDown(pb, a.x(), a.y());
    w->PictureBoxGelMain_MouseDrag(pb, b.x(), b.y());
    w->PictureBoxGelMain_MouseUp(pb, b.x(), b.y());
    QApplication::processEvents();
    if (modGel::iGelNum != expected)
        std::fprintf(stderr, "[bench] clone set has %d boxes\n", modGel::iGelNum);
}

// The gel window in the drawing stage with one clone set of 2000 segments.
inline formGel* boxesWindow()
{
    static formGel* w = nullptr;
    if (w)
        return w;
    w = drawingWindow(gelImage(), [] {
        modSettingsGel::iGelScanMode = 2;
        modSettingsGel::iGelLabelPositions = 3;  // labels beside the boxes, bodies free to grab
        modSettingsGel::iGelCloneSegColNumber = kCols;
        modSettingsGel::iGelCloneSegRowNumber = kRows;
        modSettingsGel::iGelCloneSegHoriz = 40;
        modSettingsGel::iGelCloneSegVert = 40;
    });
    drawCloneSet(w, {5, 5}, {35, 35}, kCols * kRows);
    return w;
}

} // namespace gelbench
