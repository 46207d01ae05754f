// Option click rules and the Default command of the digitizer options page.
#include "XYSetupOptionsTest.h"

namespace {
// Two carriage returns without line feeds, the paragraph break inside the page's messages.
// Expected texts have to be built with it, since a pair of newlines would not compare equal.
const QString kCR2 = QString(2, QChar(13));
}

// With a grayscale image there is nothing to convert, so the filter is taken without a message.
// One click changes two settings: the filter becomes 2 and the colour type moves from 4 to 2, with
// the matching radio button checked.
TEST_F(XYSetupOptionsTest, LineIntensityOnGrayscaleImageForcesGrayscale)
{
    modGeneral::iXYImageColorType = 2;
    modSettingsXY::iXYColorType = 4;  // kept by the new image; the filter forces grayscale
    open(1);
    PanelXYSetupOptionsx* p = page();
    p->RadioButtonGridLine2()->click();
    EXPECT_TRUE(script.messages().empty());
    EXPECT_EQ(modSettingsXY::iXYGridFilter, 2);
    EXPECT_EQ(modSettingsXY::iXYColorType, 2);
    EXPECT_TRUE(p->RadioButtonColorType2()->isChecked());
    EXPECT_TRUE(p->RadioButtonLineSide4()->isEnabled());
    EXPECT_TRUE(p->GroupBoxLineAlgorithm()->isEnabled());
    EXPECT_TRUE(p->TextBoxColorType()->isEnabled());
    // The click also checks a colour type button, so iSkip has to be back at 0 and the focus still
    // on the clicked filter button once everything has run.
    EXPECT_EQ(formXYSetup::instance()->iSkip, 0);
    EXPECT_EQ(p->window()->focusWidget(), p->RadioButtonGridLine2());

    // While the filter is chosen the colour type stays grayscale.
    script.answer(1, QStringLiteral("Unable to change Color Type."));
    // The answer is queued before the click because the message appears while the click is being
    // handled. The refusal checks button 2 again, yet the focus stays on button 4.
    p->RadioButtonColorType4()->click();
    // An assertion rather than an expectation, because back() on an empty list is undefined.
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages().back().code, 64);
    EXPECT_EQ(script.messages().back().title, QStringLiteral("Color Type"));
    EXPECT_EQ(modSettingsXY::iXYColorType, 2);
    EXPECT_TRUE(p->RadioButtonColorType2()->isChecked());
    EXPECT_EQ(p->window()->focusWidget(), p->RadioButtonColorType4()) << "focus ends on the clicked button";
}

// A black and white image cannot take filter 2, and the refusal does not bring back the earlier
// filter: it goes from 3 to 1 (None), and the locks that filter 3 had set are lifted on the way.
TEST_F(XYSetupOptionsTest, LineIntensityRefusedOnBlackAndWhiteImage)
{
    modSettingsXY::iXYGridFilter = 3;  // with mid-line its locks are set; the nested None rule lifts them
    modSettingsXY::iXYPointMethod = 3;
    open(1);
    PanelXYSetupOptionsx* p = page();
    // Proves the lock is in place before the click. Otherwise the later check that the group is
    // enabled would pass even if nothing had been unlocked.
    ASSERT_FALSE(p->GroupBoxLineAlgorithm()->isEnabled());
    script.answer(1, QStringLiteral("Grid Line Filter"));
    p->RadioButtonGridLine2()->click();
    const auto m = script.messages().back();
    EXPECT_EQ(m.text, QStringLiteral("The current image is a Black and White (Line Art) image.") + kCR2
                          + QStringLiteral("This image cannot use the Line Intensity (Grayscale) Filter."));
    EXPECT_EQ(m.code, 48);
    EXPECT_EQ(modSettingsXY::iXYGridFilter, 1);
    EXPECT_TRUE(p->RadioButtonGridLine1()->isChecked());
    EXPECT_TRUE(p->GroupBoxLineAlgorithm()->isEnabled());
    EXPECT_TRUE(p->RadioButtonLineSide4()->isEnabled());
    EXPECT_EQ(modSettingsXY::iXYColorType, 1);

    // However the notice is dismissed, a line-art image never takes the filter.
    script.answer(2, QStringLiteral("Grid Line Filter"));
    // The filter is 1 again after the first refusal, so this click goes through the whole check
    // once more, now with answer 2 instead of 1.
    p->RadioButtonGridLine2()->click();
    EXPECT_EQ(modSettingsXY::iXYGridFilter, 1);
    EXPECT_EQ(modSettingsXY::iXYColorType, 1);
}

