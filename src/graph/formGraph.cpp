// formGraph: opening on the current data set and handing back to the window it came from.
#include "graph/formGraph.h"

#include <QCloseEvent>
#include <QLabel>

#include "app/WorkWindowReturn.h"
#include "app/formInputBox.h"
#include "common/modGeneral.h"
#include "common/modProductVariables.h"
#include "common/modSettingsGeneral.h"
#include "common/modXY.h"
#include "menus/mnuGraph.h"

formGraph::formGraph(QWidget* parent)
    : QMainWindow(parent), CheckedConversions("formGraph", &iLocalExit)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("formGraph"));
    setMinimumSize(800, 600);
    installMenuBar(this, menus::mnuGraph());
}

formGraph* formGraph::instance()
{
    if (!s_instance) {
        auto* w = new formGraph();
        s_instance = w;
        w->Event_Open();
    }
    return s_instance;
}

void formGraph::Event_Open()
{
    if (modGeneral::cGraphMode != QLatin1String("GraphDig")) {
        modGeneral::cGraphMode = QStringLiteral("GraphOnly");
        modGeneral::cGraphReturn = QStringLiteral("ReturnToMain");
    }
    setWindowTitle(modProductVariables::cProductName);
    auto* label = new QLabel(QString::number(modXY::iXYNum) + QStringLiteral(" (x,y) data points"), this);
    label->setAlignment(Qt::AlignCenter);
    setCentralWidget(label);
}

void formGraph::CloseFormGraph()
{
    if (m_handedBack)
        return;
    m_handedBack = true;
    iLocalExit = 1;
    if (modGeneral::cGraphReturn == QLatin1String("ReturnToMain")) {
        WorkWindowReturn::StoreBounds(this);
        WorkWindowReturn::GiveMainWindowSharedBounds();
    }
}

void formGraph::closeEvent(QCloseEvent* event)
{
    CloseFormGraph();
    event->accept();
}

QString formGraph::InputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    return formInputBox::Ask(this, prompt, title, defaultText);
}
