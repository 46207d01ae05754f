// The slide page over an open gel window: a click moves the boxes on the gel picture
// and the picture paints them at their new place by itself.
#include <QApplication>
#include <QMouseEvent>

#include "GelWindowFixture.h"
#include "app/formMain.h"
#include "common/App.h"
#include "common/modMenuVariables.h"
#include "gel/GelShapes.h"
#include "gel/formGelMessages.h"
#include "gel/messages/PanelGelSlideSegBoxesx.h"
#include "support/SafetyNet.h"

namespace {

class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        paints += e->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

TEST_F(GelWindowTest, SlideClickRedrawsTheGelPictureWithTheBoxesMoved)
{
    modSettingsGel::iGelBoxColor = 9;          // blue outlines on the grey gel
    modSettingsGel::iGelBoxColorHighlight = 9;
    formGel* w = openGel(plainGel()); // shown at twice its size
    makeBox(w, 40, 40, 80, 100);
    makeBox(w, 120, 40, 160, 100);
    w->show();
    Canvas* pb = w->PictureBoxGelMain();
    ASSERT_TRUE(App::WaitUntil([pb] { return pb->isVisible(); }, safetynet::kMs));
    const QColor blue = formMain::myQBColor(9);
    // The outline's left edge, half-way down, as the picture shows it.
    auto outlineAt = [&](const QRect& box) {
        return pb->grab().toImage().pixelColor(box.left(), box.center().y()) == blue;
    };
    const QRect before[2] = {w->RectangleShapeSegBox[1].rect(), w->RectangleShapeSegBox[2].rect()};
    ASSERT_TRUE(outlineAt(before[0]));
    ASSERT_TRUE(outlineAt(before[1]));

    modMenuVariables::cMessagePage = QStringLiteral("GelSlideSegBoxes");
    formGelMessages* page = formGelMessages::openPage();
    QWidget* arrows = page->PanelGelSlideSegBoxes();
    PaintCounter counter;
    pb->installEventFilter(&counter);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    counter.paints = 0;
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(156, 127), arrows->mapToGlobal(QPointF(156, 127)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier); // the large right arrow
    QApplication::sendEvent(arrows, &press);
    EXPECT_TRUE(App::WaitUntil([&] { return counter.paints > 0; }, safetynet::kMs)) << "the picture repaints on its own";
    pb->removeEventFilter(&counter);
    EXPECT_EQ(modGel::iGelBoxLeft[1], 50);
    // Ten image pixels are twenty picture points at twice the size.
    for (int i = 0; i < 2; ++i) {
        const QRect after = w->RectangleShapeSegBox[size_t(i + 1)].rect();
        EXPECT_EQ(after, before[i].translated(20, 0));
        EXPECT_TRUE(outlineAt(after));
        EXPECT_FALSE(outlineAt(before[i]));
    }
    page->TimerFormClose()->stop();
    delete page;
}
