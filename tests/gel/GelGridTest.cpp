// The setup grid as the second way of choosing the current box, the blink of
// the current box, and the value editor opened from the grid or a label.
#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPushButton>
#include <gtest/gtest.h>

#include "GelWindowFixture.h"
#include "common/App.h"
#include "app/formMain.h"
#include "gel/formGelMessages.h"

namespace {

// Drives a gel form with three boxes through its setup grid, its blink handler, its value editor
// and double-clicks on labels, then checks that the form's shapes and the global box arrays agree.
// Each test starts from open() and steps the blink with tick() instead of waiting for the real
// timer. onEditor() only queues what to do with the modal editor, so it has to come before the
// call that opens it. Stage, settings and box data are globals, which the tests change directly to
// reach each state.
QPoint cellCentre(ListBox* grid, int row, int column)
{
    return grid->visualRect(grid->model()->index(row, column)).center();
}

void press(QWidget* target, QPoint at)
{
    QMouseEvent down(QEvent::MouseButtonPress, QPointF(at), QPointF(target->mapToGlobal(at)), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &down);
    // Qt reports the buttons still held after the event, so a release names the left button as its
    // cause but has none down.
    QMouseEvent up(QEvent::MouseButtonRelease, QPointF(at), QPointF(target->mapToGlobal(at)), Qt::LeftButton,
                   Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &up);
}

// Counts the paints of a widget and the area they covered.
struct PaintWatch : QObject {
    int paints = 0;
    QRegion area;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            ++paints;
            // The regions add up over all paints, so one stray paint outside the expected box
            // shows in the bounding rectangle however many paints there were.
            area += static_cast<QPaintEvent*>(e)->region();
        }
        // Returning false passes the event on; true would swallow the paint and leave the widget
        // undrawn.
        return false;
    }
};

class GelGridTest : public GelWindowTest {
protected:
    // Three segments side by side, box 1 current and highlighted.
    formGel* open()
    {
        // The settings are in place before the form opens and the boxes are made, so both see
        // them.
        modSettingsGel::iGelBoxColor = 12;
        modSettingsGel::iGelBoxColorHighlight = 14;
        modSettingsGel::iGelLabelPositions = 1;  // inside the box's top-left corner
        formGel* w = openGel(plainGel());
        // The numbers are left, top, right and bottom in image pixels: each box is 30 wide and 90
        // high, with 20 free before the next.
        makeBox(w, 10, 10, 40, 100);
        makeBox(w, 60, 10, 90, 100);
        makeBox(w, 110, 10, 140, 100);
        w->PBRemoveSegHighlight(3);
        // Both indices name the same box, which is also how a finished selection leaves them; the
        // click test checks this for box 3.
        w->iSegBoxIndex = w->iSegBoxIndexOld = 1;
        // Written straight to the shape so that box 1 looks highlighted without a tick, and a test
        // can see a later selection take it back to N().
        w->RectangleShapeSegBox[1].border = H();
        return w;
    }
    // N() and H() repeat the normal and highlight colour numbers that open() sets, 12 and 14; the
    // two places have to change together.
    static QColor N() { return formMain::myQBColor(12); }
    static QColor H() { return formMain::myQBColor(14); }
    static void tick(formGel* w) { w->TimerHighlight_Action(w->TimerHighlight()); }

    // The editor's page, checked to be the segment-values page, handed to act.
    void onEditor(std::function<void(PanelGelEditSegValuesx*)> act)
    {
        // act is captured by value because the page appears only after onEditor has returned. A
        // failed ASSERT leaves just this lambda, and act is then not run; act is also what closes
        // the editor, with OK or Cancel.
        script.onModal([act](QWidget* page) {
            auto* m = qobject_cast<formGelMessages*>(page);
            ASSERT_TRUE(m);
            ASSERT_TRUE(m->PanelGelEditSegValues()->isVisible());
            act(m->PanelGelEditSegValues());
        });
    }
};

} // namespace

