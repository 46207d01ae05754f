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
#include <cstdlib>
#include <vector>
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

// The first openings pay every first-time cost (fonts, pictures, the menus, the
// allocator's and Qt's own caches warming up); the measures cover the rest.
constexpr int kOpenings = 60;
constexpr int kWarmUp = 20;
constexpr int kMeasured = kOpenings - kWarmUp;

struct Figures {
    long cacheAfterOne = 0;  // the cache after the last warm-up opening (emptied just before it)
    long cacheAfterAll = 0;  // the cache after the measured openings that follow
    long heapGrowth = 0;     // the heap from then to the end, both times with the cache emptied
    long typicalStep = 0;    // what an ordinary measured opening added to the heap, on average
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

    // Sixty openings through open(), each answered by a responder of its own: the
    // script's log of every request would otherwise grow with the openings and be
    // counted as theirs.
    Figures sixtyOpenings(const std::function<void(ScriptedUi&)>& open)
    {
        Figures f;
        long heapThen = 0;
        std::vector<long> steps;
        long heapBefore = 0;
        for (int k = 1; k <= kOpenings; ++k) {
            {
                ScriptedUi answers;
                answers.standingModal(QStringLiteral("formGelSetup"), {});
                open(answers);
                EXPECT_EQ(answers.pending(), 0) << "opening " << k << " ran through";
            }
            ui::setResponder(&script);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            const long heapNow = heapInUse();
            if (k > kWarmUp)
                steps.push_back(heapNow - heapBefore);
            heapBefore = heapNow;
            if (k == kWarmUp - 1) {
                emptyPixmapCache();
            } else if (k == kWarmUp) {
                f.cacheAfterOne = emptyPixmapCache();
                heapThen = heapBefore = heapInUse();
            }
        }
        // An ordinary opening moves the heap by the allocator's jitter of a kilobyte or two
        // either way; the few that start or end one of Qt's painting threads, or refill the
        // cache, move it by tens of kilobytes and are left out.
        long sum = 0;
        long ordinary = 0;
        for (long step : steps)
            if (std::abs(step) < 8 * 1024) {
                sum += step;
                ++ordinary;
            }
        f.typicalStep = ordinary ? sum / ordinary : 0;
        // The cache is counted on its own: left in, its refill after the emptying
        // would pass for the openings' growth.
        f.cacheAfterAll = emptyPixmapCache();
        f.heapGrowth = heapInUse() - heapThen;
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

    modGeneral::iWarningTemp14 = 1;
    const struct {
        const char* name;
        const char* windowColour; // as it has always looked
        std::function<void(ScriptedUi&)> open;
    } windows[] = {
        {"gel window", nullptr,
         [&](ScriptedUi& script) {
             script.openFile(images.gel);
             script.onModal(visit([](QWidget* w) { qobject_cast<formGel*>(w)->CloseFormGel(); }));
             main->mnuMainAnalyzeGelMethod();
         }},
        {"digitizer", "#ffffff",
         [&](ScriptedUi& script) {
             scriptGraphOpening(script, images.graph);
             script.onModal(visit([](QWidget* w) { qobject_cast<formXY*>(w)->CloseFormXY(); }));
             main->mnuMainDigitizeGraphMethod();
         }},
        {"graph editor", "#ffffff",
         [&](ScriptedUi& script) {
             fillXYData(20);
             script.onModal(visit([](QWidget* w) { qobject_cast<formGraph*>(w)->_mnuGraphExitToMainMenu_Action(); }));
             main->mnuMainGraphGraphMethod();
         }},
    };
    for (const auto& w : windows) {
        windowColours.clear();
        const Figures f = sixtyOpenings(w.open);
        std::printf("[memory] %-12s pixmap cache after one opening %7ld B, after %d more %7ld B; heap over the "
                    "%d %+8ld B (%+ld B an opening), typical opening %+ld B\n",
                    w.name, f.cacheAfterOne, kMeasured, f.cacheAfterAll, kMeasured, f.heapGrowth,
                    f.heapGrowth / kMeasured, f.typicalStep);
        EXPECT_EQ(windowColours.size(), 1) << w.name << ": one window colour for every opening";
        if (w.windowColour)
            EXPECT_TRUE(windowColours.contains(QString::fromLatin1(w.windowColour))) << w.name;
        // A control that inherits a palette set anew on each window gets new cache keys for
        // its frames every opening: one 22-pixel button leaves some 2.3 kB an opening, a
        // whole window painted with its own palette over a hundred. What stays is allocator
        // noise of a few hundred bytes in all.
        EXPECT_LT(f.cacheAfterAll - f.cacheAfterOne, 8 * 1024) << w.name << ": the cache grows with the openings";
        // Qt's painting threads come and go on their own clock, each holding some 20 kB
        // while it lives: the total allows a few of them, the ordinary opening none. The
        // button above, left in, adds its 2.3 kB to every ordinary opening.
        EXPECT_LT(f.typicalStep, 1024) << w.name << ": the heap grows with every opening";
        EXPECT_LT(f.heapGrowth, kMeasured * 4 * 1024) << w.name << ": over 4 kB an opening";
    }
}
