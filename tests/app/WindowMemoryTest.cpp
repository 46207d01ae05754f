// Each work window opened and closed 60 times from the main window in one sitting, as a
// user does: the frames the style paints into the pixmap cache for one opening must serve
// the next, so neither the cache nor the heap grows with the openings. A window painted
// with a palette of its own per opening leaves a new set of frames each time, until the
// cache's 10 MB cap.
//
// What the cache holds is measured as the heap that emptying it gives back (Qt offers no
// size getter); the heap figure is the allocator's own count of bytes in use, which, unlike
// the resident size, does not depend on when freed pages go back to the system.
#include <QEvent>
#include <QPixmapCache>
#include <QTimer>
#include <cstdio>
#include <malloc.h>

#include "app/MainWindowFixture.h"
#include "common/UiSeam.h"
#include "common/modGeneral.h"

namespace {

long heapInUse()
{
    const struct mallinfo2 m = mallinfo2();
    return static_cast<long>(m.uordblks + m.hblkhd);
}

// What the pixmap cache held; it is empty afterwards.
long emptyPixmapCache()
{
    const long before = heapInUse();
    QPixmapCache::clear();
    return before - heapInUse();
}

// Runs once the window has painted itself for the first time.
class FirstPaint : public QObject {
public:
    FirstPaint(QWidget* w, std::function<void()> then) : then_(std::move(then)) { w->installEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && then_) {
            o->removeEventFilter(this);
            // After the paint: the whole window is drawn by the time the queue comes back.
            QTimer::singleShot(0, o, std::exchange(then_, {}));
        }
        return false;
    }

private:
    std::function<void()> then_;
};

struct Figures {
    long cacheAfterOne = 0;   // the cache after the tenth opening (emptied just before it)
    long cacheAfterFifty = 0; // the cache after the fifty that follow
    long heapGrowth = 0;      // the heap from then to the end, the cache included
};

class WindowMemoryTest : public MainWindowTest {
protected:
    // The work window shown modally for real and left by leave() once it has painted;
    // its window colour is noted.
    std::function<void(QWidget*)> visit(std::function<void(QWidget*)> leave)
    {
        return [this, leave](QWidget* w) {
            FirstPaint painted(w, [this, w, leave] {
                windowColours.insert(w->palette().color(QPalette::Window).name());
                leave(w);
            });
            ui::qtResponder().modal(w);
        };
    }

    // Sixty openings through open(); the measures start with the tenth, once every
    // first-time cost (fonts, pictures, the menus) has been paid.
    Figures sixtyOpenings(const std::function<void()>& open)
    {
        Figures f;
        long heapThen = 0;
        for (int k = 1; k <= 60; ++k) {
            open();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (k == 9) {
                emptyPixmapCache();
            } else if (k == 10) {
                f.cacheAfterOne = emptyPixmapCache();
                heapThen = heapInUse();
            }
        }
        f.heapGrowth = heapInUse() - heapThen;
        f.cacheAfterFifty = emptyPixmapCache();
        return f;
    }

    QSet<QString> windowColours;
};

} // namespace

TEST_F(WindowMemoryTest, EveryWorkWindowOpenedSixtyTimesLeavesThePixmapCacheAndTheHeapFlat)
{
    if (heapInUse() == 0)
        GTEST_SKIP() << "the allocator gives no figures (a sanitizer's)";
    formMain* main = openMain();
    main->show();
    const WorkImages images;
    ASSERT_TRUE(images.saved);

    script.standingModal(QStringLiteral("formGelSetup"), {});
    modGeneral::iWarningTemp14 = 1;
    const struct {
        const char* name;
        const char* windowColour; // as it has always looked
        std::function<void()> open;
    } windows[] = {
        {"gel window", nullptr,
         [&] {
             script.openFile(images.gel);
             script.onModal(visit([](QWidget* w) { qobject_cast<formGel*>(w)->CloseFormGel(); }));
             main->mnuMainAnalyzeGelMethod();
         }},
        {"digitizer", "#ffffff",
         [&] {
             scriptGraphOpening(script, images.graph);
             script.onModal(visit([](QWidget* w) { qobject_cast<formXY*>(w)->CloseFormXY(); }));
             main->mnuMainDigitizeGraphMethod();
         }},
        {"graph editor", "#ffffff",
         [&] {
             fillXYData(20);
             script.onModal(visit([](QWidget* w) { qobject_cast<formGraph*>(w)->_mnuGraphExitToMainMenu_Action(); }));
             main->mnuMainGraphGraphMethod();
         }},
    };
    for (const auto& w : windows) {
        windowColours.clear();
        const Figures f = sixtyOpenings(w.open);
        std::printf("[memory] %-12s pixmap cache after one opening %7ld B, after fifty more %7ld B; heap over the "
                    "fifty %+8ld B (%+ld B an opening)\n",
                    w.name, f.cacheAfterOne, f.cacheAfterFifty, f.heapGrowth, f.heapGrowth / 50);
        EXPECT_EQ(script.pending(), 0) << w.name << ": every opening ran through";
        EXPECT_EQ(windowColours.size(), 1) << w.name << ": one window colour for every opening";
        if (w.windowColour)
            EXPECT_TRUE(windowColours.contains(QString::fromLatin1(w.windowColour))) << w.name;
        // A window that paints new frames each time leaves some 14 kB an opening in the cache
        // (the graph editor's handful of frames) or over a hundred (the digitizer's).
        EXPECT_LT(f.cacheAfterFifty - f.cacheAfterOne, 50 * 5 * 1024) << w.name << ": over 5 kB an opening";
        EXPECT_LT(f.heapGrowth, 50 * 20 * 1024) << w.name << ": over 20 kB an opening";
    }
}
