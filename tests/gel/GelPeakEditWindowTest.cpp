// Editing a lane's peaks in the gel window on generated three-lane gels: edits that survive
// stepping between lanes and the profile export; Undo and the step from the first lane back
// to drawing boxes; Add and Delete answered by presses, Esc, Return, a second press and a
// close during their wait; one baseline for all peaks; the grab, the drag and its readout.
#include <QFile>
#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>
#include <cmath>

#include "GelDensityStageTest.h"
#include "app/formInputBox.h"
#include "app/formMain.h"
#include "common/modMenuVariables.h"
#include "gel/GelPanels.h"
#include "gel/messages/formGelMessages.h"
#include "gel/messages/PanelGelDensityAutoFindx.h"
#include "resources/Pictures.h"

using namespace geldensitygels;

namespace {

const std::vector<std::vector<GaussBand>> kBands = {
    {{60, 4, 900}, {120, 4, 1200}, {185, 4, 800}},
    {{70, 4, 1000}, {130, 3, 600}, {190, 4, 1400}},
    {{100, 5, 1500}},
};

struct Ends {
    int x1, y1, x2, y2;
    bool operator==(const Ends&) const = default;
};

} // namespace

class GelPeakEditWindowTest : public GelDensityStageTest {
protected:
    void SetUp() override
    {
        GelDensityStageTest::SetUp();
        modSettingsGel::iGelProfileColor3 = 14;
    }
    formGel* analyze(int lanes = 3)
    {
        return GelDensityStageTest::analyze(gaussianGel(kBands, [](int) { return 20.0; }), lanes, true);
    }

    static PanelDensityMainx* graph(formGel* w) { return w->PanelDensityMain(); }
    static QPoint origin(formGel* w) { return graph(w)->PictureBoxDensityMain()->pos(); }
    static std::vector<Ends> lines(formGel* w)
    {
        std::vector<Ends> out;
        for (int i = 1; i <= w->iPeakCount; ++i) {
            const GelShape& l = graph(w)->LineShapeDensityBaseline[size_t(i)];
            out.push_back({l.x1, l.y1, l.x2, l.y2});
        }
        return out;
    }
    // Canvas x of peak i's ends.
    static int cx1(formGel* w, int i) { return graph(w)->LineShapeDensityBaseline[size_t(i)].x1 - origin(w).x(); }
    static int cx2(formGel* w, int i) { return graph(w)->LineShapeDensityBaseline[size_t(i)].x2 - origin(w).x(); }

    // A press and release on the density graph at canvas (x, y).
    static void press(formGel* w, int x, int y, bool contextual = false)
    {
        w->iMouseButton = contextual ? 2 : 1;
        w->PictureBoxDensityMain_MouseDownMethod(x, y);
        w->PictureBoxDensityMain_MouseUpMethod(x, y);
    }
    // Runs act once the command's click wait is running.
    static void during(std::function<void(formGel*)> act)
    {
        QTimer::singleShot(0, [act = std::move(act)] {
            if (formGel::exists() && formGel::instance()->iDensityClickFlag == 1)
                act(formGel::instance());
        });
    }
    static void key(formGel* w, int code) { w->Event_KeyDown(QString(QChar(code))); }

    // Add with a press at canvas (x, y).
    static void add(formGel* w, int x, int y)
    {
        during([x, y](formGel* g) { press(g, x, y); });
        w->ButtonDensityAdd_ClickMethod();
    }
    static void remove(formGel* w, int x, int y, bool contextual = false)
    {
        during([x, y, contextual](formGel* g) { press(g, x, y, contextual); });
        w->ButtonDensityDelete_ClickMethod();
    }
    // A lane of peaks made by Add at canvas x, after every found peak was deleted.
    static void peaksAt(formGel* w, std::initializer_list<int> xs, int y = 100)
    {
        if (w->iPeakCount > 0)
            remove(w, 50, 50, true);
        ASSERT_EQ(w->iPeakCount, 0);
        for (int x : xs)
            add(w, x, y);
    }
    static void expectToolbarBack(formGel* w)
    {
        PanelGelToolsDensityx* t = w->PanelGelToolsDensity();
        for (QWidget* b : std::initializer_list<QWidget*>{t->ButtonDensityQuantify(), t->ButtonDensityStep(),
                                                         t->ButtonDensityAdd(), t->ButtonDensityDelete(),
                                                         t->ButtonDensityFind(), t->ButtonDensityHelp()})
            EXPECT_TRUE(b->isEnabled());
        EXPECT_EQ(w->iDensityClickFlag, 0);
        EXPECT_EQ(modGeneral::iKKFlag, 0);
        EXPECT_TRUE(w->PanelGelMessageMain()->isHidden());
        EXPECT_FALSE(static_cast<QWidget*>(w->PanelDensityBottom())->isHidden());
    }
    static QColor colour(int index) { return formMain::myQBColor(index); }
};

