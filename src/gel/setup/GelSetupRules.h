// Gel setup window: the mode table, the sample advice, the options page's layout per mode,
// titles, help codes and the range rules of its number fields, as plain data.
#pragma once

#include <QString>
#include <vector>

namespace GelSetupRules {

// ---- the mode page

// Button 1..6 of the mode page: the analysis mode, the polarity and the help page code.
struct ModeButton {
    int scanMode;
    int negative;
    const char* helpCode;
    int helpLeft, helpTop;  // the 16 x 16 help spot beside the button, panel coordinates
};
// Buttons 1..6; nullptr outside.
const ModeButton* modeButton(int number);
// The button whose pair is (scanMode, negative); 0 when none is.
int modeButtonFor(int scanMode, int negative);
// A stored pair that names none of the six buttons becomes lanes on a positive image.
// True when it was replaced.
bool repairModePair(int& scanMode, int& negative);
// The help page code of the spot holding (x, y), empty when none does (both bounds inclusive).
QString modeHelpSpotAt(int x, int y);

// What a sample gel image 1..3 recommends; nullptr for any other number.
struct SampleAdvice {
    int button;
    int scanMode;
    int negative;
    const char* word;  // as the warning names the analysis
};
const SampleAdvice* sampleAdvice(int demoImage);
// The note shown when OK confirms another kind of analysis than the sample recommends.
QString sampleWarning(const SampleAdvice& advice);

// ---- the options page

// "[Lane Analysis Mode (Positive)]" .. ; empty for any other pair.
QString modeTitle(int scanMode, int negative);

// A mode outside 1..3 is laid out, sized and titled as lanes, the default mode.
int layoutMode(int scanMode);

// Where a group box of the options page stands in one mode: column, top and tab index.
struct GroupPlace {
    const char* group;
    int left;
    int top;
    int tabIndex;
};
// The groups a mode shows, in tab order (lanes for a mode outside 1..3).
std::vector<GroupPlace> layoutForMode(int scanMode);
inline constexpr int kPanelWidth = 590;
// 456 for lanes, 396 for segments and dot blots.
int panelHeight(int scanMode);
// Top of OK, Cancel and Default: 412 for lanes, 367 otherwise.
int frameButtonsTop(int scanMode);
inline constexpr int kOKLeft = 315;
inline constexpr int kCancelLeft = 404;
inline constexpr int kDefaultLeft = 493;
// The help button's place right of its group's left edge.
inline constexpr int kHelpOffset = 261;

// The captions a mode gives; a null segmentDrawing leaves that caption as created.
struct ModeCaptions {
    const char* background1;
    const char* segmentDrawing;
    const char* lineType;
};
ModeCaptions captionsForMode(int scanMode);

// Help page code of a help button by its name; empty when none.
QString helpPageFor(const QString& buttonName);

// ---- number fields

// OK's test of a field: numeric, and its rounded value within lo..hi.
bool okAccepts(bool numeric, qint64 value, qint64 lo, qint64 hi);
// The live filter of the hue and count fields (a non-empty text): true when refused.
// asInt is myCInt and asSingle myCSng of the text.
bool filterRejects(bool numeric, qint64 asInt, float asSingle, qint64 lo, qint64 hi);
// The default spacing before rounding: dimension / (count + 1); a count below 0 counts as 0.
double spacingQuotient(int dimension, qint64 count);
// A stored value put back into a field, brought into lo..hi.
qint64 clampInto(qint64 value, qint64 lo, qint64 hi);

} // namespace GelSetupRules
