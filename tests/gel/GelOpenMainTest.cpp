// The gel analysis started from the main window: the gel window stands over the
// main window's place, kept on the screen, the main window hides meanwhile and
// comes back when the analysis is left.
#include "app/MainWindowFixture.h"

#include <QScreen>

#include "GelImages.h"
#include "common/WindowBounds.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modSettingsGeneral.h"

TEST_F(MainWindowTest, GelWindowTakesTheMainWindowsPlaceOnTheScreenAndGivesItBack)
{
    formMain* m = openMain();
    const QRect screen = WindowBounds::AvailableScreenArea(WindowBounds::StoredBounds(m));
    ASSERT_FALSE(screen.isEmpty());
    WindowBounds::ApplyStoredBounds(m, QRect(screen.left(), screen.top() + 40, 800, 500));
    // The stored size is wider than the main window: centring alone would start left of the screen.
    modSettingsGeneral::iWindowWidth = 1001;
    modSettingsGeneral::iWindowHeight = 600;
    QTemporaryDir images;
    const QString path = images.filePath(QStringLiteral("gel.png"));
    ASSERT_TRUE(gelimages::gel(299, 250, QColor(230, 230, 230)).save(path));
    script.openFile(path);
    // The setup pages stand as they open: mode and options as stored.
    script.standingModal(QStringLiteral("formGelSetup"), {});
    modGeneral::iWarningTemp14 = 1;
    bool seen = false;
    script.onModal([&](QWidget* page) {
        auto* w = qobject_cast<formGel*>(page);
        ASSERT_TRUE(w);
        seen = true;
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(formMain::instance()->isVisible());
        const QRect placed = WindowBounds::StoredBounds(w);
        EXPECT_GE(placed.left(), screen.left());
        EXPECT_EQ(w->Width(), 1001);
        w->CloseFormGel();
        // The main window comes back once the gel window has let go of the input.
        EXPECT_FALSE(formMain::instance()->isVisible());
    });
    m->mnuMainAnalyzeGelMethod();
    EXPECT_TRUE(seen);
    EXPECT_TRUE(m->isVisible());
    EXPECT_EQ(modGel::iGelProgressFlag, 0);
}
