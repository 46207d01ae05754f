// The graph editor's point commands in the window: delete and undo with the Undo command's
// states, the eraser on the plot, insert and edit by the page and by the mouse, the
// point-edit buttons, and the checks of the Insert/Edit Point page.
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTimer>

#include "common/modGraph.h"
#include "widgets/Controls.h"
#include "graph/GraphMapping.h"
#include "graph/GraphWindowFixture.h"
#include "graph/PanelGraphButtonsGridx.h"
#include "graph/PanelGraphButtonsMainx.h"
#include "graph/PanelGraphInsertEditx.h"
#include "graph/PanelGraphMainx.h"
#include "menus/toolbarGraph.h"

namespace {
const QChar cr(13);
QString twoLines(const char* a, const char* b) { return QString::fromLatin1(a) + cr + cr + QString::fromLatin1(b); }
std::vector<float> xsNow()
{
    return {&modXY::sXTT[1], &modXY::sXTT[1] + modXY::iXYNum};
}
void pressOn(QWidget* w)
{
    QMouseEvent down(QEvent::MouseButtonPress, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::LeftButton,
                     Qt::LeftButton, {});
    QCoreApplication::sendEvent(w, &down);
}
bool undoEnabled(formGraph* w) { return w->mnuGraphUndoMostRecentPointDelete()->isEnabled(); }
} // namespace

class GraphEditTest : public GraphWindowTest {
protected:
    // The editor on 1 .. n with the cursors on points l and r, the left one active.
    formGraph* editorOn(int n, int l, int r)
    {
        formGraph* w = openOn(n);
        modGraph::iGraphCursor = 1;
        w->iLCP = l;
        w->iRCP = r;
        return w;
    }
};

TEST_F(GraphEditTest, DeleteAndUndoKeepTwoPointsAndTheUndoStates)
{
    formGraph* w = editorOn(3, 1, 3);
    EXPECT_FALSE(undoEnabled(w));
    EXPECT_FALSE(w->ToolItem(10)->isEnabled());
    modGeneral::bSavePrompt = false;

    // The Delete caption deletes the active cursor's point, like the picture.
    pressOn(w->PanelGraphButtonsGrid()->LabelGraphDelete());
    EXPECT_EQ(xsNow(), (std::vector<float>{2, 3}));
    EXPECT_EQ(w->iLCP, 1);
    EXPECT_EQ(w->iRCP, 2);
    EXPECT_TRUE(modGeneral::bSavePrompt);
    EXPECT_TRUE(undoEnabled(w));
    EXPECT_TRUE(w->ToolItem(10)->isEnabled());

    // Two points: refused, nothing changes.
    script.answer(1, QStringLiteral("Delete Point"));
    pressOn(w->PanelGraphButtonsGrid()->ButtonGraphDelete());
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages().back().text,
              twoLines("The Graph must contain at least 2 data points.", "Delete Point Canceled!"));
    EXPECT_EQ(script.messages().back().code, 48);
    EXPECT_EQ(modXY::iXYNum, 2);

    // The Undo that empties the store disables both the menu item and the toolbar button.
    modGeneral::bSavePrompt = false;
    w->mnuGraphUndoMostRecentPointDelete()->trigger();
    EXPECT_EQ(xsNow(), (std::vector<float>{1, 2, 3}));
    EXPECT_EQ(modXY::sYTT[1], 1.0f);
    EXPECT_FALSE(modGeneral::bSavePrompt);
    EXPECT_FALSE(undoEnabled(w));
    EXPECT_FALSE(w->ToolItem(10)->isEnabled());
    w->mnuGraphUndoMostRecentPointDelete()->trigger(); // an empty store: nothing
    EXPECT_EQ(modXY::iXYNum, 3);

    // The right cursor active on the last point: it moves to the new last point.
    modGraph::iGraphCursor = 2;
    w->iLCP = 1;
    w->iRCP = 3;
    w->ButtonGraphDelete_ClickMethod();
    EXPECT_EQ(xsNow(), (std::vector<float>{1, 2}));
    EXPECT_EQ(w->iRCP, 2);
    w->mnuGraphUndoMostRecentPointDeleteMethod();
    EXPECT_EQ(xsNow(), (std::vector<float>{1, 2, 3}));
}

