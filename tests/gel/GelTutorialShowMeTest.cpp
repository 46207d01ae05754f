// Show Me on the sample gels: each box drawn by the demonstration pointer with its
// growing tutorial rectangle, then the sample's boxes; the refusal, the gel window
// closing in the middle of a box, and an error inside the drawing.
#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include "GelWindowFixture.h"
#include "common/modOther.h"
#include "common/modSettingsWarning.h"
#include "gel/GelSamples.h"
#include "startup/formFloating.h"
#include "support/TutorialWindow.h"
#include "widgets/Controls.h"

namespace {

class GelTutorialShowMeTest : public GelWindowTest {
protected:
    void SetUp() override
    {
        GelWindowTest::SetUp();
        closeTutorial();
        formFloating::iShowMePauseMs = 0;
    }
    void TearDown() override
    {
        formFloating::iShowMePauseMs = 10;
        closeTutorial();
        GelWindowTest::TearDown();
    }
    // The sample gel open with its tutorial at the drawing step.
    formGel* openSample(int sample)
    {
        formGel* w = openOn(QStringLiteral(ZIDEZOZ_SOURCE_DIR "/data/Sample Images/")
                            + QString::fromLatin1(gelsamples::kSamples[sample - 1].fileName));
        EXPECT_EQ(modOther::iGelDemoImage, sample);
        w->OpenTutorial();
        return w;
    }
    static void press(formFloating* t) { t->ButtonTutorialShowMe_MouseDown(t->ButtonTutorialShowMe(), 3, 3); }
    // Where the pointer stands on the main picture.
    static QPoint pointerAt(formGel* w)
    {
        return rootRect(w->Client(), w->ImageDemoMouseCursor()).topLeft()
               - rootRect(w->Client(), w->PictureBoxGelMain()).topLeft();
    }
    static GelShape* rectangle(formGel* w, int box)
    {
        GelShape* r[] = {w->RectangleShapeTutorial1(), w->RectangleShapeTutorial2(), w->RectangleShapeTutorial3(),
                         w->RectangleShapeTutorial4()};
        return r[box - 1];
    }
};

} // namespace

// The drawing itself: the pointer ends on the far corner and is hidden, the rectangle
// stays at the box's full size beside the earlier ones, the gel's boxes are untouched.
TEST_F(GelTutorialShowMeTest, EachBoxGrowsBehindThePointerAndStays)
{
    formGel* w = openSample(1);
    formFloating* t = formFloating::instance();
    const int boxes = modGel::iGelNum;
    struct Corners {
        int l, t, r, b;
    };
    const Corners drawn[] = {{13, 16, 161, 552}, {100, 20, 140, 60}};
    for (int box = 1; box <= 2; ++box) {
        const Corners& c = drawn[box - 1];
        t->iTutorialBeginX = c.l, t->iTutorialBeginY = c.t, t->iTutorialEndX = c.r, t->iTutorialEndY = c.b;
        t->MoveSetupIconActionGel(box);
        EXPECT_EQ(pointerAt(w), QPoint(c.r, c.b)) << box;
        EXPECT_TRUE(w->ImageDemoMouseCursor()->isHidden()) << box;
        EXPECT_EQ(w->ControlFront.data(), w->ImageDemoMouseCursor());
        EXPECT_TRUE(rectangle(w, box)->visible);
        EXPECT_EQ(rectangle(w, box)->rect(), QRect(c.l, c.t, c.r - c.l, c.b - c.t)) << box;
    }
    EXPECT_TRUE(rectangle(w, 1)->visible);
    EXPECT_FALSE(rectangle(w, 3)->visible);
    EXPECT_EQ(modGel::iGelNum, boxes);
    EXPECT_EQ(script.messages().size(), 0u);

    // Midway, the rectangle reaches from the start corner to the pointer.
    formFloating::iShowMePauseMs = 2;
    t->iTutorialBeginX = 30, t->iTutorialBeginY = 40, t->iTutorialEndX = 230, t->iTutorialEndY = 140;
    QPoint seen;
    QRect grown;
    bool shown = false;
    QTimer::singleShot(40, w, [&] {
        seen = pointerAt(w);
        grown = rectangle(w, 3)->rect();
        shown = !w->ImageDemoMouseCursor()->isHidden();
    });
    t->MoveSetupIconActionGel(3);
    ASSERT_TRUE(shown);
    EXPECT_GT(seen.x(), 30);
    EXPECT_LT(seen.x(), 230);
    EXPECT_EQ(grown, QRect(QPoint(30, 40), QSize(seen.x() - 30, seen.y() - 40)));
}