TEST_F(GelPeakEditWindowTest, EditsOnLane2SurviveSteppingAndTheExportWritesItsProfile)
{
    formGel* w = analyze();
    const int n1 = w->iPeakCount;
    ASSERT_GE(n1, 2);
    const auto lane1 = lines(w);
    w->ButtonDensityQuantify_ClickMethod();
    w->ButtonDensityQuantify_ClickMethod();
    ASSERT_EQ(w->iSegBoxIndex, 2);
    EXPECT_EQ(w->iPeakIndex, n1);
    const int n2 = w->iPeakCount;
    ASSERT_GE(n2, 2);
    // Grab the left end of peak 1: highlighted whole, the dividers darker.
    PanelDensityMainx* d = graph(w);
    const GelShape& b1 = d->LineShapeDensityBaseline[1];
    const QPoint o = origin(w);
    w->iMouseButton = 1;
    w->PictureBoxDensityMain_MouseDownMethod(b1.x1 - o.x() + 2, b1.y1 - o.y() - 1);
    EXPECT_EQ(w->cDensityDragVar, QStringLiteral("11"));
    EXPECT_EQ(b1.border, colour(14));
    EXPECT_EQ(d->RectangleShapeDensityDragBox2[1].fill, colour(14));
    EXPECT_EQ(d->LineShapeDensityDragVertical1[1].border, QColor(169, 169, 169));
    EXPECT_EQ(w->PanelDensitySide()->LabelDensitySide[1].textColour, colour(14));
    EXPECT_EQ(d->LineShapeDensityBaseline[2].border, colour(13));
    // Drag it 6 pixels right and 15 up: the end follows, the readout shows both ends.
    const int toX = b1.x1 - o.x() + 6, toY = b1.y1 - o.y() - 15;
    w->PictureBoxDensityMain_MouseMoveMethod(toX, toY);
    EXPECT_EQ(b1.x1, toX + o.x());
    EXPECT_EQ(b1.y1, toY + o.y());
    EXPECT_EQ(d->RectangleShapeDensityDragBox1[1].left, b1.x1 - 3);  // centred: 5 * 0.5 rounds to 3
    EXPECT_EQ(w->ButtonGelAnalyze()->text(),
              gelpeaks::Readout(w->DensityFrame(), {b1.x1 - o.x(), b1.y1 - o.y(), b1.x2 - o.x(), b1.y2 - o.y()}));
    EXPECT_TRUE(w->ButtonGelAnalyze()->text().startsWith(QLatin1Char('(')));
    // Off the plot area to the left: refused, the end stays.
    w->PictureBoxDensityMain_MouseMoveMethod(w->iDensityGraphMarginX - 1, toY);
    EXPECT_EQ(b1.x1, toX + o.x());
    // With the contextual button held nothing moves.
    w->iMouseButton = 2;
    w->PictureBoxDensityMain_MouseMoveMethod(toX + 2, toY);
    EXPECT_EQ(b1.x1, toX + o.x());
    w->PictureBoxDensityMain_MouseUpMethod(toX, toY);
    EXPECT_TRUE(w->cDensityDragVar.isEmpty());
    EXPECT_EQ(b1.border, colour(12));
    EXPECT_EQ(d->LineShapeDensityDragVertical1[1].border, QColor(200, 200, 200));
    EXPECT_EQ(w->ButtonGelAnalyze()->text(), QStringLiteral("Lane:B"));
    // Delete the last peak with a press inside its span.
    remove(w, (cx1(w, n2) + cx2(w, n2)) / 2, 100);
    ASSERT_EQ(w->iPeakCount, n2 - 1);
    const auto edited = lines(w);
    // Step back to lane 1: restored as it was left.
    w->ButtonDensityStep_ClickMethod();
    EXPECT_EQ(w->iSegBoxIndex, 1);
    EXPECT_EQ(w->iPeakIndex, 0);
    EXPECT_EQ(w->iPeakCount, n1);
    EXPECT_EQ(lines(w), lane1);
    EXPECT_EQ(d->LabelDensityPeakName[2].text, QStringLiteral("A-2"));
    // And forward to lane 2 again: its edits are back.
    w->ButtonDensityQuantify_ClickMethod();
    w->ButtonDensityQuantify_ClickMethod();
    ASSERT_EQ(w->iSegBoxIndex, 2);
    EXPECT_EQ(lines(w), edited);
    EXPECT_EQ(modGel::iDensityNumPeak[2], n2 - 1);
    // Export: the earlier data set is set aside and back afterwards; the file holds lane 2.
    modXY::iXYNum = 3;
    for (int i = 1; i <= 3; ++i)
        modXY::sXTT[i] = float(i), modXY::sYTT[i] = float(10 * i);
    modGeneral::sPolarVar[7] = 1;
    const QString path = dir.filePath(QStringLiteral("lane2.txt"));
    int seen = -1;
    script.onModal([&seen](QWidget*) { seen = modXY::iXYNum; }).saveFile(path);
    w->ButtonDensitySaveXY_ClickMethod();
    EXPECT_EQ(seen, w->iDensityLaneN[2]);
    EXPECT_EQ(modXY::iXYNum, 3);
    EXPECT_EQ(modXY::sYTT[2], 20.0f);
    EXPECT_EQ(modGeneral::sPolarVar[7], 1.0f);
    EXPECT_EQ(modMenuVariables::cSavePage, QStringLiteral("SaveGelDensity"));
}

