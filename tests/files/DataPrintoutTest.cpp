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
    double left, bottom, height;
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
            words.push_back({box->text(), box->boundingBox().left(), box->boundingBox().bottom(),
                             box->boundingBox().height()});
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

// The job as its whole texts printed before they were cut, each now clipped where the next
// text of its line starts or at the page's edge: the printout as it should look.
void paintWhole(QPagedPaintDevice& device, const printout::Job& job)
{
    const printout::PagePoints page = printout::SurfacePoints(device);
    QPainter p(&device);
    p.scale(device.logicalDpiX() / 72.0, device.logicalDpiY() / 72.0);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(job.textSize);
    p.setPen(Qt::black);
    for (size_t n = 0; n < job.pages.size(); ++n) {
        if (n > 0)
            device.newPage();
        for (const printout::Text& t : job.pages[n]) {
            int right = page.W;
            for (const printout::Text& other : job.pages[n])
                if (other.y == t.y && other.x > t.x)
                    right = std::min(right, other.x);
            font.setUnderline(t.underline);
            p.setFont(font);
            p.setClipRect(QRectF(0, 0, right, page.H));
            p.drawText(t.x, t.y, t.text);
        }
    }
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
    PdfPages printGel(const std::function<void(formSave*)>& tick = {})
    {
        const QString pdf = path("out.pdf");
        QFile::remove(pdf);
        runPage("PrintGel", "Gel", {}, [&](formSave* f) {
            if (tick)
                tick(f);
            script.print(pdf, QSizeF(600, 800), 72);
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
        const Word* name = find(w, QStringLiteral("ABCDEFGHIJKLMNO"));
        ASSERT_TRUE(name) << "names are cut to 15 characters";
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

TEST_F(DataPrintoutTest, EachTextPrintsAsItsWholeTextUpToWhereItsColumnEnds)
{
    const QString hebrew = QString::fromUtf8("דגימה שורה אבגדה ");
    const QString arabic = QString::fromUtf8("عينة المسار ");
    struct Case {
        const char* what;
        QString text;
    };
    const Case cases[] = {
        {"an ordinary name as wide as its column", QStringLiteral("DNA ladder 100b")},
        {"a name just short of its column's end", QStringLiteral("DNA ladder 1")},
        {"32767 letters", scrambled(32767, QStringLiteral("abcdefghijklmnopqrstuvwxyz "))},
        {"Hebrew", repeated(hebrew, 300)},
        {"32767 Hebrew letters", repeated(hebrew, 32767)},
        {"Arabic", repeated(arabic, 300)},
        {"a Latin and an Arabic name", QStringLiteral("Lane 1 ") + repeated(arabic, 300)},
        {"a row pasted with its tabs", repeated(QStringLiteral("Lane\t1\t"), 300)},
        {"emoji, marks over letters and flags",
         repeated(QString::fromUtf8("😀 e\u0301a\u0308 \u2764\uFE0F 🇩🇪 "), 300)},
    };
    // Ten result columns, 50 points wide at text size 7: the text as the sequence line, a
    // segment's name and the last column's value.
    std::vector<QString> headings{QStringLiteral("Segment")};
    for (int k = 1; k <= 10; ++k)
        headings.push_back(QStringLiteral("Col %1").arg(k));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<QString> named{c.text}, last{QStringLiteral("S2")};
        for (int k = 1; k <= 10; ++k) {
            named.push_back(QString::number(1000 + k));
            last.push_back(k < 10 ? QString::number(2000 + k) : c.text);
        }
        const printout::Job job = printout::GelJob(600, 800, c.text, headings, {named, last});
        for (int dpi : {72, 1200}) {
            drawnPdf(path("now.pdf"), [&](QPdfWriter& w) { printout::Paint(w, job); }, dpi);
            drawnPdf(path("whole.pdf"), [&](QPdfWriter& w) { paintWhole(w, job); }, dpi);
            const QImage now = firstPage(path("now.pdf"));
            EXPECT_FALSE(now.isNull());
            EXPECT_TRUE(now == firstPage(path("whole.pdf"))) << dpi << " dpi";
        }
    }
    // A text of letters goes to the file only as far as its column shows of it.
    auto bytes = [&](const QString& name) {
        return drawnPdf(path("name.pdf"), [&](QPdfWriter& w) {
            printout::Paint(w, printout::GelJob(600, 800, QString(), headings, {{name, QStringLiteral("1001")}}));
        });
    };
    const QString name = cases[1].text;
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
