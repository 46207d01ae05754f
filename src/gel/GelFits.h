// The gel results' calibration fits as plain functions: straight lines by least
// squares, the molecular-weight transforms and their inverses, concentration and
// relative mobility. No widgets; the window's fitting methods call these.
#pragma once

#include <span>

namespace gelfits {

// A fitted line y = m x + b. ok is false (m = b = 0) for fewer than two points, all
// points at one x, or any value that is not a finite number. The window keeps m and
// b as Single for its curve; values are computed from the double ones, since a
// Single intercept of a line through totals of 10^9 has lost the digits they need.
struct Line {
    double m = 0, b = 0;
    bool ok = false;
};

// Least squares over the points (x[i], y[i]), in double on x taken about its mean, so
// totals of 10^9 keep their digits.
Line FitLine(std::span<const double> x, std::span<const double> y);

// The molecular-weight transforms by method: 1 ln MW, 2 MW, 3 1 / ln MW, 4 1 / MW.
// Not finite where the transform is undefined (MW 1 under method 3, MW 0 under 4).
double MolecularWeightTransform(int method, double mw);
double MolecularWeightBack(int method, double u);

// A value as Single, 0 when it is not finite or lies beyond Single's range.
float FiniteSingle(double v);

// The molecular weight at Y position y of the line fitted to the transformed
// weights, 0 where the back-transform is undefined.
float MolecularWeightAt(const Line& line, int method, float y);
// The concentration at adjusted pixel total x (0 when the line is not fitted).
float ConcentrationAt(const Line& line, double total);
// (y - start) / (tracking - start); 0 when both lines are 0 or they coincide.
float RelativeMobility(float y, int start, int tracking);

} // namespace gelfits
