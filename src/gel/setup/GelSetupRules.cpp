// Gel setup window rules: tables and small functions, tested without the window.
#include "gel/setup/GelSetupRules.h"

#include <QChar>
#include <algorithm>
#include <cmath>

namespace GelSetupRules {

namespace {

// Holds the setup window's fixed data in tables and answers questions about it through functions
// that keep no state. A scan mode and a polarity lead to a button number, a title, a layout, sizes
// and captions; other functions find help pages and check typed numbers. Unknown input gets a
// defined answer: a null pointer, 0, an empty string or the lane layout. Button numbers are row
// positions plus 1, so the order of the rows in this table matters.
const ModeButton kModeButtons[6] = {
    {1, 1, "HelpModeB1", 182, 121}, {1, 2, "HelpModeB2", 182, 302}, {2, 1, "HelpModeB3", 415, 121},
    {2, 2, "HelpModeB4", 415, 302}, {3, 1, "HelpModeB5", 650, 121}, {3, 2, "HelpModeB6", 650, 302},
};

// Rows stand in the order of the sample image numbers 1 to 3, because sampleAdvice picks a row by
// position.
const SampleAdvice kSamples[3] = {
    {1, 1, 1, "Lane Analyis"},
    {4, 2, 2, "Segment Analyis"},
    {5, 3, 1, "Dot Blot Analyis"},
};

// The boxes stand in two columns, at 8 and 302. The last number runs on from row to row without a
// gap, so a box put in between shifts those after it.
const GroupPlace kLanes[] = {
    {"GroupBoxGelMainImageView", 8, 8, 3},      {"GroupBoxGelColorMode", 8, 68, 4},
    {"GroupBoxBackground", 8, 145, 5},          {"GroupBoxOpticalIntensity", 8, 334, 6},
    {"GroupBoxScanDirection", 8, 394, 7},       {"GroupBoxLaneDrawing", 302, 8, 8},
    {"GroupBoxLaneWidth", 302, 85, 9},          {"GroupBoxSegmentLineType", 302, 145, 10},
    {"GroupBoxSaturationChecking", 302, 222, 11}, {"GroupBoxSequenceMode", 302, 282, 12},
    {"GroupBoxGelSpeed", 302, 342, 13},
};
// Segments and dot blots share one layout; only two captions differ.
const GroupPlace kSegments[] = {
    {"GroupBoxGelMainImageView", 8, 8, 3},       {"GroupBoxGelColorMode", 8, 68, 4},
    {"GroupBoxBackground", 8, 145, 5},           {"GroupBoxOpticalIntensity", 8, 334, 6},
    {"GroupBoxScanDirection", 302, 8, 7},        {"GroupBoxSegmentDrawing", 302, 68, 8},
    {"GroupBoxSegmentLineType", 302, 169, 9},    {"GroupBoxSaturationChecking", 302, 246, 10},
    {"GroupBoxGelSpeed", 302, 306, 11},
};

struct HelpEntry {
    const char* button;
    const char* code;
};
// Searched by button name, so the order is free.
const HelpEntry kHelp[12] = {
    {"ButtonGelMainImageViewHelp", "HelpOptionsGelMainImageView"},
    {"ButtonGelColorModeHelp", "HelpOptionsColorMode"},
    {"ButtonBackgroundCorrectionHelp", "HelpOptionsBackgroundCorrection"},
    {"ButtonOpticalIntensityHelp", "HelpOptionsOpticalIntensity"},
    {"ButtonScanDirectionHelp", "HelpOptionsScanDirection"},
    {"ButtonLaneDrawingHelp", "HelpOptionsLaneDrawing"},
    {"ButtonSegmentDrawingHelp", "HelpOptionsSegmentDrawing"},
    {"ButtonSegmentLineTypeHelp", "HelpOptionsSegmentLineType"},
    {"ButtonLaneWidthHelp", "HelpOptionsLaneWidth"},
    {"ButtonSaturationCheckingHelp", "HelpOptionsSaturationChecking"},
    {"ButtonACGTSequenceModeHelp", "HelpOptionsACGTSequenceMode"},
    {"ButtonGelSpeedHelp", "HelpOptionsGelSpeed"},
};

} // namespace

// Number 4 gives the fourth row, scan mode 2 with polarity 2. The pointer leads into the static
// table and must not be freed.
const ModeButton* modeButton(int number)
{
    return number >= 1 && number <= 6 ? &kModeButtons[number - 1] : nullptr;
}

// The reverse of modeButton: the pair 3 and 1 gives 5. The 0 for an unknown pair is no valid
// button number.
int modeButtonFor(int scanMode, int negative)
{
    for (int i = 0; i < 6; ++i)
        if (kModeButtons[i].scanMode == scanMode && kModeButtons[i].negative == negative)
            return i + 1;
    return 0;
}

// Replaces both values even if one was usable: 2 and 0 become 1 and 1. True tells the caller that
// something was changed.
bool repairModePair(int& scanMode, int& negative)
{
    if (modeButtonFor(scanMode, negative) != 0)
        return false;
    scanMode = 1;
    negative = 1;
    return true;
}

// A spot is 16 pixels square with both edges included: the first covers x 182 to 197 and y 121 to
// 136.
QString modeHelpSpotAt(int x, int y)
{
    for (const ModeButton& b : kModeButtons)
        if (x >= b.helpLeft && x <= b.helpLeft + 15 && y >= b.helpTop && y <= b.helpTop + 15)
            return QString::fromLatin1(b.helpCode);
    return QString();
}

const SampleAdvice* sampleAdvice(int demoImage)
{
    return demoImage >= 1 && demoImage <= 3 ? &kSamples[demoImage - 1] : nullptr;
}

QString sampleWarning(const SampleAdvice& advice)
{
    // Two of these in a row put an empty line between the sentences.
    const QChar cr(13);
    return QStringLiteral("The current sample image is recommended for ") + QString::fromLatin1(advice.word)
           + QStringLiteral(" Mode.") + cr + cr
           + QStringLiteral("Although you may proceed with the analysis, you may want to either choose a different "
                            "Gel Analysis Mode or a different sample image.");
}

QString modeTitle(int scanMode, int negative)
{
    if (negative != 1 && negative != 2)
        return QString();
    // The closing bracket comes from here and the opening one from the title, as in "[Segment
    // Analysis Mode (Negative)]".
    const QString polarity = negative == 1 ? QStringLiteral("(Positive)]") : QStringLiteral("(Negative)]");
    switch (scanMode) {
    case 1: return QStringLiteral("[Lane Analysis Mode ") + polarity;
    case 2: return QStringLiteral("[Segment Analysis Mode ") + polarity;
    case 3: return QStringLiteral("[Dot Blot Analysis Mode ") + polarity;
    default: return QString();
    }
}

// Any mode other than 2 or 3 counts as lanes, so 0 or 7 still gets a full layout from the
// functions below.
int layoutMode(int scanMode) { return scanMode == 2 || scanMode == 3 ? scanMode : 1; }

std::vector<GroupPlace> layoutForMode(int scanMode)
{
    if (layoutMode(scanMode) == 1)
        return {std::begin(kLanes), std::end(kLanes)};
    return {std::begin(kSegments), std::end(kSegments)};
}

int panelHeight(int scanMode) { return layoutMode(scanMode) == 1 ? 456 : 396; }

int frameButtonsTop(int scanMode) { return layoutMode(scanMode) == 1 ? 412 : 367; }

// Lanes have no segment drawing box, so their middle caption is null, and a caller must test it
// before making a string.
ModeCaptions captionsForMode(int scanMode)
{
    switch (layoutMode(scanMode)) {
    case 2: return {"No Background Subtraction", "Segment Drawing Method", "Segment Box Line Type"};
    case 3: return {"No Background Subtraction", "Dot Blot Segment Drawing Method", "Dot Blot Segment Oval Line Type"};
    default: return {"Standard Mode (Density Profile Baseline Subtraction)", nullptr, "Lane Box Line Type"};
    }
}

// The name must match exactly, including case.
QString helpPageFor(const QString& buttonName)
{
    for (const HelpEntry& e : kHelp)
        if (buttonName == QLatin1String(e.button))
            return QString::fromLatin1(e.code);
    return QString();
}

// Both limits are allowed values.
bool okAccepts(bool numeric, qint64 value, qint64 lo, qint64 hi) { return numeric && value >= lo && value <= hi; }

// Compares the two readings of the same input to catch fractions: 3 against 3.5 is rejected, 3
// against 3.0 goes on to the range test.
bool filterRejects(bool numeric, qint64 asInt, float asSingle, qint64 lo, qint64 hi)
{
    if (!numeric)
        return true;
    if (double(asInt) != double(asSingle))
        return true;
    return asInt < lo || asInt > hi;
}

// A count of lines makes one more gap than lines: 600 with 3 lines gives 150. A negative count is
// taken as 0, so the divisor is never below 1.
double spacingQuotient(int dimension, qint64 count)
{
    return double(dimension) / (double(std::max<qint64>(count, 0)) + 1.0);
}

// std::clamp is undefined when the upper limit is below the lower. Raising it first makes the
// lower limit win: 5 within 10 and 3 gives 10.
qint64 clampInto(qint64 value, qint64 lo, qint64 hi) { return std::clamp(value, lo, std::max(lo, hi)); }

} // namespace GelSetupRules
