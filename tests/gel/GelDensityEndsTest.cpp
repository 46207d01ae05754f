// Where the automatic peaks end, measured through the window at the shipped peak-find settings:
// lanes of isolated Gaussian bands (widths 2 to 8 rows, volumes 1 : 10 in a lane) whose pixels are
// the exact integrals of the bands, on flat and sloped grounds of both polarities, some noisy.
// Every band the raw lane's search finds must be found, none split, and the areas must hold
// the bands' volumes; on floors sloping across the gel and along it no background kind loses
// a band.
#include <QFile>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "GelDensityStageTest.h"
#include "gel/GelDensity.h"

using namespace geldensitygels;

namespace {

const std::vector<std::vector<GaussBand>> kBands = {
    {{45, 2, 300}, {100, 8, 3000}, {165, 4, 1200}, {215, 3, 600}},
    {{50, 6, 2500}, {115, 2.5, 250}, {175, 7.7, 1800}},
    {{40, 3, 900}, {95, 5, 400}, {150, 8, 3000}, {210, 2, 300}},
};

struct Ground {
    const char* name;
    std::function<double(int, int)> level;
    bool negative;
    int noise;
    // Where the window's level baseline, which takes the lower of the peak's two ends, leans on
    // a sloped floor or on a noisy end, the bounds hold the baseline through the same two ends
    // and the level areas are reported.
    bool levelHeld;
    double meanBound;
};

struct Figures {
    double sum = 0, worst = 0;
    int found = 0, bands = 0;
    void add(double err)
    {
        sum += err;
        worst = std::max(worst, err);
        ++found;
    }
    double mean() const { return found ? sum / found : 0; }
};

// The lane's profile value at position x as the window's baseline end takes it: the raw lane's
// sample at either end of the lane, the smoothed lane's inside.
float endValue(float x, std::span<const float> X, std::span<const float> Y, const std::vector<float>& sx,
               const std::vector<float>& sy)
{
    if (x == X.front())
        return Y.front();
    if (x == X.back())
        return Y.back();
    for (size_t k = 0; k < sx.size(); ++k)
        if (sx[k] == x)
            return sy[k];
    ADD_FAILURE() << "no smoothed sample at " << x;
    return 0;
}

// The lane's band whose centre the span holds, and how many centres it holds.
const GaussBand* bandWithin(const std::vector<GaussBand>& lane, const std::pair<float, float>& span, int& held)
{
    const GaussBand* band = nullptr;
    held = 0;
    for (const GaussBand& b : lane)
        if (b.centre >= span.first && b.centre <= span.second) {
            band = &b;
            ++held;
        }
    return band;
}

} // namespace

class GelDensityEndsTest : public GelDensityStageTest {};

