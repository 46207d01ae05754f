// The tutorial window's Show Me All button on a sample graph: the digitizing window's
// Show Me places every setup icon, and the buttons follow the step the tutorial reached.
#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

#include "common/modOther.h"
#include "digitizer/XYSamples.h"
#include "TutorialXYFixture.h"
#include "digitizer/formXYTestSupport.h"
#include "widgets/Controls.h"
#include "startup/formFloating.h"
#include "support/TutorialWindow.h"

namespace {

class TutorialShowMeAllTest : public TutorialXYTest {};

} // namespace

TEST_F(TutorialShowMeAllTest, ShowMeAllOnASampleGraphPlacesEveryIcon)
{
    const QString path = QStringLiteral(ZIDEZOZ_SOURCE_DIR "/data/Sample Images/")
                         + QString::fromLatin1(xysamples::kFileNames[2]);
    formXY* w = openOn(path);
    ASSERT_EQ(modOther::iXYDemoImage, 3);
    ASSERT_TRUE(w->formTutorial);
    formFloating* tutorial = formFloating::instance();
    ASSERT_EQ(tutorial, w->formTutorial.data());
    EXPECT_EQ(tutorial->cTutorialType, QStringLiteral("XY"));
    EXPECT_FALSE(w->PBTestIconsReady());
    // The first step names the first icon to place; sample 3 offers Show Me for it.
    EXPECT_EQ(tutorial->cTutorialAction, QStringLiteral("Color"));
    EXPECT_FALSE(tutorial->ButtonTutorialShowMe()->isHidden());
    EXPECT_FALSE(tutorial->ButtonTutorialShowMeAll()->isHidden());
    EXPECT_EQ(modGeneral::cMessage, QStringLiteral("(Click Show Me Button for Tutorial Action)"));

    script.onModal([](QWidget* page) {
        auto* ok = page->findChild<QPushButton*>(QStringLiteral("ButtonXYShowMeOK"));
        ASSERT_TRUE(ok);
        ok->click();
    });
    EXPECT_FALSE(tutorial->ButtonTutorialShowMeAll_MouseDown(tutorial->ButtonTutorialShowMeAll(), 4, 4));
    EXPECT_EQ(script.pending(), 0);
    const xysamples::ShowMe& s = xysamples::kShowMe[2];
    EXPECT_EQ(modXY::iXPosXmin, s.xmin.x);
    EXPECT_EQ(modXY::iYPosYmax, s.ymax.y);
    EXPECT_EQ(modXY::iXPosColor, s.color.x);
    EXPECT_TRUE(w->PBTestIconsReady());
    // Every icon placed: the tutorial moved on to Digitize, which offers no Show Me.
    EXPECT_EQ(tutorial->cTutorialAction, QStringLiteral("XYDigitize"));
    EXPECT_TRUE(tutorial->ButtonTutorialShowMe()->isHidden());
    EXPECT_TRUE(tutorial->ButtonTutorialShowMeAll()->isHidden());
    EXPECT_TRUE(modGeneral::cMessage.isEmpty());
}

TEST_F(TutorialShowMeAllTest, ShowMeIsOfferedByStepAndSample)
{
    formFloating* tutorial = formFloating::instance();
    struct Case {
        int sample;
        const char* step;
        bool offered;
    };
    const Case cases[] = {
        {1, "Color", true},  {1, "Data", false}, {2, "Color", false}, {2, "Grid", true},  {3, "End", true},
        {4, "Origin", false}, {5, "Xmax", true}, {5, "Flat", false},  {5, "Color", false}, {0, "Xmin", false},
    };
    for (const Case& c : cases) {
        modOther::iXYDemoImage = c.sample;
        tutorial->cTutorialAction = QString::fromLatin1(c.step);
        tutorial->TestButtonShowMeXY();
        EXPECT_EQ(!tutorial->ButtonTutorialShowMe()->isHidden(), c.offered) << c.sample << " " << c.step;
        EXPECT_EQ(!tutorial->ButtonTutorialShowMeAll()->isHidden(), c.offered) << c.sample << " " << c.step;
        EXPECT_EQ(modGeneral::cMessage.isEmpty(), !c.offered);
    }
    // A tutorial with no type does nothing but take the focus.
    tutorial->cTutorialType.clear();
    modXY::iXPosXmin = 0;
    EXPECT_FALSE(tutorial->ButtonTutorialShowMeAll_MouseDown(tutorial->ButtonTutorialShowMeAll(), 1, 1));
    EXPECT_EQ(script.messages().size(), 0u);
}

// The work windows are application-modal: a tutorial shown beside one belongs to it, or the
// modal window would block every press on the tutorial's buttons. A closed tutorial is gone
// for the next caller even before it is deleted.
TEST(TutorialWindow, BelongsToTheModalWindowAndIsFreshAfterClosing)
{
    closeTutorial();
    QWidget work;
    work.setWindowModality(Qt::ApplicationModal);
    work.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &work);
    formFloating* tutorial = formFloating::instance();
    EXPECT_FALSE(tutorial->isVisible());
    tutorial->show();
    EXPECT_EQ(tutorial->parentWidget(), &work);
    EXPECT_TRUE(tutorial->isWindow());
    EXPECT_TRUE(tutorial->isVisible());
    tutorial->close();
    formFloating* next = formFloating::instance();
    EXPECT_NE(next, tutorial);
    next->close();
    work.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(formFloating::exists());
}
