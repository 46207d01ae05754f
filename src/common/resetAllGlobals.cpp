#include "common/resetAllGlobals.h"

#include "common/modGeneral.h"

void resetAllGlobals()
{
    modGeneral::cMessage.clear();
    modGeneral::iMessageButton = 0;
    modGeneral::cLocation.clear();
    modGeneral::iCancelFlag = 0;
}
