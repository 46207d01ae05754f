// Copying, deleting and aligning boxes, and the clone set's counts and spacings:
// the plain rules first, then the window commands as the menu runs them.
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include "GelWindowFixture.h"
#include "common/UiSeam.h"
#include "files/GelSetupFiles.h"
#include "gel/GelBoxes.h"
#include "gel/GelPanels.h"

namespace {

// A box made as a drawing gesture makes it, menus and all.
void drawnBox(formGel* w, int l, int t, int r, int b)
{
    GelWindowTest::makeBox(w, l, t, r, b);
    // As the end of a drawing gesture leaves the menus.
    w->GelMenuCheck();
}

// Bundles raw pointers into the global edge arrays, so AlignBoxes writes straight through to
// modGel and the tests read the results there. The pointers hold good as long as those arrays are
// not reallocated.
gelboxes::BoxArrays boxes()
{
    return {modGel::iGelBoxLeft.data(), modGel::iGelBoxTop.data(), modGel::iGelBoxRight.data(),
            modGel::iGelBoxBottom.data()};
}

// Writes the four edges of record i straight into the globals, without window, shape, name or
// count. Records are numbered from 1, and the plain rule tests take the box count as an argument
// instead of reading it from here.
void setBox(int i, int l, int t, int r, int b)
{
    modGel::iGelBoxLeft[i] = l;
    modGel::iGelBoxTop[i] = t;
    modGel::iGelBoxRight[i] = r;
    modGel::iGelBoxBottom[i] = b;
}

// Runs a command through its menu action rather than by calling the method. A missing item fails
// the assertion, which leaves this helper before the null action is used; the calling test still
// carries on with its next line.
void trigger(formGel* w, const char* item)
{
    QAction* a = w->MenuItem(QString::fromLatin1(item));
    ASSERT_TRUE(a) << item;
    a->trigger();
}

} // namespace

// The step is a twentieth of the image size on each axis, and the last usable coordinate is the
// size less one. Each axis tries right or down first, then left or up, and otherwise takes the
// space left before the far edge. In the third case 635 + 32 passes 639 and 10 - 32 is negative,
// so dx is 639 - 635 = 4.
TEST(GelBoxEdit, CopyOffsetTurnsAtTheImageEdges)
{
    struct Case {
        int l, t, r, b, dx, dy;
    };
    // 640 x 480: a step of 32 across and 24 down.
    const Case cases[] = {
        {100, 50, 140, 400, 32, 24},  // room to the right and below
        {600, 50, 630, 470, -32, -24}, // past the right and bottom edges: left and up
        {10, 50, 635, 400, 4, 24},    // no room either side: as far right as the image allows
        {32, 50, 620, 400, -32, 24},  // the left side just fits: touches the left edge
        {0, 5, 10, 470, 32, 9},       // no room above or below: down to the bottom edge
    };
    // Both axes are judged on their own: the fourth case turns left, as 620 + 32 passes 639 and 32
    // - 32 is still 0, while it goes down as usual because 400 + 24 fits within 479.
    for (const Case& c : cases) {
        int dx = 0, dy = 0;
        gelboxes::CopyOffset(c.l, c.t, c.r, c.b, 640, 480, &dx, &dy);
        EXPECT_EQ(dx, c.dx) << c.l << ".." << c.r;
        EXPECT_EQ(dy, c.dy) << c.t << ".." << c.b;
    }
    int dx = 0, dy = 0;
    // The height gives an exact half, so this pins the rounding: 12.5 must become 13, where
    // rounding halves to the even number would give 12.
    gelboxes::CopyOffset(0, 0, 10, 10, 299, 250, &dx, &dy); // 14.95 -> 15, 12.5 -> 13
    EXPECT_EQ(dx, 15);
    EXPECT_EQ(dy, 13);
}

