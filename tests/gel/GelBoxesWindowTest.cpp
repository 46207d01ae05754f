// Boxes on the gel window: creation, placement, labels, the setup grid, the
// normal look, the hit test and the sequence letters.
#include <QPushButton>
#include <gtest/gtest.h>

#include "GelWindowFixture.h"
#include "common/App.h"
#include "app/formMain.h"
#include "gel/GelPanels.h"
#include "gel/formGelMessages.h"

namespace {

} // namespace

// Creation adds the offsets in the last two arguments to the pointer position in imVX and imVY.
// Both corners start on that point, and the box gets its extent from later dragging.
TEST_F(GelWindowTest, NewBoxIsAPointWithHiddenLabelAndBlankRow)
{
    formGel* w = openGel(plainGel()); // shown at twice its size
    // Stage 10 is not the drawing stage, so the call must leave both the count and the grid alone.
    modGel::iGelProgressFlag = 10;
    modGeneral::imVX = 20;
    modGeneral::imVY = 30;
    w->CreateNewSegBox(1, 0, 0, 0, 0);
    EXPECT_EQ(modGel::iGelNum, 0);
    EXPECT_EQ(w->GridGelSetup()->rowCount(), 0);

    modGel::iGelProgressFlag = 0;
    // The last round has i = 11, so box 12 sits at 20 + 11 = 31 across and 30 + 22 = 52 down. The
    // picture is shown at twice the size, which gives 62 and 104 before the shifts are added.
    for (int i = 0; i < 12; ++i)
        w->CreateNewSegBox(modGel::iGelNum + 1, 0, 0, i, 2 * i);
    EXPECT_EQ(modGel::iGelNum, 12);
    EXPECT_EQ(modGel::iGelBoxLeft[12], 31);
    EXPECT_EQ(modGel::iGelBoxRight[12], 31);
    EXPECT_EQ(modGel::iGelBoxTop[12], 52);
    EXPECT_EQ(modGel::cSegName[12], QStringLiteral("12"));
    EXPECT_FALSE(modGel::bSegName[12]);
    const GelShape& r = w->RectangleShapeSegBox[12];
    EXPECT_EQ(r.rect(), QRect(62 + w->iShiftPixelX, 104 + w->iShiftPixelY, 0, 0));
    EXPECT_TRUE(r.visible);
    EXPECT_FALSE(w->LabelSegBox[12].visible);
    EXPECT_EQ(w->LabelSegBox[12].text, QStringLiteral("12"));
    EXPECT_EQ(w->iSegBoxIndex, 12);
    EXPECT_EQ(w->GridGelSetup()->rowCount(), 12);
    EXPECT_TRUE(w->bGridRowSkip);
    // Past the box arrays nothing is stored.
    script.answer(4);
    w->CreateNewSegBox(2002, 0, 0, 0, 0);
    EXPECT_EQ(modGel::iGelNum, 12);
}

// A dot is drawn as an oval over a faint rectangle with the same bounds. Highlighting gives both
// the full highlight colour, so removing it has to restore the rectangle's alpha of 255 - 192 = 63
// as well as its colour.
TEST_F(GelWindowTest, DotBlotsHaveFaintRectangleAndOvalInTheSameBounds)
{
    modSettingsGel::iGelScanMode = 3;
    modSettingsGel::iGelBoxColor = 12;
    modSettingsGel::iGelBoxColorHighlight = 14;
    formGel* w = openGel(plainGel());
    makeBox(w, 10, 10, 40, 30);
    const QColor box = formMain::myQBColor(12);
    EXPECT_EQ(w->OvalShapeSegBox[1].rect(), w->RectangleShapeSegBox[1].rect());
    EXPECT_EQ(w->RectangleShapeSegBox[1].border.alpha(), 255 - 192);
    EXPECT_EQ(w->OvalShapeSegBox[1].border, box);

    // The hit test highlights both; the normal look comes back.
    const QRect rr = w->RectangleShapeSegBox[1].rect();
    w->iSegBoxIndexOld = 0;
    w->SetSegBoxIndex(rr.center().x(), rr.center().y());
    EXPECT_EQ(w->OvalShapeSegBox[1].border, formMain::myQBColor(14));
    EXPECT_EQ(w->RectangleShapeSegBox[1].border, formMain::myQBColor(14));
    w->PBRemoveSegHighlight(1);
    EXPECT_EQ(w->OvalShapeSegBox[1].border, box);
    // rgb() leaves the alpha out, so this line compares the colour alone and the next one checks
    // the transparency.
    EXPECT_EQ(w->RectangleShapeSegBox[1].border.rgb(), box.rgb());
    EXPECT_EQ(w->RectangleShapeSegBox[1].border.alpha(), 63);
    EXPECT_EQ(w->LabelSegBox[1].backColour, QColor(224, 224, 224));
    EXPECT_EQ(w->GridGelSetup()->listIndex(), -1);
}

