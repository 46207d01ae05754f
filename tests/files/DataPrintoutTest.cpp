// The printed tables as they come out of the printer: each printout goes to a PDF of a
// 600 x 800 point page at 72 dpi, read back with its words and their places.
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <poppler-qt6.h>

#include "common/CharacterEnds.h"
#include "common/CheckedConversions.h"
#include "common/modGel.h"
#include "common/SettingsDefaults.h"
#include "common/modSettingsGel.h"
#include "common/modSettingsXY.h"
#include "common/modXY.h"
#include "files/DataPrintout.h"
#include "files/GelResultsTable.h"
#include "SavePageFixture.h"
#include "Streams.h"

namespace {

struct Word {
    QString text;
    double left, right, bottom, height;
};
using PdfPages = std::vector<std::vector<Word>>;

PdfPages readPdf(const QString& file)
{
    PdfPages pages;
    std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(file);
    if (!doc)
        return pages;
    for (int p = 0; p < doc->numPages(); ++p) {
        std::vector<Word> words;
        for (const auto& box : doc->page(p)->textList())
            words.push_back({box->text(), box->boundingBox().left(), box->boundingBox().right(),
                             box->boundingBox().bottom(), box->boundingBox().height()});
        pages.push_back(std::move(words));
    }
    return pages;
}

const Word* find(const std::vector<Word>& words, const QString& text)
{
    for (const Word& w : words)
        if (w.text == text)
            return &w;
    return nullptr;
}

// Letters in no pattern, so that what is drawn of them weighs in the file however it is
// compressed.
QString scrambled(int length, const QString& alphabet)
{
    QString t;
    unsigned seed = 12345;
    while (t.size() < length) {
        seed = seed * 1103515245u + 12345u;
        t += alphabet.at(int((seed >> 16) % unsigned(alphabet.size())));
    }
    return t;
}

QString repeated(const QString& unit, int length)
{
    QString t = unit.repeated(length / int(unit.size()) + 1);
    t.truncate(length);
    return t;
}

// The first page of a PDF as a viewer shows it, two pixels a point.
QImage firstPage(const QString& file)
{
    std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(file);
    if (!doc || doc->numPages() < 1)
        return {};
    doc->setRenderHint(Poppler::Document::Antialiasing);
    doc->setRenderHint(Poppler::Document::TextAntialiasing);
    return doc->page(0)->renderToImage(144, 144).convertToFormat(QImage::Format_RGB32);
}

// A PDF of one 600 x 800 point page at dpi drawn by draw; its size in bytes.
qint64 drawnPdf(const QString& file, const std::function<void(QPdfWriter&)>& draw, int dpi = 72)
{
    {
        QPdfWriter writer(file);
        writer.setResolution(dpi);
        const QPageSize size(QSizeF(600, 800), QPageSize::Point, QString(), QPageSize::ExactMatch);
        writer.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF()));
        draw(writer);
    }
    return QFileInfo(file).size();
}

QFont tableFont(int size, bool underline = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(size);
    font.setUnderline(underline);
    return font;
}

// The width of a blank at the table's size: what every text leaves before its column's end.
double blankWidth(int size) { return QFontMetricsF(tableFont(size)).horizontalAdvance(QLatin1Char(' ')); }

// The longest start of text, between whole characters, whose ink and advance stay within
// width on device (where its tabs stop): found by trying every character end from the start,
// the plain way.
QString startWithin(const QString& text, int size, double width, QPaintDevice* device)
{
    const QFontMetricsF fm(tableFont(size), device);
    auto reach = [&](const QString& t) { return std::max(fm.boundingRect(t).right(), fm.horizontalAdvance(t)); };
    qsizetype fits = 0;
    while (fits < text.size()) {
        const qsizetype next = std::min(text.size(), textcut::ForwardToCharacterEnd(text, fits + 1));
        if (reach(text.left(next)) > width)
            break;
        fits = next;
    }
    return text.left(fits);
}

