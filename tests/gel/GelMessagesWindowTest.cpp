// The gel message window: which page a name opens, at what size and title, with
// which default and cancel buttons and focus; names and box numbers it refuses;
// the deferred close; the letter page.
#include "GelMessagesTest.h"

// Drives the gel message window through its globals and checks what it shows, answers and stores.
// Each opening reads page name, box number and field from the send flags, and stage, drawing
// method and sequence mode from the gel globals, so these are set first. The answer comes back in
// iMessageReturnFlag1, which an opening resets to 0. Closing goes through TimerFormClose, so tests
// wait for the window to vanish before they read the results, or delete a window that stays open.
TEST_F(GelMessagesTest, EachNameOpensItsPageSizedTitledWithItsButtonsAndFocus)
{
    // The four numbers are inputs: stage goes to iGelProgressFlag, method to iGelDrawMethod,
    // sequence to iGelSequenceMode and field to iMessageSendFlag2. The members after them are what
    // the opened window must show.
    struct Case {
        const char* page;
        int stage, method, sequence, field;
        int w, h;
        const char* title;
        const char* def;
        const char* cancel;
        const char* focus; // null: the page leaves it to the window's first control
        const char* panel;
    };
    // The rows differ in few inputs, so each shows one rule. Drawing method 2 raises the lane page
    // from 240 to 292, and stage 30 cuts it to 107. Field 0 focuses the name box and 3 the third
    // number box, but sequence mode 2 turns field 0 into number box 1, and stage 30 focuses the
    // name box even for field 3. Field 5 matches no box, so no focus is checked. The lower-case
    // name shows that case doesn't matter.
    const Case cases[] = {
        {"GelEditSegValues", 0, 1, 1, 0, 204, 240, "Edit Lane Values", "ButtonGelEditSegValuesOK",
         "ButtonGelEditSegValuesCancel", "TextBoxEditSegValuesName", "PanelGelEditSegValues"},
        {"geleditsegvalues", 0, 2, 1, 3, 204, 292, "Edit Lane Values", "ButtonGelEditSegValuesOK",
         "ButtonGelEditSegValuesCancel", "TextBoxEditSegValues3", "PanelGelEditSegValues"},
        {"GelEditSegValues", 0, 1, 2, 0, 204, 240, "Edit Lane Values", "ButtonGelEditSegValuesOK",
         "ButtonGelEditSegValuesCancel", "TextBoxEditSegValues1", "PanelGelEditSegValues"},
        {"GelEditSegValues", 0, 1, 2, 2, 204, 240, "Edit Lane Values", "ButtonGelEditSegValuesOK",
         "ButtonGelEditSegValuesCancel", "TextBoxEditSegValues2", "PanelGelEditSegValues"},
        {"GelEditSegValues", 0, 1, 1, 5, 204, 240, "Edit Lane Values", "ButtonGelEditSegValuesOK",
         "ButtonGelEditSegValuesCancel", nullptr, "PanelGelEditSegValues"},
        {"GelEditSegValues", 30, 1, 1, 3, 204, 107, "Edit Segment Name", "ButtonGelEditSegValuesOK",
         "ButtonGelEditSegValuesCancel", "TextBoxEditSegValuesName", "PanelGelEditSegValues"},
        {"GelSequenceName", 0, 1, 2, 0, 278, 62, "ACGT Sequence Mode", "", "", nullptr, "PanelGelSequenceName"},
        {"GelDensityAutoFind", 0, 1, 1, 0, 470, 262, "Automatic Peak Find Settings", "ButtonGelDensityAutoFindOK",
         "ButtonGelDensityAutoFindCancel", nullptr, "PanelGelDensityAutoFind"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " stage " + std::to_string(c.stage) + " method "
                     + std::to_string(c.method) + " sequence " + std::to_string(c.sequence) + " field "
                     + std::to_string(c.field));
        modGel::iGelProgressFlag = c.stage;
        modGel::iGelDrawMethod = c.method;
        modSettingsGel::iGelSequenceMode = c.sequence;
        // A stale answer, so the 0 expected after the opening can't be left over from before.
        modGeneral::iMessageReturnFlag1 = 7;
        formGelMessages* w = openShown(QString::fromLatin1(c.page), 2, c.field);
        EXPECT_EQ(modGeneral::iMessageReturnFlag1, 0) << "the opening clears the answer";
        EXPECT_EQ(w->size(), QSize(c.w, c.h));
        EXPECT_EQ(w->minimumSize(), w->maximumSize()) << "fixed size";
        EXPECT_EQ(w->windowTitle(), QString::fromLatin1(c.title));
        // nameOf() turns a null button into an empty string, which is how the table says that the
        // letter page has neither a default nor a cancel button.
        EXPECT_EQ(nameOf(w->defaultButton()), QString::fromLatin1(c.def));
        EXPECT_EQ(nameOf(w->cancelButton()), QString::fromLatin1(c.cancel));
        if (w->defaultButton())
            EXPECT_TRUE(w->defaultButton()->isDefault());
        if (c.focus)
            EXPECT_EQ(nameOf(QApplication::focusWidget()), QString::fromLatin1(c.focus));
        EXPECT_FALSE(w->TimerFormClose()->isActive());
        EXPECT_FALSE(w->TimerSampleHighlight()->isActive());
        EXPECT_FALSE(w->windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_TRUE(w->isModal());
        // Looks at the window's direct children alone: of the panels among them just the case's
        // own may be visible, and it must fill the whole window.
        for (QWidget* p : w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (p->objectName().startsWith(QLatin1String("Panel"))) {
                EXPECT_EQ(p->isVisible(), p->objectName() == QLatin1String(c.panel)) << p->objectName().toStdString();
                if (p->isVisible())
                    EXPECT_EQ(p->geometry(), QRect(0, 0, c.w, c.h));
            }
        for (const char* note : {"LabelGelEditSegValues0", "LabelGelSlideSegBoxes0", "LabelGelDensityAutoFind0",
                                 "LabelGelRelativeMobility0", "LabelGelSequenceName0", "LabelGelSetColors0"})
            EXPECT_FALSE(w->DesignLabel(note)->isVisible());
        // Without this the next case would meet a window that is still open instead of a fresh
        // one.
        delete w;
    }
}

// Opens the same page in three forms and then in the first form again, since controls hidden,
// moved or disabled for one form must not carry over to the next opening.
TEST_F(GelMessagesTest, SegmentPageShowsTheBoxAndItsFormsByStage)
{
    // Box 1: left 100, right 110, top 20, bottom 80 shows width 10 and height 60.
    modGel::iGelDrawMethod = 2;
    // The box's stored name, which the ACGT form below shows with its own suffix.
    modGel::cSegName[1] = QStringLiteral("A");
    formGelMessages* w = openShown(QStringLiteral("GelEditSegValues"), 1, 0);
    PanelGelEditSegValuesx* p = w->PanelGelEditSegValues();
    EXPECT_EQ(p->TextBoxEditSegValues1()->text(), QStringLiteral("100"));
    EXPECT_EQ(p->TextBoxEditSegValues2()->text(), QStringLiteral("20"));
    EXPECT_EQ(p->TextBoxEditSegValues3()->text(), QStringLiteral("10"));
    EXPECT_EQ(p->TextBoxEditSegValues4()->text(), QStringLiteral("60"));
    EXPECT_EQ(p->LabelGelEditSegValuesTitle()->text(), QStringLiteral("Edit Lane Values"));
    EXPECT_TRUE(p->LabelGelEditSegValues5()->text().endsWith(QStringLiteral("applied to all Lanes.")));
    EXPECT_TRUE(p->TextBoxEditSegValuesName()->isEnabled());
    delete w;

    // ACGT mode: the name can't be edited and the focus leaves it.
    modSettingsGel::iGelSequenceMode = 2;
    // Field 0 asks for the name box, which is disabled in this mode, so the opening changes
    // iMessageSendFlag2 from 0 to 1, the first number box.
    w = openShown(QStringLiteral("GelEditSegValues"), 1, 0);
    p = w->PanelGelEditSegValues();
    EXPECT_FALSE(p->TextBoxEditSegValuesName()->isEnabled());
    EXPECT_FALSE(p->LabelGelEditSegValuesName()->isEnabled());
    EXPECT_EQ(p->TextBoxEditSegValuesName()->text(), QStringLiteral("A   (ACGT Mode)"));
    EXPECT_EQ(modGeneral::iMessageSendFlag2, 1);
    delete w;

    // The name-only form: number fields hidden, buttons at 75; the next opening starts afresh.
    modSettingsGel::iGelSequenceMode = 1;
    modGel::iGelProgressFlag = 30;
    w = openShown(QStringLiteral("GelEditSegValues"), 1, 3);
    p = w->PanelGelEditSegValues();
    EXPECT_FALSE(p->TextBoxEditSegValues1()->isVisible());
    // With the number fields gone the buttons move up from 208 to 75. Those 133 pixels are also
    // the difference between the heights 240 and 107 in the first test's table.
    EXPECT_EQ(p->ButtonGelEditSegValuesOK()->y(), 75);
    EXPECT_EQ(p->ButtonGelEditSegValuesCancel()->y(), 75);
    delete w;
    modGel::iGelProgressFlag = 0;
    w = openShown(QStringLiteral("GelEditSegValues"), 1, 0);
    p = w->PanelGelEditSegValues();
    EXPECT_TRUE(p->TextBoxEditSegValues1()->isVisible());
    EXPECT_EQ(p->ButtonGelEditSegValuesOK()->y(), 208);
    // The note holds the plural lane word from cGelModeText2; a count of one shows that repeated
    // openings don't add it again.
    EXPECT_EQ(p->LabelGelEditSegValues5()->text().count(QStringLiteral("Lanes")), 1);
    delete w;
}

// Every case here must end the same way: no panel, close timer running, answer 0 and no message to
// the user.
TEST_F(GelMessagesTest, UnknownNamesOtherStagesAndBoxNumbersOutsideTheBoxesCloseWithAnswerZero)
{
    struct Case {
        const char* page;
        int n, stage;
    };
    // The fixture has three boxes, so numbers 1 to 3 are valid, and 0, 4, -1, 2002 and 100000 are
    // refused. Box 1 at stage 20 is a valid number refused for its stage, and the first two rows
    // fail by name alone.
    const Case cases[] = {{"", 1, 0},  {"NoSuchPage", 1, 0}, {"GelEditSegValues", 1, 20},
                          {"GelEditSegValues", 0, 0}, {"GelEditSegValues", 4, 0}, {"GelEditSegValues", -1, 30},
                          {"GelEditSegValues", 2002, 0}, {"GelSequenceName", 0, 0}, {"GelSequenceName", 4, 0},
                          {"GelSequenceName", 100000, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " " + std::to_string(c.n) + " stage " + std::to_string(c.stage));
        modGel::iGelProgressFlag = c.stage;
        modGeneral::iMessageReturnFlag1 = 5;
        // open() is enough because a refused page is not shown.
        formGelMessages* w = open(QString::fromLatin1(c.page), c.n);
        EXPECT_TRUE(w->TimerFormClose()->isActive());
        EXPECT_EQ(w->iLocalExit, 1);
        // The window itself is not shown, so isVisible() would be false for every panel and prove
        // nothing. isVisibleTo() asks whether the panel would appear if the window did.
        for (QWidget* p : w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (p->objectName().startsWith(QLatin1String("Panel")))
                EXPECT_FALSE(p->isVisibleTo(w)) << p->objectName().toStdString();
        EXPECT_TRUE(waitClosed());
        EXPECT_EQ(modGeneral::iMessageReturnFlag1, 0);
        EXPECT_TRUE(script.messages().empty());
    }
    // None of the refused openings has touched the name of box 1.
    EXPECT_EQ(modGel::cSegName[1], QStringLiteral("1"));
}

TEST_F(GelMessagesTest, CloseWaitsForTheHandlerAndTheNextOpeningIsANewWindow)
{
    formGelMessages* w = openShown(QStringLiteral("GelEditSegValues"), 1);
    // Turns null when the window is destroyed, so the window's end can be checked without touching
    // freed memory.
    QPointer<formGelMessages> first(w);
    // click() runs the handler before it returns, and the handler belongs to a button inside the
    // window. Deleting the window there would pull the button away from under its own signal, so
    // the handler just marks the exit and starts the timer.
    w->PanelGelEditSegValues()->ButtonGelEditSegValuesCancel()->click();
    EXPECT_TRUE(first) << "still there until the close timer runs";
    EXPECT_EQ(w->iLocalExit, 1);
    EXPECT_TRUE(w->TimerFormClose()->isActive());
    // Closing is under way: the conversions are silent.
    EXPECT_EQ(w->myCInt(QStringLiteral("zz")), 0);
    EXPECT_TRUE(script.messages().empty());
    EXPECT_TRUE(waitClosed());
    EXPECT_FALSE(first);
    formGelMessages* again = open(QStringLiteral("GelEditSegValues"), 1);
    // The exit mark belongs to the closed window; the new one starts at 0 with its timer at rest.
    EXPECT_EQ(again->iLocalExit, 0);
    EXPECT_FALSE(again->TimerFormClose()->isActive());
}

// Return takes the default button's way and answers 1; Esc and a window close take the cancel
// button's way and answer 0. The letter page has neither button, so all three leave it open while
// a letter can still be chosen.
TEST_F(GelMessagesTest, ReturnEscAndAWindowCloseActThroughThePagesButtons)
{
    struct Case {
        const char* page;
        int k; // 0: a close from the window system
        int answer;
        bool closes;
    };
    const Case cases[] = {{"GelEditSegValues", Qt::Key_Return, 1, true},
                          {"GelEditSegValues", Qt::Key_Escape, 0, true},
                          {"GelEditSegValues", 0, 0, true},
                          {"GelSequenceName", Qt::Key_Return, 0, false},
                          {"GelSequenceName", Qt::Key_Escape, 0, false},
                          {"GelSequenceName", 0, 0, false},
                          {"GelDensityAutoFind", Qt::Key_Return, 1, true},
                          {"GelDensityAutoFind", Qt::Key_Escape, 0, true},
                          {"GelDensityAutoFind", 0, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " " + std::to_string(c.k));
        formGelMessages* w = openShown(QString::fromLatin1(c.page), 1);
        if (c.k)
            key(c.k);
        else
            w->close();
        if (c.closes)
            EXPECT_TRUE(waitClosed());
        else {
            // A refused close must also leave no close pending, which staysOpen() checks after a
            // short delay.
            EXPECT_TRUE(staysOpen());
            EXPECT_TRUE(w->isVisible());
            delete w;
        }
        // The opening resets the answer, so a 1 from an earlier case can't show up here.
        EXPECT_EQ(modGeneral::iMessageReturnFlag1, c.answer);
        // Return on the unedited lane page answers 1 and still leaves the name as it was.
        EXPECT_EQ(modGel::cSegName[1], QStringLiteral("1"));
    }
}

// Lane 4 is the one being named. A letter is closed when a lane's whole name equals it, whatever
// the case: "A" and "g" close their buttons, while "C (copy)" leaves C open.
TEST_F(GelMessagesTest, LetterPageDisablesLettersOtherLanesBearAndStoresTheChoice)
{
    // The count goes up along with the new box; with 3, number 4 would be refused.
    modGel::iGelNum = 4;
    box(4, 400, 20, 420, 80);
    modGel::cSegName[1] = QStringLiteral("A");
    modGel::cSegName[2] = QStringLiteral("g");
    modGel::cSegName[3] = QStringLiteral("C (copy)");
    formGelMessages* w = openShown(QStringLiteral("GelSequenceName"), 4);
    PanelGelSequenceNamex* p = w->PanelGelSequenceName();
    EXPECT_EQ(p->LabelGelSequenceNameTitle()->text(), QStringLiteral("Select Sequence Lane Name..."));
    EXPECT_FALSE(p->ButtonGelSequenceNameA()->isEnabled());
    EXPECT_TRUE(p->ButtonGelSequenceNameC()->isEnabled()) << "a label that only begins with C";
    EXPECT_FALSE(p->ButtonGelSequenceNameG()->isEnabled());
    EXPECT_TRUE(p->ButtonGelSequenceNameT()->isEnabled());
    // One click is the whole choice: it stores the letter, sets the lane's bSegName mark, answers
    // 1 and closes the page, with no OK button involved.
    p->ButtonGelSequenceNameT()->click();
    EXPECT_TRUE(waitClosed());
    EXPECT_EQ(modGel::cSegName[4], QStringLiteral("T"));
    EXPECT_TRUE(modGel::bSegName[4]);
    EXPECT_EQ(modGeneral::iMessageReturnFlag1, 1);

    // Clone drawing names the lane in the title; the next opening has every letter again but T.
    modGel::iGelDrawMethod = 2;
    // Lane 4 gives up its T and lane 3 takes it, so T must now be closed because of lane 3.
    modGel::cSegName[4] = QStringLiteral("4");
    modGel::cSegName[3] = QStringLiteral("T");
    w = openShown(QStringLiteral("GelSequenceName"), 4);
    p = w->PanelGelSequenceName();
    EXPECT_EQ(p->LabelGelSequenceNameTitle()->text(), QStringLiteral("Select Sequence Lane 4 Name..."));
    EXPECT_TRUE(p->ButtonGelSequenceNameC()->isEnabled());
    EXPECT_FALSE(p->ButtonGelSequenceNameT()->isEnabled());
    delete w;
}

// Esc does nothing on this page while a letter is open. With all four taken no button could end
// the page, so here Esc closes it with answer 0 and the lane keeps its name.
TEST_F(GelMessagesTest, LetterPageWithEveryLetterTakenStillLetsTheUserOut)
{
    modGel::iGelNum = 4;
    box(4, 400, 20, 420, 80);
    const char* letters[] = {"A", "C", "G", "T"};
    for (int i = 1; i <= 4; ++i)
        modGel::cSegName[i] = QString::fromLatin1(letters[i - 1]);
    formGelMessages* w = openShown(QStringLiteral("GelSequenceName"), 4);
    // A, C and G are borne by lanes 1 to 3 and T by lane 4 itself, so no button is enabled.
    EXPECT_FALSE(w->PanelGelSequenceName()->anyLetterOpen());
    key(Qt::Key_Escape);
    EXPECT_TRUE(waitClosed());
    EXPECT_EQ(modGeneral::iMessageReturnFlag1, 0);
    EXPECT_EQ(modGel::cSegName[4], QStringLiteral("T"));
}