TEST_F(GelWindowTest, LabelsAndSetupGridFollowTheBox)
{
    modSettingsGel::iGelLabelPositions = 2;
    formGel* w = openGel(plainGel());
    makeBox(w, 10, 20, 30, 25);
    // These are references into the shape lists, so later checks see the current state without a
    // new lookup. They would dangle if a list grew, which is why no further box is made in this
    // test.
    const GelShape& r = w->RectangleShapeSegBox[1];
    const GelShape& l = w->LabelSegBox[1];
    EXPECT_EQ(l.left, r.left - l.width - 1);
    EXPECT_EQ(l.top, r.top);
    ListBox* g = w->GridGelSetup();
    // The columns are name, left, top, width and height. The box from 10,20 to 30,25 therefore
    // shows 20 and 5 at the end, not its right and bottom edges.
    EXPECT_EQ(g->cell(0, 0), QStringLiteral("1"));
    EXPECT_EQ(g->cell(0, 1), QStringLiteral("10"));
    EXPECT_EQ(g->cell(0, 2), QStringLiteral("20"));
    EXPECT_EQ(g->cell(0, 3), QStringLiteral("20"));
    EXPECT_EQ(g->cell(0, 4), QStringLiteral("5"));

    // Stages 10 and 20 leave the row; the whole-grid refresh still writes it.
    modGel::iGelBoxRight[1] = 50;
    modGel::iGelProgressFlag = 10;
    w->DrawSetupGridRow(1);
    EXPECT_EQ(g->cell(0, 3), QStringLiteral("20"));
    w->DrawSetupGridAll();
    EXPECT_EQ(g->cell(0, 3), QStringLiteral("40"));
    // Selection only in the drawing stage, only for existing rows.
    w->SelectSetupGridRow(1);
    EXPECT_EQ(g->listIndex(), -1);
    modGel::iGelProgressFlag = 0;
    w->SelectSetupGridRow(0);
    w->SelectSetupGridRow(2);
    EXPECT_EQ(g->listIndex(), -1);
    w->SelectSetupGridRow(1);
    EXPECT_EQ(g->listIndex(), 0);
    EXPECT_EQ(w->iNumericUpDownCloneFrom, 0);
    // Selecting a row sets the clone start number only with drawing method 2, so the same call
    // that left it at 0 now sets it to 1, in the field and on the panel.
    modGel::iGelDrawMethod = 2;
    w->SelectSetupGridRow(1);
    EXPECT_EQ(w->iNumericUpDownCloneFrom, 1);
    EXPECT_EQ(w->PanelGelToolsDraw()->LabelNumericUpDownCloneFrom()->text(), QStringLiteral("1"));

    // A label for box 0 or past the count changes nothing.
    const QRect before = l.rect();
    modSettingsGel::iGelLabelPositions = 1;
    w->DrawSegLabel(0);
    w->DrawSegLabel(2);
    EXPECT_EQ(l.rect(), before);
    // A name changed in the results shows in the label, the setup row and the results grid.
    modGel::iGelProgressFlag = 30;
    w->GridGelResults()->setRowCount(1);
    modGel::cSegName[1] = QStringLiteral("X");
    w->DrawSegBox(1);
    EXPECT_EQ(l.text, QStringLiteral("X"));
    EXPECT_EQ(g->cell(0, 0), QStringLiteral("X"));
    EXPECT_EQ(w->GridGelResults()->cell(0, 0), QStringLiteral("X"));
}