TEST_F(GraphEditTest, UndoRefusesAFullDataSetAndForgetsDeletionsAfterALoad)
{
    formGraph* w = editorOn(100000, 1, 100000);
    w->GSStoreUndoValues(5); // as if point 5 had gone and the data set had filled up again
    script.answer(1, QStringLiteral("Data Memory Full"));
    w->mnuGraphUndoMostRecentPointDeleteMethod();
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages().back().text,
              twoLines("Data Memory Full.", "Data points must be deleted before adding additional data."));
    EXPECT_EQ(modXY::iXYNum, 100000);
    EXPECT_EQ(w->graphUndo.size(), 1);

    // A load replaces the data set: the store empties and Undo is disabled.
    rising(6);
    w->iLCP = 1;
    w->iRCP = 6;
    w->ButtonGraphDelete_ClickMethod();
    ASSERT_TRUE(undoEnabled(w));
    const QString path = appDir.filePath(QStringLiteral("three.txt"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("10\t1\n20\t2\n30\t3\n");
    f.close();
    modGeneral::bSavePrompt = false;
    script.onModal([](QWidget*) {});
    script.openFile(path);
    w->mnuGraphLoadxyData()->trigger();
    ASSERT_EQ(xsNow(), (std::vector<float>{10, 20, 30}));
    EXPECT_TRUE(w->graphUndo.empty());
    EXPECT_FALSE(undoEnabled(w));
    EXPECT_FALSE(w->ToolItem(10)->isEnabled());
    w->mnuGraphUndoMostRecentPointDeleteMethod();
    EXPECT_EQ(xsNow(), (std::vector<float>{10, 20, 30}));
}

TEST_F(GraphEditTest, EraserDeletesUnderTheBoxKeepsTwoAndNotesAMiss)
{
    formGraph* w = editorOn(10, 4, 6);
    w->PBDrawGraphMain();
    Canvas* box = w->PanelGraphMain()->ShapeGraphEraserBox();
    w->LabelGraphMessage()->setText(QString());
    w->ButtonGraphErase_ClickMethod();
    ASSERT_EQ(w->iEraseFlag, 1);
    EXPECT_TRUE(box->isVisible());
    EXPECT_FALSE(w->PanelGraphButtonsGrid()->isEnabled());
    EXPECT_FALSE(w->tbrGraph()->isEnabled());
    // Clicks on the disabled point-edit panel start nothing.
    pressOn(w->PanelGraphButtonsGrid()->LabelGraphDelete());
    EXPECT_EQ(modXY::iXYNum, 10);

    // A box from point 4's pixel to just short of point 7's column takes points 4, 5 and 6.
    const int left = w->GSGetXP(4), right = w->GSGetXP(7);
    box->setGeometry(left, 0, right - left, w->PanelGraphMain()->PictureBoxGraphMain()->height());
    w->PictureBoxGraphMain_MouseDownMethod(left, 10);
    EXPECT_EQ(xsNow(), (std::vector<float>{1, 2, 3, 7, 8, 9, 10}));
    EXPECT_EQ(w->iLCP, 3);
    EXPECT_EQ(w->iRCP, 4);
    EXPECT_EQ(w->graphUndo.size(), 3);
    EXPECT_EQ(w->iEraseFlag, 1);
    // Undo runs from the menu during erase mode, newest first.
    w->mnuGraphUndoMostRecentPointDeleteMethod();
    EXPECT_EQ(xsNow(), (std::vector<float>{1, 2, 3, 6, 7, 8, 9, 10}));

    // A miss: the note shows for a second, then the label's text comes back.
    box->setGeometry(-100, 0, 25, 25);
    QStringList shown;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, w, [&] {
        if (shown.isEmpty() || shown.back() != w->LabelGraphMessage()->text())
            shown << w->LabelGraphMessage()->text();
    });
    const QString instructions = w->LabelGraphMessage()->text();
    watch.start();
    w->GSEraseData();
    watch.stop();
    EXPECT_TRUE(shown.contains(QStringLiteral("No Digitized Data Points Found in Search Region...")))
        << shown.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(w->LabelGraphMessage()->text(), instructions);
    EXPECT_EQ(modXY::iXYNum, 8);

    // A box over every point leaves the last two, with the refusal.
    box->setGeometry(0, 0, 10000, 10000);
    script.answer(1, QStringLiteral("Erase Data"));
    w->GSEraseData();
    EXPECT_EQ(xsNow(), (std::vector<float>{9, 10}));
    EXPECT_EQ(w->iLCP, 1);
    EXPECT_EQ(w->iRCP, 2);
    EXPECT_EQ(script.messages().back().text,
              twoLines("The Graph must contain at least 2 data points.", "Erase Data Canceled!"));
    script.answer(1, QStringLiteral("Erase Data"));
    w->GSEraseData();
    EXPECT_EQ(modXY::iXYNum, 2);

    // Esc leaves the mode: the box hides, the panels come back, the label is put back.
    w->Event_KeyDown(QString(QChar(27)));
    EXPECT_EQ(w->iEraseFlag, 0);
    EXPECT_FALSE(box->isVisible());
    EXPECT_TRUE(w->PanelGraphButtonsGrid()->isEnabled());
    EXPECT_TRUE(w->tbrGraph()->isEnabled());
    EXPECT_NE(w->LabelGraphMessage()->text(), instructions);
}

