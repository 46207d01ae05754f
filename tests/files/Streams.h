// Lets failure messages stream Qt texts.
#pragma once

#include <QString>
#include <ostream>

inline std::ostream& operator<<(std::ostream& o, const QString& s) { return o << s.toStdString(); }
