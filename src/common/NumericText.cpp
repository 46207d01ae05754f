// The numeric test and the single reading of a text.
#include "common/NumericText.h"

#include <QString>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <string>

namespace numeric {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The text checked against the syntax and copied for the parser: the decimal mark as ".",
// no leading "+" (the parser takes none). Empty when the text is no number.
class Syntax {
public:
    Syntax(const char* b, const char* e)
    {
        while (b < e && isBlank(*b))
            ++b;
        while (e > b && isBlank(e[-1]))
            --e;
        empty_ = b == e;
        if (empty_)
            return;
        const size_t n = static_cast<size_t>(e - b);
        if (n >= sizeof small_) {
            big_.resize(n + 1);
            buf_ = big_.data();
        }
        size_t i = 0;
        const char* p = b;
        if (*p == '+' || *p == '-') {
            if (*p == '-')
                buf_[i++] = '-';
            ++p;
        }
        int digits = 0;
        for (; p < e && isDigit(*p); ++p, ++digits)
            buf_[i++] = *p;
        if (p < e && (*p == '.' || *p == ',')) {
            mark_ = *p++;
            buf_[i++] = '.';
            for (; p < e && isDigit(*p); ++p, ++digits)
                buf_[i++] = *p;
        }
        if (digits == 0)
            return;
        if (p < e && (*p == 'e' || *p == 'E')) {
            buf_[i++] = *p++;
            if (p < e && (*p == '+' || *p == '-'))
                buf_[i++] = *p++;
            int expDigits = 0;
            for (; p < e && isDigit(*p); ++p, ++expDigits)
                buf_[i++] = *p;
            if (expDigits == 0)
                return;
        }
        if (p != e)
            return;
        buf_[i] = '\0';
        len_ = i;
    }
    bool empty() const { return empty_; }
    bool ok() const { return len_ > 0; }
    const char* begin() const { return buf_; }
    const char* end() const { return buf_ + len_; }
    char mark() const { return mark_; }

private:
    char small_[64];
    std::string big_;
    char* buf_ = small_;
    size_t len_ = 0;
    char mark_ = 0;
    bool empty_ = true;
};

locale_t cLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

// The single nearest to a checked text; false beyond single range. The text is read to a
// double first (fast), which is the single's value unless that double fell exactly halfway
// between two singles: then the text itself decides, read straight to single.
bool nearestSingle(const Syntax& s, float& out)
{
    double d = 0;
    const auto r = std::from_chars(s.begin(), s.end(), d, std::chars_format::general);
    float f = 0;
    bool direct = r.ec != std::errc() || r.ptr != s.end();
    if (!direct) {
        // Halfway between the largest single and 2^128: at or beyond it no single is nearest.
        constexpr double kTop = 0x1.ffffffp127;
        const double a = std::fabs(d);
        if (a > kTop)
            return false;
        if (a == kTop) {
            direct = true;
        } else if (a > std::numeric_limits<float>::max()) {
            f = std::copysign(std::numeric_limits<float>::max(), static_cast<float>(d < 0 ? -1 : 1));
        } else {
            f = static_cast<float>(d);
            const double lo = f;
            if (lo != d) {
                const double hi = 2 * d - lo;
                direct = static_cast<double>(static_cast<float>(hi)) == hi;
            }
        }
    }
    if (direct)
        f = strtof_l(s.begin(), nullptr, cLocale());
    if (std::isinf(f) || std::isnan(f))
        return false;
    out = f;
    return true;
}

// Latin-1 bytes of a text; false when it holds a character beyond ASCII.
bool asciiBytes(QStringView text, std::string& big, char* small, size_t smallSize, const char*& b, const char*& e)
{
    char* buf = small;
    if (static_cast<size_t>(text.size()) > smallSize) {
        big.resize(static_cast<size_t>(text.size()));
        buf = big.data();
    }
    size_t i = 0;
    for (const QChar c : text) {
        if (c.unicode() > 127)
            return false;
        buf[i++] = static_cast<char>(c.unicode());
    }
    b = buf;
    e = buf + i;
    return true;
}

} // namespace

Reading Read(const char* begin, const char* end)
{
    const Syntax s(begin, end);
    if (s.empty())
        return {};
    Reading r;
    r.kind = Kind::NotNumeric;
    float f = 0;
    if (!s.ok() || !nearestSingle(s, f))
        return r;
    r.kind = Kind::Number;
    r.value = f;
    r.mark = s.mark();
    return r;
}

Reading Read(QStringView text)
{
    char small[64];
    std::string big;
    const char* b = nullptr;
    const char* e = nullptr;
    if (!asciiBytes(text, big, small, sizeof small, b, e))
        return {text.trimmed().isEmpty() ? Kind::Empty : Kind::NotNumeric, 0, 0};
    return Read(b, e);
}

bool ReadWide(QStringView text, double& out)
{
    char small[64];
    std::string big;
    const char* b = nullptr;
    const char* e = nullptr;
    if (!asciiBytes(text, big, small, sizeof small, b, e))
        return false;
    const Syntax s(b, e);
    float f = 0;
    if (!s.ok() || !nearestSingle(s, f))
        return false;
    const auto r = std::from_chars(s.begin(), s.end(), out, std::chars_format::general);
    if (r.ec != std::errc())
        out = f;  // too small for a double: zero of its sign
    return true;
}

bool IsNumeric(QStringView text)
{
    return Read(text).kind == Kind::Number;
}

bool OtherMark(const Reading& r, int numberFormat)
{
    const char other = numberFormat == 0 ? ',' : numberFormat == 1 ? '.' : 0;
    return r.kind == Kind::Number && other != 0 && r.mark == other;
}

namespace {

// v in fixed notation with the given decimals, rounded from its binary value with
// exact halves away from zero, as the patterns round.
QString Fixed(double v, int decimals)
{
    char buffer[400];
    // Only a value near a half of the last place can be one: the rest take the plain path.
    const double scaled = std::abs(v) * std::pow(10.0, decimals);
    if (std::abs(scaled - std::floor(scaled) - 0.5) < 1e-6 && scaled < 1e15) {
        // The exact binary value, to 40 places past the half's digit: a half is a 5 and zeros.
        const auto r = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, decimals + 41);
        std::string text(buffer, r.ptr);
        const std::size_t half = text.size() - 41;
        if (text[half] == '5' && text.find_first_not_of('0', half + 1) == std::string::npos) {
            text.resize(decimals == 0 ? half - 1 : half); // without the point when no place is left
            bool carry = true;
            for (int i = int(text.size()) - 1; i >= 0 && carry; --i) {
                char& c = text[std::size_t(i)];
                if (c < '0' || c > '9')
                    continue;
                carry = c == '9';
                c = carry ? '0' : char(c + 1);
            }
            if (carry)
                text.insert(text.begin() + (text.front() == '-' ? 1 : 0), '1');
            return QString::fromLatin1(text.data(), int(text.size()));
        }
    }
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, decimals);
    return QString::fromLatin1(buffer, int(r.ptr - buffer));
}

} // namespace

QString FixedPattern(double v, int decimals, int numberFormat)
{
    if (!std::isfinite(v))
        v = 0;
    QString s = Fixed(v, decimals);
    // A value that rounds to zero is written without its sign.
    if (s.startsWith(QLatin1Char('-'))) {
        bool zero = true;
        for (QChar c : QStringView(s).mid(1))
            zero = zero && (c == QLatin1Char('0') || c == QLatin1Char('.'));
        if (zero)
            s.remove(0, 1);
    }
    if (numberFormat == 1)
        s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

} // namespace numeric
