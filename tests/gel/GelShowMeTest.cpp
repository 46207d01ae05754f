// The drawing stage's entry (notices, reload of the previous boxes) and the sample gels'
// Show Me: the generated sample images under the boxes the tables place, and the
// tutorial window beside the gel window.
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <gtest/gtest.h>

#include "GelWindowFixture.h"
#include "common/modOther.h"
#include "startup/TutorialPlacement.h"
#include "widgets/Controls.h"
#include "gel/GelSamples.h"
#include "startup/formFloating.h"
#include "support/TutorialWindow.h"

namespace {

// Index i counts from 0, whereas iGelDemoImage counts the same samples from 1, so samplePath(2)
// opens sample 3. The source directory is joined to the path at compile time, so the images are
// found whatever directory the test runs in.
QString samplePath(int i)
{
    return QStringLiteral(ZIDEZOZ_SOURCE_DIR "/data/Sample Images/")
           + QString::fromLatin1(gelsamples::kSamples[i].fileName);
}

// The raw gray level at an image point.
int level(const formGel* w, int x, int y)
{
    // Only the red channel is read, which is enough on a gray image where all three are equal. The
    // cast takes each pixel as a 32-bit QRgb, so bmpGetPixel must hold 32 bits a pixel and the
    // point must lie inside the image.
    return qRed(reinterpret_cast<const QRgb*>(w->bmpGetPixel.constScanLine(y))[x]);
}

// Adds to the gel window fixture the kept copy of earlier boxes, held in the iTemp... globals of
// modGel, and closes the tutorial at both ends of every test so that none carries over into the
// next.
class GelShowMeTest : public GelWindowTest {
protected:
    void SetUp() override
    {
        GelWindowTest::SetUp();
        closeTutorial();
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the tutorial goes first, while what the base fixture set up is
        // still there.
        closeTutorial();
        GelWindowTest::TearDown();
    }

    // A plain gel opened with no background step, ready for DSDigSet.
    formGel* openPlain()
    {
        formGel* w = openGel(gelimages::gel(299, 250, QColor(230, 230, 230)));
        // Set after openGel, so this value stands whatever opening the window left there.
        modGel::iGelBackCorrection = 1;
        return w;
    }

    // Fills one slot of the kept copy and nothing else: the caller must also set bLoadPrevSegs,
    // iTempGelNum and iTempGelScanMode, as keepTwo does. A column above 0 marks the box as a
    // clone, so column 2, row 1 sets bTempSegName, while the default 0 leaves a plain box.
    static void keepBox(int i, const QString& name, int l, int t, int r, int b, int col = 0, int row = 0)
    {
        modGel::cTempSegName[i] = name;
        modGel::bTempSegName[i] = col > 0;
        modGel::iTempGelBoxLeft[i] = l;
        modGel::iTempGelBoxTop[i] = t;
        modGel::iTempGelBoxRight[i] = r;
        modGel::iTempGelBoxBottom[i] = b;
        modGel::iTempGelBoxCloneColumn[i] = col;
        modGel::iTempGelBoxCloneRow[i] = row;
    }

    // The flag, the count and the mode must be reset as well as the slots. Slots 1 and 2 are those
    // keepTwo fills; 2001 lies far past the count and must read empty too.
    static void expectCopyGone()
    {
        EXPECT_FALSE(modGel::bLoadPrevSegs);
        EXPECT_EQ(modGel::iTempGelNum, 0);
        EXPECT_EQ(modGel::iTempGelScanMode, 0);
        for (int i : {1, 2, 2001}) {
            EXPECT_TRUE(modGel::cTempSegName[i].isEmpty());
            EXPECT_FALSE(modGel::bTempSegName[i]);
            EXPECT_EQ(modGel::iTempGelBoxLeft[i], 0);
            EXPECT_EQ(modGel::iTempGelBoxBottom[i], 0);
            EXPECT_EQ(modGel::iTempGelBoxCloneRow[i], 0);
        }
    }
};

} // namespace

