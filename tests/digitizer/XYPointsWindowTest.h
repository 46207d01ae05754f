// Fixture for the point store and point editing in the opened digitizing window: a
// generated chart at one view pixel per image pixel, axes set directly, and events
// delivered as the platform delivers them.
#pragma once

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include "common/modSettingsXY.h"
#include "common/modXY.h"
#include "digitizer/PanelXYCurrentValuesx.h"
#include "digitizer/XYCalibration.h"
#include "formXYTestSupport.h"

class XYPointsWindowTest : public FormXYTest {
protected:
    // A W x H chart in the given mode, single-pixel red marks, one view pixel per image pixel.
    formXY* openChart(int mode = 9, int type = 4, int W = 400, int H = 300)
    {
        modSettingsXY::iXYPointSize = 1;
        modSettingsXY::iXYPointColor = 12;
        modSettingsXY::iXYSpeed = 2;
        modSettingsXY::iXYAutoIncrements = 0;
        w = openOn(graphImage(QStringLiteral("chart.png"), W, H), mode, type);
        w->mnuXYSetMainImageViewMethod(100);
        return w;
    }

    // X axis icons at columns 50 and 350 of row 250, Y axis icons at rows 250 and 50 of
    // column 50, with the values as typed; the tilt turns the X axis about the X min icon.
    void axes(float x0, float x1, float y0, float y1, int scale = 1, float theta = 0)
    {
        modSettingsXY::iXYScaleType = scale;
        modXY::iXPosXmin = 50;
        modXY::iYPosXmin = 250;
        modXY::iXPosXmax = 350;
        modXY::iYPosXmax = 250;
        modXY::iXPosYmin = 50;
        modXY::iYPosYmin = 250;
        modXY::iXPosYmax = 50;
        modXY::iYPosYmax = 50;
        modXY::sXValXmin = modXY::sXValXminTemp = x0;
        modXY::sXValXmax = modXY::sXValXmaxTemp = x1;
        modXY::sYValYmin = modXY::sYValYminTemp = y0;
        modXY::sYValYmax = modXY::sYValYmaxTemp = y1;
        modXY::sThetaRadians = theta;
        w->bLogFlag = false;
        w->DSSetDrawVariables();
    }

    // Stores the point at image pixel (x, y) by hand, as a manual request does.
    void storeAt(int x, int y)
    {
        modGeneral::imVX = x;
        modGeneral::imVY = y;
        w->DSStorePoint(x, y, formXY::XYStorer::Manual);
    }

    QRgb viewPixel(int x, int y) const { return w->gphPersist.render(QRect(x, y, 1, 1)).pixel(0, 0); }

    static void mouse(QWidget* target, QEvent::Type type, Qt::MouseButton b, QPoint at)
    {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(b);
        QMouseEvent e(type, QPointF(at), target->mapToGlobal(QPointF(at)), b, held, Qt::NoModifier);
        QApplication::sendEvent(target, &e);
    }
    static void key(QWidget* target, int k, const QString& text = {})
    {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier, text);
        QApplication::sendEvent(target, &release);
    }

    formXY* w = nullptr;
};
