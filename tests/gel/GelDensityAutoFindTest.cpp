// The peak-find settings page: the method and step chosen, the minimum width checked,
// Default, Cancel and the help texts.
#include <QGroupBox>
#include <QRadioButton>

#include "GelMessagesTest.h"

namespace {

// Drives the peak-find settings page through its widgets and then checks both what it shows and
// the modGel globals it reads and writes. Each test puts known values into the globals, opens the
// page, which fills itself from them, and then clicks, types or presses a key. OK checks the width
// and copies the page into the globals; Default changes the page alone, and Cancel leaves the
// globals as they were. modGeneral::iMessageReturnFlag1 tells how the page was left: 1 after OK, 0
// after Cancel.
class GelDensityAutoFindTest : public GelMessagesTest {
protected:
    // The page is reached through its form, so the pointer must not be used once that form is
    // deleted.
    static PanelGelDensityAutoFindx* openPage()
    {
        return openShown(QStringLiteral("GelDensityAutoFind"))->PanelGelDensityAutoFind();
    }
    static void expectSettings(int mode, float thresh, int width)
    {
        EXPECT_EQ(modGel::iGelAutoFindMode, mode);
        EXPECT_EQ(modGel::sGelAutoFindThresh, thresh);
        EXPECT_EQ(modGel::iGelAutoFindPeakWidth, width);
    }
    static int checkedCount(PanelGelDensityAutoFindx* p)
    {
        // isChecked() adds 0 or 1, so a result of 1 proves that no second button stayed selected
        // anywhere among the twenty, not just in one group.
        int n = 0;
        for (int k = 1; k <= 20; ++k)
            n += p->RadioButtonGelDensitySensitivity(k)->isChecked();
        return n;
    }
};

TEST_F(GelDensityAutoFindTest, OpensOnTheCurrentModeWithHelpButtonsOnThePageWhereTheyStood)
{
    // Mode 15 and width 9 differ from the starting 5 and 15, so the page can show them only by
    // reading the globals.
    modGel::iGelAutoFindMode = 15;
    modGel::iGelAutoFindPeakWidth = 9;
    formGelMessages* w = open(QStringLiteral("GelDensityAutoFind"));
    PanelGelDensityAutoFindx* p = w->PanelGelDensityAutoFind();
    EXPECT_FALSE(w->TimerFormClose()->isActive());
    EXPECT_EQ(w->size(), QSize(470, 262));
    EXPECT_EQ(p->geometry(), QRect(0, 0, 470, 262));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Automatic Peak Find Settings"));
    EXPECT_EQ(w->defaultButton(), p->ButtonGelDensityAutoFindOK());
    EXPECT_EQ(w->cancelButton(), p->ButtonGelDensityAutoFindCancel());
    // Mode 15 is Method B's fifth step, captioned "5", and the only one selected.
    EXPECT_TRUE(p->RadioButtonGelDensitySensitivity(15)->isChecked());
    EXPECT_EQ(p->RadioButtonGelDensitySensitivity(15)->text(), QStringLiteral("5"));
    EXPECT_EQ(checkedCount(p), 1);
    EXPECT_EQ(p->TextBoxGelDensityAutoFind()->text(), QStringLiteral("9"));
    // Matched by index with helps below: the first point belongs to Help1, the second to Help2.
    const QPoint places[] = {{194, 30}, {435, 31}};
    QPushButton* helps[] = {p->ButtonGelDensityAutoFindHelp1(), p->ButtonGelDensityAutoFindHelp2()};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(helps[i]->parentWidget(), p);
        EXPECT_EQ(helps[i]->pos(), places[i]);
        EXPECT_FALSE(helps[i]->isWindow());
        // isVisibleTo() asks whether the button would show along with the page, so the check does
        // not depend on the window being on screen.
        EXPECT_TRUE(helps[i]->isVisibleTo(p));
        EXPECT_FALSE(helps[i]->icon().isNull());
    }
    // Controls of the group boxes stand at their page places.
    QRadioButton* r1 = p->RadioButtonGelDensitySensitivity(1);
    EXPECT_EQ(r1->parentWidget(), p->GroupBoxGelDensityThreshold());
    // A button's own pos() is relative to its group box; mapTo() converts it to page coordinates,
    // the ones expected here.
    EXPECT_EQ(r1->mapTo(p, QPoint(0, 0)), QPoint(18, 76));
    EXPECT_EQ(p->RadioButtonGelDensitySensitivity(20)->mapTo(p, QPoint(0, 0)), QPoint(150, 238));
    EXPECT_EQ(p->TextBoxGelDensityAutoFind()->mapTo(p, QPoint(0, 0)), QPoint(410, 78));
    delete w;

