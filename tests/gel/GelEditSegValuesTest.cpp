// The segment-values page's OK: each refusal with its text and title and nothing
// stored, the lane-width questions, standard and clone storing, the name-only stage.
#include <QClipboard>
#include <QInputMethodEvent>
#include <functional>

#include "GelMessagesTest.h"

namespace {

// The values are text as a user would type it, not numbers, so a case can hold "12a", "5,0" or a
// blank. The order matters because the cases fill it by position: name, left, top, width, height,
// the last four going to text boxes 1 to 4.
struct Fields {
    const char *name, *left, *top, *width, *height;
};

// Overwrites all five fields, so nothing the page loaded from the box remains. A test that wants
// to change a single value sets that text box itself instead.
void fill(PanelGelEditSegValuesx* p, const Fields& f)
{
    p->TextBoxEditSegValuesName()->setText(QString::fromUtf8(f.name));
    p->TextBoxEditSegValues1()->setText(QString::fromUtf8(f.left));
    p->TextBoxEditSegValues2()->setText(QString::fromUtf8(f.top));
    p->TextBoxEditSegValues3()->setText(QString::fromUtf8(f.width));
    p->TextBoxEditSegValues4()->setText(QString::fromUtf8(f.height));
}

} // namespace

// Relies on three boxes being in place before each test: 1 spans (100,20) to (110,80), 2 spans
// (200,30) to (230,90), 3 spans (300,40) to (320,100). The expected edges below are worked out
// from these numbers, so a change to them in the base class breaks the tests here.
class GelEditSegValuesTest : public GelMessagesTest {
protected:
    PanelGelEditSegValuesx* openPage(int n = 2)
    {
        return openShown(QStringLiteral("GelEditSegValues"), n)->PanelGelEditSegValues();
    }
    // A message raised by the click needs its answer queued first, so script.answer comes before
    // this call in each test that expects one.
    static void ok(PanelGelEditSegValuesx* p) { p->ButtonGelEditSegValuesOK()->click(); }
    // Built from two corner points, so right and bottom are exactly the stored edges. QRect counts
    // both edges: box 2, 200 to 230, has a QRect width of 31 while the page's width is 30. Compare
    // edges, not QRect widths.
    static QRect edges(int i)
    {
        return QRect(QPoint(modGel::iGelBoxLeft[i], modGel::iGelBoxTop[i]),
                     QPoint(modGel::iGelBoxRight[i], modGel::iGelBoxBottom[i]));
    }
};

