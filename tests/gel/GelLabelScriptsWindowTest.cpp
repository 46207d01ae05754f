// Lane names of every script on the gel window at its shipped defaults, the boxes read from a
// position file by the window's command: the picture shows each label's whole text as it was
// drawn before (measured whole, placed by that width) inside, left of and right of the boxes;
// after the current box blinks, the window shows the same; at actual size a picture wider than
// 32000 pixels scrolled to its far end shows a long label as its whole text does; the density
// view centres each peak's name by its whole width; and each label is measured only as far as
// it can show.
#include <QFile>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string_view>

#include "GelDensityStageTest.h"
#include "GelLabelReference.h"
#include "GelMenuTestSupport.h"
#include "common/App.h"
#include "files/GelSetupFiles.h"
#include "gel/GelPanels.h"
#include "support/SafetyNet.h"

using gellabels::Scripts;
using gellabels::WholeWidth;

namespace {

const gellabels::Script& named(const char* what)
{
    static const std::vector<gellabels::Script> all = Scripts();
    for (const gellabels::Script& s : all)
        if (s.what == std::string_view(what))
            return s;
    return all.front();
}

// The part view of a canvas (in its own pixels), as painted now, and as it was painted with
// the labels as they stood before (before: each one's whole text and width in its place) over
// what it shows without them; origin: where the canvas stands among the labels' places.
struct Pictures {
    QImage now, before;
};
Pictures paintedAndWhole(QWidget* canvas, const QRect& view, QPoint origin, const std::vector<GelShape*>& labels,
                         const std::function<GelShape(const GelShape&)>& before)
{
    Pictures out{canvas->grab(view).toImage(), {}};
    std::vector<GelShape*> shown;
    for (GelShape* s : labels)
        if (s->visible) {
            shown.push_back(s);
            s->visible = false;
        }
    out.before = canvas->grab(view).toImage();
    QPainter g(&out.before);
    g.translate(-(origin + view.topLeft()));
    for (GelShape* s : shown) {
        s->visible = true;
        gellabels::PaintWhole(g, before(*s));
    }
    return out;
}

void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

} // namespace

// Lanes, as the density view's tests have them: the window shown starts its drawing stage
// without waiting for regions to be marked.
class GelLabelScriptsWindowTest : public GelDensityStageTest {
protected:
    // The boxes of a position file, as the save window writes it, loaded by the window's command.
    void loadPositions(formGel* w, const std::vector<gelsetup::Box>& boxes)
    {
        gelmenutest::loadPositions(w, script, dir.filePath(QStringLiteral("positions.txt")), boxes);
    }

    // A gel opened from a file of its own name (so that no positions stored with an earlier one
    // are offered), shown; large says it is a very large image, and the user goes on.
    formGel* openShown(const QImage& img, const QString& name, bool large = false)
    {
        script.openFile(save(img, name));
        if (large)
            script.answer(6, QStringLiteral("very large image"));
        formGel* w = formGel::instance();
        EXPECT_EQ(modGeneral::iCancelFlag, 0);
        w->show();
        settle();
        return w;
    }

    static std::vector<GelShape*> boxLabels(formGel* w)
    {
        std::vector<GelShape*> out;
        for (size_t i = 1; i < w->LabelSegBox.size(); ++i)
            out.push_back(&w->LabelSegBox[i]);
        return out;
    }

    // Box label s as it stood before at label position mode.
    static GelShape before(formGel* w, const GelShape& s, int mode)
    {
        const GelShape& box = w->RectangleShapeSegBox[size_t(&s - w->LabelSegBox.data())];
        return gellabels::WholeBoxLabel(s, mode, {box.left, box.top, box.width, box.height}, s.left);
    }

    // The window's picture on view, as the window's own paints have left it on the screen.
    static QImage onScreen(formGel* w)
    {
        Canvas* pb = w->PictureBoxGelMain();
        const QRect view = w->VisiblePictureRect();
        const QImage window = pb->screen()->grabWindow(pb->window()->winId()).toImage();
        const qreal ratio = pb->devicePixelRatioF();
        const QPoint at = pb->mapTo(pb->window(), view.topLeft());
        return window.copy(QRectF(QPointF(at) * ratio, QSizeF(view.size()) * ratio).toAlignedRect());
    }

