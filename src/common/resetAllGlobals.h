// Puts every module global back to its process-start value (for tests).
#pragma once

void resetAllGlobals();

// The windows keep a few static properties of their own; the layer that knows them hands in
// their reset once (the test and benchmark programs at start), and every later
// resetAllGlobals runs it too.
void SetWindowStaticsReset(void (*reset)());
