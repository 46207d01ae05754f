// The relative-mobility page: the preview lines on the gel picture at every scale and
// in both scan directions, typed rows and their limits, Reset, and OK's three refusals.
#include "GelMessagesTest.h"
#include "gel/GelShapes.h"
#include "gel/formGel.h"

namespace {

// Fixture for the relative-mobility page: rows go in through modGeneral's send flags, answers come
// back in its return flags, and the preview lines are shapes on formGel's picture. A test
// therefore checks three places after one input: field text, return flag and line. These flags are
// globals, so a value left by one step is still there for the next.
class GelRelativeMobilityTest : public GelMessagesTest {
protected:
    void SetUp() override
    {
        GelMessagesTest::SetUp();
        gel = formGel::instanceUnopened();
        // Equal image and panel heights make the scale 1, so under direction 1 with no shift a row
        // number and its picture row are the same number. Tests that need another scale overwrite
        // both heights before opening the page.
        modGeneral::iImageHeight = 480;
        modGeneral::iPanelHeight = 480;
        modGeneral::iMessageSendFlag3 = 0;
        modSettingsGel::iGelScanDirection = 1;
    }
    void TearDown() override
    {
        GelMessagesTest::TearDown();
        // The base teardown has already run here, so the form may be gone; testing exists() first
        // keeps gel from being deleted twice.
        if (formGel::exists()) {
            gel->iLocalExit = 1;
            delete gel;
        }
    }
    // Sets the page name and the three send flags before openPage(), because the page fills its
    // fields and places its lines while opening. Leaving out shift writes 0, which clears a shift
    // from an earlier call.
    PanelGelRelativeMobilityx* openRows(int start, int tracking, int shift = 0)
    {
        modMenuVariables::cMessagePage = QStringLiteral("GelRelativeMobility");
        modGeneral::iMessageSendFlag1 = start;
        modGeneral::iMessageSendFlag2 = tracking;
        modGeneral::iMessageSendFlag3 = shift;
        return formGelMessages::openPage()->PanelGelRelativeMobility();
    }
    GelShape* startLine() const { return gel->LineShapeRelMobYStart(); }
    GelShape* trackingLine() const { return gel->LineShapeRelMobYTracking(); }
    int pictureWidth() const { return gel->PictureBoxGelMain()->width(); }
    formGel* gel = nullptr;
};

TEST_F(GelRelativeMobilityTest, OpensSizedTitledAndFilledWithOKForReturnAndResetForEsc)
{
    // A stale answer that differs from both rows, so the later check for 300 proves that opening
    // the page overwrote it.
    modGeneral::iMessageReturnFlag2 = 99;
    PanelGelRelativeMobilityx* p = openRows(100, 300);
    formGelMessages* w = formGelMessages::instance();
    EXPECT_FALSE(w->TimerFormClose()->isActive());
    EXPECT_EQ(w->size(), QSize(323, 160));
    EXPECT_EQ(p->geometry(), QRect(0, 0, 323, 160));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Relative Mobility Calibration"));
    EXPECT_EQ(nameOf(w->defaultButton()), QStringLiteral("ButtonGelRelativeMobilityOK"));
    EXPECT_EQ(nameOf(w->cancelButton()), QStringLiteral("ButtonGelRelativeMobilityReset"));
    EXPECT_EQ(p->TextBoxGelRelativeMobilityYStart()->text(), QStringLiteral("100"));
    EXPECT_EQ(p->TextBoxGelRelativeMobilityYTracking()->text(), QStringLiteral("300"));
    EXPECT_EQ(p->LabelGelRelativeMobilityRange()->text(), QStringLiteral("Range: 0 - 480"));
    // The fields' own handling ran on the program's writes: the answers start at the rows.
    EXPECT_EQ(modGeneral::iMessageReturnFlag1, 100);
    EXPECT_EQ(modGeneral::iMessageReturnFlag2, 300);
    // Across the picture, the tracking-dye line 2 further left and 4 further right.
    EXPECT_EQ(startLine()->x1, 0);
    EXPECT_EQ(startLine()->x2, pictureWidth());
    EXPECT_EQ(trackingLine()->x1, -2);
    EXPECT_EQ(trackingLine()->x2, pictureWidth() + 4);
    EXPECT_EQ(startLine()->y1, 100);
    EXPECT_EQ(trackingLine()->y2, 300);
    EXPECT_TRUE(startLine()->visible && trackingLine()->visible);

    delete w;
    openShown(QStringLiteral("GelRelativeMobility"), 100, 300);
    key(Qt::Key_Escape);
    EXPECT_TRUE(staysOpen()) << "Reset keeps the page";
    EXPECT_EQ(modGeneral::iMessageReturnFlag1, 0);
    EXPECT_EQ(modGeneral::iMessageReturnFlag2, 0);
    EXPECT_EQ(startLine()->y1, 0);
    EXPECT_EQ(trackingLine()->y1, 0);
    // After Reset the start row is 0, so a tracking row of 20 is in range and greater than the
    // start. Return can then close the page without a message.
    formGelMessages::instance()->PanelGelRelativeMobility()->TextBoxGelRelativeMobilityYTracking()->setText(
        QStringLiteral("20"));
    key(Qt::Key_Return);
    EXPECT_TRUE(waitClosed());
    EXPECT_EQ(modGeneral::iMessageReturnFlag2, 20);
    EXPECT_TRUE(script.messages().empty());
}

// Rows placed at actual size, reduced and enlarged, both directions, with a shift:
// on opening and by typing, which follow one rule.
TEST_F(GelRelativeMobilityTest, LinesStandOnTheRowAtEveryScaleAndDirection)
{
    // H is the image height, PH the panel height, D the shift and dir the scan direction. The
    // expected y is row * PH / H in direction 1 and (H - row) * PH / H in direction 2, fraction
    // dropped, plus D.
    struct Case {
        int H, PH, D, dir;
        int row;
        int y;  // picture row of the line
    };
    // Row 301 of 1000 on a 500 panel gives 150.5, so 150; in direction 2 it is 699 * 0.5 = 349.5,
    // so 349. Row 999 at scale 0.4 gives 399.6 and must become 399, which tells dropping the
    // fraction from rounding. With shift 3, row 33 of 100 on 250 gives 82 + 3 = 85.
    const Case cases[] = {
        {1000, 500, 0, 1, 301, 150}, {1000, 500, 0, 1, 699, 349}, {1000, 500, 0, 2, 301, 349},
        {1000, 500, 0, 2, 699, 150}, {100, 100, 0, 1, 57, 57},    {100, 100, 0, 2, 57, 43},
        {100, 250, 0, 1, 33, 82},    {100, 250, 0, 2, 33, 167},   {100, 250, 0, 1, 100, 250},
        {100, 250, 0, 2, 100, 0},    {1000, 400, 0, 1, 999, 399}, {100, 100, 0, 1, 100, 100},
        {100, 250, 3, 1, 33, 85},    {100, 250, 3, 2, 33, 170},   {1000, 500, 7, 2, 0, 507},
        {480, 480, 0, 2, 0, 480},    {1000, 1000, 0, 1, 573, 573}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.H << " on " << c.PH << " shift " << c.D << " direction " << c.dir
                                        << " row " << c.row);
        modGeneral::iImageHeight = c.H;
        modGeneral::iPanelHeight = c.PH;
        modSettingsGel::iGelScanDirection = c.dir;
        PanelGelRelativeMobilityx* p = openRows(c.row, c.row, c.D);
        EXPECT_EQ(startLine()->y1, c.y);
        EXPECT_EQ(startLine()->y2, c.y);
        EXPECT_EQ(trackingLine()->y1, c.y);
        // The field already holds c.row from opening, and QLineEdit reports a text change only
        // when the text differs. Going through 1 first makes the second setText a real change.
        p->TextBoxGelRelativeMobilityYStart()->setText(QStringLiteral("1"));
        p->TextBoxGelRelativeMobilityYStart()->setText(QString::number(c.row));
        EXPECT_EQ(startLine()->y1, c.y) << "typed";
        EXPECT_TRUE(startLine()->visible);
        EXPECT_EQ(modGeneral::iMessageReturnFlag1, c.row);
        // Removes the page so that the next case opens a new one with its own heights, direction
        // and shift.
        delete formGelMessages::instance();
    }
}