// The job as it should print when each of its texts fits: every text that is no figure as its
// longest start that ends a blank before its column does, drawn unclipped.
void paintStarts(QPagedPaintDevice& device, const printout::Job& job)
{
    QPainter p(&device);
    p.scale(device.logicalDpiX() / 72.0, device.logicalDpiY() / 72.0);
    p.setPen(Qt::black);
    const double blank = blankWidth(job.textSize);
    for (size_t n = 0; n < job.pages.size(); ++n) {
        if (n > 0)
            device.newPage();
        for (const printout::Text& t : job.pages[n]) {
            p.setFont(tableFont(job.textSize, t.underline));
            p.drawText(t.x, t.y, t.figure ? t.text : startWithin(t.text, job.textSize, t.right - t.x - blank, &device));
        }
    }
}

// The pixel columns, on a page drawn two pixels a point, that hold no ink before a column's
// end: a blank's width, less half a point at either side (antialiasing may grey a pixel by
// the last ink, and the next column's first letter may lean a little left of its start).
struct Gap {
    int from, to;
};
Gap gapBefore(int columnEnd, int size)
{
    return {int(std::ceil(2 * (columnEnd - blankWidth(size) + 0.5))), 2 * columnEnd - 1};
}

// A pixel column of a gap that holds ink between two baselines; -1 when none does.
int inkIn(const QImage& page, Gap gap, double topBaseline, double lastBaseline, int size)
{
    const int top = std::max(0, int(2 * (topBaseline - size)));
    const int bottom = std::min(page.height(), int(2 * (lastBaseline + 0.5 * size)));
    for (int y = top; y < bottom; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(page.constScanLine(y));
        for (int x = std::max(0, gap.from); x < std::min(page.width(), gap.to); ++x)
            if ((row[x] & 0xffffff) != 0xffffff)
                return x;
    }
    return -1;
}

class DataPrintoutTest : public SavePageTest {
protected:
    PdfPages print(const char* page, const char* dataType, const std::function<void(formSave*)>& act = {})
    {
        const QString pdf = path("out.pdf");
        QFile::remove(pdf);
        runPage(page, dataType, [&] { script.print(pdf, QSizeF(600, 800), 72); }, act);
        return readPdf(pdf);
    }
    // The print page's button: the window goes out of view and prints the ticked columns.
    PdfPages printGel(const std::function<void(formSave*)>& tick = {}, int dpi = 72)
    {
        const QString pdf = path("out.pdf");
        QFile::remove(pdf);
        runPage("PrintGel", "Gel", {}, [&](formSave* f) {
            if (tick)
                tick(f);
            script.print(pdf, QSizeF(600, 800), dpi);
            const QPoint centre = f->geometry().center();
            f->ButtonViewGelCopy()->click();
            // Out of view: folded to no size where it stood, never moved off the screen.
            EXPECT_LE(f->width() + f->height(), 2);
            EXPECT_LE((f->geometry().center() - centre).manhattanLength(), 2);
            EXPECT_EQ(f->windowTitle(), QStringLiteral("Print gel Data"));
            EXPECT_TRUE(closesByItself(f));
        });
        return readPdf(pdf);
    }
    static void setPoints(int n)
    {
        modXY::iXYNum = n;
        for (int i = 1; i <= n; ++i) {
            modXY::sXTT[i] = static_cast<float>(i);
            modXY::sYTT[i] = static_cast<float>(i) / 4;
        }
    }
    static void setSegments(int n)
    {
        modGel::iGelNum = n;
        for (int i = 1; i <= n; ++i) {
            modGel::cSegName[i] = QStringLiteral("S%1").arg(i);
            modGel::sSegPixelTotalAdj[i] = 1000 + i;
            modGel::sSegYPosition[i] = 10.4f * i;
            modGel::sSegSize[i] = 50;
            modGel::sSegAveragePixel[i] = 12.345f;
        }
    }
    static void switchesOn(std::initializer_list<int> on)
    {
        for (int k = 1; k <= geltable::kResults; ++k)
            geltable::Switch(k) = 0;
        for (int k : on)
            geltable::Switch(k) = 1;
    }
};

} // namespace

