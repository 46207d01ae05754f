// formFloating: the floating sample-image tutorial window.
#pragma once

#include <QWidget>
#include <QPointer>

#include "common/CheckedConversions.h"

class formFloating : public QWidget, public CheckedConversions {
    Q_OBJECT
public:
    // The single instance, created on first use.
    static formFloating* instance();
    // True while the instance exists (does not create it).
    static bool exists() { return !s_instance.isNull(); }

    int iLocalExit = 0;

private:
    explicit formFloating(QWidget* parent = nullptr);
    static inline QPointer<formFloating> s_instance;
};
