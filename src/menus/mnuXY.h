// mnuXY: the digitizing window's menubar, built once per run and shared.
#pragma once

#include "menus/MenuTree.h"

class mnuXY : public MenuTree {
    Q_OBJECT
public:
    // Builds the five top menus in order: Options, Delete, Pause, Help, Exit.
    mnuXY();
    void Untitled0();
    void Untitled1();
    void Untitled2();
    void Untitled3();
    void Untitled4();
};

namespace menus {
// The single digitizer menubar; the first call builds it.
::mnuXY* mnuXY();
} // namespace menus