    // The same after the window's own paint of the whole picture, where each label is drawn
    // as it stood before (before: its whole text by its whole width, in its place); the
    // window then paints itself as it does again.
    static QImage onScreenBefore(formGel* w, const std::function<GelShape(const GelShape&)>& before)
    {
        Canvas* pb = w->PictureBoxGelMain();
        const std::function<void(QPainter&)> paint = pb->onPaint;
        pb->onPaint = [&](QPainter& g) {
            std::vector<GelShape*> shown;
            for (GelShape* s : boxLabels(w))
                if (s->visible) {
                    shown.push_back(s);
                    s->visible = false;
                }
            paint(g);
            for (GelShape* s : shown) {
                s->visible = true;
                gellabels::PaintWhole(g, before(*s));
            }
        };
        pb->repaint();
        settle();
        const QImage out = onScreen(w);
        pb->onPaint = paint;
        pb->repaint();
        settle();
        return out;
    }
};

TEST_F(GelLabelScriptsWindowTest, LaneNamesOfEveryScriptShowTheirWholeTextsInEveryPlaceAndThroughABlink)
{
    modSettingsGel::iGelLabelPositions = 1;  // as the shipped settings have it
    formGel* w = openGel(plainGel());
    w->show();
    settle();
    // Boxes from the picture's left edge to its right (the picture is twice the image).
    std::vector<gelsetup::Box> boxes;
    const struct {
        const char* script;
        int length, left;
    } names[] = {{"Latin", 7000, 2},
                 {"tabs", 540, 40},
                 {"Hebrew", 300, 70},
                 {"Arabic", 7000, 100},
                 {"mixed", 300, 130},
                 {"CJK", 7000, 160},
                 {"emoji and flags", 300, 200},
                 {"Hebrew", 32767, 240},
                 {"Latin", 1, 270},
                 {"Latin, a CJK letter far on", 300, 20},
                 {"Latin, a mathematical letter far on", 7000, 50}};
    int top = 5;
    for (const auto& n : names) {
        boxes.push_back({true, named(n.script).text(n.length), n.left, n.left + 20, top, top + 20, 0, 0});
        top += 22;
    }
    loadPositions(w, boxes);
    ASSERT_EQ(modGel::iGelNum, int(boxes.size()));
    // The current box blinks when the test says so.
    w->TimerHighlight()->setEnabled(false);
    Canvas* pb = w->PictureBoxGelMain();
    const QRect view = w->VisiblePictureRect();
    ASSERT_FALSE(view.isEmpty());
    const qreal ratio = pb->devicePixelRatioF();

    for (const auto& [item, mode] : {std::pair{"mnusubGelLabelPositionInside", 1},
                                     std::pair{"mnusubGelLabelPositionLeft", 2},
                                     std::pair{"mnusubGelLabelPositionRight", 3}}) {
        SCOPED_TRACE(item);
        gelmenutest::item(w, item)->trigger();
        settle();
        const auto stood = [&](const GelShape& s) { return before(w, s, mode); };
        const Pictures p = paintedAndWhole(pb, view, {}, boxLabels(w), stood);
        EXPECT_EQ(gellabels::Differing(p.now, p.before), "nothing");
        EXPECT_EQ(gellabels::Differing(onScreen(w), onScreenBefore(w, stood)), "nothing");
        for (int i = 1; i <= modGel::iGelNum; ++i) {
            const GelShape& label = w->LabelSegBox[size_t(i)];
            SCOPED_TRACE(label.text.left(20).toStdString());
            const int whole = WholeWidth(label.text, label.fontPoints, 3);
            // Left of its box the whole width places it; inside it, a long label is measured
            // only as far as it can show (a quarter more, for a view that widens).
            if (mode == 2 || label.text.size() <= 256)
                EXPECT_EQ(label.width, whole);
            else if (mode == 1)
                EXPECT_LE(label.width, (view.width() + 2) * 5 / 4 + 64 + 3);
            // No picture held beyond what shows (the device pixels the view touches).
            EXPECT_LE(label.painted.pixmap.width(), int(std::ceil(view.width() * ratio)) + 1);
            EXPECT_LE(gellabels::PictureBytes(label), qint64(view.width() * ratio) * qint64(label.height * ratio + 1) * 4);
        }
    }

    // The current box blinks: its label takes its highlight, then its outline changes colour
    // on each tick and only the part over the box is painted again.
    gelmenutest::item(w, "mnusubGelLabelPositionInside")->trigger();
    const auto inside = [&](const GelShape& s) { return before(w, s, 1); };
    for (const int box : {3, 8}) {
        w->PBRemoveSegHighlight(w->iSegBoxIndex);
        pb->update();
        settle();
        w->iSegBoxIndex = box;
        for (int tick = 0; tick < 3; ++tick) {
            SCOPED_TRACE(testing::Message() << "box " << box << ", tick " << tick);
            w->TimerHighlight_Action(w->TimerHighlight());
            settle();
            EXPECT_EQ(gellabels::Differing(onScreen(w), onScreenBefore(w, inside)), "nothing");
        }
        w->PBRemoveSegHighlight(box);
        pb->update();
        settle();
    }
}

