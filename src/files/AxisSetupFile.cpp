// The digitizer's axis-setup file: the line table, its writer, reader and comparison.
#include "files/AxisSetupFile.h"

#include <QColor>
#include <QVariant>
#include <cmath>
#include <vector>

#include "common/CheckedConversions.h"
#include "common/modSettingsXY.h"
#include "common/modXY.h"
#include "files/PointDataFormat.h"

namespace axissetup {

namespace {

const QString CR = QString(QChar(13));
const char* const kBegin = "SETUP INFO BEGIN";
const char* const kEnd = "SETUP INFO END";

// Where a line lives: an integer, a real or a colour component (1..6: fore r, g, b, back r, g, b).
struct Slot {
    // At most one of the three members is set. A Slot left at its defaults means the line number
    // belongs to no global, so callers test i, f and colour before using one.
    int* i = nullptr;
    float* f = nullptr;
    // A colour's component has no int of its own to point at, so it is carried as a number and the
    // callers take the colour apart or rebuild it.
    int colour = 0;
};

Slot slot(int line)
{
    using namespace modSettingsXY;
    using namespace modXY;
    static int* const options[] = {
        &iXYScanModeType, &iXYScanModeValue, &iXYViewType, &iXYColorType, &iXYScaleType, &iXYPointMethod,
        &iXYLineSide, &iXYLineDirection, &iXYGridFilter, &iXYLineAlgorithm, &iXYSpeed, &iXYMultiLine,
        &iXYCyclicMode, &iXYCyclicReverse, &iXYDashedMethod, &iXYManualMethod, &iXYAngleUnits, &iXYGrayScaleRange,
        &iXYGridFilterRange, &iXYDashedVertWindow, &iXYManualSearchSize};
    if (line >= 2 && line <= 22)
        return {options[line - 2], nullptr, 0};
    if (line >= 23 && line <= 28)
        return {nullptr, nullptr, line - 22};
    static int* const colours[] = {&iRGB4A, &iRGB5A, &iRGB6A, &iHSB4A, &iHSB5A, &iHSB6A, &iFilterDataColor,
                                   &iFilterGridColor, &iFilterColorAvg, &iXPosColor, &iYPosColor, &iXPosColorGrid,
                                   &iYPosColorGrid};
    if (line >= 29 && line <= 41)
        return {colours[line - 29], nullptr, 0};
    // Seven icons of four lines each: x, y, first value, second value.
    struct Icon { int* x; int* y; float* a; float* b; };
    // The first four icons keep one axis value and its Temp twin in a and b; the last three keep
    // an x value and a y value there.
    static const Icon icons[] = {{&iXPosXmin, &iYPosXmin, &sXValXmin, &sXValXminTemp},
                                 {&iXPosXmax, &iYPosXmax, &sXValXmax, &sXValXmaxTemp},
                                 {&iXPosYmin, &iYPosYmin, &sYValYmin, &sYValYminTemp},
                                 {&iXPosYmax, &iYPosYmax, &sYValYmax, &sYValYmaxTemp},
                                 {&iXPosOrigin, &iYPosOrigin, &sXValOrigin, &sYValOrigin},
                                 {&iXPosRTheta1, &iYPosRTheta1, &sXValRTheta1, &sYValRTheta1},
                                 {&iXPosRTheta2, &iYPosRTheta2, &sXValRTheta2, &sYValRTheta2}};
    if (line >= 42 && line <= 69) {
        const Icon& ic = icons[(line - 42) / 4];
        switch ((line - 42) % 4) {
        case 0: return {ic.x, nullptr, 0};
        case 1: return {ic.y, nullptr, 0};
        case 2: return {nullptr, ic.a, 0};
        default: return {nullptr, ic.b, 0};
        }
    }
    static int* const limits[] = {&iXPosULim, &iYPosULim, &iYPosULimDashed, &iXPosLLim, &iYPosLLim,
                                  &iYPosLLimDashed, &iXPosFlat, &iYPosFlat, &iXPosFlatGrid, &iYPosFlatGrid,
                                  &iXPosLLeft, &iYPosLLeft, &iXPosURight, &iYPosURight, &iXPosBegin,
                                  &iYPosBegin, &iXPosEnd, &iYPosEnd, &iXPosEnd1, &iXPosEnd2};
    if (line >= 70 && line <= 89)
        return {limits[line - 70], nullptr, 0};
    if (line >= 90 && line <= 109) {
        const int k = (line - 90) / 2;
        return {(line - 90) % 2 == 0 ? &iXPosPauseBar[k] : &iYPosPauseBar[k], nullptr, 0};
    }
    switch (line) {
    case 110: return {&iXPosDivider, nullptr, 0};
    case 111: return {&iYPosDivider, nullptr, 0};
    case 112: return {nullptr, &sThetaRadians, 0};
    case 113: return {nullptr, &sThetaDegrees, 0};
    case 114: return {&iLineThickness, nullptr, 0};
    case 115: return {&iDataLineThickness, nullptr, 0};
    case 116: return {&iGridLineThickness, nullptr, 0};
    default: return {};
    }
}

int component(const QColor& c, int which)
{
    // rgb() packs eight bits a channel with alpha on top; the shifts and the mask drop alpha. For
    // 0xFF336699, which 0 gives 0x33 = 51.
    const unsigned rgb = c.rgb();
    switch (which) {
    case 0: return static_cast<int>((rgb >> 16) & 255);
    case 1: return static_cast<int>((rgb >> 8) & 255);
    default: return static_cast<int>(rgb & 255);
    }
}

// Allowed values of the option lines; lines not listed take any whole number.
bool inRange(int line, double v)
{
    auto between = [v](int lo, int hi) { return v >= lo && v <= hi; };
    switch (line) {
    case 2: return between(1, 5);
    case 3: return between(1, 10);
    case 4: return v == 1 || v == -1 || v == 2 || v == 4 || v == 8 || v == 100;
    case 5: case 6: case 10: case 14: return between(1, 4);
    case 7: case 13: case 17: return between(1, 3);
    case 8: case 9: case 11: case 15: case 16: case 18: return between(1, 2);
    case 12: return between(0, 5);
    case 19: return between(1, 100);
    case 20: return between(10, 250);
    // Only the six colour components are limited here. Positions, sizes and the remaining integer
    // lines pass, as do the real lines.
    default: return line >= 23 && line <= 28 ? between(0, 255) : true;
    }
}

QString refusal(int line)
{
    QString t = QStringLiteral("This file is not a valid Axis Setup Parameter file. Loading Canceled!");
    if (line > 0)
        t += CR + CR + QStringLiteral("Line: ") + QString::number(line);
    return t;
}

} // namespace

bool IsRealLine(int line)
{
    return slot(line).f != nullptr;
}

Values Capture()
{
    Values v{};
    for (int line = 2; line <= 116; ++line) {
        const Slot s = slot(line);
        // Every line from 2 to 116 has a slot, so exactly one branch runs and only entries 0 and 1
        // keep their zero.
        if (s.i)
            v[line] = *s.i;
        else if (s.f)
            v[line] = *s.f;
        else if (s.colour)
            v[line] = component(s.colour <= 3 ? modXY::cForeColor : modXY::cBackColor, (s.colour - 1) % 3);
    }
    return v;
}

// Stores without checking ranges, so values from a file should have come through Read with ok set.
// Colour lines match neither branch of the loop and are handled after it.
void Apply(const Values& v)
{
    auto toInt = [](double d) { return static_cast<int>(conv::myCInt(QVariant(d), "formSave", nullptr)); };
    for (int line = 2; line <= 116; ++line) {
        const Slot s = slot(line);
        if (s.i)
            *s.i = toInt(v[line]);
        else if (s.f)
            *s.f = static_cast<float>(v[line]);
    }
    // A colour needs its three components at once, so each is built anew from its lines; alpha is
    // not in the file and becomes opaque.
    modXY::cForeColor = QColor(toInt(v[23]), toInt(v[24]), toInt(v[25]));
    modXY::cBackColor = QColor(toInt(v[26]), toInt(v[27]), toInt(v[28]));
}

QByteArray Write(const Values& v)
{
    QByteArray out(kBegin);
    out.append('\n');
    // The 115 numbers and the two markers make the 117 lines. Each value is narrowed to single
    // precision first, the same precision Read parses back.
    for (int line = 2; line <= 116; ++line)
        out.append(pointdata::NumberText(static_cast<float>(v[line])).toLatin1()).append('\n');
    out.append(kEnd).append('\n');
    return out;
}

ReadResult Read(const QByteArray& bytes)
{
    ReadResult res;
    QByteArray text = bytes;
    // A UTF-8 byte order mark would otherwise stand before the begin marker and make the
    // comparison fail.
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    // The pair must go first: replacing single carriage returns first would turn each CR LF into
    // two line feeds, and blank lines would shift every number after them.
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    const QList<QByteArray> lines = text.split('\n');
    if (lines.isEmpty() || lines[0].trimmed() != kBegin) {
        res.message = refusal(0);
        return res;
    }
    for (int line = 2; line <= 116; ++line) {
        // A file that stops early is refused with the number of the first line it lacks.
        if (line > lines.size()) {
            res.message = refusal(line);
            return res;
        }
        const QByteArray& t = lines[line - 1];
        float f = 0;
        // One number a line: "." and "," read alike.
        if (!pointdata::ParseNumber(t.constData(), t.constData() + t.size(), 1, f)) {
            res.message = refusal(line);
            return res;
        }
        const double d = f;
        if (!IsRealLine(line) && (!(d > -2147483648.0 && d < 2147483647.0) || !inRange(line, std::nearbyint(d)))) {
            res.message = refusal(line);
            return res;
        }
        // Kept unrounded; Apply and Compare do the rounding.
        res.values[line] = d;
    }
    res.ok = true;
    return res;
}

// Compares against the globals as they stand, so it has to run before Apply overwrites them with
// the same values.
Comparison Compare(const Values& v)
{
    using namespace modSettingsXY;
    struct Item { int line; const int* current; const char* name; };
    // Order matters, as a later difference replaces an earlier one: when both Scale Type and Grid
    // Filter differ, "Grid Filter" is reported.
    const Item conflicts[] = {{2, &iXYScanModeType, "Graph Digitizing Mode Type"},
                              {3, &iXYScanModeValue, "Graph Digitizing Mode Value"},
                              {5, &iXYColorType, "Color Type"},
                              {6, &iXYScaleType, "Scale Type"},
                              {18, &iXYAngleUnits, "Angle Units"},
                              {10, &iXYGridFilter, "Grid Filter"}};
    const Item changes[] = {{7, &iXYPointMethod, "Point Assignment Method"},
                            {8, &iXYLineSide, "Line Follow Side"},
                            {9, &iXYLineDirection, "Line Follow Direction"},
                            {11, &iXYLineAlgorithm, "Line Follow Algorithm"},
                            {12, &iXYSpeed, "Digitizing Speed"},
                            {13, &iXYMultiLine, "Muliti-line Method"}};
    // Rounded with the conversion Apply uses, so a difference means that loading would change the
    // setting.
    auto saved = [&](int line) { return conv::myCInt(QVariant(v[line]), "formSave", nullptr); };
    Comparison c;
    for (const Item& it : conflicts)
        if (saved(it.line) != *it.current)
            c.conflict = QString::fromLatin1(it.name);
    for (const Item& it : changes)
        if (saved(it.line) != *it.current)
            c.change = QString::fromLatin1(it.name);
    return c;
}

} // namespace axissetup
