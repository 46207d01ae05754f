// The application object's services over QApplication.
#include "common/App.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QAbstractEventDispatcher>
#include <QThread>
#include <QTimer>
#include <chrono>

namespace {
bool g_quitRequested = false;
}

App::App(int& argc, char** argv) : QApplication(argc, argv)
{
    Constructor();
}

App::~App()
{
    s_menuBar = nullptr;
}

App* App::Instance() { return dynamic_cast<App*>(QCoreApplication::instance()); }

void App::SetMenuBar(QMenuBar* bar) { s_menuBar = bar; }

QMenuBar* App::MenuBar() { return s_menuBar; }

void App::DoEvents(int milliseconds)
{
    if (!QCoreApplication::instance())
        return;
    if (milliseconds < 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    else
        QCoreApplication::processEvents(QEventLoop::AllEvents, milliseconds);
}

void App::SleepCurrentThread(int milliseconds)
{
    if (milliseconds > 0)
        QThread::msleep(static_cast<unsigned long>(milliseconds));
}

bool App::WaitUntil(const std::function<bool()>& done, int timeoutMs)
{
    if (done())
        return true;
    if (!QCoreApplication::instance() || timeoutMs == 0)
        return false;
    QEventLoop loop;
    // The condition can only change while events are handled, so checking it each time
    // the loop is about to sleep catches every change without polling. The check also
    // runs when a loop nested inside this one (a modal page) is about to sleep: our loop
    // can only end once that one has, and quitting it wakes the thread, so it is asked
    // to end once, not at every sleep of the inner loop (which would never sleep again).
    QMetaObject::Connection check;
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        check = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &loop, [&] {
            if (done()) {
                QObject::disconnect(check);
                loop.quit();
            }
        });
    QTimer limit;
    if (timeoutMs > 0) {
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
        limit.start(timeoutMs);
    }
    loop.exec();
    QObject::disconnect(check);
    return done();
}

void App::Delay(int milliseconds)
{
    if (milliseconds > 0)
        WaitUntil([] { return false; }, milliseconds);
}

double App::Microseconds()
{
    using namespace std::chrono;
    return static_cast<double>(duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count());
}

void App::SetArrowCursor()
{
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void App::SetWaitCursor()
{
    if (!QApplication::overrideCursor())
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

QString App::ExecutableFile() { return QCoreApplication::applicationFilePath(); }

void App::RequestQuit()
{
    g_quitRequested = true;
    // exit() also ends the nested loops of modal windows, so a quit asked for
    // from inside a page unwinds back to the main loop.
    // Without a running loop (tests, or before exec) there is nothing to end,
    // and exit() would make the next loop return at once.
    if (QCoreApplication::instance() && QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

bool App::QuitRequested() { return g_quitRequested; }

void App::ClearQuitRequest() { g_quitRequested = false; }

