// The graph editor's data operations driven through the window: the checks, the sort, the
// smoothing and derivatives with their page, the least-squares fit, the even spacing with its
// page, and the area between the cursors.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "common/NotAFile.h"
#include "common/modGraph.h"
#include "widgets/Controls.h"
#include "widgets/PageWidgets.h"
#include "graph/GraphWindowFixture.h"
#include "graph/PanelGraphAdjustx.h"
#include "graph/PanelGraphButtonsMainx.h"
#include "graph/PanelGraphLeastx.h"
#include "graph/PanelGraphMainx.h"
#include "graph/PanelGraphSmoothDerivx.h"
#include "graph/PanelGraphSortx.h"

namespace {
// The program's message texts separate their lines with a carriage return alone, so the expected
// texts are built with it.
const QChar CR(13);

// Adds to the window fixture a private copy of the smoothing coefficients, ways to put data
// straight into the arrays, and helpers that run the smoothing command with its page answered.
class GraphDataOpsTest : public GraphWindowTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the copy below goes into its application folder.
        GraphWindowTest::SetUp();
        // Tests damage, replace and delete this copy, which leaves the file in the source tree as
        // it was.
        QFile::copy(QStringLiteral(ZIDEZOZ_SOURCE_DIR "/data/Application Data/Plxsavit.txt"), coefficientFile());
    }
    QString coefficientFile() const { return appDir.path() + QStringLiteral("/Application Data/Plxsavit.txt"); }

    // The editor open on sorted points, then the data set replaced and its extent taken.
    formGraph* openWith(std::initializer_list<std::pair<float, float>> points)
    {
        formGraph* w = openOn(3);
        setData(points);
        // The extent has to be taken before drawing, or the plot would keep the range of the three
        // opening points. Adjacent equal x values make this call ask, so such data need a scripted
        // answer.
        w->GSDetermineMinMax(0);
        w->PBDrawGraphMain();
        return w;
    }
    // Fills the arrays from index 1. y is computed from the x already stored as float, so expected
    // values start from the same rounded x. The window's extent is not updated here.
    static void fill(int n, const std::function<float(int)>& x, const std::function<float(float)>& y)
    {
        modXY::iXYNum = n;
        for (int i = 1; i <= n; ++i) {
            modXY::sXTT[i] = x(i);
            modXY::sYTT[i] = y(modXY::sXTT[i]);
        }
    }
    // Runs the Smooth (true) or Derivative command with the page answered OK as preset.
    void runSmooth(formGraph* w, bool smooth)
    {
        // The handler tells the two commands apart by the widget it is given. The casts give both
        // branches of the choice one common type.
        QWidget* control = smooth ? static_cast<QWidget*>(w->PanelGraphButtonsMain()->ButtonGraphSmooth())
                                  : static_cast<QWidget*>(w->PanelGraphButtonsMain()->LabelGraphDerivative());
        w->ButtonGraphSmooth_ClickMethod(control);
    }
    // Has to be called before the command, because the page opens inside it. The page takes its
    // choices from the modGraph values set by the test.
    void okOnSmoothPage()
    {
        script.onModal([](QWidget*) {
            formXYMessages::instance()->PanelGraphSmoothDeriv()->ButtonGraphSmoothDerivOK()->click();
        });
    }
    // Looks through the whole log of the test, so a false result means that no command so far has
    // shown this title.
    bool asked(const QString& title) const
    {
        for (const auto& m : script.messages())
            if (m.title == title)
                return true;
        return false;
    }
};
} // namespace

// ---------------------------------------------------------------- checks and sort

