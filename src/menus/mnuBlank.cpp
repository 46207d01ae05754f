// mnuBlank: a menubar with no items; the constructor adds nothing.
#include "menus/mnuBlank.h"

namespace {
QPointer<mnuBlank> s_instance;
} // namespace

mnuBlank::mnuBlank() : MenuTree("mnuBlank") {}

::mnuBlank* menus::mnuBlank() { return single(s_instance); }