TEST_F(GraphEditTest, InsertByThePageBesideTheCursorPoint)
{
    formGraph* w = editorOn(5, 1, 5);
    modSettingsGraph::iGraphInsertMode = 1;
    w->iRCPP = 5;
    auto typeAndPress = [this](const char* x, const char* y, const char* expectX = nullptr) {
        script.onModal([=](QWidget* page) {
            auto* m = qobject_cast<formXYMessages*>(page);
            ASSERT_TRUE(m);
            PanelGraphInsertEditx* p = m->PanelGraphInsertEdit();
            if (expectX)
                EXPECT_EQ(p->TextBoxInsertEdit1()->text(), QString::fromLatin1(expectX));
            if (!x) {
                p->ButtonGraphInsertEditCancel()->click();
                return;
            }
            p->TextBoxInsertEdit1()->setText(QString::fromLatin1(x));
            p->TextBoxInsertEdit2()->setText(QString::fromLatin1(y));
            p->ButtonGraphInsertEditOK()->click();
        });
    };
    // Cancel: nothing changes; the page showed the active cursor's point.
    typeAndPress(nullptr, nullptr, "1");
    w->ButtonGraphInsert_ClickMethod();
    EXPECT_EQ(modXY::iXYNum, 5);

    // Between points 1 and 2 with the left cursor on point 1: after it, inside the plot.
    typeAndPress("1.5", "3", "1");
    w->ButtonGraphInsert_ClickMethod();
    EXPECT_EQ(xsNow(), (std::vector<float>{1, 1.5f, 2, 3, 4, 5}));
    EXPECT_EQ(modXY::sYTT[2], 3.0f);
    EXPECT_EQ(w->iLCP, 2);
    EXPECT_EQ(w->iRCP, 6);
    EXPECT_EQ(w->iRCPP, 6);
    EXPECT_TRUE(script.messages().empty());

    // Before point 1, beyond the plotted range: the new point 1, the right cursor keeps its
    // point, and then the scale note.
    w->iLCP = 1;
    typeAndPress("0.5", "3", "1");
    script.answer(1, QStringLiteral("Scale"));
    w->ButtonGraphInsert_ClickMethod();
    EXPECT_EQ(xsNow(), (std::vector<float>{0.5f, 1, 1.5f, 2, 3, 4, 5}));
    EXPECT_EQ(w->iLCP, 1);
    EXPECT_EQ(w->iRCP, 7);
    EXPECT_EQ(w->iRCPP, 7);
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages().back().code, 64);
    EXPECT_EQ(script.messages().back().text,
              twoLines("The new data point is beyond the current graph scale.",
                       "Select Set Scale from the Option Menu to view additional data point."));

    // The right cursor on the last point, a greater X: the new last point, marked by it.
    modGraph::iGraphCursor = 2;
    w->iRCP = 7;
    typeAndPress("1000", "2", "5");
    script.answer(1, QStringLiteral("Scale"));
    w->ButtonGraphInsert_ClickMethod();
    EXPECT_EQ(modXY::iXYNum, 8);
    EXPECT_EQ(modXY::sXTT[8], 1000.0f);
    EXPECT_EQ(w->iRCP, 8);
    EXPECT_EQ(w->iLCP, 1);

    // A refused OK keeps the page open; Cancel afterwards changes nothing.
    script.onModal([this](QWidget* page) {
        script.answer(1, QStringLiteral("Non-Numeric Data"));
        PanelGraphInsertEditx* p = qobject_cast<formXYMessages*>(page)->PanelGraphInsertEdit();
        p->TextBoxInsertEdit1()->setText(QStringLiteral("1e39"));
        p->ButtonGraphInsertEditOK()->click();
        EXPECT_EQ(modGeneral::iMessageReturnFlag1, 0);
        EXPECT_TRUE(page->isVisible());
        p->ButtonGraphInsertEditCancel()->click();
    });
    w->ButtonGraphInsert_ClickMethod();
    EXPECT_EQ(modXY::iXYNum, 8);

    // At 100000 points: the refusal, before any page.
    rising(100000);
    script.answer(1, QStringLiteral("Data Memory Full"));
    w->ButtonGraphInsert_ClickMethod();
    EXPECT_EQ(modXY::iXYNum, 100000);
    EXPECT_EQ(script.messages().back().text,
              twoLines("Data Memory Full.", "Data points must be deleted before adding additional data."));
}

