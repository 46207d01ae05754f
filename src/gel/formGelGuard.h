// The guard options of the gel window's routines: nothing is reported while the
// window is closing, and Cancel closes it.
#pragma once

#include "common/modGlobalMethods.h"
#include "gel/formGel.h"

inline modGlobalMethods::GuardOptions gelGuardOptions(formGel* w)
{
    modGlobalMethods::GuardOptions opt;
    opt.exitFlag = &w->iLocalExit;
    opt.onCancel = [w] { w->CloseFormGel(); };
    return opt;
}
