// The page window as the main window uses it: the Adjust link and the start-up page's tick box.
#include <QCheckBox>
#include <QMouseEvent>
#include <QPushButton>

#include "common/modGeneral.h"
#include "common/modSettingsGeneral.h"
#include "MainWindowFixture.h"

namespace {
void clickAt(QWidget* w, QPoint p)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
}
} // namespace

TEST_F(MainWindowTest, AdjustPageLinkAreaAloneLeadsOn)
{
    struct Case { QPoint at; int expected; };
    const Case cases[] = {{{250, 135}, 1}, {{200, 128}, 1}, {{378, 144}, 1}, {{199, 135}, 0}, {{250, 145}, 0}};
    for (const Case& c : cases) {
        modGeneral::iVariable = 0;
        modMenuVariables::cSplashPage = QStringLiteral("Adjust");
        formSplash* page = formSplash::instance();
        page->show();
        EXPECT_EQ(page->windowTitle(), QStringLiteral("Adjust X Data Spacing"));
        clickAt(page, c.at);
        EXPECT_EQ(modGeneral::iVariable, c.expected) << c.at.x() << "," << c.at.y();
        EXPECT_FALSE(page->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(MainWindowTest, StartupPageTickBoxAddsOrTakesTen)
{
    struct Case { int before; bool tick; const char* button; int after; };
    const Case cases[] = {{0, true, "ButtonStartupDigitize", 12}, {13, false, "ButtonStartupStay", 3},
                          {11, true, "ButtonStartupGel", 11}, {0, false, nullptr, 0}, {13, false, nullptr, 3}};
    for (const Case& c : cases) {
        modSettingsGeneral::iStartupChoice = c.before;
        modGeneral::iStartup = 0;
        modMenuVariables::cSplashPage = QStringLiteral("Startup");
        formSplash* page = formSplash::instance();
        page->show();
        page->CheckBoxStartupSkip()->setChecked(c.tick);
        if (c.button)
            page->findChild<QPushButton*>(QString::fromLatin1(c.button))->click();
        else
            page->close();
        EXPECT_EQ(modSettingsGeneral::iStartupChoice, c.after) << c.before << " " << c.tick;
        EXPECT_EQ(modGeneral::iStartup, 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
