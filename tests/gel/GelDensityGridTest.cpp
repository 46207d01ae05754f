// The results grid's own events: column help, the sequence row, and values typed into the
// concentration, Y position, relative-mobility and molecular-weight cells.
#include <gtest/gtest.h>

#include "GelWindowFixture.h"

namespace {

// Two named boxes give the tests two segments, and the indices differ by one: grid row 0 is
// segment 1 (A) in the modGel arrays, row 1 is segment 2 (B), and row 2 is the sequence row below
// them. A test that enters a value in row 0 therefore checks index 1.
class GelResultsGridTest : public GelWindowTest {
protected:
    formGel* w = nullptr;
    void SetUp() override
    {
        GelWindowTest::SetUp();
        w = openGel(plainGel());
        makeBox(w, 20, 120, 60, 180, QStringLiteral("A"));
        makeBox(w, 80, 120, 120, 180, QStringLiteral("B"));
        modGel::iGelProgressFlag = 30;
        modSettingsGel::iGelScanDirection = 1;
        modGel::sSegYPosition[1] = 150.5f;
        w->iRelMobilityVar1 = w->iRelMobilityVar2 = 0;
        // Cleared last, after the gel is opened and the boxes are drawn, so a flag found set later
        // comes from the grid event under test.
        modGeneral::bSavePrompt = false;
    }
    // Needs at least one message in the script; back() on an empty list is undefined.
    const ScriptedUi::Request& last() { return script.messages().back(); }
};

} // namespace

TEST_F(GelResultsGridTest, HeadingHelpNamesEachColumn)
{
    const char* titles[] = {"Segment Label", "Pixel Total",    "Concentration", "Y Position",    "Relative Mobility",
                            "Molecular Weight", "Pixel Total %", "Segment Size", "Segment Size %", "Maximum Pixel",
                            "Average Pixel"};
    // Column 4 is the exception: its request carries code 36 and is answered 7 (No), while the
    // other ten carry 64 and get 1.
    for (int c = 0; c <= 10; ++c) {
        script.answer(c == 4 ? 7 : 1);
        EXPECT_FALSE(w->GridGelResults_HeaderPressed(w->GridGelResults(), c));
        EXPECT_EQ(last().title, QString::fromLatin1(titles[c])) << c;
        EXPECT_EQ(last().code, c == 4 ? 36 : 64);
    }
    // One message per column; the count would reveal an extra box that last() alone hides.
    EXPECT_EQ(script.messages().size(), 11u);
    // Normalised totals name the segment; dot blots explain the ellipse.
    modGel::bNormalizeFlag = true;
    // Index 2 counts from 1, so the text must name B.
    w->iNormalizeIndex = 2;
    script.answer(1);
    w->GridGelResults_HeaderPressed(w->GridGelResults(), 1);
    EXPECT_EQ(last().title, QStringLiteral("Pixel Total (Normalized)"));
    EXPECT_TRUE(last().text.contains(QStringLiteral("Normailzed to the Pixel Total for Segment: B.")));
    modSettingsGel::iGelScanMode = 3;
    script.answer(1);
    w->GridGelResults_HeaderPressed(w->GridGelResults(), 7);
    EXPECT_TRUE(last().text.startsWith(QStringLiteral("This column displays the dot blot Segment Size (area)")));
    EXPECT_FALSE(modGeneral::bSavePrompt);
}

TEST_F(GelResultsGridTest, SequenceRowExplainsItsCells)
{
    script.answer(1);
    w->GridGelResults_CellClick(w->GridGelResults(), 2, 0, 0, 0);
    EXPECT_TRUE(last().text.startsWith(QStringLiteral("The adjacent cell displays the current ACGT Sequence")));
    script.answer(1);
    w->GridGelResults_CellClick(w->GridGelResults(), 2, 1, 0, 0);
    EXPECT_TRUE(last().text.startsWith(QStringLiteral("This cell displays")));
    EXPECT_EQ(last().title, QStringLiteral("ACGT Sequence"));
    // A segment row and a sequence-row cell further right stay silent: no answer is scripted and
    // the count remains at 2.
    w->GridGelResults_CellClick(w->GridGelResults(), 1, 0, 0, 0);
    w->GridGelResults_CellClick(w->GridGelResults(), 2, 3, 0, 0);
    EXPECT_EQ(script.messages().size(), 2u);
}