TEST_F(GraphEditTest, MouseChosenOnThePageStartsMouseModeAndAPressInsertsThere)
{
    formGraph* w = editorOn(5, 2, 5);
    w->PBDrawGraphMain();
    modSettingsGraph::iGraphInsertMode = 1;
    w->LabelGraphMessage()->setText(QString());
    script.onModal([](QWidget* page) {
        qobject_cast<formXYMessages*>(page)->PanelGraphInsertEdit()->RadioButtonGraphInsertEdit2()->click();
    });
    w->ButtonGraphInsert_ClickMethod();
    EXPECT_EQ(modSettingsGraph::iGraphInsertMode, 2);
    EXPECT_TRUE(w->mnusubGraphMouse()->isChecked());
    ASSERT_EQ(w->iInsertFlag, 1);
    EXPECT_EQ(w->LabelGraphMessage()->text(), QStringLiteral("Click on graph where you want to insert the data point")
                                                  + cr + QStringLiteral("(Press Esc to Exit Insert Mode)"));
    EXPECT_FALSE(w->PanelGraphButtonsMain()->isEnabled());
    EXPECT_EQ(modXY::iXYNum, 5);

    // A press on the plot inserts the value under it beside point 2 and ends the mode.
    const graphmap::Plot p = w->PlotMapping();
    const int col = w->GSGetXP(2.5f), row = w->GSGetYP(3);
    w->PictureBoxGraphMain_MouseDownMethod(col, row);
    EXPECT_EQ(w->iInsertFlag, 0);
    ASSERT_EQ(modXY::iXYNum, 6);
    EXPECT_EQ(modXY::sXTT[3], graphmap::XAtColumn(p, col));
    EXPECT_EQ(modXY::sYTT[3], graphmap::YAtRow(p, row));
    EXPECT_EQ(w->GSGetXP(modXY::sXTT[3]), col);
    EXPECT_EQ(w->iLCP, 3);
    EXPECT_TRUE(w->PanelGraphButtonsMain()->isEnabled());
    EXPECT_EQ(w->LabelGraphMessage()->text(), QString());

    // A press on the top-left pixel ends the mode like Esc.
    w->ButtonGraphInsert_ClickMethod();
    ASSERT_EQ(w->iInsertFlag, 1);
    w->PictureBoxGraphMain_MouseDownMethod(0, 0);
    EXPECT_EQ(w->iInsertFlag, 0);
    EXPECT_EQ(modXY::iXYNum, 6);
    EXPECT_TRUE(w->tbrGraph()->isEnabled());
}

