// Whole Digitize runs in the opened window on graphs drawn with known data: a cyclic loop,
// bar graphs of the three bar types through the conversion page, and an error inside the command.
#include "formXYTestSupport.h"

#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <cmath>
#include <stdexcept>

#include "common/UiSeam.h"
#include "digitizer/messages/PanelXYBarx.h"
#include "digitizer/messages/formXYMessages.h"

namespace {

constexpr double kPi = 3.14159265358979;

// Linear axes: x 0..10 over columns 50..550, y 0..10 over rows 350..50.
double colOf(double x) { return 50 + 50 * x; }
double rowOf(double y) { return 350 - 30 * y; }

void placeLinearSetup(int beginX, int beginY, int endX, int endY, int colourX, int colourY)
{
    modSettingsXY::iXYScaleType = 1;
    modXY::iXPosXmin = 50, modXY::iYPosXmin = 350;
    modXY::iXPosXmax = 550, modXY::iYPosXmax = 350;
    modXY::iXPosYmin = 50, modXY::iYPosYmin = 350;
    modXY::iXPosYmax = 50, modXY::iYPosYmax = 50;
    modXY::sXValXmin = 0, modXY::sXValXmax = 10;
    modXY::sYValYmin = 0, modXY::sYValYmax = 10;
    modXY::sXValXminTemp = 0, modXY::sXValXmaxTemp = 10;
    modXY::sYValYminTemp = 0, modXY::sYValYmaxTemp = 10;
    modXY::sThetaRadians = 0;
    modXY::iXPosColor = colourX, modXY::iYPosColor = colourY;
    modXY::cForeColor = QColor(0, 0, 0);
    modXY::iXPosULim = 300, modXY::iYPosULim = 10;
    modXY::iXPosLLim = 300, modXY::iYPosLLim = 390;
    modXY::iXPosFlat = 300, modXY::iYPosFlat = 30;
    modXY::iXPosBegin = beginX, modXY::iYPosBegin = beginY;
    modXY::iXPosEnd = endX, modXY::iYPosEnd = endY;
    modXY::iLineThickness = 2;
    modXY::iDataLineThickness = 3;
    plainRunSettings();
    modSettingsXY::iXYSpeed = 1;
    modXY::iXYResolution = 1;
}

// A lens-shaped loop (a hysteresis-like cyclic graph) between columns 100 and 500.
double lensUp(double col) { return 200 - 80 * std::sin(kPi * (col - 100) / 400); }
double lensLo(double col) { return 200 + 80 * std::sin(kPi * (col - 100) / 400); }

QString drawLens(const QString& path)
{
    QImage im(600, 400, QImage::Format_RGB32);
    im.fill(Qt::white);
    QPainter p(&im);
    p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::FlatCap));
    for (auto f : {lensUp, lensLo}) {
        QPainterPath path;
        path.moveTo(100, f(100) + 0.5);
        for (double c = 100; c <= 500; c += 0.25)
            path.lineTo(c, f(c) + 0.5);
        p.drawPath(path);
    }
    p.end();
    EXPECT_TRUE(im.save(path));
    return path;
}

// Filled bars centred on x = 1..9 (31 columns wide) whose free ends lie on the rows of
// known values. Upward bars stand on a base line along y = 0, downward bars hang from one
// along y = 10, and up-and-down bars grow both ways from one along y = 5.
enum class Bars { Up = 1, Down = 2, UpAndDown = 3 };

const double kBarValues[3][9] = {
    {2, 5, 3, 8, 6, 4, 7, 1, 9},
    {8, 5, 7, 2, 4, 6, 3, 9, 1},
    {7, 2, 9, 4, 8, 1, 6, 3, 10},
};

double barValue(Bars kind, int k) { return kBarValues[static_cast<int>(kind) - 1][k - 1]; }

// The base line's rows.
int baseRow(Bars kind) { return kind == Bars::Up ? 349 : kind == Bars::Down ? 49 : 199; }

QString drawBars(const QString& path, Bars kind)
{
    QImage im(600, 400, QImage::Format_RGB32);
    im.fill(Qt::white);
    QPainter p(&im);
    const int base = baseRow(kind);
    p.fillRect(30, base, 540, 3, Qt::black);
    for (int k = 1; k <= 9; ++k) {
        // The bar's end row is the row of its value, whole rows here.
        const int end = static_cast<int>(rowOf(barValue(kind, k)));
        const int left = static_cast<int>(colOf(k)) - 15;
        if (end < base)
            p.fillRect(left, end, 31, base + 3 - end, Qt::black);
        else
            p.fillRect(left, base, 31, end + 1 - base, Qt::black);
    }
    p.end();
    EXPECT_TRUE(im.save(path));
    return path;
}

