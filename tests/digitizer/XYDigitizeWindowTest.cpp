// The Digitize command in the opened window on a drawn graph: refused setups, a log-log run
// to the accept page, pause and continue pressed during a run, closing mid-run, and what each
// answer of the accept page does with the points.
#include "formXYTestSupport.h"

#include <QPainter>
#include <QTimer>
#include <cmath>

#include "common/App.h"
#include "common/modOther.h"
#include "digitizer/messages/formXYMessages.h"
#include "graph/formGraph.h"
#include "support/SafetyNet.h"

namespace {

const QChar kCR(13);

// Log-log axes: x 1..1000 over pixels 50..550, y 1..100 over rows 350..50; y = sqrt(x) is the
// straight line row = 350 - 0.45 (column - 50).
double lineRow(double col) { return 350 - 0.45 * (col - 50); }

QString drawGraph(const QString& path)
{
    QImage im(600, 400, QImage::Format_RGB32);
    im.fill(Qt::white);
    QPainter p(&im);
    p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(40, lineRow(40 - 0.5) + 0.5), QPointF(560, lineRow(560 - 0.5) + 0.5));
    p.end();
    EXPECT_TRUE(im.save(path));
    return path;
}

void placeLogLogSetup(int beginX, int endX)
{
    modSettingsXY::iXYScaleType = 4;
    modXY::iXPosXmin = 50, modXY::iYPosXmin = 350;
    modXY::iXPosXmax = 550, modXY::iYPosXmax = 350;
    modXY::iXPosYmin = 50, modXY::iYPosYmin = 350;
    modXY::iXPosYmax = 50, modXY::iYPosYmax = 50;
    modXY::sXValXmin = 1, modXY::sXValXmax = 1000;
    modXY::sYValYmin = 1, modXY::sYValYmax = 100;
    modXY::sXValXminTemp = 1, modXY::sXValXmaxTemp = 1000;
    modXY::sYValYminTemp = 1, modXY::sYValYmaxTemp = 100;
    modXY::sThetaRadians = 0;
    modXY::iXPosColor = 300, modXY::iYPosColor = static_cast<int>(lineRow(300));
    modXY::cForeColor = QColor(0, 0, 0);
    modXY::iXPosULim = 300, modXY::iYPosULim = 10;
    modXY::iXPosLLim = 300, modXY::iYPosLLim = 390;
    modXY::iXPosFlat = 300, modXY::iYPosFlat = static_cast<int>(lineRow(300)) - 6;
    modXY::iXPosBegin = beginX, modXY::iYPosBegin = static_cast<int>(lineRow(beginX));
    modXY::iXPosEnd = endX, modXY::iYPosEnd = static_cast<int>(lineRow(endX));
    modXY::iLineThickness = 2;
    modXY::iDataLineThickness = 3;
    plainRunSettings();
    modXY::iXYResolution = 1;
}

QString pauseCaption() { return QStringLiteral("Pause") + kCR + QStringLiteral("(Switch to Manual Mode)"); }
QString resumeCaption() { return QStringLiteral("Continue") + kCR + QStringLiteral("(Resume Automatic Digitizing)"); }

} // namespace

class XYDigitizeWindowTest : public FormXYTest {};

TEST_F(XYDigitizeWindowTest, IncompleteSetupIsRefusedAndNothingStarts)
{
    formXY* w = openOn(drawGraph(dir.filePath(QStringLiteral("g.png"))));
    const bool addVisible = w->ButtonXYAdd()->isVisible();
    script.answer(1, QStringLiteral("Incomplete Setup"));
    w->ButtonXYDigitize()->click();
    EXPECT_EQ(script.pending(), 0);
    EXPECT_EQ(w->ButtonXYDigitize()->text(), QStringLiteral("Digitize"));
    EXPECT_EQ(w->ButtonXYAdd()->isVisible(), addVisible);
    EXPECT_EQ(modXY::iXYNum, 0);
    EXPECT_FALSE(w->bLogFlag);

    // Line-thickness filter with no measured thickness: the caution, nothing started.
    placeLogLogSetup(60, 540);
    modSettingsXY::iXYGridFilter = 3;
    modXY::iGridLineThickness = 0;
    script.answer(1, QStringLiteral("Grid Line"));
    w->ButtonXYDigitize()->click();
    EXPECT_EQ(script.pending(), 0);
    EXPECT_EQ(modXY::iXYNum, 0);
    EXPECT_EQ(modXY::sXValXmax, 1000.0f);
}