TEST_F(GelEditSegValuesTest, BadInputIsRefusedWithItsMessageAndNothingIsStored)
{
    const QString numeric = QStringLiteral("Each Lane must contain only numeric values.");
    const QString leftTop = QStringLiteral("The Left and Top values for the Lane must contain only positive integer values.");
    const QString widthHeight = QStringLiteral(
        "The Width and Height values for the Lane must contain only positive integer values greater than zero.");
    const QString pastRight = QStringLiteral(
        "The current Left and Width values cause the Lane to extend beyond the edge of the image, and cannot be accepted.");
    const QString pastBottom = QStringLiteral(
        "The current Top and Height values cause the Lane to extend beyond the edge of the image, and cannot be accepted.");
    struct Case {
        Fields f;
        QString text, title;
    };
    // The rows also fix which check wins. The first has both a blank name and a blank height and
    // must get the name message. "5.0" and "3.0" are whole in value but refused for their form.
    // 2147483648 is one past a 32-bit int, and 16777217 is one past 2^24, where a float stops
    // holding every integer; both must get the Left and Top message, not the image edge one. In
    // the last two rows 400 + 100 = 500 and 300 + 100 = 400 each land one past the last accepted
    // edge.
    const Case cases[] = {
        {{"   ", "1", "1", "1", ""}, QStringLiteral("Each Lane must have a name."), QStringLiteral("Lane Name")},
        {{"x", "", "1", "1", "1"}, numeric, QStringLiteral("Lane Numeric Values")},
        {{"x", "1", "1", "1", " "}, numeric, QStringLiteral("Lane Numeric Values")},
        {{"x", "12a", "1", "1", "1"}, numeric, QStringLiteral("Lane Numeric Values")},
        {{"x", "5.0", "1", "1", "1"}, leftTop, QStringLiteral("Lane Numeric Values")},
        {{"x", "1", "5,0", "1", "1"}, leftTop, QStringLiteral("Lane Numeric Values")},
        {{"x", "-1", "1", "1", "1"}, leftTop, QStringLiteral("Lane Numeric Values")},
        {{"x", "1", "1.5", "1", "1"}, leftTop, QStringLiteral("Lane Numeric Values")},
        {{"x", "2147483648", "1", "1", "1"}, leftTop, QStringLiteral("Lane Numeric Values")},
        {{"x", "16777217", "1", "1", "1"}, leftTop, QStringLiteral("Lane Numeric Values")},
        {{"x", "1", "1", "0", "1"}, widthHeight, QStringLiteral("Lane Numeric Values")},
        {{"x", "1", "1", "3", "-4"}, widthHeight, QStringLiteral("Lane Numeric Values")},
        {{"x", "1", "1", "3.0", "4"}, widthHeight, QStringLiteral("Lane Numeric Values")},
        {{"x", "1", "1", "9999999999", "4"}, widthHeight, QStringLiteral("Lane Numeric Values")},
        {{"x", "400", "1", "100", "4"}, pastRight, QStringLiteral("Lane Location Warning")},
        {{"x", "0", "300", "3", "100"}, pastBottom, QStringLiteral("Lane Location Warning")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.f.name) + "|" + c.f.left + "|" + c.f.top + "|" + c.f.width + "|" + c.f.height);
        PanelGelEditSegValuesx* p = openPage();
        fill(p, c.f);
        // The script keeps the messages of earlier cases, so each case counts from here instead of
        // from zero.
        const size_t before = script.messages().size();
        script.answer(1);
        ok(p);
        ASSERT_EQ(script.messages().size(), before + 1);
        EXPECT_EQ(script.messages().back().text, c.text);
        EXPECT_EQ(script.messages().back().title, c.title);
        EXPECT_EQ(script.messages().back().code, 48);
        EXPECT_TRUE(staysOpen());
        EXPECT_EQ(p->TextBoxEditSegValues1()->text(), QString::fromUtf8(c.f.left)) << "the fields stay as typed";
        // Box 2 must still have the edges it started with; the next case relies on that too.
        EXPECT_EQ(edges(2), QRect(QPoint(200, 30), QPoint(230, 90)));
        EXPECT_EQ(modGel::cSegName[2], QStringLiteral("2"));
        EXPECT_FALSE(modGel::bSegName[2]);
        EXPECT_EQ(modGeneral::iMessageReturnFlag1, 0);
        // A refusal leaves the page open, so it is deleted here and the next case starts with a
        // freshly loaded one.
        delete formGelMessages::instance();
    }
}

TEST_F(GelEditSegValuesTest, StandardDrawingStoresOneBoxAtTheImageEdge)
{
    PanelGelEditSegValuesx* p = openPage();
    // The largest box that fits at this position: 400 + 99 = 499 and 0 + 399 = 399. One more in
    // either direction gives the sums refused in the test above. The blanks around the name are
    // kept when it is stored, although a name of blanks alone is refused.
    fill(p, {" Marker ", "400", "0", "99", "399"});
    ok(p);
    EXPECT_TRUE(waitClosed());
    EXPECT_TRUE(script.messages().empty());
    EXPECT_EQ(edges(2), QRect(QPoint(400, 0), QPoint(499, 399)));
    EXPECT_EQ(modGel::cSegName[2], QStringLiteral(" Marker "));
    EXPECT_TRUE(modGel::bSegName[2]);
    EXPECT_EQ(modGeneral::iMessageReturnFlag1, 1);
    // Standard drawing changes the edited box only; its neighbour stays where it was.
    EXPECT_EQ(edges(1), QRect(QPoint(100, 20), QPoint(110, 80)));

    // The same name again leaves the name flag alone; ACGT mode never stores the name.
    modGel::bSegName[1] = false;
    p = openPage(1);
    ok(p);
    EXPECT_TRUE(waitClosed());
    EXPECT_FALSE(modGel::bSegName[1]);
    EXPECT_EQ(edges(1), QRect(QPoint(100, 20), QPoint(110, 80)));
    modSettingsGel::iGelSequenceMode = 2;
    p = openPage(1);
    // Only the left edge is edited, so the stored 101 shows that OK still stores the box in this
    // mode.
    p->TextBoxEditSegValues1()->setText(QStringLiteral("101"));
    ok(p);
    EXPECT_TRUE(waitClosed());
    EXPECT_EQ(modGel::cSegName[1], QStringLiteral("1"));
    EXPECT_EQ(modGel::iGelBoxLeft[1], 101);
}