TEST_F(GelPeakEditWindowTest, UndoReturnsToEditingAndStepFromLane1ReturnsToDrawingBoxes)
{
    formGel* w = analyze(2);
    const int n1 = w->iPeakCount;
    ASSERT_GE(n1, 1);
    w->iTempGelViewType = 4;
    PanelGelToolsDensityx* t = w->PanelGelToolsDensity();
    w->ButtonDensityQuantify_ClickMethod();
    ASSERT_TRUE(t->LaneQuantified());
    EXPECT_EQ(w->iPeakIndex, n1);
    // A press on a quantified lane answers nothing.
    w->iDensityClickFlag = 1;
    modXY::iTXA = 7;
    press(w, 40, 40);
    EXPECT_EQ(w->iDensityClickFlag, 1);
    EXPECT_EQ(modXY::iTXA, 7);
    w->iDensityClickFlag = 0;
    // Undo: editing again, same peaks, the store's base back.
    w->ButtonDensityStep_ClickMethod();
    EXPECT_FALSE(t->LaneQuantified());
    EXPECT_EQ(w->iSegBoxIndex, 1);
    EXPECT_EQ(w->iPeakIndex, 0);
    EXPECT_EQ(w->iPeakCount, n1);
    EXPECT_TRUE(graph(w)->LineShapeDensityBaseline[1].visible);
    EXPECT_TRUE(graph(w)->RectangleShapeDensityDragBox1[1].visible);
    EXPECT_FALSE(graph(w)->LabelDensityPeakArea[1].visible);
    EXPECT_FALSE(t->ButtonDensityAdd()->isHidden());
    // A lane whose flag was never set is found anew when stepped back to.
    w->ButtonDensityQuantify_ClickMethod();
    w->ButtonDensityQuantify_ClickMethod();
    ASSERT_EQ(w->iSegBoxIndex, 2);
    modGel::bDensityStoredPeaks[1] = false;
    w->ButtonDensityStep_ClickMethod();
    EXPECT_EQ(w->iSegBoxIndex, 1);
    EXPECT_EQ(w->iPeakCount, n1);
    // Step on lane 1: drawing boxes, every stored peak forgotten, the zoom of Analyze back.
    w->ButtonDensityStep_ClickMethod();
    EXPECT_EQ(modGel::iGelProgressFlag, 0);
    EXPECT_EQ(w->ButtonGelAnalyze()->text(), QStringLiteral("Analyze"));
    EXPECT_TRUE(w->ButtonGelAnalyze()->isEnabled());
    EXPECT_EQ(w->iSegBoxIndex, 1);
    EXPECT_EQ(w->iPeakCount, 0);
    EXPECT_EQ(w->iPeakIndex, 0);
    EXPECT_EQ(modGel::iGelNum, 2);
    EXPECT_EQ(modGel::iDensityNumPeak[1], 0);
    EXPECT_EQ(modGel::iDensityNumPeak[2], 0);
    EXPECT_FALSE(modGel::bDensityStoredPeaks[2]);
    EXPECT_EQ(w->sDensityNumPeakX1[1], 0.0f);
    EXPECT_EQ(modGel::iTempGelNum, 0);
    EXPECT_EQ(modSettingsGel::iGelViewType, 4);
    EXPECT_TRUE(static_cast<QWidget*>(w->PanelDensityMain())->isHidden());
    EXPECT_TRUE(static_cast<QWidget*>(t)->isHidden());
    EXPECT_FALSE(w->PictureBoxGelMain()->isHidden());
    EXPECT_TRUE(w->cDefautButton.isEmpty());
}

