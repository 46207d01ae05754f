// Writing a whole file so that a failed write never costs the user the old one, and reading
// the program's own data files only when they are files.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class QFile;
class QIODevice;

namespace wholefile {

// The program's own data files (the settings, the smoothing coefficients) hold a few
// kilobytes; anything larger is no such file and is refused unread.
inline constexpr qint64 kMaxDataFileBytes = 1024 * 1024;

// Opens path for reading when it names a regular file (a link to one is followed) of at most
// maxBytes. A FIFO, a device, a directory or a link to one is refused at once: the open never
// waits for a writer, and the kind and size are those of the opened file, not of whatever the
// path names a moment later. While file stays open no copy of the program writes it in place
// (other readers share it); a copy writing it now is waited for a few seconds at most. A lock
// that another program holds on the file neither delays nor stops the read. On refusal file
// stays closed, false comes back and error (when given) says why.
bool OpenRegular(const QString& path, QFile& file, qint64 maxBytes, QString* error = nullptr);

// OpenRegular, then the whole file read (never mapped). A file that grew past maxBytes since
// the open is refused too.
bool ReadRegular(const QString& path, qint64 maxBytes, QByteArray& data, QString* error = nullptr);

// Lines skip + 1 to skip + count of file, read one at a time from where it stands, each without
// its '\n'; fewer when the file ends first. Nothing after them is read, and a line keeps at
// most maxLine bytes, the rest of it passed over.
QList<QByteArray> ReadLines(QIODevice& file, qsizetype skip, qsizetype count, qsizetype maxLine = 4096);

// Replaces path with data. The new text goes to a temporary file beside it, which takes
// the old file's place only when every byte was written and flushed; on any failure the
// old file stays as it was, false comes back and error (when given) says why. Where the
// file may be written but not replaced (its folder takes no new file, as in a shared
// installation), it is written where it stands once its room is made sure of, so a full disk
// or the file-size limit still leaves it whole, with its owner, mode and modification time;
// no other copy of the program reads or writes it meanwhile (one that holds it is waited for a
// few seconds, then the save fails), and it ends where data ends. A file that another program
// holds a lock on is left to it: the save fails at once, the file untouched. A save that fails later
// leaves the old file (its time too, where this user owns it) or, for a file that may be
// written but not read, says that the file may be damaged. A link to a regular file is written
// through and stays a link; a FIFO, device or directory at path (or at the end of its link) is
// refused untouched.
bool Write(const QString& path, const QByteArray& data, QString* error = nullptr);

} // namespace wholefile
