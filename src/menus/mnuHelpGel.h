// mnuHelpGel: the gel help topics as menus, built once per run and shared.
#pragma once

#include "menus/MenuTree.h"

class mnuHelpGel : public MenuTree {
    Q_OBJECT
public:
    // Runs the builders in order, one top menu each.
    mnuHelpGel();
    void Untitled0();
    void Untitled1();
    void Untitled2();
    void Untitled3();
};

namespace menus {
// The single instance; the first call builds it.
::mnuHelpGel* mnuHelpGel();
} // namespace menus
