// The checked conversions between values and text, honouring the decimal comma.
#include "common/CheckedConversions.h"

#include <QLocale>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "common/Errors.h"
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

// Reads a whole text as a number: blanks around it are allowed, group separators
// are not. In a decimal-comma system a comma is the decimal mark; a point is taken
// too, since the program never writes group separators.
bool parseNumber(const QString& text, double& out)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    if (modGeneral::iNumberFormat == 1) {
        if (t.count(QLatin1Char(',')) > 1 || (t.contains(QLatin1Char(',')) && t.contains(QLatin1Char('.'))))
            return false;
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    for (const QChar c : t) {
        const char16_t u = c.unicode();
        const bool ok = (u >= '0' && u <= '9') || u == '.' || u == '+' || u == '-' || u == 'e' || u == 'E';
        if (!ok)
            return false; // no "nan", "inf", hex or separators
    }
    const QByteArray bytes = t.toLatin1();
    char* end = nullptr;
    out = std::strtod(bytes.constData(), &end);
    return end == bytes.constData() + bytes.size();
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

bool numberOf(const QVariant& v, double& out)
{
    if (isNumberType(v)) {
        out = v.toDouble();
        return true;
    }
    if (v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray)
        return parseNumber(v.toString(), out);
    return false;
}

// Shortest text that reads back as the same single, with a point.
QString plainSingleText(float f)
{
    if (std::isinf(f))
        return f > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    // Whole numbers a single holds exactly read best without an exponent.
    if (std::fabs(f) < 1.0e9f && f == std::trunc(f))
        return QString::number(static_cast<qint64>(f));
    for (int digits = 6; digits <= 9; ++digits) {
        const QString s = QString::number(static_cast<double>(f), 'g', digits);
        if (static_cast<float>(s.toDouble()) == f)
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
    double d = 0;
    return numberOf(value, d);
}

QString myCStr(const QVariant& value, const char* window, const int* silence)
{
    try {
        const QString text = systemText(value);
        if (text.isEmpty())
            return {};
        double d = 0;
        if (numberOf(value, d)) {
            QString s = plainSingleText(static_cast<float>(d));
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
        double d = 0;
        if (!numberOf(value, d))
            return 0.0f;
        return static_cast<float>(d);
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
        if (!numberOf(value, d))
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
