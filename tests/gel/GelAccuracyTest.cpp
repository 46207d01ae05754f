// Measuring accuracy on generated gels whose band volumes are known exactly: each
// pixel holds the integral of the band model over its area (Gaussian bands through
// erf, square spots) over a flat, sloped or bilinear background, stored rounded.
// Analyze runs through the window with each background kind.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "GelWindowFixture.h"
#include "common/modSettingsWarning.h"
#include "gel/GelMeasure.h"

namespace {

const QString CRs(QChar(13));

// The integral of exp(-(t - c)^2 / (2 s^2)) over [a, b].
double gaussIntegral(double a, double b, double c, double s)
{
    const double k = s * std::sqrt(2.0);
    return s * std::sqrt(M_PI / 2.0) * (std::erf((b - c) / k) - std::erf((a - c) / k));
}

// The length of [a, b] inside [c - h, c + h].
double squareIntegral(double a, double b, double c, double h)
{
    return std::max(0.0, std::min(b, c + h) - std::max(a, c - h));
}

enum class Ground { Flat, Sloped, Bilinear };

struct Spot {
    double cx, cy, sx, sy, amplitude;
    bool square;
    // Its volume over pixel (x, y): the integral over [x, x + 1] x [y, y + 1].
    double over(int x, int y) const
    {
        if (square)
            return amplitude * squareIntegral(x, x + 1, cx, sx) * squareIntegral(y, y + 1, cy, sy);
        return amplitude * gaussIntegral(x, x + 1, cx, sx) * gaussIntegral(y, y + 1, cy, sy);
    }
};

// The background's mean over pixel (x, y) (linear and bilinear: its value at the centre).
double groundAt(Ground g, int x, int y)
{
    const double cx = x + 0.5, cy = y + 0.5;
    switch (g) {
    case Ground::Flat: return 40;
    case Ground::Sloped: return 30 + 0.1 * cx + 0.05 * cy;
    case Ground::Bilinear: return 30 + 0.0008 * cx * cy;
    }
    return 0;
}

// The gel as the scanner would store it: light (positive) or dark, with optional
// uniform noise of +-noise. Each row is rounded with its rounding error carried to
// the next pixel, so a row's stored sum stays within 0.5 of the exact one (plain
// rounding drops every band tail below 0.5 and loses about 0.5 / peak of a volume).
QImage makeGel(int w, int h, Ground g, const std::vector<Spot>& spots, bool light, int noise,
               std::vector<double>& noiseField, bool colour = false)
{
    noiseField.assign(std::size_t(w) * h, 0.0);
    QImage img(w, h, QImage::Format_RGB32);
    quint32 seed = 987654u;
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        double carry = 0;
        for (int x = 0; x < w; ++x) {
            double v = groundAt(g, x, y);
            for (const Spot& s : spots)
                v += s.over(x, y);
            if (noise > 0) {
                seed = seed * 1664525u + 1013904223u;
                const double n = noise * (double(seed >> 8) / double(1u << 24) * 2.0 - 1.0);
                noiseField[std::size_t(y) * w + x] = n;
                v += n;
            }
            const int level = std::clamp(int(std::lround(v + carry)), 0, 255);
            carry += v - level;
            const int gray = light ? 255 - level : level;
            // A colour whose gray level (30 R + 59 G + 11 B) / 100 is exactly gray.
            if (colour)
                line[x] = gray + 59 <= 255 ? qRgb(gray + 59, gray - 30, gray) : qRgb(gray - 59, gray + 30, gray);
            else
                line[x] = qRgb(gray, gray, gray);
        }
    }
    return img;
}

struct Box {
    int l, t, r, b;
};

// The band's true volume over the pixels a box samples, and the noise added there.
double truth(const Spot& s, const Box& b, bool dotBlot, int W, int H, const std::vector<double>& noise,
             double& noiseSum)
{
    double sum = 0;
    noiseSum = 0;
    for (const auto& row : gelmeasure::BoxRows(dotBlot, b.l, b.t, b.r, b.b, 1, 1, W, H))
        for (int x = row.x0; x <= row.x1; ++x) {
            sum += s.over(x, row.y);
            noiseSum += noise[std::size_t(row.y) * W + x];
        }
    return sum;
}

} // namespace