TEST_F(GraphDataOpsTest, IdenticalXWarningsFollowTheirCycleAndTheExtentNeverRunsBackwards)
{
    formGraph* w = openOn(3);
    setData({{2.5f, 1}, {3, 1}, {3, 2}, {3, 3}, {5, 4}});
    // Yes to both: one warning per pair, the operation's wording and the pair line.
    script.answer(6, QStringLiteral("Identical X Values")).answer(6, QStringLiteral("Identical X Values"));
    // Three equal x values form two adjacent pairs, 2 with 3 and 3 with 4, hence two warnings. The
    // argument selects the wording: 1 is for the spacing, 3 below for a derivative.
    w->GSDetermineSameX(1);
    ASSERT_EQ(script.messages().size(), 2u);
    const QString first = script.messages()[0].text;
    EXPECT_TRUE(first.contains(QStringLiteral("The X Spacing cannot be Adjusted with adjacent identical X values")));
    EXPECT_TRUE(first.contains(QStringLiteral("X(2) = 3   and   X(3) = 3")));
    EXPECT_TRUE(script.messages()[1].text.contains(QStringLiteral("X(3) = 3   and   X(4) = 3")));
    // 52 is 4 for Yes and No plus 48 for the exclamation icon.
    EXPECT_EQ(script.messages()[0].code, 52);
    // The two flags differ: this one records that equal x values were found, while iIdenticalXFlag
    // records a No and is still 0 after two answers of Yes.
    EXPECT_TRUE(w->bIdenticalXFlag);
    EXPECT_EQ(w->iIdenticalXFlag, 0);
    // No stops the search and silences the extent's check; an operation's own check warns again.
    script.answer(7, QStringLiteral("Identical X Values"));
    w->GSDetermineMinMax(0);
    EXPECT_EQ(w->iIdenticalXFlag, 1);
    // The same data are checked again without an answer queued. The total of 3 is the two warnings
    // from before plus the one answered No.
    w->GSDetermineMinMax(0);
    EXPECT_EQ(script.messages().size(), 3u);
    script.answer(7, QStringLiteral("Identical X Values"));
    w->GSDetermineSameX(3);
    EXPECT_TRUE(script.messages().back().text.contains(QStringLiteral("calculating a Derivative.")));
    EXPECT_EQ(w->iGraphSortXFlag, 1);

    // Zero ranges widen about their value, high to low exchanges the ends, no points give 0 to 1.
    const struct { float x, y; int dirX; float xmin, xmax, ymin, ymax; } rows[] = {
        {0, 0, 1, -1, 1, -1, 1}, {-5, 7, 1, -5.5f, -4.5f, 6.3f, 7.7f}, {-5, 7, 2, -4.5f, -5.5f, 6.3f, 7.7f}};
    // A range of zero is widened by a tenth of its value on both sides: -5 gives -5.5 to -4.5 and
    // 7 gives 6.3 to 7.7. A tenth of 0 would still be no range, so 0 takes -1 to 1. Direction 2
    // exchanges the x ends but leaves y alone.
    for (const auto& r : rows) {
        setData({{r.x, r.y}});
        modGraph::iGraphDirectionX = r.dirX;
        w->GSDetermineMinMax(0);
        EXPECT_FLOAT_EQ(w->sGraphXmin, r.xmin);
        EXPECT_FLOAT_EQ(w->sGraphXmax, r.xmax);
        EXPECT_FLOAT_EQ(w->sGraphYmin, r.ymin);
        EXPECT_FLOAT_EQ(w->sGraphYmax, r.ymax);
    }
    modXY::iXYNum = 0;
    // The last row left the direction at high to low, which would exchange the 0 and 1 expected
    // here.
    modGraph::iGraphDirectionX = 1;
    w->GSDetermineMinMax(0);
    EXPECT_EQ(w->sGraphXmin, 0.0f);
    EXPECT_EQ(w->sGraphXmax, 1.0f);
}

TEST_F(GraphDataOpsTest, SortButtonAsksTheDirectionAndCancelChangesNothing)
{
    formGraph* w = openWith({{3, 30}, {1, 10}, {2, 20}});
    // Queues one visit to the sort page: 0 presses Cancel, 1 sorts low to high and 2 high to low.
    auto choose = [this](int radio) {
        script.onModal([radio](QWidget*) {
            PanelGraphSortx* p = formXYMessages::instance()->PanelGraphSort();
            if (radio == 0) {
                p->ButtonGraphSortCancel()->click();
                return;
            }
            (radio == 1 ? p->RadioButtonGraphSort1() : p->RadioButtonGraphSort2())->setChecked(true);
            p->ButtonGraphSortOK()->click();
        });
    };
    // Cleared first, so that the flag shows whether a sort changed the data: it stays false after
    // Cancel and turns true after the first real sort.
    modGeneral::bSavePrompt = false;
    choose(0);
    w->ButtonGraphSort_ClickMethod();
    EXPECT_EQ(modXY::sXTT[1], 3.0f);
    EXPECT_FALSE(modGeneral::bSavePrompt);
    choose(1);
    w->ButtonGraphSort_ClickMethod();
    EXPECT_EQ(modXY::sXTT[1], 1.0f);
    // Checks that y travels with its x: 30 belongs to x = 3, which is now the last point and
    // becomes the first after the sort in direction 2.
    EXPECT_EQ(modXY::sYTT[3], 30.0f);
    EXPECT_EQ(modGraph::iGraphDirectionX, 1);
    EXPECT_TRUE(modGeneral::bSavePrompt);
    choose(2);
    w->ButtonGraphSort_ClickMethod();
    EXPECT_EQ(modXY::sXTT[1], 3.0f);
    EXPECT_EQ(modXY::sYTT[1], 30.0f);
    EXPECT_EQ(modGraph::iGraphDirectionX, 2);
    EXPECT_EQ(w->sGraphXmin, 3.0f); // high to low: the largest x at the left
}