// Blank text is kept apart from wrong text so that a caller can treat it as a silent cancel. Both
// ends of the range 0 to 100 are accepted, and a decimal or group separator is refused even when
// the value would be whole, as in 12.0.
TEST(GelBoxEdit, WholeNumbersAreJudgedAsTyped)
{
    const int silence = 1;
    struct Case {
        const char* typed;
        gelboxes::Typed result;
    };
    const Case cases[] = {
        {"", gelboxes::Typed::Empty},      {"   ", gelboxes::Typed::Empty},   {"12", gelboxes::Typed::Accepted},
        {"0", gelboxes::Typed::Accepted},  {"100", gelboxes::Typed::Accepted}, {"12.0", gelboxes::Typed::Refused},
        {"12,0", gelboxes::Typed::Refused}, {"2.5", gelboxes::Typed::Refused}, {"1,000", gelboxes::Typed::Refused},
        {"abc", gelboxes::Typed::Refused}, {"-1", gelboxes::Typed::Refused},   {"101", gelboxes::Typed::Refused},
    };
    // Both number formats must give the same verdicts: neither the point nor the comma may become
    // acceptable because the format uses it as a separator.
    for (int format : {0, 1}) {
        modGeneral::iNumberFormat = format;
        for (const Case& c : cases) {
            // The start value lies outside the permitted range, so any write to the output on an
            // empty or refused text would show up below.
            qint64 v = -7;
            EXPECT_EQ(gelboxes::WholeNumber(QString::fromLatin1(c.typed), 0, 100, &silence, &v), c.result)
                << c.typed << " format " << format;
            if (c.result == gelboxes::Typed::Accepted)
                EXPECT_EQ(v, QString::fromLatin1(c.typed).toLongLong());
            else
                EXPECT_EQ(v, -7) << c.typed;
        }
    }
    // The format is a global that outlives this test, so it is put back for the tests that follow.
    modGeneral::iNumberFormat = 0;
}

// Removing a record moves the later ones down by one and clears the last. A name with its bSegName
// flag set travels unchanged with its box, while an unflagged name is made again from the new
// number.
TEST(GelBoxEdit, RemovingABoxRenumbersAutomaticNamesOnly)
{
    const auto number = [](int j) { return QString::number(j); };
    // Gives four records whose values reveal their origin: box i has its left edge at 10 * i and
    // clone column i. It runs before each removal because the first one has already shifted and
    // cleared records.
    const auto fill = [] {
        modGel::iGelNum = 4;
        for (int i = 1; i <= 4; ++i) {
            setBox(i, i * 10, i, i * 10 + 5, i + 5);
            modGel::cSegName[i] = QString::number(i);
            modGel::bSegName[i] = false;
            modGel::iGelBoxCloneColumn[i] = i;
            modGel::iGelBoxCloneRow[i] = 1;
        }
        modGel::cSegName[2] = QStringLiteral("Marker");
        modGel::bSegName[2] = true;
    };
    fill();
    gelboxes::RemoveBoxRecord(2, 4, number);
    EXPECT_EQ(modGel::cSegName[1], QStringLiteral("1"));
    EXPECT_EQ(modGel::cSegName[2], QStringLiteral("2"));
    EXPECT_EQ(modGel::cSegName[3], QStringLiteral("3"));
    EXPECT_EQ(modGel::iGelBoxLeft[2], 30); // box 3 moved down with its edges and clone place
    EXPECT_EQ(modGel::iGelBoxCloneColumn[2], 3);
    EXPECT_EQ(modGel::iGelBoxCloneColumn[3], 4);
    EXPECT_TRUE(modGel::cSegName[4].isEmpty());
    // Before the removal, record 4 held left 40, bottom 9 and clone column 4. The zero sum checks
    // in one line that the vacated record was reset and not left as a duplicate of record 3.
    EXPECT_EQ(modGel::iGelBoxLeft[4] + modGel::iGelBoxBottom[4] + modGel::iGelBoxCloneColumn[4], 0);

    // With the first box removed, the typed name moves from 2 to 1 together with its flag, and the
    // old box 3, now second, is renamed from 3 to 2.
    fill();
    gelboxes::RemoveBoxRecord(1, 4, number);
    EXPECT_EQ(modGel::cSegName[1], QStringLiteral("Marker"));
    EXPECT_TRUE(modGel::bSegName[1]);
    EXPECT_EQ(modGel::cSegName[2], QStringLiteral("2"));
    EXPECT_EQ(modGel::cSegName[3], QStringLiteral("3"));
    EXPECT_FALSE(modGel::bSegName[4]);
    modGel::iGelNum = 0;
}