TEST_F(DataPrintoutTest, XYRowsFillSixtyThenSixtyOneRowsAPageWithoutABlankLastPage)
{
    struct Case { int points; size_t pages; int lastRows; };
    // 60 rows on the first page, 61 on each later one; a table that fills its last page ends there.
    const Case cases[] = {{0, 1, 0}, {60, 1, 60}, {61, 2, 1}, {121, 2, 61}, {130, 3, 9}};
    for (const Case& c : cases) {
        resetAllGlobals();
        setPoints(c.points);
        const PdfPages pages = print("PrintXY", "");
        ASSERT_EQ(pages.size(), c.pages) << c.points;
        const std::vector<Word>& first = pages.front();
        const Word* x = find(first, QStringLiteral("X"));
        const Word* y = find(first, QStringLiteral("Y"));
        ASSERT_TRUE(x && y);
        EXPECT_NEAR(x->left, 30, 1.5);
        EXPECT_NEAR(y->left, 120, 1.5);
        if (c.points >= 61) {
            // Baselines 52 to 760 on the first page, 40 to 760 on the next, no headings there.
            const Word* r1 = find(first, QStringLiteral("0.25"));
            const Word* r60 = find(first, QStringLiteral("60"));
            const Word* r61 = find(pages[1], QStringLiteral("61"));
            ASSERT_TRUE(r1 && r60 && r61);
            EXPECT_NEAR(r60->bottom - r1->bottom, 59 * 12, 0.5);
            EXPECT_NEAR(r1->bottom - x->bottom, 12, 0.5);
            EXPECT_NEAR(r61->bottom - x->bottom, 0, 0.5) << "the second page starts on the first baseline";
            EXPECT_FALSE(find(pages[1], QStringLiteral("X")));
        }
        EXPECT_EQ(static_cast<int>(pages.back().size()) - (c.pages == 1 ? 2 : 0), 2 * c.lastRows) << c.points;
    }
    EXPECT_EQ(modMenuVariables::cSavePage, QStringLiteral("PrintXY"));
}

TEST_F(DataPrintoutTest, PolarDataPrintRadiusAndAngleUnderTheirSigns)
{
    modXY::iXYNum = 1;
    modXY::sXTT[1] = 0;
    modXY::sYTT[1] = 1;
    modGeneral::sPolarVar[7] = 1;
    modSettingsXY::iXYAngleUnits = 1;
    QString title;
    const PdfPages pages = print("PrintXY", "", [&](formSave* f) { title = f->windowTitle(); });
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(find(pages[0], QStringLiteral("r")));
    EXPECT_TRUE(find(pages[0], QString(QChar(216))));
    EXPECT_TRUE(find(pages[0], QStringLiteral("1")));
    EXPECT_TRUE(find(pages[0], QStringLiteral("90")));
    EXPECT_EQ(title, QStringLiteral("Print (r, ") + QChar(216) + QStringLiteral(") Data"));
}

TEST_F(DataPrintoutTest, GelColumnsStandAtEqualSpacingWithTheTextSizeByTheirNumber)
{
    setSegments(2);
    modGel::cSegName[1] = QStringLiteral("ABCDEFGHIJKLMNOPQRST");
    modGel::iSegConcentrationFlag[2] = 1;
    modGel::sSegConcentration[2] = 2.5f;
    struct Case { std::vector<int> on; int width; double lineHeight; };
    const Case cases[] = {
        {{1, 2, 3, 10}, 100, 12},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 50, 8},
        {{}, 300, 12},
    };
    for (const Case& c : cases) {
        switchesOn({});
        const PdfPages pages = printGel([&](formSave* f) {
            for (int k : c.on)
                f->GelColumnBox(k)->setChecked(true);
        });
        ASSERT_EQ(pages.size(), 1u);
        const std::vector<Word>& w = pages[0];
        const Word* seg = find(w, QStringLiteral("Segment"));
        ASSERT_TRUE(seg);
        EXPECT_NEAR(seg->left, 12, 1.5);
        // Names are cut to 15 characters, and to what their column holds.
        const QString fifteen = QStringLiteral("ABCDEFGHIJKLMNO");
        const auto cut = std::find_if(w.begin(), w.end(), [&](const Word& x) {
            return x.text.size() >= 5 && fifteen.startsWith(x.text);
        });
        ASSERT_TRUE(cut != w.end());
        const Word* name = &*cut;
        if (c.on.empty())
            EXPECT_EQ(name->text, fifteen);
        EXPECT_NEAR(name->bottom - seg->bottom, c.lineHeight, 0.5);
        if (c.on.empty()) {
            EXPECT_EQ(w.size(), 3u);
            continue;
        }
        const Word* total = find(w, QStringLiteral("1001"));
        ASSERT_TRUE(total);
        EXPECT_NEAR(total->left, 12 + c.width, 1.5);
        const Word* avg = find(w, QStringLiteral("12.35"));
        ASSERT_TRUE(avg);
        EXPECT_NEAR(avg->left, 12 + c.width * static_cast<int>(c.on.size()), 1.5);
        EXPECT_TRUE(find(w, QStringLiteral("2.5*")));
        EXPECT_TRUE(find(w, QStringLiteral("Concent.")));
    }
    // The ticks at printing time chose the columns; the boxes wrote them back as switches.
    EXPECT_EQ(modSettingsGel::iGelColumnPixelTotal, 0);
}

