// mnuHelpGraph: the graph editor's help topics as menus, built once per run and shared.
#pragma once

#include "menus/MenuTree.h"

class mnuHelpGraph : public MenuTree {
    Q_OBJECT
public:
    // Runs the builders in order, one top menu each.
    mnuHelpGraph();
    void Untitled0();
    void Untitled1();
};

namespace menus {
// The single instance; the first call builds it.
::mnuHelpGraph* mnuHelpGraph();
} // namespace menus
