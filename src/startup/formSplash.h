// formSplash: the page window of start-up and information pages.
#pragma once

#include <QDialog>
#include <QPointer>

#include "common/CheckedConversions.h"

class formSplash : public QDialog, public CheckedConversions {
    Q_OBJECT
public:
    // The single instance, created on first use.
    static formSplash* instance();
    // True while the instance exists (does not create it).
    static bool exists() { return !s_instance.isNull(); }

    int iLocalExit = 0;

private:
    explicit formSplash(QWidget* parent = nullptr);
    static inline QPointer<formSplash> s_instance;
};
