// Fixture for the density stage: the gel window opened on a generated gel with lanes drawn
// where the generator put them, Analyze pressed and lane 1's peaks found.
#pragma once

#include "GelDensityGels.h"
#include "GelWindowFixture.h"
#include "common/modSettingsGeneralOperating.h"

class GelDensityStageTest : public GelWindowTest {
protected:
    void SetUp() override
    {
        GelWindowTest::SetUp();
        modSettingsGel::iGelScanMode = 1;
        modSettingsGel::iGelScanDirection = 1;
        modSettingsGel::iGelLaneWidthMode = 1;
        modSettingsGel::iGelProfileColor = 12;
        modSettingsGel::iGelProfileColor2 = 13;
        modSettingsGel::iGelBoxColor = 12;
        modSettingsGeneralOperating::ApplicationFolderItemMain = QStringLiteral(ZIDEZOZ_SOURCE_DIR "/data");
    }

    // Analyze on the first lanes of the generator; named lanes are "A", "B", "C". Lanes end
    // at row bottom (a taller gel's lanes lower down).
    formGel* analyze(const QImage& gel, int lanes = 3, bool named = false, int bottom = geldensitygels::kBottom)
    {
        using namespace geldensitygels;
        formGel* w = openGel(gel);
        for (int l = 0; l < lanes; ++l)
            makeBox(w, kLaneLeft[l], kTop, kLaneLeft[l] + kLaneWidth, bottom,
                    named ? QString(QChar('A' + l)) : QString());
        w->ButtonGelAnalyze()->click();
        EXPECT_EQ(modGel::iGelProgressFlag, 20);
        if (w->iPeakCount == 0 && !modGel::bDensityStoredPeaks[1])
            w->DSDensityFindPeaks();
        return w;
    }
};