TEST_F(GelEditSegValuesTest, LaneWidthQuestionsSwitchTheModeOrSendTheWidthBack)
{
    // One OK press: the mode and width going in, the answer given, and what must be left
    // afterwards. storedWidth is read only when stored is true.
    struct Case {
        int mode;
        const char* width;
        int answer;       // 0: no question expected
        int modeAfter;
        bool stored;
        int storedWidth;
    };
    // Width 1 in mode 1 asks: 6 switches to mode 2, 7 keeps mode 1, and the width is stored either
    // way. Width 3 in mode 2 asks as well: 6 switches to mode 1 and stores it, but 7 keeps mode 2
    // and stores nothing. Width 1 in mode 2 and width 3 in mode 1 already agree, so no question
    // comes.
    const Case cases[] = {{1, "1", 6, 2, true, 1}, {1, "1", 7, 1, true, 1}, {2, "3", 6, 1, true, 3},
                          {2, "3", 7, 2, false, 0}, {2, "1", 0, 2, true, 1}, {1, "3", 0, 1, true, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " width " + c.width + " answer " + std::to_string(c.answer));
        // The previous case may have stored a new width, so box 2 is put back before the page
        // loads it.
        box(2, 200, 30, 230, 90);
        modSettingsGel::iGelLaneWidthMode = c.mode;
        PanelGelEditSegValuesx* p = openPage();
        p->TextBoxEditSegValues3()->setText(QString::fromLatin1(c.width));
        const size_t before = script.messages().size();
        if (c.answer)
            script.answer(c.answer, QStringLiteral("Lane Width Mode"));
        ok(p);
        // A queued answer left over would mean the question was never asked.
        EXPECT_EQ(script.pending(), 0);
        EXPECT_EQ(script.messages().size(), before + (c.answer ? 1 : 0));
        if (c.answer)
            EXPECT_EQ(script.messages().back().code, 36);
        EXPECT_EQ(modSettingsGel::iGelLaneWidthMode, c.modeAfter);
        if (c.stored) {
            EXPECT_TRUE(waitClosed());
            // The right edge is left plus width, without subtracting one: width 3 gives 203.
            EXPECT_EQ(modGel::iGelBoxRight[2], 200 + c.storedWidth);
        } else {
            EXPECT_TRUE(staysOpen());
            // The refused 3 is replaced in the field by 1, the width that agrees with mode 2.
            EXPECT_EQ(p->TextBoxEditSegValues3()->text(), QStringLiteral("1"));
            EXPECT_EQ(modGel::iGelBoxRight[2], 230);
            ok(p); // the width sent back is stored without a question
            EXPECT_TRUE(waitClosed());
            EXPECT_EQ(modGel::iGelBoxRight[2], 201);
            EXPECT_EQ(script.messages().size(), before + 1);
        }
    }
    // Segments are never asked.
    modSettingsGel::iGelScanMode = 2;
    // Mode 1 with width 1 is the pair that raised the question in the first case, so silence here
    // comes from the scan mode alone.
    modSettingsGel::iGelLaneWidthMode = 1;
    const size_t before = script.messages().size();
    PanelGelEditSegValuesx* p = openPage();
    p->TextBoxEditSegValues3()->setText(QStringLiteral("1"));
    ok(p);
    EXPECT_TRUE(waitClosed());
    EXPECT_EQ(script.messages().size(), before);
}

