void resetGelGraphGlobals() {}
