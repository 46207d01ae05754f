// The digitizer's calibration between image pixels and axis values.
#include "digitizer/XYCalibration.h"

#include <cmath>
#include <limits>

namespace xycal {

namespace {
float single(double v) { return static_cast<float>(v); }
} // namespace

std::int64_t RoundInt(double v)
{
    if (!(v > -2147483648.0 && v < 2147483647.0))
        return 0;
    return static_cast<std::int64_t>(std::round(v));
}

Factors SetDrawVariables(const AxisSetup& s)
{
    Factors f;
    const double theta = s.thetaRadians;
    f.sinTheta = single(std::sin(theta));
    f.cosTheta = single(std::cos(theta));
    f.tanTheta = single(std::tan(theta));
    const double c = f.cosTheta;
    f.qCal = single(static_cast<double>(s.xPosXmin - s.xPosYmin) * f.tanTheta - static_cast<double>(s.yPosXmin - s.yPosYmin));
    const double colSpan = static_cast<double>(s.xPosXmax - s.xPosXmin);
    const double rowSpan = static_cast<double>(s.yPosYmax - s.yPosYmin);
    f.factorX = single(static_cast<double>(s.xValXmax - s.xValXmin) / colSpan * c);
    f.factorY = single(c * (static_cast<double>(s.yValYmax - s.yValYmin) / rowSpan));
    f.xBase = LogX(s.scaleType) ? single(std::log(static_cast<double>(s.xValXminTemp))) : s.xValXminTemp;
    f.yBase = LogY(s.scaleType) ? single(std::log(static_cast<double>(s.yValYminTemp))) : s.yValYminTemp;
    if (s.logFlag)
        return f;  // the live values of logarithmic axes are already logarithms
    if (LogY(s.scaleType)) {
        const float d = single(std::log(static_cast<double>(s.yValYmax))) - single(std::log(static_cast<double>(s.yValYmin)));
        f.factorY = single(d / rowSpan * c);
    }
    if (LogX(s.scaleType)) {
        const float d = single(std::log(static_cast<double>(s.xValXmax))) - single(std::log(static_cast<double>(s.xValXmin)));
        f.factorX = single(d / colSpan * c);
    }
    return f;
}

Forward PixelToValue(const AxisSetup& s, const Factors& f, std::int64_t px, std::int64_t py, bool logBase)
{
    Forward r;
    r.deltaX = px - s.xPosXmin;
    r.deltaY = py - s.yPosXmin;
    r.aCal = single(static_cast<double>(r.deltaX) * f.tanTheta);
    r.rCal = single(static_cast<double>(r.deltaY) - f.qCal - r.aCal);
    const float p = (f.qCal + r.rCal) * f.sinTheta;
    double xBase = s.xValXmin, yBase = s.yValYmin;
    if (logBase && LogX(s.scaleType))
        xBase = std::log(xBase);
    if (logBase && LogY(s.scaleType))
        yBase = std::log(yBase);
    float x = single(xBase + f.factorX * (static_cast<double>(r.deltaX) / f.cosTheta + p));
    float y = logBase && LogY(s.scaleType) ? single(((f.cosTheta * r.rCal) * f.factorY) + yBase)
                                           : ((f.cosTheta * r.rCal) * f.factorY) + s.yValYmin;
    if (LogX(s.scaleType))
        x = single(std::exp(static_cast<double>(x)));
    if (LogY(s.scaleType))
        y = single(std::exp(static_cast<double>(y)));
    r.x = x;
    r.y = y;
    return r;
}

ImagePoint ValueToPixel(const AxisSetup& s, const Factors& f, float x, float y)
{
    const float xb = f.xBase, yb = f.yBase;
    if (LogY(s.scaleType))
        y = single(std::log(static_cast<double>(y)));
    if (LogX(s.scaleType))
        x = single(std::log(static_cast<double>(x)));
    const double sn = f.sinTheta, c = f.cosTheta, t = f.tanTheta;
    ImagePoint p;
    if (s.thetaRadians == 0) {
        const float dX = x - xb;
        const float dY = y - yb;
        p.px = single(dX / static_cast<double>(f.factorX) * c + static_cast<double>(s.xPosXmin));
        p.py = single(dY / static_cast<double>(f.factorY) + static_cast<double>(s.yPosXmin) + f.qCal);
        return p;
    }
    // The exact inverse of the forward conversion: the offset from the line through the Y min
    // icon first, then the column, then the row from the tilted axis through the column.
    const double b = (static_cast<double>(y) - yb) / (c * static_cast<double>(f.factorY));
    const double dx = c * ((static_cast<double>(x) - xb) / static_cast<double>(f.factorX) - sn * (b + f.qCal));
    p.px = single(static_cast<double>(s.xPosXmin) + dx);
    p.py = single(static_cast<double>(s.yPosXmin) + f.qCal + b + dx * t);
    return p;
}

std::int64_t ViewColumn(const View& v, double px)
{
    if (v.panelWidth == v.imageWidth)
        return RoundInt(px) + v.shiftX;
    return RoundInt(px / v.imageWidth * v.panelWidth) + v.shiftX;
}

std::int64_t ViewRow(const View& v, double py)
{
    if (v.panelHeight == v.imageHeight)
        return RoundInt(py) + v.shiftY;
    return RoundInt(py / v.imageHeight * v.panelHeight) + v.shiftY;
}

void MakeLogarithmsLive(int scaleType, float& xMin, float& xMax, float& yMin, float& yMax)
{
    if (LogY(scaleType)) {
        yMin = single(std::log(static_cast<double>(yMin)));
        yMax = single(std::log(static_cast<double>(yMax)));
    }
    if (LogX(scaleType)) {
        xMin = single(std::log(static_cast<double>(xMin)));
        xMax = single(std::log(static_cast<double>(xMax)));
    }
}

void RestoreFromLogarithms(int scaleType, const float typed[4], float& xMin, float& xMax, float& yMin, float& yMax)
{
    // The typed copies, not exp(single(ln v)), which may miss the typed value in its last place.
    if (LogY(scaleType)) {
        yMin = typed[2];
        yMax = typed[3];
    }
    if (LogX(scaleType)) {
        xMin = typed[0];
        xMax = typed[1];
    }
}

AxisEntry ParseAxisValue(const QString& text, int numberFormat)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {AxisText::Empty, 0};
    int digits = 0, marks = 0;
    for (int i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c.isDigit() && c.unicode() < 128)
            ++digits;
        else if (c == QLatin1Char('.') || c == QLatin1Char(','))
            ++marks;
        else if (!((c == QLatin1Char('-') || c == QLatin1Char('+')) && i == 0))
            return {AxisText::NonNumeric, 0};
    }
    if (digits == 0 || marks > 1)
        return {AxisText::NonNumeric, 0};
    QString plain = t;
    plain.replace(QLatin1Char(','), QLatin1Char('.'));
    const double d = plain.toDouble();
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
        return {AxisText::NonNumeric, 0};
    const QChar other = numberFormat == 1 ? QLatin1Char('.') : QLatin1Char(',');
    if (t.contains(other))
        return {AxisText::WrongSeparator, 0};
    return {AxisText::Ok, static_cast<float>(d)};
}

QString TiltText(float thetaDegrees, int numberFormat)
{
    double v = -static_cast<double>(thetaDegrees);
    v = std::round(v * 100.0) / 100.0;
    if (v == 0)
        v = 0;  // no "-0.00"
    QString s = QString::number(v, 'f', 2);
    if (numberFormat == 1)
        s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

} // namespace xycal