TEST_F(GelGridTest, ClickOnARowMakesItsBoxCurrentAndItBlinks)
{
    formGel* w = open();
    ListBox* grid = w->GridGelSetup();
    EXPECT_EQ(w->TimerHighlight()->interval(), 500);

    // Rows count from 0 and boxes from 1, so row 2 stands for box 3.
    press(grid->viewport(), cellCentre(grid, 2, 1));
    EXPECT_EQ(w->iSegBoxIndex, 3);
    EXPECT_EQ(w->iSegBoxIndexOld, 3);
    EXPECT_EQ(grid->listIndex(), 2);
    EXPECT_EQ(w->RectangleShapeSegBox[1].border, N());
    EXPECT_EQ(w->LabelSegBox[1].backColour, QColor(224, 224, 224));

    // The square alternates; the label stays light blue with a border.
    const QColor seen[] = {H(), N(), H()};
    // Three ticks end on H(), and the checks further down rely on box 3 resting in that colour.
    for (const QColor& c : seen) {
        tick(w);
        EXPECT_EQ(w->RectangleShapeSegBox[3].border, c);
        EXPECT_EQ(w->LabelSegBox[3].backColour, QColor(188, 228, 249));
        EXPECT_EQ(w->LabelSegBox[3].borderWidth, 1);
    }
    EXPECT_EQ(w->RectangleShapeSegBox[2].border, N());

    // A press below the rows hits none: kept from the list box, nothing changes.
    press(grid->viewport(), QPoint(10, grid->viewport()->height() - 3));
    EXPECT_EQ(w->iSegBoxIndex, 3);
    EXPECT_EQ(grid->listIndex(), 2);
    EXPECT_EQ(w->RectangleShapeSegBox[3].border, H());

    // No blink outside the drawing stage, without an image or a current box.
    for (auto setup : std::initializer_list<std::function<void()>>{
             [] { modGel::iGelProgressFlag = 10; }, [w] { w->bImageLoaded = false; }, [w] { w->iSegBoxIndex = 0; },
             [w] { w->iSegBoxIndex = 4; }, [w] { w->iLocalExit = 1; }}) {
        // Each setup breaks a single condition for blinking. Box 3 rests at H(), so a tick that
        // did blink would turn it to N(). Index 0 is no box, and 4 is one past the three that
        // exist.
        const int stage = modGel::iGelProgressFlag;
        setup();
        tick(w);
        EXPECT_EQ(w->RectangleShapeSegBox[3].border, H());
        // Everything a setup may have changed is put back, so the next round again fails on its
        // own condition alone.
        modGel::iGelProgressFlag = stage;
        w->bImageLoaded = true;
        w->iSegBoxIndex = 3;
        w->iLocalExit = 0;
    }

    // At the results stage a click selects nothing.
    modGel::iGelProgressFlag = 30;
    press(grid->viewport(), cellCentre(grid, 0, 0));
    // The grid loses its selected row, while the form keeps box 3 as its current box.
    EXPECT_EQ(grid->listIndex(), -1);
    EXPECT_EQ(w->iSegBoxIndex, 3);
}

TEST_F(GelGridTest, DotBlotSquareStaysFaintAndOnlyTheOvalBlinks)
{
    // The scan mode is set before open(), so the boxes are made with it already in force.
    modSettingsGel::iGelScanMode = 3;
    formGel* w = open();
    const QColor faint = [] {
        QColor c = N();
        // An alpha of 63 is about a quarter of full strength; the square keeps it on every tick
        // while the oval changes between H() and N().
        c.setAlpha(63);
        return c;
    }();
    const QColor ring[] = {H(), N(), H()};
    for (const QColor& c : ring) {
        tick(w);
        EXPECT_EQ(w->RectangleShapeSegBox[1].border, faint);
        EXPECT_EQ(w->OvalShapeSegBox[1].border, c);
    }
}

TEST_F(GelGridTest, TickRepaintsOnlyTheBlinkingBoxAndOnlyWhenItChanges)
{
    formGel* w = open();
    Canvas* pic = w->PictureBoxGelMain();
    // The window is shown and its first paints are handled before the filter goes on, so they do
    // not count.
    w->show();
    QApplication::processEvents();
    PaintWatch watch;
    pic->installEventFilter(&watch);
    tick(w);  // square to H, label highlighted
    QApplication::processEvents();
    EXPECT_GE(watch.paints, 1);
    // The label can reach outside its square, so both are joined; the 3 pixels around them leave
    // room for the pen and for rounding.
    const QRect box = w->RectangleShapeSegBox[1].rect().united(w->LabelSegBox[1].rect()).adjusted(-3, -3, 3, 3);
    EXPECT_TRUE(box.contains(watch.area.boundingRect())) << "painted beyond the box";
    EXPECT_FALSE(watch.area.intersects(w->RectangleShapeSegBox[2].rect()));

    // Let every paint asked for so far (and a late expose of the new window on a loaded
    // machine) arrive before counting.
    for (int quiet = 0, i = 0; quiet < 2 && i < 80; ++i) {
        // The wait ends after two rounds of 25 ms in a row without a paint, and a new paint starts
        // the count again. At most 80 rounds run, about two seconds, so a window that keeps
        // painting cannot hang the test.
        const int before = watch.paints;
        App::Delay(25);
        quiet = watch.paints == before ? quiet + 1 : 0;
    }
    // Nothing to blink: no paint at all.
    watch.paints = 0;
    modGel::iGelProgressFlag = 30;
    for (int i = 0; i < 3; ++i)
        tick(w);
    // Update requests wait in the event queue, so they have to be processed before a count of 0
    // means anything.
    QApplication::processEvents();
    EXPECT_EQ(watch.paints, 0);
    pic->removeEventFilter(&watch);
}

