// PanelGraphButtonsCursorx: the least of the cursor panel: the two cursor buttons, whose
// pictures show the active cursor, and four step arrows drawn as plain triangles.
#include "graph/PanelGraphButtonsCursorx.h"

#include <QPainter>
#include <QPolygon>

#include "digitizer/formXY_widgets.h"
#include "graph/formGraph.h"
#include "resources/Pictures.h"

PanelGraphButtonsCursorx::PanelGraphButtonsCursorx(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PanelGraphButtonsCursor"));
    lc_ = new XYCanvas(this);
    lc_->setObjectName(QStringLiteral("ButtonGraphLC"));
    lc_->setBackdrop(Pictures::btnGraphLCOff());
    lc_->setGeometry(60, 0, 50, 43);
    lc_->onMouseDown = [](int, int) { formGraph::instance()->mnuGraphCursorLC_ClickMethod(); return true; };
    rc_ = new XYCanvas(this);
    rc_->setObjectName(QStringLiteral("ButtonGraphRC"));
    rc_->setBackdrop(Pictures::btnGraphRCOff());
    rc_->setGeometry(119, 0, 50, 43);
    rc_->onMouseDown = [](int, int) { formGraph::instance()->mnuGraphCursorRC_ClickMethod(); return true; };
    struct Arrow { const char* name; int left, step; };
    const Arrow arrows[] = {{"ButtonGraphLeft10", 0, -10}, {"ButtonGraphLeft", 30, -1},
                            {"ButtonGraphRight", 174, 1}, {"ButtonGraphRight10", 204, 10}};
    for (const Arrow& a : arrows) {
        auto* c = new XYCanvas(this);
        c->setObjectName(QString::fromLatin1(a.name));
        c->setGeometry(a.left, 10, 25, 23);
        const int step = a.step;
        c->onPaint = [c, step](QPainter& g) {
            g.setRenderHint(QPainter::Antialiasing);
            g.setBrush(QColor(40, 40, 40));
            const int w = c->width(), h = c->height();
            QPolygon p;
            if (step < 0)
                p << QPoint(w - 4, 3) << QPoint(w - 4, h - 3) << QPoint(4, h / 2);
            else
                p << QPoint(4, 3) << QPoint(4, h - 3) << QPoint(w - 4, h / 2);
            g.drawPolygon(p);
        };
        c->onMouseDown = [step](int, int) {
            formGraph* w = formGraph::instance();
            w->iCursorMove = step;
            w->PBMoveCursorKeyboard();
            return true;
        };
    }
}
