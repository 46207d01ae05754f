// What OK stores on the options page survives the settings file: written at quit, read at start-up.
#include <QFile>
#include <QTemporaryDir>

#include "XYSetupOptionsTest.h"
#include "common/SettingsFile.h"

namespace {

// Holds the options in one fixed order so that two states can be compared as a whole. The array
// size must grow with the list in take(): too many values do not compile, but too few would
// silently leave zeros at the end.
struct Snapshot {
    std::array<int, 21> v;
    static Snapshot take()
    {
        using namespace modSettingsXY;
        return {{iXYScanModeValue, iXYViewType, iXYColorType, iXYGrayScaleRange, iXYScaleType, iXYGridFilter,
                 iXYGridFilterRange, iXYPointMethod, iXYLineSide, iXYLineDirection, iXYLineAlgorithm, iXYSpeed,
                 iXYMultiLine, iXYCyclicMode, iXYCyclicReverse, iXYDashedMethod, iXYDashedVertWindow,
                 iXYManualMethod, iXYManualSearchSize, iXYAutoIncrements, iXYAngleUnits}};
    }
    bool operator==(const Snapshot&) const = default;
};

} // namespace

// Stores options through the page, saves them, clears the globals, loads the file again and
// compares both states.
TEST_F(XYSetupOptionsTest, OkSettingsSurviveTheSettingsFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Settings"));
    // The test works on a copy, because SaveRegData later writes to the same path and must not
    // touch the file in the source tree.
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZIDEZOZ_SOURCE_DIR "/data/Application Data/Settings"), path));
    resetAllGlobals();
    ASSERT_TRUE(Settings::LoadRegData(path));
    Settings::SetDefaultValues();
    SetUpNewImage();

    // Mode 6 on a grayscale image: the contour options and three range boxes.
    modGeneral::iXYImageColorType = 2;
    open(6);
    PanelXYSetupOptionsx* p = page();
    p->RadioButtonXYMainImageView2()->click();
    p->RadioButtonScale4()->click();
    p->RadioButtonGridLine4()->click();
    p->RadioButtonContourFollow4()->click();
    p->RadioButtonContourMethod2()->click();
    p->RadioButtonLineAlgorithm2()->click();
    p->RadioButtonXYSpeed5()->click();
    // Three different numbers, so that ranges swapped between boxes would show. The choices above
    // matter too: image type 2, filter 4 and contour method 2 each enable one of these boxes.
    p->TextBoxColorType()->setText(QStringLiteral("42"));
    p->TextBoxGridLine()->setText(QStringLiteral("120"));
    p->TextBoxContourMethod()->setText(QStringLiteral("77"));
    p->ButtonXYSetupOptionsOK()->click();
    ASSERT_EQ(formXYSetup::instance()->iLocalExit, 1);
    settle();

    const Snapshot stored = Snapshot::take();
    EXPECT_EQ(modSettingsXY::iXYGrayScaleRange, 42);
    EXPECT_EQ(modSettingsXY::iXYGridFilterRange, 120);
    EXPECT_EQ(modSettingsXY::iXYDashedVertWindow, 77);
    EXPECT_EQ(modSettingsXY::iXYCyclicMode, 4);
    EXPECT_EQ(modSettingsXY::iXYLineSide, 2);
    // The second view button is stored as -1, not as 2.
    EXPECT_EQ(modSettingsXY::iXYViewType, -1);

    ASSERT_TRUE(Settings::SaveRegData(path));
    resetAllGlobals();
    // Shows that the reset really cleared the values, so the match below can come from the file
    // alone.
    EXPECT_EQ(modSettingsXY::iXYGrayScaleRange, 0);
    ASSERT_TRUE(Settings::LoadRegData(path));
    Settings::SetDefaultValues();
    EXPECT_TRUE(Snapshot::take() == stored);
    EXPECT_TRUE(script.log().empty());
}