// The scripted user, except that one message box fails inside the system.
class FailingUi : public ScriptedUi {
public:
    QString failOn;
    int message(const QString& text, int code, const QString& title) override
    {
        if (!failOn.isEmpty() && title == failOn) {
            failOn.clear();
            throw std::runtime_error("injected failure");
        }
        return ScriptedUi::message(text, code, title);
    }
};

} // namespace

class XYDigitizeModesWindowTest : public FormXYTest {};

TEST_F(XYDigitizeModesWindowTest, CyclicRunGoesOutOnTheUpperBranchAndBackOnTheLower)
{
    formXY* w = openOn(drawLens(dir.filePath(QStringLiteral("lens.png"))));
    placeLinearSetup(120, static_cast<int>(lensUp(120)), 496, static_cast<int>(lensUp(496)), 300,
                     static_cast<int>(lensUp(300)));
    modSettingsXY::iXYScanModeValue = 3;
    modSettingsXY::iXYCyclicReverse = 1;
    script.onModal(acceptWith(1));
    w->ButtonXYDigitize()->click();
    EXPECT_EQ(script.pending(), 0);
    EXPECT_TRUE(script.messages().empty());
    EXPECT_EQ(w->ButtonXYDigitize()->text(), QStringLiteral("Digitize"));
    // The turn back past the Begin column leaves direction and side as they started.
    EXPECT_EQ(modSettingsXY::iXYLineDirection, 1);
    EXPECT_EQ(modSettingsXY::iXYLineSide, 1);
    ASSERT_GT(modXY::iXYNum, 600);
    int upper = 0, lower = 0;
    double worst = 0;
    bool backwards = false; // once on the lower branch, x only falls
    for (int i = 1; i <= modXY::iXYNum; ++i) {
        const double col = colOf(modXY::sXTT[i]);
        const double row = rowOf(modXY::sYTT[i]);
        ASSERT_GE(col, 99);
        ASSERT_LE(col, 501);
        const double dUp = std::abs(row - lensUp(col)), dLo = std::abs(row - lensLo(col));
        const bool onUpper = dUp <= dLo;
        worst = std::max(worst, std::min(dUp, dLo));
        if (onUpper && !backwards) {
            ++upper;
        } else {
            if (!onUpper)
                backwards = true;
            ++lower;
            // Away from the turn-around point the way back only goes left.
            if (i > 1 && backwards && !onUpper && col < 480)
                EXPECT_LE(modXY::sXTT[i], modXY::sXTT[i - 1] + 1e-4f) << i;
        }
    }
    EXPECT_LE(worst, 3.0);
    EXPECT_GT(upper, 300);
    EXPECT_GT(lower, 300);
    // It stops once past the Begin column on the way back.
    EXPECT_LE(colOf(modXY::sXTT[modXY::iXYNum]), 121);
    EXPECT_GE(colOf(modXY::sXTT[modXY::iXYNum]), 110);
}

// A bar's value is its free end: the run takes each bar's first row, not the row outside it,
// for each of the three bar types.
struct BarCase {
    Bars kind;
    int pointMethod, side;
};

class XYBarGraphRunTest : public FormXYTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(XYBarGraphRunTest, GivesEachBarItsValueWithinHalfAPixel)
{
    const BarCase c = GetParam();
    formXY* w = openOn(drawBars(dir.filePath(QStringLiteral("bars.png")), c.kind));
    const int base = baseRow(c.kind);
    const int begin = c.side == 1 ? base : base + 2;
    placeLinearSetup(40, begin, 560, begin, 45, base + 1);
    modSettingsXY::iXYScanModeValue = 4;
    modSettingsXY::iXYPointMethod = c.pointMethod;
    modSettingsXY::iXYLineSide = c.side;
    modXY::iYPosDivider = base + 1;
    modXY::iLineThickness = 0; // bar graphs are followed without the thickness correction
    // The conversion page: one value per bar, x from 1 to 9 in steps of 1, no rounding.
    script.onModal([&](QWidget* page) {
        EXPECT_EQ(modMenuVariables::cMessagePage, QStringLiteral("XYBar"));
        auto* m = qobject_cast<formXYMessages*>(page);
        ASSERT_NE(m, nullptr);
        PanelXYBarx* bar = m->PanelXYBar();
        const char* values[6] = {"1", "9", "1", "1", "1", "1"};
        for (int k = 1; k <= 6; ++k)
            bar->TextBoxXYBar(k)->setText(QString::fromLatin1(values[k - 1]));
        bar->ButtonXYBarOK()->click();
    });
    script.answer(6, QStringLiteral("Accept these 9 Bar Graph Conversion data points?"));
    script.onModal(acceptWith(1));
    w->ButtonXYDigitize()->click();
    EXPECT_EQ(script.pending(), 0);
    ASSERT_EQ(modXY::iXYNum, 9);
    EXPECT_EQ(modXY::iXYNumOld, 9);
    const double halfPixel = 0.5 / 30; // 30 rows per unit of y
    for (int k = 1; k <= 9; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(modXY::sXTT[k], k, 0.03);
        EXPECT_NEAR(modXY::sYTT[k], barValue(c.kind, k), halfPixel);
    }
    EXPECT_EQ(w->GridXYData()->rowCount(), 9);
}

