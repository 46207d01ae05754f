// The options page's behaviour: loading, a clicked option (plain options, colour rules,
// turbo, rotate), the fields' enabling, the filters, OK, Default and the help buttons.
#include <QApplication>

#include "GelSetupTest.h"

namespace {

// The message texts break their lines with this character, so exact comparisons and line counts
// need it.
const QChar CR(13);

class GelSetupOptionsTest : public GelSetupTest {
protected:
    // The control is found by name and cast without a check, so the name passed in must belong to
    // a radio button. The same holds for field() and line edits.
    QRadioButton* radio(const char* name) { return static_cast<QRadioButton*>(page()->controlNamed(name)); }
    QLineEdit* field(const char* name) { return static_cast<QLineEdit*>(page()->controlNamed(name)); }
    // Checks that a field and its label agree before it reports whether the field is enabled: both
    // are on or both are off, and the label is grey exactly when it is off. Callers compare only
    // the returned state, yet a mismatch still fails the test.
    bool usable(QLineEdit* f, QLabel* l)
    {
        // The colour is read from the Active group, so it shows a grey set on the label itself and
        // not the one Qt's Disabled group supplies.
        const bool grey = l->palette().color(QPalette::Active, QPalette::WindowText) == QColor(128, 128, 128);
        EXPECT_EQ(f->isEnabled(), l->isEnabled());
        EXPECT_EQ(grey, !l->isEnabled());
        return f->isEnabled();
    }
};

} // namespace

TEST_F(GelSetupOptionsTest, TitleAndWorkingCopiesAsTheModeRemembersThem)
{
    struct Case { int mode, negative, demo; int* remembered; int stored, kept; const char* title; };
    using namespace modSettingsGel;
    // A stored correction the mode can't use is replaced on opening: 7 becomes 1 for lanes and 0
    // becomes 2 for segments, the same values that Default restores for those modes. 5 and 4 are
    // kept. In the last row, negative 3 matches neither wording, so the title ends after its fixed
    // part.
    const Case cases[] = {
        {1, 1, 0, &iGelBackCorrectionLane, 7, 1, "Gel Analysis Options  [Lane Analysis Mode (Positive)]"},
        {2, 2, 0, &iGelBackCorrectionSegment, 0, 2, "Gel Analysis Options  [Segment Analysis Mode (Negative)]"},
        {3, 2, 3, &iGelBackCorrectionDotBlot, 5, 5,
         "Gel Analysis Options  [Dot Blot Analysis Mode (Negative)] - default options have been pre-selected"},
        {2, 3, 0, &iGelBackCorrectionSegment, 4, 4, "Gel Analysis Options  "},
    };
    for (const Case& c : cases) {
        modSettingsGel::iGelNegative = c.negative;
        modOther::iGelDemoImage = c.demo;
        *c.remembered = c.stored;
        // Set again for each row, because opening in a mode other than 1 turns it back to 1.
        // Without this a later lane row would start from the wrong value.
        iGelLaneWidthMode = 2;
        formGelSetup* w = openOptions(c.mode);
        EXPECT_EQ(w->windowTitle(), QString::fromLatin1(c.title));
        // The corrected value must reach both places: the setting remembered for the mode and the
        // working copy in modGel.
        EXPECT_EQ(*c.remembered, c.kept) << c.mode;
        EXPECT_EQ(modGel::iGelBackCorrection, c.kept) << c.mode;
        EXPECT_EQ(iGelLaneWidthMode, c.mode == 1 ? 2 : 1);
        EXPECT_TRUE(page()->isVisibleTo(w));
        delete w;
        // Removed along with the setup window so that no row inherits it from the one before;
        // exists() is asked first because there may be none.
        if (formFloating::exists())
            delete formFloating::instance();
    }
}

TEST_F(GelSetupOptionsTest, EachPlainOptionWritesItsSettingAtOnce)
{
    using namespace modSettingsGel;
    struct Case { const char* radio; int* setting; int value; };
    // Each row names a radio, the setting it writes and the value expected there. The second main
    // image view is stored as -1, not 2.
    const Case cases[] = {
        {"RadioButtonGelMainImageView1", &iGelViewType, 1}, {"RadioButtonGelMainImageView2", &iGelViewType, -1},
        {"RadioButtonBackground1", &modGel::iGelBackCorrection, 1},
        {"RadioButtonBackground4", &modGel::iGelBackCorrection, 4},
        {"RadioButtonBackground7", &modGel::iGelBackCorrection, 7},
        {"RadioButtonOpticalIntensity1", &iGelOptical, 1}, {"RadioButtonOpticalIntensity2", &iGelOptical, 2},
        {"RadioButtonScanDirection1", &iGelScanDirection, 1}, {"RadioButtonScanDirection2", &iGelScanDirection, 2},
        {"RadioButtonLaneDrawing1", &modGel::iGelDrawMethod, 1}, {"RadioButtonLaneDrawing2", &modGel::iGelDrawMethod, 2},
        {"RadioButtonSegmentDrawing1", &modGel::iGelDrawMethod, 1},
        {"RadioButtonSegmentDrawing2", &modGel::iGelDrawMethod, 2},
        {"RadioButtonLaneWidth1", &iGelLaneWidthMode, 1}, {"RadioButtonLaneWidth2", &iGelLaneWidthMode, 2},
        {"RadioButtonSegmentLineType1", &iGelLineType, 1}, {"RadioButtonSegmentLineType3", &iGelLineType, 3},
        {"RadioButtonSaturationChecking1", &iGelSatCheck, 1}, {"RadioButtonSaturationChecking2", &iGelSatCheck, 2},
        {"RadioButtonSequenceMode1", &iGelSequenceMode, 1}, {"RadioButtonSequenceMode2", &iGelSequenceMode, 2},
        {"RadioButtonGelSpeed1", &iGelSpeed, 1},
    };
    // Segment mode: a lane-only option is written all the same.
    formGelSetup* w = openOptions(2);
    const int viewBefore = iGelViewType;
    // Every setting is first given 99, a value no row expects, so a handler that writes nothing
    // can't pass by finding the right value already there.
    for (const Case& c : cases) {
        *c.setting = 99;
        // The handler is called directly with the radio as its argument, so it must work out the
        // option from the control it is given and not from which radio is checked.
        w->RadioButtonGelOptions_ClickMethod(radio(c.radio));
        EXPECT_EQ(*c.setting, c.value) << c.radio;
    }
    EXPECT_NE(viewBefore, 99);
    // A user's click goes through the radio itself and leaves the focus on it.
    w->activateWindow();
    // Qt gives the keyboard focus only to a widget in the active window, so the window is made
    // active before the real clicks.
    QApplication::setActiveWindow(w);
    radio("RadioButtonGelMainImageView1")->click();
    radio("RadioButtonGelMainImageView2")->click();
    EXPECT_EQ(iGelViewType, -1);
    // A control that is no option changes nothing.
    iGelViewType = 5;
    // A group box stands for any control the handler doesn't know. The 5 set just before must
    // survive the call.
    w->RadioButtonGelOptions_ClickMethod(page()->GroupBoxBackground());
    EXPECT_EQ(iGelViewType, 5);
    // None of the plain options asks or tells the user anything; a message here would mean that
    // one of them took the path of the colour or turbo options.
    EXPECT_TRUE(script.messages().empty());
}

