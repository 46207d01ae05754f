// The bar-graph conversion page: its set-up from the data and the globals, and OK
// converting a generated data set (grid, ties, rounding, elimination, No, refusals).
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <stdexcept>

#include "XYMessagesTest.h"
#include "common/modXY.h"
#include "widgets/PageWidgets.h"
#include "digitizer/messages/PanelXYBarx.h"

namespace {

// A digitized bar surface: points out of order, two at the same distance from 2.5.
const std::vector<std::pair<float, float>> kPoints = {{3.9f, 40}, {0.0f, 0.5f}, {2.1f, 21}, {5.2f, 52},
                                                      {0.9f, 9},  {3.0f, 30},   {2.0f, 20}, {3.0f, 31}};

// Writes from element 1 on, as the globals count points from 1, and sets the count to match. Call
// it before the page is opened, because the set-up takes its X range from these points.
void loadPoints(const std::vector<std::pair<float, float>>& pts)
{
    modXY::iXYNum = int(pts.size());
    for (size_t i = 0; i < pts.size(); ++i) {
        modXY::sXTT[int(i) + 1] = pts[i].first;
        modXY::sYTT[int(i) + 1] = pts[i].second;
    }
}

// Reads back exactly iXYNum pairs, so one comparison with an expected list checks count, order and
// values together.
std::vector<std::pair<float, float>> points()
{
    std::vector<std::pair<float, float>> v;
    for (int i = 1; i <= modXY::iXYNum; ++i)
        v.emplace_back(modXY::sXTT[i], modXY::sYTT[i]);
    return v;
}

// Gives each test the same eight points on an axis from 0 to 10. Tests change the globals first,
// then open the page, queue the answers to its messages and press OK.
class XYBarTest : public XYMessagesTest {
protected:
    void SetUp() override
    {
        XYMessagesTest::SetUp();
        loadPoints(kPoints);
        modXY::sXValXmin = 0;
        modXY::sXValXmax = 10;
    }
    // Looked up afresh on each call, since some tests delete the window and open another.
    PanelXYBarx* page() { return formXYMessages::instance()->PanelXYBar(); }
    // Fills the six fields (null keeps a field as the set-up left it) and presses OK.
    void ok(std::initializer_list<const char*> fields)
    {
        // The field number advances for null entries too, so a value's place in the list is its
        // field: X Start, X Stop, X Increment, x rounding, y rounding, threshold.
        int k = 1;
        for (const char* f : fields) {
            if (f)
                page()->TextBoxXYBar(k)->setText(QString::fromLatin1(f));
            ++k;
        }
        page()->ButtonXYBarOK()->click();
    }
};

} // namespace

TEST_F(XYBarTest, FirstUseFillsDefaultsAndDisablesTheOptionFields)
{
    formXYMessages* w = open(QStringLiteral("XYBar"));
    PanelXYBarx* p = w->PanelXYBar();
    EXPECT_EQ(w->sBarXmin, 0.0f);
    EXPECT_EQ(w->sBarXmax, 5.2f);
    EXPECT_EQ(p->TextBoxXYBar1()->text(), QStringLiteral("0"));
    EXPECT_EQ(p->TextBoxXYBar2()->text(), QStringLiteral("5.2"));
    EXPECT_EQ(p->TextBoxXYBar3()->text(), QStringLiteral("1"));
    EXPECT_EQ(modXY::sXStep, 1.0f);
    // Each option g has an off button 2g - 1, an on button 2g and a value field 3 + g; option 2
    // uses buttons 3 and 4 and field 5.
    for (int g = 1; g <= 3; ++g) {
        EXPECT_TRUE(p->RadioButtonXYBar(2 * g - 1)->isChecked());
        EXPECT_FALSE(p->TextBoxXYBar(3 + g)->isEnabled());
        EXPECT_FALSE(p->LabelXYBar(3 + g)->isEnabled());
        EXPECT_EQ(p->TextBoxXYBar(3 + g)->text(), QStringLiteral("1"));
    }
    EXPECT_EQ(modXY::iXYBarOption2, 1);
    EXPECT_EQ(modXY::sXYBarValue3, 1.0f);
}

