// formFloating: the floating sample-image tutorial window.
#pragma once

#include <QWidget>
#include <QPointer>
#include <QStringList>

#include "common/CheckedConversions.h"

class formFloating : public QWidget, public CheckedConversions {
    Q_OBJECT
public:
    // The single instance, created on first use.
    static formFloating* instance();
    // True while the instance exists (does not create it).
    static bool exists() { return !s_instance.isNull(); }

    int iLocalExit = 0;

    // The tutorial's steps for the digitizing window: "" asks for the next setup
    // icon to place, "XYDigitize" and "XYSave" for the later steps.
    void ShowTutorialMessageXY(const QString& step);
    // Points the digitizing window's guide arrow at a setup icon.
    void ShowDemoArrowXY(QWidget* icon, int dy);
    // The steps shown so far, in order.
    QStringList cStepsShownXY;

private:
    explicit formFloating(QWidget* parent = nullptr);
    static inline QPointer<formFloating> s_instance;
};
