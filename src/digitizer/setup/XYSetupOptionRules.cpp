// Digitizer options page: the per-mode layout table, titles, help codes and range tests.
#include "digitizer/setup/XYSetupOptionRules.h"

#include <array>
#include <utility>

namespace XYSetupOptionRules {

namespace {

// Answers the options page's questions from plain values: where the group boxes stand, how tall
// the page is, which titles and help codes apply, whether a typed number is acceptable, and what
// to ask when an image's colour type does not fit a choice. The functions keep no state and touch
// no widgets; the caller passes everything in and acts on the result. layoutForMode, panelHeight
// and frameButtonsTop describe the same page for the same mode, so a change to a column of boxes
// has to be carried through all three.
constexpr GroupPlace kView{"GroupBoxXYMainImageView", 8, 8, 3};
constexpr GroupPlace kColor{"GroupBoxXYColorType", 8, 68, 4};
constexpr GroupPlace kScale{"GroupBoxScale", 8, 162, 5};
constexpr GroupPlace kGrid{"GroupBoxGridLine", 8, 256, 6};

} // namespace

// The left column comes from the shared constants and the right column stands at left 296. Tab
// indexes run from 3 without a gap in list order, so adding or removing a box means renumbering
// the ones after it.
std::vector<GroupPlace> layoutForMode(int mode)
{
    switch (mode) {
    case 1:
        return {kView, kColor, kScale, kGrid,
                {"GroupBoxLineSide", 296, 8, 7},
                {"GroupBoxLineDirection", 296, 102, 8},
                {"GroupBoxLineAlgorithm", 296, 162, 9},
                {"GroupBoxXYSpeed", 296, 222, 10}};
    // The extra first box pushes the four boxes of mode 1 down by 77: tops 8, 102, 162, 222 become
    // 85, 179, 239, 299.
    case 2:
        return {kView, kColor, kScale, kGrid,
                {"GroupBoxMultiLine", 296, 8, 7},
                {"GroupBoxLineSide", 296, 85, 8},
                {"GroupBoxLineDirection", 296, 179, 9},
                {"GroupBoxLineAlgorithm", 296, 239, 10},
                {"GroupBoxXYSpeed", 296, 299, 11}};
    case 3:
        return {kView, kColor, kScale, kGrid,
                {"GroupBoxCyclicFollow", 296, 8, 7},
                {"GroupBoxCyclicReversal", 296, 102, 8},
                {"GroupBoxLineAlgorithm", 296, 162, 9},
                {"GroupBoxXYSpeed", 296, 222, 10}};
    case 4:
        return {kView, kColor, kScale, kGrid,
                {"GroupBoxBarType", 296, 8, 7},
                {"GroupBoxLineDirection", 296, 85, 8},
                {"GroupBoxLineAlgorithm", 296, 145, 9},
                {"GroupBoxXYSpeed", 296, 205, 10}};
    case 5:
        return {kView, kColor, kScale, kGrid,
                {"GroupBoxDashedMethod", 296, 8, 7},
                {"GroupBoxLineSide", 296, 85, 8},
                {"GroupBoxLineDirection", 296, 179, 9},
                {"GroupBoxLineAlgorithm", 296, 239, 10},
                {"GroupBoxXYSpeed", 296, 299, 11}};
    case 6:
        return {kView, kColor, kScale, kGrid,
                {"GroupBoxContourFollow", 296, 8, 7},
                {"GroupBoxContourMethod", 296, 102, 8},
                {"GroupBoxLineAlgorithm", 296, 179, 9},
                {"GroupBoxXYSpeed", 296, 239, 10}};
    // Without the grid line box the left column ends at tab index 5, so the right column starts at
    // 6.
    case 7:
    case 8:
        return {kView, kColor, kScale,
                {"GroupBoxRasterDirection", 296, 8, 6},
                {"GroupBoxXYSpeed", 296, 102, 7}};
    case 9:
        return {kView, kColor, kScale,
                {"GroupBoxManualMethod", 296, 8, 6},
                {"GroupBoxManualAutoX", 296, 102, 7}};
    // The scale box is left out as well, so the right column starts at tab index 5.
    case 10:
        return {kView, kColor,
                {"GroupBoxManualMethod", 296, 8, 5},
                {"GroupBoxAngleUnits", 296, 102, 6}};
    default:
        return {};
    }
}

int panelHeight(int mode)
{
    // Heights follow the longer column: modes 2 and 5, whose last box stands at 299, need 396
    // where mode 1 needs 352.
    static constexpr std::array<int, 10> h{352, 396, 352, 352, 396, 352, 258, 258, 258, 199};
    return (mode >= 1 && mode <= 10) ? h[mode - 1] : 0;
}

int frameButtonsTop(int mode)
{
    // The buttons follow the last box, not just the page height: modes 1 and 4 are both 352 high,
    // but the last box of mode 4 is at 205 instead of 222, so its buttons stand at 291 instead of
    // 300.
    static constexpr std::array<int, 10> t{300, 363, 300, 291, 363, 308, 194, 194, 194, 166};
    return (mode >= 1 && mode <= 10) ? t[mode - 1] : 500;
}

QString modeName(int mode)
{
    static const char* const names[] = {
        "[Standard Line]", "[Intersecting Line]", "[Cyclic Graph]", "[Bar Graph/Mass Spec]",
        "[Dashed/Dotted Line]", "[Contour Plot]", "[Shapes/Drawings]", "[Symbols/Scatter Plot]",
        "[(x,y) Digitizing Tablet]", "[Polar Digitizing Tablet]"};
    // Has to come before the lookup, since mode - 1 indexes a table of exactly ten names.
    if (mode < 1 || mode > 10)
        return {};
    return QString::fromLatin1(names[mode - 1]);
}

QString optionsTitle(int mode, int demoImage)
{
    QString t = QStringLiteral("Graph Digitizing Options  ");
    t += modeName(mode);
    // The suffix depends on the sample image alone. Mode 10 with demoImage 2 gives "Graph
    // Digitizing Options  [Polar Digitizing Tablet] - default options have been pre-selected".
    if (demoImage > 0)
        t += QStringLiteral(" - default options have been pre-selected");
    return t;
}

QString helpPageFor(const QString& controlName)
{
    static const std::pair<const char*, const char*> codes[] = {
        {"ButtonXYMainImageViewHelp", "HelpOptionsXYMainImageView"},
        {"ButtonXYColorTypeHelp", "HelpOptionsColorType"},
        {"ButtonScaleHelp", "HelpOptionsScale"},
        {"ButtonScaleHelpTimeDate", "HelpOptionsScaleTimeDate"},
        {"ButtonLineSideHelp", "HelpOptionsLineSide"},
        {"ButtonLineDirectionHelp", "HelpOptionsLineDirection"},
        {"ButtonGridLineHelp", "HelpOptionsGridLine"},
        {"ButtonLineAlgorithmHelp", "HelpOptionsLineAlgorithm"},
        {"ButtonXYSpeedHelp", "HelpOptionsSpeed"},
        {"ButtonMultiLineHelp", "HelpOptionsMultiLine"},
        {"ButtonCyclicFollowHelp", "HelpOptionsCyclicFollow"},
        {"ButtonCyclicReversalHelp", "HelpOptionsCyclicReversal"},
        {"ButtonBarTypeHelp", "HelpOptionsBarType"},
        {"ButtonDashedMethodHelp", "HelpOptionsDashedMethod"},
        {"ButtonContourFollowHelp", "HelpOptionsContourFollow"},
        {"ButtonContourMethodHelp", "HelpOptionsContourMethod"},
        {"ButtonRasterDirectionHelp", "HelpOptionsRasterDirection"},
        {"ButtonManualMethodHelp", "HelpOptionsManualMethod"},
        {"ButtonManualAutoXHelp", "HelpOptionsManualAutoX"},
        // The help window knows this page with the singular "Option".
        {"ButtonAngleUnitsHelp", "HelpOptionAngleUnits"},
    };
    // The comparison is exact and case-sensitive, so renaming a help button also means changing
    // its entry in the table.
    for (const auto& [name, code] : codes)
        if (controlName == QLatin1String(name))
            return QString::fromLatin1(code);
    return {};
}

bool okRangeAccepts(bool numeric, qint64 value, qint64 lo, qint64 hi)
{
    // Both ends count as inside, and text that is not numeric is refused whatever value came with
    // it.
    return numeric && value >= lo && value <= hi;
}

bool liveFilterRejects(int textLength, int minLength, bool numeric, qint64 asInt, float asSingle,
                       qint64 lo, qint64 hi)
{
    // Short text passes unchecked so that a number can be typed digit by digit: with minLength 2
    // and lo 10, a first "5" must not be refused before the second digit arrives.
    if (textLength < minLength)
        return false;
    if (!numeric)
        return true;
    // Catches fractions: 12.5 gives a whole value that differs from the single value 12.5, so it
    // is refused even when 12 lies in range.
    if (static_cast<double>(asInt) != static_cast<double>(asSingle))
        return true;
    return asInt < lo || asInt > hi;
}

QString joinTexts(std::initializer_list<const char*> parts)
{
    const QString gap(2, QChar(13));
    QString out;
    for (const char* p : parts) {
        // The gap goes in only once there is text, so the result never starts with an empty line.
        if (!out.isEmpty())
            out += gap;
        out += QString::fromLatin1(p);
    }
    return out;
}

ColorTypePrompt colorTypePrompt(int clicked, int imageType)
{
    using K = ColorTypePrompt::Kind;
    static const char* const convert[] = {"Convert to Black and White (Line Art) for digitizing?",
                                          "Convert to Grayscale for digitizing?", "Convert to Color for digitizing?"};
    // The empty entry keeps the index at clicked - 1; it is not shown, because a click on type 1
    // returns before this table is read.
    static const char* const cannot[] = {"", "This image cannot be converted to Grayscale.",
                                         "This image cannot be converted to Color."};
    const char* const lineArt = "The current image is a Black and White (Line Art) image.";
    const char* const gray = "The current image is a Grayscale image.";
    const char* const colour = "The current image is a Color image.";
    // Returns the default prompt, kind Apply with no text, when the image already has the clicked
    // type or a value is out of range. It also keeps the index into convert within its three
    // entries.
    if (clicked < 1 || clicked > 3 || imageType < 0 || imageType > 3 || imageType == clicked)
        return {};
    const char* ask = convert[clicked - 1];
    if (imageType == 0)
        return {K::Question, joinTexts({"The current image color type is unknown.", ask}),
                QStringLiteral("Color Type Unknown"), 36};
    const QString alert = QStringLiteral("Color Type Alert");
    // Types 0 and 1 are already dealt with here, so the image is either grayscale (2) or colour
    // (3) and a two-way choice is enough.
    if (clicked == 1)
        return {K::Question, joinTexts({imageType == 2 ? gray : colour, ask}), alert, 36};
    // Only clicks 2 and 3 get this far. A line art image can become neither, so the click is taken
    // back.
    if (imageType == 1)
        return {K::NoticeTakeBack, joinTexts({lineArt, cannot[clicked - 1]}), alert, 48};
    if (clicked == 2)  // a colour image
        return {K::Question, joinTexts({colour, ask}), alert, 36};
    // Colour chosen for a grayscale image: said, and taken all the same.
    return {K::NoticeApply, joinTexts({gray, cannot[2]}), alert, 48};
}

ColorTypePrompt lineIntensityPrompt(int imageType)
{
    using K = ColorTypePrompt::Kind;
    const QString title = QStringLiteral("Grid Line Filter");
    const char* const ask = "Convert to Grayscale to use Line Intensity Filter?";
    switch (imageType) {
    case 0: return {K::Question, joinTexts({"The current image color type is unknown.", ask}), title, 36};
    case 1:
        return {K::NoticeTakeBack,
                joinTexts({"The current image is a Black and White (Line Art) image.",
                           "This image cannot use the Line Intensity (Grayscale) Filter."}),
                title, 48};
    case 3: return {K::Question, joinTexts({"The current image is a Color image.", ask}), title, 36};
    // Grayscale (2) ends here: the filter needs grayscale, so there is nothing to ask and the kind
    // stays Apply.
    default: return {};
    }
}

bool cyclicStart(int cyclicMode, SideDirection& out)
{
    // The modes count through the pairs as (side - 1) * 2 + direction, so mode 3 is side 2,
    // direction 1. For other values out is left untouched, so the caller must test the result
    // before reading it.
    switch (cyclicMode) {
    case 1: out = {1, 1}; return true;
    case 2: out = {1, 2}; return true;
    case 3: out = {2, 1}; return true;
    case 4: out = {2, 2}; return true;
    default: return false;
    }
}

} // namespace XYSetupOptionRules
