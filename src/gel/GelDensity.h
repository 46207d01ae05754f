// The density stage's numerics on plain arrays: smoothing a lane's profile, finding its
// peaks, placing and levelling baselines, laying out a peak's shapes, integrating a peak
// above its baseline and moving the slots of the flat peak store. No window, no dialog:
// the gel window calls these and shows what they report.
// Sample numbers are 1-based as the window counts them (sample k is element k - 1 of a span).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "graph/GraphMath.h"

namespace geldensity {

// The nearest whole number, halves away from zero; 0 outside the 32-bit range (and for NaN).
int CInt(double v);

// ---------------------------------------------------------------- smoothing

// Method A (modes 1 to 10) reads the file's second table and smooths over 7 samples
// (column 2); Method B (11 to 20) the first table over 5 (column 1).
struct SmoothChoice {
    int skipLines = 0;
    int column = 1;
};
SmoothChoice SmoothChoiceOf(int autoFindMode);
constexpr int kShortestSmoothedLane = 35;

enum class SmoothStatus { Copied, Smoothed, NoDivisor };
// Smooths y with the symmetric window of column (half-width column + 1): the samples
// h + 1 .. n - h, renumbered from 1, at the positions of the samples they centre on. Each
// pair is added in single precision, each weighted term added in double and the sum kept
// in single, the division in double. A lane under 35 samples, or a column whose divisor
// is 0 (NoDivisor), comes back copied unchanged.
SmoothStatus SmoothProfile(std::span<const float> x, std::span<const float> y, const graphmath::SavitTable& table,
                           int column, std::vector<float>& outX, std::vector<float>& outY);

// The smallest rising piece into which the smoothing of table column `column` spreads a
// step of the raw lane, as a fraction of that step (the smallest positive weight over the
// norm); 1 when the column has no positive weight or no positive norm.
double SmoothedStepScale(const graphmath::SavitTable& table, int column);

// ---------------------------------------------------------------- peak finding

// First and last sample of a peak in the smoothed profile.
struct PeakRange {
    int first = 0, last = 0;
    bool operator==(const PeakRange&) const = default;
};
// The peaks of a smoothed profile y with value range R (never 0): valleys of the 5-sample
// window sums, stretches between neighbouring valleys whose area off their chord exceeds
// threshold * (samples * R) and which span more than 5 steps, merged when both this and
// the previous peak have ends far apart in height, flat ends trimmed, and those narrower
// than minWidth steps left out. A minWidth of 0 reads as 5 and is written back. An end is
// flat while its step is under 0.005 * R * flatScale; a smoothed profile passes the
// smoothing's SmoothedStepScale, so each piece of a smoothed one-level step counts as a rise.
std::vector<PeakRange> FindPeaks(std::span<const float> y, float range, double threshold, int& minWidth,
                                 double flatScale = 1.0);

// ---------------------------------------------------------------- graph mapping

// The density graph's ranges and plot area.
struct GraphFrame {
    float xmin = 0, xdif = 1, ymin = 0, ydif = 1;
    int width = 0, height = 0, marginX = 10, marginY = 10;
};
// Canvas pixel of profile position x and value y (larger values higher).
int PixelX(const GraphFrame& f, float x);
int PixelY(const GraphFrame& f, float y);
// The profile position and value under a canvas pixel (the inverse of the two above, up
// to the rounding to whole pixels).
double ProfileX(const GraphFrame& f, double px);
double ProfileY(const GraphFrame& f, double py);

// A peak's baseline in profile units: its ends at lane positions x1, x2 with values y1, y2.
// Held this way it is the same line at every size of the graph.
struct Baseline {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const Baseline&) const = default;
};
// The baseline of a peak from the first to the last sample of its range: an inner end on
// the smoothed profile, an end at the smoothed profile's first or last sample on the raw
// lane's true first or last sample.
Baseline InitialBaseline(const PeakRange& peak, std::span<const float> smoothX, std::span<const float> smoothY,
                         std::span<const float> laneX, std::span<const float> laneY);
// Levels a baseline with its lower end (peaks pointing up) or its upper end (peaks pointing
// down); true when an end moved.
bool LevelBaseline(Baseline& b, bool peaksPointDown);

// ---------------------------------------------------------------- shape layout

struct LayoutInput {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;      // the baseline's ends, panel pixels
    int canvasLeft = 0, canvasTop = 0;        // the graph canvas in the panel
    int width = 0, height = 0, marginX = 10, marginY = 10;
    int boxWidth = 5, boxHeight = 5;          // the drag boxes
    int sideWidth = 0, sideHeight = 0;        // the side strip's canvas
    int peakLabelsTop = 0;                    // top of the strip of peak names
    int nameWidth = 0;                        // the name label's current width
    int scanDirection = 1;
    int peak = 1;                             // the peak's number (odd and even rows)
    int markerTop = 0;                        // the side marker's top before the layout
};
struct LayoutLine {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
struct PeakLayout {
    LayoutLine divider1, divider2;
    int box1Left = 0, box1Top = 0, box2Left = 0, box2Top = 0;
    int markerLeft = 1, markerTop = 0, markerWidth = 0, markerHeight = 0;
    int nameLeft = 0, nameTop = 0;
    int sideLabelLeft = 0, sideLabelTop = 0;
};
PeakLayout LayOutPeak(const LayoutInput& in);
// A label of width w centred over the middle of x1..x2, on the odd or the even row of a
// strip whose top is stripTop.
int LabelLeft(int x1, int x2, int w);
int LabelTop(int stripTop, int peak);

// ---------------------------------------------------------------- integration

// One peak measured against its baseline (profile units). Samples are 1-based.
struct PeakMeasure {
    int lcp = 0, rcp = 0;        // the samples nearest the baseline's ends
    float area = 0;              // above the baseline (below it subtracts)
    float background = 0;        // under the baseline (a baseline under 1 counts 0)
    float position = 0;          // X of the highest sample
    float maximum = 0;           // its value; 0 when no sample lies above 0
    bool hasMaximum = false;
};
// x rising. End samples: nearest to each end, a tie to the later sample.
PeakMeasure MeasurePeak(std::span<const float> x, std::span<const float> y, const Baseline& b);
// The sample nearest to u (1-based, ties to the later); x rising.
int NearestSample(std::span<const float> x, double u);

// A measured peak as a result segment of a lane width pixels wide.
struct SegmentValues {
    float raw = 0, background = 0, adjusted = 0, size = 0, averageBackground = 0, maximumPixel = 0,
          averagePixel = 0, position = 0;
};
// Positions are in the lane's own units (x); with no sample above 0 the middle sample's.
SegmentValues PeakSegment(const PeakMeasure& m, std::span<const float> x, int width, int laneWidthMode);

// A peak's area as the whole number its label shows: rounded halves away from zero in 64
// bits, so totals past 2^31 keep their digits; 0 for a value that is no finite number.
std::int64_t WholeArea(float area);

// Shares of a lane's peaks in percent of their sum, a negative sum included; a sum of 0 (or
// not finite) gives shares of 0 and false.
bool LaneShares(std::span<const float> values, std::span<float> shares);

// ---------------------------------------------------------------- peak store

// Store entries k = total down to from move up by count, opening count slots at from.
// Grows the arrays as needed; false (nothing moved) when total + count passes capacity.
bool StoreOpenSlots(std::vector<float>* arrays[4], int total, int from, int count, int capacity);
// Entries from + count .. total + count (the old last) move down by count, closing the slots at from.
void StoreCloseSlots(std::vector<float>* arrays[4], int total, int from, int count);

} // namespace geldensity