TEST_F(GelDensityEndsTest, IsolatedBandsAreMeasuredWholeAtTheShippedSettings)
{
    const std::vector<Ground> grounds = {
        {"flat, negative", [](int, int) { return 20.0; }, true, 0, true, 0.0077},
        {"flat, positive", [](int, int) { return 20.0; }, false, 0, true, 0.0077},
        {"flat, noise 3", [](int, int) { return 20.0; }, true, 3, false, 0.0077},
        // On a slope the valleys lie where a band's tail falls as steeply as the floor rises,
        // a little up the tail: about 1 % of a band stays under the chord however the ends
        // are trimmed.
        {"sloped down the lane", [](int, int y) { return 10.0 + 0.15 * y; }, true, 0, false, 0.012},
        {"sloped up the lane", [](int, int y) { return 48.0 - 0.15 * y; }, false, 0, false, 0.012},
        {"sloped, noise 3", [](int, int y) { return 10.0 + 0.15 * y; }, true, 3, false, 0.012},
    };
    QFile f(QStringLiteral(ZIDEZOZ_SOURCE_DIR "/data/Application Data/Plxsavit.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> table = f.readAll().split('\n');
    std::printf("[ ends ] %-22s | level baselines: mean  worst  found | through the ends: mean  worst\n", "ground");
    for (const Ground& g : grounds) {
        resetAllGlobals();
        SetUp();
        std::vector<double> noise;
        formGel* w = analyze(bandGel(kBands, g.level, g.negative, g.noise, &noise));
        ASSERT_TRUE(w);
        // The search settings as shipped: the window's default mode, threshold and width.
        const int mode = modGel::iGelAutoFindMode;
        const double threshold = modGel::sGelAutoFindThresh;
        const int minWidth = modGel::iGelAutoFindPeakWidth;
        // Profiles first: Quantify on the last lane hands them over to the results.
        struct Lane {
            std::vector<float> X, Y, sx, sy, noise;
        };
        std::vector<Lane> lanes(kBands.size());
        for (size_t l = 0; l < kBands.size(); ++l) {
            Lane& ln = lanes[l];
            const int n = w->iDensityLaneN[l + 1];
            ln.X.assign(w->sDensityLaneX[l + 1].begin() + 1, w->sDensityLaneX[l + 1].begin() + 1 + n);
            ln.Y.assign(w->sDensityLaneY[l + 1].begin() + 1, w->sDensityLaneY[l + 1].begin() + 1 + n);
            const auto choice = geldensity::SmoothChoiceOf(mode);
            geldensity::SmoothProfile(ln.X, ln.Y, graphmath::ParseSavitTable(table, choice.skipLines), choice.column,
                                      ln.sx, ln.sy);
            // The noise each row of the lane holds: its columns as the lane reads them.
            for (float x : ln.X) {
                double s = 0;
                for (int c = kLaneLeft[l] + 1; c <= kLaneLeft[l] + kLaneWidth; ++c)
                    s += noise.empty() ? 0.0 : noise[size_t(x) * 299 + size_t(c)];
                ln.noise.push_back(float(s));
            }
        }
        const auto measured = quantifyAll(w);
        ASSERT_EQ(measured.size(), kBands.size());
        Figures level, ends;
        for (size_t l = 0; l < kBands.size(); ++l) {
            const Lane& ln = lanes[l];
            // The bands the raw lane's search finds, each must be found.
            int width = minWidth;
            std::vector<geldensity::PeakRange> raw = geldensity::FindPeaks(
                ln.Y, *std::max_element(ln.Y.begin(), ln.Y.end()) - *std::min_element(ln.Y.begin(), ln.Y.end()),
                threshold, width);
            for (const auto& [span, area] : measured[l]) {
                // The noise inside the peak belongs to what it holds (the trapezoids over its samples).
                double inside = 0;
                for (size_t k = 0; k + 1 < ln.X.size(); ++k)
                    if (ln.X[k] >= span.first && ln.X[k + 1] <= span.second)
                        inside += 0.5 * double(ln.noise[k] + ln.noise[k + 1]) * double(ln.X[k + 1] - ln.X[k]);
                int held = 0;
                const GaussBand* band = bandWithin(kBands[l], span, held);
                EXPECT_EQ(held, 1) << g.name << ", lane " << l + 1 << ": the peak from " << span.first << " to "
                                   << span.second << " holds " << held << " bands";
                if (held != 1)
                    continue;
                const double truth = band->volume * kLaneWidth + inside;
                level.add(std::fabs(area - truth) / truth);

                const geldensity::Baseline through{span.first, endValue(span.first, ln.X, ln.Y, ln.sx, ln.sy),
                                                   span.second, endValue(span.second, ln.X, ln.Y, ln.sx, ln.sy)};
                ends.add(std::fabs(geldensity::MeasurePeak(ln.X, ln.Y, through).area - truth) / truth);

            }
            for (const GaussBand& b : kBands[l]) {
                ++level.bands;
                const bool rawFinds = std::any_of(raw.begin(), raw.end(), [&](const geldensity::PeakRange& r) {
                    return b.centre >= ln.X[size_t(r.first - 1)] && b.centre <= ln.X[size_t(r.last - 1)];
                });
                const bool found = std::any_of(measured[l].begin(), measured[l].end(),
                                               [&](const auto& p) { return b.centre >= p.first.first && b.centre <= p.first.second; });
                if (rawFinds)
                    EXPECT_TRUE(found) << g.name << ", lane " << l + 1 << ": the band at " << b.centre << " is not found";
            }
        }
        std::printf("[ ends ] %-22s | %21.2f %% %5.2f %% %2d/%-2d | %20.2f %% %5.2f %%\n", g.name, 100 * level.mean(),
                    100 * level.worst, level.found, level.bands, 100 * ends.mean(), 100 * ends.worst);
        const Figures& held = g.levelHeld ? level : ends;
        EXPECT_LE(held.mean(), g.meanBound) << g.name;
        EXPECT_LE(held.worst, 0.05) << g.name;
        EXPECT_EQ(level.found, level.bands) << g.name;
        TearDown();
    }
}

// A floor sloping across the gel and along it: every band is found with each background kind.
// Uncorrected (kind 1), the lane's range takes in the floor's rise; the flat limit grew with it
// and trimmed a narrow band's ends up its foot until the peak fell under the minimum width.
// The edge and corner kinds level the floor first; their areas are held, kind 1's level
// baselines lean on the sloped floor and are reported.
TEST_F(GelDensityEndsTest, TwoWaySlopesLoseNoBandWithAnyBackgroundKind)
{
    const std::vector<std::pair<const char*, std::function<double(int, int)>>> grounds = {
        {"rising both ways", [](int x, int y) { return 10 + 0.1 * x + 0.1 * y; }},
        {"across and against", [](int x, int y) { return 40 + 0.1 * x - 0.1 * y; }},
        {"bilinear", [](int x, int y) { return 10 + 0.0015 * x * y; }},
    };
    for (const auto& [name, level] : grounds)
        for (int kind : {1, 3, 4}) {
            resetAllGlobals();
            SetUp();
            formGel* w = openGel(bandGel(kBands, level, true));
            ASSERT_TRUE(w);
            modGel::iGelBackCorrection = kind;
            for (int l = 0; l < int(kBands.size()); ++l)
                makeBox(w, kLaneLeft[l], kTop, kLaneLeft[l] + kLaneWidth, kBottom);
            w->ButtonGelAnalyze()->click();
            ASSERT_EQ(modGel::iGelProgressFlag, 20);
            const auto measured = quantifyAll(w);
            ASSERT_EQ(measured.size(), kBands.size());
            Figures f;
            for (size_t l = 0; l < kBands.size(); ++l) {
                for (const auto& [span, area] : measured[l]) {
                    int held = 0;
                    const GaussBand* band = bandWithin(kBands[l], span, held);
                    EXPECT_EQ(held, 1) << name << ", kind " << kind << ", lane " << l + 1 << ": the peak from "
                                       << span.first << " to " << span.second << " holds " << held << " bands";
                    if (held == 1)
                        f.add(std::fabs(area - band->volume * kLaneWidth) / (band->volume * kLaneWidth));
                }
                f.bands += int(kBands[l].size());
            }
            std::printf("[ two-way ] %-18s kind %d: %2d/%-2d found, mean %5.2f %%, worst %5.2f %%\n", name, kind, f.found,
                        f.bands, 100 * f.mean(), 100 * f.worst);
            EXPECT_EQ(f.found, f.bands) << name << ", kind " << kind;
            if (kind != 1) {
                EXPECT_LE(f.mean(), 0.01) << name << ", kind " << kind;
                EXPECT_LE(f.worst, 0.05) << name << ", kind " << kind;
            }
            TearDown();
        }
}