// AlignFits judges the first n boxes without changing them, and a single misfit refuses the whole
// set. Left, Right, Top and Bottom shift a box with its size kept; Width and Height keep the left
// or top edge and move the opposite one.
TEST(GelBoxEdit, AlignKeepsExtentsAndRefusesAllWhenOneBoxLeavesTheImage)
{
    using gelboxes::Align;
    setBox(1, 10, 10, 30, 30);
    setBox(2, 5, 0, 8, 150);
    // Box 2 is 150 high, so a bottom at 100 would put its top at -50. With a count of 1 that box
    // is not looked at, and box 1 fits with its top at 80.
    EXPECT_FALSE(gelboxes::AlignFits(boxes(), 2, Align::Bottom, 100, 640, 400));
    EXPECT_TRUE(gelboxes::AlignFits(boxes(), 1, Align::Bottom, 100, 640, 400));
    EXPECT_FALSE(gelboxes::AlignFits(boxes(), 2, Align::Width, 640, 640, 400)); // every left is at least 0
    // The widest box sets the limit: box 1 is 20 wide, so a left of 619 ends at 639, the last
    // column, and 620 ends one past it. For Right, 19 - 20 is -1 and fails at the other side.
    EXPECT_TRUE(gelboxes::AlignFits(boxes(), 2, Align::Left, 619, 640, 400));
    EXPECT_FALSE(gelboxes::AlignFits(boxes(), 2, Align::Left, 620, 640, 400));
    EXPECT_FALSE(gelboxes::AlignFits(boxes(), 2, Align::Right, 19, 640, 400));
    // Box 1 starts at 10 and so limits the height: 10 + 390 is 400, one past the last row, while
    // 10 + 389 reaches exactly 399.
    EXPECT_FALSE(gelboxes::AlignFits(boxes(), 2, Align::Height, 390, 640, 400));
    EXPECT_TRUE(gelboxes::AlignFits(boxes(), 2, Align::Height, 389, 640, 400));

    // These calls build on one another. Box 1 is 20 high and 20 wide, so a bottom of 100 gives top
    // 80 and a right of 50 gives left 30; box 2 then takes width 10 from its left at 5, and top 7
    // with its height of 150 gives bottom 157.
    gelboxes::AlignBoxes(boxes(), 1, Align::Bottom, 100);
    EXPECT_EQ(modGel::iGelBoxTop[1], 80);
    EXPECT_EQ(modGel::iGelBoxBottom[1], 100);
    gelboxes::AlignBoxes(boxes(), 1, Align::Right, 50);
    EXPECT_EQ(modGel::iGelBoxLeft[1], 30);
    EXPECT_EQ(modGel::iGelBoxRight[1], 50);
    gelboxes::AlignBoxes(boxes(), 2, Align::Width, 10);
    EXPECT_EQ(modGel::iGelBoxLeft[2], 5);
    EXPECT_EQ(modGel::iGelBoxRight[2], 15);
    gelboxes::AlignBoxes(boxes(), 2, Align::Top, 7);
    EXPECT_EQ(modGel::iGelBoxTop[2], 7);
    EXPECT_EQ(modGel::iGelBoxBottom[2], 157);
}

// ---------------------------------------------------------------- the window

// A copy of a box with the longest label its name field takes, and a copy of that copy: each
// named " (copy)" after its original, cut to make room, so the three stay apart, none holds
// more than a label, and the position file written from the boxes reads back.
TEST_F(GelWindowTest, CopiesOfTheLongestLabelStayApartHoldNoMoreThanALabelAndReadBack)
{
    formGel* w = openGel(plainGel());
    drawnBox(w, 100, 50, 140, 240);
    const qsizetype most = modGel::kSegNameMaxLength;
    const QString longest(most, QLatin1Char('L'));
    modGel::cSegName[1] = longest;
    modGel::bSegName[1] = true;
    w->iSegBoxIndex = 1;
    // The first call makes the copy current, so the second one copies box 2 and not box 1. That is
    // how the name comes to carry the suffix twice.
    w->mnuGelCopySegmentMethod();
    w->mnuGelCopySegmentMethod();
    ASSERT_EQ(modGel::iGelNum, 3);
    const QString copy = QStringLiteral(" (copy)");
    EXPECT_TRUE(modGel::cSegName[1] == longest);
    // The suffix has 7 characters, so 7 letters give way for the first copy and 14 for the second.
    // The cut is taken from the letters before the suffixes already there; cutting at the end
    // instead would lose the old suffix and give both copies the same name.
    EXPECT_TRUE(modGel::cSegName[2] == longest.left(most - 7) + copy);
    EXPECT_TRUE(modGel::cSegName[3] == longest.left(most - 14) + copy + copy);
    EXPECT_TRUE(w->GridGelSetup()->cell(2, 0).endsWith(copy + copy));
    // A round trip through the text of the position file: the boxes are written, read back and
    // compared as a whole with the current ones, so a label too long or altered by the format
    // would fail here.
    const auto read = gelsetup::ReadPositions(gelsetup::WritePositions(gelsetup::CurrentBoxes()));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, gelsetup::CurrentBoxes());
}

