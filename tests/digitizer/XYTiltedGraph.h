// A graph turned by a small angle about its origin, drawn as a scan of a tilted page, and
// the user's hands on the digitizing window: setup icons dragged onto image pixels and the
// axis values typed into the prompts the drops raise.
#pragma once

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

#include "app/formInputBox.h"
#include "common/modGeneral.h"
#include "digitizer/XYSetupChecks.h"
#include "digitizer/XYSetupIcons.h"
#include "digitizer/formXY.h"
#include "widgets/Controls.h"

// A graph turned by theta about its origin (80, 440): x 0..10 over 550 pixels along the
// x axis, y 0..100 over 350 pixels along the y axis, square to it.
struct TiltedGraph {
    double theta;
    QPointF at(double x, double y) const
    {
        const double u = 55 * x, v = 3.5 * y;
        return {80 + u * std::cos(theta) + v * std::sin(theta), 440 + u * std::sin(theta) - v * std::cos(theta)};
    }
    QPoint pixel(double x, double y) const
    {
        const QPointF p = at(x, y);
        return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
    }
    static double curve(double x) { return 50 + 25 * std::sin(0.6 * x); }
};

// The curve of g, 3 pixels wide, on a white 700 x 500 image saved at path.
inline QString tiltedImage(const QString& path, const TiltedGraph& g)
{
    QImage im(700, 500, QImage::Format_RGB32);
    im.fill(Qt::white);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::FlatCap));
    QPainterPath line;
    line.moveTo(g.at(0.2, TiltedGraph::curve(0.2)));
    for (double x = 0.2; x <= 9.8; x += 0.01)
        line.lineTo(g.at(x, TiltedGraph::curve(x)));
    p.drawPath(line);
    p.end();
    EXPECT_TRUE(im.save(path));
    return path;
}

// The line-thickness measurement without its pace between rows, for as long as it lives.
struct ThicknessPaceZero {
    ThicknessPaceZero() { xysetup::SetThicknessPaceMs(0); }
    ~ThicknessPaceZero() { xysetup::SetThicknessPaceMs(10); }
};

inline void leftMouse(QWidget* w, QEvent::Type type, QPoint at)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    const Qt::MouseButton b = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), b, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Picks the icon up and drags it until its hot spot stands on the view point of image pixel
// (px, py), still holding it.
inline void pickIcon(formXY* w, Canvas* icon, const ModGlobalStructures::PointStructure& hot, int px, int py)
{
    const QRect pic = rootRect(w->Client(), w->PictureBoxXYMain());
    const QPoint edge(int(xyicons::CanvasEdge(pic.left(), w->iShiftPixelX, px, modGeneral::iImageWidth,
                                              modGeneral::iPanelWidth, hot.X)),
                      int(xyicons::CanvasEdge(pic.top(), w->iShiftPixelY, py, modGeneral::iImageHeight,
                                              modGeneral::iPanelHeight, hot.Y)));
    const QPoint grab(5, 5);
    leftMouse(icon, QEvent::MouseButtonPress, grab);
    leftMouse(icon, QEvent::MouseMove, grab + edge - rootRect(w->Client(), icon).topLeft());
}

// The same, then dropped.
inline void dragIcon(formXY* w, Canvas* icon, const ModGlobalStructures::PointStructure& hot, int px, int py)
{
    pickIcon(w, icon, hot, px, py);
    leftMouse(icon, QEvent::MouseButtonRelease, QPoint(5, 5));
}

// The value prompt of the next axis drop is answered with text.
inline std::function<void(QWidget*)> axisValue(const QString& text)
{
    return [text](QWidget* page) {
        auto* box = qobject_cast<formInputBox*>(page);
        ASSERT_TRUE(box);
        box->TextBoxInputBox()->setText(text);
        box->ButtonInputBoxOK()->click();
    };
}

// The four axis icons dropped on g's turned axes, the prompts their drops raise scripted
// with the values 10, 0, 0 and 100.
template <class Script>
void placeAxisIcons(Script& script, formXY* w, const TiltedGraph& g)
{
    script.onModal(axisValue(QStringLiteral("10")))
        .onModal(axisValue(QStringLiteral("0")))
        .onModal(axisValue(QStringLiteral("0")))
        .onModal(axisValue(QStringLiteral("100")));
    const QPoint xmax = g.pixel(10, 0), origin = g.pixel(0, 0), ymax = g.pixel(0, 100);
    dragIcon(w, w->IconXmax(), w->ptHotSpotIconXmax, xmax.x(), xmax.y());
    dragIcon(w, w->IconXmin(), w->ptHotSpotIconXmin, origin.x(), origin.y());
    dragIcon(w, w->IconYmin(), w->ptHotSpotIconYmin, origin.x(), origin.y());
    dragIcon(w, w->IconYmax(), w->ptHotSpotIconYmax, ymax.x(), ymax.y());
}

// The line's colour at the top of its first hump, the Flat icon just above it, the search
// band, and Begin and End on the line.
inline void placeLineIcons(formXY* w, const TiltedGraph& g)
{
    const double peak = 3.14159265358979 / 1.2;
    const QPoint top = g.pixel(peak, TiltedGraph::curve(peak)), begin = g.pixel(0.5, TiltedGraph::curve(0.5)),
                 end = g.pixel(9.5, TiltedGraph::curve(9.5));
    dragIcon(w, w->IconColor(), w->ptHotSpotIconColor, top.x(), top.y());
    dragIcon(w, w->IconFlat(), w->ptHotSpotIconFlat, top.x(), top.y() - 4);
    dragIcon(w, w->IconULim(), w->ptHotSpotIconULim, 350, 30);
    dragIcon(w, w->IconLLim(), w->ptHotSpotIconLLim, 350, 480);
    dragIcon(w, w->IconBegin(), w->ptHotSpotIconBegin, begin.x(), begin.y());
    dragIcon(w, w->IconEnd(), w->ptHotSpotIconEnd, end.x(), end.y());
}
