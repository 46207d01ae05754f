// A window returning from behind a closing modal window is shown only once the modal one
// has let go of the input, so it is never blocked by a window on its way out.
#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

#include "common/ModalHandOver.h"

namespace {

// Notes whether a window was ever blocked by a modal one, and whether a modal window
// stood when it was shown.
struct BlockWatch : QObject {
    bool blocked = false;
    bool shownUnderModal = false;
    int shows = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::WindowBlocked)
            blocked = true;
        if (e->type() == QEvent::Show) {
            ++shows;
            shownUnderModal = QApplication::activeModalWidget() != nullptr;
        }
        return false;
    }
};

struct Windows {
    Windows()
    {
        leaving->setWindowModality(Qt::ApplicationModal);
        leaving->show();
        returning->installEventFilter(&watch);
    }
    std::unique_ptr<QWidget> leaving = std::make_unique<QWidget>();
    std::unique_ptr<QWidget> returning = std::make_unique<QWidget>();
    BlockWatch watch;
};

} // namespace

TEST(ModalHandOver, TheReturningWindowShowsOnceTheModalWindowHasGoneAndIsNeverBlocked)
{
    enum class Going { Closed, Hidden, Deleted };
    for (Going going : {Going::Closed, Going::Hidden, Going::Deleted}) {
        SCOPED_TRACE(static_cast<int>(going));
        Windows w;
        ModalHandOver::ShowWhenReleased(w.leaving.get(), w.returning.get());
        ModalHandOver::ShowWhenReleased(w.leaving.get(), w.returning.get());  // asked twice, shown once
        EXPECT_FALSE(w.returning->isVisible()) << "shown while the modal window still held the input";
        switch (going) {
        case Going::Closed: w.leaving->close(); break;
        case Going::Hidden: w.leaving->hide(); break;
        case Going::Deleted: w.leaving.reset(); break;
        }
        EXPECT_TRUE(w.returning->isVisible());
        EXPECT_EQ(w.watch.shows, 1);
        EXPECT_FALSE(w.watch.shownUnderModal);
        EXPECT_FALSE(w.watch.blocked);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST(ModalHandOver, WithoutAModalWindowOnTheWayOutTheWindowShowsAtOnce)
{
    Windows hidden;
    hidden.leaving->hide();
    ModalHandOver::ShowWhenReleased(hidden.leaving.get(), hidden.returning.get());
    EXPECT_TRUE(hidden.returning->isVisible());

    Windows plain;
    plain.leaving->hide();
    plain.leaving->setWindowModality(Qt::NonModal);
    plain.leaving->show();
    ModalHandOver::ShowWhenReleased(plain.leaving.get(), plain.returning.get());
    EXPECT_TRUE(plain.returning->isVisible());

    Windows none;
    ModalHandOver::ShowWhenReleased(nullptr, none.returning.get());
    EXPECT_TRUE(none.returning->isVisible());
}
