// formXYMessages: the digitizer message window.
#pragma once

#include <QDialog>
#include <QPointer>

#include "common/CheckedConversions.h"

class formXYMessages : public QDialog, public CheckedConversions {
    Q_OBJECT
public:
    // The single instance, created on first use.
    static formXYMessages* instance();
    // True while the instance exists (does not create it).
    static bool exists() { return !s_instance.isNull(); }

    int iLocalExit = 0;

private:
    explicit formXYMessages(QWidget* parent = nullptr);
    static inline QPointer<formXYMessages> s_instance;
};
