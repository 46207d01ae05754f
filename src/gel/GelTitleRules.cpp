// The gel window's words as plain rules (see the header).
#include "gel/GelTitleRules.h"

#include "resources/Pictures.h"

namespace geltitle {

// Turns the gel window's integer codes into its fixed words, icon getters and help keys, keeping
// no state between calls. The box words of ModeWordsFor suit StageText, and the results of
// ModeText and StageText are what Title joins around the image name. A code without a match gives
// an empty string, nullopt or a null getter, so callers test the result instead of checking the
// codes first.
std::optional<ModeWords> ModeWordsFor(int scanMode)
{
    switch (scanMode) {
    case 1: return ModeWords{QStringLiteral("Lane"), QStringLiteral("Lanes"), QStringLiteral("Lane"),
                             QStringLiteral("Lanes")};
    case 2: return ModeWords{QStringLiteral("Segment"), QStringLiteral("Segments"), QStringLiteral("Segment"),
                             QStringLiteral("Segments")};
    case 3: return ModeWords{QStringLiteral("Segment"), QStringLiteral("Segments"), QStringLiteral("Dot Blot"),
                             QStringLiteral("Dot Blot Segments")};
    default: return std::nullopt;
    }
}

QString ModeText(int scanMode, int negative, int sequenceMode)
{
    // Tested before anything else because the next choice treats every value but 1 as negative; a
    // 0 would otherwise be labelled (Negative).
    if (negative != 1 && negative != 2)
        return {};
    const QString polarity = negative == 1 ? QStringLiteral(" (Positive)") : QStringLiteral(" (Negative)");
    switch (scanMode) {
    case 1:
        if (sequenceMode == 1)
            return QStringLiteral("Lane Analysis") + polarity;
        if (sequenceMode == 2)
            return QStringLiteral("Lane Analysis - ACGT") + polarity;
        return {};
    case 2: return QStringLiteral("Segment Analysis") + polarity;
    case 3: return QStringLiteral("Dot Blot Analysis") + polarity;
    default: return {};
    }
}

QString StageText(int progress, const QString& box, const QString& boxes)
{
    switch (progress) {
    // With the words Lane and Lanes, stage 0 gives "Draw Lanes" and stage 30 gives "Lane Results".
    case 0: return QStringLiteral("Draw ") + boxes;
    case 10: return QStringLiteral("Digitizing ") + boxes;
    case 20: return QStringLiteral("Density Profile");
    case 30: return box + QStringLiteral(" Results");
    default: return {};
    }
}

QString Title(const QString& modeText, const QString& imageName, const QString& stageText)
{
    const QString sep = QStringLiteral(" | ");
    const QString full = QStringLiteral("ZIDEZOZ gel - ") + modeText + sep + imageName + sep + stageText;
    // The fixed parts take 20 characters, so the full form fits while the three texts together
    // have at most 80. Past that the mode text is dropped first, and the image name only if that
    // is still too long.
    if (full.size() <= kTitleLimit)
        return full;
    const QString noMode = QStringLiteral("ZIDEZOZ gel | ") + imageName + sep + stageText;
    if (noMode.size() <= kTitleLimit)
        return noMode;
    return QStringLiteral("ZIDEZOZ gel - ") + modeText + sep + stageText;
}

PictureGetter ModeIcon(int scanMode, int negative, int sequenceMode)
{
    using namespace Pictures;
    // Callers have to test for the null getter before calling it.
    if (negative != 1 && negative != 2)
        return nullptr;
    const bool pos = negative == 1;
    switch (scanMode) {
    case 1:
        // Only lanes look at sequenceMode; segments and dot blots ignore it, as in ModeText.
        if (sequenceMode == 1)
            return pos ? gelMode1p : gelMode1n;
        if (sequenceMode == 2)
            return pos ? gelMode1pacgt : gelMode1nacgt;
        return nullptr;
    case 2: return pos ? gelMode2p : gelMode2n;
    case 3: return pos ? gelMode3p : gelMode3n;
    default: return nullptr;
    }
}

QString MessageHelpKey(int helpFlag, int scanMode)
{
    switch (helpFlag) {
    case 1:
        // Drawing is the one interaction whose page depends on the analysis mode.
        switch (scanMode) {
        case 1: return QStringLiteral("HelpMessageMainDrawingLanes");
        case 2: return QStringLiteral("HelpMessageMainDrawingSegments");
        case 3: return QStringLiteral("HelpMessageMainDrawingDotBlots");
        default: return {};
        }
    case 2: return QStringLiteral("HelpMessageMainMeasuring");
    case 3: return QStringLiteral("HelpMessageMainBackgroundSubtract");
    case 4: return QStringLiteral("HelpMessageMainBackgroundCalibrate");
    case 5: return QStringLiteral("HelpMessageMainImageCalibrate");
    case 6: return QStringLiteral("HelpMessageMainDefineHSB");
    default: return {};
    }
}

} // namespace geltitle