TEST_F(DataPrintoutTest, TheSequenceLineStandsAboveTheHeadingsAndNormalisedTotalsHaveTwoDecimals)
{
    setSegments(1);
    modGel::cSequenceString = QStringLiteral("ACGT");
    modGel::bNormalizeFlag = true;
    modGel::sSegPixelTotalNorm[1] = 1;
    switchesOn({1});
    const PdfPages pages = printGel();
    ASSERT_EQ(pages.size(), 1u);
    const Word* seq = find(pages[0], QStringLiteral("ACGT"));
    const Word* head = find(pages[0], QStringLiteral("Segment"));
    const Word* row = find(pages[0], QStringLiteral("S1"));
    ASSERT_TRUE(seq && head && row);
    EXPECT_TRUE(find(pages[0], QStringLiteral("Sequence:")));
    EXPECT_NEAR(head->bottom - seq->bottom, 24, 0.5);
    EXPECT_NEAR(row->bottom - head->bottom, 12, 0.5);
    EXPECT_TRUE(find(pages[0], QStringLiteral("1.00")));
    EXPECT_TRUE(find(pages[0], QStringLiteral("(N)")));
}

TEST_F(DataPrintoutTest, ACancelledPrintDialogPrintsNothingAndClosesTheWindow)
{
    setPoints(3);
    setSegments(3);
    runPage("PrintXY", "", [&] { script.print(QString()); }, [](formSave* f) { EXPECT_TRUE(closesByItself(f)); });
    runPage("PrintGel", "Gel", {}, [&](formSave* f) {
        script.print(QString());
        f->ButtonViewGelCopy()->click();
        EXPECT_TRUE(closesByItself(f));
    });
    EXPECT_EQ(script.pending(), 0);
    EXPECT_FALSE(QFile::exists(path("out.pdf")));
}

TEST_F(DataPrintoutTest, APdfPrintoutThatCannotBeWrittenKeepsTheOldFileAndSaysSo)
{
    setPoints(200);
    const QString pdf = path("out.pdf");
    write(pdf, "old");
    {
        TinyFiles full(2000);  // far smaller than the printout
        runPage("PrintXY", "", [&] {
            script.print(pdf, QSizeF(600, 800), 72).answer(2, QStringLiteral("IOException"));
        });
    }
    EXPECT_EQ(contents(pdf), QByteArray("old"));
    ASSERT_FALSE(script.messages().empty());
    EXPECT_EQ(script.messages().back().title, QStringLiteral("formSave: ShowPrintData"));
    // With room the same printout replaces it whole.
    runPage("PrintXY", "", [&] { script.print(pdf, QSizeF(600, 800), 72); });
    const PdfPages pages = readPdf(pdf);
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_TRUE(find(pages[3], QStringLiteral("200")));
    EXPECT_EQ(script.pending(), 0);
}