// ---------------------------------------------------------------- smoothing and derivatives

TEST_F(GraphDataOpsTest, SmoothingKeepsACubicAndReplacesOnlyOnYes)
{
    formGraph* w = openOn(3);
    // Five-point smoothing of this kind reproduces a cubic exactly, so a difference beyond float
    // rounding means a wrong weight or a wrong window.
    auto cubic = [](float x) { return 0.01f * x * x * x - 0.2f * x * x + x; };
    fill(15, [](int i) { return float(i); }, cubic);
    modGraph::iGraphSmoothType = 2;
    modGraph::iGraphSmoothNumber = 0;
    // No: the preview came and went, the data stay.
    okOnSmoothPage();
    script.answer(7, QStringLiteral("Replace Data"));
    runSmooth(w, true);
    EXPECT_EQ(modXY::iXYNum, 15);
    EXPECT_EQ(script.messages().back().text, QStringLiteral("Replace Original data with Smoothed data?"));
    // The preview takes the cursors away, so they must be back after No. isVisibleTo asks relative
    // to the panel and does not depend on the window being on screen.
    EXPECT_TRUE(w->PanelGraphMain()->PictureBoxGraphLC()->isVisibleTo(w->PanelGraphMain()));
    // Yes: n - 4 points from x = 3 on, on the cubic; a deletion of the old data can't be undone into them.
    w->GSStoreUndoValues(15);
    // The undo value stored just before makes the check for an empty list meaningful, as the list
    // is not empty when the command starts.
    okOnSmoothPage();
    script.answer(6, QStringLiteral("Replace Data"));
    runSmooth(w, true);
    ASSERT_EQ(modXY::iXYNum, 11);
    EXPECT_TRUE(w->graphUndo.empty());
    EXPECT_FALSE(w->mnuGraphUndoMostRecentPointDelete()->isEnabled());
    EXPECT_TRUE(modGeneral::bSavePrompt);
    EXPECT_EQ(w->iSmoothRecordNumber, 154);
    // A five-point window needs two neighbours on either side, so 15 points give 11 and the
    // results lie at x = 3 to 13.
    for (int k = 1; k <= 11; ++k) {
        EXPECT_EQ(modXY::sXTT[k], float(k + 2));
        // The tolerance is relative with a small fixed part. At x = 10 the cubic is 10 - 20 + 10 =
        // 0, where a relative tolerance alone would allow nothing.
        EXPECT_NEAR(modXY::sYTT[k], cubic(float(k + 2)), 1e-5 * std::fabs(cubic(float(k + 2))) + 1e-6) << k;
    }
}