// Each value DSDigSet would write is first set to one it would not choose (the text "kept",
// selector 4, the title "title"), so a single write in the wrong stage shows up.
TEST_F(GelShowMeTest, EntryOutsideTheDrawingStageOrWhileClosingChangesNothing)
{
    formGel* w = openPlain();
    for (int stage : {10, 20, 30}) {
        modGel::iGelProgressFlag = stage;
        w->LabelGelMessageMain()->setText(QStringLiteral("kept"));
        w->iMessageMainHelpFlag = 4;
        w->setWindowTitle(QStringLiteral("title"));
        w->DSDigSet();
        EXPECT_EQ(w->LabelGelMessageMain()->text(), QStringLiteral("kept"));
        EXPECT_EQ(w->iMessageMainHelpFlag, 4);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("title"));
    }
    modGel::iGelProgressFlag = 0;
    // The stage is back at 0 here, so iLocalExit alone has to hold DSDigSet back. It is cleared
    // again afterwards, or the next call would do nothing either.
    w->iLocalExit = 1;
    w->DSDigSet();
    EXPECT_EQ(w->LabelGelMessageMain()->text(), QStringLiteral("kept"));
    w->iLocalExit = 0;

    // In the drawing stage: the prompt, the help selector, the title, the menus, the gray strip.
    w->MenuUpdateEnabled(QStringLiteral("mnuGelOptions.Enabled = False"));
    // mnuGelOptions was switched off just before, so finding it enabled below proves that this
    // call switched it on.
    w->DSDigSet();
    EXPECT_EQ(w->LabelGelMessageMain()->text(), w->cGelDrawSegBoxMessage);
    EXPECT_EQ(w->iMessageMainHelpFlag, 1);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("ZIDEZOZ gel - Segment Analysis (Positive) | gel.png | Draw Segments"));
    EXPECT_TRUE(w->MenuEnabled(QStringLiteral("mnuGelOptions")));
    EXPECT_EQ(w->PanelGelStatusBkg()->fill(), QColor(191, 191, 191));
    EXPECT_EQ(script.pending(), 0);
}

TEST_F(GelShowMeTest, StretchToFitNoticeOnlyForFarRatiosAndOncePerRun)
{
    formGel* w = openPlain();
    struct Case {
        int view, panelW, panelH, imageW, imageH;
        bool notice;
    };
    // r is the panel's width/height ratio over the image's: 603/400 = 1.5075 over 300/400 = 0.75
    // gives 2.01. Both limits, 0.5 and 2.0, still count as near enough. The last two rows have
    // ratios of 0.3 and 2.01, so only their view type keeps the notice away.
    const Case cases[] = {
        {-1, 600, 400, 600, 200, false},   // r = 0.5 exactly
        {-1, 600, 400, 300, 400, false},   // r = 2.0 exactly
        {-1, 603, 400, 300, 400, true},    // r = 2.01
        {-1, 600, 400, 1000, 200, true},   // r = 0.3
        {1, 600, 400, 1000, 200, false},   // fitted view: never
        {4, 603, 400, 300, 400, false},    // zoomed view: never
    };
    for (const Case& c : cases) {
        // Cleared for every case, because a notice shown in one case sets it to 1 and would
        // silence the cases after it.
        modGeneral::iWarningTemp16 = 0;
        modSettingsGel::iGelViewType = c.view;
        // An answer is queued only where a notice is due, so the check that none is pending also
        // shows that the expected notice took its answer.
        if (c.notice)
            script.answer(1, QStringLiteral("Main Image View"));
        modGeneral::iPanelWidth = c.panelW, modGeneral::iPanelHeight = c.panelH;
        modGeneral::iImageWidth = c.imageW, modGeneral::iImageHeight = c.imageH;
        const size_t before = script.messages().size();
        w->DSDigSet();
        EXPECT_EQ(script.messages().size() - before, c.notice ? 1u : 0u) << c.panelW << " " << c.imageW;
        EXPECT_EQ(modGeneral::iWarningTemp16, c.notice ? 1 : 0);
        EXPECT_EQ(script.pending(), 0);
    }
    // The last message is the one from the 1000 x 200 case, since the two cases after it give no
    // notice.
    EXPECT_TRUE(script.messages().back().text.startsWith(
        QStringLiteral("The current Main Image View setting is Stretch to Fit.") + QChar(13) + QChar(13)
        + QStringLiteral("The Width/Height ratio")));
    EXPECT_EQ(script.messages().back().code, 64);
    // Shown once per run, whatever the answer: a second distorted entry asks nothing.
    modGeneral::iWarningTemp16 = 0;
    // The same distorted shape as in the table, r = 1.5 / 5 = 0.3. The first entry shows the
    // notice and the count is taken after it, so only a repeat in the second entry could change
    // that count.
    modSettingsGel::iGelViewType = -1;
    modGeneral::iPanelWidth = 600, modGeneral::iPanelHeight = 400;
    modGeneral::iImageWidth = 1000, modGeneral::iImageHeight = 200;
    script.answer(1, QStringLiteral("Main Image View"));
    w->DSDigSet();
    const size_t before = script.messages().size();
    w->DSDigSet();
    EXPECT_EQ(script.messages().size(), before);
    EXPECT_EQ(script.pending(), 0);
}

