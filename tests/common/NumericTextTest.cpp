// The program's one numeric test: what reads as a number, its single value (rounded once),
// and that every number the program writes reads back to the same bits.
#include <QVariant>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "common/CheckedConversions.h"
#include "common/NumericText.h"
#include "common/modGeneral.h"
#include "support/UiTest.h"

namespace {

bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

class NumericTextTest : public UiTest {};

} // namespace

TEST_F(NumericTextTest, TableInBothNumberFormats)
{
    using numeric::Kind;
    struct Case { const char* text; Kind kind; float value; char mark; };
    const float justAboveOne = std::nextafter(1.0f, 2.0f);
    const Case cases[] = {
        {"4e1", Kind::Number, 40.0f, 0},
        {"-1.5E-3", Kind::Number, -1.5e-3f, '.'},
        {" 7 ", Kind::Number, 7.0f, 0},
        {"1e39", Kind::NotNumeric, 0, 0},  // beyond single range
        {"1,5", Kind::Number, 1.5f, ','},
        {"1e-3", Kind::Number, 1e-3f, 0},
        {"+2.5e+2", Kind::Number, 250.0f, '.'},
        {".5", Kind::Number, 0.5f, '.'},
        {"5.", Kind::Number, 5.0f, '.'},
        {"\t-0\r", Kind::Number, -0.0f, 0},
        {"1e-50", Kind::Number, 0.0f, 0},  // too small for a single: zero
        {"3.4028235e38", Kind::Number, 3.4028235e38f, '.'},
        // Either side of halfway between the largest single and 2^128 (a double tie).
        {"3.4028235677973366e38", Kind::Number, std::numeric_limits<float>::max(), '.'},
        {"-3.4028235677973367e38", Kind::NotNumeric, 0, 0},
        // Just above halfway between 1 and the next single: read through a double it would tie to 1.
        {"1.0000000596046448", Kind::Number, justAboveOne, '.'},
        {"1.0000000596046447", Kind::Number, 1.0f, '.'},
        {"", Kind::Empty, 0, 0},
        {"   ", Kind::Empty, 0, 0},
        {"1,000.5", Kind::NotNumeric, 0, 0},  // no group separators
        {"1.5.2", Kind::NotNumeric, 0, 0},
        {"1 5", Kind::NotNumeric, 0, 0},
        {"+-1", Kind::NotNumeric, 0, 0},
        {"-", Kind::NotNumeric, 0, 0},
        {".", Kind::NotNumeric, 0, 0},
        {"1e", Kind::NotNumeric, 0, 0},
        {"e5", Kind::NotNumeric, 0, 0},
        {"inf", Kind::NotNumeric, 0, 0},
        {"nan", Kind::NotNumeric, 0, 0},
        {"0x10", Kind::NotNumeric, 0, 0},
        {"1d5", Kind::NotNumeric, 0, 0},
        {"\xb9", Kind::NotNumeric, 0, 0},  // superscript one
    };
    for (int format : {0, 1}) {
        modGeneral::iNumberFormat = format;
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "format " << format << " '" << c.text << "'");
            const QString text = QString::fromLatin1(c.text);
            const numeric::Reading r = numeric::Read(text);
            EXPECT_EQ(r.kind, c.kind);
            EXPECT_TRUE(sameBits(r.value, c.value)) << r.value;
            EXPECT_EQ(r.mark, c.mark);
            // The checked conversions apply the same test and value, whatever the format.
            EXPECT_EQ(conv::IsNumeric(QVariant(text)), c.kind == Kind::Number);
            EXPECT_TRUE(sameBits(conv::myCSng(QVariant(text), "t", nullptr), c.value));
            // The other system's decimal mark is a number, for the "Number Format" message to name.
            EXPECT_EQ(numeric::OtherMark(r, format), c.mark == (format == 0 ? ',' : '.'));
        }
    }
    EXPECT_TRUE(script.log().empty());
}

TEST_F(NumericTextTest, WideReadingKeepsDoublePrecisionWithinSingleRange)
{
    double d = 0;
    ASSERT_TRUE(numeric::ReadWide(QStringLiteral("2147483646.6"), d));
    EXPECT_EQ(d, 2147483646.6);
    ASSERT_TRUE(numeric::ReadWide(QStringLiteral("4,5e1"), d));
    EXPECT_EQ(d, 45.0);
    EXPECT_FALSE(numeric::ReadWide(QStringLiteral("1e39"), d));
    EXPECT_FALSE(numeric::ReadWide(QStringLiteral("x"), d));
}

TEST_F(NumericTextTest, EverySingleTheProgramWritesReadsBackToTheSameBits)
{
    std::mt19937 gen(7);
    std::vector<float> values{-0.0f, 0.0f, 1e-45f, -1.17549435e-38f, 3.4028235e38f, 16777217.0f, 1e9f, 0.1f, 1.0f / 3};
    while (values.size() < 20000) {
        float f = 0;
        const quint32 bits = gen();
        std::memcpy(&f, &bits, sizeof f);
        if (std::isfinite(f))
            values.push_back(f);
    }
    for (int format : {0, 1}) {
        modGeneral::iNumberFormat = format;
        for (const float f : values) {
            const QString s = conv::myCStr(QVariant(f), "t", nullptr);
            const numeric::Reading r = numeric::Read(s);
            ASSERT_EQ(r.kind, numeric::Kind::Number) << s.toStdString();
            ASSERT_TRUE(sameBits(r.value, f)) << format << " " << s.toStdString();
            ASSERT_FALSE(numeric::OtherMark(r, format)) << s.toStdString();
        }
    }
}