    // No button for a mode outside 1 to 20; the width is filled all the same.
    for (int mode : {0, 21}) {
        modGel::iGelAutoFindMode = mode;
        // p still points into the form deleted above, or in the previous round, and has to be
        // fetched anew before use.
        p = open(QStringLiteral("GelDensityAutoFind"))->PanelGelDensityAutoFind();
        EXPECT_EQ(checkedCount(p), 0) << mode;
        EXPECT_EQ(p->TextBoxGelDensityAutoFind()->text(), QStringLiteral("9"));
        delete formGelMessages::instance();
    }
}

TEST_F(GelDensityAutoFindTest, OKStoresTheWidthModeAndThreshold)
{
    struct Case {
        int mode;  // 0: no button selected
        const char* width;
        int storedMode;
        float thresh;
        int storedWidth;
    };
    // Modes 4 and 14 share the threshold 0.05, and 10 and 20 share 0.001, so mode and threshold
    // are both compared. The width 16777216 is accepted here, while the next test has 16777217
    // refused.
    const Case cases[] = {{5, "15", 5, 0.022f, 15},      {13, "7", 13, 0.1f, 7},      {4, "3", 4, 0.05f, 3},
                          {14, "3", 14, 0.05f, 3},       {1, "1", 1, 0.25f, 1},       {20, "2", 20, 0.001f, 2},
                          {10, "16777216", 10, 0.001f, 16777216}, {0, "8", 21, 0.002f, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " " + c.width);
        // Without a selection (a mode outside 1 to 20 selects none) mode and threshold stay.
        modGel::iGelAutoFindMode = c.mode ? 9 : 21;
        // Neither 9 nor 0.002 is expected in a row that selects a button, so a match there proves
        // a store. In the last row 21 and 0.002 must survive while the width still becomes 8.
        modGel::sGelAutoFindThresh = 0.002f;
        PanelGelDensityAutoFindx* p = openPage();
        if (c.mode)
            p->RadioButtonGelDensitySensitivity(c.mode)->click();
        // The page opened with mode 9 selected; a count of 1 shows that the click cleared it.
        ASSERT_EQ(checkedCount(p), c.mode ? 1 : 0);
        p->TextBoxGelDensityAutoFind()->setText(QString::fromLatin1(c.width));
        modGeneral::iMessageReturnFlag1 = 0;
        // Return reaches OK as the window's default button, so this covers the keyboard path; the
        // next test clicks OK directly.
        key(Qt::Key_Return);
        EXPECT_TRUE(waitClosed());
        EXPECT_TRUE(script.messages().empty());
        expectSettings(c.storedMode, c.thresh, c.storedWidth);
        EXPECT_EQ(modGeneral::iMessageReturnFlag1, 1);
    }
}