INSTANTIATE_TEST_SUITE_P(BarTypes, XYBarGraphRunTest,
                         ::testing::Values(BarCase{Bars::Up, 1, 1}, BarCase{Bars::Down, 1, 2},
                                           BarCase{Bars::UpAndDown, 2, 1}),
                         [](const ::testing::TestParamInfo<BarCase>& i) {
                             return std::string(i.param.kind == Bars::Up     ? "Upward"
                                                : i.param.kind == Bars::Down ? "Downward"
                                                                             : "UpAndDown");
                         });

TEST_F(XYDigitizeModesWindowTest, FailureInsideTheCommandIsReportedOnceAndLeavesNoRunState)
{
    // The log-log graph of a straight line; the run starts past its end, so the command ends
    // on its "No Data Points" warning, which here fails.
    QImage im(600, 400, QImage::Format_RGB32);
    im.fill(Qt::white);
    {
        QPainter p(&im);
        p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(40, 200.5), QPointF(560, 200.5));
    }
    const QString path = dir.filePath(QStringLiteral("flat.png"));
    ASSERT_TRUE(im.save(path));
    formXY* w = openOn(path);

    // Declared first so that it runs last: the fixture's script answers again.
    struct Back {
        ScriptedUi* s;
        ~Back() { ui::setResponder(s); }
    } back{&script};
    FailingUi failing;
    placeLinearSetup(572, 200, 590, 200, 300, 200);
    modSettingsXY::iXYScaleType = 4;
    modXY::sXValXmin = modXY::sXValXminTemp = 1, modXY::sXValXmax = modXY::sXValXmaxTemp = 1000;
    modXY::sYValYmin = modXY::sYValYminTemp = 1, modXY::sYValYmax = modXY::sYValYmaxTemp = 100;
    failing.failOn = QStringLiteral("No Data Points");
    failing.answer(1); // the error report, answered OK: the window stays
    w->ButtonXYDigitize()->click();
    EXPECT_EQ(failing.pending(), 0);
    int reports = 0;
    for (const auto& m : failing.messages())
        if ((m.title + m.text).contains(QStringLiteral("ButtonXYDigitize_Click")))
            ++reports;
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(failing.messages().size(), 1u);

    // Nothing of the run is left: typed axis values, run flags, buttons, setup icons.
    EXPECT_EQ(modXY::sXValXmax, 1000.0f);
    EXPECT_EQ(modXY::sYValYmax, 100.0f);
    EXPECT_EQ(modXY::sXValXmin, 1.0f);
    EXPECT_FALSE(w->bLogFlag);
    EXPECT_EQ(w->iCountXY4, 0);
    EXPECT_EQ(w->iAutoExitFlag, 0);
    EXPECT_TRUE(w->cDefautButton.isEmpty());
    EXPECT_EQ(w->ButtonXYDigitize()->text(), QStringLiteral("Digitize"));
    EXPECT_TRUE(w->ButtonXYDigitize()->isEnabled());
    EXPECT_TRUE(w->IconColor()->isEnabled());
    EXPECT_TRUE(w->IconULim()->isEnabled());
    EXPECT_TRUE(w->isVisible());

    // The next run works as if nothing had happened.
    ui::setResponder(&script);
    placeLinearSetup(60, 200, 540, 200, 300, 200);
    modSettingsXY::iXYScaleType = 4;
    modXY::sXValXmin = modXY::sXValXminTemp = 1, modXY::sXValXmax = modXY::sXValXmaxTemp = 1000;
    modXY::sYValYmin = modXY::sYValYminTemp = 1, modXY::sYValYmax = modXY::sYValYmaxTemp = 100;
    script.onModal(acceptWith(1));
    w->ButtonXYDigitize()->click();
    EXPECT_EQ(script.pending(), 0);
    EXPECT_GT(modXY::iXYNum, 400);
    EXPECT_EQ(modXY::sXValXmax, 1000.0f);
    for (int i = 1; i <= modXY::iXYNum; i += 50)
        EXPECT_NEAR(modXY::sYTT[i], 10.0, 0.2); // row 200 of a 1..100 log axis over rows 350..50
}
