// Small text files for the whole-file tests: made, read back, and their modification times.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <fcntl.h>
#include <sys/stat.h>

namespace textfiles {

inline QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Writes data over path where it stands (the same file, its owner and mode kept).
inline bool WritePlain(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size() && f.flush();
}

// size bytes of fill in lines of 100, so every text tells whose it is at any place.
inline QByteArray Text(qsizetype size, char fill)
{
    QByteArray t(size, fill);
    for (qsizetype i = 99; i < size; i += 100)
        t[i] = '\n';
    return t;
}

// The file's modification time in nanoseconds.
inline qint64 ModifiedAt(const QString& path)
{
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

// Dates the file far back, so that any write to it shows in its modification time whatever
// the clock's grain.
inline bool DateBack(const QString& path)
{
    const struct timespec times[2] = {{1000000000, 123456789}, {1000000000, 123456789}};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

} // namespace textfiles
