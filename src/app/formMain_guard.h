// The main window's error protocol around a body: silent while quitting,
// Cancel runs the quit sequence.
#pragma once

#include <exception>

#include "app/formMain.h"

template <class F>
bool formMain::guarded(const QString& location, F&& body)
{
    try {
        body();
        return true;
    } catch (...) {
        ReportError(location, std::current_exception());
        return false;
    }
}