TEST_F(GraphEditTest, EditWritesTheActiveCursorsPointOnly)
{
    formGraph* w = editorOn(6, 2, 5);
    w->PBDrawGraphMain();
    modSettingsGraph::iGraphInsertMode = 1;

    // OK with the values as shown still marks the data as changed.
    modGeneral::bSavePrompt = false;
    script.onModal([](QWidget* page) {
        PanelGraphInsertEditx* p = qobject_cast<formXYMessages*>(page)->PanelGraphInsertEdit();
        EXPECT_EQ(p->TextBoxInsertEdit1()->text(), QStringLiteral("2"));
        EXPECT_EQ(p->TextBoxInsertEdit2()->text(), QStringLiteral("4"));
        p->ButtonGraphInsertEditOK()->click();
    });
    pressOn(w->PanelGraphButtonsGrid()->LabelGraphEdit());
    EXPECT_TRUE(modGeneral::bSavePrompt);
    EXPECT_EQ(xsNow(), (std::vector<float>{1, 2, 3, 4, 5, 6}));

    // The right cursor's point takes values that leave the X order; nothing moves.
    modGraph::iGraphCursor = 2;
    script.onModal([](QWidget* page) {
        PanelGraphInsertEditx* p = qobject_cast<formXYMessages*>(page)->PanelGraphInsertEdit();
        p->TextBoxInsertEdit1()->setText(QStringLiteral("-7"));
        p->TextBoxInsertEdit2()->setText(QStringLiteral("500"));
        p->ButtonGraphInsertEditOK()->click();
    });
    w->ButtonGraphEdit_ClickMethod();
    EXPECT_EQ(xsNow(), (std::vector<float>{1, 2, 3, 4, -7, 6}));
    EXPECT_EQ(modXY::sYTT[5], 500.0f);
    EXPECT_EQ(modXY::sYTT[2], 4.0f);
    EXPECT_TRUE(script.messages().empty()); // no scale note for an edit

    // Mouse style: the first call begins the mode, Esc ends it with nothing changed, a press
    // moves the point there.
    modSettingsGraph::iGraphInsertMode = 2;
    modGraph::iGraphCursor = 1;
    w->ButtonGraphEdit_ClickMethod();
    ASSERT_EQ(w->iEditFlag, 1);
    w->Event_KeyDown(QString(QChar(27)));
    EXPECT_EQ(w->iEditFlag, 0);
    EXPECT_EQ(modXY::sXTT[w->iLCP], 2.0f);
    w->ButtonGraphEdit_ClickMethod();
    const int lcp = w->iLCP;
    const graphmap::Plot p = w->PlotMapping();
    w->PictureBoxGraphMain_MouseDownMethod(40, 50);
    EXPECT_EQ(w->iEditFlag, 0);
    EXPECT_EQ(w->iLCP, lcp);
    EXPECT_EQ(modXY::sXTT[lcp], graphmap::XAtColumn(p, 40));
    EXPECT_EQ(modXY::sYTT[lcp], graphmap::YAtRow(p, 50));
    EXPECT_EQ(modXY::iXYNum, 6);
}