// On a colour image the filter depends on the answer. 7 leaves the filter at 1, the colour type at
// 3 and no conversion requested; 6 sets the filter, the colour type and the requested conversion
// all to 2.
TEST_F(XYSetupOptionsTest, LineIntensityOnColourImageFollowsTheAnswer)
{
    modGeneral::iXYImageColorType = 3;
    open(1);
    PanelXYSetupOptionsx* p = page();
    script.answer(7, QStringLiteral("Convert to Grayscale to use Line Intensity Filter?"));
    p->RadioButtonGridLine2()->click();
    EXPECT_EQ(modSettingsXY::iXYGridFilter, 1);
    // A declined question must leave the request at 0, so that no conversion is asked for.
    EXPECT_EQ(modGeneral::iXYImageColorTypeTemp, 0);
    EXPECT_EQ(modSettingsXY::iXYColorType, 3);

    script.answer(6, QStringLiteral("Convert to Grayscale"));
    p->RadioButtonGridLine2()->click();
    EXPECT_EQ(modSettingsXY::iXYGridFilter, 2);
    EXPECT_EQ(modGeneral::iXYImageColorTypeTemp, 2);
    EXPECT_EQ(modSettingsXY::iXYColorType, 2);
    EXPECT_TRUE(p->RadioButtonColorType2()->isChecked());

    // A repeated click while the filter is set does nothing.
    p->RadioButtonGridLine2()->click();
    // The two messages are the two questions answered above. Qt emits clicked() even for a radio
    // button that is already checked, so the repeated click has to be ignored by the page.
    EXPECT_EQ(script.messages().size(), 2u);
}

// The image is grayscale, which otherwise takes the filter without a question, so it is the mode
// "R" that keeps the filter at 1 here.
TEST_F(XYSetupOptionsTest, LineIntensityIgnoredOnReturnToImage)
{
    modGeneral::cDigMode = QStringLiteral("R");
    modGeneral::iXYImageColorType = 2;
    open(1);
    // In Qt, click() does nothing on a button inside a disabled group box. Enabling the group
    // makes sure that the click reaches the rule instead of passing by default.
    page()->GroupBoxGridLine()->setEnabled(true);
    page()->RadioButtonGridLine2()->click();
    EXPECT_EQ(modSettingsXY::iXYGridFilter, 1);
    EXPECT_TRUE(script.messages().empty());
}