TEST_F(GelShowMeTest, PreviousPositionsAreOfferedOnceAndReloadedOnYes)
{
    formGel* w = openPlain();
    // The dialog's expected title and question below both carry this word.
    modGel::cGelModeText1 = QStringLiteral("Segment");
    // Has to be called again before every round, because DSDigSet discards the copy whatever the
    // answer. The stored mode is the window's current one, so the copy qualifies for the offer.
    // Box 1 is plain and box 2 is a clone at column 2, row 1.
    auto keepTwo = [] {
        modGel::bLoadPrevSegs = true;
        modGel::iTempGelNum = 2;
        modGel::iTempGelScanMode = modSettingsGel::iGelScanMode;
        keepBox(1, QStringLiteral("1"), 10, 20, 60, 90);
        keepBox(2, QStringLiteral("2\u00B71"), 100, 30, 150, 100, 2, 1);
    };

    // Yes: both boxes come back with names, clone places, shapes and grid rows.
    keepTwo();
    script.answer(6, QStringLiteral("Load Segment Positions"));
    w->DSDigSet();
    const auto& m = script.messages().back();
    EXPECT_EQ(m.text, QStringLiteral("This Image contains previously defined Segment positions.") + QChar(13) + QChar(13)
                          + QStringLiteral("Do you want to Load these Segment Positions?"));
    EXPECT_EQ(m.code, 36);
    EXPECT_EQ(modGel::iGelNum, 2);
    EXPECT_EQ(modGel::iGelBoxLeft[2], 100);
    EXPECT_EQ(modGel::iGelBoxBottom[2], 100);
    EXPECT_EQ(modGel::cSegName[2], QStringLiteral("2\u00B71"));
    EXPECT_TRUE(modGel::bSegName[2]);
    EXPECT_EQ(modGel::iGelBoxCloneColumn[2], 2);
    EXPECT_EQ(modGel::iGelBoxCloneRow[2], 1);
    EXPECT_EQ(w->GridGelSetup()->rowCount(), 2);
    EXPECT_TRUE(w->RectangleShapeSegBox[2].visible);
    EXPECT_EQ(w->LabelSegBox[2].text, QStringLiteral("2\u00B71"));
    EXPECT_FALSE(w->bSkipMouse);
    EXPECT_TRUE(w->MenuEnabled(QStringLiteral("mnuGelExit")));
    expectCopyGone();
    // The copy is gone: a later entry offers nothing.
    w->DSDigSet();
    EXPECT_EQ(script.pending(), 0);

    // No: nothing reloaded, the copy discarded all the same.
    modGeneral::bSkipSub = true;
    // The two boxes loaded by the first answer are removed here, so a count of 0 after No means
    // that nothing was loaded again.
    w->mnuGelDeleteAllSegmentsMethod();
    keepTwo();
    script.answer(7, QStringLiteral("Load Segment Positions"));
    w->DSDigSet();
    EXPECT_EQ(modGel::iGelNum, 0);
    expectCopyGone();

    // A copy of another analysis mode, or of another image, is not offered and is discarded.
    for (bool otherMode : {true, false}) {
        keepTwo();
        // The first round differs from a valid copy only in its mode, the second only in its flag.
        // In both, the boxes and the count are still filled in, so expectCopyGone shows that a
        // copy is wiped even when it is not offered.
        if (otherMode)
            modGel::iTempGelScanMode = 1;
        else
            modGel::bLoadPrevSegs = false;
        const size_t before = script.messages().size();
        w->DSDigSet();
        EXPECT_EQ(script.messages().size(), before);
        EXPECT_EQ(modGel::iGelNum, 0);
        expectCopyGone();
    }
    EXPECT_EQ(script.pending(), 0);
}

