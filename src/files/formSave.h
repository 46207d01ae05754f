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

    // Empties the (x,y) data set: counts, both arrays, the polar flag and the unsaved flag.
    static void ClearXYData();
    // Empties the gel results: the count, the background and calibration values,
    // the sequence and the per-box arrays.
    static void ClearGelData();

protected:
    void showEvent(QShowEvent* event) override;

private:
    explicit formSave(QWidget* parent = nullptr);
    // Runs the page named by modMenuVariables::cSavePage.
    void RunPage();
    static inline QPointer<formSave> s_instance;
};