TEST_F(GelRelativeMobilityTest, TypedRowsOutsideTheImageHideTheirLineAndKeepTheLastRow)
{
    modGeneral::iImageHeight = modGeneral::iPanelHeight = 100;
    PanelGelRelativeMobilityx* p = openRows(40, 60);
    QLineEdit* start = p->TextBoxGelRelativeMobilityYStart();
    // The steps run in order on one page, so a refused text is expected to show the answer and y
    // left by the step before it.
    struct Step {
        const char* text;
        bool visible;
        int answer;
        int y;
    };
    // -3 and 101 lie outside 0 to 100: the line hides while the answer stays at 40 and 0
    // respectively. Empty text, letters and a number too large for an int count as row 0 instead,
    // which is in range, so the line shows at 0.
    const Step steps[] = {{"-3", false, 40, 40},  {"0", true, 0, 0},     {"", true, 0, 0},
                          {"101", false, 0, 0},   {"100", true, 100, 100}, {"abc", true, 0, 0},
                          {"12345678901", true, 0, 0}, {"", true, 0, 0}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.text);
        start->setText(QString::fromLatin1(s.text));
        EXPECT_EQ(startLine()->visible, s.visible);
        EXPECT_EQ(modGeneral::iMessageReturnFlag1, s.answer);
        EXPECT_EQ(startLine()->y1, s.y);
        // The other field's line and answer never move.
        EXPECT_EQ(trackingLine()->y1, 60);
        EXPECT_TRUE(trackingLine()->visible);
        EXPECT_EQ(modGeneral::iMessageReturnFlag2, 60);
    }
    EXPECT_TRUE(script.messages().empty());
}

