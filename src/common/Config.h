// Values fixed at build time rather than stored in the settings file.
#pragma once

namespace config {

inline constexpr const char* kCompanyLine = "Dravenholt, Inc.";
inline constexpr const char* kSupportTel = "+1 555 0142 771";
inline constexpr const char* kSupportEmail = "support@dravenholt.example";

} // namespace config