TEST_F(GelSetupOptionsTest, TurboNoticeOncePerRunAndTheRotatePageChangesNothing)
{
    // Starts at normal speed so that the first click on RadioButtonGelSpeed0 is a real change of
    // option.
    modSettingsGel::iGelSpeed = 1;
    formGelSetup* w = openOptions(1);
    // The reply is queued before the click, because the notice is answered while click() is still
    // running.
    script.answer(1, QStringLiteral("Turbo Mode"));
    radio("RadioButtonGelSpeed0")->click();
    EXPECT_EQ(modSettingsGel::iGelSpeed, 0);
    EXPECT_EQ(script.messages().back().code, 64);
    // Leaving turbo and choosing it again must stay silent: the count remains at one message, and
    // iWarningTemp14 holds the fact that the notice was given.
    radio("RadioButtonGelSpeed1")->click();
    radio("RadioButtonGelSpeed0")->click();
    EXPECT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(modGeneral::iWarningTemp14, 1);

    script.onModal([](QWidget* p) { EXPECT_EQ(p->windowTitle(), QStringLiteral("Rotate Image")); });
    page()->ButtonGelRotate()->click();
    script.onModal({});
    // A label has no click() of its own, so a left press is sent to it. It has to lead to the same
    // rotate page as the button did.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(page()->LabelGelRotate(), &press);
    EXPECT_EQ(modMenuVariables::cSplashPage, QStringLiteral("Rotate"));
    EXPECT_EQ(script.pending(), 0);
    // Neither way to the rotate page may close the options window.
    EXPECT_EQ(w->iLocalExit, 0);
}

TEST_F(GelSetupOptionsTest, ColourClicksFollowTheImageColourType)
{
    // A click on the page as shown, for each colour type; CM is the stored colour mode
    // before the click, answer the reply to a question (0: none asked).
    struct Case {
        int type;
        bool hsb;       // "HSB Color Intensity" clicked, else "Grayscale Intensity"
        int cmBefore;
        const char* title;
        int answer;
        int cm, temp, cancel;
        bool hsbSelected;
    };
    // Yes (6) stores the clicked mode in both the setting and iGelImageColorModeTemp: gray gives 2
    // and 2, HSB gives 3 and 3. No (7) keeps the old mode and leaves the temp at 0. Type 1 refuses
    // either click and cancels the window, while type 2 refuses HSB but stays open. Type 3 asks
    // only on the way to gray, and type 5 asks nothing.
    const Case cases[] = {
        {0, false, 3, "Color Type Unknown", 6, 2, 2, 0, false},
        {0, false, 3, "Color Type Unknown", 7, 3, 0, 0, true},
        {0, true, 2, "Color Type Unknown", 6, 3, 3, 0, true},
        {0, true, 2, "Color Type Unknown", 7, 2, 0, 0, false},
        {1, false, 3, "Color Mode Alert", 1, 3, 0, 1, true},
        {1, true, 2, "Color Mode Alert", 1, 2, 0, 1, false},
        {2, true, 2, "Color Mode Alert", 1, 2, 0, 0, false},
        {3, false, 3, "Color Mode Alert", 6, 2, 2, 0, false},
        {3, false, 3, "Color Mode Alert", 7, 3, 0, 0, true},
        {3, true, 2, "", 0, 3, 0, 0, true},
        {5, false, 3, "", 0, 2, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << (c.hsb ? " HSB" : " gray") << " answer " << c.answer);
        // The type under test is set only after the page has opened, since loading acts on the
        // type too: a gray gel, for example, would lock the HSB radio before it could be clicked.
        // iWarningPerm1 = 1 keeps the loading question away.
        modGel::iGelImageColorMode = 3;  // opened on a colour gel kept in colour, then the type to test
        modGel::iGelImageColorModeTemp = 0;
        modGeneral::iCancelFlag = 0;
        modSettingsWarning::iWarningPerm1 = 1;
        formGelSetup* w = openOptions(1);
        // The setting and the selected radio are brought into step by hand, so that the click
        // below moves from one mode to the other. setChecked() emits no clicked() signal.
        modSettingsGel::iGelColorMode = c.cmBefore;
        (c.cmBefore == 3 ? radio("RadioButtonColorMode2") : radio("RadioButtonColorMode1"))->setChecked(true);
        modGel::iGelImageColorMode = c.type;
        const size_t before = script.messages().size();
        if (c.answer)
            script.answer(c.answer, QString::fromLatin1(c.title));
        radio(c.hsb ? "RadioButtonColorMode2" : "RadioButtonColorMode1")->click();
        // Checks both directions: one message where a reply was queued, and none where the click
        // has to go through unasked.
        EXPECT_EQ(script.messages().size(), before + (c.answer ? 1 : 0));
        EXPECT_EQ(modSettingsGel::iGelColorMode, c.cm);
        EXPECT_EQ(modGel::iGelImageColorModeTemp, c.temp);
        EXPECT_EQ(modGeneral::iCancelFlag, c.cancel);
        EXPECT_EQ(w->iLocalExit, c.cancel);
        // A refused click or a No must also move the selection back. Otherwise the page would show
        // one mode while the setting holds the other.
        EXPECT_EQ(radio("RadioButtonColorMode2")->isChecked(), c.hsbSelected);
        // After a cancel the window closes by itself, so the test waits for that. In the other
        // cases it is still open and has to be deleted before the next row.
        if (c.cancel)
            EXPECT_TRUE(settle());
        else
            delete w;
    }
}