// Follows a chain of copies: each is made from the current box and becomes current itself. A typed
// name gains the suffix and stays marked as typed, while a copy of an automatically named box
// takes its own number as its name.
TEST_F(GelWindowTest, CopyMakesTheCopyCurrentAndNamesIt)
{
    formGel* w = openGel(plainGel());
    w->mnuGelCopySegmentMethod(); // no box: nothing, no message
    drawnBox(w, 100, 50, 140, 240);
    modGel::cSegName[1] = QStringLiteral("Ref");
    modGel::bSegName[1] = true;
    w->iSegBoxIndex = 1;
    w->mnuGelCopySegmentMethod();
    ASSERT_EQ(modGel::iGelNum, 2);
    EXPECT_EQ(w->iSegBoxIndex, 2);
    // 299 x 250: a step of 15 across; 240 + 13 passes the bottom, so it goes up.
    EXPECT_EQ(modGel::iGelBoxLeft[2], 115);
    EXPECT_EQ(modGel::iGelBoxRight[2], 155);
    EXPECT_EQ(modGel::iGelBoxTop[2], 37);
    EXPECT_EQ(modGel::iGelBoxBottom[2], 227);
    EXPECT_EQ(modGel::cSegName[2], QStringLiteral("Ref (copy)"));
    EXPECT_TRUE(modGel::bSegName[2]);
    // This copies box 2, whose bottom at 227 leaves room for the step of 13 downwards. The third
    // box therefore returns to the rows of the first, 50 to 240, but lies 30 further right.
    w->mnuGelCopySegmentMethod();
    EXPECT_EQ(modGel::cSegName[3], QStringLiteral("Ref (copy) (copy)"));
    EXPECT_EQ(w->GridGelSetup()->rowCount(), 3);
    EXPECT_EQ(w->GridGelSetup()->cell(2, 0), QStringLiteral("Ref (copy) (copy)"));
    EXPECT_TRUE(w->ArrayLabelSegBox(3)->visible);
    EXPECT_EQ(modGel::iGelBoxLeft[3], 130);
    EXPECT_EQ(modGel::iGelBoxTop[3], 50); // 227 + 13 fits below
    EXPECT_EQ(modGel::iGelBoxBottom[3], 240);

    drawnBox(w, 10, 10, 20, 20);
    w->iSegBoxIndex = 4;
    w->mnuGelCopySegmentMethod();
    EXPECT_EQ(modGel::cSegName[5], QStringLiteral("5"));
    EXPECT_FALSE(modGel::bSegName[5]);
    // Covers the whole test, including the call at the start with no box to copy: a successful
    // copy and an empty gel are both silent.
    EXPECT_TRUE(script.messages().empty());
}

// Pins which check speaks first when several could refuse. Each scripted answer names the title it
// expects, so the sequence of titles shows the order of the checks.
TEST_F(GelWindowTest, CopyRefusalsComeInOrderAndCopyNothing)
{
    modSettingsGel::iGelScanMode = 1;
    modSettingsGel::iGelSequenceMode = 1;
    formGel* w = openGel(plainGel());
    drawnBox(w, 10, 10, 20, 100);
    w->iSegBoxIndex = 1;
    modGel::iGelDrawMethod = 2;
    script.answer(2, QStringLiteral("Switch Drawing Method"));
    w->mnuGelCopySegmentMethod();
    EXPECT_EQ(modGel::iGelNum, 1);
    EXPECT_EQ(modGel::iGelDrawMethod, 2);
    script.answer(1, QStringLiteral("Switch Drawing Method"));
    // Accepting the switch changes the drawing method but does not go on to copy; the count stays
    // at 1 and the user has to give the command again.
    w->mnuGelCopySegmentMethod();
    EXPECT_EQ(modGel::iGelNum, 1);
    EXPECT_EQ(modGel::iGelDrawMethod, 1);
    const auto msgs = script.messages();
    ASSERT_EQ(msgs.size(), 2u);
    EXPECT_TRUE(msgs[0].text.startsWith(QStringLiteral("Individual Lanes cannot be copied")));
    EXPECT_EQ(msgs[0].code, 33);

    // 2000 boxes: the limit message names the plural word and the number.
    modGel::iGelNum = 2000;
    script.answer(1, QStringLiteral("Lane Limit"));
    w->mnuGelCopySegmentMethod();
    EXPECT_EQ(script.messages().back().text, QStringLiteral("The maximum number of Lanes is 2000."));
    modGel::iGelNum = 1;

    // ACGT: three lanes copy to a fourth whose letter is asked; a fifth is refused first.
    modSettingsGel::iGelSequenceMode = 2;
    drawnBox(w, 40, 10, 50, 100);
    drawnBox(w, 70, 10, 80, 100);
    w->iSegBoxIndex = 3;
    // The page that asks for the letter is closed without a choice, and the copy remains all the
    // same. The pending count of 0 shows that the page was really opened.
    script.onModal([](QWidget* page) { page->close(); });
    w->mnuGelCopySegmentMethod();
    EXPECT_EQ(modGel::iGelNum, 4);
    EXPECT_EQ(script.pending(), 0);
    // With drawing method 2 the copy would also be refused for its method. The lane limit title
    // expected next shows that the limit of four is tested before that.
    modGel::iGelDrawMethod = 2;
    script.answer(1, QStringLiteral("Sequence Mode Lane Limit"));
    w->mnuGelCopySegmentMethod();
    EXPECT_EQ(modGel::iGelNum, 4);
    modSettingsGel::iGelSequenceMode = 1;
}