TEST_F(GraphDataOpsTest, DerivativesKeepTheirSignOnFallingXAndPlainSlopesSitAtMiddles)
{
    formGraph* w = openOn(3);
    // Weighted first derivative of x^2 over falling x with an offset: 2x everywhere.
    fill(12, [](int i) { return 10020.0f - 2.0f * i; }, [](float x) { return (x - 10000.0f) * (x - 10000.0f); });
    // The x values fall from 10018 to 9996 in steps of -2. A calculation that took the spacing
    // without its sign would return the slopes negated.
    modGraph::iGraphDerivativeType = 2;
    modGraph::iGraphSmoothNumber = 0;
    okOnSmoothPage();
    script.answer(6, QStringLiteral("Replace Data"));
    runSmooth(w, false);
    // Twelve points less two at either end leave 8. The first lies at x = 10014, where the slope
    // is 2 * 14 = 28.
    ASSERT_EQ(modXY::iXYNum, 8);
    EXPECT_EQ(w->iSmoothRecordNumber, 462);
    // The weights of a first derivative have opposite signs on the two sides of the centre, unlike
    // those for smoothing or a second derivative.
    EXPECT_FALSE(w->bSmoothSymmetric);
    for (int k = 1; k <= 8; ++k)
        EXPECT_NEAR(modXY::sYTT[k], 2.0 * (modXY::sXTT[k] - 10000.0f), 1e-4) << k;

    // Second derivative of a cubic needs 11 points at least: 9 is refused on the page.
    fill(15, [](int i) { return float(i); }, [](float x) { return x * x * x; });
    modGraph::iGraphDerivativeType = 4;
    modGraph::iGraphSmoothNumber = 2;
    // The first OK is refused and the page stays open. Index 3 then selects 11 points, as the
    // window is 5 plus twice the index, and the second OK is accepted.
    script.onModal([](QWidget*) {
        PanelGraphSmoothDerivx* p = formXYMessages::instance()->PanelGraphSmoothDeriv();
        p->ButtonGraphSmoothDerivOK()->click();
        p->ComboBoxGraphSmoothDeriv()->setCurrentIndex(3);
        p->ButtonGraphSmoothDerivOK()->click();
    });
    script.answer(1, QStringLiteral("Derivative Data")).answer(6, QStringLiteral("Replace Data"));
    runSmooth(w, false);
    // The refusal is the last message but one, because the question about replacing the data
    // follows it.
    EXPECT_TRUE(script.messages()[script.messages().size() - 2].text.contains(QStringLiteral("greater than 9")));
    ASSERT_EQ(modXY::iXYNum, 5);
    EXPECT_EQ(modGraph::iGraphSmoothNumber, 3);
    // An 11-point window takes five points from each end, so 15 leave x = 6 to 10, where the
    // second derivative of the cubic is 6x, from 36 to 60.
    for (int k = 1; k <= 5; ++k)
        EXPECT_NEAR(modXY::sYTT[k], 6.0 * modXY::sXTT[k], 1e-3) << k;

    // Plain slopes: (0, 0), (1, 2), (3, 2) give 2 at 0.5 and 0 at 2.
    setData({{0, 0}, {1, 2}, {3, 2}});
    modGraph::iGraphDerivativeType = 1;
    okOnSmoothPage();
    script.answer(6, QStringLiteral("Replace Data"));
    runSmooth(w, false);
    // Plain slopes use neighbouring pairs and no window, so three points give two results, each at
    // the middle of its pair.
    ASSERT_EQ(modXY::iXYNum, 2);
    EXPECT_EQ(modXY::sXTT[1], 0.5f);
    EXPECT_EQ(modXY::sYTT[1], 2.0f);
    EXPECT_EQ(modXY::sXTT[2], 2.0f);
    EXPECT_EQ(modXY::sYTT[2], 0.0f);
}

