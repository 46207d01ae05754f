// mnuBlank: the menubar without menus of the windows that offer no menu commands
// of their own (setup, message, save and page windows). One instance serves the run.
#pragma once

#include "menus/MenuTree.h"

class mnuBlank : public MenuTree {
    Q_OBJECT
public:
    mnuBlank();
};

namespace menus {
// The single instance; the first call builds it.
::mnuBlank* mnuBlank();
} // namespace menus
