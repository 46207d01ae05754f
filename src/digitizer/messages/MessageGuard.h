// The guard of the digitizer's message window, whose pages the graph editor's pages share.
#pragma once

#include "widgets/PageGuard.h"

namespace msgui {

// Closes the message window when it exists (never creates one).
void closeMessagesIfOpen();

template <class F>
bool guarded(const char* method, F&& body)
{
    return guardedPage("formXYMessages", method, &closeMessagesIfOpen, std::forward<F>(body));
}

} // namespace msgui
