// Digitize runs through the opened window where the view or the axes are not square with the
// image: a tilted graph calibrated by icons dragged onto its axes, and a crossing jump under
// Stretch to Fit against the same run at actual size.
#include "XYPointsWindowTest.h"

#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "app/formInputBox.h"
#include "digitizer/XYSetupChecks.h"
#include "digitizer/XYSetupIcons.h"
#include "digitizer/messages/formXYMessages.h"

namespace {

constexpr double kPi = 3.14159265358979;

void leftMouse(QWidget* w, QEvent::Type type, QPoint at)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    const Qt::MouseButton b = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), b, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Picks the icon up, drags it until its hot spot stands on image pixel (px, py) and drops it.
void dragIcon(formXY* w, Canvas* icon, const ModGlobalStructures::PointStructure& hot, int px, int py)
{
    const QRect pic = rootRect(w->Client(), w->PictureBoxXYMain());
    const QPoint edge(int(xyicons::CanvasEdge(pic.left(), w->iShiftPixelX, px, modGeneral::iImageWidth,
                                              modGeneral::iPanelWidth, hot.X)),
                      int(xyicons::CanvasEdge(pic.top(), w->iShiftPixelY, py, modGeneral::iImageHeight,
                                              modGeneral::iPanelHeight, hot.Y)));
    const QPoint grab(5, 5);
    leftMouse(icon, QEvent::MouseButtonPress, grab);
    leftMouse(icon, QEvent::MouseMove, grab + edge - rootRect(w->Client(), icon).topLeft());
    leftMouse(icon, QEvent::MouseButtonRelease, grab);
}

std::function<void(QWidget*)> axisValue(const QString& text)
{
    return [text](QWidget* page) {
        auto* box = qobject_cast<formInputBox*>(page);
        ASSERT_TRUE(box);
        box->TextBoxInputBox()->setText(text);
        box->ButtonInputBoxOK()->click();
    };
}

std::function<void(QWidget*)> pressOnPage(const char* page, const char* button)
{
    return [page, button](QWidget* w) {
        EXPECT_EQ(modMenuVariables::cMessagePage, QString::fromLatin1(page));
        auto* b = w->findChild<QPushButton*>(QString::fromLatin1(button));
        ASSERT_TRUE(b) << button;
        b->click();
    };
}

struct ThicknessPaceZero {
    ThicknessPaceZero() { xysetup::SetThicknessPaceMs(0); }
    ~ThicknessPaceZero() { xysetup::SetThicknessPaceMs(10); }
};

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

QString tiltedImage(const QString& path, const TiltedGraph& g)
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

} // namespace

class XYDigitizeTiltWindowTest : public XYPointsWindowTest {};

TEST_F(XYDigitizeTiltWindowTest, TiltedGraphCalibratedByTheIconsIsDigitizedWithinOnePercent)
{
    ThicknessPaceZero pace;
    for (double degrees : {1.0, 1.5}) {
        SCOPED_TRACE(degrees);
        const TiltedGraph g{degrees * kPi / 180};
        w = openOn(tiltedImage(dir.filePath(QStringLiteral("tilt.png")), g), 1, 1);
        w->mnuXYSetMainImageViewMethod(100);
        modSettingsXY::iXYColorType = 1;
        modSettingsXY::iXYGridFilter = 1;
        modSettingsXY::iXYScaleType = 1;
        modSettingsXY::iXYLineDirection = 1;
        modSettingsXY::iXYLineSide = 1;
        modSettingsXY::iXYPointMethod = 1;
        modSettingsXY::iXYSpeed = 0;
        modXY::iXYResolution = 1;
        modXY::iXYNum = modXY::iXYNumOld = 0;

        // The axis icons on the turned axes, each with its value typed.
        script.onModal(axisValue(QStringLiteral("10")))
            .onModal(axisValue(QStringLiteral("0")))
            .onModal(axisValue(QStringLiteral("0")))
            .onModal(axisValue(QStringLiteral("100")));
        const QPoint xmax = g.pixel(10, 0), origin = g.pixel(0, 0), ymax = g.pixel(0, 100);
        dragIcon(w, w->IconXmax(), w->ptHotSpotIconXmax, xmax.x(), xmax.y());
        dragIcon(w, w->IconXmin(), w->ptHotSpotIconXmin, origin.x(), origin.y());
        dragIcon(w, w->IconYmin(), w->ptHotSpotIconYmin, origin.x(), origin.y());
        dragIcon(w, w->IconYmax(), w->ptHotSpotIconYmax, ymax.x(), ymax.y());
        EXPECT_NEAR(std::abs(modXY::sThetaDegrees), degrees, 0.1);
        // The line's colour at the top of its first hump, the Flat icon just above it, the
        // search band, and Begin and End on the line.
        const double peak = kPi / 1.2;
        const QPoint top = g.pixel(peak, TiltedGraph::curve(peak)), begin = g.pixel(0.5, TiltedGraph::curve(0.5)),
                     end = g.pixel(9.5, TiltedGraph::curve(9.5));
        dragIcon(w, w->IconColor(), w->ptHotSpotIconColor, top.x(), top.y());
        dragIcon(w, w->IconFlat(), w->ptHotSpotIconFlat, top.x(), top.y() - 4);
        dragIcon(w, w->IconULim(), w->ptHotSpotIconULim, 350, 30);
        dragIcon(w, w->IconLLim(), w->ptHotSpotIconLLim, 350, 480);
        dragIcon(w, w->IconBegin(), w->ptHotSpotIconBegin, begin.x(), begin.y());
        dragIcon(w, w->IconEnd(), w->ptHotSpotIconEnd, end.x(), end.y());
        EXPECT_EQ(script.pending(), 0);

        // The tilt page: the values are corrected for the turn.
        script.onModal(pressOnPage("XYTilt", "ButtonXYTiltCorrect")).onModal(acceptWith(1));
        w->ButtonXYDigitize()->click();
        EXPECT_EQ(script.pending(), 0);
        ASSERT_GT(modXY::iXYNum, 450);
        double worst = 0, sum = 0;
        for (int i = 1; i <= modXY::iXYNum; ++i) {
            const double x = modXY::sXTT[i], y = modXY::sYTT[i];
            EXPECT_GE(x, 0.4);
            EXPECT_LE(x, 9.6);
            const double d = std::abs(y - TiltedGraph::curve(x));
            worst = std::max(worst, d);
            sum += d * d;
        }
        const double rms = std::sqrt(sum / modXY::iXYNum);
        std::printf("[accuracy] window, tilted %.1f deg, icons dragged: %d points, rms %.3f, max %.3f (y range 100)\n",
                    degrees, modXY::iXYNum, rms, worst);
        EXPECT_LE(worst, 1.0); // 1 % of the y range
        EXPECT_GE(modXY::sXTT[modXY::iXYNum], 9.3);
        w->close();
        waitGone();
    }
}