TEST_F(GelRelativeMobilityTest, HandedInRowsOutsideTheImageOrAnOddDirection)
{
    // 500 is beyond the image height of 480, so the start line is hidden and its answer is 0, not
    // 500. The tracking row is judged separately and is still taken.
    openRows(500, 200);
    EXPECT_FALSE(startLine()->visible);
    EXPECT_TRUE(trackingLine()->visible);
    EXPECT_EQ(modGeneral::iMessageReturnFlag1, 0);
    EXPECT_EQ(modGeneral::iMessageReturnFlag2, 200);
    delete formGelMessages::instance();

    // Another direction keeps the rows but still lays the lines flat across the picture.
    startLine()->y1 = 33;
    // Unequal ends make the flattening visible: y1 must keep its 33 and y2 must be brought to it
    // from 5.
    startLine()->y2 = 5;
    modSettingsGel::iGelScanDirection = 3;
    openRows(100, 200);
    EXPECT_EQ(startLine()->y1, 33);
    EXPECT_EQ(startLine()->y2, 33);
    EXPECT_EQ(startLine()->x2, pictureWidth());
    EXPECT_TRUE(startLine()->visible);
}

TEST_F(GelRelativeMobilityTest, WithoutAnImageHeightTheLinesStayHidden)
{
    // With height 0 the ratio of panel to image height has no value. Row 0 would otherwise be in
    // range, so the hidden lines here come from the missing height and not from the row.
    modGeneral::iImageHeight = 0;
    modGeneral::iPanelHeight = 300;
    PanelGelRelativeMobilityx* p = openRows(0, 0);
    EXPECT_FALSE(startLine()->visible);
    EXPECT_FALSE(trackingLine()->visible);
    // Both rows are 0, a pair OK accepts, so the page closes without a message and must not show
    // the lines on the way.
    p->ButtonGelRelativeMobilityOK()->click();
    EXPECT_TRUE(waitClosed());
    EXPECT_FALSE(startLine()->visible);
    EXPECT_TRUE(script.messages().empty());
}