TEST_F(DataPrintoutTest, TextRunningPastThePageIsPrintedOnlyAsFarAsThePageReaches)
{
    // The print page's file with a sequence line of so many bands (the segments' names are
    // cut to 15 characters before they reach the printout).
    setSegments(2);
    switchesOn({1});
    auto viaPage = [&](const QString& sequence) {
        modGel::cSequenceString = sequence;
        const PdfPages pages = printGel();
        EXPECT_TRUE(pages.size() == 1 && find(pages[0], QStringLiteral("Sequence:")));
        return QFileInfo(path("out.pdf")).size();
    };
    // A table of one name as the gel job lays it out, on a PDF of its own.
    auto direct = [&](const QString& name) {
        const QString pdf = path("job.pdf");
        {
            QPdfWriter writer(pdf);
            writer.setResolution(72);
            writer.setPageLayout(QPageLayout(QPageSize(QSizeF(600, 800), QPageSize::Point, QString(),
                                                       QPageSize::ExactMatch),
                                             QPageLayout::Portrait, QMarginsF()));
            printout::Paint(writer, printout::GelJob(600, 800, QString(),
                                                     {QStringLiteral("Segment"), QStringLiteral("Total")},
                                                     {{name, QStringLiteral("1001")}}));
        }
        const PdfPages pages = readPdf(pdf);
        EXPECT_TRUE(pages.size() == 1 && find(pages[0], QStringLiteral("1001")));
        return QFileInfo(pdf).size();
    };
    // Against the same texts cut to 150 characters, which still run past the page's edge.
    const QString sequence = scrambled(2000, QStringLiteral("ACGT"));
    EXPECT_LE(viaPage(sequence), viaPage(sequence.left(150)) + 256);
    const QString name = scrambled(32767, QStringLiteral("abcdefghijklmnopqrstuvwxyz "));
    EXPECT_LE(direct(name), direct(name.left(150)) + 256);
}

TEST_F(DataPrintoutTest, EachTextPrintsAsTheStartOfWholeCharactersThatEndsABlankBeforeItsColumn)
{
    const QString hebrew = QString::fromUtf8("דגימה שורה אבגדה ");
    const QString arabic = QString::fromUtf8("عينة المسار ");
    struct Case {
        const char* what;
        QString text;
    };
    const Case cases[] = {
        {"an ordinary name as wide as its column", QStringLiteral("DNA ladder 100b")},
        {"a name that fits its column", QStringLiteral("DNA ladder 1")},
        {"32767 letters", scrambled(32767, QStringLiteral("abcdefghijklmnopqrstuvwxyz "))},
        {"Hebrew", repeated(hebrew, 300)},
        {"32767 Hebrew letters", repeated(hebrew, 32767)},
        {"Arabic", repeated(arabic, 300)},
        {"a Latin and an Arabic name", QStringLiteral("Lane 1 ") + repeated(arabic, 300)},
        {"a row pasted with its tabs", repeated(QStringLiteral("Lane\t1\t"), 300)},
        {"emoji, marks over letters and flags",
         repeated(QString::fromUtf8("😀 e\u0301a\u0308 \u2764\uFE0F 🇩🇪 "), 300)},
    };
    // Ten result columns, 50 points wide at text size 7: the text as the sequence line, which
    // ends at the page's edge, and as a segment's name.
    std::vector<QString> headings{QStringLiteral("Segment")};
    for (int k = 1; k <= 10; ++k)
        headings.push_back(QStringLiteral("Col %1").arg(k));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<QString> named{c.text}, next{QStringLiteral("S2")};
        for (int k = 1; k <= 10; ++k) {
            named.push_back(QString::number(1000 + k));
            next.push_back(QString::number(2000 + k));
        }
        const printout::Job job = printout::GelJob(600, 800, c.text, headings, {named, next});
        for (int dpi : {72, 1200}) {
            drawnPdf(path("now.pdf"), [&](QPdfWriter& w) { printout::Paint(w, job); }, dpi);
            drawnPdf(path("starts.pdf"), [&](QPdfWriter& w) { paintStarts(w, job); }, dpi);
            const QImage now = firstPage(path("now.pdf"));
            ASSERT_FALSE(now.isNull());
            EXPECT_TRUE(now == firstPage(path("starts.pdf"))) << dpi << " dpi";
            // The sequence line's baseline is 40, the headings' 64, the second row's 88.
            EXPECT_EQ(inkIn(now, gapBefore(600, 7), 40, 88, 7), -1) << dpi << " dpi: at the page's edge";
            EXPECT_EQ(inkIn(now, gapBefore(62, 7), 64, 88, 7), -1) << dpi << " dpi: before the next column";
        }
    }
    // A text of letters goes to the file only as far as its column shows of it.
    auto bytes = [&](const QString& name) {
        return drawnPdf(path("name.pdf"), [&](QPdfWriter& w) {
            printout::Paint(w, printout::GelJob(600, 800, QString(), headings, {{name, QStringLiteral("1001")}}));
        });
    };
    const QString name = cases[2].text;
    EXPECT_LE(bytes(name), bytes(name.left(40)) + 256);
}

