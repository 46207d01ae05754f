// Writing a whole file so that a failed write never costs the user the old one.
#pragma once

#include <QByteArray>
#include <QString>

namespace wholefile {

// Replaces path with data. The new text goes to a temporary file beside it, which takes
// the old file's place only when every byte was written and flushed; on any failure the
// old file stays as it was, false comes back and error (when given) says why.
bool Write(const QString& path, const QByteArray& data, QString* error = nullptr);

} // namespace wholefile