TEST_F(GelGridTest, DoubleClickOnTheGridOpensTheEditorOnThatColumn)
{
    formGel* w = open();
    ListBox* grid = w->GridGelSetup();
    w->show();
    QApplication::processEvents();

    // Stage 0, the "top" column of row 1: box 2 current, the Top field focused.
    onEditor([](PanelGelEditSegValuesx* p) {
        // The first flag carries the box number and the second the grid column, here row 1 as box
        // 2 and column 2 as Top.
        EXPECT_EQ(modGeneral::iMessageSendFlag1, 2);
        EXPECT_EQ(modGeneral::iMessageSendFlag2, 2);
        EXPECT_EQ(p->window()->windowTitle(), QStringLiteral("Edit Segment Values"));
        EXPECT_EQ(p->height(), 240);
        EXPECT_EQ(p->window()->focusWidget(), p->TextBoxEditSegValues2());
        EXPECT_EQ(p->TextBoxEditSegValues1()->text(), QStringLiteral("60"));
        EXPECT_EQ(p->TextBoxEditSegValues3()->text(), QStringLiteral("30"));
        p->TextBoxEditSegValues2()->setText(QStringLiteral("20"));
        p->TextBoxEditSegValues4()->setText(QStringLiteral("50"));
        p->ButtonGelEditSegValuesOK()->click();
    });
    // The double-click handler is given only the grid and no position, so the mouse cursor itself
    // is moved over the cell first.
    QCursor::setPos(grid->viewport()->mapToGlobal(cellCentre(grid, 1, 2)));
    w->GridGelSetup_DoubleClick(grid);
    EXPECT_EQ(w->iSegBoxIndex, 2);
    EXPECT_EQ(w->iSegBoxIndexOld, 2);
    EXPECT_EQ(w->RectangleShapeSegBox[1].border, N());
    EXPECT_EQ(modGeneral::iMessageReturnFlag1, 1);
    EXPECT_EQ(modGel::iGelBoxTop[2], 20);
    // The editor takes a height but the arrays hold edges: top 20 plus height 50 gives bottom 70.
    // Left 60 and width 30 were not touched, so right stays 90.
    EXPECT_EQ(modGel::iGelBoxBottom[2], 70);
    EXPECT_EQ(modGel::iGelBoxRight[2], 90);
    EXPECT_EQ(grid->cell(1, 2), QStringLiteral("20"));
    EXPECT_EQ(grid->cell(1, 4), QStringLiteral("50"));
    EXPECT_EQ(grid->listIndex(), 1);
    // The shape lives in picture coordinates, so the image point is converted and the form's pixel
    // shift added before comparing.
    EXPECT_EQ(w->RectangleShapeSegBox[2].rect().top(), w->ImageToPicture(60, 20).y() + w->iShiftPixelY);

    // Results stage: only the name column opens, in its name-only form.
    modGel::iGelProgressFlag = 30;
    QCursor::setPos(grid->viewport()->mapToGlobal(cellCentre(grid, 2, 3)));
    w->GridGelSetup_DoubleClick(grid);  // no editor expected
    onEditor([](PanelGelEditSegValuesx* p) {
        EXPECT_EQ(modGeneral::iMessageSendFlag1, 3);
        EXPECT_EQ(p->window()->windowTitle(), QStringLiteral("Edit Segment Name"));
        EXPECT_EQ(p->height(), 107);
        EXPECT_FALSE(p->TextBoxEditSegValues1()->isVisible());
        EXPECT_EQ(p->ButtonGelEditSegValuesOK()->y(), 75);
        // The spaces around the name are deliberate: the array and the label are both expected to
        // keep them untrimmed.
        p->TextBoxEditSegValuesName()->setText(QStringLiteral(" Marker "));
        p->ButtonGelEditSegValuesOK()->click();
    });
    QCursor::setPos(grid->viewport()->mapToGlobal(cellCentre(grid, 2, 0)));
    w->GridGelSetup_DoubleClick(grid);
    EXPECT_EQ(modGel::cSegName[3], QStringLiteral(" Marker "));
    EXPECT_TRUE(modGel::bSegName[3]);
    EXPECT_EQ(w->LabelSegBox[3].text, QStringLiteral(" Marker "));
    EXPECT_EQ(script.pending(), 0);
}