TEST_F(GelWindowTest, RebuildingAllBoxesKeepsNamesAndShowsLabels)
{
    formGel* w = openGel(plainGel());
    w->CreateSegBoxAll(); // no boxes: nothing
    EXPECT_EQ(w->GridGelSetup()->rowCount(), 0);
    // Only the records are filled in, as if they had come from elsewhere; the rebuild has to make
    // the shapes, labels and grid rows from them.
    modGel::iGelNum = 3;
    for (int i = 1; i <= 3; ++i) {
        modGel::iGelBoxLeft[i] = 10 * i;
        modGel::iGelBoxRight[i] = 10 * i + 5;
        modGel::iGelBoxTop[i] = 5;
        modGel::iGelBoxBottom[i] = 50;
        modGel::cSegName[i] = QString::number(i);
    }
    modGel::cSegName[2] = QStringLiteral("A");
    modGel::bSegName[2] = true;
    // The rebuild shows every label even with this flag set, and leaves the flag itself as it was.
    w->bHideSegLabel = true;
    w->CreateSegBoxAll();
    EXPECT_EQ(w->GridGelSetup()->rowCount(), 3);
    EXPECT_EQ(w->GridGelSetup()->listIndex(), 0);
    EXPECT_EQ(w->iSegBoxIndex, 1);
    EXPECT_TRUE(w->bHideSegLabel);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(w->RectangleShapeSegBox[i].visible);
        EXPECT_TRUE(w->LabelSegBox[i].visible);
        EXPECT_EQ(w->RectangleShapeSegBox[i].left, w->ImageToPicture(10 * i, 5).x() + w->iShiftPixelX);
    }
    EXPECT_EQ(w->LabelSegBox[2].text, QStringLiteral("A"));
    EXPECT_TRUE(modGel::bSegName[2]);
    EXPECT_EQ(w->GridGelSetup()->cell(1, 0), QStringLiteral("A"));
}

TEST_F(GelWindowTest, HitTestHighlightsSelectsAndSetsCursors)
{
    modSettingsGel::iGelBoxColor = 12;
    modSettingsGel::iGelBoxColorHighlight = 14;
    formGel* w = openGel(plainGel());
    makeBox(w, 10, 10, 40, 40);
    makeBox(w, 60, 10, 90, 40);
    // Making the boxes left the last one current. Clearing the index ensures that the 1 found
    // below comes from the hit test.
    w->iSegBoxIndex = 0;
    const QRect a = w->RectangleShapeSegBox[1].rect(), b = w->RectangleShapeSegBox[2].rect();
    w->SetSegBoxIndex(a.center().x(), a.center().y());
    EXPECT_EQ(w->iSegBoxIndex, 1);
    EXPECT_EQ(w->iSegBoxDragType, 1);
    EXPECT_EQ(formGel::AppCursor(), Qt::SizeAllCursor);
    EXPECT_EQ(w->RectangleShapeSegBox[1].border, formMain::myQBColor(14));
    EXPECT_EQ(w->GridGelSetup()->listIndex(), 0);
    // A point on the left edge gives drag type 2 and the horizontal cursor, where the centre gave
    // type 1. Moving to another box also has to take the highlight off the previous one.
    w->SetSegBoxIndex(b.left(), b.center().y());
    EXPECT_EQ(w->iSegBoxIndex, 2);
    EXPECT_EQ(w->iSegBoxDragType, 2);
    EXPECT_EQ(formGel::AppCursor(), Qt::SizeHorCursor);
    EXPECT_EQ(w->RectangleShapeSegBox[1].border, formMain::myQBColor(12));
    EXPECT_EQ(w->RectangleShapeSegBox[2].border, formMain::myQBColor(14));
    EXPECT_EQ(w->GridGelSetup()->listIndex(), 1);
    // Off every box: the last box stays current, the drag type and cursor reset.
    w->SetSegBoxIndex(b.right() + 20, b.center().y());
    EXPECT_EQ(w->iSegBoxIndex, 2);
    EXPECT_EQ(w->iSegBoxDragType, 0);
    EXPECT_EQ(formGel::AppCursor(), Qt::ArrowCursor);
    EXPECT_EQ(w->RectangleShapeSegBox[2].border, formMain::myQBColor(14));
    // Outside the drawing stage nothing changes.
    modGel::iGelProgressFlag = 30;
    w->SetSegBoxIndex(a.center().x(), a.center().y());
    EXPECT_EQ(w->iSegBoxIndex, 2);
    // The cursor belongs to the whole application, so it is reset for the tests that follow.
    App::SetArrowCursor();
}

