// toolbarXY: the toolbar class of the digitizing window; its items are made by
// the window's tbrXY_Open.
#pragma once

#include <QToolBar>

class toolbarXY : public QToolBar {
    Q_OBJECT
public:
    explicit toolbarXY(QWidget* parent = nullptr) : QToolBar(parent) {}
};
