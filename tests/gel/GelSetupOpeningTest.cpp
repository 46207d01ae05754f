// The gel window's opening through its two setup pages: Cancel on either closes it, OK on
// both leaves the settings that the analysis reads.
#include "GelWindowFixture.h"
#include "gel/setup/PanelGelSetupModex.h"
#include "gel/setup/PanelGelSetupOptionsx.h"

namespace {

class GelSetupOpeningTest : public GelWindowTest {
protected:
    // The base class sets up the window first. Only then is the standing reply for formGelSetup
    // dropped, so that the handlers each test queues with onSetup are the ones that meet the
    // pages.
    void SetUp() override
    {
        GelWindowTest::SetUp();
        script.dropStandingModal(QStringLiteral("formGelSetup"));  // these tests answer the pages
        modGeneral::iStartup = 1;  // the main window has finished starting
    }
};

} // namespace

TEST_F(GelSetupOpeningTest, CancelOnEitherPageClosesTheGelWindow)
{
    // 1 cancels on the mode page. 2 accepts the mode page and cancels on the options page behind
    // it, so both ways out of the opening are walked.
    for (int cancelled : {1, 2}) {
        SCOPED_TRACE(cancelled);
        script.openFile(save(plainGel(), QStringLiteral("gel.png")));
        onSetup("GelSetupMode", [cancelled](formGelSetup* w) {
            PanelGelSetupModex* p = w->PanelGelSetupMode();
            if (cancelled == 1)
                p->ButtonGelSetupModeCancel_MouseDown(p->ButtonGelSetupModeCancel(), 1, 1);
            else
                p->ButtonGelSetupModeOK_MouseDown(p->ButtonGelSetupModeOK(), 1, 1);
        });
        if (cancelled == 2)
            onSetup("GelSetupOptions", [](formGelSetup* w) { w->PanelGelSetupOptions()->ButtonGelSetupOptionsCancel()->click(); });
        // The pages are answered while instance() runs, so the handlers have to be queued before
        // this call.
        formGel::instance();
        EXPECT_EQ(modGeneral::iCancelFlag, 1);
        EXPECT_TRUE(waitGone());
        // A handler left over would mean that its page never came up. In the first round only the
        // mode page may open, and so only one handler is queued.
        EXPECT_EQ(script.pending(), 0);
    }
}

TEST_F(GelSetupOpeningTest, OkOnBothPagesLeavesWhatTheAnalysisReads)
{
    modSettingsGel::iGelCloneDotColNumber = 4;
    modSettingsGel::iGelCloneDotRowNumber = 4;
    // The starting values differ from those expected at the end (draw method 1 becomes 2, 4
    // columns become 6), so the checks can't pass on settings that nobody wrote.
    modSettingsGel::iGelDrawMethodDotBlot = 1;
    modSettingsGel::iGelBackCorrectionSegment = 7;
    script.openFile(save(plainGel(), QStringLiteral("gel.png")));
    onSetup("GelSetupMode", [](formGelSetup* w) {
        PanelGelSetupModex* p = w->PanelGelSetupMode();
        p->ButtonGelSetupMode_MouseDown(p->ButtonGelSetupMode3p(), 1, 1);
        p->ButtonGelSetupModeOK_MouseDown(p->ButtonGelSetupModeOK(), 1, 1);
    });
    onSetup("GelSetupOptions", [](formGelSetup* w) {
        PanelGelSetupOptionsx* p = w->PanelGelSetupOptions();
        EXPECT_EQ(w->size(), QSize(590, 396));
        p->RadioButtonSegmentDrawing2()->click();
        p->TextBoxSegmentDrawing1()->setText(QStringLiteral("6"));
        // The spacing follows the count as it is typed: 299 / (6 + 1) = 42.7, shown as 43.
        EXPECT_EQ(p->TextBoxSegmentDrawing2()->text(), QStringLiteral("43"));  // 299 / 7
        p->RadioButtonBackground3()->click();
        p->ButtonGelSetupOptionsOK()->click();
    });
    formGel* w = formGel::instance();
    EXPECT_EQ(modGeneral::iCancelFlag, 0);
    EXPECT_EQ(script.pending(), 0);
    EXPECT_FALSE(w->iLocalExit);
    EXPECT_EQ(modSettingsGel::iGelScanMode, 3);
    EXPECT_EQ(modSettingsGel::iGelNegative, 1);
    EXPECT_EQ(modGel::cGelModeText1, QStringLiteral("Segment"));
    EXPECT_EQ(modGel::cGelModeText3, QStringLiteral("Dot Blot"));
    // Dot blots share the "Segment" wording for the grid heading; only cGelModeText3 names the
    // mode itself.
    EXPECT_EQ(w->GridGelSetup()->heading(0), QStringLiteral("Segment"));
    EXPECT_EQ(modGel::iGelDrawMethod, 2);
    EXPECT_EQ(modSettingsGel::iGelDrawMethodDotBlot, 2);
    EXPECT_EQ(modGel::iGelBackCorrection, 3);
    EXPECT_EQ(modSettingsGel::iGelBackCorrectionDotBlot, 3);
    EXPECT_EQ(modSettingsGel::iGelCloneDotColNumber, 6);
    EXPECT_EQ(modSettingsGel::iGelCloneDotHoriz, 43);  // 299 / 7
    EXPECT_EQ(modSettingsGel::iGelBackCorrectionSegment, 7);  // the other modes keep theirs
    // exists() is tested first, so instance() is not called when there is no setup window.
    EXPECT_FALSE(formGelSetup::exists() && formGelSetup::instance()->isVisible());
}
