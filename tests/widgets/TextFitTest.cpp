// Texts measured and cut no further than a width: the bounded advance is the text's own
// below the limit and the limit above it; a covering prefix draws what the whole text
// draws up to the width; no cut falls inside a character.
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QStaticText>
#include <QTextLayout>
#include <gtest/gtest.h>

#include "common/CharacterEnds.h"
#include "widgets/Controls.h"
#include "widgets/TextFit.h"

namespace {

QString repeated(const QString& words, int length)
{
    QString t = words.repeated(length / int(words.size()) + 1);
    t.truncate(length);
    return t;
}

// Texts of every shape a label takes: words, narrow and wide letters, ligatures and
// kerning pairs at every place a cut may fall, combining accents, characters outside
// the basic plane.
struct Sample {
    const char* what;
    QString text;
};
std::vector<Sample> samples(int length)
{
    return {
        {"words", repeated(QStringLiteral("Lane sample 0123456789 abcdefghijklmnopqrstuvwxyz "), length)},
        {"narrow", repeated(QStringLiteral("il.|"), length)},
        {"wide", repeated(QStringLiteral("WM@"), length)},
        {"ligatures and pairs", repeated(QStringLiteral("office flow AVAWaTo.ffi "), length)},
        {"accents", repeated(QStringLiteral("e\u0301a\u0308o\u0302 "), length)},
        {"astral", repeated(QString::fromUcs4(U"\U0001D400\U0001D401x "), length)},
        {"flags", repeated(QString::fromUcs4(U"\U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7 "), length)},
        {"joined emoji", repeated(QString::fromUcs4(U"\U0001F469\u200D\U0001F52C\U0001F44D\U0001F3FD "), length)},
        {"Hangul jamo", repeated(QString::fromUcs4(U"\u1112\u1161\u11AB\u1100\u1173\u11AF "), length)},
    };
}

QImage drawn(const QString& text, const QFont& font, int width)
{
    QImage img(width, 16, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(Qt::black);
    p.setFont(font);
    p.drawText(QRect(0, 0, 100000, 16), Qt::AlignLeft | Qt::AlignVCenter, text);
    return img;
}

// True when the prefix of length n ends between user-perceived characters, as the whole
// text's own analysis finds them.
bool endsCharacter(const QString& text, qsizetype n)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(n);
    return finder.isAtBoundary();
}

} // namespace

TEST(TextFit, TheBoundedAdvanceIsTheTextsOwnBelowTheLimitAndTheLimitAbove)
{
    const QFontMetricsF fm(controlFont(9));
    for (const Sample& s : samples(2000)) {
        SCOPED_TRACE(s.what);
        for (const QString& t : {QString(), s.text.left(1), s.text.left(40), s.text.left(300), s.text}) {
            const qreal own = fm.horizontalAdvance(t);
            EXPECT_EQ(textfit::BoundedAdvance(t, fm, 1e6), own) << t.size();
            EXPECT_EQ(textfit::BoundedAdvance(t, fm, own + 0.5), own) << t.size();
        }
        const QString longest = repeated(s.text, 32767);
        EXPECT_EQ(textfit::BoundedAdvance(longest, fm, 32000), 32000);
        EXPECT_EQ(textfit::BoundedAdvance(s.text.left(40), fm, 10), 10);
    }
}