// Filters 3 and 4 both lock mid-line, but 3 also forces algorithm 2 and locks its group, while 4
// leaves the algorithm alone and opens the range box.
TEST_F(XYSetupOptionsTest, LineThicknessAndHorizVertLockMidLine)
{
    using namespace modSettingsXY;
    iXYPointMethod = 3;
    open(1);
    PanelXYSetupOptionsx* p = page();
    // Mid-line is the fourth line side button but is stored as iXYPointMethod 3, not as a line
    // side. Leaving it therefore resets two settings: point method and line side both become 1.
    ASSERT_TRUE(p->RadioButtonLineSide4()->isChecked());
    p->RadioButtonGridLine3()->click();
    EXPECT_EQ(iXYGridFilter, 3);
    EXPECT_EQ(iXYPointMethod, 1);
    EXPECT_EQ(iXYLineSide, 1);
    EXPECT_EQ(iXYLineAlgorithm, 2);
    EXPECT_TRUE(p->RadioButtonLineSide1()->isChecked());
    EXPECT_TRUE(p->RadioButtonLineAlgorithm2()->isChecked());
    EXPECT_FALSE(p->RadioButtonLineSide4()->isEnabled());
    EXPECT_FALSE(p->GroupBoxLineAlgorithm()->isEnabled());
    EXPECT_FALSE(p->TextBoxGridLine()->isEnabled());

    // None lifts the locks; the algorithm stays non-sloped.
    p->RadioButtonGridLine1()->click();
    EXPECT_TRUE(p->RadioButtonLineSide4()->isEnabled());
    EXPECT_TRUE(p->GroupBoxLineAlgorithm()->isEnabled());
    EXPECT_EQ(iXYLineAlgorithm, 2);

    // Horiz/Vert without mid-line: mid-line locked, algorithm free and unchanged.
    p->RadioButtonLineAlgorithm1()->click();
    p->RadioButtonGridLine4()->click();
    EXPECT_EQ(iXYGridFilter, 4);
    EXPECT_FALSE(p->RadioButtonLineSide4()->isEnabled());
    EXPECT_TRUE(p->GroupBoxLineAlgorithm()->isEnabled());
    EXPECT_EQ(iXYLineAlgorithm, 1);
    EXPECT_TRUE(p->TextBoxGridLine()->isEnabled());
    EXPECT_TRUE(p->LabelGridLine()->isEnabled());
    // The label's text colour follows the range box: black while filter 4 is set, mid gray once
    // None is chosen.
    EXPECT_EQ(p->LabelGridLine()->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    p->RadioButtonGridLine1()->click();
    EXPECT_EQ(p->LabelGridLine()->palette().color(QPalette::WindowText), QColor(128, 128, 128));
}

// Unlike Line Intensity, this filter is not refused on a colour image. The message is a note, and
// the filter is stored as 3 after it.
TEST_F(XYSetupOptionsTest, LineThicknessWarnsOnColourType)
{
    modGeneral::iXYImageColorType = 3;
    open(1);
    script.answer(1, QStringLiteral("Note: The Line Thickness Grid Filter"));
    page()->RadioButtonGridLine3()->click();
    EXPECT_EQ(script.messages().back().code, 64);
    EXPECT_EQ(modSettingsXY::iXYGridFilter, 3);
    // Two breaks mean three paragraphs. QString::count also counts overlapping matches, so a run
    // of three carriage returns would give 2 as well.
    EXPECT_EQ(script.messages().back().text.count(kCR2), 2);
}

// Mid-line and speed 0 are each chosen twice, but each shows its message the first time alone. One
// answer is queued for each, and the total stays at two messages.
TEST_F(XYSetupOptionsTest, MidLineCautionAndTurboNoticeShowOnce)
{
    open(1);
    PanelXYSetupOptionsx* p = page();
    script.answer(1, QStringLiteral("Mid-Line Caution"));
    p->RadioButtonLineSide4()->click();
    EXPECT_EQ(modSettingsXY::iXYPointMethod, 3);
    // Leaving mid-line puts the point method back to 1, so the next click on the fourth button is
    // a real change and not a repeat. Speed 3 does the same for the second choice of speed 0.
    p->RadioButtonLineSide2()->click();
    EXPECT_EQ(modSettingsXY::iXYPointMethod, 1);
    EXPECT_EQ(modSettingsXY::iXYLineSide, 2);
    p->RadioButtonLineSide4()->click();
    script.answer(1, QStringLiteral("Turbo Mode"));
    p->RadioButtonXYSpeed0()->click();
    p->RadioButtonXYSpeed3()->click();
    p->RadioButtonXYSpeed0()->click();
    EXPECT_EQ(modSettingsXY::iXYSpeed, 0);
    EXPECT_EQ(script.messages().size(), 2u);
    EXPECT_EQ(modGeneral::iWarningTemp5, 1);
    EXPECT_EQ(modGeneral::iWarningTemp6, 1);
}

struct ColourCase {
    int image;         // colour type measured in the image
    int clicked;       // colour type button clicked
    int answer;        // answer to the message (0: none expected)
    const char* match; // text or title the message must show
    // Expected iXYColorType after the click, and also the number of the radio button that must
    // then be checked.
    int storedAfter;
    int requestAfter;  // conversion requested of the digitizing window
};

// Each row clicks one colour type on a fresh form. For image 2 and button 1, answer 6 stores 1 and
// requests conversion 1, while answer 7 stores 2 and requests 0. A stored type need not bring a
// request: image 2 with button 3 stores 3 after the message but requests 0.
TEST_F(XYSetupOptionsTest, ColourTypeQuestionsByImageType)
{
    const ColourCase cases[] = {
        {2, 1, 6, "The current image is a Grayscale image.", 1, 1},
        {2, 1, 7, "Convert to Black and White (Line Art) for digitizing?", 2, 0},
        {1, 2, 1, "This image cannot be converted to Grayscale.", 1, 0},
        {2, 3, 1, "This image cannot be converted to Color.", 3, 0},
        {0, 3, 6, "Color Type Unknown", 3, 3},
        {3, 2, 6, "Convert to Grayscale for digitizing?", 2, 2},
        {3, 2, 7, "The current image is a Color image.", 3, 0},
        {1, 4, 0, "", 4, 0},
    };
    for (const ColourCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.image) + " -> " + std::to_string(c.clicked));
        modGeneral::iXYImageColorType = c.image;
        // The first row leaves a request of 1, which would break the 0 expected by the second row.
        modGeneral::iXYImageColorTypeTemp = 0;
        modSettingsXY::iXYColorType = 1;
        open(1);
        auto button = [&](int n) {
            return page()->findChild<QRadioButton*>(QStringLiteral("RadioButtonColorType%1").arg(n));
        };
        // The filling disables what the image cannot offer; the rule is tested on its own here.
        button(c.clicked)->setEnabled(true);
        // An answer is queued just for rows that expect a message. One queued for the last row
        // would never be used and would fail the pending() check.
        if (c.answer)
            script.answer(c.answer, QString::fromLatin1(c.match));
        button(c.clicked)->click();
        EXPECT_EQ(modSettingsXY::iXYColorType, c.storedAfter);
        EXPECT_EQ(modGeneral::iXYImageColorTypeTemp, c.requestAfter);
        // The radio button shown is always the stored type.
        EXPECT_TRUE(button(c.storedAfter)->isChecked());
        // The range box belongs to grayscale, so it is enabled for stored type 2 and disabled for
        // the others.
        EXPECT_EQ(page()->TextBoxColorType()->isEnabled(), c.storedAfter == 2);
        EXPECT_EQ(script.pending(), 0);
        // The form is deleted so that the next row opens a new one from the globals set at the top
        // of the loop.
        delete formXYSetup::instance();
    }
    // The messages add up over the whole loop: eight rows, of which the last shows none.
    EXPECT_EQ(script.messages().size(), 7u);
}

