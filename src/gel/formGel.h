// formGel: the gel analysis window.
#pragma once

#include <QMainWindow>
#include <QPointer>

#include "common/CheckedConversions.h"

class formGel : public QMainWindow, public CheckedConversions {
    Q_OBJECT
public:
    // The single instance; the first call builds the window and runs its opening.
    static formGel* instance();
    // True while the instance exists (does not create it).
    static bool exists() { return !s_instance.isNull(); }

    int iLocalExit = 0;

    void Event_Open();
    // Asks for the gel image (cDigMode "G"); sets modGeneral::iCancelFlag when none is usable.
    void IMLoadImageGel();
    // Leaves the gel analysis and hands the shared bounds back to the main window.
    void CloseFormGel();
    // One value through formInputBox, centred over this window.
    QString InputBox(const QString& prompt, const QString& title, const QString& defaultText);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    explicit formGel(QWidget* parent = nullptr);
    bool m_handedBack = false;
    static inline QPointer<formGel> s_instance;
};
