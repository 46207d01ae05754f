// The digitizer's calibration: image pixels to axis values and back, for linear and
// logarithmic axes with a tilted X axis. Forward and inverse sit side by side and must
// mirror each other; the window's DSSetDrawVariables, DSPixelToValue and DSValueToPixel
// call these with its module globals.
#pragma once

#include <QString>
#include <cstdint>
#include <span>

namespace xycal {

// What the calibration is built from: the four axis icons' hot-spot pixels, the live axis
// values (natural logarithms on a logarithmic axis while logFlag is set), the values as typed,
// the tilt of the X axis and the scale type (1 linear, 2 log y, 3 log x, 4 log-log).
struct AxisSetup {
    std::int64_t xPosXmin = 0, yPosXmin = 0, xPosXmax = 0, yPosXmax = 0;
    std::int64_t xPosYmin = 0, yPosYmin = 0, xPosYmax = 0, yPosYmax = 0;
    float xValXmin = 0, xValXmax = 0, yValYmin = 0, yValYmax = 0;
    float xValXminTemp = 0, yValYminTemp = 0;
    float thetaRadians = 0;
    int scaleType = 1;
    bool logFlag = false;
};

constexpr bool LogY(int scaleType) { return scaleType == 2 || scaleType == 4; }
constexpr bool LogX(int scaleType) { return scaleType == 3 || scaleType == 4; }

// sine, cosine and tangent of the tilt, the offset of the Y min icon from the X axis line,
// and the values per pixel (times the cosine); on a logarithmic axis always in natural
// logarithm units.
struct Factors {
    float sinTheta = 0, cosTheta = 1, tanTheta = 0, qCal = 0, factorX = 0, factorY = 0;
    // The typed X min and Y min values as the inverse takes them: single(ln v) on a
    // logarithmic axis, worked out once here rather than for every point.
    float xBase = 0, yBase = 0;
};
Factors SetDrawVariables(const AxisSetup& s);

// The forward conversion and its working values. With logBase the live X min and Y min values
// of logarithmic axes are taken as linear and their logarithms used (the shift command converts
// while the logarithms are not live).
struct Forward {
    std::int64_t deltaX = 0, deltaY = 0;
    float aCal = 0, rCal = 0;
    float x = 0, y = 0;
};
Forward PixelToValue(const AxisSetup& s, const Factors& f, std::int64_t px, std::int64_t py, bool logBase = false);

// The inverse conversion to an image pixel, from the values as typed whatever logFlag says;
// the exact inverse of PixelToValue at any tilt.
struct ImagePoint {
    float px = 0, py = 0;
};
ImagePoint ValueToPixel(const AxisSetup& s, const Factors& f, float x, float y);

// Image pixel to view pixel: scaled when the panel differs from the image, rounded, shifted.
struct View {
    int imageWidth = 0, imageHeight = 0, panelWidth = 0, panelHeight = 0;
    std::int64_t shiftX = 0, shiftY = 0;
};
std::int64_t ViewColumn(const View& v, double px);
std::int64_t ViewRow(const View& v, double py);

// The nearest whole number, halves away from zero; 0 outside the 32-bit range.
std::int64_t RoundInt(double v);

// Many points at once, bit for bit what PixelToValue, ValueToPixel and ViewColumn/ViewRow give
// one at a time (the same single and double steps in the same order), with the setup's
// constants worked out once so the loops vectorise. The spans of one call have equal lengths;
// outputs must not overlap the inputs. ViewPoints gives the view pixels as the window keeps
// them (narrowed to int).
void PixelsToValues(const AxisSetup& s, const Factors& f, std::span<const int> px, std::span<const int> py,
                    std::span<float> x, std::span<float> y, bool logBase = false);
void ValuesToPixels(const AxisSetup& s, const Factors& f, std::span<const float> x, std::span<const float> y,
                    std::span<float> px, std::span<float> py);
void ViewPoints(const View& v, std::span<const float> px, std::span<const float> py, std::span<int> col,
                std::span<int> row);
// ValuesToPixels and ViewPoints in one pass (the same results).
void ValuesToViewPoints(const AxisSetup& s, const Factors& f, const View& v, std::span<const float> x,
                        std::span<const float> y, std::span<float> px, std::span<float> py, std::span<int> col,
                        std::span<int> row);

// The logFlag protocol on one axis pair: the live values become logarithms at a run's start
// (or on entering Add mode) and get the typed values back at its end. typed holds the ...Temp
// copies: X min, X max, Y min, Y max.
void MakeLogarithmsLive(int scaleType, float& xMin, float& xMax, float& yMin, float& yMax);
void RestoreFromLogarithms(int scaleType, const float typed[4], float& xMin, float& xMax, float& yMin, float& yMax);

// A typed axis value. Blank (or Cancel) is Empty; the program's numeric test (common/
// NumericText.h, exponents included) decides NonNumeric. A numeric answer with the other
// system's decimal mark is WrongSeparator.
enum class AxisText { Empty, NonNumeric, WrongSeparator, Ok };
struct AxisEntry {
    AxisText kind = AxisText::Empty;
    float value = 0;
};
AxisEntry ParseAxisValue(const QString& text, int numberFormat);

// The digitizer's two-decimal number texts (the tilt, the intensity and thickness ratios):
// rounded to two decimals, halves away from zero, a minus sign only below zero (a rounded
// -0.00 shows as 0.00), and the system's decimal mark: a comma when numberFormat is 1.
QString TwoDecimals(double v, int numberFormat);
// The tilt as the setup grid and the tilt page show it: its negative, so that an X axis
// rising to the right reads positive.
QString TiltText(float theta, int numberFormat);

} // namespace xycal