TEST_F(GelPeakEditWindowTest, AddPlacesNamesAndColoursPeaksAndRefusesBadClicks)
{
    formGel* w = analyze(1);
    PanelDensityMainx* d = graph(w);
    const QPoint o = origin(w);
    peaksAt(w, {100, 200});
    ASSERT_EQ(w->iPeakCount, 2);
    EXPECT_EQ(lines(w)[0], (Ends{o.x() + 90, o.y() + 100, o.x() + 110, o.y() + 100}));
    EXPECT_EQ(w->cDefautButton, QStringLiteral("ButtonDensityQuantify"));
    // Between the two: the old peak 2 moves up; names and colours stay with the number.
    add(w, 150, 80);
    ASSERT_EQ(w->iPeakCount, 3);
    EXPECT_EQ(cx1(w, 2), 140);
    EXPECT_EQ(cx2(w, 3), 210);
    EXPECT_EQ(d->LabelDensityPeakName[3].text, QStringLiteral("A-3"));
    EXPECT_EQ(w->PanelDensitySide()->LabelDensitySide[3].text, QStringLiteral("A-3"));
    EXPECT_EQ(d->LineShapeDensityBaseline[3].border, colour(12));
    EXPECT_EQ(d->LineShapeDensityBaseline[2].border, colour(13));
    EXPECT_FALSE(d->LabelDensityPeakArea[3].visible);
    EXPECT_EQ(d->LineShapeDensityDragVertical1[2].x1, o.x() + 140);
    // The lines recorded are those placed, dividers included.
    EXPECT_EQ((*w->iTempLineShapeDensityDragVertical1)[2][1], o.x() + 140);
    // Before the first, close to the left margin: trimmed to the margin.
    add(w, 15, 100);
    ASSERT_EQ(w->iPeakCount, 4);
    EXPECT_EQ(cx1(w, 1), 10);
    EXPECT_EQ(cx1(w, 2), 90);
    // Right after a peak: starts one pixel after its end.
    add(w, cx2(w, 2) + 4, 100);
    ASSERT_EQ(w->iPeakCount, 5);
    EXPECT_EQ(cx1(w, 3), cx2(w, 2) + 1);
    // Dropped without a word: a margin, x = W - margin with peaks present.
    const int W = d->PictureBoxDensityMain()->width();
    add(w, 5, 100);
    add(w, W - 10, 100);
    EXPECT_EQ(w->iPeakCount, 5);
    EXPECT_TRUE(w->cDefautButton.isEmpty());
    // On a baseline end: the message, and Return then does nothing.
    script.answer(1, QStringLiteral("Add Peak Location"));
    add(w, cx1(w, 4), 100);
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages().back().code, 64);
    EXPECT_EQ(w->cDefautButton, QStringLiteral("ButtonDensityQuantify "));
    key(w, 13);
    EXPECT_FALSE(w->PanelGelToolsDensity()->LaneQuantified());
    // A gap of 2 between peaks 4 and 5: too close.
    d->LineShapeDensityBaseline[5].x1 = d->LineShapeDensityBaseline[4].x2 + 2;
    script.answer(1, QStringLiteral("Peak Spacing"));
    add(w, cx2(w, 4) + 1, 100);
    ASSERT_EQ(script.messages().size(), 2u);
    EXPECT_EQ(script.messages().back().text, QStringLiteral("There is not enough room between Peaks A-4 and A-5."));
    EXPECT_EQ(w->iPeakCount, 5);
    expectToolbarBack(w);
}

TEST_F(GelPeakEditWindowTest, TheClickWaitEndsOnEscOrCloseAndIgnoresReturnAndASecondAdd)
{
    formGel* w = analyze(1);
    peaksAt(w, {100});
    ASSERT_EQ(w->iPeakCount, 1);
    // Esc: no peak, the toolbar back, Return then quantifies.
    during([](formGel* g) { key(g, 27); });
    w->ButtonDensityAdd_ClickMethod();
    EXPECT_EQ(w->iPeakCount, 1);
    expectToolbarBack(w);
    EXPECT_EQ(w->cDefautButton, QStringLiteral("ButtonDensityQuantify"));
    // Return and a second Add during the wait do nothing; the press then adds.
    during([](formGel* g) {
        EXPECT_TRUE(g->LabelGelMessageMain()->text().startsWith(QStringLiteral("Click the Mouse on the density")));
        EXPECT_FALSE(g->PanelGelToolsDensity()->ButtonDensityQuantify()->isEnabled());
        EXPECT_TRUE(g->PanelGelToolsDensity()->ButtonDensityAdd()->isEnabled());
        key(g, 13);
        g->ButtonDensityAdd_ClickMethod();
        EXPECT_FALSE(g->PanelGelToolsDensity()->LaneQuantified());
        EXPECT_EQ(g->iDensityClickFlag, 1);
        press(g, 200, 100);
    });
    w->ButtonDensityAdd_ClickMethod();
    EXPECT_EQ(w->iPeakCount, 2);
    // Esc on Delete: nothing removed.
    during([](formGel* g) { key(g, 27); });
    w->ButtonDensityDelete_ClickMethod();
    EXPECT_EQ(w->iPeakCount, 2);
    expectToolbarBack(w);
    // A close during the wait ends it; the command does nothing more.
    during([](formGel* g) { g->CloseFormGel(); });
    w->ButtonDensityAdd_ClickMethod();
    EXPECT_EQ(w->iPeakCount, 2);
    EXPECT_EQ(w->iLocalExit, 1);
}