TEST_F(GelSetupOptionsTest, AColourGelAsItLoads)
{
    modGel::iGelImageColorMode = 3;
    // Not yet asked: the long question; Yes reads the gel as gray and locks HSB.
    modSettingsGel::iGelColorMode = 2;
    script.answer(6, QStringLiteral("generally analyzed as Grayscale images"));
    formGelSetup* w = openOptions(1);
    EXPECT_EQ(modGel::iGelImageColorModeTemp, 2);
    EXPECT_EQ(modSettingsGel::iGelColorMode, 2);
    // Reading a colour gel as gray takes more than the stored mode: the conversion flag must be
    // raised for the image, and HSB must no longer be selectable.
    EXPECT_TRUE(modGel::bConvertToGrayFlag);
    EXPECT_FALSE(page()->RadioButtonColorMode2()->isEnabled());
    EXPECT_TRUE(page()->RadioButtonColorMode1()->isChecked());
    delete w;
    // No keeps HSB colour and is not asked again.
    modGel::iGelImageColorModeTemp = 0;
    // Only the temp is cleared between the two openings, yet the question comes again: a Yes is
    // not kept as a lasting answer, while the No given here is recorded in iWarningPerm1.
    script.answer(7, QStringLiteral("generally analyzed as Grayscale images"));
    w = openOptions(1);
    EXPECT_EQ(modSettingsGel::iGelColorMode, 3);
    EXPECT_EQ(modSettingsWarning::iWarningPerm1, 1);
    EXPECT_TRUE(page()->RadioButtonColorMode2()->isChecked());
    delete w;
    // Third opening, with gray stored but the question already settled by the No: the page goes to
    // HSB (3) without asking, so the message count stays at two.
    modSettingsGel::iGelColorMode = 2;
    w = openOptions(1);
    EXPECT_EQ(modSettingsGel::iGelColorMode, 3);
    EXPECT_TRUE(modGel::bConvertToGrayFlag);  // the stored gray choice still asks for the conversion
    EXPECT_EQ(script.messages().size(), 2u);
    delete w;
    // A colour gel set up as a negative is asked about while it loads; No makes it positive.
    modSettingsGel::iGelNegative = 2;
    // With the general grayscale question settled, the negative warning is the only one that can
    // come up, and the queued reply can't meet the wrong message.
    modSettingsWarning::iWarningPerm1 = 1;
    modSettingsGel::iGelColorMode = 2;
    script.answer(7, QStringLiteral("Color Image Negative Warning"));
    w = openOptions(2);
    EXPECT_EQ(modSettingsGel::iGelNegative, 1);
    EXPECT_EQ(script.messages().back().text,
              QStringLiteral("Color images cannot be analyzed in Negative Image Mode. Only Grayscale images can be "
                             "analyzed in Negative Image Mode.") + CR + CR
                  + QStringLiteral("Do you want to convert the image to Grayscale?") + CR + CR
                  + QStringLiteral("Yes - Convert Current Image to Grayscale") + CR
                  + QStringLiteral("No - Switch to Positive Image Mode"));
}

TEST_F(GelSetupOptionsTest, FieldsApplyOnlyWhereTheChoicesGiveThemAMeaning)
{
    // mode, draw method, ACGT, colour mode -> hue, lane count, lane spacing, segment fields usable
    struct Case { int mode, draw, acgt, cm; bool hue, count, spacing, seg; };
    // A mode greys only its own group. With lanes, the count needs draw method 2 and no ACGT, and
    // the spacing needs draw method 2, while the segment fields stay enabled. In the other modes
    // it is the reverse: the last row, dot blots with draw method 1, greys the segment fields and
    // leaves both lane fields on. The hue range depends on colour mode 3 alone.
    const Case cases[] = {
        {1, 1, 1, 2, false, false, false, true}, {1, 2, 1, 3, true, true, true, true},
        {1, 2, 2, 2, false, false, true, true},  {1, 1, 2, 2, false, false, false, true},
        {2, 2, 2, 3, true, true, true, true},    {3, 1, 1, 2, false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.draw << " " << c.acgt << " " << c.cm);
        // The draw method is given to all three modes, because each opens with its own remembered
        // one and the row doesn't say which setting that is.
        modSettingsGel::iGelDrawMethodLane = modSettingsGel::iGelDrawMethodSegment =
            modSettingsGel::iGelDrawMethodDotBlot = c.draw;
        modSettingsGel::iGelSequenceMode = c.acgt;
        modSettingsGel::iGelColorMode = c.cm;
        modSettingsGel::iGelCloneLaneNumber = 6;
        modGel::iGelImageColorMode = 3;
        modSettingsWarning::iWarningPerm1 = 1;
        modGeneral::cDigMode = QStringLiteral("R");  // keep the stored colour mode
        formGelSetup* w = openOptions(c.mode);
        PanelGelSetupOptionsx* p = page();
        EXPECT_EQ(usable(p->TextBoxColorMode(), p->LabelColorMode()), c.hue);
        EXPECT_EQ(usable(p->TextBoxLaneDrawing1(), p->LabelLaneDrawing1()), c.count);
        EXPECT_EQ(usable(p->TextBoxLaneDrawing2(), p->LabelLaneDrawing2()), c.spacing);
        for (auto [f, l] : {std::pair{p->TextBoxSegmentDrawing1(), p->LabelSegmentDrawing1()},
                            {p->TextBoxSegmentDrawing2(), p->LabelSegmentDrawing2()},
                            {p->TextBoxSegmentDrawing3(), p->LabelSegmentDrawing3()},
                            {p->TextBoxSegmentDrawing4(), p->LabelSegmentDrawing4()}})
            EXPECT_EQ(usable(f, l), c.mode == 1 ? true : c.draw == 2);
        // ACGT sequencing in lane mode fixes four lanes.
        const bool acgtLanes = c.mode == 1 && c.acgt == 2;
        // Starting from 6 makes the forced 4 visible. It is applied with draw method 1 as well,
        // where the count field is greyed, and it reaches the setting on opening, before any OK.
        EXPECT_EQ(modSettingsGel::iGelCloneLaneNumber, acgtLanes ? 4 : 6);
        if (c.mode == 1)
            EXPECT_EQ(p->TextBoxLaneDrawing1()->text(), acgtLanes ? QStringLiteral("4") : QStringLiteral("6"));
        // A gray image locks HSB and the hue range.
        delete w;
    }
    modGel::iGelImageColorMode = 2;
    modGeneral::cDigMode = QStringLiteral("G");
    openOptions(1);
    // The image itself is gray here, so there is no colour to choose: HSB is locked and its range
    // field goes grey with it.
    EXPECT_FALSE(page()->RadioButtonColorMode2()->isEnabled());
    EXPECT_FALSE(usable(page()->TextBoxColorMode(), page()->LabelColorMode()));
}

