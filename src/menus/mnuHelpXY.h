// mnuHelpXY: the digitizing help topics as menus, built once per run and shared.
#pragma once

#include "menus/MenuTree.h"

class mnuHelpXY : public MenuTree {
    Q_OBJECT
public:
    // Runs the builders in order, one top menu each.
    mnuHelpXY();
    void Untitled0();
    void Untitled1();
    void Untitled2();
};

namespace menus {
// The single instance; the first call builds it.
::mnuHelpXY* mnuHelpXY();
} // namespace menus
