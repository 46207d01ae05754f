// formXYSetup: the digitizer setup window (mode and options pages).
#pragma once

#include <QDialog>
#include <QPointer>

#include "common/CheckedConversions.h"

class formXYSetup : public QDialog, public CheckedConversions {
    Q_OBJECT
public:
    // The single instance, created on first use.
    static formXYSetup* instance();
    // True while the instance exists (does not create it).
    static bool exists() { return !s_instance.isNull(); }

    int iLocalExit = 0;

private:
    explicit formXYSetup(QWidget* parent = nullptr);
    static inline QPointer<formXYSetup> s_instance;
};