TEST_F(XYBarTest, RemembersOptionsFollowsTheAxisDirectionAndTheDecimalComma)
{
    modXY::iXYBarOption1 = 2;
    modXY::iXYBarOption2 = 2;
    modXY::iXYBarOption3 = 2;
    modXY::sXYBarValue1 = 0.5f;
    modXY::sXYBarValue2 = 10;
    modXY::sXYBarValue3 = 2.5f;
    // A stored step that is not zero wins over a proposal from the axis, and keeps its sign even
    // though this axis falls.
    modXY::sXStep = 2.5f;
    modXY::sXValXmin = 1000; // a decreasing axis
    modXY::sXValXmax = 0;
    modGeneral::iNumberFormat = 1;
    formXYMessages* w = open(QStringLiteral("XYBar"));
    PanelXYBarx* p = w->PanelXYBar();
    for (int g = 1; g <= 3; ++g) {
        EXPECT_TRUE(p->RadioButtonXYBar(2 * g)->isChecked());
        EXPECT_TRUE(p->TextBoxXYBar(3 + g)->isEnabled());
    }
    EXPECT_EQ(p->TextBoxXYBar4()->text(), QStringLiteral("0,5"));
    EXPECT_EQ(p->TextBoxXYBar6()->text(), QStringLiteral("2,5"));
    EXPECT_EQ(p->TextBoxXYBar1()->text(), QStringLiteral("5,2")) << "start at the largest x";
    EXPECT_EQ(p->TextBoxXYBar2()->text(), QStringLiteral("0"));
    EXPECT_EQ(p->TextBoxXYBar3()->text(), QStringLiteral("2,5")) << "a kept increment is shown unchanged";
    EXPECT_EQ(w->focusWidget(), p->TextBoxXYBar1());
    // The user's click switches an option; the set-up's selection never did.
    p->RadioButtonXYBar(1)->click();
    EXPECT_EQ(modXY::iXYBarOption1, 1);
    EXPECT_FALSE(p->TextBoxXYBar4()->isEnabled());
}

TEST_F(XYBarTest, OneValueDataSetsGetAUsableRange)
{
    // One value each for the three ways a range is widened: 4 to 4.4, 0 to 1 and -10 to -9.
    for (float v : {4.0f, 0.0f, -10.0f}) {
        loadPoints({{v, 1}, {v, 2}});
        formXYMessages* w = open(QStringLiteral("XYBar"));
        EXPECT_EQ(w->sBarXmin, v);
        EXPECT_LT(w->sBarXmin, w->sBarXmax);
        // X Start at the value itself passes the range check.
        script.answer(7, QStringLiteral("Accept these"));
        // The nulls leave X Start and X Stop as the set-up wrote them, so the widened range itself
        // has to pass the checks.
        ok({nullptr, nullptr, "0.1", nullptr, nullptr, nullptr});
        EXPECT_EQ(points().size(), 2u) << "No restores both points";
        // The next value needs a new window, whose set-up reads the newly loaded points.
        delete w;
    }
}

TEST_F(XYBarTest, ConvertsToTheNearestPointsAndYesKeepsThem)
{
    // Starts at a value other than 0, so that the 0 expected below shows that accepting resets it.
    modXY::iXYNumOld = 8;
    open(QStringLiteral("XYBar"));
    script.answer(6, QStringLiteral("Accept these 6 Bar Graph Conversion data points?"));
    // From 0 to 5.2 by 1 there are five whole steps and so six grid values, 0 to 5. Each takes
    // over its nearest point with that point's own x, so 1 yields 0.9 and not 1.
    ok({"0", "5.2", "1", nullptr, nullptr, nullptr});
    EXPECT_TRUE(waitClosed());
    // 0, 1, 2 (2.0 beats 2.1), 3 (the later of the two at 3.0), 4, 5.
    const std::vector<std::pair<float, float>> expected = {{0.0f, 0.5f}, {0.9f, 9}, {2.0f, 20},
                                                           {3.0f, 31},   {3.9f, 40}, {5.2f, 52}};
    EXPECT_EQ(points(), expected);
    EXPECT_EQ(modXY::iXYNumOld, 0);
    EXPECT_EQ(modXY::sXStep, 1.0f);
}

