// Each work window shows the main window again only once it has let go of the input: a
// window shown while a modal one on its way out still blocks it may lose the keyboard to it.
// The real keyboard is checked on a real server (RealServerKeysTest); this checks the order.
#include <QTimer>

#include "app/MainWindowFixture.h"
#include "common/UiSeam.h"
#include "common/modGeneral.h"

namespace {

// Whether a modal window stood when the main window was shown again.
struct ShowWatch : QObject {
    int shows = 0;
    QString modalAtShow;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Show) {
            ++shows;
            if (QWidget* m = QApplication::activeModalWidget())
                modalAtShow = QString::fromLatin1(m->metaObject()->className());
        }
        return false;
    }
};

class WorkWindowReturnTest : public MainWindowTest {
protected:
    // The work window shown modally for real, left by leave() from inside its wait.
    static std::function<void(QWidget*)> visit(std::function<void(QWidget*)> leave)
    {
        return [leave](QWidget* w) {
            QTimer::singleShot(0, w, [w, leave] { leave(w); });
            ui::qtResponder().modal(w);
        };
    }
};

} // namespace

TEST_F(WorkWindowReturnTest, TheMainWindowIsShownAgainOnlyOnceTheWorkWindowHasLetGo)
{
    formMain* main = openMain();
    main->show();
    ShowWatch watch;
    main->installEventFilter(&watch);

    const WorkImages images;
    ASSERT_TRUE(images.saved);

    auto expectShownUnblocked = [&](const char* from) {
        EXPECT_TRUE(main->isVisible()) << from;
        EXPECT_GE(watch.shows, 1) << from;
        EXPECT_EQ(watch.modalAtShow, QString()) << from << ": the main window was shown under a modal window";
        watch.shows = 0;
        watch.modalAtShow.clear();
    };

    script.standingModal(QStringLiteral("formGelSetup"), {});
    modGeneral::iWarningTemp14 = 1;
    script.openFile(images.gel);
    script.onModal(visit([](QWidget* w) { qobject_cast<formGel*>(w)->CloseFormGel(); }));
    main->mnuMainAnalyzeGelMethod();
    expectShownUnblocked("the gel window");

    scriptGraphOpening(script, images.graph);
    script.onModal(visit([](QWidget* w) { qobject_cast<formXY*>(w)->CloseFormXY(); }));
    main->mnuMainDigitizeGraphMethod();
    expectShownUnblocked("the digitizer");

    fillXYData(20);
    script.onModal(visit([](QWidget* w) { qobject_cast<formGraph*>(w)->_mnuGraphExitToMainMenu_Action(); }));
    main->mnuMainGraphGraphMethod();
    expectShownUnblocked("the graph editor");
}
