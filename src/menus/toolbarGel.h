// toolbarGel: the toolbar class of the gel window; its items are made by
// the window when the toolbar opens.
#pragma once

#include <QToolBar>

class toolbarGel : public QToolBar {
    Q_OBJECT
public:
    explicit toolbarGel(QWidget* parent = nullptr) : QToolBar(parent) {}
};