TEST_F(GelLabelScriptsWindowTest, ALongLabelOnAPictureWiderThan32000PixelsShowsAsItsWholeTextFarAlong)
{
    modSettingsGel::iGelLabelPositions = 1;
    for (const QString name : {QStringLiteral("Latin"), QStringLiteral("Hebrew")}) {
        SCOPED_TRACE(name.toStdString());
        formGel* w = openShown(gelimages::gel(34000, 60, QColor(230, 230, 230)), name + QStringLiteral(".png"), true);
        loadPositions(w, {{true, named(qPrintable(name)).text(32767), 10, 40, 5, 40, 0, 0}});
        ASSERT_EQ(modGel::iGelNum, 1);
        gelmenutest::item(w, "mnusubGelView100")->trigger();  // actual size
        settle();
        Canvas* pb = w->PictureBoxGelMain();
        QScrollBar* bar = w->ScrollBarHorizontal();
        ASSERT_GE(pb->width(), 34000);
        // Scrolled across the 32000th pixel, and to the far end.
        for (const int value : {int(qint64(bar->maximum()) * 31800 / (pb->width() - 600)), bar->maximum()}) {
            bar->setValue(value);
            settle();
            const QRect view = w->VisiblePictureRect();
            ASSERT_GT(view.right(), 32000);
            const GelShape& label = w->LabelSegBox[1];
            ASSERT_LT(label.left, view.left());
            const auto inside = [&](const GelShape& s) { return before(w, s, 1); };
            EXPECT_EQ(gellabels::Differing(onScreen(w), onScreenBefore(w, inside)), "nothing");
            EXPECT_LE(label.painted.pixmap.width(), int(std::ceil(view.width() * pb->devicePixelRatioF())) + 1);
        }
        w->iLocalExit = 1;
        w->close();
        ASSERT_TRUE(waitGone());
    }
}

TEST_F(GelLabelScriptsWindowTest, PeakNamesOfEveryScriptStandCentredByTheirWholeWidth)
{
    using namespace geldensitygels;
    for (const auto& [what, length] : {std::pair{"Latin", 32767}, std::pair{"Hebrew", 7000}, std::pair{"tabs", 7000}}) {
        SCOPED_TRACE(what);
        const QString name = QString::fromLatin1(what);
        const QString lane = named(what).text(length);
        formGel* w = openShown(gaussianGel({{{60, 4, 900}, {120, 4, 1200}, {185, 4, 800}}}, [](int) { return 20.0; }),
                               name + QStringLiteral(".png"));
        makeBox(w, kLaneLeft[0], kTop, kLaneLeft[0] + kLaneWidth, kBottom, lane);
        w->ButtonGelAnalyze()->click();
        ASSERT_EQ(modGel::iGelProgressFlag, 20);
        if (w->iPeakCount == 0)
            w->DSDensityFindPeaks();
        ASSERT_GE(w->iPeakCount, 2);
        PanelDensityMainx* d = w->PanelDensityMain();
        PanelDensitySidex* side = w->PanelDensitySide();
        std::vector<GelShape*> names, sides;
        for (int p = 1; p <= w->iPeakCount; ++p) {
            names.push_back(&d->LabelDensityPeakName[size_t(p)]);
            sides.push_back(&side->LabelDensitySide[size_t(p)]);
        }
        QWidget* strip = d->PictureBoxDensityPeakLabels();
        const Pictures p = paintedAndWhole(strip, strip->rect(), strip->pos(), names, [&](const GelShape& s) {
            for (int k = 1; k <= w->iPeakCount; ++k)
                if (&s == &d->LabelDensityPeakName[size_t(k)]) {
                    const GelShape& base = d->LineShapeDensityBaseline[size_t(k)];
                    return gellabels::WholeCentredLabel(s, base.x1, base.x2);
                }
            return s;
        });
        QImage before = p.before;
        {
            QPainter g(&before);  // the strip's border stays over the labels
            g.setPen(QPen(Qt::black, 1));
            g.drawRect(strip->rect().adjusted(0, 0, -1, -1));
        }
        EXPECT_EQ(gellabels::Differing(p.now, before), "nothing");
        QWidget* sideCanvas = side->PictureBoxDensitySide();
        const QPoint at = sideCanvas->mapTo(side, QPoint());
        const Pictures s = paintedAndWhole(sideCanvas, sideCanvas->rect(), at, sides, [](const GelShape& l) {
            GelShape whole = l;
            whole.width = WholeWidth(l.text, l.fontPoints, 1);
            return whole;
        });
        EXPECT_EQ(gellabels::Differing(s.now, s.before), "nothing");
        w->iLocalExit = 1;
        w->close();
        ASSERT_TRUE(waitGone());
    }
}

