// formGelSetup: the gel setup window.
#pragma once

#include <QDialog>
#include <QPointer>

#include "common/CheckedConversions.h"

class formGelSetup : public QDialog, public CheckedConversions {
    Q_OBJECT
public:
    // The single instance, created on first use.
    static formGelSetup* instance();
    // True while the instance exists (does not create it).
    static bool exists() { return !s_instance.isNull(); }

    int iLocalExit = 0;

private:
    explicit formGelSetup(QWidget* parent = nullptr);
    static inline QPointer<formGelSetup> s_instance;
};