TEST_F(GelGridTest, EditorRefusesBadValuesAndCancelKeepsTheBox)
{
    formGel* w = open();
    const struct {
        int field;  // 0 name, 1..4 Left, Top, Width, Height
        const char* typed;
        const char* refusal;
        // Cases that leave this out get 0; "5,0" is tried under both formats and refused in both.
        int numberFormat = 0;
    } cases[] = {
        {0, "   ", "Each Segment must have a name."},
        {1, "", "Each Segment must contain only numeric values."},
        {1, "12a", "Each Segment must contain only numeric values."},
        {2, "5,0", "The Left and Top values for the Segment must contain only positive integer values."},
        {1, "5.0", "The Left and Top values for the Segment must contain only positive integer values."},
        {2, "5,0", "The Left and Top values for the Segment must contain only positive integer values.", 1},
        {1, "-1", "The Left and Top values for the Segment must contain only positive integer values."},
        {3, "0", "must contain only positive integer values greater than zero."},
        {4, "2.5", "must contain only positive integer values greater than zero."},
        {3, "289", "The current Left and Width values cause the Segment to extend beyond the edge of the image"},
        {4, "240", "The current Top and Height values cause the Segment to extend beyond the edge of the image"},
    };
    onEditor([&](PanelGelEditSegValuesx* p) {
        QLineEdit* fields[] = {p->TextBoxEditSegValuesName(), p->TextBoxEditSegValues1(), p->TextBoxEditSegValues2(),
                               p->TextBoxEditSegValues3(), p->TextBoxEditSegValues4()};
        for (const auto& c : cases) {
            // The good text is kept and put back after each refusal, so every case has exactly one
            // bad field and its message can only come from that one.
            const QString kept = fields[c.field]->text();
            fields[c.field]->setText(QString::fromLatin1(c.typed));
            modGeneral::iNumberFormat = c.numberFormat;
            p->ButtonGelEditSegValuesOK()->click();
            modGeneral::iNumberFormat = 0;
            // A refusal must leave the editor open, otherwise the remaining cases would have no
            // page to work on.
            EXPECT_TRUE(p->isVisible()) << c.typed;
            EXPECT_TRUE(script.messages().back().text.contains(QString::fromLatin1(c.refusal))) << c.typed;
            fields[c.field]->setText(kept);
        }
        // 0 for Left and Top and the last pixel inside the image are accepted values, but Cancel stores nothing.
        fields[1]->setText(QStringLiteral("0"));
        fields[3]->setText(QStringLiteral("288"));
        p->ButtonGelEditSegValuesCancel()->click();
    });
    // Every refusal shows a message that needs an answer, so one is queued per case before the
    // editor opens.
    for (size_t i = 0; i < std::size(cases); ++i)
        script.answer(1);
    w->EditSegmentValues(1, 0);
    // The flag is 0 after Cancel and 1 after OK, which is how the caller knows whether to store
    // the values.
    EXPECT_EQ(modGeneral::iMessageReturnFlag1, 0);
    EXPECT_EQ(modGel::iGelBoxLeft[1], 10);
    EXPECT_EQ(modGel::iGelBoxRight[1], 40);
    EXPECT_FALSE(modGel::bSegName[1]);

    // Out of range or at another stage nothing opens.
    w->EditSegmentValues(4, 0);
    w->EditSegmentValues(0, 0);
    modGel::iGelProgressFlag = 10;
    w->EditSegmentValues(1, 0);
    modGel::iGelProgressFlag = 30;
    // The results stage alone would still allow the name to be edited, so this call tests the
    // sequence mode.
    modSettingsGel::iGelSequenceMode = 2;
    w->EditSegmentValues(1, 0);
    EXPECT_EQ(script.pending(), 0);
}

