// The save window's heavy paths, each beside a plain baseline: printing 100000 points, and
// the results of 2000 segments, to PDF against drawing the same prepared texts on the same
// kind of printer, and the gel results list of 2000 segments against filling its model with
// prepared texts.
#include <QFont>
#include <QAbstractTableModel>
#include <QCheckBox>
#include <QGroupBox>
#include <QTableView>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <functional>

#include "BenchMain.h"

#include "common/UiSeam.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modMenuVariables.h"
#include "common/modSettingsGel.h"
#include "common/modXY.h"
#include "files/DataPrintout.h"
#include "files/GelResultsTable.h"
#include "files/formSave.h"

namespace {

// The point arrays are filled from index 1 up to and including this number, so they need at least
// one element more.
constexpr int kPoints = 100000;
constexpr int kSegments = 2000;

// Made on first use and removed with its contents when the program ends. Each print writes to the
// same file name in it, so the PDFs do not pile up.
QTemporaryDir& tempDir()
{
    static QTemporaryDir d;
    return d;
}

// Shared by the responder and the baselines, so both sides of a comparison write the same kind of
// PDF.
void setUpPrinter(QPrinter& printer)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(tempDir().filePath(QStringLiteral("print.pdf")));
}

// Prints to a PDF file; any other dialog would be a fault of the benchmark.
class PrinterOnly : public ui::Responder {
public:
    int message(const QString&, int, const QString&) override { std::abort(); }
    void modal(QWidget*) override { std::abort(); }
    QString openFile(const QString&, const QString&, const QString&) override { std::abort(); }
    QString saveFile(const QString&, const QString&, const QString&) override { std::abort(); }
    QString folder(const QString&, const QString&) override { std::abort(); }
    QString clipboardText() override { return {}; }
    void setClipboardText(const QString&) override {}
    QImage clipboardImage() override { return {}; }
    void setClipboardImage(const QImage&) override {}
    // Makes a new printer for each call, as the baselines do inside their timed loops, and passes
    // the painter's result and failure text straight back.
    bool print(const QString&, const std::function<void(QPagedPaintDevice&)>& paint, QString* failure) override
    {
        QPrinter printer(QPrinter::HighResolution);
        setUpPrinter(printer);
        return ui::PaintOnPrinter(printer, paint, failure);
    }
};

void fillPoints()
{
    modXY::iXYNum = kPoints;
    // Slot 0 is left alone. The y values climb in sevenths and start again every 9973 points: i =
    // 9972 gives about 1124.57, i = 9973 gives -300.
    for (int i = 1; i <= kPoints; ++i) {
        modXY::sXTT[i] = i * 0.37f;
        modXY::sYTT[i] = static_cast<float>(i % 9973) / 7.0f - 300.0f;
    }
}

// Prints through the print page's routine (page "PrintXY" or "PrintGel"); ready sets up each
// new window, untimed.
void printThroughPage(benchmark::State& state, const char* page, const std::function<void(formSave*)>& ready = {})
{
    // The responder lives on this stack frame, so it has to be taken out again before the function
    // returns, or the program would keep a dangling pointer.
    PrinterOnly printer;
    ui::setResponder(&printer);
    modMenuVariables::cSavePage = QString::fromLatin1(page);
    for (auto _ : state) {
        state.PauseTiming();
        // Relies on instance() giving a new window after the last pass deleted its own. Making and
        // deleting it are both kept out of the timing.
        formSave* f = formSave::instance();
        // An empty std::function tests false, so a caller with nothing to set up can leave the
        // argument out.
        if (ready)
            ready(f);
        state.ResumeTiming();
        f->ShowPrintData();
        state.PauseTiming();
        delete f;
        state.ResumeTiming();
    }
    ui::setResponder(nullptr);
}

void BM_PrintXY(benchmark::State& state)
{
    fillPoints();
    printThroughPage(state, "PrintXY");
}

