// Presses, drags and releases on the gel picture in the drawing stage: new boxes,
// clone sets, the refusals and the limits.
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolButton>
#include <gtest/gtest.h>

#include "GelWindowFixture.h"
#include "gel/GelBoxes.h"
#include "gel/GelPanels.h"

namespace {

QImage plainGel() { return gelimages::gel(299, 250, QColor(230, 230, 230)); }

// Press at image point a, drag through image point b, release there.
void gesture(formGel* w, QPoint a, QPoint b)
{
    Canvas* pb = w->PictureBoxGelMain();
    const QPoint pa = w->ImageToPicture(a.x(), a.y()), pbp = w->ImageToPicture(b.x(), b.y());
    w->PictureBoxGelMain_MouseMove(pb, pa.x(), pa.y());
    w->PictureBoxGelMain_MouseDown(pb, pa.x(), pa.y());
    if (pbp != pa)
        w->PictureBoxGelMain_MouseDrag(pb, pbp.x(), pbp.y());
    w->PictureBoxGelMain_MouseUp(pb, pbp.x(), pbp.y());
}

} // namespace

TEST(GelBoxes, CloneLayoutNamesColumnsAndRows)
{
    const QChar dot(0x00B7);
    auto segs = gelboxes::CloneLayout(2, 3, 2, 20, 15);
    ASSERT_EQ(segs.size(), 6u);
    const char* names[] = {"1.1", "2.1", "3.1", "1.2", "2.2", "3.2"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(segs[size_t(i)].name, QString::fromLatin1(names[i]).replace(QLatin1Char('.'), dot)) << i;
    EXPECT_EQ(segs[4].dx, 20);
    EXPECT_EQ(segs[4].dy, 15);
    EXPECT_EQ(segs[4].column, 2);
    EXPECT_EQ(segs[4].row, 2);
    auto lanes = gelboxes::CloneLayout(1, 4, 0, 100, 0);
    ASSERT_EQ(lanes.size(), 4u);
    EXPECT_EQ(lanes[3].dx, 300);
    EXPECT_EQ(lanes[3].name, QStringLiteral("4") + dot);
    EXPECT_EQ(gelboxes::CloneCount(2, 100, 100), 10000);
    EXPECT_EQ(gelboxes::CloneCount(1, 7, 0), 7);
}

TEST_F(GelWindowTest, ClickWithoutDragIsDiscardedAndOnePixelBoxKept)
{
    formGel* w = openGel(plainGel());
    modGel::iGelDrawMethod = 1;
    gesture(w, {50, 40}, {50, 40});
    EXPECT_EQ(modGel::iGelNum, 0);
    EXPECT_EQ(w->GridGelSetup()->rowCount(), 0);
    gesture(w, {50, 40}, {80, 40}); // one axis only
    EXPECT_EQ(modGel::iGelNum, 0);
    EXPECT_FALSE(w->bSegBoxMouseDown);
    EXPECT_FALSE(w->bDragMouseDown);

    gesture(w, {50, 40}, {51, 41});
    ASSERT_EQ(modGel::iGelNum, 1);
    EXPECT_EQ(QRect(QPoint(modGel::iGelBoxLeft[1], modGel::iGelBoxTop[1]),
                    QPoint(modGel::iGelBoxRight[1], modGel::iGelBoxBottom[1])),
              QRect(QPoint(50, 40), QPoint(51, 41)));
    EXPECT_TRUE(w->LabelSegBox[1].visible);
    EXPECT_EQ(w->GridGelSetup()->cell(0, 3), QStringLiteral("1"));

    // Dragged up and to the left: the edges still run from small to large.
    gesture(w, {150, 140}, {120, 100});
    ASSERT_EQ(modGel::iGelNum, 2);
    EXPECT_EQ(modGel::iGelBoxLeft[2], 120);
    EXPECT_EQ(modGel::iGelBoxRight[2], 150);
    EXPECT_EQ(modGel::iGelBoxTop[2], 100);
    EXPECT_EQ(modGel::iGelBoxBottom[2], 140);
    EXPECT_EQ(w->iSegBoxIndex, 2);
    EXPECT_EQ(w->GridGelSetup()->listIndex(), 1);
    EXPECT_EQ(modGel::iGelBoxCloneColumn[2], 0);
}

TEST_F(GelWindowTest, CloneSegmentsAreNamedAndShortSetsDiscarded)
{
    modSettingsGel::iGelScanMode = 2;
    modSettingsGel::iGelCloneSegColNumber = 3;
    modSettingsGel::iGelCloneSegRowNumber = 2;
    modSettingsGel::iGelCloneSegHoriz = 40;
    modSettingsGel::iGelCloneSegVert = 30;
    formGel* w = openGel(plainGel());
    modGel::iGelDrawMethod = 2;
    // 2 image pixels are 4 points here: under 5 points high, the set is dropped.
    gesture(w, {10, 10}, {30, 12});
    EXPECT_EQ(modGel::iGelNum, 0);
    EXPECT_EQ(w->GridGelSetup()->rowCount(), 0);
    EXPECT_EQ(w->iSegBoxIndex, 0);

    gesture(w, {10, 10}, {30, 25});
    ASSERT_EQ(modGel::iGelNum, 6);
    const QChar dot(0x00B7);
    EXPECT_EQ(modGel::cSegName[1], QStringLiteral("1") + dot + QStringLiteral("1"));
    EXPECT_EQ(modGel::cSegName[6], QStringLiteral("3") + dot + QStringLiteral("2"));
    EXPECT_TRUE(modGel::bSegName[6]);
    // Every box follows the drag at its place in the set.
    EXPECT_EQ(modGel::iGelBoxLeft[6], 90);
    EXPECT_EQ(modGel::iGelBoxRight[6], 110);
    EXPECT_EQ(modGel::iGelBoxTop[6], 40);
    EXPECT_EQ(modGel::iGelBoxBottom[6], 55);
    EXPECT_EQ(modGel::iGelBoxLeft[2], 50);
    EXPECT_EQ(modGel::iGelBoxTop[2], 10);
    EXPECT_EQ(w->LabelSegBox[4].text, QStringLiteral("1") + dot + QStringLiteral("2"));
    EXPECT_EQ(modGel::iGelBoxCloneColumn[5], 2);
    EXPECT_EQ(modGel::iGelBoxCloneRow[5], 2);

    // A second set while boxes exist: the switch question; OK switches, nothing drawn.
    script.answer(2, QStringLiteral("Switch Drawing Method"));
    gesture(w, {200, 200}, {220, 220});
    EXPECT_EQ(modGel::iGelNum, 6);
    EXPECT_EQ(modGel::iGelDrawMethod, 2);
    script.answer(1, QStringLiteral("Switch Drawing Method"));
    gesture(w, {200, 200}, {220, 220});
    EXPECT_EQ(modGel::iGelNum, 6);
    EXPECT_EQ(modGel::iGelDrawMethod, 1);
}

TEST_F(GelWindowTest, BoxAndLaneLimitsRefuseBeforeAnyBoxIsMade)
{
    modSettingsGel::iGelScanMode = 2;
    modSettingsGel::iGelCloneSegColNumber = 100;
    modSettingsGel::iGelCloneSegRowNumber = 100;
    modSettingsGel::iGelCloneSegHoriz = 1;
    modSettingsGel::iGelCloneSegVert = 1;
    formGel* w = openGel(plainGel());
    modGel::iGelDrawMethod = 2;
    // 100 x 100 is past the 2000 box slots: refused whole.
    script.answer(1, QStringLiteral("Segment Limit"));
    gesture(w, {10, 10}, {30, 30});
    EXPECT_EQ(modGel::iGelNum, 0);
    EXPECT_EQ(w->GridGelSetup()->rowCount(), 0);
    EXPECT_EQ(script.messages().back().text, QStringLiteral("The maximum number of Segments is 2000."));

    // 2000 boxes in standard drawing: the next press is refused.
    modGel::iGelDrawMethod = 1;
    modGel::iGelNum = 2000;
    script.answer(1, QStringLiteral("Segment Limit"));
    gesture(w, {200, 200}, {220, 220});
    EXPECT_EQ(modGel::iGelNum, 2000);
    modGel::iGelNum = 0;
}

TEST_F(GelWindowTest, SequenceModeHoldsFourLanes)
{
    modSettingsGel::iGelScanMode = 1;
    modSettingsGel::iGelSequenceMode = 2;
    modSettingsGel::iGelCloneLaneHoriz = 30;
    formGel* w = openGel(plainGel());
    // The options page fixes four lanes in sequence mode; a stored six comes from elsewhere.
    modSettingsGel::iGelCloneLaneNumber = 6;
    modGel::iGelDrawMethod = 2;
    // A clone set of six lanes is cut to the four letters, with the 4-lane message;
    // then each lane asks for its letter.
    script.answer(1, QStringLiteral("Sequence Mode Lane Limit"));
    for (int i = 0; i < 4; ++i)
        script.onModal([](QWidget* page) { page->close(); });
    gesture(w, {10, 10}, {20, 200});
    EXPECT_EQ(modGel::iGelNum, 4);
    EXPECT_EQ(modGel::iGelBoxLeft[4], 100);
    // A fifth lane in standard drawing is refused.
    modGel::iGelDrawMethod = 1;
    script.answer(1, QStringLiteral("Sequence Mode Lane Limit"));
    gesture(w, {250, 10}, {260, 200});
    EXPECT_EQ(modGel::iGelNum, 4);
}

TEST_F(GelWindowTest, GrabbedBoxMovesAndResizesByItsGrip)
{
    formGel* w = openGel(plainGel());
    modGel::iGelDrawMethod = 1;
    gesture(w, {50, 40}, {80, 90});
    ASSERT_EQ(modGel::iGelNum, 1);
    // Body: a move keeps the size.
    gesture(w, {65, 65}, {75, 60});
    EXPECT_EQ(modGel::iGelNum, 1);
    EXPECT_EQ(modGel::iGelBoxLeft[1], 60);
    EXPECT_EQ(modGel::iGelBoxRight[1], 90);
    EXPECT_EQ(modGel::iGelBoxTop[1], 35);
    EXPECT_EQ(modGel::iGelBoxBottom[1], 85);
    // Bottom-right corner, pressed a pixel inside: the drag starts on the corner.
    gesture(w, {89, 84}, {100, 95});
    EXPECT_EQ(modGel::iGelBoxRight[1], 100);
    EXPECT_EQ(modGel::iGelBoxBottom[1], 95);
    EXPECT_EQ(w->GridGelSetup()->cell(0, 3), QStringLiteral("40"));
    const QRect r = w->RectangleShapeSegBox[1].rect();
    EXPECT_EQ(r.left(), w->ImageToPicture(60, 0).x() + w->iShiftPixelX);
    EXPECT_EQ(r.width(), 80);
}

TEST_F(GelWindowTest, CloneSpacingArrowsReSpaceTheSetAroundTheCurrentBox)
{
    modSettingsGel::iGelScanMode = 1;
    modSettingsGel::iGelCloneLaneNumber = 3;
    modSettingsGel::iGelCloneLaneHoriz = 30;
    formGel* w = openGel(plainGel());
    w->mnuGelCloneDrawingModeMethod();
    gesture(w, {10, 10}, {20, 200});
    ASSERT_EQ(modGel::iGelNum, 3);
    PanelGelToolsDrawx* panel = w->PanelGelToolsDraw();
    panel->show();
    panel->NumericUpDownCloneHoriz()->show();
    panel->NumericUpDownCloneFrom()->show();
    // Lane 2 is the reference: lanes 1 and 3 stand one new spacing from it.
    w->iNumericUpDownCloneFrom = 3;
    w->NumericUpDownCloneFromMethod(1);
    EXPECT_EQ(w->iSegBoxIndex, 2);
    w->iNumericUpDownCloneHoriz = 30;
    w->NumericUpDownCloneHorizMethod(5);
    EXPECT_EQ(modSettingsGel::iGelCloneLaneHoriz, 35);
    EXPECT_EQ(panel->NumericUpDownCloneHorizTextField()->text(), QStringLiteral("35"));
    EXPECT_EQ(modGel::iGelBoxLeft[2], 40);
    EXPECT_EQ(modGel::iGelBoxLeft[1], 5);
    EXPECT_EQ(modGel::iGelBoxRight[3], 85);
    // Never below 1.
    w->NumericUpDownCloneHorizMethod(-100);
    EXPECT_EQ(w->iNumericUpDownCloneHoriz, 1);
    // A lane drawn singly cannot be the reference.
    modGel::iGelBoxCloneColumn[2] = 0;
    script.answer(1, QStringLiteral("Horizontal Spacing"));
    w->NumericUpDownCloneHorizMethod(4);
    EXPECT_EQ(w->iNumericUpDownCloneHoriz, 1);
    EXPECT_EQ(modSettingsGel::iGelCloneLaneHoriz, 1);  // the refused spacing is not stored either
    // The standard method switch.
    w->mnuGelStandardDrawingModeMethod();
    EXPECT_EQ(modGel::iGelDrawMethod, 1);
}

TEST_F(GelWindowTest, NoSpacingFromTheArrowsOrTheMenuPutsABoxOffTheImage)
{
    modSettingsGel::iGelScanMode = 1;
    modSettingsGel::iGelCloneLaneNumber = 3;
    modSettingsGel::iGelCloneLaneHoriz = 30;
    formGel* w = openGel(plainGel());  // 299 x 250
    w->mnuGelCloneDrawingModeMethod();
    gesture(w, {10, 10}, {20, 200});
    ASSERT_EQ(modGel::iGelNum, 3);
    PanelGelToolsDrawx* panel = w->PanelGelToolsDraw();
    panel->show();
    panel->NumericUpDownCloneHoriz()->show();
    panel->NumericUpDownCloneFrom()->show();
    QLineEdit* field = panel->NumericUpDownCloneHorizTextField();
    auto from = [&](int box) {
        w->iNumericUpDownCloneFrom = box + 1;
        w->NumericUpDownCloneFromMethod(1);
        ASSERT_EQ(w->iSegBoxIndex, box);
    };
    auto lefts = [] { return std::vector<int>{modGel::iGelBoxLeft[1], modGel::iGelBoxLeft[2], modGel::iGelBoxLeft[3]}; };
    // Lane 3 (left 70) as reference: 35 puts lane 1 at 0, 36 would put it at -2.
    from(3);
    w->iNumericUpDownCloneHoriz = 30;
    w->NumericUpDownCloneHorizMethod(5);
    EXPECT_EQ(lefts(), (std::vector<int>{0, 35, 70}));
    script.answer(1, QStringLiteral("Horizontal Spacing"));
    w->NumericUpDownCloneHorizMethod(1);
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages().back().code, 48);
    EXPECT_TRUE(script.messages().back().text.contains(QStringLiteral("beyond the limits of the image")));
    EXPECT_EQ(lefts(), (std::vector<int>{0, 35, 70}));
    EXPECT_EQ(w->iNumericUpDownCloneHoriz, 35);
    EXPECT_EQ(modSettingsGel::iGelCloneLaneHoriz, 35);
    EXPECT_EQ(field->text(), QStringLiteral("35"));

    // The spacing menu is held to the image the same way: 111 from lane 3 would put lane 1 at
    // -152, 150 from lane 1 lane 3 at 300; 111 from lane 1 fits and is applied.
    type(QStringLiteral("111"));
    script.answer(1, QStringLiteral("Horizontal Spacing"));
    w->_mnusubGelAdjustHorizontalSpacingOfLanes_Action();
    EXPECT_EQ(script.messages().size(), 2u);
    EXPECT_EQ(field->text(), QStringLiteral("35"));
    EXPECT_EQ(lefts(), (std::vector<int>{0, 35, 70}));
    from(1);
    type(QStringLiteral("111"));
    w->_mnusubGelAdjustHorizontalSpacingOfLanes_Action();
    EXPECT_EQ(script.messages().size(), 2u);
    EXPECT_EQ(modGel::iGelDrawMethod, 2);
    EXPECT_EQ(w->iNumericUpDownCloneHoriz, 111);
    EXPECT_EQ(modSettingsGel::iGelCloneLaneHoriz, 111);
    EXPECT_EQ(field->text(), QStringLiteral("111"));
    EXPECT_EQ(lefts(), (std::vector<int>{0, 111, 222}));
    type(QStringLiteral("150"));
    script.answer(1, QStringLiteral("Horizontal Spacing"));
    w->_mnusubGelAdjustHorizontalSpacingOfLanes_Action();
    EXPECT_EQ(script.messages().size(), 3u);
    EXPECT_EQ(modSettingsGel::iGelCloneLaneHoriz, 111);
    EXPECT_EQ(lefts(), (std::vector<int>{0, 111, 222}));
    type(QStringLiteral("139"));
    w->_mnusubGelAdjustHorizontalSpacingOfLanes_Action();
    EXPECT_EQ(script.messages().size(), 3u);
    EXPECT_EQ(lefts(), (std::vector<int>{0, 139, 278}));
}

