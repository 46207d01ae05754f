// The main window formMain.
#pragma once

#include <QMainWindow>
#include <QPointer>

#include "common/CheckedConversions.h"

class formMain : public QMainWindow, public CheckedConversions {
    Q_OBJECT
public:
    static formMain* instance();

    // 1 once any path has begun to end the program; silences guards and conversions.
    static inline int iMainExit = 0;

private:
    explicit formMain(QWidget* parent = nullptr);
    static inline QPointer<formMain> s_instance;
};