// The same texts at the same places, prepared beforehand, drawn page by page.
void BM_PrintXYBaseline(benchmark::State& state)
{
    fillPoints();
    struct Row {
        QString x, y;
    };
    std::vector<Row> rows;
    // Formatting the numbers here leaves only the drawing to be timed. QString::number keeps six
    // significant digits, so the first row reads 0.37 and -299.857.
    for (int i = 1; i <= kPoints; ++i)
        rows.push_back({QString::number(modXY::sXTT[i]), QString::number(modXY::sYTT[i])});
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        setUpPrinter(printer);
        QPainter p(&printer);
        // After this scaling one unit is 1/72 inch whatever the printer's resolution, so the font
        // size, the columns and the 12-unit line step are all in points.
        p.scale(printer.logicalDpiX() / 72.0, printer.logicalDpiY() / 72.0);
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(10);
        p.setFont(font);
        const int W = static_cast<int>(printer.width() * 72.0 / printer.logicalDpiX());
        const int H = static_cast<int>(printer.height() * 72.0 / printer.logicalDpiY());
        const int x1 = W / 20, x2 = W / 5, top = H / 20, limit = H * 95 / 100;
        // The first page starts one line lower than the others. With H = 792, top is 39 and limit
        // 752: the first page takes 59 rows from y = 51, and each later full page 60 rows from y =
        // 39.
        int y = top + 12;
        for (const Row& r : rows) {
            // Tested before drawing rather than after, so a last row that just fills its page does
            // not leave a blank one behind it.
            if (y > limit) {
                printer.newPage();
                y = top;
            }
            p.drawText(x1, y, r.x);
            p.drawText(x2, y, r.y);
            y += 12;
        }
    }
}

void fillSegments()
{
    using namespace modGel;
    // The count and slots 1 to kSegments go together; slot 0 is not filled.
    iGelNum = kSegments;
    for (int i = 1; i <= kSegments; ++i) {
        cSegName[i] = QStringLiteral("Segment %1").arg(i);
        sSegPixelTotalAdj[i] = 1000.0 + i * 3.7;
        sSegConcentration[i] = i * 0.25f;
        // Set on odd segments and clear on even ones, so both cases occur in the rows.
        iSegConcentrationFlag[i] = i % 2;
        sSegYPosition[i] = i * 1.3f;
        sSegRelMobility[i] = i / 2000.0f;
        sSegMolWeight[i] = 5000.0f / i;
        sSegPixelTotalPct[i] = 100.0f / kSegments;
        sSegSize[i] = 120;
        sSegSizePct[i] = 0.05f;
        sSegMaximumPixel[i] = 250;
        sSegAveragePixel[i] = 123.456f;
    }
    for (int k = 1; k <= geltable::kResults; ++k)
        geltable::Switch(k) = 1;
    modGeneral::cDataType = QStringLiteral("Gel");
    // Printing needs another page name, so this function has to run before printThroughPage, which
    // overwrites it.
    modMenuVariables::cSavePage = QStringLiteral("ViewGel");
}

void BM_ViewGel(benchmark::State& state)
{
    fillSegments();
    for (auto _ : state) {
        state.PauseTiming();
        formSave* f = formSave::instance();
        f->PanelViewGel()->show();
        state.ResumeTiming();
        f->ShowViewGel();
        state.PauseTiming();
        // Checked while the clock is stopped, so an unfilled list is reported as an error and not
        // as a very fast run. SkipWithError does not leave the loop body, so the window is still
        // deleted below.
        if (f->DataGridViewGelModel()->rowCount() != kSegments)
            state.SkipWithError("list not filled");
        delete f;
        state.ResumeTiming();
    }
}

// The widest figures in every cell (nine digits and an exponent, the fixed patterns of 1e9)
// and names as wide as their column: each cell is measured, each figure drawn smaller.
void fillWidestSegments()
{
    // Run first for the segment count, the column switches and the page name; the loop then
    // overwrites only the names, figures and a flag.
    fillSegments();
    using namespace modGel;
    for (int i = 1; i <= kSegments; ++i) {
        // Floats near 1e9 are 64 apart, so the first value is the next one beyond -1e9. Odd
        // segments get it, even ones the tiny positive figure.
        const float v = i % 2 ? -1000000064.0f : 1.00000015e-10f;
        // Padded to three digits so that the names have equal length: segment 7 becomes "DNA
        // ladder 007b", and segment 1000 starts again at 000.
        cSegName[i] = QStringLiteral("DNA ladder %1b").arg(i % 1000, 3, 10, QLatin1Char('0'));
        sSegPixelTotalAdj[i] = sSegSize[i] = v;
        sSegConcentration[i] = sSegYPosition[i] = sSegRelMobility[i] = sSegMolWeight[i] = v;
        sSegPixelTotalPct[i] = sSegSizePct[i] = sSegMaximumPixel[i] = sSegAveragePixel[i] = v;
        iSegMolWeightFlag[i] = i % 2;
    }
}

// Printing the results with all ten columns.
void printGel(benchmark::State& state)
{
    // The boxes are ticked through the callback because each pass has a new window, whose boxes
    // would otherwise be as it made them.
    printThroughPage(state, "PrintGel", [](formSave* f) {
        for (int k = 1; k <= geltable::kResults; ++k)
            f->GelColumnBox(k)->setChecked(true);
    });
}

