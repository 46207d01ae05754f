// formGel: the gel analysis window.
#pragma once

#include <QMainWindow>
#include <QPointer>

#include "common/CheckedConversions.h"

class formGel : public QMainWindow, public CheckedConversions {
    Q_OBJECT
public:
    // The single instance, created on first use.
    static formGel* instance();
    // True while the instance exists (does not create it).
    static bool exists() { return !s_instance.isNull(); }

    int iLocalExit = 0;

private:
    explicit formGel(QWidget* parent = nullptr);
    static inline QPointer<formGel> s_instance;
};
