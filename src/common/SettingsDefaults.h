// Defaults of the persisted settings: the pass over unset (0) values and the Restore reset.
#pragma once

namespace Settings {

// Gives each setting that is still 0 its default; colour groups only when the
// whole group is 0. Also seeds a few working values of modXY, modGraph and modGel.
void SetDefaultValues();

// The colour groups' defaults, set unconditionally (also the colour pages' Default buttons).
void SetXYColorDefaults();
void SetGraphColorDefaults();
void SetGelColorDefaults();

// Every persisted setting to 0, as at process start.
void ZeroAllSettings();

// The settings part of the main window's Restore command: start-up choice and
// window state 0, bounds 125, 125, 800, 600, every digitizer, graph and gel
// setting 0 except the gel results columns (1) and the distance unit (kept),
// the gel working correction and drawing method 0, every warning switch 0.
// The caller then places the window and runs SetDefaultValues.
void ClearForRestore();

} // namespace Settings
