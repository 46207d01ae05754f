// The guard of the message window's pages: an error is reported with the window's
// location and Cancel in the error box closes the window.
#pragma once

#include <QString>

#include "common/modGlobalMethods.h"

namespace msgui {

// Closes the message window when it exists (never creates one).
void closeMessagesIfOpen();

template <class F>
bool guarded(const char* method, F&& body)
{
    modGlobalMethods::GuardOptions o;
    o.onCancel = [] { closeMessagesIfOpen(); };
    return modGlobalMethods::guard(QStringLiteral("formXYMessages: ") + QString::fromLatin1(method),
                                   std::forward<F>(body), o);
}

} // namespace msgui
