void resetSettingsGlobals() {}
