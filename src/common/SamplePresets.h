// Settings presets for the sample images the tutorial walks through.
#pragma once

#include <QString>

namespace modGlobalMethods {

// Applies the preset of modOther::iXYDemoImage (1..5); other values change nothing.
void AssignXYDemoSampleValues();
// Applies the preset of modOther::iGelDemoImage (1..3); other values change nothing.
void AssignGelDemoSampleValues();

// The sample number of a short file name, 0 for an ordinary image.
int XYDemoImageNumber(const QString& shortName);
int GelDemoImageNumber(const QString& shortName);

} // namespace modGlobalMethods
