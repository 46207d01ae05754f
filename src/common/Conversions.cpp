// The checked conversions between values and text, honouring the decimal comma.
#include "common/CheckedConversions.h"

#include <QLocale>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "common/Errors.h"
#include "common/NumericText.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"

namespace conv {

namespace {

bool isNumberType(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::UShort:
    case QMetaType::Long: case QMetaType::ULong: case QMetaType::SChar: case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

// The value as the system writes it (decimal comma where the system uses one).
QString systemText(const QVariant& v)
{
    if (isNumberType(v)) {
        QString s = v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float
            ? QString::number(v.toDouble(), 'g', 15)
            : v.toString();
        if (modGeneral::iNumberFormat == 1)
            s.replace(QLatin1Char('.'), QLatin1Char(','));
        return s;
    }
    return v.toString();
}

bool isText(const QVariant& v)
{
    return v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray;
}

// The single of a number, or of a text that passes the numeric test (rounded once).
bool singleOf(const QVariant& v, float& out)
{
    if (isNumberType(v)) {
        out = static_cast<float>(v.toDouble());
        return true;
    }
    if (!isText(v))
        return false;
    const numeric::Reading r = numeric::Read(v.toString());
    out = r.value;
    return r.kind == numeric::Kind::Number;
}

// The same as a double, for the whole-number conversion.
bool wideOf(const QVariant& v, double& out)
{
    if (isNumberType(v)) {
        out = v.toDouble();
        return true;
    }
    return isText(v) && numeric::ReadWide(v.toString(), out);
}

// Shortest text that the numeric test reads back as the same single, with a point. An
// infinity or NaN has no such text: it shows as "inf" or "nan", which no reader takes, so
// the file writers refuse it first.
QString plainSingleText(float f)
{
    if (std::isinf(f))
        return f > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    // Whole numbers a single holds exactly read best without an exponent; the integer
    // would lose the sign of -0.
    if (f == 0)
        return std::signbit(f) ? QStringLiteral("-0") : QStringLiteral("0");
    if (std::fabs(f) < 1.0e9f && f == std::trunc(f))
        return QString::number(static_cast<qint64>(f));
    // No text shorter than the shortest that reads back as f can do so: start there.
    char shortest[32];
    const auto sc = std::to_chars(shortest, shortest + sizeof shortest, f, std::chars_format::scientific);
    int significant = 0;
    for (const char* c = shortest; c < sc.ptr && *c != 'e'; ++c)
        significant += *c >= '0' && *c <= '9';
    for (int digits = std::max(6, significant); digits <= 9; ++digits) {
        const QString s = QString::number(static_cast<double>(f), 'g', digits);
        const numeric::Reading r = numeric::Read(s);
        if (r.kind == numeric::Kind::Number && r.value == f)
            return s;
    }
    return QString::number(static_cast<double>(f), 'g', 9);
}

void reportFailure(const char* firstLine, const char* routine, const char* title, const char* window,
                   std::exception_ptr e, const int* silence)
{
    if (silence && *silence != 0)
        return;
    modGeneral::cMessage = ConversionFailureText(QString::fromLatin1(firstLine), QString::fromLatin1(window),
                                                 QString::fromLatin1(routine),
                                                 modGlobalMethods::RuntimeErrorType(e));
    modGeneral::iMessageButton = modGlobalMethods::MsgBox(modGeneral::cMessage, 48, QString::fromLatin1(title));
}

} // namespace

QString ConversionFailureText(const QString& firstLine, const QString& window, const QString& routine,
                              const QString& errorType)
{
    const QChar cr(13);
    QString t = firstLine + cr;
    t += QStringLiteral("   ' ") + errorType + QStringLiteral("'") + cr;
    t += cr;
    t += QStringLiteral("occurred in module... ") + cr;
    t += QStringLiteral("   '") + window + QStringLiteral(": ") + routine + QStringLiteral("'") + cr;
    t += cr;
    t += cr;
    t += QStringLiteral("Please contact customer support if this error persists:") + cr;
    t += cr;
    return t + modGlobalMethods::ContactBlock();
}

bool IsNumeric(const QVariant& value)
{
    float f = 0;
    return singleOf(value, f);
}

QString myCStr(const QVariant& value, const char* window, const int* silence)
{
    try {
        // A number always has a text; only other values can be empty (and writing a number
        // out in full just to see that would cost more than the conversion itself).
        if (!isNumberType(value) && systemText(value).isEmpty())
            return {};
        float f = 0;
        if (singleOf(value, f)) {
            QString s = plainSingleText(f);
            if (modGeneral::iNumberFormat == 1)
                s.replace(QLatin1Char('.'), QLatin1Char(','));
            return s;
        }
        return value.toString();
    } catch (...) {
        reportFailure("A string conversion problem of type...", "myCStr", "String Conversion", window,
                      std::current_exception(), silence);
        return {};
    }
}

float myCSng(const QVariant& value, const char* window, const int* silence)
{
    try {
        float f = 0;
        return singleOf(value, f) ? f : 0.0f;
    } catch (...) {
        reportFailure("A single precision conversion problem of type...", "myCSng", "Single Precision Conversion",
                      window, std::current_exception(), silence);
        return 0.0f;
    }
}

qint64 myCInt(const QVariant& value, const char* window, const int* silence)
{
    try {
        double d = 0;
        if (!wideOf(value, d))
            return 0;
        if (!(d > -2147483648.0 && d < 2147483647.0))
            return 0;
        return static_cast<qint64>(std::round(d)); // halves away from zero
    } catch (...) {
        reportFailure("An Integer conversion problem of type...", "myCInt", "Integer Conversion", window,
                      std::current_exception(), silence);
        return 0;
    }
}

} // namespace conv
