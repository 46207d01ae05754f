// formXY: the digitizing window.
#pragma once

#include <QMainWindow>
#include <QPointer>

#include "common/CheckedConversions.h"

class formXY : public QMainWindow, public CheckedConversions {
    Q_OBJECT
public:
    // The single instance, created on first use.
    static formXY* instance();
    // True while the instance exists (does not create it).
    static bool exists() { return !s_instance.isNull(); }

    int iLocalExit = 0;

private:
    explicit formXY(QWidget* parent = nullptr);
    static inline QPointer<formXY> s_instance;
};