TEST(TextFit, ACoveringPrefixDrawsWhatTheWholeTextDrawsUpToTheWidth)
{
    const QFont font = controlFont(9);
    const QFontMetricsF fm(font);
    for (const Sample& s : samples(32767)) {
        SCOPED_TRACE(s.what);
        for (const int width : {1, 37, 600, 5000}) {
            const qsizetype n = textfit::CoveringLength(s.text, fm, width);
            EXPECT_GE(fm.horizontalAdvance(s.text.left(n)), width) << width;
            EXPECT_TRUE(endsCharacter(s.text, n)) << width;
            // Not much more than the shortest prefix that reaches the width.
            qsizetype shortest = 0, past = s.text.size();
            while (shortest < past) {
                const qsizetype mid = (shortest + past) / 2;
                if (fm.horizontalAdvance(s.text.left(mid)) < width)
                    shortest = mid + 1;
                else
                    past = mid;
            }
            EXPECT_LE(n, 2 * shortest + 16) << width;
            if (width <= 600)
                EXPECT_EQ(drawn(s.text.left(n), font, width), drawn(s.text, font, width)) << width;
        }
    }
    // A short or a narrower text is kept whole; nothing reaches no width.
    const QString words = samples(300)[0].text;
    EXPECT_EQ(textfit::CoveringLength(words.left(textfit::kWholeChars), fm, 1), textfit::kWholeChars);
    EXPECT_EQ(textfit::CoveringLength(words, fm, 1e6), words.size());
    EXPECT_EQ(textfit::CoveringLength(words, fm, 0), 0);
}