TEST_F(GelEditSegValuesTest, CloneDrawingMovesOrResizesEveryBox)
{
    // With this method an edit made on one box's page is carried over to the others.
    modGel::iGelDrawMethod = 2;
    PanelGelEditSegValuesx* p = openPage(2);
    // The other boxes shift by the difference, 210 - 200 = 10, and do not take the value 210
    // itself. Box 3 goes from 300..320 to 310..330, so each box keeps its own width, and the tops
    // stay.
    p->TextBoxEditSegValues1()->setText(QStringLiteral("210")); // 10 to the right
    ok(p);
    EXPECT_TRUE(waitClosed());
    EXPECT_EQ(edges(1), QRect(QPoint(110, 20), QPoint(120, 80)));
    EXPECT_EQ(edges(2), QRect(QPoint(210, 30), QPoint(240, 90)));
    EXPECT_EQ(edges(3), QRect(QPoint(310, 40), QPoint(330, 100)));

    p = openPage(2);
    // Unlike the left edge, the height is applied as a value and not as a difference: 20 + 25 =
    // 45, 30 + 25 = 55, 40 + 25 = 65.
    p->TextBoxEditSegValues4()->setText(QStringLiteral("25")); // every box 25 high below its own top
    ok(p);
    EXPECT_TRUE(waitClosed());
    EXPECT_EQ(modGel::iGelBoxBottom[1], 45);
    EXPECT_EQ(modGel::iGelBoxBottom[2], 55);
    EXPECT_EQ(modGel::iGelBoxBottom[3], 65);
    EXPECT_EQ(modGel::iGelBoxRight[3], 330);
}

TEST_F(GelEditSegValuesTest, NameOnlyStageAndOtherStages)
{
    // In this stage OK stores the name and leaves the box alone, but a blank name is still
    // refused.
    modGel::iGelProgressFlag = 30;
    PanelGelEditSegValuesx* p = openPage(3);
    p->TextBoxEditSegValuesName()->setText(QStringLiteral(" "));
    script.answer(1, QStringLiteral("Lane Name"));
    ok(p);
    EXPECT_TRUE(staysOpen());
    p->TextBoxEditSegValuesName()->setText(QStringLiteral("Ladder"));
    // In the drawing stage this text would bring up the numeric message. No answer is queued for
    // one, and the left edge must stay 300.
    p->TextBoxEditSegValues1()->setText(QStringLiteral("junk")); // not read in this stage
    ok(p);
    EXPECT_TRUE(waitClosed());
    EXPECT_EQ(modGel::cSegName[3], QStringLiteral("Ladder"));
    EXPECT_EQ(modGel::iGelBoxLeft[3], 300);
    EXPECT_EQ(modGeneral::iMessageReturnFlag1, 1);

    // A stage changed while the page was open: OK answers 1 and stores nothing.
    modGel::iGelProgressFlag = 0;
    p = openPage(3);
    p->TextBoxEditSegValuesName()->setText(QString());
    // The stage is read when OK is pressed, not when the page opens. The empty name would be
    // refused in the other two stages; here the page closes without a message and "Ladder" stays
    // stored.
    modGel::iGelProgressFlag = 20;
    ok(p);
    EXPECT_TRUE(waitClosed());
    EXPECT_EQ(modGeneral::iMessageReturnFlag1, 1);
    EXPECT_EQ(modGel::cSegName[3], QStringLiteral("Ladder"));

    // A box removed while the page was open: nothing written past the boxes, answer 0.
    modGel::iGelProgressFlag = 0;
    p = openPage(3);
    // Box 3 now lies past the count while its page is still open, so the valid left value 5 must
    // not reach the array. The 1 left by the previous OK must have become 0.
    modGel::iGelNum = 2;
    p->TextBoxEditSegValues1()->setText(QStringLiteral("5"));
    ok(p);
    EXPECT_TRUE(waitClosed());
    EXPECT_EQ(modGeneral::iMessageReturnFlag1, 0);
    EXPECT_EQ(modGel::iGelBoxLeft[3], 300);
}