// The three clone fields only show what the window writes: a click and typing (Return
// included) change neither a field nor a spacing, while the arrows and the spacing menus
// re-space the set drawn from the toolbar's clone mode.
TEST_F(GelWindowTest, TheCloneFieldsTakeNoTypingWhileArrowsAndMenusRespaceTheSet)
{
    modSettingsGel::iGelCloneSegColNumber = 3;
    modSettingsGel::iGelCloneSegRowNumber = 2;
    modSettingsGel::iGelCloneSegHoriz = 80;
    modSettingsGel::iGelCloneSegVert = 60;
    formGel* w = openGel(plainGel());  // 299 x 250, segments
    PanelGelToolsDrawx* panel = w->PanelGelToolsDraw();
    panel->show();
    panel->RadioButtonDrawClone()->click();
    gesture(w, {10, 10}, {30, 40});
    ASSERT_EQ(modGel::iGelNum, 6);
    // Boxes 1 to 3 are the first row, 4 to 6 the second.
    auto edges = [] {
        return std::vector<int>{modGel::iGelBoxLeft[1], modGel::iGelBoxLeft[2], modGel::iGelBoxLeft[3],
                                modGel::iGelBoxTop[1], modGel::iGelBoxTop[4]};
    };
    ASSERT_EQ(edges(), (std::vector<int>{10, 90, 170, 10, 70}));
    QLineEdit* const fields[] = {panel->LabelNumericUpDownCloneFrom(), panel->NumericUpDownCloneHorizTextField(),
                                 panel->NumericUpDownCloneVertTextField()};
    for (QLineEdit* f : fields) {
        SCOPED_TRACE(f->objectName().toStdString());
        ASSERT_TRUE(f->isVisibleTo(panel));
        const QString shown = f->text();
        EXPECT_FALSE(f->isEnabled());
        EXPECT_EQ(f->focusPolicy(), Qt::NoFocus);
        const QPointF at(f->width() / 2, f->height() / 2);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, at, f->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(f, &e);
        }
        f->setFocus();
        for (auto [k, text] : {std::pair{Qt::Key_Backspace, QString()}, std::pair{Qt::Key_6, QStringLiteral("6")},
                               std::pair{Qt::Key_0, QStringLiteral("0")}, std::pair{Qt::Key_Return, QStringLiteral("\r")}}) {
            QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
            QCoreApplication::sendEvent(f, &press);
        }
        EXPECT_EQ(f->text(), shown);
    }
    EXPECT_EQ(fields[1]->text(), QStringLiteral("80"));
    EXPECT_EQ(fields[2]->text(), QStringLiteral("60"));
    EXPECT_EQ(w->iNumericUpDownCloneHoriz, 80);
    EXPECT_EQ(modSettingsGel::iGelCloneSegHoriz, 80);
    EXPECT_EQ(modSettingsGel::iGelCloneSegVert, 60);
    EXPECT_EQ(edges(), (std::vector<int>{10, 90, 170, 10, 70}));

    // The arrows step the spacings around the current box, the menus set them.
    const int ref = w->iSegBoxIndex;
    ASSERT_GE(ref, 1);
    panel->NumericUpDownCloneHoriz()->findChild<QToolButton*>(QStringLiteral("Up"))->click();
    panel->NumericUpDownCloneVert()->findChild<QToolButton*>(QStringLiteral("Down"))->click();
    EXPECT_EQ(fields[1]->text(), QStringLiteral("81"));
    EXPECT_EQ(fields[2]->text(), QStringLiteral("59"));
    EXPECT_EQ(modSettingsGel::iGelCloneSegHoriz, 81);
    EXPECT_EQ(modSettingsGel::iGelCloneSegVert, 59);
    EXPECT_EQ(modGel::iGelBoxLeft[2] - modGel::iGelBoxLeft[1], 81);
    EXPECT_EQ(modGel::iGelBoxTop[4] - modGel::iGelBoxTop[1], 59);
    type(QStringLiteral("60"));
    w->MenuItem(QStringLiteral("mnusubGelAdjustHorizontalSpacingOfSegments"))->trigger();
    type(QStringLiteral("50"));
    w->MenuItem(QStringLiteral("mnusubGelAdjustVerticalSpacingOfSegments"))->trigger();
    EXPECT_EQ(fields[1]->text(), QStringLiteral("60"));
    EXPECT_EQ(fields[2]->text(), QStringLiteral("50"));
    EXPECT_EQ(modGel::iGelBoxLeft[3] - modGel::iGelBoxLeft[1], 120);
    EXPECT_EQ(modGel::iGelBoxTop[6] - modGel::iGelBoxTop[3], 50);
    EXPECT_EQ(modGel::iGelBoxLeft[ref], ref <= 3 ? 10 + 80 * (ref - 1) : 10 + 80 * (ref - 4));
    EXPECT_EQ(script.pending(), 0);
    EXPECT_TRUE(script.messages().empty());
}

