// Names built from a box's name (its copy, its lane's peak segments): the suffix kept whole
// and the name cut where the two run past what a label holds, so built names stay apart and
// every one reads back from a position file.
#include <gtest/gtest.h>

#include "GelWindowFixture.h"
#include "common/CharacterEnds.h"
#include "files/GelSetupFiles.h"

namespace {

constexpr qsizetype kMost = modGel::kSegNameMaxLength;

QString letters(qsizetype n) { return QString(n, QLatin1Char('L')); }

} // namespace

TEST(GelSegNames, TheSuffixStaysWholeAndTheNameIsCutAtACharacterEnd)
{
    const QString copy = QStringLiteral(" (copy)");
    const QString emoji = QString::fromUtf8("\xF0\x9F\x94\xAC");
    const QString accented = QStringLiteral("e") + QChar(0x301);
    struct Case {
        const char* what;
        QString base, suffix, built;
    };
    const Case cases[] = {
        {"short", QStringLiteral("Ref"), copy, QStringLiteral("Ref (copy)")},
        {"at the limit", letters(kMost), copy, letters(kMost - 7) + copy},
        {"a copy of a copy", letters(kMost - 7) + copy, copy, letters(kMost - 14) + copy + copy},
        {"a peak's segment", letters(kMost), QStringLiteral("-10"), letters(kMost - 3) + QStringLiteral("-10")},
        {"a pair at the cut", letters(kMost - 8) + emoji + QStringLiteral("x"), copy, letters(kMost - 8) + copy},
        {"a mark at the cut", letters(kMost - 8) + accented + QStringLiteral("x"), copy, letters(kMost - 8) + copy},
        {"no suffix, too long", letters(kMost + 1), QString(), letters(kMost)},
        {"no suffix, a pair at the cut", letters(kMost - 1) + emoji, QString(), letters(kMost - 1)},
        {"a suffix past the limit", QStringLiteral("A"), letters(kMost + 1), letters(kMost)},
        // Nothing but suffixes, no room for one more: as it was.
        {"all suffix", copy.repeated(kMost / 7), copy, copy.repeated(kMost / 7)},
    };
    for (const Case& c : cases) {
        const QString built = textcut::FitName(c.base, kMost, c.suffix);
        EXPECT_LE(built.size(), kMost) << c.what;
        EXPECT_TRUE(built == c.built) << c.what << ": " << built.size() << " units, ending "
                                      << built.right(16).toStdString();
    }
}

// A lane named as long as a label may be, its peaks made segments "-1" to "-10": every
// segment's name its own, the lane's name cut rather than the number, and the position file
// written from the segments reads back.
TEST_F(GelWindowTest, PeakSegmentsOfTheLongestLaneNameStayApartAndReadBack)
{
    modSettingsGel::iGelScanMode = 1;
    formGel* w = openGel(gelimages::threeBands());
    makeBox(w, 30, 50, 70, 150, QStringLiteral("1"));
    makeBox(w, 100, 50, 140, 150, QStringLiteral("2"));
    const QString lane = letters(kMost);
    modGel::cSegName[1] = lane;
    modGel::bSegName[1] = true;
    modGel::bSegName[2] = false;
    w->ButtonGelAnalyze()->click();
    ASSERT_EQ(modGel::iGelProgressFlag, 20);
    modGel::iDensityNumPeak[1] = 10;
    modGel::iDensityNumPeak[2] = 1;
    w->iPeakIndex = 11;
    for (int k = 1; k <= 11; ++k) {
        w->iDensityRCPArray[k] = 50 + 8 * k;
        w->iDensityLCPArray[k] = 54 + 8 * k;
    }
    w->iSegBoxIndex = 3;
    w->DSResultsLanesFinal();
    ASSERT_EQ(modGel::iGelProgressFlag, 30);
    ASSERT_EQ(modGel::iGelNum, 11);
    for (int k = 1; k <= 10; ++k) {
        const QString peak = QStringLiteral("-%1").arg(k);
        EXPECT_LE(modGel::cSegName[k].size(), kMost) << k;
        EXPECT_TRUE(modGel::cSegName[k] == lane.left(kMost - peak.size()) + peak) << k;
        EXPECT_TRUE(modGel::bSegName[k]);
    }
    EXPECT_EQ(modGel::cSegName[11], QStringLiteral("2-1"));
    const std::vector<gelsetup::Box> boxes = gelsetup::CurrentBoxes();
    const auto read = gelsetup::ReadPositions(gelsetup::WritePositions(boxes));
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(*read == boxes);
}
