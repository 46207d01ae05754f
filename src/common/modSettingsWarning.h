// Persisted switches that silence warnings for good: 0 due, 1 silenced.
#pragma once

namespace modSettingsWarning {

inline int iWarningPerm1 = 0;  // colour gel image alert
inline int iWarningPerm2 = 0;  // logarithmic optical intensity notice
inline int iWarningPerm3 = 0;  // no-background-subtraction caution
// Spare switches, kept in the settings file only.
inline int iWarningPerm4 = 0;
inline int iWarningPerm8 = 0;
inline int iWarningPerm9 = 0;

} // namespace modSettingsWarning
