// Where a text may be cut: between the characters the whole text's own analysis finds, at
// every place a character may stand against the stretches the rule reads, and no further
// than a bounded stretch into a character of thousands of units.
#include <QTextBoundaryFinder>
#include <gtest/gtest.h>

#include "common/CharacterEnds.h"

namespace {

using textcut::BackToCharacterEnd;
using textcut::EndsCharacter;
using textcut::ForwardToCharacterEnd;

// The three calls at every place of text: each other's answers, and the search results
// nearest to n in both directions.
void expectAgreement(const QString& text, qsizetype from, qsizetype to)
{
    qsizetype back = BackToCharacterEnd(text, from);
    for (qsizetype n = from; n <= to; ++n) {
        if (EndsCharacter(text, n))
            back = n;
        ASSERT_EQ(BackToCharacterEnd(text, n), back) << n;
    }
    qsizetype forward = ForwardToCharacterEnd(text, to);
    for (qsizetype n = to; n >= from; --n) {
        if (EndsCharacter(text, n))
            forward = n;
        ASSERT_EQ(ForwardToCharacterEnd(text, n), forward) << n;
    }
}

// Every place of text an end where the whole text's own analysis finds one, and only there.
void expectTheWholeTextsEnds(const QString& text)
{
    QTextBoundaryFinder whole(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype n = 0; n <= text.size(); ++n) {
        whole.setPosition(n);
        ASSERT_EQ(EndsCharacter(text, n), whole.isAtBoundary()) << n;
    }
    expectAgreement(text, 0, text.size());
}

QString marks(qsizetype count, char32_t mark)
{
    QString t;
    for (qsizetype i = 0; i < count; ++i)
        t += QString::fromUcs4(&mark, 1);
    return t;
}

} // namespace

// Each character repeated after one and after two letters, so that across the repeats it
// stands at every offset from the places the rule starts reading: every end the rule finds is
// one the whole text's analysis finds, and the other way round.
TEST(CharacterEnds, EveryCutFallsBetweenTheCharactersOfTheWholeText)
{
    struct Sample {
        const char* what;
        QString character;
    };
    const Sample samples[] = {
        {"a letter and its marks", QString::fromUcs4(U"e\u0301\u0323")},
        {"a letter under 40 marks", QStringLiteral("a") + marks(40, U'\u0308')},
        {"a letter outside the basic plane", QString::fromUcs4(U"\U0001D400")},
        {"a flag", QString::fromUcs4(U"\U0001F1E9\U0001F1EA")},
        {"three flag letters", QString::fromUcs4(U"\U0001F1E9\U0001F1EA\U0001F1EB")},
        {"a skin tone", QString::fromUcs4(U"\U0001F44D\U0001F3FD")},
        {"a joined emoji", QString::fromUcs4(U"\U0001F469\u200D\U0001F52C")},
        {"a family", QString::fromUcs4(U"\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466")},
        {"a tagged flag", QString::fromUcs4(U"\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F")},
        {"Hangul jamo", QString::fromUcs4(U"\u1112\u1161\u11AB\u1100\u1173\u11AF")},
        {"a line break", QStringLiteral("\r\n")},
    };
    for (const Sample& s : samples)
        for (const QString& lead : {QStringLiteral("x"), QStringLiteral("xy")}) {
            SCOPED_TRACE(std::string(s.what) + " after " + lead.toStdString());
            const QString text = (lead + s.character).repeated(2 * textcut::kWholeUnits + 1);
            expectTheWholeTextsEnds(text);
        }
}

// A run of flags pairs its letters from the run's start, however far back that is: runs of
// an even and an odd number of letters, starting at every place of a four-unit stretch (two
// letters).
TEST(CharacterEnds, AFlagRunPairsItsLettersFromItsStart)
{
    for (const QString& lead : {QString(), QStringLiteral("x"), QStringLiteral("xy"), QStringLiteral("xyz")})
        for (const qsizetype letters : {1000, 1001}) {
            SCOPED_TRACE(lead.size() * 10000 + letters);
            QString text = lead + QString::fromUcs4(U"\U0001F1E9\U0001F1EA").repeated(letters / 2);
            if (letters % 2)
                text += QString::fromUcs4(U"\U0001F1EB");
            text += QStringLiteral("y");
            expectTheWholeTextsEnds(text);
        }
}

// One letter under 30000 marks (as a label may be): a cut at its start is found within a
// bounded stretch, and the three calls agree on the pieces; marks outside the basic plane
// are never parted from their pairs. The texts around it are cut as before.
TEST(CharacterEnds, ACharacterOfThousandsOfUnitsIsCutWithinABoundedStretch)
{
    const qsizetype bound = 2 * textcut::kWholeUnits + 2;
    for (const char32_t mark : {U'\u0301', U'\U0001D167'}) {
        SCOPED_TRACE(int(mark));
        const QString huge = QStringLiteral("e") + marks(30000, mark);
        for (const QString& lead : {QString(), QStringLiteral("Lane "), QStringLiteral("Lane 1")}) {
            const QString text = lead + huge + QStringLiteral(" ref");
            const qsizetype start = lead.size(), end = start + huge.size();
            const qsizetype first = ForwardToCharacterEnd(text, start + 1);
            EXPECT_GE(first, start + textcut::kWholeUnits / 2) << lead.size();
            EXPECT_LE(first, start + bound) << lead.size();
            EXPECT_EQ(BackToCharacterEnd(text, start + 1), start);
            EXPECT_GE(BackToCharacterEnd(text, end - 1), end - 1 - bound);
            EXPECT_EQ(ForwardToCharacterEnd(text, end + 1), end + 1);
            expectAgreement(text, 0, 3 * bound);
            expectAgreement(text, end - 3 * bound, text.size());
            for (qsizetype n = 0; n <= 3 * bound; ++n)
                EXPECT_FALSE(EndsCharacter(text, n) && n < text.size() && text.at(n).isLowSurrogate()) << n;
        }
    }
}
