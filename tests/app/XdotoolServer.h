// What the real-server tests ask of the X server through xdotool: keys as the server delivers
// them to whichever window holds its focus, and the window the window manager reports active.
#pragma once

#include <QProcess>
#include <QString>
#include <QWidget>

namespace xdotool {

inline bool Available() { return QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("version")}) == 0; }

inline void PressKeys(const QString& keys)
{
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), keys});
}

// 0 when no window is active or xdotool does not answer.
inline WId ActiveWindow()
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")});
    if (!p.waitForFinished(3000) || p.exitCode() != 0)
        return 0;
    return p.readAllStandardOutput().trimmed().toULongLong();
}

} // namespace xdotool