TEST_F(XYBarTest, RoundingThenEliminationOnTheRoundedValues)
{
    modXY::iXYBarOption1 = 2;
    modXY::iXYBarOption2 = 2;
    modXY::iXYBarOption3 = 2;
    open(QStringLiteral("XYBar"));
    // The question gives the count left after elimination, four of the six converted points. The
    // blank after the 4 keeps a number such as 40 from matching.
    script.answer(6, QStringLiteral("Accept these 4 "));
    // Round x to 0.5, y to 10, then drop |y| <= 10: 0.5 -> 0 and 9 -> 10 go.
    ok({"0", "5", "1", "0.5", "10", "-10"});
    EXPECT_TRUE(waitClosed());
    const std::vector<std::pair<float, float>> expected = {{2.0f, 20}, {3.0f, 30}, {4.0f, 40}, {5.0f, 50}};
    EXPECT_EQ(points().size(), 4u);
    EXPECT_EQ(points(), expected);
}

TEST_F(XYBarTest, NoRestoresTheOriginalsAndKeepsThePageOpen)
{
    open(QStringLiteral("XYBar"));
    script.answer(7, QStringLiteral("Accept these"));
    // A falling grid: 5.2, 3.2 and 1.2. Answering No undoes the points only; the step and the
    // rounding value typed here stay stored, and Cancel later leaves the step alone too.
    ok({"5.2", "0", "-2", "3", nullptr, nullptr});
    EXPECT_EQ(points(), kPoints);
    EXPECT_TRUE(staysOpen());
    EXPECT_EQ(modXY::sXStep, -2.0f);
    EXPECT_EQ(modXY::sXYBarValue1, 3.0f);
    script.answer(1, QStringLiteral("Digitized data not converted"));
    page()->ButtonXYBarCancel()->click();
    EXPECT_TRUE(waitClosed());
    EXPECT_EQ(points(), kPoints);
    EXPECT_EQ(modXY::sXStep, -2.0f);
}

TEST_F(XYBarTest, AnErrorAfterInstallingBringsTheOriginalsBack)
{
    struct Failing : ScriptedUi {
        int message(const QString& text, int code, const QString& title) override
        {
            // Only the accept question throws. The error report that follows goes through the base
            // class and finds its queued answer.
            if (text.startsWith(QStringLiteral("Accept these")))
                throw std::runtime_error("no answer");
            return ScriptedUi::message(text, code, title);
        }
    } failing;
    failing.answer(4, QStringLiteral("formXYMessages: ButtonXYBarOK_Click"));
    open(QStringLiteral("XYBar"));
    ok({"0", "5", "1", nullptr, nullptr, nullptr});
    EXPECT_EQ(points(), kPoints);
    EXPECT_TRUE(staysOpen());
}