// Deletes from the middle, from the end and down to nothing. After each deletion the box before
// the deleted one becomes current, and index 0 stands for no box.
TEST_F(GelWindowTest, DeleteClosesTheGapAndKeepsTheBlink)
{
    formGel* w = openGel(plainGel());
    for (int i = 0; i < 4; ++i)
        drawnBox(w, 10 + 30 * i, 10, 30 + 30 * i, 100);
    modGel::cSegName[2] = QStringLiteral("Marker");
    modGel::bSegName[2] = true;
    // A value no ordinary numbering would give here, so finding 7 at index 2 later proves that the
    // clone place moved with its box.
    modGel::iGelBoxCloneColumn[3] = 7;
    w->TimerHighlight()->setEnabled(true);
    w->iSegBoxIndex = 2;
    // The earlier index points at the last box, which will not exist once three remain. The
    // deletion has to bring it back into range, and it ends on the same box as the current index.
    w->iSegBoxIndexOld = 4;
    const QRect third = w->SegBoxRect(3);
    w->mnuGelDeleteSegmentMethod();
    ASSERT_EQ(modGel::iGelNum, 3);
    EXPECT_EQ(w->iSegBoxIndex, 1);
    EXPECT_EQ(w->iSegBoxIndexOld, 1);
    EXPECT_EQ(modGel::cSegName[2], QStringLiteral("2"));
    EXPECT_EQ(modGel::cSegName[3], QStringLiteral("3"));
    EXPECT_EQ(w->ArrayLabelSegBox(2)->text, QStringLiteral("2"));
    EXPECT_EQ(w->SegBoxRect(2), third); // the shape moved with its box, not laid out again
    EXPECT_EQ(modGel::iGelBoxCloneColumn[2], 7);
    EXPECT_EQ(w->GridGelSetup()->rowCount(), 3);
    EXPECT_EQ(w->GridGelSetup()->cell(1, 0), QStringLiteral("2"));
    EXPECT_TRUE(w->TimerHighlight()->enabled());

    // The last box has no followers to shift, and the blink timer was off beforehand. Together
    // with the first part this shows that a deletion leaves the timer as it found it, on or off.
    w->iSegBoxIndex = 3;
    w->TimerHighlight()->setEnabled(false);
    w->mnuGelDeleteSegmentMethod();
    EXPECT_EQ(w->iSegBoxIndex, 2);
    EXPECT_FALSE(w->TimerHighlight()->enabled());

    // Two boxes are left with the second current, so these two calls remove box 2 and then box 1.
    // The shape list keeps its entry 0, as boxes count from 1, which is why its size is 1 and not
    // 0.
    w->mnuGelDeleteSegmentMethod();
    w->mnuGelDeleteSegmentMethod();
    EXPECT_EQ(modGel::iGelNum, 0);
    EXPECT_EQ(w->iSegBoxIndex, 0);
    EXPECT_EQ(w->iNumericUpDownCloneFrom, 1);
    EXPECT_TRUE(w->PanelGelToolsDraw()->LabelNumericUpDownCloneFrom()->text().isEmpty());
    EXPECT_EQ(w->GridGelSetup()->rowCount(), 0);
    EXPECT_EQ(w->RectangleShapeSegBox.size(), 1u);
    w->mnuGelDeleteSegmentMethod(); // nothing left: nothing happens
    EXPECT_TRUE(script.messages().empty());
}

