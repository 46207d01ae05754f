// The help content as data: which page each code opens, the mode rows, the option
// texts against their heads and carriage-return runs, and whether every text fits
// its label at its font.
#include <QFontMetrics>
#include <QRegularExpression>
#include <cstring>
#include <iostream>
#include <gtest/gtest.h>

#include "help/PanelHelpPagesx.h"
#include "help/XYHelpContent.h"
#include "resources/Pictures.h"
#include "support/QtPrinters.h"

using namespace xyhelp;

namespace {

// head is the fixed opening of a paragraph and cr the number of carriage returns after it. The
// last paragraph of a page has 0, the value Split gives the piece behind the final run;
// {"Linear:", 6} means six returns before the next head.
struct Para { const char* head; int cr; };
struct Expected { const char* code; const char* title; std::vector<Para> paras; };

// Heads and runs as the pages define them; a head is the fixed start of its paragraph.
const std::vector<Expected>& ExpectedPages()
{
    // The order of the rows is part of the check, since OptionTextsKeepTheirHeadsAndRuns pairs row
    // i with OptionPages()[i]; a page added to the content needs its row at the same place. An
    // empty head matches any paragraph, so the three middle rows of the time and date page pin
    // only the carriage-return runs. The list is built on the first call and shared by later ones.
    static const std::vector<Expected> pages = {
        {"HelpOptionsXYMainImageView", "Main Image View", {{"Maintain Aspect Ratio:", 2}, {"Stretch to Fit:", 0}}},
        {"HelpOptionsColorType", "Color Type",
         {{"Black and White (Line Art):", 5}, {"Grayscale:", 4}, {"Color:", 5}, {"Digitize All Except Background:", 2},
          {"Note: The Color Depth of the original image can be modified by selecting Modify Image from the Main ", 0}}},
        {"HelpOptionsScale", "Scale",
         {{"Linear:", 6}, {"Semi-Log (X-Linear):", 5}, {"Semi-Log (Y-Linear):", 5}, {"Log-Log:", 3}, {"Note:", 0}}},
        {"HelpOptionsScaleTimeDate", "Time/Date Scales",
         {{"If you have a graph with a Time/Date Scale...", 2}, {"", 3}, {"", 2}, {"", 2},
          {"See Excel example shown here.", 0}}},
        {"HelpOptionsLineSide", "Line Side | Point Assignment",
         {{"Upper Surface of Line:", 5}, {"Lower Surface of Line:", 4}, {"Variable Surface of Line:", 5},
          {"Both Surfaces (Mid-Line):", 0}}},
        {"HelpOptionsLineDirection", "Line Follow Direction",
         {{">>> Left to Right >>>:", 5}, {"<<< Right to Left <<<:", 0}}},
        {"HelpOptionsGridLine", "Grid Line Filter",
         {{"None:", 7}, {"Line Intensity (Grayscale):", 4}, {"Line Thickness:", 5}, {"Horiz/Vert Filter:", 0}}},
        {"HelpOptionsLineAlgorithm", "Line Follow Algorithm", {{"Sloped:", 5}, {"Non-Sloped:", 0}}},
        {"HelpOptionsSpeed", "Speed", {{"Fast:", 11}, {"Slow:", 2}, {"Turbo:", 0}}},
        {"HelpOptionsMultiLine", "Multi-line Method",
         {{"Manual Pause Bars:", 5}, {"Overlap Search With Auto Pause:", 4}, {"Overlap Search With Auto Continue:", 0}}},
        {"HelpOptionsCyclicFollow", "Cyclic Line Follow Mode",
         {{"Follow Upper Surface >>> Left to Right >>> then Reverse:", 5},
          {"Follow Upper Surface <<< Right to Left <<< then Reverse:", 4},
          {"Follow Lower Surface >>> Left to Right >>> then Reverse:", 5},
          {"Follow Lower Surface <<< Right to Left <<< then Reverse:", 0}}},
        {"HelpOptionsCyclicReversal", "Cyclic Reversal Method",
         {{"Auto Reversal at Turn Around Point:", 5}, {"Pause at Turn Around Point:", 0}}},
        {"HelpOptionsBarType", "Bar Graph Type", {{"Upward Bars:", 6}, {"Downward Bars:", 5}, {"Up and Down Bars:", 0}}},
        {"HelpOptionsDashedMethod", "Dashed/Dotted Line Follow Method",
         {{"Semi-Automatic - Interactive Vertical Limits:", 3}, {"Automatic - Auto Estimating Vertical Limits:", 0}}},
        {"HelpOptionsContourFollow", "Contour Line Follow Start",
         {{"Upper Surface >>> Left to Right >>> then Reverse:", 5}, {"Upper Surface <<< Right to Left <<< then Reverse:", 4},
          {"Lower Surface >>> Left to Right >>> then Reverse:", 5}, {"Lower Surface <<< Right to Left <<< then Reverse:", 0}}},
        {"HelpOptionsContourMethod", "Contour Line Follow Method",
         {{"Semi-Automatic - Interactive Vertical Limits:", 3}, {"Auto Estimating Vertical Limits with Auto Pause:", 0}}},
        {"HelpOptionsRasterDirection", "Raster Scan Direction",
         {{"Lower Left Corner to Upper Right Corner:", 4}, {"Upper Left Corner to Lower Right Corner:", 3},
          {"Lower Right Corner to Upper Left Corner:", 4}, {"Upper Right Corner to Lower Left Corner:", 0}}},
        {"HelpOptionsManualMethod", "Manual Point Assignment Method",
         {{"Crosshair Position (Single Point Click):", 5}, {"Crosshair Position (Multi-Point Drag):", 4},
          {"Center of Gravity (Symbol):", 0}}},
        {"HelpOptionsManualAutoX", "Automatic X Increments", {{"On:", 5}, {"Off:", 0}}},
        {"HelpOptionAngleUnits", "Angle Units",
         {{"Degrees (0-360):", 6}, {"Radians (0-2pi):", 6}, {"Polar Orientation:", 0}}},
    };
    return pages;
}

// Splits a text at its carriage-return runs: the paragraphs and the run after each.
std::vector<std::pair<QString, int>> Split(const QString& text)
{
    // Each pair holds a paragraph and the length of the run that ends it. "a\r\r\rb" gives {"a",
    // 3} and {"b", 0}; a text without carriage returns gives one pair with 0, and so does an empty
    // text.
    std::vector<std::pair<QString, int>> out;
    // The plus is greedy, so neighbouring carriage returns form one match; without it a run of
    // five would come out as five matches with empty paragraphs between them.
    const QRegularExpression runs(QStringLiteral("\r+"));
    int from = 0;
    auto it = runs.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        out.push_back({text.mid(from, m.capturedStart() - from), int(m.capturedLength())});
        from = m.capturedEnd();
    }
    out.push_back({text.mid(from), 0});
    return out;
}

} // namespace