void BM_PrintGel(benchmark::State& state)
{
    fillSegments();
    printGel(state);
}

void BM_PrintGelWidest(benchmark::State& state)
{
    fillWidestSegments();
    printGel(state);
}

// The texts of the ordinary results, laid out beforehand as the gel table lays them out,
// each drawn whole where it stands.
void BM_PrintGelBaseline(benchmark::State& state)
{
    fillSegments();
    const auto str = [](float v) { return QString::number(v); };
    std::vector<QString> headings{geltable::ShortHeading(0, false)};
    for (int k = 1; k <= geltable::kResults; ++k)
        headings.push_back(geltable::ShortHeading(k, false));
    std::vector<std::vector<QString>> rows;
    for (int i = 1; i <= kSegments; ++i) {
        const geltable::Row r = geltable::SegmentRow(i, str, 0);
        // Cut to the name and the kResults figures, so each row has as many cells as there are
        // headings.
        rows.emplace_back(r.begin(), r.begin() + geltable::kResults + 1);
    }
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        setUpPrinter(printer);
        const printout::PagePoints page = printout::SurfacePoints(printer);
        state.PauseTiming();
        // The layout needs the page size, known only once the printer exists, so it is made inside
        // the loop with the clock stopped. GelJob gets a copy of the rows, which leaves the
        // prepared ones whole for the next pass.
        const printout::Job job = printout::GelJob(page.W, page.H, QString(), headings, std::vector(rows));
        state.ResumeTiming();
        QPainter p(&printer);
        p.scale(printer.logicalDpiX() / 72.0, printer.logicalDpiY() / 72.0);
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(job.textSize);
        p.setFont(font);
        for (size_t n = 0; n < job.pages.size(); ++n) {
            // A printer begins on its first page, so a new one is asked for only from the second
            // on.
            if (n > 0)
                printer.newPage();
            for (const printout::Text& t : job.pages[n])
                p.drawText(t.x, t.y, t.text);
        }
    }
}

// A list model that holds texts, as the view's rows would with every cell written out.
class TextRows : public QAbstractTableModel {
public:
    void setRows(std::vector<geltable::Row>&& rows)
    {
        // The reset pair tells the attached view to drop what it knew of the old rows; swapping
        // them without it would leave the view with a stale row count.
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
    }
    int rowCount(const QModelIndex& = {}) const override { return static_cast<int>(rows_.size()); }
    int columnCount(const QModelIndex& = {}) const override { return geltable::kColumns; }
    QVariant data(const QModelIndex& i, int role) const override
    {
        // The index is not checked, so callers must stay within rowCount and columnCount. Roles
        // other than display get an empty QVariant.
        return role == Qt::DisplayRole ? QVariant(rows_[static_cast<size_t>(i.row())][static_cast<size_t>(i.column())])
                                       : QVariant();
    }

private:
    std::vector<geltable::Row> rows_;
};

// The same list filled cell by cell with texts written beforehand.
void BM_ViewGelBaseline(benchmark::State& state)
{
    fillSegments();
    std::vector<geltable::Row> prepared;
    for (int i = 1; i <= kSegments; ++i)
        prepared.push_back(geltable::SegmentRow(i, [](float v) { return QString::number(v); }, 0));
    for (auto _ : state) {
        state.PauseTiming();
        formSave* f = formSave::instance();
        f->PanelViewGel()->show();
        auto* model = new TextRows;
        // A view does not take ownership of its model, so the window is made the parent and
        // deletes it at the end of the pass.
        model->setParent(f);
        f->DataGridViewGel()->setModel(model);
        state.ResumeTiming();
        // The copying is timed on purpose, standing for filling the list cell by cell; the texts
        // themselves were written before the loop.
        std::vector<geltable::Row> rows(prepared.size());
        for (size_t r = 0; r < prepared.size(); ++r)
            for (int c = 0; c < geltable::kColumns; ++c)
                rows[r][static_cast<size_t>(c)] = prepared[r][static_cast<size_t>(c)];
        model->setRows(std::move(rows));
        state.PauseTiming();
        delete f;
        state.ResumeTiming();
    }
}

} // namespace

// Three passes are fixed for both, as each one prints 100000 rows over many pages.
BENCHMARK(BM_PrintXY)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PrintXYBaseline)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PrintGel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintGelWidest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintGelBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewGel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewGelBaseline)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QtBench bench(argc, argv);
    return bench.run();
}