TEST_F(GelWindowTest, DeleteAllAsksUnlessTheCallerSkipsTheQuestion)
{
    formGel* w = openGel(plainGel());
    drawnBox(w, 10, 10, 30, 100);
    drawnBox(w, 40, 10, 60, 100);
    // Answer 2 leaves both boxes in place and answer 1 deletes them. The checks after that look at
    // the records of box 2 too, since resetting the count alone would leave old names and edges
    // behind.
    script.answer(2, QStringLiteral("Delete Segments"));
    trigger(w, "mnuGelDeleteAllSegments");
    EXPECT_EQ(modGel::iGelNum, 2);
    EXPECT_EQ(script.messages().back().text, QStringLiteral("Delete All Segments?"));
    script.answer(1, QStringLiteral("Delete Segments"));
    trigger(w, "mnuGelDeleteAllSegments");
    EXPECT_EQ(modGel::iGelNum, 0);
    EXPECT_TRUE(modGel::cSegName[2].isEmpty());
    EXPECT_EQ(modGel::iGelBoxRight[2], 0);
    EXPECT_EQ(w->GridGelSetup()->rowCount(), 0);
    EXPECT_EQ(w->RectangleShapeSegBox.size(), 1u);

    drawnBox(w, 10, 10, 30, 100);
    // The flag suppresses the question for one call and is cleared by the method itself, so a
    // later command asks again. The message count staying at 2 shows that nothing was asked.
    modGeneral::bSkipSub = true;
    w->mnuGelDeleteAllSegmentsMethod();
    EXPECT_FALSE(modGeneral::bSkipSub);
    EXPECT_EQ(modGel::iGelNum, 0);
    EXPECT_EQ(w->iSegBoxIndex, 0);
    EXPECT_EQ(script.messages().size(), 2u);
}

// One value is typed for the whole set and tested against every box before any is moved. Both a
// refused text and a misfit leave the edges as they were.
TEST_F(GelWindowTest, AlignTakesOneTypedValueForEveryBox)
{
    formGel* w = openGel(plainGel()); // 299 x 250
    drawnBox(w, 10, 10, 30, 30);
    drawnBox(w, 50, 0, 60, 150);
    w->iSegBoxIndex = 1;

    // Blank and Cancel change nothing; refused texts bring the range message once.
    type(QStringLiteral("  "));
    EXPECT_TRUE(w->_mnusubGelAlignBottom_Action());
    // The last entry, 250, is the image height: rows run from 0 to 249, so it is one too many. The
    // five bad texts give five messages, which also shows that the blank input before them gave
    // none.
    for (const char* bad : {"12.0", "12,0", "abc", "-1", "250"}) {
        type(QString::fromLatin1(bad));
        script.answer(1, QStringLiteral("Bottom Align Value"));
        EXPECT_TRUE(w->_mnusubGelAlignBottom_Action());
    }
    const auto msgs = script.messages();
    ASSERT_EQ(msgs.size(), 5u);
    EXPECT_EQ(msgs[4].text, QStringLiteral("The Bottom Align value must be a positive integer between 0 and 249.")
                                + QChar(13) + QChar(13) + QStringLiteral("Bottom Align Canceled!"));
    EXPECT_EQ(msgs[4].code, 48);
    EXPECT_EQ(modGel::iGelBoxBottom[1], 30);

    // Box 2 (height 150) cannot end at 100: nothing moves.
    type(QStringLiteral("100"));
    script.answer(1, QStringLiteral("Bottom Align Value"));
    w->_mnusubGelAlignBottom_Action();
    EXPECT_TRUE(script.messages().back().text.contains(
        QStringLiteral("of the Segments, causes the Segment to extend beyond the top edge of the image.")));
    EXPECT_EQ(modGel::iGelBoxBottom[1], 30);

    // The default is the current box's value; an accepted value moves every box.
    script.onModal([](QWidget* page) {
        auto* box = qobject_cast<formInputBox*>(page);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->TextBoxInputBox()->text(), QStringLiteral("20"));
        box->TextBoxInputBox()->setText(QStringLiteral("5"));
        box->ButtonInputBoxOK()->click();
    });
    trigger(w, "mnusubGelAlignWidth");
    EXPECT_EQ(modGel::iGelBoxRight[1], 15);
    EXPECT_EQ(modGel::iGelBoxRight[2], 55);
    EXPECT_EQ(w->GridGelSetup()->cell(1, 3), QStringLiteral("5"));
    // Heights are kept: box 1 is 20 high and ends at 110, box 2 is 150 high and ends at 240, still
    // within the last row 249.
    type(QStringLiteral("90"));
    trigger(w, "mnusubGelAlignTop");
    EXPECT_EQ(modGel::iGelBoxTop[2], 90);
    EXPECT_EQ(modGel::iGelBoxBottom[2], 240);
    EXPECT_EQ(modGel::iGelBoxBottom[1], 110);
    EXPECT_EQ(script.pending(), 0);
}