TEST_F(GelShowMeTest, ShowMePlacesTheTableBoxesOnTheBandsOfEachGeneratedSample)
{
    // Indexed from 0 like kSamples, while the scan mode and iGelDemoImage for the same sample are
    // s + 1.
    const char* words[] = {"Lane", "Segment", "Segment"};
    for (int s = 0; s < 3; ++s) {
        const gelsamples::Sample& sample = gelsamples::kSamples[s];
        SCOPED_TRACE(sample.fileName);
        // Every sample gets a window of its own; the end of the loop closes it and waits until it
        // has gone.
        formGel* w = openOn(samplePath(s));
        // Each opening passes both of its own setup pages and stays open.
        ASSERT_EQ(modGeneral::iCancelFlag, 0);
        ASSERT_TRUE(formGel::exists());
        ASSERT_EQ(modOther::iGelDemoImage, s + 1);
        EXPECT_EQ(modSettingsGel::iGelScanMode, s + 1);
        EXPECT_EQ(modGeneral::iImageWidth, sample.width);
        EXPECT_EQ(modGeneral::iImageHeight, sample.height);
        // A box of the user's and ACGT mode on: Show Me replaces and switches off without asking for the box.
        modGeneral::imVX = 3, modGeneral::imVY = 3;
        w->CreateNewSegBox(1, 0, 0, 0, 0);
        modSettingsGel::iGelSequenceMode = 2;
        modSettingsGel::iGelColorMode = 3;
        script.answer(1, QStringLiteral("Show Me"));
        w->DSShowMeAll();
        EXPECT_EQ(script.messages().back().text,
                  QStringLiteral("The Show Me feature will automatically place the ") + QString::fromLatin1(words[s])
                      + QStringLiteral(" boxes on the sample image.") + QChar(13) + QChar(13)
                      + QStringLiteral("Using the Show Me feature will turn Off the ACGT Sequence Mode."));
        EXPECT_EQ(script.messages().back().code, 65);
        EXPECT_EQ(script.pending(), 0);
        EXPECT_EQ(modSettingsGel::iGelColorMode, 2);
        EXPECT_EQ(modSettingsGel::iGelSequenceMode, 1);
        EXPECT_EQ(modGel::iGelDrawMethod, sample.drawMethod);
        EXPECT_EQ(modGel::iGelProgressFlag, 0);
        // The user's box was there before Show Me, so if it had been kept the count would be
        // boxCount + 1.
        ASSERT_EQ(modGel::iGelNum, sample.boxCount);
        EXPECT_EQ(w->GridGelSetup()->rowCount(), sample.boxCount);
        EXPECT_FALSE(w->bSkipMouse);

        // One point near the bottom left corner stands for plain gel, and the levels below are
        // judged by their distance from it. The distance is absolute, so bands may be darker or
        // lighter than the gel.
        const int bg = level(w, 1, sample.height - 2);
        for (int i = 1; i <= sample.boxCount; ++i) {
            const gelsamples::Box& b = sample.boxes[i - 1];
            EXPECT_EQ(modGel::iGelBoxLeft[i], b.left) << i;
            EXPECT_EQ(modGel::iGelBoxTop[i], b.top) << i;
            EXPECT_EQ(modGel::iGelBoxRight[i], b.right) << i;
            EXPECT_EQ(modGel::iGelBoxBottom[i], b.bottom) << i;
            EXPECT_TRUE(w->RectangleShapeSegBox[size_t(i)].visible) << i;
            // A band or dot inside the box, and plain gel along its outline.
            int inside = 0, edge = 0;
            // Both far edges are included, as a box's right and bottom are its last pixels. A
            // pixel 60 levels from the background passes as a band inside the box, but on the
            // outline it would exceed 25 and show that the box cuts through the band.
            for (int y = b.top; y <= b.bottom; ++y)
                for (int x = b.left; x <= b.right; ++x) {
                    const int d = std::abs(level(w, x, y) - bg);
                    inside = std::max(inside, d);
                    if (x == b.left || x == b.right || y == b.top || y == b.bottom)
                        edge = std::max(edge, d);
                }
            EXPECT_GE(inside, 50) << "box " << i;
            EXPECT_LE(edge, 25) << "box " << i;
        }
        // Only the third sample has clones: box 9 is named for column 5, row 2. The points checked
        // for emptiness lie on a grid with steps of 106 across and 108 down, as 473 - 367 = 106
        // and 283 - 175 = 108.
        if (s == 2) {
            EXPECT_EQ(modGel::cSegName[9], QStringLiteral("5\u00B72"));
            EXPECT_TRUE(modGel::bSegName[9]);
            EXPECT_EQ(modGel::iGelBoxCloneColumn[9], 5);
            EXPECT_EQ(modGel::iGelBoxCloneRow[9], 2);
            EXPECT_EQ(modGel::iGelBoxLeft[9], 434);
            EXPECT_EQ(modGel::iGelBoxTop[9], 135);
            EXPECT_TRUE(w->OvalShapeSegBox[9].visible);
            // The empty grid places hold no dot.
            for (QPoint empty : {QPoint(367, 175), QPoint(155, 283), QPoint(367, 283), QPoint(367, 391), QPoint(473, 391)})
                EXPECT_LE(std::abs(level(w, empty.x(), empty.y()) - bg), 15) << empty.x() << "," << empty.y();
        } else {
            EXPECT_EQ(modGel::cSegName[4], QStringLiteral("4"));
            EXPECT_FALSE(modGel::bSegName[4]);
            EXPECT_EQ(modGel::iGelBoxCloneColumn[4], 0);
        }
        // With this flag set DSDigSet does nothing, so the drawing stage cannot be entered again
        // while the window closes.
        w->iLocalExit = 1;
        w->close();
        // The next round must not start while this window exists, so a failure here ends the test.
        ASSERT_TRUE(waitGone());
    }
}

