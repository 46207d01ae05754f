// Digitize runs through the opened window where the view or the axes are not square with the
// image: a tilted graph calibrated by icons dragged onto its axes, and a crossing jump under
// Stretch to Fit against the same run at actual size.
#include "XYPointsWindowTest.h"
#include "XYTiltedGraph.h"

#include <QLineEdit>
#include <QPainter>
#include <cmath>

#include "digitizer/messages/formXYMessages.h"

namespace {

constexpr double kPi = 3.14159265358979;

std::function<void(QWidget*)> pressOnPage(const char* page, const char* button)
{
    return [page, button](QWidget* w) {
        EXPECT_EQ(modMenuVariables::cMessagePage, QString::fromLatin1(page));
        auto* b = w->findChild<QPushButton*>(QString::fromLatin1(button));
        ASSERT_TRUE(b) << button;
        b->click();
    };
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

        placeAxisIcons(script, w, g);
        EXPECT_NEAR(std::abs(modXY::sThetaDegrees), degrees, 0.1);
        placeLineIcons(w, g);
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