TEST_F(GelPeakEditWindowTest, DeleteTakesTheClickedPeakOrAllAndIgnoresTheMargins)
{
    formGel* w = analyze(1);
    PanelDensityMainx* d = graph(w);
    const int H = d->PictureBoxDensityMain()->height();
    peaksAt(w, {100, 200, 300});
    ASSERT_EQ(w->iPeakCount, 3);
    // Peak 2 touching peak 1: a press on the shared x takes peak 2; 3 moves down into 2.
    d->LineShapeDensityBaseline[2].x1 = d->LineShapeDensityBaseline[1].x2;
    const Ends third = lines(w)[2];
    // The bottom margin, a gap, the top margin: nothing.
    remove(w, 100, H - 5);
    remove(w, 250, 100);
    remove(w, 100, 5);
    EXPECT_EQ(w->iPeakCount, 3);
    remove(w, 110, H - 10);
    ASSERT_EQ(w->iPeakCount, 2);
    EXPECT_EQ(lines(w)[1], third);
    EXPECT_EQ(d->LabelDensityPeakName[2].text, QStringLiteral("A-2"));
    EXPECT_FALSE(d->LineShapeDensityBaseline.isLive(3));
    EXPECT_TRUE(w->cDefautButton.isEmpty());
    // A contextual press anywhere takes all.
    remove(w, 5, H - 2, true);
    EXPECT_EQ(w->iPeakCount, 0);
    EXPECT_FALSE(d->LineShapeDensityBaseline.isLive(1));
    // No peaks: no prompt, no wait.
    w->ButtonDensityDelete_ClickMethod();
    EXPECT_EQ(w->iDensityClickFlag, 0);
    EXPECT_TRUE(w->PanelGelMessageMain()->isHidden());
    EXPECT_TRUE(script.messages().empty());
}

TEST_F(GelPeakEditWindowTest, BaselineValuesAreCheckedAndAnAcceptedOneLevelsEveryPeak)
{
    formGel* w = analyze(1);
    ASSERT_GE(w->iPeakCount, 2);
    const auto before = lines(w);
    const QString ymax = w->myCStr(w->sGelYmax);
    const int top = int(w->sGelYmax);
    // The lane's profile starts above 0: values under its bottom would sink the baselines out of sight.
    ASSERT_GT(w->sGelYmin, 2);
    const QString range = QStringLiteral("Range: ") + w->myCStr(w->sGelYmin) + QStringLiteral(" - ") + ymax;
    const int bottom = int(std::ceil(w->sGelYmin));
    for (const QString& typed : {QStringLiteral("abc"), QStringLiteral("-1"), QStringLiteral("12.5"),
                                 QStringLiteral("12.0"), QStringLiteral("1,000"), QString::number(top + 1),
                                 QStringLiteral("1e20"), QStringLiteral("0"), QString::number(bottom - 1),
                                 QStringLiteral("1e0")}) {
        SCOPED_TRACE(typed.toStdString());
        type(typed);
        script.answer(1, QStringLiteral("Peak Baseline Value"));
        w->ButtonDensityBaseline_ClickMethod();
        EXPECT_EQ(script.messages().back().text,
                  QStringLiteral("The Baseline value must be a positive integer within the") + QChar(13) + range);
        EXPECT_EQ(lines(w), before);
    }
    QString prompt;
    script.onModal([&prompt](QWidget* page) {
        auto* box = qobject_cast<formInputBox*>(page);
        ASSERT_TRUE(box);
        prompt = box->LabelInputBox()->text();
        box->ButtonInputBoxCancel()->click();
    });
    w->ButtonDensityBaseline_ClickMethod();
    EXPECT_TRUE(prompt.endsWith(range)) << prompt.toStdString();
    const size_t refused = script.messages().size();
    type(QString());
    w->ButtonDensityBaseline_ClickMethod();
    EXPECT_EQ(script.messages().size(), refused);
    // The top of the range: every baseline level at the plot area's top edge.
    type(QString::number(top));
    w->ButtonDensityBaseline_ClickMethod();
    const int row = gelpeaks::BaselineRow(w->DensityFrame(), top) + origin(w).y();
    const auto after = lines(w);
    for (size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].y1, row);
        EXPECT_EQ(after[i].y2, row);
        EXPECT_EQ(after[i].x1, before[i].x1);
    }
    EXPECT_EQ(graph(w)->RectangleShapeDensityDragBox2[1].top, row - 3);
    // The bottom of the range: on the plot area's bottom edge, where the ends can still be grabbed.
    type(QString::number(bottom));
    w->ButtonDensityBaseline_ClickMethod();
    const int low = gelpeaks::BaselineRow(w->DensityFrame(), bottom) + origin(w).y();
    EXPECT_LE(low, gelpeaks::BaselineRow(w->DensityFrame(), int(std::floor(w->sGelYmin))) + origin(w).y());
    EXPECT_LT(low, origin(w).y() + graph(w)->PictureBoxDensityMain()->height());
    for (const Ends& e : lines(w))
        EXPECT_EQ(e.y1, low);
    EXPECT_EQ(script.messages().size(), refused);
}