TEST_F(GelRelativeMobilityTest, OKRefusesWithItsThreeMessagesAndClosesOnGoodRows)
{
    // The 480 in this text is the image height set in SetUp, so changing that height changes the
    // expected message.
    const QString range =
        QStringLiteral("The Start Y Position and Tracking Dye Y Position must be Integer values within the Range: 0 - 480");
    const QString same =
        QStringLiteral("The Start Y Position and the Tracking Dye Y Position values Cannot be the same value.");
    const QString order =
        QStringLiteral("The Tracking Dye Y Position value must be greater than the Start Y Position value.");
    struct Case {
        const char *start, *tracking;
        QString message;  // empty: closes
        int answer1, answer2;  // -1: what the field's handling made of the text, not checked
    };
    // Equal rows are refused except when both are 0, which empty fields also count as. 481 and -1
    // leave the answer at the 7 the page opened with. 12.5 gives the answer 13 and 12.0 gives 12,
    // yet OK refuses both because it judges the text, which must be an integer. 2147483648 is one
    // more than an int can hold and gives 0.
    const Case cases[] = {
        {"", "", {}, 0, 0},           {"0", "0", {}, 0, 0},          {"0", "480", {}, 0, 480},
        {"100", "300", {}, 100, 300}, {"40", "40", same, 40, 40},    {"50", "20", order, 50, 20},
        {"481", "5", range, 7, 5},    {"-1", "5", range, 7, 5},      {"x", "5", range, 0, 5},
        {"12.5", "20", range, 13, 20}, {"12.0", "20", range, 12, 20}, {"12,0", "20", range, -1, 20},
        {"5", "1,000", range, 5, -1}, {"2147483648", "9", range, 0, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " | " + c.tracking);
        // Opening on 7 makes an answer that was kept distinguishable from one that was set to 0.
        PanelGelRelativeMobilityx* p = openRows(7, 7);
        p->TextBoxGelRelativeMobilityYStart()->setText(QString::fromLatin1(c.start));
        p->TextBoxGelRelativeMobilityYTracking()->setText(QString::fromLatin1(c.tracking));
        // The script's message list grows across the cases, so each case compares against the
        // count just before its own click.
        const size_t before = script.messages().size();
        // The reply has to be queued before the click, since the message appears while the click
        // is being handled.
        if (!c.message.isEmpty())
            script.answer(1);
        p->ButtonGelRelativeMobilityOK()->click();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(waitClosed());
            EXPECT_EQ(script.messages().size(), before);
        } else {
            // An ASSERT rather than an EXPECT, because the checks below read back(), which needs a
            // message in the list.
            ASSERT_EQ(script.messages().size(), before + 1);
            EXPECT_EQ(script.messages().back().text, c.message);
            EXPECT_EQ(script.messages().back().title, QStringLiteral("Relative Mobility Positions"));
            EXPECT_EQ(script.messages().back().code, 48);
            EXPECT_TRUE(staysOpen());
            // The texts stay as typed, an empty one now "0".
            EXPECT_EQ(p->TextBoxGelRelativeMobilityYStart()->text(),
                      *c.start ? QString::fromLatin1(c.start) : QStringLiteral("0"));
            // A refused page is still open and has to be removed by hand; an accepted one has
            // closed itself.
            delete formGelMessages::instance();
        }
        if (c.answer1 >= 0)
            EXPECT_EQ(modGeneral::iMessageReturnFlag1, c.answer1);
        if (c.answer2 >= 0)
            EXPECT_EQ(modGeneral::iMessageReturnFlag2, c.answer2);
    }
}

TEST_F(GelRelativeMobilityTest, OKPutsTheLinesOnTheRowsInBothDirections)
{
    for (int dir : {1, 2}) {
        SCOPED_TRACE(dir);
        modSettingsGel::iGelScanDirection = dir;
        PanelGelRelativeMobilityx* p = openRows(0, 0);
        p->TextBoxGelRelativeMobilityYStart()->setText(QStringLiteral("100"));
        p->TextBoxGelRelativeMobilityYTracking()->setText(QStringLiteral("300"));
        startLine()->y1 = trackingLine()->y1 = -9; // OK places them itself
        p->ButtonGelRelativeMobilityOK()->click();
        EXPECT_TRUE(waitClosed());
        // Direction 2 counts from the bottom of the 480 panel: 480 - 100 = 380 for the start line
        // and 480 - 300 = 180 for the tracking line.
        EXPECT_EQ(startLine()->y1, dir == 1 ? 100 : 380);
        EXPECT_EQ(trackingLine()->y1, dir == 1 ? 300 : 180);
        EXPECT_EQ(trackingLine()->y2, trackingLine()->y1);
    }
    modGeneral::iImageHeight = 1000;
    modGeneral::iPanelHeight = 500;
    modSettingsGel::iGelScanDirection = 1;
    // The reduced scale and the shift together, now placed by OK: 333 * 0.5 = 166.5 drops to 166,
    // then 4 is added, giving 170. The tracking row 334 is the smallest that OK accepts after 333.
    PanelGelRelativeMobilityx* p = openRows(0, 0, 4);
    p->TextBoxGelRelativeMobilityYStart()->setText(QStringLiteral("333"));
    p->TextBoxGelRelativeMobilityYTracking()->setText(QStringLiteral("334"));
    p->ButtonGelRelativeMobilityOK()->click();
    EXPECT_TRUE(waitClosed());
    EXPECT_EQ(startLine()->y1, 166 + 4);
}

} // namespace