TEST_F(DataPrintoutTest, ANameAsWideAsItsColumnLeavesTheNextColumnsFiguresUntouched)
{
    // The columns as Restore leaves them: all ten ticked, text size 7 in columns 50 points wide.
    Settings::ClearForRestore();
    Settings::SetDefaultValues();
    setSegments(3);
    auto printed = [&](const QString& name) {
        modGel::cSegName[2] = name;
        const PdfPages pages = printGel();
        EXPECT_EQ(pages.size(), 1u);
        return firstPage(path("out.pdf"));
    };
    const QImage named = printed(QStringLiteral("DNA ladder 100b"));
    const QImage unnamed = printed(QString());
    ASSERT_FALSE(named.isNull());
    // From where the Pixel Total column starts (12 + 50 points) to the page's edge.
    const QRect next(2 * 62, 0, named.width() - 2 * 62, named.height());
    EXPECT_TRUE(named.copy(next) == unnamed.copy(next));
    const QRect own(0, 0, 2 * 62, named.height());
    EXPECT_FALSE(named.copy(own) == unnamed.copy(own)) << "the name prints in its own column";
}

TEST_F(DataPrintoutTest, ANameIsCutToFifteenUnitsBetweenCharacters)
{
    const QString start = QStringLiteral("ABCDEFGHIJKLM");
    const QString smile = QString::fromUtf8("😀");  // of another font, read back as no word
    struct Case {
        QString name, printed;
    };
    const Case cases[] = {
        {start + QStringLiteral("NOPQRST"), start + QStringLiteral("NO")},
        {start + QStringLiteral("N") + smile + QStringLiteral("xyz"), start + QStringLiteral("N")},
        {start + smile + QStringLiteral("xyz"), start},
        {start + QStringLiteral("Ne\u0301"), start + QStringLiteral("N")},
        {start + QString::fromUtf8("e\u0301xyz"), start + QString::fromUtf8("\u00e9")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printed.toStdString());
        setSegments(1);
        modGel::cSegName[1] = c.name;
        switchesOn({1});
        const PdfPages pages = printGel();
        ASSERT_EQ(pages.size(), 1u);
        // "Segment", the name, "Pixel", "Total", "1001": no half character beside the name.
        ASSERT_EQ(pages[0].size(), 5u);
        EXPECT_EQ(pages[0][1].text.normalized(QString::NormalizationForm_C), c.printed);
    }
}


