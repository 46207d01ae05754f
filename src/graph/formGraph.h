// formGraph: the graph editor window.
#pragma once

#include <QMainWindow>
#include <QPointer>

#include "common/CheckedConversions.h"

class formGraph : public QMainWindow, public CheckedConversions {
    Q_OBJECT
public:
    // The single instance, created on first use.
    static formGraph* instance();
    // True while the instance exists (does not create it).
    static bool exists() { return !s_instance.isNull(); }

    int iLocalExit = 0;

private:
    explicit formGraph(QWidget* parent = nullptr);
    static inline QPointer<formGraph> s_instance;
};
