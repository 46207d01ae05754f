// formSave: the save window: data views, files, clipboard and printing.
#pragma once

#include <QDialog>
#include <QPointer>

#include "common/CheckedConversions.h"

class formSave : public QDialog, public CheckedConversions {
    Q_OBJECT
public:
    // The single instance, created on first use.
    static formSave* instance();
    // True while the instance exists (does not create it).
    static bool exists() { return !s_instance.isNull(); }

    int iLocalExit = 0;

private:
    explicit formSave(QWidget* parent = nullptr);
    static inline QPointer<formSave> s_instance;
};
