// The product's display name and the choice of start-up sample data.
#pragma once

#include <QString>

namespace modProductVariables {

inline QString cProductName;
inline QString cSampleDataType;   // "XY", "Polar", "Gel" or "None"

} // namespace modProductVariables
