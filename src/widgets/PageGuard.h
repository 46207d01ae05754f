// The guard of a message window's pages: an error is reported with the window's location,
// and Cancel in the error box closes that window.
#pragma once

#include <QString>

#include "common/modGlobalMethods.h"

namespace msgui {

template <class F>
bool guardedPage(const char* window, const char* method, void (*closeWindow)(), F&& body)
{
    modGlobalMethods::GuardOptions o;
    o.onCancel = closeWindow;
    return modGlobalMethods::guard(QString::fromLatin1(window) + QStringLiteral(": ") + QString::fromLatin1(method),
                                   std::forward<F>(body), o);
}

} // namespace msgui