TEST_F(GelPeakEditWindowTest, ALaneMeasuredAgainUnderItsPeaksGetsItsOwnShares)
{
    formGel* w = analyze(1);
    const int n = w->iPeakCount;
    ASSERT_GE(n, 2);
    w->ButtonDensityQuantify_ClickMethod();
    std::vector<float> first(modGel::sSegPixelTotalPct.begin() + 1, modGel::sSegPixelTotalPct.begin() + n + 1);
    // Undo, every baseline at the top of the range, measured again: each area is negative and
    // the lane's sum too; the shares are those of this measurement, not the first one's.
    w->ButtonDensityStep_ClickMethod();
    type(QString::number(int(w->sGelYmax)));
    w->ButtonDensityBaseline_ClickMethod();
    w->ButtonDensityQuantify_ClickMethod();
    ASSERT_EQ(w->iPeakIndex, n);
    double sum = 0, shares = 0;
    for (int p = 1; p <= n; ++p) {
        EXPECT_LT(modGel::sSegPixelTotalAdj[size_t(p)], 0);
        sum += modGel::sSegPixelTotalAdj[size_t(p)];
    }
    for (int p = 1; p <= n; ++p) {
        EXPECT_NEAR(modGel::sSegPixelTotalPct[size_t(p)], modGel::sSegPixelTotalAdj[size_t(p)] / sum * 100, 1e-3);
        shares += modGel::sSegPixelTotalPct[size_t(p)];
    }
    EXPECT_NEAR(shares, 100, 1e-3);
    EXPECT_NE(std::vector<float>(modGel::sSegPixelTotalPct.begin() + 1, modGel::sSegPixelTotalPct.begin() + n + 1), first);
    EXPECT_TRUE(script.messages().empty());
}

TEST_F(GelPeakEditWindowTest, FindAgainReplacesTheLanesPeaksAndKeepsLaterLanesInTheStore)
{
    formGel* w = analyze(3);
    // Lanes 1 and 2 stored, back on lane 1.
    w->ButtonDensityQuantify_ClickMethod();
    w->ButtonDensityQuantify_ClickMethod();
    const int n2 = w->iPeakCount;
    w->ButtonDensityStep_ClickMethod();
    ASSERT_EQ(w->iSegBoxIndex, 1);
    const int n1 = w->iPeakCount;
    std::vector<float> lane2(w->sDensityNumPeakX1.begin() + n1 + 1, w->sDensityNumPeakX1.begin() + n1 + n2 + 1);
    // Find with a new width: the lane's peaks found anew; lane 2's entries follow the new run directly.
    script.onModal([](QWidget* page) {
        auto* m = qobject_cast<formGelMessages*>(page);
        ASSERT_TRUE(m);
        m->PanelGelDensityAutoFind()->TextBoxGelDensityAutoFind()->setText(QStringLiteral("10"));
        m->PanelGelDensityAutoFind()->ButtonGelDensityAutoFindOK()->click();
    });
    w->ButtonDensityFind_ClickMethod();
    EXPECT_EQ(modGel::iGelAutoFindPeakWidth, 10);
    const int m = w->iPeakCount;
    EXPECT_GE(m, 1);
    EXPECT_EQ(std::vector<float>(w->sDensityNumPeakX1.begin() + m + 1, w->sDensityNumPeakX1.begin() + m + n2 + 1),
              lane2);
    // Cancel changes nothing.
    script.onModal([](QWidget* page) {
        qobject_cast<formGelMessages*>(page)->PanelGelDensityAutoFind()->ButtonGelDensityAutoFindCancel()->click();
    });
    const auto kept = lines(w);
    w->ButtonDensityFind_ClickMethod();
    EXPECT_EQ(lines(w), kept);
}

TEST_F(GelPeakEditWindowTest, AFindThatFindsNothingSaysSoAndUndoAfterFindGivesTheLaneBack)
{
    formGel* w = analyze(3);
    // Lane 2 stored after lane 1; back on lane 1 with one baseline end dragged up.
    w->ButtonDensityQuantify_ClickMethod();
    w->ButtonDensityQuantify_ClickMethod();
    const int n2 = w->iPeakCount;
    w->ButtonDensityStep_ClickMethod();
    ASSERT_EQ(w->iSegBoxIndex, 1);
    const int n1 = w->iPeakCount;
    ASSERT_GE(n1, 2);
    const std::vector<float> lane2(w->sDensityNumPeakX1.begin() + n1 + 1,
                                   w->sDensityNumPeakX1.begin() + n1 + n2 + 1);
    graph(w)->LineShapeDensityBaseline[2].y2 -= 12;
    w->DSDensityLineAdjust(2);
    const auto edited = lines(w);
    auto find = [&](const char* width, bool nothingFound = false) {
        script.onModal([width](QWidget* page) {
            auto* m = qobject_cast<formGelMessages*>(page);
            ASSERT_TRUE(m);
            m->PanelGelDensityAutoFind()->TextBoxGelDensityAutoFind()->setText(QString::fromLatin1(width));
            m->PanelGelDensityAutoFind()->ButtonGelDensityAutoFindOK()->click();
        });
        if (nothingFound)
            script.answer(1, QStringLiteral("Automatic Peak Find"));
        w->ButtonDensityFind_ClickMethod();
    };
    PanelGelToolsDensityx* tools = w->PanelGelToolsDensity();
    auto offersUndo = [&] { return tools->ButtonDensityStep()->showsPicture(w->ImageDensityUndo()->backdrop()); };
    // A width wider than the lane finds nothing: said, and the edited lane stays as it was.
    find("100000", true);
    ASSERT_FALSE(script.messages().empty());
    EXPECT_EQ(script.messages().back().code, 64);
    EXPECT_TRUE(script.messages().back().text.startsWith(QStringLiteral("No peaks were found")));
    EXPECT_EQ(w->iPeakCount, n1);
    EXPECT_EQ(lines(w), edited);
    EXPECT_FALSE(offersUndo());
    const size_t said = script.messages().size();
    // Found anew: the dragged end is gone. Step now offers Undo, which brings the edited lane back.
    find("10");
    ASSERT_GE(w->iPeakCount, 1);
    ASSERT_NE(lines(w), edited);
    EXPECT_TRUE(offersUndo());
    w->ButtonDensityStep_ClickMethod();
    EXPECT_EQ(w->iSegBoxIndex, 1);
    EXPECT_EQ(w->iPeakCount, n1);
    EXPECT_EQ(lines(w), edited);
    EXPECT_FALSE(offersUndo());
    EXPECT_EQ(script.messages().size(), said);
    // The store keeps the lane's place: quantifying writes the edited lane, and lane 2 follows it intact.
    w->ButtonDensityQuantify_ClickMethod();
    EXPECT_EQ(modGel::iDensityNumPeak[1], n1);
    EXPECT_EQ(std::vector<float>(w->sDensityNumPeakX1.begin() + n1 + 1, w->sDensityNumPeakX1.begin() + n1 + n2 + 1),
              lane2);
    w->ButtonDensityStep_ClickMethod();
    EXPECT_EQ(lines(w), edited);
    // Quantifying after a Find ends the offer: Undo then takes back the measurement only.
    find("10");
    const auto found = lines(w);
    w->ButtonDensityQuantify_ClickMethod();
    w->ButtonDensityStep_ClickMethod();
    EXPECT_EQ(lines(w), found);
    EXPECT_FALSE(offersUndo());
}