TEST_F(XYDigitizeWindowTest, LogLogRunEndsOnTheAcceptPageWithTheTypedAxisValues)
{
    formXY* w = openOn(drawGraph(dir.filePath(QStringLiteral("g.png"))));
    placeLogLogSetup(60, 540);
    // Values that do not survive a logarithm and back in single precision.
    modXY::sYValYmax = modXY::sYValYmaxTemp = 100.7f;
    for (int speed : {0, 1}) {
        SCOPED_TRACE(speed);
        modSettingsXY::iXYSpeed = speed;
        modXY::iXYNum = 0;
        modXY::iXYNumOld = 0;
        script.onModal(acceptWith(1));
        w->ButtonXYDigitize()->click();
        EXPECT_EQ(script.pending(), 0);
        EXPECT_EQ(modXY::sYValYmax, 100.7f);
        EXPECT_EQ(modXY::sXValXmax, 1000.0f);
        EXPECT_FALSE(w->bLogFlag);
        EXPECT_EQ(w->ButtonXYDigitize()->text(), QStringLiteral("Digitize"));
        EXPECT_EQ(w->iCountXY4, 0);
        EXPECT_TRUE(w->cDefautButton.isEmpty());
        EXPECT_EQ(modXY::iXYNumOld, modXY::iXYNum);
        ASSERT_GE(modXY::iXYNum, 470);
        // Every point back in pixels lies on the drawn line (y = sqrt(x) on log-log axes).
        double worst = 0, sum = 0;
        const double decadesY = std::log10(100.7);
        for (int i = 1; i <= modXY::iXYNum; ++i) {
            const double col = 50 + 500 * std::log10(modXY::sXTT[i]) / 3;
            const double row = 350 - 300 * std::log10(modXY::sYTT[i]) / decadesY;
            const double d = std::abs(row - lineRow(col));
            worst = std::max(worst, d);
            sum += d * d;
        }
        const double rms = std::sqrt(sum / modXY::iXYNum);
        std::printf("[accuracy] window log-log speed %d: %d points, rms %.3f px, max %.2f px\n", speed, modXY::iXYNum,
                    rms, worst);
        EXPECT_LE(worst, 1.5);
        EXPECT_LE(rms, 0.5);
        EXPECT_EQ(w->GridXYData()->rowCount(), modXY::iXYNum);
    }
}

TEST_F(XYDigitizeWindowTest, PauseAndContinuePressedDuringTheRun)
{
    formXY* w = openOn(drawGraph(dir.filePath(QStringLiteral("g.png"))));
    placeLogLogSetup(60, 300);
    modSettingsXY::iXYSpeed = 2;
    QStringList captions;
    int pausedAt = -1;
    // Pressed while the run goes: pause, then (from inside the pause, once it shows) continue.
    // The pause runs inside the press, so the continue comes from a timer of its own.
    QTimer resume;
    resume.setInterval(5);
    QObject::connect(&resume, &QTimer::timeout, w, [&] {
        if (w->iPauseFlag != 1 || w->ButtonXYDigitize()->text() != resumeCaption())
            return;
        resume.stop();
        captions << w->ButtonXYDigitize()->text();
        EXPECT_EQ(modXY::iXYNum, pausedAt); // nothing is stored while paused
        EXPECT_EQ(modSettingsXY::iXYScanModeType, 4);
        w->ButtonXYDigitize()->click();
        captions << w->ButtonXYDigitize()->text();
    });
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, w, [&] {
        if (pausedAt >= 0 || w->iCountXY4 != 1 || modXY::iXYNum < 20)
            return;
        poll.stop();
        captions << w->ButtonXYDigitize()->text();
        pausedAt = modXY::iXYNum;
        resume.start();
        w->ButtonXYDigitize()->click();
    });
    poll.start();
    script.onModal(acceptWith(1));
    w->ButtonXYDigitize()->click();
    EXPECT_EQ(script.pending(), 0);
    ASSERT_EQ(captions.size(), 3);
    EXPECT_EQ(captions[0], pauseCaption());
    EXPECT_EQ(captions[1], resumeCaption());
    EXPECT_EQ(captions[2], pauseCaption());
    EXPECT_GT(pausedAt, 0);
    EXPECT_EQ(w->iPauseFlag, 0);
    EXPECT_EQ(w->iCountXY8, 0);
    EXPECT_EQ(modSettingsXY::iXYScanModeType, 1);
    EXPECT_GE(modXY::iXYNum, 235);
    EXPECT_EQ(w->ButtonXYDigitize()->text(), QStringLiteral("Digitize"));
}