// The answer to the mode question decides differently in each mode. In mode 1, answer 7 keeps the
// mode and still applies width 1; in mode 2 the same answer abandons the alignment, and answer 6
// switches to mode 1 and applies the width.
TEST_F(GelWindowTest, AlignWidthOffersTheLaneWidthMode)
{
    modSettingsGel::iGelScanMode = 1;
    modSettingsGel::iGelLaneWidthMode = 1;
    formGel* w = openGel(plainGel());
    drawnBox(w, 10, 10, 30, 100);
    w->iSegBoxIndex = 1;
    type(QStringLiteral("1"));
    script.answer(7, QStringLiteral("Lane Width Mode"));
    w->_mnusubGelAlignWidth_Action();
    EXPECT_EQ(modGel::iGelBoxRight[1], 11);
    EXPECT_EQ(modSettingsGel::iGelLaneWidthMode, 1);

    modSettingsGel::iGelLaneWidthMode = 2;
    type(QStringLiteral("3"));
    script.answer(7, QStringLiteral("Lane Width Mode"));
    w->_mnusubGelAlignWidth_Action();
    EXPECT_EQ(modGel::iGelBoxRight[1], 11);
    type(QStringLiteral("3"));
    script.answer(6, QStringLiteral("Lane Width Mode"));
    w->_mnusubGelAlignWidth_Action();
    EXPECT_EQ(modGel::iGelBoxRight[1], 13);
    EXPECT_EQ(modSettingsGel::iGelLaneWidthMode, 1);
    EXPECT_EQ(script.pending(), 0);
}

// A refused count or spacing leaves the stored setting at its last accepted value, so later checks
// expect 4 lanes and a spacing of 299 after the refusals.
TEST_F(GelWindowTest, CloneCountsAndSpacingsAreTypedWithinTheirRanges)
{
    modSettingsGel::iGelScanMode = 1;
    modSettingsGel::iGelSequenceMode = 2;
    modSettingsGel::iGelCloneLaneNumber = 3;
    modSettingsGel::iGelCloneLaneHoriz = 30;
    formGel* w = openGel(plainGel()); // 299 x 250
    const QChar cr(13);
    type(QStringLiteral("4"));
    trigger(w, "mnusubGelAdjustNumberOfLanes");
    EXPECT_EQ(modSettingsGel::iGelCloneLaneNumber, 4);
    type(QStringLiteral("5"));
    script.answer(1, QStringLiteral("Number of Lanes"));
    w->_mnusubGelAdjustNumberOfLanes_Action();
    EXPECT_EQ(script.messages().back().text,
              QStringLiteral("The maximum Number of Lanes in Sequence Mode is 4.") + cr + cr
                  + QStringLiteral("Input Canceled!"));
    // 150 breaks both the general range and the limit of four lanes. The general message appears,
    // so the range is tested before the sequence limit.
    type(QStringLiteral("150"));
    script.answer(1, QStringLiteral("Number of Lanes"));
    w->_mnusubGelAdjustNumberOfLanes_Action();
    EXPECT_TRUE(script.messages().back().text.startsWith(QStringLiteral("The Number of Lanes must be")));
    EXPECT_EQ(modSettingsGel::iGelCloneLaneNumber, 4);

    // Spacing: the image width is the bound, named in the refusal.
    type(QStringLiteral("299"));
    w->_mnusubGelAdjustHorizontalSpacingOfLanes_Action();
    EXPECT_EQ(modSettingsGel::iGelCloneLaneHoriz, 299);
    EXPECT_EQ(w->iNumericUpDownCloneHoriz, 299);
    type(QStringLiteral("300"));
    script.answer(1, QStringLiteral("Horizontal Spacing"));
    w->_mnusubGelAdjustHorizontalSpacingOfLanes_Action();
    EXPECT_EQ(script.messages().back().text,
              QStringLiteral("The Horizontal Spacing for the Lanes (in pixels) must be an integer between 1 and 299.")
                  + cr + cr + QStringLiteral("Input Canceled!"));
    EXPECT_EQ(modSettingsGel::iGelCloneLaneHoriz, 299);

    // With boxes drawn the count prompt carries the notice.
    drawnBox(w, 10, 10, 20, 100);
    script.onModal([cr](QWidget* page) {
        auto* box = qobject_cast<formInputBox*>(page);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->LabelInputBox()->text(),
                  ui::displayText(QStringLiteral("Enter the Number of Lanes for Clone Drawing Mode...") + QString(3, cr)
                                  + QStringLiteral("Changes will only be applied to new Lanes.")));
        box->ButtonInputBoxCancel()->click();
    });
    w->_mnusubGelAdjustNumberOfLanes_Action();
    EXPECT_EQ(modSettingsGel::iGelCloneLaneNumber, 4);
    EXPECT_EQ(script.pending(), 0);
    modSettingsGel::iGelSequenceMode = 1;
}

