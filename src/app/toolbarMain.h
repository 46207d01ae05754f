// toolbarMain: the main window's toolbar class; its items are built by formMain.
#pragma once

#include <QToolBar>

class toolbarMain : public QToolBar {
    Q_OBJECT
public:
    explicit toolbarMain(QWidget* parent = nullptr);

    // Items in order, position 0 first.
    int Count() const;
    QAction* Item(int position) const;
    void Append(QAction* item);
};
