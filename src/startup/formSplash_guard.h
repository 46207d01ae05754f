// The guard of formSplash's routines: errors are reported with the window's
// location and Cancel closes the window through its close timer.
#pragma once

#include "common/modGlobalMethods.h"
#include "startup/formSplash.h"

template <class F>
void formSplash::guarded(const char* routine, F&& body)
{
    modGlobalMethods::GuardOptions options;
    options.exitFlag = &iLocalExit;
    QPointer<formSplash> self(this);
    options.onCancel = [self] {
        if (self)
            self->CloseFormSplash();
    };
    modGlobalMethods::guard(QStringLiteral("formSplash: ") + QLatin1String(routine), body, options);
}