TEST_F(GelPeakEditWindowTest, AStoredLaneComesBackAtItsPlaceAtOneSizeAndAfterA600To900Resize)
{
    formGel* w = analyze(2);
    ASSERT_GE(w->iPeakCount, 1);
    PanelDensityMainx* d = graph(w);
    const int h = d->height();
    auto sizeGraph = [&](int plotWidth) {
        // The graph keeps 95 pixels of its panel and 20 of its own for the margins.
        d->resize(plotWidth + 115, h);
        d->anchorSet().apply();
        w->PBDrawMain();
        ASSERT_EQ(w->iDensityGraphWidth, plotWidth);
    };
    sizeGraph(600);
    const QPoint o = origin(w);
    // Peak 1's left end at canvas x 110: a sixth of the plot area from its left edge.
    d->LineShapeDensityBaseline[1].x1 = o.x() + 110;
    const auto atOneSize = lines(w);
    w->ButtonDensityQuantify_ClickMethod();
    w->ButtonDensityQuantify_ClickMethod();
    ASSERT_EQ(w->iSegBoxIndex, 2);
    w->ButtonDensityStep_ClickMethod();
    EXPECT_EQ(lines(w), atOneSize);
    w->ButtonDensityQuantify_ClickMethod();
    w->ButtonDensityQuantify_ClickMethod();
    sizeGraph(900);
    w->ButtonDensityStep_ClickMethod();
    ASSERT_EQ(w->iSegBoxIndex, 1);
    EXPECT_EQ(cx1(w, 1), 160);
    EXPECT_EQ(d->LineShapeDensityBaseline[1].y1, atOneSize[0].y1);
}

TEST_F(GelPeakEditWindowTest, AxisTitlesStandCentredOverTheGraphAtEveryWidth)
{
    formGel* w = analyze(1);
    PanelDensityMainx* d = graph(w);
    const QImage title = Pictures::gelDensityLabel().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage legend = Pictures::gelCalibrationLabel().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // An odd difference truncated toward zero; a graph narrower than the title cuts it on both sides.
    for (const int W : {title.width() + 101, title.width() - 41}) {
        SCOPED_TRACE(W);
        d->resize(W + 95, d->height());
        d->anchorSet().apply();
        w->PBCenterDensityLabels();
        const Canvas* g = d->PictureBoxDensityMain();
        ASSERT_EQ(g->width(), W);
        for (const auto& [strip, picture] : {std::pair{d->PictureBoxDensityLabel(), &title},
                                             std::pair{d->PictureBoxCalibrationCurveLegend(), &legend}}) {
            const QImage shown = strip->backdrop().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            EXPECT_EQ(shown.size(), g->size());
            const int x = int((W - picture->width()) * 0.5);
            const QRect inTitle = QRect(-x, 0, W, picture->height()) & picture->rect();
            EXPECT_EQ(shown.copy(inTitle.translated(x, 0)), picture->copy(inTitle));
        }
    }
}