// One radio button can write several settings, depending on the mode. The globals are not reset
// between the parts, just the form, so values carry over from one mode to the next.
TEST_F(XYSetupOptionsTest, ModeGroupsWriteTheirSettings)
{
    using namespace modSettingsXY;
    open(6);
    PanelXYSetupOptionsx* p = page();
    p->RadioButtonContourFollow3()->click();
    EXPECT_EQ(iXYCyclicMode, 3);
    EXPECT_EQ(iXYLineSide, 2);
    EXPECT_EQ(iXYLineDirection, 1);
    p->RadioButtonContourMethod2()->click();
    EXPECT_EQ(iXYDashedMethod, 2);
    EXPECT_TRUE(p->TextBoxContourMethod()->isEnabled());
    delete formXYSetup::instance();

    open(7);
    page()->RadioButtonRasterDirection3()->click();
    EXPECT_EQ(iXYLineDirection, 2);
    // The contour part had set the line side to 2, so a 1 here shows that it was written again and
    // not merely kept.
    EXPECT_EQ(iXYLineSide, 1);
    delete formXYSetup::instance();

    open(4);
    page()->RadioButtonBarType3()->click();
    EXPECT_EQ(iXYPointMethod, 2);
    EXPECT_EQ(iXYLineSide, 1);
    delete formXYSetup::instance();

    open(9);
    // The page has to be fetched again, because p still points into the form deleted after the
    // contour part.
    p = page();
    // Manual method 2 forces auto increments to 2 and locks the group. Going back to method 1
    // unlocks the group but keeps the 2, as the last checks show.
    p->RadioButtonManualMethod2()->click();
    EXPECT_EQ(iXYManualMethod, 2);
    EXPECT_EQ(iXYAutoIncrements, 2);
    EXPECT_TRUE(p->RadioButtonManualAutoX2()->isChecked());
    EXPECT_FALSE(p->GroupBoxManualAutoX()->isEnabled());
    EXPECT_FALSE(p->TextBoxManualMethod()->isEnabled());
    p->RadioButtonManualMethod3()->click();
    EXPECT_TRUE(p->TextBoxManualMethod()->isEnabled());
    p->RadioButtonManualMethod1()->click();
    EXPECT_TRUE(p->GroupBoxManualAutoX()->isEnabled());
    EXPECT_TRUE(p->RadioButtonManualAutoX2()->isChecked());
    EXPECT_EQ(iXYAutoIncrements, 2);
}

