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

    // Quantify and Continue over every lane; the peaks measured: ((first x, last x), area) per lane.
    std::vector<std::vector<std::pair<std::pair<float, float>, double>>> quantifyAll(formGel* w)
    {
        std::vector<std::vector<std::pair<std::pair<float, float>, double>>> out;
        const int lanes = modGel::iGelNum;  // the results make every peak a segment after the last lane
        for (int lane = 1; lane <= lanes && formGel::exists(); ++lane) {
            EXPECT_EQ(w->iSegBoxIndex, lane);
            const int first = w->iPeakIndex + 1;
            w->ButtonDensityQuantify_ClickMethod();
            std::vector<std::pair<std::pair<float, float>, double>> peaks;
            for (int p = first; p <= w->iPeakIndex; ++p) {
                const int i = p - first + 1;
                const auto& b = w->densityBaselines[size_t(i)];
                peaks.push_back({{b.x1, b.x2}, modGel::sSegPixelTotalAdj[size_t(p)]});
            }
            out.push_back(peaks);
            w->ButtonDensityQuantify_ClickMethod();
        }
        return out;
    }
};
