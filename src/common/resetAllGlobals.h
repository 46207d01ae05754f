// Puts every module global back to its process-start value (for tests).
#pragma once

void resetAllGlobals();
