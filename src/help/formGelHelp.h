// formGelHelp: the gel help window.
#pragma once

#include <QDialog>
#include <QPointer>

#include "common/CheckedConversions.h"

class formGelHelp : public QDialog, public CheckedConversions {
    Q_OBJECT
public:
    // The single instance, created on first use.
    static formGelHelp* instance();
    // True while the instance exists (does not create it).
    static bool exists() { return !s_instance.isNull(); }

    int iLocalExit = 0;

private:
    explicit formGelHelp(QWidget* parent = nullptr);
    static inline QPointer<formGelHelp> s_instance;
};