TEST(GraphInsertEditPage, OkRefusesInOrder)
{
    auto toSingle = [](const QString& t) { return conv::myCSng(t, "formXYMessages", nullptr); };
    const QString empty = QStringLiteral("A value must be entered for both X and Y.");
    const QString nonNumeric = QStringLiteral("The values entered must only contain numeric data.");
    struct Case { int format, scale; const char *x, *y, *title; QString text; };
    const Case cases[] = {
        {0, 1, "  ", "abc", "Number Format", empty}, // blanks count as empty, first check wins
        {0, 1, "", "", "Number Format", empty},
        {0, 1, "abc", "2", "Non-Numeric Data", nonNumeric},
        {0, 1, "1e39", "2", "Non-Numeric Data", nonNumeric}, // beyond single precision
        {0, 1, "2", "-1e39", "Non-Numeric Data", nonNumeric},
        {0, 1, "-5", "0", nullptr, {}},
        {0, 2, "-5", "3", nullptr, {}},
        {0, 2, "5", "0", "Log Error",
         twoLines("The current graph Y scale is set to logarithmic.", "Y value must be greater than zero.")},
        {0, 3, "0", "-1", "Log Error",
         twoLines("The current graph X scale is set to logarithmic.", "X value must be greater than zero.")},
        {0, 3, "1", "-1", nullptr, {}},
        {0, 4, "2", "-1", "Log Error",
         twoLines("The current graph X and Y scale are set to logarithmic.",
                  "X value and Y value must be greater than zero.")},
        {1, 1, "1,5", "2", nullptr, {}},
        {1, 4, "-1,5", "2", "Log Error",
         twoLines("The current graph X and Y scale are set to logarithmic.",
                  "X value and Y value must be greater than zero.")},
    };
    for (const Case& c : cases) {
        modGeneral::iNumberFormat = c.format;
        modGraph::iGraphScaleType = c.scale;
        const auto r = insertedit::CheckValues(QString::fromLatin1(c.x), QString::fromLatin1(c.y), toSingle);
        SCOPED_TRACE(std::string(c.x) + " | " + c.y);
        if (!c.title) {
            EXPECT_FALSE(r.has_value());
            continue;
        }
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->title, QString::fromLatin1(c.title));
        EXPECT_EQ(r->text, c.text);
    }
    // The other decimal mark is refused, by the numeric test or by the mark's own box.
    const struct { int format; const char* x; const char* box; } marks[] = {
        {0, "1,5", "Values entered should not contain commas (,)."},
        {1, "1.5", "Values entered should not contain periods (.)."}};
    for (const auto& m : marks) {
        modGeneral::iNumberFormat = m.format;
        modGraph::iGraphScaleType = 1;
        const auto r = insertedit::CheckValues(QStringLiteral("2"), QString::fromLatin1(m.x), toSingle);
        ASSERT_TRUE(r.has_value()) << m.x;
        EXPECT_TRUE(r->title == QStringLiteral("Non-Numeric Data")
                    || (r->title == QStringLiteral("Number Format") && r->text.endsWith(QString::fromLatin1(m.box))))
            << r->title.toStdString();
    }
    modGeneral::iNumberFormat = 0;
}

TEST_F(GraphEditTest, AFullDataSetEndsMouseInsertModeWithTheRefusal)
{
    // Undo stays in the menu during the mode and may fill the data set: the next Esc or press
    // must not leave the window with every panel disabled.
    formGraph* w = editorOn(99999, 1, 99999);
    modSettingsGraph::iGraphInsertMode = 2;
    w->LabelGraphMessage()->setText(QString());
    w->ButtonGraphInsert_ClickMethod();
    ASSERT_EQ(w->iInsertFlag, 1);
    w->GSStoreUndoValues(3);
    w->mnuGraphUndoMostRecentPointDelete()->trigger();
    ASSERT_EQ(modXY::iXYNum, 100000);
    script.answer(1, QStringLiteral("Data Memory Full"));
    w->PictureBoxGraphMain_MouseDownMethod(40, 40);
    EXPECT_EQ(modXY::iXYNum, 100000);
    EXPECT_EQ(w->iInsertFlag, 0);
    EXPECT_TRUE(w->PanelGraphButtonsMain()->isEnabled());
    EXPECT_TRUE(w->tbrGraph()->isEnabled());
    EXPECT_EQ(w->LabelGraphMessage()->text(), QString());
}
