/*
 * Checks how values and text turn into integers, singles and back, through a small object that
 * carries the module name and exit flag the conversions take. Unreadable text is expected to give
 * zero, or to come back unchanged as text, with nothing in the script log. The text results depend
 * on the global modGeneral::iNumberFormat, so a test sets it before it converts.
 */
#include <QVariant>

#include "common/CheckedConversions.h"
#include "common/modGeneral.h"
#include "support/UiTest.h"

namespace {

class Window : public CheckedConversions {
public:
    // The base is constructed before iLocalExit gets its 0, so what it receives here is an address
    // whose value is not yet set.
    Window() : CheckedConversions("formXY", &iLocalExit) {}
    int iLocalExit = 0;
};

} // namespace

class ConversionsTest : public UiTest {
protected:
    Window w;
};

TEST_F(ConversionsTest, IntegerConversionTable)
{
    struct Case { QVariant in; qint64 out; };
    // The limits are exclusive and apply before rounding: "2147483647" gives 0, yet "2147483646.6"
    // passes and rounds up to 2147483647. Halves round away from zero, so 2.5 gives 3 and -2.5
    // gives -3. The comma in "1,000" is a decimal mark, hence 1.
    const Case cases[] = {
        {QString(), 0}, {QStringLiteral("abc"), 0}, {QStringLiteral("2147483647"), 0},
        {QStringLiteral("-2147483648"), 0}, {QStringLiteral("2147483646"), 2147483646},
        {2.4, 2}, {-2.6, -3}, {2.5, 3}, {-2.5, -3}, {0.5, 1}, {-0.5, -1}, {3.5, 4}, {QStringLiteral("4.5"), 5}, {QStringLiteral("2147483646.6"), 2147483647},
        {QStringLiteral("-2147483647.6"), -2147483648LL}, {QStringLiteral(" 12 "), 12},
        {QStringLiteral("1e3"), 1000}, {QStringLiteral("nan"), 0}, {QStringLiteral("1,000"), 1},
        {QStringLiteral("4e1"), 40}, {QStringLiteral("1e39"), 0},
        {QVariant(), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(w.myCInt(c.in), c.out) << c.in.toString().toStdString();
    EXPECT_TRUE(script.log().empty());
}

TEST_F(ConversionsTest, SingleAndTextInBothNumberFormats)
{
    struct Case { int format; QVariant in; QString str; float sng; };
    // Format 0 writes a point and format 1 a comma, while text that is no number keeps its own
    // spelling. Singles near 123456789 lie 8 apart, so that value becomes 123456792.
    const Case cases[] = {
        {0, -1.5, QStringLiteral("-1.5"), -1.5f},
        {1, -1.5, QStringLiteral("-1,5"), -1.5f},
        {1, QStringLiteral("-1,5"), QStringLiteral("-1,5"), -1.5f},
        {1, QStringLiteral("2.25"), QStringLiteral("2,25"), 2.25f},
        {0, QStringLiteral("-1,5"), QStringLiteral("-1.5"), -1.5f}, // a comma is a decimal mark in either format
        {0, QStringLiteral("1e-3"), QStringLiteral("0.001"), 0.001f},
        {1, QStringLiteral("-0"), QStringLiteral("-0"), -0.0f},
        {0, QStringLiteral("007"), QStringLiteral("7"), 7.0f},
        {1, QStringLiteral("a.b"), QStringLiteral("a.b"), 0.0f},
        {0, QString(), QString(), 0.0f},
        {0, 0.1, QStringLiteral("0.1"), 0.1f},
        {0, 123456789.0, QStringLiteral("123456792"), 123456792.0f},
    };
    for (const auto& c : cases) {
        modGeneral::iNumberFormat = c.format;
        EXPECT_EQ(w.myCStr(c.in), c.str) << c.format << " " << c.in.toString().toStdString();
        // -0.0f equals 0.0f here, so the sign of zero is checked by the text "-0" above.
        EXPECT_EQ(w.myCSng(c.in), c.sng) << c.format << " " << c.in.toString().toStdString();
    }
    EXPECT_TRUE(script.log().empty());
}

TEST_F(ConversionsTest, TextWrittenReadsBackInEitherFormat)
{
    for (int format : {0, 1}) {
        modGeneral::iNumberFormat = format;
        for (float f : {0.001f, -3.75f, 1.0e10f, 65535.5f}) {
            const QString s = w.myCStr(f);
            // Exact equality is intended: the text must carry enough digits to restore the same
            // single.
            EXPECT_EQ(w.myCSng(s), f) << format << " " << s.toStdString();
        }
    }
}

TEST_F(ConversionsTest, TextBeyondSingleRangeIsNoNumberAndGivesZeroWithoutMessage)
{
    // 1e60 would fit a double, but the numeric test is bounded by the range of a single.
    EXPECT_FALSE(conv::IsNumeric(QStringLiteral("1e60")));
    EXPECT_EQ(w.myCSng(QStringLiteral("1e60")), 0.0f);
    EXPECT_EQ(w.myCStr(QStringLiteral("1e60")), QStringLiteral("1e60"));
    EXPECT_TRUE(script.log().empty());
}

TEST_F(ConversionsTest, FailureMessageText)
{
    const QString t = conv::ConversionFailureText(QStringLiteral("An Integer conversion problem of type..."),
                                                  QStringLiteral("formGelMessages"), QStringLiteral("myCInt"),
                                                  QStringLiteral("zerr::TypeMismatchException"));
    const QStringList lines = t.split(QChar(13));
    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(lines[1], QStringLiteral("   ' zerr::TypeMismatchException'"));
    EXPECT_EQ(lines[4], QStringLiteral("   'formGelMessages: myCInt'"));
    EXPECT_EQ(lines[9], QStringLiteral("Dravenholt, Inc."));
}