TEST_F(GelLabelScriptsWindowTest, AScrollThatBringsALetterOfAnotherFontIntoViewChangesNoPixelThatShowed)
{
    modSettingsGel::iGelLabelPositions = 1;
    formGel* w = openShown(gelimages::gel(4000, 60, QColor(230, 230, 230)), QStringLiteral("wide.png"));
    gelmenutest::item(w, "mnusubGelView100")->trigger();  // actual size
    settle();
    Canvas* pb = w->PictureBoxGelMain();
    QScrollBar* bar = w->ScrollBarHorizontal();
    const int width = w->VisiblePictureRect().width();
    ASSERT_GT(width, 400);
    // Its letter of another font 1.4 views from the picture's left, which a scroll by 70
    // percent of the view brings in.
    const gellabels::Script& script = named("Latin, a CJK letter far on");
    loadPositions(w, {{true, gellabels::LaterAt(script, 1.4 * width, 9), 0, 30, 5, 40, 0, 0}});
    ASSERT_EQ(modGel::iGelNum, 1);
    settle();
    const GelShape& label = w->LabelSegBox[1];
    ASSERT_EQ(label.fontPoints, 9);
    const qreal letter = label.left + QFontMetricsF(controlFont(label.fontPoints))
                                          .horizontalAdvance(label.text.left(label.text.indexOf(script.later)));
    const auto scrollTo = [&](int value) {
        bar->setValue(value);
        settle();
        return w->VisiblePictureRect();
    };
    // The first scroll value that moves the view by 70 percent of its width.
    int to = 0;
    for (int past = bar->maximum(); to < past;) {
        const int mid = (to + past) / 2;
        if (scrollTo(mid).left() < width * 7 / 10)
            to = mid + 1;
        else
            past = mid;
    }
    const QRect first = scrollTo(0);
    const QRect second = scrollTo(to);
    ASSERT_GT(letter, first.right() + width / 4);
    ASSERT_LT(letter, second.right() - 10);
    ASSERT_TRUE(first.intersects(second));
    const auto inside = [&](const GelShape& s) { return before(w, s, 1); };
    const QImage now = onScreen(w);
    EXPECT_EQ(gellabels::Differing(now, onScreenBefore(w, inside)), "nothing");
    scrollTo(0);
    const QImage then = onScreen(w);
    EXPECT_EQ(gellabels::Differing(then, onScreenBefore(w, inside)), "nothing");
    // What showed before the scroll and still shows after it: the same pixels.
    const qreal ratio = pb->devicePixelRatioF();
    const QRect both = first & second;
    const auto part = [&](const QImage& image, const QRect& view) {
        const QPointF at = QPointF(both.topLeft() - view.topLeft()) * ratio;
        return image.copy(QRectF(at, QSizeF(both.size()) * ratio).toAlignedRect());
    };
    EXPECT_EQ(gellabels::Differing(part(then, first), part(now, second)), "nothing");
    w->iLocalExit = 1;
    w->close();
    ASSERT_TRUE(waitGone());
}
