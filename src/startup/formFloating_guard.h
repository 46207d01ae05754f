// The guard of the tutorial's routines: errors are reported under "formTutorial"
// and Cancel closes the tutorial window; the work window stays open.
#pragma once

#include "common/modGlobalMethods.h"
#include "startup/formFloating.h"

template <class F>
void formFloating::guarded(const char* routine, F&& body)
{
    modGlobalMethods::GuardOptions options;
    options.exitFlag = &iLocalExit;
    options.onCancel = [] { formFloating::CloseFormFloating(); };
    modGlobalMethods::guard(QStringLiteral("formTutorial: ") + QLatin1String(routine), body, options);
}