TEST_F(GelSetupOptionsTest, FiltersJudgeTheWholeTextAndKeepTheSpacingBeside)
{
    modSettingsGel::iGelHSBRange = 30;
    modSettingsGel::iGelCloneLaneNumber = 4;
    modSettingsGel::iGelDrawMethodLane = 2;
    modSettingsGel::iGelColorMode = 3;
    modGel::iGelImageColorMode = 3;
    modSettingsWarning::iWarningPerm1 = 1;
    openOptions(1);
    QLineEdit* hue = page()->TextBoxColorMode();
    QLineEdit* lanes = page()->TextBoxLaneDrawing1();
    QLineEdit* spacing = page()->TextBoxLaneDrawing2();
    EXPECT_EQ(spacing->text(), QStringLiteral("200"));  // 1000 / (4 + 1)
    // typed, hue kept (else put back "30"), lanes kept (else put back "4"), lane spacing after it
    struct Case { const char* typed; bool hueKept, lanesKept; const char* spacing; };
    // An empty field is let through so that the user can retype; for the spacing it counts as 0
    // lanes, 1000 / 1 = 1000. Fractions, commas, signs and exponents are refused even where they
    // could be read as a number. 0 suits the hue range but not a count. 100 lanes give 1000 / 101
    // = 9.9, shown as 10, and 7 give 1000 / 8 = 125.
    const Case cases[] = {
        {"", true, true, "1000"},       {"abc", false, false, "200"}, {"-1", false, false, "200"},
        {"2,5", false, false, "200"},   {"0.6", false, false, "200"}, {"101", false, false, "200"},
        {"1e3", false, false, "200"},   {"100", true, true, "10"},    {"0", true, false, "200"},
        {"7", true, true, "125"},
    };
    // A refused entry is said, with the text and title OK would give it; an accepted one is not.
    auto said = [this](size_t before, bool refused, const char* text, const char* title) {
        // The assertion leaves only the lambda when it fails, but that is enough to keep back()
        // from being called on an empty list.
        ASSERT_EQ(script.messages().size(), before + (refused ? 1 : 0));
        if (refused) {
            EXPECT_EQ(script.messages().back().text, QString::fromLatin1(text));
            EXPECT_EQ(script.messages().back().title, QString::fromLatin1(title));
            EXPECT_EQ(script.messages().back().code, 64);
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // A valid entry comes first, so that setText() really changes the text, without which Qt
        // sends no textChanged. It also shows that the 30 put back is the stored setting and not
        // the previous entry.
        hue->setText(QStringLiteral("55"));
        size_t before = script.messages().size();
        if (!c.hueKept)
            script.answer(1, QStringLiteral("Single Color Hue Range"));
        hue->setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(hue->text(), c.hueKept ? QString::fromLatin1(c.typed) : QStringLiteral("30"));
        said(before, !c.hueKept, "Single Color Hue Range must be between 0 and 100.", "Single Color Hue Range");
        // 9 lanes would give a spacing of 1000 / 10 = 100, so the 200 seen after a refusal proves
        // that the spacing is worked out again from the 4 put back.
        lanes->setText(QStringLiteral("9"));
        before = script.messages().size();
        if (!c.lanesKept)
            script.answer(1, QStringLiteral("Number of Lanes"));
        lanes->setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(lanes->text(), c.lanesKept ? QString::fromLatin1(c.typed) : QStringLiteral("4"));
        EXPECT_EQ(spacing->text(), QString::fromLatin1(c.spacing));
        said(before, !c.lanesKept, "The Number of Lanes must be between 1 and 100.", "Number of Lanes");
        // The text put back is selected, so the next key typed replaces it.
        if (!c.lanesKept)
            EXPECT_EQ(lanes->selectedText(), lanes->text());
    }
    // Typing never reaches the settings, not even with accepted entries. They are the values a
    // refusal falls back on, and only OK replaces them.
    EXPECT_EQ(modSettingsGel::iGelHSBRange, 30);
    EXPECT_EQ(modSettingsGel::iGelCloneLaneNumber, 4);
}

TEST_F(GelSetupOptionsTest, TextTheHueRangeOrACountCannotTakeIsRefusedAloud)
{
    // "abc" in the hue range (segments), the columns (dot blots, clone) and the lanes (lanes, clone).
    modSettingsGel::iGelColorMode = 3;
    modGel::iGelImageColorMode = 3;
    modSettingsWarning::iWarningPerm1 = 1;
    // Draw method 2 in all three modes keeps the count fields enabled, which the loop asserts
    // before it types.
    modSettingsGel::iGelDrawMethodSegment = 2;
    modSettingsGel::iGelDrawMethodDotBlot = 2;
    modSettingsGel::iGelDrawMethodLane = 2;
    modSettingsGel::iGelHSBRange = 30;
    modSettingsGel::iGelCloneDotColNumber = 3;
    modSettingsGel::iGelCloneDotRowNumber = 2;
    modSettingsGel::iGelCloneLaneNumber = 4;
    struct Case { int mode; const char* field; const char* title; const char* text; const char* kept; };
    // The first segment field is named after columns and the third after rows, and each goes back
    // to the count kept for the open mode: 3 and 2 are the dot-blot settings.
    const Case cases[] = {
        {2, "TextBoxColorMode", "Single Color Hue Range", "Single Color Hue Range must be between 0 and 100.", "30"},
        {3, "TextBoxSegmentDrawing1", "Number of Columns", "The Number of Columns must be between 1 and 100.", "3"},
        {3, "TextBoxSegmentDrawing3", "Number of Rows", "The Number of Rows must be between 1 and 100.", "2"},
        {1, "TextBoxLaneDrawing1", "Number of Lanes", "The Number of Lanes must be between 1 and 100.", "4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        formGelSetup* w = openOptions(c.mode);
        ASSERT_TRUE(field(c.field)->isEnabled());
        const size_t before = script.messages().size();
        script.answer(1, QString::fromLatin1(c.title));
        field(c.field)->setText(QStringLiteral("abc"));
        ASSERT_EQ(script.messages().size(), before + 1);
        EXPECT_EQ(script.messages().back().text, QString::fromLatin1(c.text));
        EXPECT_EQ(field(c.field)->text(), QString::fromLatin1(c.kept));
        EXPECT_EQ(w->iLocalExit, 0);
        // The value put back must be good enough for OK, so the window closes and the one message
        // from the filter remains the only one.
        w->ButtonGelSetupOptionsOK_ClickMethod();
        EXPECT_TRUE(settle());
        EXPECT_EQ(script.messages().size(), before + 1);
    }
}

TEST_F(GelSetupOptionsTest, StoredValuesOutOfRangeArePutBackWithinIt)
{
    // A damaged settings file: the put-back would be refused again, without end.
    modSettingsGel::iGelHSBRange = 150;
    modSettingsGel::iGelCloneSegColNumber = 0;
    modSettingsGel::iGelCloneSegRowNumber = 101;
    openOptions(2);
    script.answer(1, QStringLiteral("Single Color Hue Range"));
    page()->TextBoxColorMode()->setText(QStringLiteral("abc"));
    // The stored 150 is cut to the upper limit of 100 before it is put back. The column count of 0
    // below is raised to 1 in the same way.
    EXPECT_EQ(page()->TextBoxColorMode()->text(), QStringLiteral("100"));
    script.answer(1, QStringLiteral("Number of Columns"));
    page()->TextBoxSegmentDrawing1()->setText(QStringLiteral("abc"));
    EXPECT_EQ(page()->TextBoxSegmentDrawing1()->text(), QStringLiteral("1"));
    // The spacing uses the corrected count: 1000 / (1 + 1) = 500.
    EXPECT_EQ(page()->TextBoxSegmentDrawing2()->text(), QStringLiteral("500"));
    script.answer(1, QStringLiteral("Number of Rows"));
    page()->TextBoxSegmentDrawing3()->setText(QStringLiteral("0"));
    EXPECT_EQ(page()->TextBoxSegmentDrawing3()->text(), QStringLiteral("100"));
    // The divisor is the corrected count plus one, 100 + 1, and not the stored 101: 600 / 101 =
    // 5.9, shown as 6.
    EXPECT_EQ(page()->TextBoxSegmentDrawing4()->text(), QStringLiteral("6"));  // 600 / 101
    // Outside segments and dot blots nothing is put back; a count of -1 counts as 0.
    modSettingsGel::iGelScanMode = 5;
    script.answer(1, QStringLiteral("Number of Columns"));
    page()->TextBoxSegmentDrawing1()->setText(QStringLiteral("-1"));
    EXPECT_EQ(page()->TextBoxSegmentDrawing1()->text(), QStringLiteral("-1"));
    // Taken as it stands, -1 would make the divisor -1 + 1 = 0. Counted as 0 it gives 1000 / 1 =
    // 1000.
    EXPECT_EQ(page()->TextBoxSegmentDrawing2()->text(), QStringLiteral("1000"));
}

TEST_F(GelSetupOptionsTest, OkChecksEachShownFieldWithinItsInclusiveBounds)
{
    modSettingsGel::iGelColorMode = 3;
    modGel::iGelImageColorMode = 3;
    modSettingsWarning::iWarningPerm1 = 1;
    modSettingsGel::iGelDrawMethodSegment = 2;
    modSettingsGel::iGelCloneSegColNumber = 4;
    modSettingsGel::iGelCloneSegRowNumber = 2;
    struct Case { const char* field; const char* typed; bool accepted; const char* title; };
    // A spacing is rounded before it is checked: 0.6 counts as 1 and passes, 0.4 counts as 0 and
    // is refused. The upper bounds are the image's size, 1000 wide and 600 high, and both ends are
    // allowed. Empty text, which the count filters let through, is refused here.
    const Case cases[] = {
        {"TextBoxColorMode", "0", true, ""},          {"TextBoxColorMode", "100", true, ""},
        {"TextBoxSegmentDrawing1", "1", true, ""},    {"TextBoxSegmentDrawing1", "100", true, ""},
        {"TextBoxSegmentDrawing2", "1", true, ""},    {"TextBoxSegmentDrawing2", "1000", true, ""},
        {"TextBoxSegmentDrawing2", "0.6", true, ""},  {"TextBoxSegmentDrawing2", "0.4", false, "Horizontal Spacing"},
        {"TextBoxSegmentDrawing2", "0", false, "Horizontal Spacing"},
        {"TextBoxSegmentDrawing2", "1001", false, "Horizontal Spacing"},
        {"TextBoxSegmentDrawing2", "", false, "Horizontal Spacing"},
        {"TextBoxSegmentDrawing4", "600", true, ""},  {"TextBoxSegmentDrawing4", "601", false, "Vertical Spacing"},
        {"TextBoxSegmentDrawing4", "abc", false, "Vertical Spacing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.field << " " << c.typed);
        formGelSetup* w = openOptions(2);
        field(c.field)->setText(QString::fromLatin1(c.typed));
        // The reply is queued only after the text is set: the spacing fields have no filter while
        // typing, so the refusal has to come from OK.
        if (!c.accepted)
            script.answer(1, QString::fromLatin1(c.title));
        w->ButtonGelSetupOptionsOK_ClickMethod();
        // iLocalExit tells whether OK let the window close. A refusal must leave it at 0 so that
        // the user can correct the field.
        EXPECT_EQ(w->iLocalExit, c.accepted ? 1 : 0);
        if (c.accepted) {
            EXPECT_TRUE(settle());
        } else {
            EXPECT_EQ(script.messages().back().code, 64);
            delete w;
        }
    }
    // The hue range and the counts are refused by their filters as typed; on OK the first
    // refused field is the only one reported, with its own text.
    modSettingsGel::iGelCloneSegColNumber = 4;
    // The counts are set again because the accepted rows above stored theirs, the last of them 100
    // columns.
    modSettingsGel::iGelCloneSegRowNumber = 2;
    formGelSetup* w = openOptions(2);
    field("TextBoxSegmentDrawing2")->setText(QStringLiteral("0"));
    field("TextBoxSegmentDrawing4")->setText(QStringLiteral("0"));
    script.answer(1, QStringLiteral("Horizontal Spacing"));
    w->ButtonGelSetupOptionsOK_ClickMethod();
    EXPECT_EQ(script.messages().back().text,
              QStringLiteral("The Horizontal Spacing (Pixels) must be between 1 and 1000."));
    EXPECT_EQ(field("TextBoxSegmentDrawing2")->text(), QStringLiteral("200"));  // 1000 / (4 + 1)
    // The check stops at the first bad field: the horizontal spacing is already back at its
    // default, while the vertical one keeps its 0 until the next press reports it.
    EXPECT_EQ(field("TextBoxSegmentDrawing4")->text(), QStringLiteral("0"));
    script.answer(1, QStringLiteral("Vertical Spacing"));
    w->ButtonGelSetupOptionsOK_ClickMethod();
    EXPECT_EQ(script.messages().back().text, QStringLiteral("The Vertical Spacing (Pixels) must be between 1 and 600."));
    EXPECT_EQ(field("TextBoxSegmentDrawing4")->text(), QStringLiteral("200"));  // 600 / (2 + 1)
    // Both fields now hold defaults, so the third press passes and stores them.
    w->ButtonGelSetupOptionsOK_ClickMethod();
    EXPECT_TRUE(settle());
    EXPECT_EQ(modSettingsGel::iGelCloneSegHoriz, 200);
    EXPECT_EQ(modSettingsGel::iGelCloneSegVert, 200);
}

TEST_F(GelSetupOptionsTest, ARefusedSpacingIsNeverReplacedByZero)
{
    // 100 lanes on an image 50 pixels wide: 50 / 101 rounds to 0, which OK would refuse again.
    modGeneral::iImageWidth = 50;
    modSettingsGel::iGelDrawMethodLane = 2;
    modSettingsGel::iGelCloneLaneNumber = 100;
    formGelSetup* w = openOptions(1);
    // The page may show the rounded 0 when it loads, because nothing is checked until OK.
    EXPECT_EQ(field("TextBoxLaneDrawing2")->text(), QStringLiteral("0"));
    script.answer(1, QStringLiteral("Horizontal Spacing"));
    w->ButtonGelSetupOptionsOK_ClickMethod();
    EXPECT_EQ(script.messages().back().text, QStringLiteral("The Horizontal Spacing (Pixels) must be between 1 and 50."));
    // The replacement is raised to at least 1. With the plain default of 0 each press of OK would
    // refuse the field again, and the user could never leave the page this way.
    EXPECT_EQ(field("TextBoxLaneDrawing2")->text(), QStringLiteral("1"));
    w->ButtonGelSetupOptionsOK_ClickMethod();
    EXPECT_TRUE(settle());
    EXPECT_EQ(modSettingsGel::iGelCloneLaneHoriz, 1);
}

TEST_F(GelSetupOptionsTest, FieldsTheUserCannotEditAreBroughtIntoRangeNotRefused)
{
    // Standard drawing greys the clone fields; a damaged file left 0 lanes and no spacing.
    modSettingsGel::iGelDrawMethodLane = 1;
    modSettingsGel::iGelCloneLaneNumber = 0;
    modSettingsGel::iGelHSBRange = 250;
    formGelSetup* w = openOptions(1);
    // Both fields must be greyed for this test to mean anything; an enabled field would be refused
    // with a message instead.
    ASSERT_FALSE(field("TextBoxLaneDrawing1")->isEnabled());
    ASSERT_FALSE(field("TextBoxColorMode")->isEnabled());
    w->ButtonGelSetupOptionsOK_ClickMethod();
    EXPECT_TRUE(settle());
    // No message may appear, since the user would be told to correct a field that can't be edited.
    EXPECT_TRUE(script.messages().empty());
    EXPECT_EQ(modSettingsGel::iGelHSBRange, 100);
    EXPECT_EQ(modSettingsGel::iGelCloneLaneNumber, 1);
    // Worked out from the corrected count, not the stored 0: 1000 / (1 + 1) = 500.
    EXPECT_EQ(modSettingsGel::iGelCloneLaneHoriz, 500);  // the default spacing for one lane
}

TEST_F(GelSetupOptionsTest, OkStoresForTheModeAndSettlesColourAndNotices)
{
    using namespace modSettingsGel;
    // Dot blots: the segment group's fields go to the dot-blot settings only; the lane-only
    // options are turned off; the working copies are stored for the mode.
    iGelDrawMethodDotBlot = 2;
    // A count for segments that differs from the 5 typed below, so that a store into the wrong
    // mode's settings shows up.
    iGelCloneSegColNumber = 9;
    iGelLaneWidthMode = 2;
    iGelSequenceMode = 2;
    iGelOptical = 2;
    formGelSetup* w = openOptions(3);
    field("TextBoxSegmentDrawing1")->setText(QStringLiteral("5"));
    field("TextBoxSegmentDrawing3")->setText(QStringLiteral("3"));
    radio("RadioButtonBackground6")->click();
    // Standard drawing is chosen after the counts were typed. OK still stores them, so they are
    // there when the user goes back to cloning.
    radio("RadioButtonSegmentDrawing1")->click();
    // The logarithmic notice comes once, on its own press.
    script.answer(1, QStringLiteral("Optical Intensity Calculation"));
    w->ButtonGelSetupOptionsOK_ClickMethod();
    // The press that shows the notice does not close the window. It only records the notice in
    // iWarningPerm2, and the second press goes through.
    EXPECT_EQ(w->iLocalExit, 0);
    EXPECT_EQ(modSettingsWarning::iWarningPerm2, 1);
    EXPECT_EQ(script.messages().back().text.count(CR), 6);
    w->ButtonGelSetupOptionsOK_ClickMethod();
    EXPECT_TRUE(settle());
    EXPECT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(iGelCloneDotColNumber, 5);
    EXPECT_EQ(iGelCloneDotHoriz, 167);  // 1000 / 6
    EXPECT_EQ(iGelCloneDotRowNumber, 3);
    // 600 / (3 + 1) = 150. The vertical spacing was never typed; it followed the row count.
    EXPECT_EQ(iGelCloneDotVert, 150);
    EXPECT_EQ(iGelCloneSegColNumber, 9);
    EXPECT_EQ(iGelBackCorrectionDotBlot, 6);
    EXPECT_EQ(iGelDrawMethodDotBlot, 1);
    // Both were 2 before. In a mode without lanes OK sets them back to 1, whereas the lane round
    // below keeps its 2.
    EXPECT_EQ(iGelLaneWidthMode, 1);
    EXPECT_EQ(iGelSequenceMode, 1);
    EXPECT_EQ(modGeneral::iCancelFlag, 0);

    // Lanes keep their lane options; a colour gel set up as a negative is asked about on
    // every press until answered: Yes reads it as gray.
    iGelLaneWidthMode = 2;
    iGelSequenceMode = 2;
    modGel::iGelImageColorMode = 3;
    modSettingsWarning::iWarningPerm1 = 1;
    modGeneral::cDigMode = QStringLiteral("R");
    iGelNegative = 2;
    iGelColorMode = 3;
    w = openOptions(1);
    // The optical option is still 2, but iWarningPerm2 is already set, so the colour question is
    // the only message to answer.
    script.answer(6, QStringLiteral("Color Image Warning"));
    w->ButtonGelSetupOptionsOK_ClickMethod();
    EXPECT_TRUE(settle());
    EXPECT_EQ(modGel::iGelImageColorModeTemp, 2);
    EXPECT_EQ(iGelColorMode, 2);
    // Yes solves the conflict by making the gel gray, so the negative setting can stay. The No
    // further down does the opposite and switches to positive.
    EXPECT_EQ(iGelNegative, 2);
    EXPECT_EQ(iGelLaneWidthMode, 2);
    EXPECT_EQ(iGelSequenceMode, 2);
    // The Yes left the gel marked as gray. Both values are put back so that the same conflict
    // arises once more, with iGelNegative still at 2.
    modGel::iGelImageColorModeTemp = 0;
    iGelColorMode = 3;
    w = openOptions(1);
    script.answer(7, QStringLiteral("Color Image Warning"));
    w->ButtonGelSetupOptionsOK_ClickMethod();
    EXPECT_TRUE(settle());
    EXPECT_EQ(iGelNegative, 1);
}

TEST_F(GelSetupOptionsTest, DefaultRestoresTheModesFactoryOptions)
{
    using namespace modSettingsGel;
    struct Case { int mode, width; const char* f1; const char* f2; const char* f3; const char* f4; int back, draw; };
    // Four lanes or columns give width / 5: 1000 gives 200, and 1003 gives 200.6, shown as 201.
    // The height of 600 gives 300 for the single row of segments (600 / 2) and 120 for the four
    // rows of dot blots (600 / 5). Dot blots are also the one mode whose default is draw method 2.
    const Case cases[] = {
        {1, 1000, "4", "200", nullptr, nullptr, 1, 1}, {1, 1003, "4", "201", nullptr, nullptr, 1, 1},
        {2, 1000, "4", "200", "1", "300", 2, 1},       {3, 1000, "4", "200", "4", "120", 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.width);
        modGeneral::iImageWidth = c.width;
        // Everything is moved off its default first, so each check after the restore proves a
        // change.
        iGelViewType = -1;
        iGelOptical = 2;
        iGelSequenceMode = 2;
        iGelSatCheck = 2;
        iGelCloneSegColNumber = 7;
        iGelNegative = 2;
        formGelSetup* w = openOptions(c.mode);
        // Cancel changes nothing.
        script.answer(2, QStringLiteral("Default Options"));
        // Default asks before it acts. This first call is answered with Cancel, and the second one
        // below with OK on the same page.
        w->ButtonGelSetupOptionsDefault_ClickMethod();
        EXPECT_EQ(iGelViewType, -1);
        script.answer(1, QStringLiteral("Restore Default Options?"));
        w->ButtonGelSetupOptionsDefault_ClickMethod();
        EXPECT_EQ(script.messages().back().code, 33);
        EXPECT_EQ(iGelViewType, 1);
        EXPECT_EQ(iGelColorMode, 2);
        EXPECT_EQ(iGelHSBRange, 25);
        EXPECT_EQ(iGelOptical, 1);
        EXPECT_EQ(iGelSatCheck, 1);
        EXPECT_EQ(iGelSpeed, 1);
        // Whether the gel is a negative belongs to the image and not to these options, so Default
        // leaves it alone.
        EXPECT_EQ(iGelNegative, 2);
        EXPECT_EQ(modGel::iGelBackCorrection, c.back);
        EXPECT_EQ(modGel::iGelDrawMethod, c.draw);
        // The ACGT choice is reset only in lane mode; in the others the 2 set above stays.
        EXPECT_EQ(iGelSequenceMode, c.mode == 1 ? 1 : 2);
        EXPECT_TRUE(radio("RadioButtonGelMainImageView1")->isChecked());
        EXPECT_TRUE(radio("RadioButtonSaturationChecking1")->isChecked());
        // Only the open mode's counts are restored: with lanes, the 7 segment columns survive. The
        // rows for lanes have no third and fourth text, so those are read in the other branch
        // only.
        if (c.mode == 1) {
            EXPECT_EQ(field("TextBoxLaneDrawing1")->text(), QString::fromLatin1(c.f1));
            EXPECT_EQ(field("TextBoxLaneDrawing2")->text(), QString::fromLatin1(c.f2));
            EXPECT_EQ(iGelCloneSegColNumber, 7);
        } else {
            EXPECT_EQ(field("TextBoxSegmentDrawing1")->text(), QString::fromLatin1(c.f1));
            EXPECT_EQ(field("TextBoxSegmentDrawing2")->text(), QString::fromLatin1(c.f2));
            EXPECT_EQ(field("TextBoxSegmentDrawing3")->text(), QString::fromLatin1(c.f3));
            EXPECT_EQ(field("TextBoxSegmentDrawing4")->text(), QString::fromLatin1(c.f4));
        }
        delete w;
    }
}

TEST_F(GelSetupOptionsTest, EachHelpButtonOpensItsOwnPage)
{
    const char* const buttons[12][2] = {
        {"ButtonGelMainImageViewHelp", "HelpOptionsGelMainImageView"},
        {"ButtonGelColorModeHelp", "HelpOptionsColorMode"},
        {"ButtonBackgroundCorrectionHelp", "HelpOptionsBackgroundCorrection"},
        {"ButtonOpticalIntensityHelp", "HelpOptionsOpticalIntensity"},
        {"ButtonScanDirectionHelp", "HelpOptionsScanDirection"},
        {"ButtonLaneDrawingHelp", "HelpOptionsLaneDrawing"},
        {"ButtonSegmentDrawingHelp", "HelpOptionsSegmentDrawing"},
        {"ButtonSegmentLineTypeHelp", "HelpOptionsSegmentLineType"},
        {"ButtonLaneWidthHelp", "HelpOptionsLaneWidth"},
        {"ButtonSaturationCheckingHelp", "HelpOptionsSaturationChecking"},
        {"ButtonACGTSequenceModeHelp", "HelpOptionsACGTSequenceMode"},
        {"ButtonGelSpeedHelp", "HelpOptionsGelSpeed"},
    };
    formGelSetup* w = openOptions(1);
    for (const auto& b : buttons) {
        // One handler is queued for each button and checks the class of the window that opens,
        // while cHelpPage, read after it has closed, tells which page was asked for.
        script.onModal([](QWidget* p) { EXPECT_EQ(p->metaObject()->className(), QByteArray("formGelHelp")); });
        w->ButtonGelSetupOptionsHelp_ClickMethod(page()->controlNamed(b[0]));
        EXPECT_EQ(modMenuVariables::cHelpPage, QString::fromLatin1(b[1]));
    }
    // A button of the page that is no help button opens nothing.
    w->ButtonGelSetupOptionsHelp_ClickMethod(page()->ButtonGelRotate());
    // The last help page was still named here before the call, so an empty value shows that the
    // handler cleared it for a button it doesn't know.
    EXPECT_TRUE(modMenuVariables::cHelpPage.isEmpty());
    EXPECT_EQ(script.pending(), 0);
}

TEST_F(GelSetupOptionsTest, KeysCancelAcceptOrRestore)
{
    // key, focus (0 OK, 1 Cancel, 2 Default, 3 a radio, 4 a field), outcome 0 nothing 1 OK 2 Cancel 3 Default
    struct Case { int key; const char* text; int focus, outcome; };
    // Return presses the button that has the focus, and from a radio or a field it means OK.
    // Escape cancels from a radio. Space works on OK but does nothing on Default, and a letter
    // does nothing at all.
    const Case cases[] = {{Qt::Key_Escape, "\x1b", 3, 2}, {Qt::Key_Return, "\r", 1, 2}, {Qt::Key_Return, "\r", 2, 3},
                          {Qt::Key_Return, "\r", 3, 1},   {Qt::Key_Return, "\r", 4, 1}, {Qt::Key_Space, " ", 0, 1},
                          {Qt::Key_Space, " ", 2, 0},     {Qt::Key_A, "a", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " on " << c.focus);
        // A row that cancels leaves the flag at 1, which would fail the next row, so it is cleared
        // each time.
        modGeneral::iCancelFlag = 0;
        formGelSetup* w = openOptions(1);
        QApplication::setActiveWindow(w);
        PanelGelSetupOptionsx* p = page();
        QWidget* const targets[5] = {p->ButtonGelSetupOptionsOK(), p->ButtonGelSetupOptionsCancel(),
                                     p->ButtonGelSetupOptionsDefault(), p->RadioButtonScanDirection1(),
                                     p->TextBoxColorMode()};
        targets[c.focus]->setFocus();
        // The question is answered with Cancel, so the options stay as they are. That Default was
        // reached shows in the reply being used up, which the check of pending() after the loop
        // confirms.
        if (c.outcome == 3)
            script.answer(2, QStringLiteral("Default Options"));
        key(targets[c.focus], c.key, QString::fromLatin1(c.text));
        // OK and Cancel both close the window; iCancelFlag is what tells them apart for the
        // caller.
        EXPECT_EQ(w->iLocalExit, c.outcome == 1 || c.outcome == 2 ? 1 : 0);
        EXPECT_EQ(modGeneral::iCancelFlag, c.outcome == 2 ? 1 : 0);
        if (w->iLocalExit)
            EXPECT_TRUE(settle());
        else
            delete w;
    }
    EXPECT_EQ(script.pending(), 0);
}

TEST_F(GelSetupOptionsTest, ADamagedSettingsFileStillOpensAndCloses)
{
    using namespace modSettingsGel;
    // The view type and the colour mode are repaired on opening, 100 to 1 and 0 to 2. The
    // correction, draw method and speed match no option here, and the page must open even so.
    iGelViewType = 100;
    iGelColorMode = 0;
    iGelBackCorrectionSegment = 8;
    iGelDrawMethodSegment = 0;
    iGelCloneSegColNumber = 101;
    iGelCloneSegRowNumber = 0;
    iGelSpeed = 2;
    formGelSetup* w = openOptions(2);
    EXPECT_EQ(iGelViewType, 1);
    EXPECT_EQ(iGelColorMode, 2);
    // A value without an option selects none of these radios, so the page doesn't claim a choice
    // that isn't stored.
    for (const char* name : {"RadioButtonBackground1", "RadioButtonBackground7", "RadioButtonSegmentDrawing1",
                             "RadioButtonSegmentDrawing2", "RadioButtonGelSpeed1", "RadioButtonGelSpeed0"})
        EXPECT_FALSE(radio(name)->isChecked()) << name;
    // The clone fields need draw method 2, so the damaged 0 greys them just as standard drawing
    // does.
    EXPECT_FALSE(field("TextBoxSegmentDrawing1")->isEnabled());
    // The greyed counts are brought into range as OK stores them.
    w->ButtonGelSetupOptionsOK_ClickMethod();
    EXPECT_TRUE(settle());
    // 101 is cut to 100 and 0 is raised to 1 without a message, because the greyed fields could
    // not be corrected by hand.
    EXPECT_EQ(iGelCloneSegColNumber, 100);
    EXPECT_EQ(iGelCloneSegRowNumber, 1);
    EXPECT_TRUE(script.messages().empty());
}