// ---- Default ----

TEST_F(XYSetupOptionsTest, DefaultCancelChangesNothing)
{
    // A scale type other than the default of 1, so that a reset despite the cancel would show.
    modSettingsXY::iXYScaleType = 4;
    open(1);
    script.answer(2, QStringLiteral("Default Options"));
    page()->ButtonXYSetupOptionsDefault()->click();
    EXPECT_EQ(script.messages().back().code, 33);
    EXPECT_EQ(modSettingsXY::iXYScaleType, 4);
}

// Every option set here starts away from its default, so each check proves a write: the grid range
// goes from 90 to 25 and the speed from 5 to 2. In mode 3 the cyclic options are reset too, while
// the multi-line and dashed options keep their 3 and 70.
TEST_F(XYSetupOptionsTest, DefaultRestoresGeneralAndModeOptions)
{
    using namespace modSettingsXY;
    iXYViewType = -1;
    iXYScaleType = 3;
    iXYGridFilter = 3;
    iXYGridFilterRange = 90;
    iXYGrayScaleRange = 60;
    iXYLineDirection = 2;
    iXYSpeed = 5;
    iXYMultiLine = 3;
    iXYCyclicMode = 4;
    iXYCyclicReverse = 2;
    iXYDashedVertWindow = 70;
    open(3);
    PanelXYSetupOptionsx* p = page();
    script.answer(1, QStringLiteral("Restore Default Options?"));
    p->ButtonXYSetupOptionsDefault()->click();
    EXPECT_EQ(iXYViewType, 1);
    EXPECT_EQ(iXYScaleType, 1);
    EXPECT_EQ(iXYGridFilter, 1);
    EXPECT_EQ(iXYGridFilterRange, 25);
    EXPECT_EQ(iXYGrayScaleRange, 25);
    EXPECT_EQ(iXYPointMethod, 1);
    EXPECT_EQ(iXYLineSide, 1);
    EXPECT_EQ(iXYLineDirection, 1);
    EXPECT_EQ(iXYLineAlgorithm, 1);
    EXPECT_EQ(iXYSpeed, 2);
    EXPECT_EQ(iXYCyclicMode, 1);
    EXPECT_EQ(iXYCyclicReverse, 1);
    EXPECT_EQ(iXYMultiLine, 3) << "another mode's option is left alone";
    EXPECT_EQ(iXYDashedVertWindow, 70);
    EXPECT_TRUE(p->RadioButtonCyclicFollow1()->isChecked());
    EXPECT_TRUE(p->RadioButtonCyclicReversal1()->isChecked());
    EXPECT_TRUE(p->RadioButtonLineAlgorithm1()->isChecked());
    // The page opened with filter 3, so Default has to lift its locks as well as store filter 1.
    EXPECT_TRUE(p->GroupBoxLineAlgorithm()->isEnabled());
    EXPECT_TRUE(p->RadioButtonLineSide4()->isEnabled());
    EXPECT_TRUE(p->RadioButtonXYSpeed2()->isChecked());
    // The box shows the restored 25 even though it is disabled, as filter None does not use a
    // range.
    EXPECT_EQ(p->TextBoxGridLine()->text(), QStringLiteral("25"));
    EXPECT_FALSE(p->TextBoxGridLine()->isEnabled());
    EXPECT_EQ(formXYSetup::instance()->iLocalExit, 0) << "the page stays open";
}

