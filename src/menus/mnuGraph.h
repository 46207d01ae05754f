// mnuGraph: the graph editor's menubar, built once per run and shared.
#pragma once

#include "menus/MenuTree.h"

class mnuGraph : public MenuTree {
    Q_OBJECT
public:
    // Runs the builders in order, one top menu each.
    mnuGraph();
    void Untitled0();
    void Untitled1();
    void Untitled2();
};

namespace menus {
// The single instance; the first call builds it.
::mnuGraph* mnuGraph();
} // namespace menus
