/*
 * Wraps Qt's event pump, override-cursor stack and program path in stateless functions; pumping
 * does nothing while no application object exists.
 */
#include "app/App.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>

namespace App {

void DoEvents(int milliseconds)
{
    if (!QCoreApplication::instance())
        return;
    if (milliseconds < 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    else
        QCoreApplication::processEvents(QEventLoop::AllEvents, milliseconds);
}

void SetArrowCursor()
{
    // Override cursors stack up, so one restore might only uncover another.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void SetWaitCursor()
{
    if (!QApplication::overrideCursor())
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

QString ExecutableFile() { return QCoreApplication::applicationFilePath(); }

} // namespace App