TEST(HelpContent, EveryCodeOpensItsPageAndNothingElseOpensOne)
{
    for (int i = 1; i <= 10; ++i) {
        const QString code = QStringLiteral("HelpModeB%1").arg(i);
        EXPECT_EQ(PageFor(code), PageKind::Mode) << code.toStdString();
        EXPECT_EQ(ModeFor(code), i);
    }
    // The codes come from the table, so the odd one out, HelpOptionAngleUnits without an s, counts
    // as valid here, while HelpOptionsAngleUnits stands among the bad codes below.
    for (const Expected& e : ExpectedPages())
        EXPECT_EQ(PageFor(QLatin1String(e.code)), PageKind::Options) << e.code;
    EXPECT_EQ(PageFor(QStringLiteral("HelpXYGeneral")), PageKind::XYGeneral);
    EXPECT_EQ(PageFor(QStringLiteral("HelpGraph")), PageKind::Graph);
    // Among these are wrong letter case, a space before or after, numbers just outside 1 to 10 and
    // an added letter. They pin PageFor to a whole, case-sensitive match without trimming.
    for (const char* bad : {"", "HelpOptionsAngleUnits", "helpmodeb1", "HELPGRAPH", "HelpModeB0", "HelpModeB11",
                            "HelpModeB1 ", " HelpGraph", "HelpOptionsscale", "mnuHelpXYFlatSpot"})
        EXPECT_EQ(PageFor(QString::fromLatin1(bad)), PageKind::None) << bad;
    // "HelpModeB10" is mode 10, never mode 1.
    EXPECT_EQ(ModeFor(QStringLiteral("HelpModeB10")), 10);
}