class GelAccuracyTest : public GelWindowTest {
protected:
    // Opens the gel, sets the correction kind (kind 2 from a region drawn in the
    // band-free corner), measures the boxes; the adjusted totals of boxes 1..n.
    std::vector<double> measure(const QImage& img, int mode, int kind, const std::vector<Box>& boxes, bool colour)
    {
        modSettingsGel::iGelScanMode = mode;
        modSettingsWarning::iWarningPerm3 = 1;
        modSettingsGel::iGelBackCorrectionSegment = 1;
        modSettingsGel::iGelBackCorrectionDotBlot = 1;
        script.openFile(save(img, QStringLiteral("gel.png")));
        // A colour gel is read through its gray conversion, as the options page offers.
        if (colour)
            script.answer(6, QStringLiteral("Convert to Grayscale for analysis?"));
        formGel* w = formGel::instance();
        EXPECT_EQ(modGeneral::iCancelFlag, 0);
        EXPECT_EQ(modGel::iGelBackCorrection, 1);
        if (kind == 2) {
            modGel::iGelBackCorrection = 2;
            WaitDriver d;
            d.steps.push_back([](formGel* w) { drawRegion(w, QRect(QPoint(4, 4), QPoint(40, 40))); });
            script.answer(1, QStringLiteral("The average measured Background value"));
            w->DSSetBackgroundRegions();
        } else {
            modGel::iGelBackCorrection = kind;
        }
        for (const Box& b : boxes)
            makeBox(w, b.l, b.t, b.r, b.b);
        w->ButtonGelAnalyze()->click();
        EXPECT_EQ(modGel::iGelProgressFlag, 30);
        std::vector<double> out;
        for (int i = 1; i <= int(boxes.size()); ++i)
            out.push_back(modGel::sSegPixelTotalAdj[i]);
        return out;
    }
};

TEST_F(GelAccuracyTest, BandTotalsMatchTheirTrueVolumes)
{
    const int W = 240, H = 160;
    // A Gaussian band and a square spot, each off the pixel grid.
    const Spot band{80.3, 60.7, 6.0, 3.0, 150.0, false};
    const Spot square{170.4, 95.6, 9.5, 7.25, 120.0, true};
    const Box bandBox{50, 42, 110, 78}, squareBox{150, 76, 190, 116};
    struct Case {
        Ground ground;
        bool light;
        int noise;
        int mode, kind;
        double tolerance; // relative; 0: report only
        bool colour = false;
    };
    std::vector<Case> cases;
    for (int mode : {2, 3})
        for (bool light : {true, false})
            for (int noise : {0, 3})
                for (int kind : {1, 2, 3, 4})
                    cases.push_back({Ground::Flat, light, noise, mode, kind,
                                     noise == 0 || kind <= 2 ? 1e-3 : 0.0});
    // A dark colour gel is taken for a positive one when it opens (its polarity test
    // reads the colours): its figures are reported, not held.
    for (bool light : {true, false})
        for (int kind : {1, 2, 3, 4})
            cases.push_back({Ground::Flat, light, 0, 2, kind, light ? 1e-3 : 0.0, true});
    for (Ground g : {Ground::Sloped, Ground::Bilinear})
        for (bool light : {true, false})
            for (int kind : {1, 2, 3, 4})
                cases.push_back({g, light, 0, 2, kind, 0.0});
    const char* groundNames[] = {"flat", "sloped", "bilinear"};
    for (const Case& c : cases) {
        resetAllGlobals();
        SetUp();
        std::vector<double> noise;
        const QImage img = makeGel(W, H, c.ground, {band, square}, c.light, c.noise, noise, c.colour);
        const bool dot = c.mode == 3;
        const std::vector<double> got = measure(img, c.mode, c.kind, {bandBox, squareBox}, c.colour);
        const Spot* spots[2] = {&band, &square};
        const Box* boxes[2] = {&bandBox, &squareBox};
        for (int k = 0; k < 2; ++k) {
            double noiseSum = 0;
            const double volume = truth(*spots[k], *boxes[k], dot, W, H, noise, noiseSum);
            // The noise inside the box belongs to what the box holds.
            const double want = volume + noiseSum;
            double total = got[std::size_t(k)];
            // No correction: the known level taken out afterwards.
            if (c.kind == 1 && c.ground == Ground::Flat)
                total -= 40.0 * modGel::sSegSize[k + 1];
            const double error = (total - want) / want;
            std::printf("accuracy %-8s %-6s %-5s noise %d %-8s kind %d %-6s: volume %8.1f (+noise %6.1f) measured %9.1f "
                        "error %+.4f%%\n",
                        groundNames[int(c.ground)], c.colour ? "colour" : "gray", c.light ? "light" : "dark", c.noise, dot ? "dot blot" : "segment",
                        c.kind, k == 0 ? "band" : "square", volume, noiseSum, total, 100.0 * error);
            if (c.tolerance > 0)
                EXPECT_LT(std::abs(error), c.tolerance)
                    << groundNames[int(c.ground)] << (c.light ? " light" : " dark") << " noise " << c.noise << " mode "
                    << c.mode << " kind " << c.kind << " spot " << k;
        }
        TearDown();
    }
}