TEST_F(GelDensityAutoFindTest, BadWidthsAreRefusedAndNothingIsStored)
{
    // "12.0" is refused for its form although its value is whole. 2147483647 still fits a 32-bit
    // int but exceeds the limit, and 99999999999 does not fit at all.
    const char* widths[] = {"", "0", "-4", "abc", "12.0", "12,0", "7.5", "16777217", "2147483647", "99999999999"};
    for (const char* width : widths) {
        SCOPED_TRACE(width);
        PanelGelDensityAutoFindx* p = openPage();
        // With mode 13 selected, a store made before the width check would show up as mode 13 and
        // threshold 0.1.
        p->RadioButtonGelDensitySensitivity(13)->click();
        p->TextBoxGelDensityAutoFind()->setText(QString::fromLatin1(width));
        // Messages pile up over the rounds, so the count is compared with the one before the
        // click.
        const size_t before = script.messages().size();
        script.answer(1);
        p->ButtonGelDensityAutoFindOK()->click();
        // Stops the test here, because back() on an empty list is undefined.
        ASSERT_EQ(script.messages().size(), before + 1);
        EXPECT_EQ(script.messages().back().text,
                  QStringLiteral("The Minimum Peak Width must contain only positive integer values greater than zero."));
        EXPECT_EQ(script.messages().back().title, QStringLiteral("Minimum Peak Width"));
        EXPECT_EQ(script.messages().back().code, 48);
        EXPECT_EQ(modGeneral::iMessageButton, 1);
        EXPECT_TRUE(staysOpen());
        EXPECT_EQ(p->TextBoxGelDensityAutoFind()->text(), QString::fromLatin1(width));
        EXPECT_TRUE(p->RadioButtonGelDensitySensitivity(13)->isChecked());
        // The values in force before the page opened, which this test never sets itself.
        expectSettings(5, 0.022f, 15);
        EXPECT_EQ(modGeneral::iMessageReturnFlag1, 0);
        delete formGelMessages::instance();
    }
}

TEST_F(GelDensityAutoFindTest, DefaultFillsThePageOnlyAndCancelStoresNothing)
{
    modGel::iGelAutoFindMode = 17;
    modGel::iGelAutoFindPeakWidth = 4;
    PanelGelDensityAutoFindx* p = openPage();
    p->ButtonGelDensityAutoFindDefault()->click();
    EXPECT_TRUE(staysOpen());
    EXPECT_TRUE(p->RadioButtonGelDensitySensitivity(5)->isChecked());
    EXPECT_EQ(checkedCount(p), 1);
    EXPECT_EQ(p->TextBoxGelDensityAutoFind()->text(), QStringLiteral("15"));
    EXPECT_EQ(modGel::iGelAutoFindMode, 17);
    // Preset to 1 so that the 0 expected below has to come from Cancel.
    modGeneral::iMessageReturnFlag1 = 1;
    key(Qt::Key_Escape); // Esc is Cancel, no longer Default
    EXPECT_TRUE(waitClosed());
    // Mode and width carry the proof here: the threshold 0.022 also belongs to default mode 5, so
    // it would look the same after a wrong store.
    expectSettings(17, 0.022f, 4);
    EXPECT_EQ(modGeneral::iMessageReturnFlag1, 0);
}

TEST_F(GelDensityAutoFindTest, HelpButtonsExplainAndChangeNothing)
{
    const QChar cr(13);
    struct Case {
        // A pointer to the accessor lets the table name a button before any page exists; it is
        // called on p in the loop.
        QPushButton* (PanelGelDensityAutoFindx::*button)() const;
        QString title, text;
    };
    const Case cases[] = {
        {&PanelGelDensityAutoFindx::ButtonGelDensityAutoFindHelp1, QStringLiteral("Peak Sensitivity Threshold"),
         QStringLiteral("Select the Peak Sensitivity Threshold that works best for Automatically finding the Peaks in "
                        "the density profile.")
             + cr + cr
             + QStringLiteral("Peaks can also be added, deleted, and repositioned Manually in the density profile "
                              "screen.")},
        {&PanelGelDensityAutoFindx::ButtonGelDensityAutoFindHelp2, QStringLiteral("Peak Width Threshold"),
         QStringLiteral("Select the Peak Width Threshold that works best for Automatically finding the Peaks in the "
                        "density profile.")
             + cr + cr
             + QStringLiteral("Setting the Minimum Peak Width correctly can help ignore (or find) small peaks in the "
                              "density profile.")}};
    // One page serves both cases, so the second click also shows that the first help left it
    // usable.
    PanelGelDensityAutoFindx* p = openPage();
    for (const Case& c : cases) {
        script.answer(1);
        (p->*c.button)()->click();
        ASSERT_FALSE(script.messages().empty());
        EXPECT_EQ(script.messages().back().title, c.title);
        EXPECT_EQ(script.messages().back().text, c.text);
        EXPECT_EQ(script.messages().back().code, 64);
        EXPECT_TRUE(staysOpen());
    }
    expectSettings(5, 0.022f, 15);
    EXPECT_EQ(modGeneral::iMessageReturnFlag1, 0);
}

} // namespace