TEST_F(XYBarTest, RefusalsLeaveTheDataAndThePage)
{
    // One refused entry: the six fields, then the title and part of the text of the expected
    // message. Format 0 refuses commas and 1 refuses periods.
    struct Case {
        std::vector<const char*> fields;
        const char* title;
        const char* text;
        int format = 0;
    };
    // This test switches no option on, yet bad entries in fields 4 to 6 are refused too. The last
    // two rows ask for 500001 and 5000000001 grid values, the second beyond 32 bits.
    const Case cases[] = {
        {{"abc", "5", "1", nullptr, nullptr, nullptr}, "Non-Numeric Data", "only contain numeric data"},
        {{"0", "5", "1", "", nullptr, nullptr}, "Non-Numeric Data", "only contain numeric data"},
        {{"0", "5", "1", "1,5", nullptr, nullptr}, "Number Format", "should not contain commas"},
        {{"0", "5", "1", "1.5", nullptr, nullptr}, "Number Format", "should not contain periods", 1},
        {{"2", "2", "1", nullptr, nullptr, nullptr}, "Bar Graph Conversion", "cannot be equal to the X Stop"},
        {{"-0.1", "5", "1", nullptr, nullptr, nullptr}, "Bar Graph Conversion", "Minimum X value of 0 or greater than the Maximum X value of 5.2"},
        {{"0", "5.3", "1", nullptr, nullptr, nullptr}, "Bar Graph Conversion", "Maximum X value of 5.2 for"},
        // Each of the four limits on its own: a grid running down from X Start to X Stop.
        {{"5", "-0.1", "-1", nullptr, nullptr, nullptr}, "Bar Graph Conversion", "Minimum X value of 0 or greater"},
        {{"5.3", "0", "-1", nullptr, nullptr, nullptr}, "Bar Graph Conversion", "Maximum X value of 5.2 for"},
        {{"0", "5", "0.0", nullptr, nullptr, nullptr}, "Bar Graph Conversion", "X Increment cannot be zero"},
        {{"0", "5", "1", "0", nullptr, nullptr}, "Bar Graph Conversion", "Nearest value must be greater than zero"},
        {{"0", "5", "1", nullptr, "-1", nullptr}, "Bar Graph Conversion", "Nearest value must be greater than zero"},
        {{"0", "5", "1", nullptr, nullptr, "0"}, "Bar Graph Conversion", "Threshold value cannot be zero"},
        {{"0", "5", "-1", nullptr, nullptr, nullptr}, "Bar Graph Conversion", "less than or equal to zero"},
        {{"0", "5", "0.00001", nullptr, nullptr, nullptr}, "Bar Graph Conversion", "too many data points"},
        {{"0", "5", "0.000000001", nullptr, nullptr, nullptr}, "Bar Graph Conversion", "too many data points"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        modGeneral::iNumberFormat = c.format;
        // Set again for each case, so the refused zero increment has a known value to fall back to
        // in its field.
        modXY::sXStep = 0.5f;
        formXYMessages* w = open(QStringLiteral("XYBar"));
        script.answer(1, QString::fromLatin1(c.text));
        int k = 1;
        for (const char* f : c.fields) {
            if (f)
                page()->TextBoxXYBar(k)->setText(QString::fromLatin1(f));
            ++k;
        }
        page()->ButtonXYBarOK()->click();
        // Stops the test here if no message came, because back() on an empty list is undefined.
        ASSERT_FALSE(script.messages().empty());
        EXPECT_EQ(script.messages().back().title, QString::fromLatin1(c.title));
        EXPECT_EQ(points(), kPoints);
        EXPECT_TRUE(staysOpen());
        if (QString::fromLatin1(c.text).contains(QStringLiteral("Increment cannot")))
            EXPECT_EQ(page()->TextBoxXYBar3()->text(), QStringLiteral("0.5")) << "the last stored increment";
        delete w;
    }
}

TEST_F(XYBarTest, ExistingPointsCountTowardsTheLimit)
{
    std::vector<std::pair<float, float>> many;
    // Spreads the points evenly from 0 to 40000, so an X Stop of 40000 lies within the data and
    // only the count can be refused.
    for (int j = 0; j < 60000; ++j)
        many.emplace_back(float(j) * 40000.0f / 59999.0f, 1.0f);
    loadPoints(many);
    open(QStringLiteral("XYBar"));
    // 60000 points plus 40000 grid values make 100000, which is still converted. No brings the
    // 60000 back, so the second try, with 40001 grid values, exceeds the limit by one.
    script.answer(7, QStringLiteral("Accept these 40000 "));
    ok({"0", "39999", "1", nullptr, nullptr, nullptr});
    script.answer(1, QStringLiteral("too many data points"));
    ok({"0", "40000", "1", nullptr, nullptr, nullptr});
    EXPECT_EQ(modXY::iXYNum, 60000);
}