TEST_F(XYDigitizeWindowTest, ClosingDuringTheRunKeepsThePointsAndShowsNothingMore)
{
    formXY* w = openOn(drawGraph(dir.filePath(QStringLiteral("g.png"))));
    placeLogLogSetup(60, 540);
    modXY::sYValYmax = modXY::sYValYmaxTemp = 100.7f;
    modSettingsXY::iXYSpeed = 2;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, w, [&] {
        if (w->iCountXY4 == 1 && modXY::iXYNum >= 20) {
            poll.stop();
            w->CloseFormXY();
        }
    });
    poll.start();
    w->ButtonXYDigitize()->click(); // no accept page, no message: the script would fail on one
    EXPECT_GT(modXY::iXYNum, 0);
    EXPECT_LT(modXY::iXYNum, 470);
    EXPECT_EQ(modXY::sYValYmax, 100.7f);
    EXPECT_TRUE(script.messages().empty());
}

TEST_F(XYDigitizeWindowTest, RunWithoutNewPointsWarnsAndLeavesNoRunState)
{
    formXY* w = openOn(drawGraph(dir.filePath(QStringLiteral("g.png"))));
    placeLogLogSetup(572, 590); // past the drawn line's right end
    modSettingsXY::iXYSpeed = 0;
    script.answer(1, QStringLiteral("No Data Points"));
    w->ButtonXYDigitize()->click();
    EXPECT_EQ(script.pending(), 0);
    EXPECT_EQ(modXY::iXYNum, 0);
    EXPECT_EQ(w->iCountXY4, 0);
    EXPECT_TRUE(w->cDefautButton.isEmpty());
    EXPECT_TRUE(modOther::bMenuXY[25]); // Load Axis Setup is offered again
}

// What the command does with each answer of the accept page, after a run that added points to
// ones kept from before: 1 and 2 keep them (2 goes on to the graphing screen), 3 drops
// exactly the run's points, any other answer leaves them unaccepted.
TEST_F(XYDigitizeWindowTest, EachAcceptAnswerKeepsOrDropsTheRunsPoints)
{
    formXY* w = openOn(drawGraph(dir.filePath(QStringLiteral("g.png"))));
    struct Case {
        int answer, before;
    };
    for (const Case c : {Case{1, 3}, Case{3, 3}, Case{3, 0}, Case{0, 3}, Case{2, 3}}) {
        SCOPED_TRACE(testing::Message() << "answer " << c.answer << " after " << c.before << " points");
        placeLogLogSetup(60, 300);
        modSettingsXY::iXYSpeed = 0;
        modXY::iXYNum = modXY::iXYNumOld = c.before;
        for (int i = 1; i <= c.before; ++i) { // left of the line, so the data stay in x order
            modXY::sXTT[i] = 0.5f + 0.1f * float(i);
            modXY::sYTT[i] = float(10 * i);
        }
        w->DrawDataGrid();
        int graphSawAccepted = -1;
        script.onModal(acceptWith(c.answer));
        if (c.answer == 2) {
            script.onModal([&](QWidget* page) {
                auto* g = qobject_cast<formGraph*>(page);
                ASSERT_TRUE(g);
                graphSawAccepted = modXY::iXYNumOld;
                g->_mnuGraphExitToDigitizingScreen_Action();
            });
        }
        w->ButtonXYDigitize()->click();
        EXPECT_EQ(script.pending(), 0);
        ASSERT_TRUE(App::WaitUntil([w] { return w->isVisible(); }, safetynet::kMs));
        const int run = c.answer == 3 ? 0 : 230; // the run adds some 240 points
        EXPECT_GE(modXY::iXYNum, c.before + run);
        if (c.answer == 3)
            EXPECT_EQ(modXY::iXYNum, c.before);
        for (int i = 1; i <= c.before; ++i)
            EXPECT_EQ(modXY::sYTT[i], float(10 * i)) << i;
        switch (c.answer) {
        case 1:
            EXPECT_EQ(modXY::iXYNumOld, modXY::iXYNum);
            break;
        case 2:
            EXPECT_EQ(graphSawAccepted, modXY::iXYNum);
            EXPECT_EQ(modXY::iXYNumOld, modXY::iXYNum);
            break;
        case 3:
            EXPECT_EQ(modXY::iXYNumOld, c.before);
            // Nothing left: no grid, no Erase button, no Shift tool.
            EXPECT_EQ(w->GridXYData()->isVisible(), c.before > 0);
            EXPECT_EQ(w->ButtonXYErase()->isVisible(), c.before > 0);
            EXPECT_EQ(w->ToolItem(4)->isEnabled(), c.before > 0);
            break;
        default:
            EXPECT_EQ(modXY::iXYNumOld, c.before);
            break;
        }
        if (c.answer != 2) {
            EXPECT_EQ(w->GridXYData()->rowCount(), modXY::iXYNum);
            EXPECT_TRUE(modOther::bMenuXY[25]); // Load Axis Setup is offered again
        }
    }
}