// In scan mode 3 the segment commands write the dot settings and leave the row number of the other
// segment mode alone. A new spacing is also applied at once to the set already drawn.
TEST_F(GelWindowTest, SegmentCloneCommandsKeepToTheirModeAndRespaceTheSet)
{
    modSettingsGel::iGelScanMode = 3;
    modSettingsGel::iGelCloneSegRowNumber = 2;
    modSettingsGel::iGelCloneDotRowNumber = 2;
    modSettingsGel::iGelCloneDotColNumber = 2;
    modSettingsGel::iGelCloneDotHoriz = 30;
    modSettingsGel::iGelCloneDotVert = 30;
    formGel* w = openGel(plainGel());
    type(QStringLiteral("7"));
    trigger(w, "mnusubGelAdjustNumberOfSegmentRows");
    EXPECT_EQ(modSettingsGel::iGelCloneDotRowNumber, 7);
    EXPECT_EQ(modSettingsGel::iGelCloneSegRowNumber, 2);
    type(QStringLiteral("251"));
    script.answer(1, QStringLiteral("Vertical Spacing"));
    w->_mnusubGelAdjustVerticalSpacingOfSegments_Action();
    EXPECT_TRUE(script.messages().back().text.contains(QStringLiteral("between 1 and 250.")));
    // The accepted 7 is undone so that the setting agrees with the two rows drawn next.
    modSettingsGel::iGelCloneDotRowNumber = 2;

    // A drawn 2 x 2 set re-spaced around its current box, which stays put.
    w->mnuGelCloneDrawingModeMethod();
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 2; ++c) {
            drawnBox(w, 10 + 30 * (c - 1), 10 + 30 * (r - 1), 20 + 30 * (c - 1), 20 + 30 * (r - 1));
            // The boxes are drawn singly, so their places in the set are filled in by hand. The
            // count has just been raised by the drawing and is the new box's number; row by row,
            // boxes 1 and 2 form the first row, 3 and 4 the second.
            modGel::iGelBoxCloneColumn[modGel::iGelNum] = c;
            modGel::iGelBoxCloneRow[modGel::iGelNum] = r;
        }
    PanelGelToolsDrawx* panel = w->PanelGelToolsDraw();
    panel->show();
    panel->NumericUpDownCloneVert()->show();
    w->iSegBoxIndex = 1;
    panel->LabelNumericUpDownCloneFrom()->setText(QStringLiteral("1"));
    type(QStringLiteral("50"));
    w->_mnusubGelAdjustVerticalSpacingOfSegments_Action();
    EXPECT_EQ(modSettingsGel::iGelCloneDotVert, 50);
    EXPECT_EQ(panel->NumericUpDownCloneVertTextField()->text(), QStringLiteral("50"));
    // Box 1 is the anchor at top 10. Box 4 is one row below, so its top becomes 10 + 50 = 60, and
    // with its height of 10 it ends at 70; box 2 shares the anchor's row and does not move.
    EXPECT_EQ(modGel::iGelBoxTop[1], 10);
    EXPECT_EQ(modGel::iGelBoxTop[4], 60);
    EXPECT_EQ(modGel::iGelBoxBottom[4], 70);
    EXPECT_EQ(modGel::iGelBoxTop[2], 10);
    EXPECT_EQ(script.pending(), 0);
}

TEST_F(GelWindowTest, DotBlotCopyAndDeleteCarryTheOval)
{
    modSettingsGel::iGelScanMode = 3;
    formGel* w = openGel(plainGel());
    drawnBox(w, 20, 20, 40, 40);
    w->iSegBoxIndex = 1;
    w->mnuGelCopySegmentMethod();
    ASSERT_EQ(modGel::iGelNum, 2);
    const GelShape* rect = w->ArrayRectangleShapeSegBox(2);
    const GelShape* oval = w->ArrayOvalShapeSegBox(2);
    EXPECT_TRUE(oval->visible);
    EXPECT_EQ(QRect(oval->left, oval->top, oval->width, oval->height), w->SegBoxRect(2));
    EXPECT_LT(rect->border.alpha(), 255); // the square is faint so the dot stands out
    EXPECT_EQ(oval->border.alpha(), 255);
    // Kept by value, since after the deletion the second box takes number 1 and its old entry is
    // gone. For the same reason the oval is looked up again below instead of using the earlier
    // pointer.
    const QRect second = w->SegBoxRect(2);
    w->iSegBoxIndex = 1;
    w->mnuGelDeleteSegmentMethod();
    ASSERT_EQ(modGel::iGelNum, 1);
    oval = w->ArrayOvalShapeSegBox(1);
    EXPECT_EQ(QRect(oval->left, oval->top, oval->width, oval->height), second);
    EXPECT_EQ(w->OvalShapeSegBox.size(), 2u);
}
