/*
 * Empties the shared message and location texts; zeroes button and cancel flag.
 */
#include "common/modGeneral.h"

void resetStateGlobals()
{
    modGeneral::cMessage.clear();
    modGeneral::iMessageButton = 0;
    modGeneral::cLocation.clear();
    modGeneral::iCancelFlag = 0;
}
