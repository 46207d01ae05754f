// The graph editor's pages in the message window: set-ups of the point, scale, sort,
// smoothing and least-squares pages, their buttons, and the live X spacing.
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "XYMessagesTest.h"
#include "common/modGraph.h"
#include "common/modSettingsGraph.h"
#include "widgets/PageWidgets.h"
#include "graph/PanelGraphAdjustx.h"
#include "graph/PanelGraphInsertEditx.h"
#include "graph/PanelGraphLeastx.h"
#include "graph/PanelGraphScalex.h"
#include "graph/PanelGraphSmoothDerivx.h"
#include "graph/PanelGraphSortx.h"

// These tests cover the graph editor's pages, which share the digitizer's message window and are
// opened by name through the same fixture. A page takes its starting choice from the graph
// globals, so these are set before opening. Some controls write their choice back as soon as they
// are clicked, while typed values are returned when the page is confirmed. The return flag tells
// the opener how the page was left. The X spacing tests go further and check that editing one
// field recalculates another.
TEST_F(XYMessagesTest, PointPagesShowTheirTitleAndTheStoredMode)
{
    const struct {
        const char* page;
        // Mode 1 selects the keyboard button and 2 the mouse button; 0 selects neither.
        int mode;
        bool keyboard, mouse;
        const char* title;
    } cases[] = {{"GraphInsert", 1, true, false, "Insert Data Point"},
                 {"GraphEdit", 2, false, true, "Edit Data Point"},
                 {"GraphEdit", 0, false, false, "Edit Data Point"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        modSettingsGraph::iGraphInsertMode = c.mode;
        formXYMessages* w = openShown(QString::fromLatin1(c.page));
        PanelGraphInsertEditx* p = w->PanelGraphInsertEdit();
        EXPECT_EQ(p->LabelGraphInsertEditTitle()->text(), QString::fromLatin1(c.title));
        EXPECT_EQ(p->RadioButtonGraphInsertEdit1()->isChecked(), c.keyboard);
        EXPECT_EQ(p->RadioButtonGraphInsertEdit2()->isChecked(), c.mouse);
        // Selecting "Mouse" in the set-up never ran its handler, which closes the window.
        EXPECT_EQ(modSettingsGraph::iGraphInsertMode, c.mode);
        EXPECT_TRUE(staysOpen());
        delete w;
    }
    // The opener's values stay as written; OK returns them.
    formXYMessages* w = openShown(QStringLiteral("GraphInsert"));
    // Typed after opening, so the values returned are those in the boxes when Return is pressed.
    w->PanelGraphInsertEdit()->TextBoxInsertEdit1()->setText(QStringLiteral("1.5"));
    w->PanelGraphInsertEdit()->TextBoxInsertEdit2()->setText(QStringLiteral("-2"));
    keyToWindow(Qt::Key_Return);
    EXPECT_TRUE(waitClosed());
    EXPECT_EQ(modGeneral::iMessageReturnFlag1, 1);
    EXPECT_EQ(modGraph::sGraphMessageValueX1, 1.5f);
    EXPECT_EQ(modGraph::sGraphMessageValueY1, -2.0f);
    w = openShown(QStringLiteral("GraphEdit"));
    // A click on the mouse button needs no OK: it stores mode 2, returns flag 2 and closes the
    // window.
    w->PanelGraphInsertEdit()->RadioButtonGraphInsertEdit2()->click();
    EXPECT_TRUE(waitClosed());
    EXPECT_EQ(modGeneral::iMessageReturnFlag1, 2);
    EXPECT_EQ(modSettingsGraph::iGraphInsertMode, 2);
}

// The stored value has to select the matching radio button, and a value outside the range must
// leave all of them unchecked.
TEST_F(XYMessagesTest, ScaleSortAndLeastSelectTheCurrentChoice)
{
    // 0 and 5 lie just outside the four scale buttons, so no button may be checked for them.
    for (int type : {0, 1, 3, 4, 5}) {
        modGraph::iGraphScaleType = type;
        formXYMessages* w = open(QStringLiteral("GraphScale"));
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(w->PanelGraphScale()->RadioButtonGraphScale(k)->isChecked(), k == type) << type;
        delete w;
    }
    for (int dir : {0, 1, 2}) {
        modGraph::iGraphDirectionX = dir;
        formXYMessages* w = openShown(QStringLiteral("GraphSort"));
        EXPECT_EQ(w->PanelGraphSort()->RadioButtonGraphSort1()->isChecked(), dir == 1);
        EXPECT_EQ(w->PanelGraphSort()->RadioButtonGraphSort2()->isChecked(), dir == 2);
        // Set after opening, because opening clears the flag. The 9 shows that OK really writes
        // the direction, even when it is 0 and no button is checked.
        modGeneral::iMessageReturnFlag1 = 9;
        w->PanelGraphSort()->ButtonGraphSortOK()->click();
        EXPECT_TRUE(waitClosed());
        EXPECT_EQ(modGeneral::iMessageReturnFlag1, dir);
    }
    // The fit counts from 0 but the buttons from 1, so fit 2 checks button 3. The values -1 and 3
    // check nothing.
    for (int fit : {-1, 0, 1, 2, 3}) {
        modGraph::iGraphLeastFit = fit;
        formXYMessages* w = open(QStringLiteral("GraphLeast"));
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(w->PanelGraphLeast()->RadioButtonGraphLeast(k)->isChecked(), k - 1 == fit) << fit;
        delete w;
    }
    formXYMessages* w = openShown(QStringLiteral("GraphLeast"));
    // The loop left the fit at 3, so no button is checked yet and this click is a real change. It
    // stores 2 before the page is confirmed.
    w->PanelGraphLeast()->RadioButtonGraphLeast(3)->click();
    EXPECT_EQ(modGraph::iGraphLeastFit, 2);
    keyToWindow(Qt::Key_Escape);
    EXPECT_TRUE(waitClosed());
    EXPECT_EQ(modGeneral::iMessageReturnFlag1, 0) << "Esc cancels the fit";
    EXPECT_EQ(modGraph::iGraphLeastFit, 2) << "the radio button stored its choice at once";
}

// An empty choice is titled as smoothing but gets the combined heading, so the window title and
// the heading are chosen separately.
TEST_F(XYMessagesTest, SmoothingPageTitles)
{
    const struct {
        const char* choice;
        const char* title;
        const char* heading;
    } cases[] = {{"Smooth", "Smooth Data", "Smooth Data"},
                 {"Derivative", "Derivative Data", "Derivative Data"},
                 {"", "Smooth Data", "Smooth/Derivative Data"}};
    for (const auto& c : cases) {
        modGraph::cSmoothChoice = QString::fromLatin1(c.choice);
        formXYMessages* w = open(QStringLiteral("GraphSmoothDeriv"));
        PanelGraphSmoothDerivx* p = w->PanelGraphSmoothDeriv();
        EXPECT_EQ(w->windowTitle(), QString::fromLatin1(c.title));
        EXPECT_EQ(p->LabelGraphSmoothDerivTitle()->text(), QString::fromLatin1(c.heading));
        EXPECT_EQ(p->ComboBoxGraphSmoothDeriv()->count(), 11);
        EXPECT_EQ(p->ComboBoxGraphSmoothDeriv()->itemText(10), QStringLiteral("25 Point"));
        // No method is preselected; the user has to pick one of the seven.
        for (int k = 1; k <= 7; ++k)
            EXPECT_FALSE(p->RadioButtonGraphSmoothDeriv(k)->isChecked());
        delete w;
    }
}

namespace {

// One edit and the texts expected after it. Steps build on each other, because the fields keep
// what the earlier steps left in them.
struct AdjustStep {
    int field;           // 1..4
    const char* text;
    const char* start3;  // X Increments after the change
    const char* start4;  // New # of Points after the change
};

} // namespace

// With priority 1 the number of points follows from the step, (max - min) / step + 1. With
// priority 2 the step follows from the number of points, (max - min) / (points - 1). Input that
// cannot be used leaves the dependent field at its last value.
TEST_F(XYMessagesTest, XSpacingRecomputesTheDependentField)
{
    struct Case {
        const char* what;
        int priority;
        std::vector<AdjustStep> steps;
    };
    // For 0 to 10, a step of 2 gives 6 points and a step of 3 gives 4. A step of 0 would divide by
    // zero, so the count stays at 6. In the other direction 1000 points give 10 / 999 =
    // 0.01001001, and counts of 1 or less keep the old step. A count of 2.6 is taken as 3, so the
    // step is 10 / 2 = 5, while the typed text stays as it is.
    const Case cases[] = {
        {"priority 1",
         1,
         {{1, "0", "", ""}, {2, "10", "", ""}, {3, "2", "2", "6"}, {3, "0.5", "0.5", "21"}, {3, "3", "3", "4"},
          {3, "-1", "-1", "-9"}, {2, "", "-1", "-9"}, {2, "abc", "-1", "-9"}}},
        {"zero step and any numeric zero",
         1,
         {{1, "0", "", ""}, {2, "10", "", ""}, {3, "1", "1", "11"}, {1, "0.0", "1", "11"}, {1, "5", "1", "6"},
          {3, "0.0", "0.0", "6"}, {3, "0", "0", "6"}, {3, "5", "5", "2"}}},
        {"huge counts in 64 bits", 1, {{1, "0", "", ""}, {2, "3e9", "", ""}, {3, "1", "1", "3000000001"}}},
        {"priority 2",
         2,
         {{1, "0", "", ""}, {2, "10", "", ""}, {4, "11", "1", "11"}, {4, "1000", "0.01001001", "1000"},
          {4, "1", "0.01001001", "1"}, {4, "0", "0.01001001", "0"}, {4, "-5", "0.01001001", "-5"}, {4, "2.6", "5", "2.6"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        modGraph::iGraphPriority = c.priority;
        formXYMessages* w = open(QStringLiteral("GraphAdjust"));
        PanelGraphAdjustx* p = w->PanelGraphAdjust();
        for (const AdjustStep& s : c.steps) {
            SCOPED_TRACE(std::to_string(s.field) + " <- " + s.text);
            // Setting the text runs the same change handling as typing, so the dependent field is
            // already updated on the next line.
            p->TextBoxAdjust(s.field)->setText(QString::fromLatin1(s.text));
            EXPECT_EQ(p->TextBoxAdjust(3)->text(), QString::fromLatin1(s.start3));
            EXPECT_EQ(p->TextBoxAdjust(4)->text(), QString::fromLatin1(s.start4));
        }
        EXPECT_TRUE(script.messages().empty());
        delete w;
    }
    // While the program starts nothing is recomputed.
    modGeneral::iStartup = 0;
    modGraph::iGraphPriority = 1;
    formXYMessages* w = open(QStringLiteral("GraphAdjust"));
    for (int k = 1; k <= 3; ++k)
        w->PanelGraphAdjust()->TextBoxAdjust(k)->setText(QStringLiteral("4"));
    EXPECT_TRUE(w->PanelGraphAdjust()->TextBoxAdjust(4)->text().isEmpty());
    // The typed minimum is not taken over either, so the whole change handling is skipped and not
    // just the result.
    EXPECT_EQ(w->sAdjustTemp1, 0.0f);
}

// The radio buttons form two groups with separate settings: button 4 changes the priority, and
// button 2 the interpolation without undoing the priority.
TEST_F(XYMessagesTest, XSpacingPriorityButtonsSwapTheEditableField)
{
    formXYMessages* w = openShown(QStringLiteral("GraphAdjust"));
    PanelGraphAdjustx* p = w->PanelGraphAdjust();
    p->RadioButtonGraphAdjust(4)->click();
    EXPECT_EQ(modGraph::iGraphPriority, 2);
    // The calculated field is locked and the other opened, so the user can only edit the one that
    // drives the calculation.
    EXPECT_FALSE(p->TextBoxAdjust(3)->isEnabled());
    EXPECT_TRUE(p->TextBoxAdjust(4)->isEnabled());
    p->RadioButtonGraphAdjust(2)->click();
    EXPECT_EQ(modGraph::iGraphInterpolation, 2);
    p->ComboBoxGraphAdjust()->setCurrentIndex(3);
    // OK checks the range against the data's X min and X max, which the command fills in.
    p->LabelGraphAdjust2()->setText(QStringLiteral("1"));
    p->LabelGraphAdjust5()->setText(QStringLiteral("3"));
    // The order matters little to the result, but the count comes last so that the step is worked
    // out from the final range: (3 - 1) / (5 - 1) = 0.5.
    p->TextBoxAdjust(1)->setText(QStringLiteral("1"));
    p->TextBoxAdjust(2)->setText(QStringLiteral("3"));
    p->TextBoxAdjust(4)->setText(QStringLiteral("5"));
    EXPECT_EQ(p->TextBoxAdjust(3)->text(), QStringLiteral("0.5"));
    keyToWindow(Qt::Key_Return);
    EXPECT_TRUE(waitClosed());
    EXPECT_EQ(modGeneral::iMessageReturnFlag1, 1);
    EXPECT_EQ(modGraph::iGraphMessageValueNum, 5);
    EXPECT_EQ(modGraph::sGraphMessageValueStep, 0.5f);
    // The rounding returned is the index chosen in the combo box, counted from 0.
    EXPECT_EQ(modGraph::iGraphMessageRounding, 3);
}