TEST_F(DataPrintoutTest, AtFiveToTenColumnsEveryFigurePrintsWholeAndEveryTextEndsABlankBeforeTheNextColumn)
{
    // The widest figures the table writes (nine digits and an exponent, a minus, the star of
    // a typed point; 1e9 and over in the fixed patterns) in every result column, and names as
    // wide as their column at ten columns, every other row, so that a name's line holds no
    // other row's ink.
    struct Segment {
        QString name;
        double value;
    };
    const Segment segments[] = {
        {QString(), -1000000064.0},
        {QStringLiteral("DNA ladder 100b"), 1000000064.0},
        {QString(), -1.00000015e-10},
        {QString::fromUtf8("סולם מולקולרי א"), 1.00000015e-10},
        {QString(), -1000000064.0},
        {QString::fromUtf8("分子量标准参考样品一号二号三四"), 1000000064.0},
        {QString(), 1.00000015e-10},
        {QStringLiteral("12 Ladder ref-1"), 268618.22},
    };
    const int count = int(std::size(segments));
    modGel::iGelNum = count;
    for (int i = 1; i <= count; ++i) {
        const Segment& s = segments[i - 1];
        const float v = float(s.value);
        modGel::cSegName[i] = s.name;
        modGel::sSegPixelTotalAdj[i] = modGel::sSegSize[i] = v;
        modGel::sSegConcentration[i] = modGel::sSegYPosition[i] = modGel::sSegRelMobility[i] = v;
        modGel::sSegMolWeight[i] = modGel::sSegPixelTotalPct[i] = modGel::sSegSizePct[i] = v;
        modGel::sSegMaximumPixel[i] = modGel::sSegAveragePixel[i] = v;
        modGel::iSegConcentrationFlag[i] = modGel::iSegMolWeightFlag[i] = i % 2;
    }
    auto str = [](float v) { return conv::myCStr(v, "formSave", nullptr); };
    const geltable::Row widest = geltable::SegmentRow(1, str, 0);
    ASSERT_EQ(widest[2], QStringLiteral("-1.00000006e+09*"));
    ASSERT_EQ(widest[4], QStringLiteral("-1000000064.0000"));
    std::vector<std::pair<int, int>> prints;  // columns, dpi
    for (int n = 5; n <= 10; ++n)
        prints.insert(prints.end(), {{n, 72}, {n, 1200}});
    for (const auto [n, dpi] : prints) {
        SCOPED_TRACE(testing::Message() << n << " columns at " << dpi << " dpi");
        switchesOn({});
        const PdfPages pages = printGel([&](formSave* f) {
            for (int k = 1; k <= n; ++k)
                f->GelColumnBox(k)->setChecked(true);
        }, dpi);
        ASSERT_EQ(pages.size(), 1u);
        const QImage page = firstPage(path("out.pdf"));
        const Word* heading = find(pages[0], QStringLiteral("Segment"));
        ASSERT_TRUE(heading);
        const double fullHeight = heading->height;
        const int size = printout::GelTextSize(n), line = int(std::lround(1.2 * size));
        const int x0 = 12, cw = int(std::lround(600.0 / (n + 2)));
        auto columnEnd = [&](int k) { return k < n ? x0 + (k + 1) * cw : 600; };
        auto baseline = [&](int i) { return 40 + i * line; };  // the headings' at 40
        // No ink in the blank before any column's end, headings and rows alike.
        for (int k = 0; k <= n; ++k)
            EXPECT_EQ(inkIn(page, gapBefore(columnEnd(k), size), baseline(0), baseline(count), size), -1)
                << "before the end of column " << k;
        for (int i = 1; i <= count; ++i) {
            SCOPED_TRACE(segments[i - 1].name.toStdString());
            const geltable::Row row = geltable::SegmentRow(i, str, 0);
            // Each figure whole, a word of its own, from its column's start to a blank before its end.
            for (int k = 1; k <= n; ++k) {
                const QString& figure = row[size_t(k)];
                const double left = x0 + k * cw;
                const auto at = std::find_if(pages[0].begin(), pages[0].end(), [&](const Word& w) {
                    return w.text == figure && std::abs(w.left - left) < 1 && w.bottom > baseline(i) &&
                           w.bottom < baseline(i) + 0.5 * size;
                });
                if (at == pages[0].end()) {
                    ADD_FAILURE() << figure.toStdString() << " is not whole in column " << k;
                    continue;
                }
                const double room = columnEnd(k) - blankWidth(size);
                EXPECT_LE(at->right, room + 0.5) << figure.toStdString();
                // At the table's size, or only as much smaller as makes it fill its room (but
                // for what its ink may lean past its last letter's advance).
                if (at->height < fullHeight - 0.01)
                    EXPECT_GE(at->right, room - 1.5) << figure.toStdString();
            }
            // The name as a start of it, between whole characters, drawn unclipped.
            const QString name = printout::NameStart(segments[i - 1].name, 15);
            if (name.isEmpty())
                continue;
            const QRect cell(0, 2 * (baseline(i) - size), 2 * columnEnd(0) - 1, int(2.8 * size));
            bool matched = false;
            for (qsizetype m = name.size(); m > 0 && !matched; m = textcut::BackToCharacterEnd(name, m - 1)) {
                drawnPdf(path("start.pdf"), [&](QPdfWriter& w) {
                    QPainter p(&w);
                    p.scale(dpi / 72.0, dpi / 72.0);
                    p.setFont(tableFont(size));
                    p.drawText(x0, baseline(i), name.left(m));
                }, dpi);
                matched = firstPage(path("start.pdf")).copy(cell) == page.copy(cell);
            }
            EXPECT_TRUE(matched) << "the name's column shows a start of it, whole characters only";
        }
    }
}