namespace {
// A gentle line (row 900 - 0.2 (column - 100)) crossed by a steep one.
double gentleRow(double col) { return 900 - 0.2 * (col - 100); }

QString crossingImage(const QString& path)
{
    QImage im(1800, 1200, QImage::Format_RGB32);
    im.fill(Qt::white);
    QPainter p(&im);
    p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(80, gentleRow(80) + 0.5), QPointF(1750, gentleRow(1750) + 0.5));
    p.drawLine(QPointF(860, 300), QPointF(1060, 1150));
    p.end();
    EXPECT_TRUE(im.save(path));
    return path;
}
} // namespace

TEST_F(XYDigitizeTiltWindowTest, CrossingJumpUnderStretchToFitMatchesActualSize)
{
    w = openOn(crossingImage(dir.filePath(QStringLiteral("cross.png"))), 2, 1);
    std::vector<std::vector<QPointF>> runs;
    for (int view : {100, -1}) {
        SCOPED_TRACE(view);
        w->mnuXYSetMainImageViewMethod(view);
        axes(0, 300, 0, 200); // x = column - 50, y = 250 - row
        modSettingsXY::iXYMultiLine = 3;
        plainRunSettings();
        modSettingsXY::iXYSpeed = 0;
        modXY::cForeColor = QColor(0, 0, 0);
        modXY::iXPosColor = 400, modXY::iYPosColor = static_cast<int>(gentleRow(400));
        modXY::iXPosFlat = 400, modXY::iYPosFlat = static_cast<int>(gentleRow(400)) - 5;
        modXY::iXPosULim = 900, modXY::iYPosULim = 20;
        modXY::iXPosLLim = 900, modXY::iYPosLLim = 1180;
        modXY::iXPosBegin = 150, modXY::iYPosBegin = static_cast<int>(gentleRow(150));
        modXY::iXPosEnd = 1700, modXY::iYPosEnd = static_cast<int>(gentleRow(1700));
        modXY::iXYResolution = 1;
        modXY::iXYNum = modXY::iXYNumOld = 0;
        if (view == -1) // fitted into the panel: three image columns share one view column
            ASSERT_LT(modGeneral::iPanelWidth * 3, modGeneral::iImageWidth);
        script.onModal(acceptWith(1));
        w->ButtonXYDigitize()->click();
        EXPECT_EQ(script.pending(), 0);
        std::vector<QPointF> pts;
        for (int i = 1; i <= modXY::iXYNum; ++i)
            pts.emplace_back(modXY::sXTT[i] + 50, 250 - modXY::sYTT[i]);
        ASSERT_GT(pts.size(), 1200u);
        // Along the gentle line through the crossing to the End column.
        double worst = 0;
        for (const QPointF& p : pts)
            worst = std::max(worst, std::abs(p.y() - gentleRow(p.x())));
        // One jump, across the crossing at column 961, along the slope taken from image positions.
        std::vector<std::pair<double, double>> gaps;
        for (size_t i = 1; i < pts.size(); ++i)
            if (pts[i].x() - pts[i - 1].x() > 1.5)
                gaps.emplace_back(pts[i - 1].x(), pts[i].x());
        ASSERT_EQ(gaps.size(), 1u);
        EXPECT_LT(gaps[0].first, 961);
        EXPECT_GT(gaps[0].second, 961);
        EXPECT_NEAR(modXY::sTemp6, -1.0 / 3, 1e-4); // one row in the last three columns
        EXPECT_LE(worst, 1.5);
        EXPECT_GE(pts.back().x(), 1690);
        runs.push_back(std::move(pts));
    }
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0], runs[1]);
}