TEST(HelpContent, ModeRowsListTheirFeaturesAndOnlyModeTenNamesTheta)
{
    // The line counts include the heading: 7 for mode 1 is "Features:" plus six features, 4 for
    // mode 7 is the heading plus three. Both arrays are read at m - 1 because modes count from 1.
    const int lines[] = {7, 7, 6, 7, 7, 7, 4, 4, 4, 4};
    const char* titles[] = {"Standard Line", "Intersecting Line", "Cyclic Graph", "Bar Graph/Mass Spec",
                            "Dashed/Dotted Line", "Contour Plot", "Shapes/Drawings", "Symbols/Scatter Plot",
                            "(x,y) Digitizing Tablet", "Polar Digitizing Tablet"};
    for (int m = 1; m <= 10; ++m) {
        SCOPED_TRACE(m);
        EXPECT_STREQ(Mode(m).title, titles[m - 1]);
        const QString f = ModeFeaturesText(m);
        // Feature lines are parted by a single carriage return. A doubled one would leave an empty
        // part, which raises the count and fails the indent check as well.
        const QStringList parts = f.split(QChar(13));
        EXPECT_EQ(parts.size(), lines[m - 1]);
        EXPECT_EQ(parts.first(), QStringLiteral("Features:"));
        // Starts at 1 to step over the heading. A feature is indented by exactly two spaces, so
        // its third character must not be another space.
        for (int i = 1; i < parts.size(); ++i)
            EXPECT_TRUE(parts[i].startsWith(QStringLiteral("  ")) && parts[i].at(2) != QLatin1Char(' ')) << parts[i].toStdString();
        EXPECT_FALSE(f.endsWith(QChar(13)));
        const QString d = ModeDescription(m);
        EXPECT_GT(d.size(), 80);
        EXPECT_FALSE(d.contains(QChar(13)) || d.contains(QChar(10)));
        // QChar(216) is U+00D8, the letter that stands for the polar angle in these texts. The
        // description of mode 10 has it three times, and those of the other nine modes must not
        // have it.
        EXPECT_EQ(d.count(QChar(216)), m == 10 ? 3 : 0);
    }
    // Index 0 of the split list is the heading, so at(1) below is the first feature and at(2) the
    // second.
    EXPECT_EQ(ModeFeaturesText(1).split(QChar(13)).last(), QStringLiteral("  Auto/Manual Mode Switching"));
    EXPECT_EQ(ModeFeaturesText(9).split(QChar(13)).at(1), QStringLiteral("  Selectable Point Assignment"));
    EXPECT_EQ(ModeFeaturesText(4).split(QChar(13)).at(2), QStringLiteral("  Grayscale Grid Line Filter"));
}

