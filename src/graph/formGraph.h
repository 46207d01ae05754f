// formGraph: the graph editor window.
#pragma once

#include <QMainWindow>
#include <QPointer>

#include "common/CheckedConversions.h"

class formGraph : public QMainWindow, public CheckedConversions {
    Q_OBJECT
public:
    // The single instance; the first call builds the window and runs its opening.
    static formGraph* instance();
    // True while the instance exists (does not create it).
    static bool exists() { return !s_instance.isNull(); }

    int iLocalExit = 0;

    void Event_Open();
    // Leaves the editor; from the main window it hands the shared bounds back.
    void CloseFormGraph();
    // One value through formInputBox, centred over this window.
    QString InputBox(const QString& prompt, const QString& title, const QString& defaultText);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    explicit formGraph(QWidget* parent = nullptr);
    bool m_handedBack = false;
    static inline QPointer<formGraph> s_instance;
};