// The name field holds whole characters only. Its limit counts UTF-16 units, so a character
// typed, committed by an input method or pasted where the limit falls inside it would leave a
// part: half of a surrogate pair (saved as "?"), a lone flag letter, an emoji without its skin
// tone or the rest of its joined sequence, a letter without its mark. The field leaves such a
// character out, keeps what fits whole, never cuts what it held, and the name stored is what
// it shows.
TEST_F(GelEditSegValuesTest, TheNameFieldNeverHoldsHalfACharacter)
{
    // Lengths in UTF-16 units, which the cases below count with: emoji 2, flag 4, flags 8, toned
    // 4, joined 2 + 1 + 2 = 5, marked 2.
    const QString emoji = QString::fromUcs4(U"\U0001F52C");
    const QString flag = QString::fromUcs4(U"\U0001F1E9\U0001F1EA"), flags = flag + QString::fromUcs4(U"\U0001F1EB\U0001F1F7");
    const QString toned = QString::fromUcs4(U"\U0001F44D\U0001F3FD");
    const QString joined = QString::fromUcs4(U"\U0001F469\u200D\U0001F52C");
    const QString marked = QString::fromUcs4(U"e\u0301");
    const qsizetype most = modGel::kSegNameMaxLength;
    // Three ways in, because each reaches the line edit by a different event. Here the key code is
    // 0 and only the event's text carries the character.
    auto keyboard = [](QLineEdit* f, const QString& t) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, t);
        QApplication::sendEvent(f, &press);
    };
    auto inputMethod = [](QLineEdit* f, const QString& t) {
        QInputMethodEvent commit;
        // A commit string without any preedit text stands for a finished composition, so the whole
        // text arrives in one step.
        commit.setCommitString(t);
        QApplication::sendEvent(f, &commit);
    };
    auto paste = [](QLineEdit* f, const QString& t) {
        // The key event carries no text of its own; the field takes it from the clipboard, which
        // must therefore be filled first.
        QApplication::clipboard()->setText(t);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
        QApplication::sendEvent(f, &press);
    };
    const auto a = [](const char* t) { return QString::fromUtf8(t); };
    struct Case {
        const char* how;
        std::function<void(QLineEdit*, const QString&)> enter;
        qsizetype before;  // letters in the field before the cursor
        QString typed, kept;  // kept: what the field then holds of what was typed
        QString after = QString();  // what the field holds after the cursor
    };
    // The room is most - before - the length of after. "Pasted over the end" has room 2: "a" takes
    // 1, the emoji needs 2 with 1 left, and "b" is dropped too, since nothing after the first
    // misfit is taken. Room 6 holds one flag of 4 but not the second. With "ref" behind the cursor
    // the room falls to 3, so no flag fits and "ref" stays whole. A lone half is removed even when
    // there is plenty of room.
    const Case cases[] = {
        {"typed one unit short", keyboard, most - 1, emoji, QString()},
        {"typed with room", keyboard, most - 2, emoji, emoji},
        {"committed one unit short", inputMethod, most - 1, emoji, QString()},
        {"committed with room", inputMethod, most - 3, a("a") + emoji, a("a") + emoji},
        {"pasted over the end", paste, most - 2, a("a") + emoji + a("b"), a("a")},
        {"pasted holding a half", paste, 0, a("a") + emoji.left(1) + a("b"), a("ab")},
        {"a flag pasted two units short", paste, most - 2, flag, QString()},
        {"flags pasted with room for one and a half", paste, most - 6, flags, flag},
        {"flags pasted before a name's end", paste, most - 6, flags, QString(), a("ref")},
        {"a skin tone typed one unit short", keyboard, most - 3, toned, QString()},
        {"a skin tone committed with room", inputMethod, most - 4, toned, toned},
        {"a joined emoji committed one unit short", inputMethod, most - 4, joined, QString()},
        {"a letter and its mark pasted over the end", paste, most - 2, a("a") + marked, a("a")},
        {"a mark typed into a full field", keyboard, most, QString(QChar(0x301)), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        PanelGelEditSegValuesx* p = openPage();
        QLineEdit* name = p->TextBoxEditSegValuesName();
        const QString held = QString(c.before, QLatin1Char('n'));
        name->setText(held + c.after);
        name->setFocus();
        // setText leaves the cursor at the end, so it is moved back to stand before the trailing
        // letters.
        name->setCursorPosition(int(c.before));
        c.enter(name, c.typed);
        const QString shown = name->text();
        // Compared as a bool so that a failure prints the length and the last eight units instead
        // of two long names.
        EXPECT_TRUE(shown == held + c.kept + c.after)
            << shown.size() << " units, ending " << shown.right(8).toStdString();
        EXPECT_LE(shown.size(), most);
        ok(p);
        EXPECT_TRUE(waitClosed());
        // The stored name is checked against what the field showed before OK, so storing may
        // neither cut nor alter it.
        EXPECT_TRUE(modGel::cSegName[2] == shown);
    }
}
