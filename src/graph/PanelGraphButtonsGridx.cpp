// PanelGraphButtonsGridx: the least of the point-edit panel: three picture buttons that
// call the window's Edit, Insert and Delete methods; captions come with point editing.
#include "graph/PanelGraphButtonsGridx.h"

#include "digitizer/formXY_widgets.h"
#include "graph/formGraph.h"
#include "resources/Pictures.h"

PanelGraphButtonsGridx::PanelGraphButtonsGridx(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PanelGraphButtonsGrid"));
    auto make = [this](const char* name, int left, const QPixmap& pic, void (formGraph::*method)()) {
        auto* c = new XYCanvas(this);
        c->setObjectName(QString::fromLatin1(name));
        c->setBackdrop(pic);
        c->setGeometry(left, 3, 50, 51);
        c->onMouseDown = [method](int, int) {
            (formGraph::instance()->*method)();
            return true;
        };
        return c;
    };
    edit_ = make("ButtonGraphEdit", 10, Pictures::btnGraphEdit(), &formGraph::ButtonGraphEdit_ClickMethod);
    insert_ = make("ButtonGraphInsert", 75, Pictures::btnGraphInsert(), &formGraph::ButtonGraphInsert_ClickMethod);
    delete_ = make("ButtonGraphDelete", 140, Pictures::btnGraphDelete(), &formGraph::ButtonGraphDelete_ClickMethod);
}
