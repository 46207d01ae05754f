// The guard of the gel message window's handlers: an error is reported with the
// window's location, and Cancel in the error box closes the window.
#pragma once

#include "widgets/PageGuard.h"

namespace gelmsg {

// Asks the gel message window to close when it exists (never creates one).
void closeMessagesIfOpen();

template <class F>
bool guarded(const char* method, F&& body)
{
    return msgui::guardedPage("formGelMessages", method, &closeMessagesIfOpen, std::forward<F>(body));
}

} // namespace gelmsg
