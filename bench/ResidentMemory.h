// Resident memory of the benchmark process, from /proc/self: the current figure and the
// peak since the last reset.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <cstring>

namespace residentmemory {

// A field of /proc/self/status in kB ("VmRSS:" now, "VmHWM:" the peak), or -1.
inline long StatusKB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(std::strlen(field))).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Starts the peak afresh from the current figure; false where the system does not allow it.
inline bool ResetPeak()
{
    QFile reset(QStringLiteral("/proc/self/clear_refs"));
    return reset.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && reset.write("5") == 1;
}

} // namespace residentmemory