// Walks the expected table and the real pages side by side. Besides the paragraphs it compares
// code, title and time/date flag, then ends with checks of particular paragraphs that the table
// can't express, such as text shared by two pages.
TEST(HelpContent, OptionTextsKeepTheirHeadsAndRuns)
{
    // ASSERT ends the test here if the lengths differ; the loop would otherwise index
    // OptionPages() past its end or leave pages unchecked.
    ASSERT_EQ(OptionPages().size(), ExpectedPages().size());
    for (size_t i = 0; i < ExpectedPages().size(); ++i) {
        const Expected& e = ExpectedPages()[i];
        SCOPED_TRACE(e.code);
        const OptionPage& p = OptionPages()[i];
        EXPECT_STREQ(p.code, e.code) << "tested in this order";
        EXPECT_STREQ(p.title, e.title);
        EXPECT_EQ(p.showsTimeDate, QLatin1String(e.code) == QLatin1String("HelpOptionsScale"));
        // The second argument is the product name. It goes into the Color Type note, whose head in
        // the table therefore stops right after "from the Main ".
        const QString text = OptionText(p, QStringLiteral("ZIDEZOZ"));
        EXPECT_FALSE(text.startsWith(QChar(13)) || text.endsWith(QChar(13)) || text.contains(QChar(10)));
        EXPECT_FALSE(text.contains(QStringLiteral("Sample Text")));
        const auto paras = Split(text);
        // Has to hold before the loop, which uses k as the index into both lists.
        ASSERT_EQ(paras.size(), e.paras.size());
        for (size_t k = 0; k < paras.size(); ++k) {
            EXPECT_TRUE(paras[k].first.startsWith(QString::fromUtf8(e.paras[k].head))) << paras[k].first.toStdString();
            EXPECT_TRUE(paras[k].first.size() > int(std::strlen(e.paras[k].head))
                        || paras[k].first == QString::fromUtf8(e.paras[k].head))
                << "a head alone explains nothing";
            EXPECT_EQ(paras[k].second, e.paras[k].cr) << k;
        }
    }
    // The two quoted lines of the time and date page stand whole.
    const auto td = Split(OptionText(*OptionPageFor(QStringLiteral("HelpOptionsScaleTimeDate")), {}));
    // The loop above accepts further words after a head; equality here does not.
    EXPECT_EQ(td.front().first, QStringLiteral("If you have a graph with a Time/Date Scale..."));
    EXPECT_EQ(td.back().first, QStringLiteral("See Excel example shown here."));
    // The middle paragraphs of this page have empty heads in the table, so this is the check on
    // what the third one says.
    EXPECT_TRUE(td[2].first.contains(QStringLiteral("14.5")));
    // The contour method opens with the dashed method's first paragraph, word for word.
    EXPECT_EQ(Split(OptionText(*OptionPageFor(QStringLiteral("HelpOptionsContourMethod")), {})).front().first,
              Split(OptionText(*OptionPageFor(QStringLiteral("HelpOptionsDashedMethod")), {})).front().first);
    EXPECT_EQ(OptionPageFor(QStringLiteral("HelpOptionsContourMethod"))->picture, &Pictures::xySetupHelpContourRev);
}

// Two different names show that the Color Type note is built from the argument of OptionText and
// not from a fixed name, while the multi-line page must give the same text whatever name it gets.
TEST(HelpContent, ColorNoteCarriesTheProductNameAndMultiLineNamesItsOwn)
{
    const OptionPage& color = *OptionPageFor(QStringLiteral("HelpOptionsColorType"));
    EXPECT_TRUE(OptionText(color, QStringLiteral("ZIDEZOZ")).endsWith(QStringLiteral("Main ZIDEZOZ File Menu.")));
    EXPECT_TRUE(OptionText(color, QStringLiteral("Other Name")).endsWith(QStringLiteral("Main Other Name File Menu.")));
    const OptionPage& multi = *OptionPageFor(QStringLiteral("HelpOptionsMultiLine"));
    EXPECT_EQ(OptionText(multi, QStringLiteral("X")), OptionText(multi, QStringLiteral("Y")));
}

// Every text fits its label at the label's own font and width.
TEST(HelpContent, EveryTextFitsItsLabel)
{
    PanelHelpModeXY mode;
    PanelHelpOptionsXY options;
    const auto fits = [](QLabel* label, const QString& text) {
        // The text has to be in the label before measuring, because heightForWidth works on the
        // label's current content.
        helppages::SetPageText(label, text);
        const int needed = label->heightForWidth(label->width());
        // EXPECT_TRUE alone would only report false; this adds the label's name and both heights
        // in pixels.
        if (needed > label->height())
            std::cerr << label->objectName().toStdString() << " needs " << needed << " of " << label->height() << "\n";
        return needed <= label->height();
    };
    for (int m = 1; m <= 10; ++m) {
        EXPECT_TRUE(fits(mode.LabelHelpMode2(), ModeDescription(m))) << "description of mode " << m;
        EXPECT_TRUE(fits(mode.LabelHelpMode3(), ModeFeaturesText(m))) << "features of mode " << m;
    }
    // The Color Type text grows with the product name, so its fit is shown for this name and not
    // for a longer one.
    for (const OptionPage& p : OptionPages()) {
        EXPECT_TRUE(fits(options.LabelHelpOptions2(), OptionText(p, QStringLiteral("ZIDEZOZ")))) << p.code;
        const QFontMetrics fm(options.LabelHelpOptions1()->font());
        // horizontalAdvance gives the width of the title on one unbroken line, in the font the
        // label really has.
        EXPECT_LE(fm.horizontalAdvance(QLatin1String(p.title)), 582) << p.code;
    }
}
