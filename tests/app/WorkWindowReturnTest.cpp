// Each work window shows the main window again only once it has let go of the input: a
// window shown while a modal one on its way out still blocks it may lose the keyboard to it.
// The real keyboard is checked on a real server (RealServerKeysTest); this checks the order.
#include <QImage>
#include <QTimer>

#include "app/MainWindowFixture.h"
#include "common/UiSeam.h"
#include "common/modGeneral.h"
#include "common/modXY.h"
#include "support/ImageGenerators.h"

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

    QTemporaryDir images;
    const QString graph = images.filePath(QStringLiteral("graph.png"));
    ASSERT_TRUE(testimages::renderGraph(400, 300).save(graph));
    QImage gelImage(299, 250, QImage::Format_RGB32);
    gelImage.fill(QColor(230, 230, 230));
    const QString gel = images.filePath(QStringLiteral("gel.png"));
    ASSERT_TRUE(gelImage.save(gel));

    auto expectShownUnblocked = [&](const char* from) {
        EXPECT_TRUE(main->isVisible()) << from;
        EXPECT_GE(watch.shows, 1) << from;
        EXPECT_EQ(watch.modalAtShow, QString()) << from << ": the main window was shown under a modal window";
        watch.shows = 0;
        watch.modalAtShow.clear();
    };

    script.standingModal(QStringLiteral("formGelSetup"), {});
    modGeneral::iWarningTemp14 = 1;
    script.openFile(gel);
    script.onModal(visit([](QWidget* w) { qobject_cast<formGel*>(w)->CloseFormGel(); }));
    main->mnuMainAnalyzeGelMethod();
    expectShownUnblocked("the gel window");

    scriptGraphOpening(script, graph);
    script.onModal(visit([](QWidget* w) { qobject_cast<formXY*>(w)->CloseFormXY(); }));
    main->mnuMainDigitizeGraphMethod();
    expectShownUnblocked("the digitizer");

    modXY::iXYNum = 20;
    for (int i = 1; i <= 20; ++i) {
        modXY::sXTT[i] = static_cast<float>(i);
        modXY::sYTT[i] = static_cast<float>(i * i);
    }
    script.onModal(visit([](QWidget* w) { qobject_cast<formGraph*>(w)->_mnuGraphExitToMainMenu_Action(); }));
    main->mnuMainGraphGraphMethod();
    expectShownUnblocked("the graph editor");
}