TEST_F(GelShowMeTest, ShowMeRefusesOtherImagesAndCancelChangesNothing)
{
    formGel* w = openPlain();
    modGeneral::imVX = 3, modGeneral::imVY = 3;
    w->CreateNewSegBox(1, 0, 0, 0, 0);
    modSettingsGel::iGelColorMode = 3;
    script.answer(1, QStringLiteral("Show Me"));
    w->DSShowMeAll();
    EXPECT_EQ(script.messages().back().text, QStringLiteral("This image does not contain Show Me values."));
    EXPECT_EQ(script.messages().back().code, 64);
    // The user's box and the colour mode survive the refusal, whereas a Show Me that goes ahead
    // replaces the boxes and sets the colour mode to 2.
    EXPECT_EQ(modGel::iGelNum, 1);
    EXPECT_EQ(modSettingsGel::iGelColorMode, 3);

    // Set by hand, this makes the plain image count as a sample, so Show Me gets past its refusal
    // and asks its question. Answer 2 cancels it.
    modOther::iGelDemoImage = 2;
    modSettingsGel::iGelSequenceMode = 2;
    script.answer(2, QStringLiteral("Show Me"));
    w->DSShowMeAll();
    EXPECT_EQ(modGel::iGelNum, 1);
    EXPECT_EQ(modSettingsGel::iGelColorMode, 3);
    EXPECT_EQ(modSettingsGel::iGelSequenceMode, 2);
    EXPECT_EQ(script.pending(), 0);
}

TEST_F(GelShowMeTest, TutorialStandsBesideTheGelWindow)
{
    // The placement rule: 3 points right of the window, middles level, pulled in from the
    // screen's right and bottom edges.
    struct Case {
        tutorial::Rect gel;
        int screenW, screenH, left, top;
    };
    // For a 300 x 200 tutorial the first row gives left = 100 + 600 + 3 = 703 and top = 50 + 400/2
    // - 200/2 = 150. In the third row 753 + 300 passes 1000, so left becomes 1000 - 300 = 700. In
    // the last row 500 + 200 - 100 = 600, and 600 + 200 just reaches the bottom edge at 800.
    const Case cases[] = {
        {{100, 50, 600, 400}, 1280, 800, 703, 150},
        {{100, 50, 600, 400}, 1000, 800, 700, 150},  // 703 + 300 passes 1000: pulled to 700
        {{100, 50, 650, 400}, 1000, 800, 700, 150},
        {{100, 500, 600, 400}, 1280, 800, 703, 600},  // bottom edge
    };
    for (const Case& c : cases) {
        const tutorial::Rect at = tutorial::TutorialPlacement(c.gel, 300, 200, c.screenW, c.screenH);
        EXPECT_EQ(at.left, c.left) << c.screenW << " " << c.gel.width;
        EXPECT_EQ(at.top, c.top) << c.gel.top;
    }

    // On a sample gel the window shows its tutorial beside itself and keeps it there.
    formGel* w = openOn(samplePath(0));
    ASSERT_EQ(modOther::iGelDemoImage, 1);
    w->OpenTutorial();
    ASSERT_TRUE(w->formTutorial);
    EXPECT_TRUE(w->bTutorialFlag);
    QWidget* tutorial = w->formTutorial;
    EXPECT_TRUE(tutorial->isVisible());
    EXPECT_EQ(tutorial->windowTitle(), QStringLiteral("Demo Gel Tutorial"));
    EXPECT_EQ(w->tutorialSteps.last(), QStringLiteral("GelMainMessage"));
    // Works from the gel window's bounds at the moment of the call, so after SetBounds it gives
    // the new place and the tutorial must have followed.
    auto expected = [&] {
        const tutorial::Rect gel{w->Left(), w->Top(), w->Width(), w->Height()};
        const tutorial::Rect at = tutorial::TutorialPlacement(gel, tutorial->width(), tutorial->height(),
                                                            tutorial::ScreenAreaOf(gel));
        return QPoint(at.left, at.top);
    };
    EXPECT_EQ(tutorial->pos(), expected());
    w->SetBounds(10, 20, 820, 640);
    // Called directly, so the check does not depend on when the window system reports the move.
    w->Event_Moved();
    EXPECT_EQ(tutorial->pos(), expected());
    // Closing the gel window closes its tutorial.
    QPointer<QWidget> kept = tutorial;
    w->CloseFormGel();
    // The QPointer turns null if the tutorial is deleted, so either deleting or hiding it passes,
    // and a deleted widget is never touched.
    EXPECT_TRUE(!kept || !kept->isVisible());
    ASSERT_TRUE(waitGone());
}

