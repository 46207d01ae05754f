// formInputBox: the text input dialog.
#pragma once

#include <QDialog>
#include <QPointer>

#include "common/CheckedConversions.h"

class formInputBox : public QDialog, public CheckedConversions {
    Q_OBJECT
public:
    // The single instance, created on first use.
    static formInputBox* instance();
    // True while the instance exists (does not create it).
    static bool exists() { return !s_instance.isNull(); }

    int iLocalExit = 0;

private:
    explicit formInputBox(QWidget* parent = nullptr);
    static inline QPointer<formInputBox> s_instance;
};
