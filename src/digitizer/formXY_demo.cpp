// The sample images: the option check when digitizing is readied, the drop check and Show Me All.
#include "digitizer/formXY.h"

void formXY::DSDemoCheck2() {}
void formXY::DSShowMeAll() {}
