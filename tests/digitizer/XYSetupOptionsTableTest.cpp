// The per-mode layout table and the plain option rules, without a window.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "digitizer/setup/XYSetupOptionRules.h"

namespace R = XYSetupOptionRules;

namespace {
// The layout entries carry a name, column, top and tab index, and the stacking test takes each
// group's height from here. Lookup is by at(), which throws for an unknown name, so a group added
// to a mode's layout needs an entry here too.
const std::map<std::string, int> kGroupHeight{
    {"GroupBoxXYMainImageView", 54}, {"GroupBoxXYColorType", 88},   {"GroupBoxScale", 88},
    {"GroupBoxGridLine", 88},        {"GroupBoxMultiLine", 71},     {"GroupBoxCyclicFollow", 88},
    {"GroupBoxBarType", 71},         {"GroupBoxDashedMethod", 71},  {"GroupBoxContourFollow", 88},
    {"GroupBoxRasterDirection", 88}, {"GroupBoxManualMethod", 88},  {"GroupBoxLineSide", 88},
    {"GroupBoxCyclicReversal", 54},  {"GroupBoxContourMethod", 71}, {"GroupBoxManualAutoX", 54},
    {"GroupBoxAngleUnits", 54},      {"GroupBoxLineDirection", 54}, {"GroupBoxLineAlgorithm", 54},
    {"GroupBoxXYSpeed", 54}};
}

// Each column stacks from top 8 with 6 pixels between groups, inside the page,
// and the tab order runs down the left column, then down the right one.
TEST(XYSetupOptionsTable, ColumnsStackWithoutOverlap)
{
    for (int mode = 1; mode <= 10; ++mode) {
        SCOPED_TRACE(mode);
        const auto places = R::layoutForMode(mode);
        // Asserted, not expected, because front() below is undefined on an empty list.
        ASSERT_FALSE(places.empty());
        // The next free top of each column, left then right: an 88 pixel group at top 8 moves its
        // column on to 8 + 88 + 6 = 102, while the other column stays where it is.
        int nextTop[2] = {8, 8};
        int lowest = 0;
        // List order is tab order. The first entry has index 3 and each later one is exactly one
        // higher, so moving an entry means renumbering.
        int tab = places.front().tabIndex;
        EXPECT_EQ(tab, 3);
        for (const auto& p : places) {
            const int col = p.left == 8 ? 0 : 1;
            ASSERT_TRUE(p.left == 8 || p.left == 296) << p.group;
            EXPECT_EQ(p.top, nextTop[col]) << p.group;
            EXPECT_EQ(p.tabIndex, tab++) << p.group;
            const int h = kGroupHeight.at(p.group);
            nextTop[col] = p.top + h + 6;
            lowest = std::max(lowest, p.top + h);
            // The right column just fits, as 296 + 274 = 570, and the left one ends at 282,
            // leaving 14 pixels between them.
            EXPECT_LE(p.left + 274, 570);
        }
        const int height = R::panelHeight(mode);
        const int buttonsBottom = R::frameButtonsTop(mode) + 20;
        // Taking off the 6 pixel gap gives the bottom edge of the last right-hand group, which the
        // buttons may touch but not cross.
        EXPECT_GE(R::frameButtonsTop(mode), nextTop[1] - 6) << "buttons sit under the right column";
        // Whichever reaches lower sets the height: with groups down to 330 and button bottoms at
        // 320, 338 beats 333.
        EXPECT_EQ(height, std::max(lowest + 8, buttonsBottom + 13));
    }
    // Modes outside 1 to 10 give an empty list, not an error.
    EXPECT_TRUE(R::layoutForMode(0).empty());
    EXPECT_TRUE(R::layoutForMode(11).empty());
    EXPECT_EQ(R::frameButtonsTop(-1), 500);
}