TEST_F(GelShowMeTest, TutorialShowMeAllPlacesTheBoxesWithoutAsking)
{
    formGel* w = openOn(samplePath(2));
    ASSERT_EQ(modOther::iGelDemoImage, 3);
    w->OpenTutorial();
    formFloating* tutorial = formFloating::instance();
    // The gel window's tutorial is the single formFloating instance, so what is done to it below
    // acts on the window the user would see.
    ASSERT_EQ(tutorial, w->formTutorial.data());
    EXPECT_EQ(tutorial->cTutorialType, QStringLiteral("Gel"));
    // The first step: Show Me offered (no boxes yet), Show Me All never on a sample gel.
    EXPECT_EQ(tutorial->cTutorialAction, QStringLiteral("GelMainMessage"));
    // isHidden looks at the button's own state, where isVisible would also depend on its parents
    // being shown.
    EXPECT_FALSE(tutorial->ButtonTutorialShowMe()->isHidden());
    EXPECT_TRUE(tutorial->ButtonTutorialShowMeAll()->isHidden());
    EXPECT_TRUE(tutorial->LabelDemoTutorial()->text().endsWith(QStringLiteral("(Click Show Me Button for Tutorial Action)")));

    // The tutorial's own press: no question while it is visible.
    EXPECT_FALSE(tutorial->ButtonTutorialShowMeAll_MouseDown(tutorial->ButtonTutorialShowMeAll(), 5, 5));
    // No answer was queued for this press, and the message list must still be empty.
    EXPECT_EQ(script.messages().size(), 0u);
    EXPECT_EQ(modGel::iGelNum, 15);
    EXPECT_EQ(modGel::cSegName[9], QStringLiteral("5\u00B72"));
    // Fifteen boxes: Show Me is no longer offered.
    EXPECT_TRUE(tutorial->ButtonTutorialShowMe()->isHidden());
    EXPECT_TRUE(tutorial->ButtonTutorialShowMeAll()->isHidden());
    EXPECT_TRUE(modGeneral::cMessage.isEmpty());

    // Show Me in a mode other than the sample's own is not offered either.
    modGeneral::bSkipSub = true;
    // With the boxes gone and the mode still the sample's own, Show Me comes back. That leaves the
    // change of mode below as the only reason for it to disappear again.
    w->mnuGelDeleteAllSegmentsMethod();
    tutorial->TestButtonShowMeGel();
    EXPECT_FALSE(tutorial->ButtonTutorialShowMe()->isHidden());
    modSettingsGel::iGelScanMode = 2;
    // The buttons are worked out again only when asked here, since setting the global mode by
    // itself does not touch them.
    tutorial->TestButtonShowMeGel();
    EXPECT_TRUE(tutorial->ButtonTutorialShowMe()->isHidden());
    EXPECT_EQ(script.pending(), 0);
}
