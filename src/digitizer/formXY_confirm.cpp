// The checks before a run: the Cartesian and polar setup confirmations, the tilt pages,
// the line thickness below the flat-spot icons and the Begin/End test.
#include "digitizer/formXY.h"

void formXY::DSConfirmSetup() {}
void formXY::DSConfirmSetupPolar() {}
void formXY::DSTilt() {}
void formXY::DSTiltPolar() {}
void formXY::DSMeasureThickness() {}
void formXY::DSCheckBeginEnd() {}