TEST_F(GelWindowTest, SequenceLettersAskEachLaneInCloneDrawing)
{
    modSettingsGel::iGelScanMode = 1;
    formGel* w = openGel(plainGel());
    for (int i = 0; i < 4; ++i)
        makeBox(w, 10 + 30 * i, 10, 30 + 30 * i, 200);
    // The queued handlers hold this list by reference and run inside SelectSequenceName. Each adds
    // the lane number it was asked for, and the new length then picks the letter, so the first
    // page answers C and the last G.
    QList<int> asked;
    const char* letters[] = {"C", "A", "T", "G"};
    for (int i = 0; i < 4; ++i)
        script.onModal([&](QWidget* page) {
            auto* m = qobject_cast<formGelMessages*>(page);
            ASSERT_TRUE(m);
            asked << modGeneral::iMessageSendFlag1;
            m->LetterButton(QString::fromLatin1(letters[asked.size() - 1]))->click();
        });
    modGel::iGelDrawMethod = 1;
    w->SelectSequenceName(0);
    EXPECT_TRUE(asked.isEmpty());
    // With method 2 all four lanes are asked from the first one on, although the argument is 2.
    // With method 1 nothing was asked, so the four queued answers are still there for this call.
    modGel::iGelDrawMethod = 2;
    w->SelectSequenceName(2);
    EXPECT_EQ(asked, (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(modGel::cSegName[3], QStringLiteral("T"));
    EXPECT_TRUE(modGel::bSegName[3]);
    EXPECT_EQ(w->LabelSegBox[4].text, QStringLiteral("G"));
    EXPECT_EQ(w->GridGelSetup()->cell(0, 0), QStringLiteral("C"));
}

TEST_F(GelWindowTest, YPositionLinesGrabbedWithinAPixelAndLinePositionsKept)
{
    formGel* w = openGel(plainGel());
    makeBox(w, 10, 10, 40, 100);
    makeBox(w, 60, 10, 90, 100);
    modGel::iGelProgressFlag = 30;
    w->CreateYPositionLinesAll();
    ASSERT_GE(w->LineShapeSegBox.size(), 3u);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_FALSE(w->LineShapeSegBox[i].visible);
        EXPECT_FALSE(w->LineShapeSegBox[i].enabled);
        EXPECT_EQ(w->LineShapeSegBox[i].border.alpha(), 127);
    }
    GelShape& line = w->LineShapeSegBox[2];
    line.x1 = 120, line.x2 = 180, line.y1 = line.y2 = 50;
    w->iMouseButton = 1;
    w->PictureBoxGelMain_MouseDownMethod(150, 52);
    EXPECT_EQ(w->iDragYPositionIndex, 0);
    w->PictureBoxGelMain_MouseDownMethod(150, 51);
    EXPECT_EQ(w->iDragYPositionIndex, 2);
    EXPECT_EQ(line.borderWidth, 2);

    // Saved end points come back on every resizing step.
    w->shapeDistance.x1 = 5, w->shapeDistance.y2 = 9;
    w->PBSaveLineControlPositions();
    // Both the distances and the line's end points are altered after saving, so the restore has to
    // bring back two separate things.
    w->shapeDistance.x1 = 77;
    line.y1 = 3;
    w->PBRestoreLineControlPositions();
    EXPECT_EQ(w->shapeDistance.x1, 5);
    EXPECT_EQ(w->shapeDistance.y2, 9);
    EXPECT_EQ(line.y1, 50);
    w->DeleteYPositionLinesAll();
    EXPECT_EQ(w->LineShapeSegBox.size(), 1u);
    modGel::iGelProgressFlag = 0;
}

TEST_F(GelWindowTest, SendToBackLowersOnceAndClearsTheFront)
{
    formGel* w = openGel(plainGel());
    QWidget parent;
    // The widgets belong to their parent, which deletes them. Created in this order, b comes after
    // a among the children, so finding it first afterwards shows that it was lowered.
    auto* a = new QWidget(&parent);
    auto* b = new QWidget(&parent);
    w->ControlFront = b;
    w->mySendToBack(b, &parent);
    EXPECT_EQ(parent.children().first(), b);
    EXPECT_TRUE(w->ControlFront.isNull());
    EXPECT_EQ(w->ControlBack, b);
    // A control from elsewhere is moved under the parent, at the back.
    QWidget other;
    auto* c = new QWidget(&other);
    // Taking a new parent puts a widget at the end of the children, so it must be lowered after
    // the move to end up first.
    w->mySendToBack(c, &parent);
    EXPECT_EQ(c->parentWidget(), &parent);
    EXPECT_EQ(parent.children().first(), c);
    (void)a;
}

TEST_F(GelWindowTest, NoPanelIsRaisedWhileABoxIsHeld)
{
    formGel* w = openGel(plainGel());
    QWidget panel(w);
    w->ContainerControlFront = nullptr;
    // While the mouse holds a box the request is dropped, not put off: the front container stays
    // null until the call is repeated after the release.
    w->bSegBoxMouseDown = true;
    w->myBringToFrontContainer(&panel, nullptr);
    EXPECT_TRUE(w->ContainerControlFront.isNull());
    w->bSegBoxMouseDown = false;
    w->myBringToFrontContainer(&panel, nullptr);
    EXPECT_EQ(w->ContainerControlFront, &panel);
}