namespace {

void key(formGel* w, int qtKey, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent ev(QEvent::KeyPress, qtKey, mods);
    QCoreApplication::sendEvent(w->centralWidget(), &ev);
}

} // namespace

TEST_F(GelWindowTest, ArrowKeysStepTheHeldGestureByOneOrTen)
{
    formGel* w = openGel(plainGel());
    modGel::iGelDrawMethod = 1;
    gesture(w, {15, 10}, {40, 40});
    ASSERT_EQ(modGel::iGelNum, 1);
    // Hold the left edge.
    Canvas* pb = w->PictureBoxGelMain();
    const QPoint p(w->RectangleShapeSegBox[1].left, w->ImageToPicture(15, 25).y());
    w->PictureBoxGelMain_MouseMove(pb, p.x(), p.y());
    ASSERT_EQ(w->iSegBoxDragType, 2);
    w->PictureBoxGelMain_MouseDown(pb, p.x(), p.y());
    key(w, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(modGel::iGelBoxLeft[1], 5);
    EXPECT_TRUE(w->bSegBoxKeyDownFlag);
    key(w, Qt::Key_Left, Qt::ShiftModifier); // to -5: refused whole
    EXPECT_EQ(modGel::iGelBoxLeft[1], 5);
    EXPECT_EQ(modGeneral::imVX, 5);
    key(w, Qt::Key_Up); // a side edge takes no vertical step
    EXPECT_EQ(modGel::iGelBoxTop[1], 10);
    EXPECT_EQ(modGeneral::imVY, 25);
    key(w, Qt::Key_Right);
    EXPECT_EQ(modGel::iGelBoxLeft[1], 6);
    w->PictureBoxGelMain_MouseUp(pb, p.x(), p.y());
    EXPECT_FALSE(w->bSegBoxKeyDownFlag);
    // Without a held gesture the arrows change nothing.
    key(w, Qt::Key_Right);
    EXPECT_EQ(modGel::iGelBoxLeft[1], 6);

    // Esc and Enter end the density step's wait.
    modGel::iGelProgressFlag = 20;
    modGeneral::iKKFlag = 0;
    key(w, Qt::Key_Escape);
    EXPECT_EQ(modGeneral::iKKFlag, 27);
    key(w, Qt::Key_Return);
    EXPECT_EQ(modGeneral::iKKFlag, 1);
    modGel::iGelProgressFlag = 0;
}

// A drag of a clone set writes the setup grid's rows late (those in sight before the
// grid paints, the rest when read or when the gesture ends): what is seen and read
// must still be the boxes, and a later single-row write must not be overwritten.
TEST_F(GelWindowTest, SetupGridFollowsADraggedCloneSet)
{
    modSettingsGel::iGelScanMode = 2;
    modSettingsGel::iGelLabelPositions = 3;
    modSettingsGel::iGelCloneSegColNumber = 6;
    modSettingsGel::iGelCloneSegRowNumber = 8;
    modSettingsGel::iGelCloneSegHoriz = 40;
    modSettingsGel::iGelCloneSegVert = 28;
    formGel* w = openGel(plainGel());
    modGel::iGelDrawMethod = 2;
    gesture(w, {10, 10}, {30, 25});
    ASSERT_EQ(modGel::iGelNum, 48);
    ListBox* grid = w->GridGelSetup();
    ASSERT_EQ(grid->rowCount(), 48);
    w->show();  // the grid paints only on screen
    QCoreApplication::processEvents();

    auto expected = [](int i) {
        return QStringList{modGel::cSegName[i], QString::number(modGel::iGelBoxLeft[i]),
                           QString::number(modGel::iGelBoxTop[i]),
                           QString::number(modGel::iGelBoxRight[i] - modGel::iGelBoxLeft[i]),
                           QString::number(modGel::iGelBoxBottom[i] - modGel::iGelBoxTop[i])};
    };
    // As stored in the grid's items, without the late write a read through cell() does.
    auto stored = [grid](int i) {
        QStringList texts;
        for (int c = 0; c < 5; ++c)
            texts << (grid->item(i - 1, c) ? grid->item(i - 1, c)->text() : QString());
        return texts;
    };
    auto drag = [w](QPoint by) {
        Canvas* pb = w->PictureBoxGelMain();
        const QPoint p = w->RectangleShapeSegBox[1].rect().center();
        w->PictureBoxGelMain_MouseMove(pb, p.x(), p.y());
        w->PictureBoxGelMain_MouseDown(pb, p.x(), p.y());
        EXPECT_TRUE(w->bSegBoxMouseDown);
        w->PictureBoxGelMain_MouseDrag(pb, p.x() + by.x(), p.y() + by.y());
        return p + by;
    };

    const int left1 = modGel::iGelBoxLeft[1], left48 = modGel::iGelBoxLeft[48];
    drag({8, 6});
    ASSERT_NE(modGel::iGelBoxLeft[1], left1);
    EXPECT_EQ(modGel::iGelBoxLeft[48] - left48, modGel::iGelBoxLeft[1] - left1);
    // The rows in sight are written before the grid paints them.
    ASSERT_TRUE(grid->isVisible());
    grid->viewport()->repaint();
    const int first = std::max(0, grid->rowAt(0)), last = grid->rowAt(grid->viewport()->height() - 1);
    ASSERT_GE(last, first);
    for (int r = first; r <= last; ++r)
        EXPECT_EQ(stored(r + 1), expected(r + 1)) << "row in sight " << r;
    // A single row written afterwards stays as written.
    modGel::iGelBoxLeft[48] += 1;
    w->DrawSetupGridRow(48);
    // Reading any cell gives the boxes.
    for (int i = 1; i <= 48; ++i)
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(grid->cell(i - 1, c), expected(i)[c]) << "box " << i << " column " << c;
    modGel::iGelBoxLeft[48] -= 1;
    w->DrawSetupGridRow(48);

    // The end of the gesture writes every row.
    const QPoint end = drag({-4, 10});
    w->PictureBoxGelMain_MouseUp(w->PictureBoxGelMain(), end.x(), end.y());
    for (int i = 1; i <= 48; ++i)
        EXPECT_EQ(stored(i), expected(i)) << "box " << i;
}
