// The one application object of the running program, and its services: event
// pumping, sleeping, the clock, the mouse cursor, the executable and the quit request.
#pragma once

#include <QApplication>
#include <QString>
#include <functional>

class QMenuBar;

class App : public QApplication {
public:
    // Start-up and the test programs create exactly one, before any window.
    App(int& argc, char** argv);
    ~App() override;

    // The program's own start-up step; it adds nothing to the framework's.
    void Constructor() {}

    // The one application object; null before start-up created it.
    static App* Instance();

    // The main menubar, given at start-up (not owned).
    static void SetMenuBar(QMenuBar* bar);
    static QMenuBar* MenuBar();

    // Lets the event loop process pending events once (DoEvents -1), or for up to
    // the given milliseconds.
    static void DoEvents(int milliseconds = -1);
    // Sleeps the user-interface thread.
    static void SleepCurrentThread(int milliseconds);

    // Every wait for the user, a timer or a window goes through these two: they block in a
    // nested event loop, so an idle program uses no CPU. Never loop on DoEvents instead.
    // Runs the event loop until done() holds, checked each time the loop has handled what was
    // pending and is about to sleep, or until timeoutMs passes (negative: no limit), or until a
    // quit is requested. Returns done().
    static bool WaitUntil(const std::function<bool()>& done, int timeoutMs = -1);
    // Runs the event loop for milliseconds (or until a quit is requested).
    static void Delay(int milliseconds);
    // Monotonic clock in microseconds, as the timed waits read it.
    static double Microseconds();

    static void SetArrowCursor();
    static void SetWaitCursor();
    // Full path of the running program.
    static QString ExecutableFile();

    // Asks the framework to quit: every running event loop ends, the main one last.
    static void RequestQuit();
    // True once RequestQuit ran in this process (tests read it; the start-up clears it).
    static bool QuitRequested();
    static void ClearQuitRequest();

private:
    static inline QMenuBar* s_menuBar = nullptr;
};