// One press on each sample: the boxes drawn one by one, then the sample's own boxes in
// place, no rectangle or pointer left, the tutorial back at the drawing step.
TEST_F(GelTutorialShowMeTest, ShowMeDrawsTheBoxesThenPlacesTheSamplesBoxes)
{
    for (int sample = 1; sample <= 3; ++sample) {
        SCOPED_TRACE(sample);
        formGel* w = openSample(sample);
        formFloating* t = formFloating::instance();
        ASSERT_FALSE(t->ButtonTutorialShowMe()->isHidden());
        const bool analyzeOn = w->ButtonGelAnalyze()->isEnabled();
        press(t);
        EXPECT_EQ(script.messages().size(), 0u);
        const gelsamples::Sample& s = gelsamples::kSamples[sample - 1];
        ASSERT_EQ(modGel::iGelNum, s.boxCount);
        EXPECT_EQ(modGel::iGelBoxLeft[1], s.boxes[0].left);
        EXPECT_EQ(modGel::iGelBoxBottom[s.boxCount], s.boxes[s.boxCount - 1].bottom);
        for (int box = 1; box <= 4; ++box)
            EXPECT_FALSE(rectangle(w, box)->visible) << box;
        EXPECT_TRUE(w->ImageDemoMouseCursor()->isHidden());
        EXPECT_EQ(w->ControlFront.data(), w->ImageDemoMouseCursor());
        EXPECT_EQ(t->cTutorialAction, QStringLiteral("GelMainMessage"));
        // Two or more boxes: Show Me is no longer offered.
        EXPECT_TRUE(t->ButtonTutorialShowMe()->isHidden());
        EXPECT_TRUE(t->ButtonTutorialShowMe()->isEnabled());
        EXPECT_EQ(w->ButtonGelAnalyze()->isEnabled(), analyzeOn);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        w->iLocalExit = 1;
        w->close();
        ASSERT_TRUE(waitGone());
        closeTutorial();
    }
}

// Changed settings: the refusal once for the whole press, nothing drawn, and the user's
// own box kept, since the sample's boxes would replace it.
TEST_F(GelTutorialShowMeTest, ChangedSettingsAreRefusedOnceAndTheUsersBoxStays)
{
    formGel* w = openSample(2);
    formFloating* t = formFloating::instance();
    makeBox(w, 20, 30, 120, 90);
    modGel::iGelDrawMethod = 2;
    script.answer(1, QStringLiteral("Show Me"));
    press(t);
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0].text,
              QStringLiteral("The Gel Analysis Mode or Settings for this Sample Gel Image have been changed from the "
                             "default values. Therefore, the Show Me feature will not automatically draw the analysis "
                             "Boxes.")
                  + QChar(13) + QChar(13) + QStringLiteral("However, you can use your Mouse to draw the Boxes."));
    EXPECT_EQ(script.messages()[0].code, 64);
    EXPECT_EQ(modGel::iGelNum, 1);
    EXPECT_EQ(modGel::iGelBoxLeft[1], 20);
    for (int box = 1; box <= 4; ++box)
        EXPECT_FALSE(rectangle(w, box)->visible) << box;
    EXPECT_EQ(t->cTutorialAction, QStringLiteral("GelMainMessage"));
    EXPECT_TRUE(t->ButtonTutorialShowMe()->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The gel window closes while a box is drawn: the drawing ends, no gel window is opened
// in its place, nothing is asked, and the pointer comes back.
TEST_F(GelTutorialShowMeTest, ClosingTheGelWindowMidBoxEndsTheDrawing)
{
    formGel* w = openSample(1);
    formFloating* t = formFloating::instance();
    formFloating::iShowMePauseMs = 1;
    QTimer::singleShot(30, w, [w] { w->CloseFormGel(); });
    press(t);
    ASSERT_TRUE(waitGone());
    EXPECT_FALSE(formGel::exists());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(script.messages().size(), 0u);
}

// An error inside the drawing is reported under the tutorial; Cancel closes the tutorial
// and leaves the gel window open.
TEST_F(GelTutorialShowMeTest, ErrorInTheDrawingIsReportedAndCancelClosesTheTutorial)
{
    formGel* w = openSample(3);
    formFloating* t = formFloating::instance();
    QPointer<formFloating> tutorial(t);
    script.answer(2);
    t->MoveSetupIconActionGel(5);
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(modGeneral::cLocation, QStringLiteral("formTutorial: MoveSetupIconAction"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(!tutorial || !tutorial->isVisible());
    EXPECT_TRUE(formGel::exists());
    EXPECT_EQ(w->iLocalExit, 0);
}

// End to end on the segments sample: Show Me draws the four boxes over the row of bright
// bands, and Analyze measures them in the proportions the sample was drawn with
// (190, 150, 205, 170 over one band shape: shares 26.6, 21.0, 28.7 and 23.8 %).
TEST_F(GelTutorialShowMeTest, ShowMeThenAnalyzeMeasuresTheSegmentsSampleBands)
{
    formGel* w = openSample(2);
    press(formFloating::instance());
    ASSERT_EQ(modGel::iGelNum, 4);
    ASSERT_EQ(modGel::iGelBackCorrection, 2);
    modSettingsWarning::iWarningPerm3 = 1;
    WaitDriver d;
    d.steps.push_back([](formGel* w) { drawRegion(w, QRect(QPoint(4, 4), QPoint(30, 30))); });
    script.answer(1, QStringLiteral("The average measured Background value"));
    w->DSSetBackgroundRegions();
    w->ButtonGelAnalyze()->click();
    ASSERT_EQ(modGel::iGelProgressFlag, 30);
    const double drawn[] = {190, 150, 205, 170};
    double sum = 0, drawnSum = 0;
    for (int i = 1; i <= 4; ++i) {
        sum += modGel::sSegPixelTotalAdj[i];
        drawnSum += drawn[i - 1];
    }
    ASSERT_GT(sum, 0);
    for (int i = 1; i <= 4; ++i)
        EXPECT_NEAR(modGel::sSegPixelTotalAdj[i] / sum, drawn[i - 1] / drawnSum, 0.005) << i;
    EXPECT_EQ(script.pending(), 0);
}