TEST_F(GelResultsGridTest, ConcentrationEntries)
{
    // A null title marks an entry that is stored; refused rows leave cell null, and it is read
    // only in the stored branch. "2.5" appears under both number formats, accepted with 0 and
    // refused with 1.
    struct Case {
        const char* typed;
        int numberFormat;
        const char* title;  // the refusal's title, or nothing when stored
        float stored;
        const char* cell;
    } cases[] = {
        {"2.5", 0, nullptr, 2.5f, "2.5*"},
        {"-3", 0, nullptr, -3, "-3*"},
        {"abc", 0, "Non-Numeric Data", 0, nullptr},
        {"2,5", 0, "Number Format", 0, nullptr},
        {"2.5", 1, "Number Format", 0, nullptr},
        {"0", 0, nullptr, 0, "0"},
    };
    // Value, flag and save prompt are reset each round so that no case passes on what the previous
    // one left. The "0" case starts from 0 as well, so its evidence is the cell text and the save
    // prompt rather than the array.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        modGeneral::iNumberFormat = c.numberFormat;
        modGel::sSegConcentration[1] = 0;
        modGel::iSegConcentrationFlag[1] = 0;
        modGeneral::bSavePrompt = false;
        const size_t before = script.messages().size();
        type(QString::fromLatin1(c.typed));
        if (c.title)
            script.answer(1);
        // The typed text and any answer must be in place before this call, since the results are
        // checked as soon as it returns.
        w->GridGelResultsEnterValue(0, 2);
        if (c.title) {
            EXPECT_EQ(last().title, QString::fromLatin1(c.title));
            EXPECT_EQ(modGel::iSegConcentrationFlag[1], 0);
            EXPECT_FALSE(modGeneral::bSavePrompt);
        } else {
            EXPECT_EQ(script.messages().size(), before);
            EXPECT_EQ(modGel::sSegConcentration[1], c.stored);
            // Flag and asterisk go together: 2.5 sets 1 and shows "2.5*", while 0 leaves 0 and
            // shows a bare "0".
            EXPECT_EQ(modGel::iSegConcentrationFlag[1], c.stored != 0 ? 1 : 0);
            EXPECT_EQ(w->GridGelResults()->cell(0, 2), QString::fromLatin1(c.cell));
            EXPECT_TRUE(modGeneral::bSavePrompt);
        }
    }
    modGeneral::iNumberFormat = 0;
}

TEST_F(GelResultsGridTest, YPositionEntriesStayWholeAndInsideTheBox)
{
    // Both limits are inclusive: 120 and 180 are stored, 119 and 181 refused. In direction 2 the
    // box edges become 250 - 180 = 70 and 250 - 120 = 130, so 70 passes and 131 is just outside.
    // "150.0" is refused although its value is whole.
    struct Case {
        int direction;
        const char* typed;
        bool stored;
    } cases[] = {{1, "120", true}, {1, "180", true}, {1, "119", false}, {1, "181", false},
                 {1, "150.0", false}, {1, "150,0", false}, {1, "x", false}, {2, "70", true}, {2, "131", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        modSettingsGel::iGelScanDirection = c.direction;
        // 150 differs from all the accepted entries, so storing one shows as a change.
        modGel::sSegYPosition[1] = 150;
        type(QString::fromLatin1(c.typed));
        if (!c.stored)
            script.answer(1);
        w->GridGelResultsEnterValue(0, 3);
        if (c.stored) {
            // The number is kept as typed, even in direction 2: "70" is stored as 70, not turned
            // back into row 180. The cell gets no asterisk.
            EXPECT_EQ(modGel::sSegYPosition[1], QString::fromLatin1(c.typed).toFloat());
            EXPECT_EQ(w->GridGelResults()->cell(0, 3), QString::fromLatin1(c.typed));
        } else {
            EXPECT_EQ(modGel::sSegYPosition[1], 150.f);
            // The range of a box from 120 to 180 on a 250-row image: 70 - 130 counted from the bottom.
            EXPECT_EQ(last().text, c.direction == 1 ? QStringLiteral("The Y Position value must be a positive integer between 120 and 180.")
                                                    : QStringLiteral("The Y Position value must be a positive integer between 70 and 130."));
        }
    }
}

TEST_F(GelResultsGridTest, MolecularWeightEntriesAndTheMobilityQuestion)
{
    type(QStringLiteral("-1"));
    script.answer(1);
    w->GridGelResultsEnterValue(1, 5);
    EXPECT_EQ(last().text, QStringLiteral("The Molecular Weight value must only contain positive numeric data."));
    EXPECT_EQ(modGel::iSegMolWeightFlag[2], 0);
    type(QStringLiteral("45000"));
    w->GridGelResultsEnterValue(1, 5);
    EXPECT_EQ(modGel::sSegMolWeight[2], 45000.f);
    EXPECT_EQ(modGel::iSegMolWeightFlag[2], 1);
    EXPECT_EQ(w->GridGelResults()->cell(1, 5), QStringLiteral("45000*"));
    // 0 erases; the question about mobility answered No changes nothing.
    type(QStringLiteral("0"));
    // Follows the 45000 entry on purpose: only with the flag at 1 can the test show that 0 clears
    // it and drops the asterisk.
    w->GridGelResultsEnterValue(1, 5);
    EXPECT_EQ(w->GridGelResults()->cell(1, 5), QStringLiteral("0"));
    EXPECT_EQ(modGel::iSegMolWeightFlag[2], 0);
    modGeneral::bSavePrompt = false;
    script.answer(7, QStringLiteral("Relative Mobility"));
    // Nothing is typed for this call, because answering 7 ends it before a value is needed.
    w->GridGelResultsEnterValue(1, 4);
    EXPECT_FALSE(modGeneral::bSavePrompt);
    // The sequence row, the heading and past the last row do nothing.
    const size_t before = script.log().size();
    w->GridGelResultsEnterValue(2, 2);
    w->GridGelResultsEnterValue(-1, 2);
    // A real segment row this time, but column 1 is the pixel total, which takes no typed value.
    w->GridGelResultsEnterValue(0, 1);
    EXPECT_EQ(script.log().size(), before);
}
