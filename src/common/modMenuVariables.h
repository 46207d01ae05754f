// Page names by which a caller tells a page window which page to show.
#pragma once

#include <QString>

namespace modMenuVariables {

inline QString cSplashPage;
inline QString cSavePage;
inline QString cSetupPage;
inline QString cMessagePage;
inline QString cHelpPage;

} // namespace modMenuVariables