// Default goes further than a click on manual method 1: the click keeps the auto increments as
// they are, whereas Default also sets them back to 1 and frees their group.
TEST_F(XYSetupOptionsTest, DefaultInTabletModeFreesAutoIncrements)
{
    using namespace modSettingsXY;
    iXYManualMethod = 3;
    iXYManualSearchSize = 40;
    open(9);
    PanelXYSetupOptionsx* p = page();
    script.answer(1, QStringLiteral("Restore Default Options?"));
    p->ButtonXYSetupOptionsDefault()->click();
    EXPECT_EQ(iXYManualMethod, 1);
    EXPECT_EQ(iXYAutoIncrements, 1);
    EXPECT_EQ(iXYManualSearchSize, 25);
    EXPECT_EQ(p->TextBoxManualMethod()->text(), QStringLiteral("25"));
    EXPECT_FALSE(p->TextBoxManualMethod()->isEnabled());
    EXPECT_TRUE(p->GroupBoxManualAutoX()->isEnabled());
    EXPECT_TRUE(p->RadioButtonManualAutoX1()->isChecked());
}

// The default colour type is 1, so on a grayscale image Default asks a second question after its
// own. Answer 7 there keeps type 2 with its range box enabled, and answer 6 stores 1 and requests
// the conversion.
TEST_F(XYSetupOptionsTest, DefaultAsksToConvertAGrayscaleImage)
{
    modGeneral::iXYImageColorType = 2;
    open(1);
    // Opening the page has taken over the image's type. Without this start value the unchanged 2
    // after the first Default would prove nothing.
    ASSERT_EQ(modSettingsXY::iXYColorType, 2);
    script.answer(1, QStringLiteral("Restore Default Options?"));
    script.answer(7, QStringLiteral("Convert to Black and White (Line Art) for digitizing?"));
    page()->ButtonXYSetupOptionsDefault()->click();
    EXPECT_EQ(modSettingsXY::iXYColorType, 2);
    EXPECT_TRUE(page()->RadioButtonColorType2()->isChecked());
    EXPECT_TRUE(page()->TextBoxColorType()->isEnabled());

    script.answer(1, QStringLiteral("Restore Default Options?"));
    script.answer(6, QStringLiteral("Convert to Black and White (Line Art) for digitizing?"));
    page()->ButtonXYSetupOptionsDefault()->click();
    EXPECT_EQ(modSettingsXY::iXYColorType, 1);
    EXPECT_EQ(modGeneral::iXYImageColorTypeTemp, 1);
    EXPECT_FALSE(page()->TextBoxColorType()->isEnabled());
}

TEST_F(XYSetupOptionsTest, DefaultWithLineIntensityKeepsGrayscaleAndDropsTheFilter)
{
    modGeneral::iXYImageColorType = 2;
    modSettingsXY::iXYGridFilter = 2;
    open(1);
    ASSERT_EQ(modSettingsXY::iXYGridFilter, 2);
    script.answer(1, QStringLiteral("Restore Default Options?"));
    // The refusal shows that the colour type is handled while filter 2 is still set. The filter is
    // dropped to 1 after that, which is why the type stays 2 although the filter is gone.
    script.answer(1, QStringLiteral("Unable to change Color Type."));
    page()->ButtonXYSetupOptionsDefault()->click();
    EXPECT_EQ(modSettingsXY::iXYColorType, 2);
    EXPECT_EQ(modSettingsXY::iXYGridFilter, 1);
    // Then OK shows no filter conflict and closes.
    page()->ButtonXYSetupOptionsOK()->click();
    EXPECT_EQ(formXYSetup::instance()->iLocalExit, 1);
}