TEST_F(GraphDataOpsTest, SmoothAndDerivativeRefusalsLeaveTheDataAlone)
{
    formGraph* w = openOn(3);
    fill(8, [](int i) { return float(i); }, [](float x) { return x; });
    // A log y axis refuses a derivative at once.
    modGraph::iGraphScaleType = 2;
    // No page handler is queued, since the refusal has to come before the page opens.
    script.answer(1, QStringLiteral("Derivative Data"));
    runSmooth(w, false);
    EXPECT_EQ(script.messages().back().text, QStringLiteral("Unable to calculate Derivative on Log Y Scale."));
    // Back to the linear scale, so that the refusals below come from the number of points.
    modGraph::iGraphScaleType = 1;
    // Fewer points than the smallest window: refused before the page, naming the count.
    setData({{1, 1}, {2, 2}, {3, 3}, {4, 4}});
    script.answer(1, QStringLiteral("Smooth Data"));
    runSmooth(w, true);
    EXPECT_TRUE(script.messages().back().text.contains(QStringLiteral("At least 5 data points")));
    // A window wider than the data is refused on the page, which stays open for another choice.
    fill(8, [](int i) { return float(i); }, [](float x) { return x; });
    modGraph::iGraphSmoothType = 2;
    modGraph::iGraphSmoothNumber = 2; // 9 points
    script.onModal([](QWidget*) {
        PanelGraphSmoothDerivx* p = formXYMessages::instance()->PanelGraphSmoothDeriv();
        // The OK is refused because 9 points are asked of 8. The return flag still at 0 shows that
        // the page has not been accepted, and Cancel then closes it.
        p->ButtonGraphSmoothDerivOK()->click();
        EXPECT_EQ(modGeneral::iMessageReturnFlag1, 0);
        p->ButtonGraphSmoothDerivCancel()->click();
    });
    script.answer(1, QStringLiteral("Smooth Data"));
    runSmooth(w, true);
    EXPECT_TRUE(script.messages().back().text.contains(QStringLiteral("holds 8 points")));
    EXPECT_EQ(modGraph::iGraphSmoothNumber, 2);
    // A damaged coefficient file stops the command before the preview.
    QFile f(coefficientFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = f.readAll().split('\n');
    f.close();
    lines[154] = "17x"; // table 2, the centre weight of the 5-point window
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(lines.join('\n'));
    f.close();
    // Goes back to the five-point window, since that is the one that uses the damaged weight.
    modGraph::iGraphSmoothNumber = 0;
    okOnSmoothPage();
    script.answer(1, QStringLiteral("Smooth Data"));
    runSmooth(w, true);
    EXPECT_TRUE(script.messages().back().text.contains(QStringLiteral("Plxsavit.txt")));
    // No earlier command in this test got as far as this question, so a search of the whole log is
    // enough.
    EXPECT_FALSE(asked(QStringLiteral("Replace Data")));
    // A missing one is reported by the loader and stops it as well.
    QFile::remove(coefficientFile());
    okOnSmoothPage();
    script.answer(4, QStringLiteral("GSLoadSavitData"));
    runSmooth(w, true);
    EXPECT_FALSE(asked(QStringLiteral("Replace Data")));
    // The refusals and both failed loads leave the eight points with y = x as they were.
    EXPECT_EQ(modXY::iXYNum, 8);
    EXPECT_EQ(modXY::sYTT[3], 3.0f);
    // A command that stops early must still leave the cursors visible.
    EXPECT_TRUE(w->PanelGraphMain()->PictureBoxGraphRC()->isVisibleTo(w->PanelGraphMain()));
}

// A coefficient file that is no file is refused at once, in bounded memory, through the
// loader's error, and the data stay; a link to the file smooths as the file itself does.
TEST_F(GraphDataOpsTest, ACoefficientFileThatIsNoFileIsRefusedAtOnce)
{
    formGraph* w = openOn(3);
    QFile shipped(coefficientFile());
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    // Read into memory before the loop, because the file itself is deleted on the first pass while
    // each case is made from these bytes.
    const QByteArray good = shipped.readAll();
    shipped.close();
    modGraph::iGraphSmoothType = 2;
    modGraph::iGraphSmoothNumber = 0;
    for (const notafile::Case& c : notafile::Cases()) {
        SCOPED_TRACE(c.name);
        QFile::remove(coefficientFile());
        ASSERT_TRUE(notafile::Make(c.kind, coefficientFile(), good));
        const notafile::Shape before = notafile::ShapeOf(coefficientFile());
        // Filled again for each case, because an accepted one leaves 11 points behind instead of
        // 15.
        fill(15, [](int i) { return float(i); }, [](float x) { return x * x; });
        const size_t shown = script.messages().size();
        okOnSmoothPage();
        // A refused case ends with the loader's error; an accepted one reaches the replace
        // question. Either way exactly one message is added, which is checked below.
        if (c.refused)
            script.answer(4, QStringLiteral("formGraph: GSLoadSavitData"));
        else
            script.answer(6, QStringLiteral("Replace Data"));
        // Declared outside the block because the run object ends with it: the growth is read while
        // the run still exists and compared afterwards.
        long growthKB = 0;
        {
            notafile::BoundedRun run(std::string("smoothing with ") + c.name, coefficientFile());
            runSmooth(w, true);
            growthKB = run.PeakGrowthKB();
        }
        EXPECT_LT(growthKB, notafile::kMaxGrowthKB);
        ASSERT_EQ(script.messages().size(), shown + 1);
        EXPECT_EQ(modXY::iXYNum, c.refused ? 15 : 11);
        // Loading must read the coefficient path without changing what stands there, whether the
        // case is refused or not.
        EXPECT_EQ(notafile::ShapeOf(coefficientFile()), before);
        // QFile::remove does not delete a folder, so a case that put one there needs rmdir before
        // the next case.
        if (!QFile::remove(coefficientFile()))
            QDir().rmdir(coefficientFile());
    }
}

// ---------------------------------------------------------------- least squares

TEST_F(GraphDataOpsTest, LeastSquaresReportsTheFitAndRestoresADescendingAxis)
{
    formGraph* w = openOn(3);
    // The points lie exactly on 1 + 2x, so the fit must give a = 1, b = 2 and a deviation of 0.
    setData({{0, 1}, {1, 3}, {2, 5}});
    modGraph::iGraphLeastFit = 1;
    script.onModal([](QWidget*) { formXYMessages::instance()->PanelGraphLeast()->ButtonGraphLeastOK()->click(); });
    script.answer(1, QStringLiteral("Least Squares"));
    w->ButtonGraphLeast_ClickMethod();
    EXPECT_EQ(modGeneral::cMessage, QStringLiteral("f(x) = a + b(x)") + CR + CR + "a = 1" + CR + "b = 2" + CR + CR
                                        + "Standard Deviation = 0");

    // A parabola over years keeps its curvature; a high-to-low axis is asked about and comes back.
    fill(31, [](int i) { return 2021.0f - i; }, [](float x) { return 0.5f * (x - 2000) * (x - 2000) + 3; });
    // Years are large beside their spread of 30, so the terms nearly cancel: at 2020 they are
    // 2000003 - 4040000 + 2040200 = 203. Small errors in the coefficients would spoil the curve.
    modGraph::iGraphDirectionX = 2;
    modGraph::iGraphLeastFit = 2;
    // The queue follows the command: the direction message comes first, then the page, then the
    // result.
    script.answer(1, QStringLiteral("X Direction"));
    script.onModal([](QWidget*) { formXYMessages::instance()->PanelGraphLeast()->ButtonGraphLeastOK()->click(); });
    script.answer(1, QStringLiteral("Least Squares"));
    w->ButtonGraphLeast_ClickMethod();
    // 0.5 (x - 2000)^2 + 3 = 2000003 - 2000 x + 0.5 x^2, every coefficient as the text shows it.
    EXPECT_TRUE(modGeneral::cMessage.startsWith(QStringLiteral("f(x) = a + b(x) + c(x^2)") + CR + CR + "a = 2000003" + CR
                                                + "b = -2000" + CR + "c = 0.5" + CR + CR + "Standard Deviation = "))
        << modGeneral::cMessage.toStdString();
    // The fit works on ascending x, so both the direction and the order of the points must be put
    // back: the largest year, 2020, comes first again.
    EXPECT_EQ(modGraph::iGraphDirectionX, 2);
    EXPECT_EQ(modXY::sXTT[1], 2020.0f);

    // Fewer points than coefficients: refused after the page, nothing drawn.
    setData({{0, 1}, {1, 3}});
    // Low to high again, so the direction message does not appear. The fit is still the parabola,
    // whose three coefficients need three points.
    modGraph::iGraphDirectionX = 1;
    script.onModal([](QWidget*) { formXYMessages::instance()->PanelGraphLeast()->ButtonGraphLeastOK()->click(); });
    script.answer(1, QStringLiteral("Least Squares"));
    w->ButtonGraphLeast_ClickMethod();
    EXPECT_TRUE(script.messages().back().text.contains(QStringLiteral("At least 3 data points")));
}

// ---------------------------------------------------------------- even x spacing

TEST_F(GraphDataOpsTest, AdjustPageRefusesInOrderAndStoresTheRoundedCount)
{
    formGraph* w = openOn(3);
    fill(11, [](int i) { return float(i - 1); }, [](float x) { return 2 * x + 1; });
    // fill() leaves the window's extent alone, and the page checks the typed ends against it, here
    // 0 to 10.
    w->GSDetermineMinMax(0);
    // A row holds the texts for the four boxes, the number format and scale in force, and the
    // title of the message that must refuse it.
    struct Row { const char* start; const char* end; const char* step; const char* count; int format; int scale; const char* title; };
    // Static, so that the page handler can use it without a capture. Several rows sit just past a
    // limit: 1e39 is too large for a float, a log x axis cannot start at 0, -1 and 11 lie outside
    // the data, and 1.4 rounds to a single point. In the row from 10 to 0 the reversed ends pass
    // and the step of 0 is refused, which shows the order of the checks.
    static const Row rows[] = {
        {"0", "10", "0.5", "3e9", 0, 1, "Adjust X Values"},
        {"0", "10", "0.5", "99990", 0, 1, "Adjust X Values"},
        {" ", "10", "0.5", "21", 0, 1, "Number Format"},
        {"0", "ten", "0.5", "21", 0, 1, "Non-Numeric Data"},
        {"0", "10", "1,5", "21", 0, 1, "Number Format"},
        {"0", "10", "0.5", "21", 1, 1, "Number Format"},
        {"0", "10", "1e39", "21", 0, 1, "Non-Numeric Data"},
        {"0", "10", "0.5", "21", 0, 3, "Log Error"},
        {"-1", "10", "0.5", "21", 0, 1, "X Value"},
        {"0", "11", "0.5", "21", 0, 1, "X Value"},
        {"5", "5", "0.5", "21", 0, 1, "X Value"},
        {"10", "0", "0", "21", 0, 1, "X Increment"},
        {"0", "10", "0.5", "1.4", 0, 1, "Number of Points"},
        {"0", "10", "0.5", "-3e9", 0, 1, "Number of Points"},
    };
    script.onModal([](QWidget*) {
        PanelGraphAdjustx* p = formXYMessages::instance()->PanelGraphAdjust();
        EXPECT_EQ(p->LabelGraphAdjust2()->text(), QStringLiteral("0"));
        EXPECT_EQ(p->TextBoxAdjust(4)->text(), QStringLiteral("1000"));
        modGeneral::iStartup = 0; // no live recalculation while the rows are typed
        for (const Row& r : rows) {
            modGeneral::iNumberFormat = r.format;
            modGraph::iGraphScaleType = r.scale;
            const char* t[4] = {r.start, r.end, r.step, r.count};
            for (int k = 0; k < 4; ++k)
                p->TextBoxAdjust(k + 1)->setText(QString::fromLatin1(t[k]));
            p->ButtonGraphAdjustOK()->click();
            // The flag still at 0 means that the page took nothing from this row and stays open
            // for the next.
            EXPECT_EQ(modGeneral::iMessageReturnFlag1, 0) << r.count;
        }
        // The rows changed both settings under the open page, so they are put back before the
        // entry that has to be accepted.
        modGeneral::iNumberFormat = 0;
        modGraph::iGraphScaleType = 1;
        for (int k = 1; k <= 4; ++k)
            p->TextBoxAdjust(k)->setText(QString::fromLatin1(k == 1 ? "0" : k == 2 ? "10" : k == 3 ? "0.5" : "20.5"));
        p->ButtonGraphAdjustOK()->click();
        modGeneral::iStartup = 1;
    });
    // One answer per row is queued in row order, because the whole loop of refusals runs inside
    // the single command below.
    for (const Row& r : rows)
        script.answer(1, QString::fromLatin1(r.title));
    script.answer(7, QStringLiteral("Replace Data"));
    w->mnuGraphAdjustMethod();
    const auto& log = script.messages();
    // Guards the loop, which reads the log at the index of each row.
    ASSERT_GE(log.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i)
        EXPECT_EQ(log[i].title, QString::fromLatin1(rows[i].title)) << i;
    // Rounding halves to the even number would give 20 here.
    EXPECT_EQ(modGraph::iGraphMessageValueNum, 21); // 20.5 rounds half away from zero
    EXPECT_EQ(modXY::iXYNum, 11);                   // No kept the data
}

TEST_F(GraphDataOpsTest, AdjustResamplesLinearDataExactlyByBothMethods)
{
    formGraph* w = openOn(3);
    // The data lie on 2x + 1, so both methods of interpolation must return the same line and share
    // the expected values.
    for (int method : {1, 2}) {
        fill(11, [](int i) { return float(i - 1); }, [](float x) { return 2 * x + 1; });
        modGraph::iGraphInterpolation = method;
        modGraph::iGraphPriority = 1;
        script.onModal([](QWidget*) {
            PanelGraphAdjustx* p = formXYMessages::instance()->PanelGraphAdjust();
            p->TextBoxAdjust(3)->setText(QStringLiteral("0.5"));
            // Typing the step recalculates the count at once: 10 / 0.5 + 1 = 21.
            EXPECT_EQ(p->TextBoxAdjust(4)->text(), QStringLiteral("21"));
            p->ButtonGraphAdjustOK()->click();
        });
        script.answer(6, QStringLiteral("Replace Data"));
        // Puts something on the undo list first, so that finding it empty after the replacement
        // shows that the command cleared it.
        w->GSStoreUndoValues(3);
        w->mnuGraphAdjustMethod();
        ASSERT_EQ(modXY::iXYNum, 21) << method;
        EXPECT_TRUE(w->graphUndo.empty()) << method;
        // The x values are compared exactly, since multiples of 0.5 have no rounding error in a
        // float; y comes from interpolation and gets a tolerance.
        for (int k = 1; k <= 21; ++k) {
            EXPECT_EQ(modXY::sXTT[k], 0.5f * (k - 1)) << method << " " << k;
            EXPECT_NEAR(modXY::sYTT[k], 2 * modXY::sXTT[k] + 1, 1e-5) << method << " " << k;
        }
        // The slot behind the last new point must hold 0.
        EXPECT_EQ(modXY::sXTT[22], 0.0f);
    }

    // A descending axis is asked about; Cancel on the page sorts high to low again.
    fill(5, [](int i) { return float(6 - i); }, [](float x) { return x; });
    modGraph::iGraphDirectionX = 2;
    script.answer(1, QStringLiteral("X Direction"));
    script.onModal([](QWidget*) { formXYMessages::instance()->PanelGraphAdjust()->ButtonGraphAdjustCancel()->click(); });
    w->mnuGraphAdjustMethod();
    EXPECT_EQ(modGraph::iGraphDirectionX, 2);
    // The points were filled as 5, 4, 3, 2, 1, and 5 is first again after Cancel although the page
    // works on ascending x.
    EXPECT_EQ(modXY::sXTT[1], 5.0f);
    EXPECT_EQ(modXY::iXYNum, 5);
}

// ---------------------------------------------------------------- area

TEST_F(GraphDataOpsTest, AreaWorkedValuesAndCursorsOfEqualXRefused)
{
    formGraph* w = openOn(3);
    const struct { std::initializer_list<std::pair<float, float>> points; int dirX; float area; } rows[] = {
        {{{1, 0}, {2, 2}, {3, 0}}, 1, 2.0f}, {{{1, 0}, {2, 2}, {3, 0}}, 2, -2.0f}, {{{0, 0}, {1, 1}, {2, 4}}, 1, -1.0f}};
    // The area is measured against the straight line between the two cursor points. For (0, 0),
    // (1, 1), (2, 4) the trapezoids give 0.5 + 2.5 = 3 and the area under the line is 4, so the
    // result is -1. The second row shows that direction 2 reverses the sign.
    for (const auto& r : rows) {
        setData(r.points);
        modGraph::iGraphDirectionX = r.dirX;
        w->iLCP = 1;
        w->iRCP = 3;
        w->ButtonGraphArea_ClickMethod();
        ASSERT_EQ(w->iAreaFlag, 1);
        EXPECT_FLOAT_EQ(w->sTotalArea, r.area);
        EXPECT_TRUE(w->LabelGraphMessage()->text().startsWith(QStringLiteral("Area: ") + w->myCStr(r.area) + CR));
        // The same button ends the mode and sets the area back to 0, which leaves the next row a
        // clean start.
        w->ButtonGraphArea_ClickMethod();
        EXPECT_EQ(w->iAreaFlag, 0);
        EXPECT_EQ(w->sTotalArea, 0.0f);
    }
    setData({{1, 0}, {1, 5}, {2, 1}});
    modGraph::iGraphDirectionX = 1;
    w->iLCP = 1;
    // Points 1 and 2 both have x = 1, so the cursors are on different points but enclose no width.
    w->iRCP = 2;
    script.answer(1, QStringLiteral("Area"));
    w->ButtonGraphArea_ClickMethod();
    // A refusal must not leave the window half in the mode: the flag stays 0 and the button strip
    // stays enabled.
    EXPECT_EQ(w->iAreaFlag, 0);
    EXPECT_TRUE(w->PanelGraphButtonsMain()->isEnabled());
}
