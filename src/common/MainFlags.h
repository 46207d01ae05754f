// The main window's program-wide flags, declared on the ground so the settings file,
// the folder checks and the guards can read and set them without the main window.
// formMain inherits them, so formMain::iMainExit names the same flag.
#pragma once

struct formMainFlags {
    // 1 once any path has begun to end the program; silences guards and conversions.
    static inline int iMainExit = 0;
};
