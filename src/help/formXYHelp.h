// formXYHelp: the digitizer and graph help window.
#pragma once

#include <QDialog>
#include <QPointer>

#include "common/CheckedConversions.h"

class formXYHelp : public QDialog, public CheckedConversions {
    Q_OBJECT
public:
    // The single instance, created on first use.
    static formXYHelp* instance();
    // True while the instance exists (does not create it).
    static bool exists() { return !s_instance.isNull(); }

    int iLocalExit = 0;

private:
    explicit formXYHelp(QWidget* parent = nullptr);
    static inline QPointer<formXYHelp> s_instance;
};
