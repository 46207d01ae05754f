// A picture getter that throws while a gel help topic is filled: reported under
// the topic routine's name, Retry keeps the window, Cancel closes it. This file
// runs before the other gel help tests load the picture it breaks.
#include "GelHelpFixture.h"
#include "resources/Pictures.h"

namespace {
QPixmap Failing(const QString&) { throw std::runtime_error("unreadable picture"); }
} // namespace

TEST_F(GelHelpTest, AThrowingPictureIsReportedRetryKeepsCancelCloses)
{
    const Pictures::Opener previous = Pictures::setOpener(&Failing);
    bool loaded = true;
    try {
        Pictures::gelHelpSaveCalibration();
    } catch (const std::exception&) {
        loaded = false;  // nothing kept: the next call opens again
    }
    if (loaded) {
        Pictures::setOpener(previous);
        GTEST_SKIP() << "gelHelpSaveCalibration already loaded in this process";
    }
    formGelHelp* w = open(QStringLiteral("HelpGelGeneral"));
    script.answer(4).answer(2);
    pick("mnuHelpGelSaveIntensityCalibrationData");
    EXPECT_FALSE(w->TimerFormClose()->isActive());
    // The picture comes first, so the page is as it was.
    EXPECT_EQ(text(w->PanelHelpGeneral()->LabelHelpGeneral1()), QStringLiteral("Select Help Topic from Main Menu Bar"));
    pick("mnuHelpGelSaveIntensityCalibrationData");
    Pictures::setOpener(previous);
    EXPECT_TRUE(w->TimerFormClose()->isActive());
    ASSERT_EQ(script.messages().size(), 2u);
    EXPECT_EQ(script.messages()[0].title, "formGelHelp: ShowGelHelpGeneral");
    EXPECT_EQ(script.messages()[0].code, 21);
    EXPECT_TRUE(closes(w));
    // With the picture readable again the topic shows in full.
    w = open(QStringLiteral("HelpGelGeneral"));
    pick("mnuHelpGelSaveIntensityCalibrationData");
    EXPECT_FALSE(w->PanelHelpGeneral()->PictureBoxHelpGeneral()->pixmap().isNull());
}