TEST_F(GelGridTest, CloneDrawingMovesAndResizesEveryBox)
{
    formGel* w = open();
    modGel::iGelDrawMethod = 2;
    onEditor([](PanelGelEditSegValuesx* p) {
        EXPECT_EQ(p->height(), 292);
        EXPECT_TRUE(p->LabelGelEditSegValues5()->text().endsWith(QStringLiteral("applied to all Segments.")));
        p->TextBoxEditSegValues1()->setText(QStringLiteral("70"));  // box 2 from 60: all move 10 right
        p->TextBoxEditSegValues4()->setText(QStringLiteral("40"));  // and all become 40 high
        p->ButtonGelEditSegValuesOK()->click();
    });
    w->EditSegmentValues(2, 1);
    // Box 2 goes from 60 to 70, and the same 10 is added to the others: 10 becomes 20 and 110
    // becomes 120. Widths stay 30, and top 10 plus the new height 40 gives bottom 50.
    const int lefts[] = {20, 70, 120};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(modGel::iGelBoxLeft[i], lefts[i - 1]);
        EXPECT_EQ(modGel::iGelBoxRight[i], lefts[i - 1] + 30);
        EXPECT_EQ(modGel::iGelBoxBottom[i], 50);
        EXPECT_EQ(w->RectangleShapeSegBox[i].rect().left(), w->ImageToPicture(lefts[i - 1], 10).x() + w->iShiftPixelX);
    }
    EXPECT_EQ(script.pending(), 0);
}

TEST_F(GelGridTest, DoubleClickOnALabelOpensItsBox)
{
    formGel* w = open();
    w->show();
    QApplication::processEvents();
    Canvas* pic = w->PictureBoxGelMain();
    // The labels are copied, so the click points below come from their places before any editing.
    const GelShape L1 = w->LabelSegBox[1];
    const GelShape L2 = w->LabelSegBox[2];

    // Drawing stage: only the current box's label, edges included, through the picture's own events.
    onEditor([](PanelGelEditSegValuesx* p) {
        EXPECT_EQ(modGeneral::iMessageSendFlag1, 1);
        EXPECT_EQ(modGeneral::iMessageSendFlag2, 0);
        EXPECT_EQ(p->window()->focusWidget(), p->TextBoxEditSegValuesName());
        p->ButtonGelEditSegValuesCancel()->click();
    });
    // Left plus width and top plus height is the outermost point that still hits the label; the
    // call further down with x one larger must miss.
    const QPoint edge(L1.left + L1.width, L1.top + L1.height);
    // Qt delivers a double-click as press, release, double-click, release, with the double-click
    // in place of a second press. The first press therefore reaches the picture as an ordinary one
    // and could start drawing a box.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease}) {
        const bool down = type != QEvent::MouseButtonRelease;
        QMouseEvent e(type, QPointF(edge), QPointF(pic->mapToGlobal(edge)), Qt::LeftButton,
                      down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(pic, &e);
    }
    EXPECT_EQ(script.pending(), 0);
    EXPECT_EQ(modGel::iGelNum, 3);  // the presses on the label drew no box
    EXPECT_FALSE(w->bDragMouseDown);
    w->PictureBoxGelMain_DoubleClick(pic, edge.x() + 1, edge.y());
    w->PictureBoxGelMain_DoubleClick(pic, L2.left + 1, L2.top + 1);  // not the current box

    // Results stage: the lower of two overlapping labels.
    modGel::iGelProgressFlag = 30;
    // Label 3 is laid exactly over label 2, so the same point hits both, and flag 1 at 2 shows
    // that the lower number wins.
    w->LabelSegBox[3].place(L2.left, L2.top, L2.width, L2.height);
    onEditor([](PanelGelEditSegValuesx* p) {
        EXPECT_EQ(modGeneral::iMessageSendFlag1, 2);
        p->ButtonGelEditSegValuesCancel()->click();
    });
    w->PictureBoxGelMain_DoubleClick(pic, L2.left + 1, L2.top + 1);
    // Stage 20 is neither drawing nor results, so the point that has just opened the editor now
    // opens nothing.
    modGel::iGelProgressFlag = 20;
    w->PictureBoxGelMain_DoubleClick(pic, L2.left + 1, L2.top + 1);
    EXPECT_EQ(script.pending(), 0);
}
