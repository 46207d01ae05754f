#include "common/CheckedConversions.h"

namespace conv {

bool IsNumeric(const QVariant&) { return false; }
QString myCStr(const QVariant& value, const char*, const int*) { return value.toString(); }
float myCSng(const QVariant&, const char*, const int*) { return 0.0f; }
qint64 myCInt(const QVariant&, const char*, const int*) { return 0; }

} // namespace conv