TEST_F(GelPeakEditWindowTest, AFullStoreRefusesAddAndAnOverlongProfileIsNotExported)
{
    formGel* w = analyze(2);
    peaksAt(w, {100});
    ASSERT_EQ(w->iPeakCount, 1);
    // Lane 2 holds the rest of the store's 4000 peaks: the click is refused before anything moves.
    modGel::iDensityNumPeak[2] = 3999;
    w->sDensityNumPeakX1.assign(4002, 5.0f);
    script.answer(1, QStringLiteral("Add Peak Location"));
    add(w, 200, 100);
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_TRUE(script.messages().back().text.contains(QStringLiteral("4000")));
    EXPECT_EQ(w->iPeakCount, 1);
    EXPECT_FALSE(graph(w)->LineShapeDensityBaseline.isLive(2));
    EXPECT_EQ(w->sDensityNumPeakX1[4001], 5.0f);
    modGel::iDensityNumPeak[2] = 0;
    // A profile of more points than the data set holds: refused, the data set untouched.
    modXY::iXYNum = 2;
    modXY::sXTT[2] = 9;
    w->iDensityLaneN[1] = 100001;
    script.answer(1, QStringLiteral("Save Density Profile as (x,y) Data"));
    w->ButtonDensitySaveXY_ClickMethod();
    ASSERT_EQ(script.messages().size(), 2u);
    EXPECT_TRUE(script.messages().back().text.contains(QStringLiteral("100000")));
    EXPECT_EQ(modXY::iXYNum, 2);
    EXPECT_EQ(modXY::sXTT[2], 9.0f);
    EXPECT_EQ(script.pending(), 0);
}

// A lone peak's two drag squares as painted: every pixel of a square is in the peak's colour;
// a press on it grabs its end where it lies on the peak's side of the end (or on the end),
// and the square's columns outside the peak grab nothing, as the grab rule has it.
TEST_F(GelPeakEditWindowTest, TheDragSquaresGrabOnThePeaksSideOfTheirEnds)
{
    formGel* w = analyze(1);
    peaksAt(w, {100});
    ASSERT_EQ(w->iPeakCount, 1);
    PanelDensityMainx* d = graph(w);
    const QImage shown = static_cast<QWidget*>(d)->grab().toImage();
    const QColor peak = colour(modSettingsGel::iGelProfileColor);
    const QPoint o = origin(w);
    const GelShape& line = d->LineShapeDensityBaseline[1];
    struct End {
        const GelShape& square;
        const char* grabbed;
        int endX;
        bool left;
    } ends[] = {{d->RectangleShapeDensityDragBox1[1], "11", line.x1, true},
                {d->RectangleShapeDensityDragBox2[1], "12", line.x2, false}};
    for (const End& e : ends) {
        SCOPED_TRACE(e.grabbed);
        ASSERT_EQ(e.square.width, 5);
        int grabbing = 0;
        for (int y = e.square.top; y < e.square.top + e.square.height; ++y)
            for (int x = e.square.left; x < e.square.left + e.square.width; ++x) {
                ASSERT_EQ(shown.pixelColor(x, y), peak) << x << "," << y;
                w->iMouseButton = 1;
                w->PictureBoxDensityMain_MouseDownMethod(x - o.x(), y - o.y());
                const QString got = w->cDensityDragVar;
                w->PictureBoxDensityMain_MouseUpMethod(x - o.x(), y - o.y());
                const bool peakSide = e.left ? x >= e.endX : x <= e.endX;
                EXPECT_EQ(got, peakSide ? QString::fromLatin1(e.grabbed) : QString()) << x << "," << y;
                grabbing += peakSide;
            }
        // The square lies 3 pixels out from its end and 1 pixel in.
        EXPECT_EQ(grabbing, e.left ? 10 : 20);
    }
}

// The density graph's four axis ends: the lane's first and last row and its lowest and
// highest profile value (20 columns over a background of 20 at the least), each as the text of
// its single; the graph's own title shows, the calibration graphs' do not.
TEST_F(GelPeakEditWindowTest, DensityAxisEndsShowTheProfilesExtremes)
{
    formGel* w = analyze(1);
    const int n = w->iDensityLaneN[1];
    ASSERT_GT(n, 2);
    const std::vector<float>& Y = w->sDensityLaneY[1];
    const auto [ylo, yhi] = std::minmax_element(Y.begin() + 1, Y.begin() + 1 + n);
    EXPECT_EQ(*ylo, 400.0f);
    PanelDensityMainx* d = graph(w);
    EXPECT_EQ(d->LabelDensityXmin()->text(), QStringLiteral("11"));
    EXPECT_EQ(d->LabelDensityXmax()->text(), QStringLiteral("240"));
    EXPECT_EQ(d->LabelDensityYmin()->text(), QStringLiteral("400"));
    EXPECT_EQ(d->LabelDensityYmax()->text(), w->myCStr(*yhi));
    EXPECT_EQ(d->LabelDensityYmax()->text(), QStringLiteral("2760"));
    EXPECT_FALSE(d->PictureBoxDensityLabel()->isHidden());
    EXPECT_TRUE(d->PictureBoxConcentrationLabel()->isHidden());
    EXPECT_TRUE(d->PictureBoxMolWeightLabel()->isHidden());
}
