// The checked conversions myCStr, myCSng and myCInt that every window carries.
// One implementation: a window names itself and the flag that silences failures.
#pragma once

#include <QString>
#include <QVariant>

namespace conv {

// window: the name shown in the failure message ("formXY"); silence: the window's
// closing flag (iLocalExit / iMainExit), nonzero means fail without a message.
QString myCStr(const QVariant& value, const char* window, const int* silence);
float myCSng(const QVariant& value, const char* window, const int* silence);
qint64 myCInt(const QVariant& value, const char* window, const int* silence);

// The numeric test of a value, in the system's number format.
bool IsNumeric(const QVariant& value);

// The failure message of a conversion (lines joined by carriage returns).
QString ConversionFailureText(const QString& firstLine, const QString& window, const QString& routine,
                              const QString& errorType);

} // namespace conv

// Mixin for windows: class formXY : public QMainWindow, public CheckedConversions.
class CheckedConversions {
public:
    QString myCStr(const QVariant& v) const { return conv::myCStr(v, window_, silence_); }
    float myCSng(const QVariant& v) const { return conv::myCSng(v, window_, silence_); }
    qint64 myCInt(const QVariant& v) const { return conv::myCInt(v, window_, silence_); }

protected:
    CheckedConversions(const char* window, const int* silence) : window_(window), silence_(silence) {}

private:
    const char* window_;
    const int* silence_;
};
