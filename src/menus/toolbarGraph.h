// toolbarGraph: the toolbar class of the graph editor window; its items are made by
// the window when the toolbar opens.
#pragma once

#include <QToolBar>

class toolbarGraph : public QToolBar {
    Q_OBJECT
public:
    explicit toolbarGraph(QWidget* parent = nullptr) : QToolBar(parent) {}
};