TEST(XYSetupOptionsTable, HelpCodesAndTitles)
{
    EXPECT_EQ(R::helpPageFor(QStringLiteral("ButtonAngleUnitsHelp")), QStringLiteral("HelpOptionAngleUnits"));
    EXPECT_EQ(R::helpPageFor(QStringLiteral("ButtonScaleHelpTimeDate")), QStringLiteral("HelpOptionsScaleTimeDate"));
    // A name that is no help button gives an empty string, and QString compares null and empty as
    // equal.
    EXPECT_EQ(R::helpPageFor(QStringLiteral("RadioButtonScale1")), QString());
    // The two trailing spaces stay when a mode has no bracketed name.
    EXPECT_EQ(R::optionsTitle(11, 0), QStringLiteral("Graph Digitizing Options  "));
    EXPECT_EQ(R::optionsTitle(9, 0), QStringLiteral("Graph Digitizing Options  [(x,y) Digitizing Tablet]"));
}

TEST(XYSetupOptionsTable, WindowBoundIsHalfTheSmallerSide)
{
    const R::WindowBound landscape{200, 150};  // 400 x 300
    EXPECT_EQ(landscape.named(400, 300), 150);
    // The bound itself is accepted and zero is not, so valid values here run from 1 to 150.
    EXPECT_TRUE(landscape.accepts(150));
    EXPECT_FALSE(landscape.accepts(151));
    EXPECT_FALSE(landscape.accepts(0));
    const R::WindowBound portrait{150, 200};  // 300 x 400
    EXPECT_EQ(portrait.named(300, 400), 150);
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ((R::WindowBound{250, 250}.named(500, 500)), 250);
}

TEST(XYSetupOptionsTable, ColourTypePromptsByImage)
{
    using K = R::ColorTypePrompt::Kind;
    struct Row {
        int clicked, image;
        K kind;
        const char* second;  // the second text ("" for none)
        const char* title;
    };
    // An unknown image (0) always asks and a matching type applies silently. A black and white
    // image refuses the richer types and the choice is taken back, whereas Color on a grayscale
    // image gives a notice and still applies. The last row shows that an image type outside 0 to 3
    // raises no prompt.
    const Row rows[] = {
        {1, 0, K::Question, "Convert to Black and White (Line Art) for digitizing?", "Color Type Unknown"},
        {1, 1, K::Apply, "", ""},
        {1, 2, K::Question, "Convert to Black and White (Line Art) for digitizing?", "Color Type Alert"},
        {1, 3, K::Question, "Convert to Black and White (Line Art) for digitizing?", "Color Type Alert"},
        {2, 0, K::Question, "Convert to Grayscale for digitizing?", "Color Type Unknown"},
        {2, 1, K::NoticeTakeBack, "This image cannot be converted to Grayscale.", "Color Type Alert"},
        {2, 2, K::Apply, "", ""},
        {2, 3, K::Question, "Convert to Grayscale for digitizing?", "Color Type Alert"},
        {3, 0, K::Question, "Convert to Color for digitizing?", "Color Type Unknown"},
        {3, 1, K::NoticeTakeBack, "This image cannot be converted to Color.", "Color Type Alert"},
        {3, 2, K::NoticeApply, "This image cannot be converted to Color.", "Color Type Alert"},
        {3, 3, K::Apply, "", ""},
        {2, 7, K::Apply, "", ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.clicked) + " on " + std::to_string(r.image));
        const auto p = R::colorTypePrompt(r.clicked, r.image);
        EXPECT_EQ(p.kind, r.kind);
        EXPECT_EQ(p.title, QString::fromLatin1(r.title));
        // Two carriage returns part the first text from the second. Apply rows have no message, so
        // the second condition lets them pass.
        EXPECT_TRUE(p.text.endsWith(QString(2, QChar(13)) + QLatin1String(r.second)) || r.kind == K::Apply);
        EXPECT_EQ(p.code, r.kind == K::Question ? 36 : r.kind == K::Apply ? 0 : 48);
    }
    // The argument is the image's colour type, numbered as in the table above: grayscale applies
    // silently, black and white is refused.
    EXPECT_EQ(R::lineIntensityPrompt(2).kind, K::Apply);
    EXPECT_EQ(R::lineIntensityPrompt(1).kind, K::NoticeTakeBack);
    EXPECT_EQ(R::lineIntensityPrompt(3).text,
              QStringLiteral("The current image is a Color image.") + QString(2, QChar(13))
                  + QStringLiteral("Convert to Grayscale to use Line Intensity Filter?"));
}