TEST(TextFit, OnlyOneLineOfLeftToRightTextDrawsAsItsPrefixesAndAnyOneLineMeasuresSo)
{
    struct Case {
        const char* what;
        QString text;
        bool prefixes, measures;  // draws as its prefixes; measures as them
    };
    const Case cases[] = {
        {"Latin and accents", QStringLiteral("Lane 1 e\u0301 \u00e9 ligand 0.5%"), true, true},
        {"Greek, Cyrillic, CJK", QStringLiteral("\u03b1\u03b2 \u0436 \u4e2d\u6587"), true, true},
        {"emoji and flags", QString::fromUcs4(U"\U0001F469\u200D\U0001F52C \U0001F1E9\U0001F1EA"), true, true},
        {"Hebrew", QStringLiteral("\u05e9\u05dc\u05d5\u05dd"), false, true},
        {"Arabic after Latin", QStringLiteral("Lane 1 \u0645\u0631\u062d\u0628\u0627"), false, true},
        {"Arabic digits", QStringLiteral("12 \u0661\u0662"), false, true},
        {"a mark of direction", QStringLiteral("a\u200fb"), false, true},
        {"an isolate", QStringLiteral("a\u2067b\u2069"), false, true},
        {"a right-to-left letter beyond the first plane", QString::fromUcs4(U"a\U00010900"), false, true},
        {"a tab", QStringLiteral("A\tB"), false, true},
        {"a tab in Hebrew", QStringLiteral("A\t\u05e9"), false, true},
        {"a carriage return", QStringLiteral("A\rB"), false, false},
        {"a line break", QStringLiteral("A\nB"), false, false},
        {"a line separator", QStringLiteral("A\u2028B"), false, false},
        {"a paragraph separator", QStringLiteral("A\u2029B"), false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(textfit::PrefixDrawsAsWhole(c.text), c.prefixes) << c.what;
        EXPECT_EQ(textfit::PrefixMeasuresAsWhole(c.text), c.measures) << c.what;
    }
}

TEST(TextFit, AStartWithWhatItKeepsOfTheRestDrawsTheWholeTextsPixelsOrTheWholeTextIsDrawn)
{
    const QFont font = controlFont(9);
    const QFontMetricsF fm(font);
    const QString latin = repeated(QStringLiteral("Lane sample 0123456789 abcdefghijklmnopqrstuvwxyz "), 300);
    const QString cjk = repeated(QStringLiteral(u"泳道 样品 标准分子量 "), 300);
    const QString digits = repeated(QStringLiteral("0123456789 "), 300);
    const QString tabs = repeated(QStringLiteral("Lane\t4 ladder\t"), 300);
    const QString math = QString::fromUcs4(U"\U0001D400");
    QString manyLetters;  // more letters of another font than a start is drawn with
    for (char16_t c = 0x4E00; c < 0x4E00 + 400; ++c)
        manyLetters += QChar(c);
    struct Case {
        const char* what;
        QString text;
        bool inRect, onALine;  // drawn by its start so
    };
    // Each with something past what shows that the line's fonts hang on, or that rules a
    // start out.
    const Case cases[] = {
        {"Latin, a CJK letter far on", latin + QStringLiteral(u"泳") + latin, true, true},
        {"Latin, a mathematical letter far on", latin + math + latin, true, true},
        {"CJK, a mathematical letter far on", cjk + math + cjk, true, true},
        {"symbols and no letter", repeated(QString::fromUcs4(U"\U0001F52C\U0001F44D\U0001F3FD ") + math, 600), true,
         true},
        {"digits, a CJK letter far on", digits + QStringLiteral(u"泳") + digits, true, true},
        {"tabs, a CJK letter far on", tabs + QStringLiteral(u"泳") + tabs, true, true},
        {"a carriage return", latin + QStringLiteral("\r") + QStringLiteral(u"泳") + latin, true, false},
        {"a line break", latin + QStringLiteral("\n") + latin, false, false},
        {"Hebrew far on", latin + QStringLiteral(u"שלום") + latin, false, false},
        {"a mark of another font far on", latin + QStringLiteral("a\u1DC0") + latin, false, false},
        {"many letters of another font", latin + manyLetters, false, false},
    };
    const auto inRect = [&](const QString& t, int width) {
        QImage img(width, 16, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setFont(font);
        p.drawText(QRect(0, 0, 100000, 16), Qt::AlignLeft | Qt::AlignVCenter, t);
        return img;
    };
    // As the setup grid's cells draw a line: centred by its height.
    const auto onALine = [&](const QString& t, int width) {
        QImage img(width, 16, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::white);
        QStaticText laid(t);
        laid.setTextFormat(Qt::PlainText);
        laid.prepare(QTransform(), font);
        QPainter p(&img);
        p.setFont(font);
        p.drawStaticText(QPointF(0, (16 - laid.size().height()) / 2), laid);
        return img;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const textfit::StartRule rule = textfit::JudgeStart(c.text, font);
        EXPECT_EQ(rule.drawsByStart(textfit::Drawn::InARect), c.inRect);
        EXPECT_EQ(rule.drawsByStart(textfit::Drawn::OnALine), c.onALine);
        for (const int width : {37, 600}) {
            const QString rect = textfit::StartToDraw(c.text, rule, fm, width, textfit::Drawn::InARect);
            const QString line = textfit::StartToDraw(c.text, rule, fm, width, textfit::Drawn::OnALine);
            EXPECT_EQ(rect.size() < c.text.size(), c.inRect) << width;
            EXPECT_EQ(line.size() < c.text.size(), c.onALine) << width;
            EXPECT_EQ(inRect(rect, width), inRect(c.text, width)) << width;
            EXPECT_EQ(onALine(line, width), onALine(c.text, width)) << width;
        }
    }
}

TEST(TextFit, PrefixesMeasureAsInTheWholeLineTabsAtTheirStopsAndTabsDrawInARectangleAsBlanks)
{
    const QFont font = controlFont(9);
    const QFontMetricsF fm(font);
    // A row pasted from a spreadsheet.
    const QString text = repeated(QStringLiteral("Lane 4\tDNA ladder\t100 bp\t2.5 ul\t"), 2000);
    QTextLayout layout(text, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    for (const qsizetype n : {5, 6, 7, 40, 41, 333, 1999}) {
        // Where the whole line puts the n-th character, its prefix of n ends (within kerning).
        EXPECT_NEAR(fm.horizontalAdvance(text.left(n)), line.cursorToX(int(n)), 1.0) << n;
    }
    EXPECT_EQ(textfit::BoundedAdvance(text, fm, 3000), 3000);
    // Read right to left: a prefix takes the advance its characters take in the whole text,
    // but for the joining across the cut.
    for (const QString& words : {QStringLiteral(u"נתיב דגימה 12 סולם "), QStringLiteral(u"Lane 1 مسار العينة لا ")}) {
        const QString rtl = repeated(words, 3000);
        const qreal whole = fm.horizontalAdvance(rtl);
        for (const qsizetype n : {7, 8, 9, 10, 11, 500, 2001}) {
            const qreal parts = fm.horizontalAdvance(rtl.left(n)) + fm.horizontalAdvance(rtl.mid(n));
            EXPECT_NEAR(parts, whole, 9.0) << n;
        }
        EXPECT_EQ(textfit::BoundedAdvance(rtl, fm, 3000), 3000);
    }
    const QString blanks = textfit::AsDrawnInRect(text + QStringLiteral("\rend"));
    EXPECT_FALSE(blanks.contains(QLatin1Char('\t')) || blanks.contains(QLatin1Char('\r')));
    EXPECT_TRUE(textfit::PrefixDrawsAsWhole(blanks));
    auto inRect = [&](const QString& t) {
        QImage img(1200, 16, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setFont(font);
        p.drawText(QRect(0, 0, 100000, 16), Qt::AlignLeft | Qt::AlignVCenter, t);
        return img;
    };
    EXPECT_EQ(inRect(text.left(300)), inRect(textfit::AsDrawnInRect(text.left(300))));
}

TEST(TextFit, ALongRunOfCharactersOfNoAdvanceIsMeasuredAndDrawnOnlyAsFarAsItShows)
{
    const QFont font = controlFont(9);
    const QFontMetricsF fm(font);
    const QString marks(30000, QChar(0x0301));
    const QString words = repeated(QStringLiteral("Lane sample 0123456789 "), 3000);
    struct Case {
        const char* what;
        QString text;
        bool restShows;  // whether anything past the run shows: a prefix then holds all of the run
    };
    // Where thousands of marks overlap on one letter their soft edges darken more than those
    // of the few drawn: everything right of that letter is the whole text's.
    const auto rightOfRun = [&](const QString& drawnText, const QString& whole) {
        qsizetype run = 0;
        while (!QChar::isMark(whole.at(run).unicode()) && whole.at(run).category() != QChar::Other_Format)
            ++run;
        const int x = int(std::ceil(fm.horizontalAdvance(whole.left(run)))) + 2;
        return drawn(drawnText, font, 400).copy(x, 0, 400 - x, 16);
    };
    const Case cases[] = {
        {"one letter under the marks", QStringLiteral("e") + marks, false},
        {"letters after the marks", QStringLiteral("e") + marks + QStringLiteral("bcd"), true},
        {"words after the marks", QStringLiteral("e") + marks + words, true},
        {"words before the marks", words.left(300) + marks + words, false},
        {"digits before the first letter", QStringLiteral("12 ") + marks + QStringLiteral("e"), true},
        {"joiners", QStringLiteral("e") + QString(30000, QChar(0x200d)), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const textfit::StartRule rule = textfit::JudgeStart(c.text, font);
        const QImage whole = rightOfRun(c.text, c.text);
        for (const textfit::Drawn how : {textfit::Drawn::InARect, textfit::Drawn::OnALine}) {
            const QString start = textfit::StartToDraw(c.text, rule, fm, 400, how);
            EXPECT_LT(start.size(), 600);
            EXPECT_EQ(rightOfRun(start, c.text), whole);
        }
        const qsizetype n = textfit::CoveringLength(c.text, fm, 400);
        if (!c.restShows)
            EXPECT_LT(n, 600);
        EXPECT_TRUE(textcut::EndsCharacter(c.text, n));
        EXPECT_EQ(rightOfRun(c.text.left(n), c.text), whole);
        const qreal advance = std::min<qreal>(fm.horizontalAdvance(c.text), 400);
        EXPECT_EQ(textfit::BoundedAdvance(c.text, fm, 400), advance);
    }
}
