#include "graph/formGraph.h"

formGraph::formGraph(QWidget* parent)
    : QMainWindow(parent), CheckedConversions("formGraph", &iLocalExit)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

formGraph* formGraph::instance()
{
    if (!s_instance)
        s_instance = new formGraph();
    return s_instance;
}
