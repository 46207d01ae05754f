// Where a label's text is cut, for a label of one letter under 30000 combining marks against
// ordinary names of the longest length (Latin, and accented letter by letter): the cuts the
// character rule finds near the label's start and near its end (where a name is fitted to
// its limit), and the covering prefix a label asks for at a width of a few hundred pixels.
#include <QFontMetricsF>
#include <benchmark/benchmark.h>

#include "BenchMain.h"
#include "common/CharacterEnds.h"
#include "common/modGel.h"
#include "widgets/Controls.h"
#include "widgets/TextFit.h"

namespace {

QString letterUnderMarks()
{
    QString t = QStringLiteral("e");
    t += QString(30000, QChar(0x0301));
    return t;
}

QString longest(const QString& words)
{
    QString t = words.repeated(modGel::kSegNameMaxLength / words.size() + 1);
    t.truncate(modGel::kSegNameMaxLength);
    return t;
}
QString latinName() { return longest(QStringLiteral("Lane sample 0123456789 ")); }
// Every other unit a combining accent: each cut asks the character rule's finder.
QString accentedName() { return longest(QStringLiteral("e\u0301a\u0308o\u0302 ")); }

void cutLoop(benchmark::State& state, const QString& text)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(textcut::ForwardToCharacterEnd(text, 1));
        benchmark::DoNotOptimize(textcut::ForwardToCharacterEnd(text, 300));
        benchmark::DoNotOptimize(textcut::BackToCharacterEnd(text, text.size() - 7));
    }
}
void BM_TextCutLetterUnder30000Marks(benchmark::State& state) { cutLoop(state, letterUnderMarks()); }
void BM_TextCutLatinName(benchmark::State& state) { cutLoop(state, latinName()); }
void BM_TextCutAccentedName(benchmark::State& state) { cutLoop(state, accentedName()); }

void coveringLoop(benchmark::State& state, const QString& text)
{
    const QFontMetricsF fm(controlFont(9));
    for (auto _ : state)
        benchmark::DoNotOptimize(textfit::CoveringLength(text, fm, 400));
}
void BM_LabelCoverLetterUnder30000Marks(benchmark::State& state) { coveringLoop(state, letterUnderMarks()); }
void BM_LabelCoverLatinName(benchmark::State& state) { coveringLoop(state, latinName()); }

} // namespace

BENCHMARK(BM_TextCutLetterUnder30000Marks)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextCutLatinName)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextCutAccentedName)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LabelCoverLetterUnder30000Marks)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LabelCoverLatinName)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) { return QtBench(argc, argv).run(); }
