// Point data files and the (x,y) list on 100000 points, each beside a plain baseline:
// loading against readAll + split + strtod, saving against QTextStream writing the same
// texts, the view list and the paste against formatting or parsing the values once; the
// settings saved where they stand against writing and storing their bytes; the largest gel
// position files against a plain read of them, and gel files refused.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "BenchMain.h"
#include "ResidentMemory.h"

#include "common/CheckedConversions.h"
#include "common/SettingsFile.h"
#include "common/UiSeam.h"
#include "common/WholeFile.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modMenuVariables.h"
#include "common/modXY.h"
#include "files/GelSetupFiles.h"
#include "files/PointDataFormat.h"
#include "files/formSave.h"

namespace {

constexpr int kN = 100000;

// Clipboard only; any dialog would be a fault of the benchmark.
class ClipboardOnly : public ui::Responder {
public:
    QString text;
    int message(const QString&, int, const QString&) override { std::abort(); }
    void modal(QWidget*) override { std::abort(); }
    QString openFile(const QString&, const QString&, const QString&) override { std::abort(); }
    QString saveFile(const QString&, const QString&, const QString&) override { std::abort(); }
    QString folder(const QString&, const QString&) override { std::abort(); }
    QString clipboardText() override { return text; }
    void setClipboardText(const QString& t) override { text = t; }
    QImage clipboardImage() override { return {}; }
    void setClipboardImage(const QImage&) override {}
    bool print(const QString&, const std::function<void(QPagedPaintDevice&)>&, QString*) override { return false; }
};

struct Data {
    std::vector<float> x, y;
    Data()
    {
        quint32 seed = 11;
        for (int i = 0; i < kN; ++i) {
            seed = seed * 1664525u + 1013904223u;
            x.push_back(i * 0.37f);
            y.push_back(static_cast<float>(seed % 1000000) / 997.0f - 300.0f);
        }
    }
};
const Data& data()
{
    static const Data d;
    return d;
}

QTemporaryDir& tempDir()
{
    static QTemporaryDir d;
    return d;
}

QString fileWith(const char* name, QChar sep)
{
    const QString p = tempDir().filePath(QString::fromLatin1(name));
    if (!QFile::exists(p))
        wholefile::Write(p, pointdata::WriteDelimited(data().x, data().y, sep));
    return p;
}

void loadFile(benchmark::State& state, const QString& path)
{
    for (auto _ : state) {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        const pointdata::ReadResult r = pointdata::ReadPointData(f.readAll(), 0, "P");
        if (!r.ok || r.x.size() != kN)
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(r.x.data());
    }
}

void baselineLoad(benchmark::State& state, const QString& path, char sep)
{
    for (auto _ : state) {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        const QByteArray all = f.readAll();
        std::vector<float> x, y;
        for (const QByteArray& line : all.split('\n')) {
            const qsizetype s = line.indexOf(sep);
            if (s < 0)
                continue;
            x.push_back(static_cast<float>(std::strtod(line.left(s).constData(), nullptr)));
            y.push_back(static_cast<float>(std::strtod(line.mid(s + 1).constData(), nullptr)));
        }
        benchmark::DoNotOptimize(x.data());
    }
}

void BM_LoadTxt(benchmark::State& s) { loadFile(s, fileWith("d.txt", QChar(9))); }
void BM_LoadTxtBaseline(benchmark::State& s) { baselineLoad(s, fileWith("d.txt", QChar(9)), '\t'); }
void BM_LoadCsv(benchmark::State& s) { loadFile(s, fileWith("d.csv", QLatin1Char(','))); }
void BM_LoadCsvBaseline(benchmark::State& s) { baselineLoad(s, fileWith("d.csv", QLatin1Char(',')), ','); }

void BM_SaveTxt(benchmark::State& state)
{
    const QString p = tempDir().filePath("s.txt");
    for (auto _ : state)
        wholefile::Write(p, pointdata::WriteDelimited(data().x, data().y, QChar(9)));
}

void BM_SaveTxtBaseline(benchmark::State& state)
{
    const QString p = tempDir().filePath("b.txt");
    for (auto _ : state) {
        QFile f(p);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        QTextStream out(&f);
        for (int i = 0; i < kN; ++i)
            out << pointdata::NumberText(data().x[i]) << '\t' << pointdata::NumberText(data().y[i]) << '\n';
    }
}

// ---- a shared installation's settings saved where they stand (the folder takes no new file),
// at the size they had, as a copy quitting without a change saves them.

// The settings file in a folder that takes no new file from the benchmark while this lives: as
// root the process takes a plain user's rights meanwhile, since root may write into any folder.
class SharedSettings {
public:
    SharedSettings()
    {
        const QString folder = tempDir().filePath(QStringLiteral("shared"));
        path = folder + QStringLiteral("/Settings");
        folder_ = QFile::encodeName(folder);
        text = Settings::SettingsFileText();
        QFile f(path);
        ok = (QFileInfo::exists(folder) || QDir().mkdir(folder)) && f.open(QIODevice::WriteOnly | QIODevice::Truncate)
            && f.write(text) == text.size() && f.flush() && ::chmod(QFile::encodeName(path).constData(), 0666) == 0
            && ::chmod(QFile::encodeName(tempDir().path()).constData(), 0755) == 0
            && ::chmod(folder_.constData(), 0555) == 0;
        f.close();
        if (ok && ::geteuid() == 0) {
            dropped_ = true;
            ok = ::setresgid(65534, 65534, 0) == 0 && ::setresuid(65534, 65534, 0) == 0;
        }
        struct stat st {};
        ok = ok && ::stat(QFile::encodeName(path).constData(), &st) == 0;
        inode = st.st_ino;
    }
    ~SharedSettings()
    {
        if (dropped_ && (::setresuid(0, 0, 0) != 0 || ::setresgid(0, 0, 0) != 0))
            std::abort();  // the benchmarks after this one would run without their rights
        ::chmod(folder_.constData(), 0755);
    }
    SharedSettings(const SharedSettings&) = delete;
    SharedSettings& operator=(const SharedSettings&) = delete;

    // Whether the file is still the one written where it stands, holding text.
    bool keptInPlace() const
    {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 && st.st_ino == inode
            && st.st_size == text.size();
    }

    QString path;
    QByteArray text;
    ino_t inode = 0;
    bool ok = false;

private:
    QByteArray folder_;
    bool dropped_ = false;
};

void BM_SaveSettingsInPlace(benchmark::State& state)
{
    SharedSettings shared;
    if (!shared.ok)
        state.SkipWithError("no shared installation could be made");
    for (auto _ : state)
        if (!wholefile::Write(shared.path, shared.text))
            state.SkipWithError("the settings were not saved");
    if (!shared.keptInPlace())
        state.SkipWithError("the settings were not saved where they stand");
}

// The least a save where the file stands does: its bytes written over it and stored.
void BM_SaveSettingsInPlaceBaseline(benchmark::State& state)
{
    SharedSettings shared;
    if (!shared.ok)
        state.SkipWithError("no shared installation could be made");
    const QByteArray native = QFile::encodeName(shared.path);
    for (auto _ : state) {
        const int fd = ::open(native.constData(), O_WRONLY | O_CLOEXEC);
        if (fd < 0 || ::pwrite(fd, shared.text.constData(), size_t(shared.text.size()), 0) != shared.text.size()
            || ::fsync(fd) != 0)
            state.SkipWithError("the settings bytes were not stored");
        if (fd >= 0)
            ::close(fd);
    }
}

void fillDataSet()
{
    modXY::iXYNum = kN;
    for (int i = 0; i < kN; ++i) {
        modXY::sXTT[i + 1] = data().x[static_cast<size_t>(i)];
        modXY::sYTT[i + 1] = data().y[static_cast<size_t>(i)];
    }
}

void BM_ViewList(benchmark::State& state)
{
    fillDataSet();
    modGeneral::cDataType = QStringLiteral("XY");
    modMenuVariables::cSavePage = QStringLiteral("ViewXY");
    for (auto _ : state) {
        state.PauseTiming();
        formSave* f = formSave::instance();
        state.ResumeTiming();
        f->ShowViewXY();
        state.PauseTiming();
        delete f;
        state.ResumeTiming();
    }
}

void BM_ViewListBaseline(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<QString> cells;
        cells.reserve(2 * kN);
        for (int i = 0; i < kN; ++i) {
            cells.push_back(conv::myCStr(data().x[static_cast<size_t>(i)], "b", nullptr));
            cells.push_back(conv::myCStr(data().y[static_cast<size_t>(i)], "b", nullptr));
        }
        benchmark::DoNotOptimize(cells.data());
    }
}

QString clipText()
{
    return QString::fromLatin1(pointdata::WriteDelimited(data().x, data().y, QChar(9)));
}

void BM_Paste(benchmark::State& state)
{
    ClipboardOnly clip;
    clip.text = clipText();
    ui::setResponder(&clip);
    modMenuVariables::cSavePage = QStringLiteral("PasteXY");
    for (auto _ : state) {
        state.PauseTiming();
        formSave* f = formSave::instance();
        f->ShowPasteXY();
        state.ResumeTiming();
        f->PasteXYData();  // split and check
        f->PasteXYData();  // accept
        state.PauseTiming();
        if (modXY::iXYNum != kN)
            state.SkipWithError("paste failed");
        delete f;
        state.ResumeTiming();
    }
    ui::setResponder(nullptr);
}

void BM_PasteBaseline(benchmark::State& state)
{
    const QString text = clipText();
    for (auto _ : state) {
        std::vector<float> x, y;
        x.reserve(kN);
        y.reserve(kN);
        for (const QStringView line : QStringView(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const qsizetype t = line.indexOf(QLatin1Char('\t'));
            x.push_back(conv::myCSng(line.left(t).toString(), "b", nullptr));
            y.push_back(conv::myCSng(line.mid(t + 1).toString(), "b", nullptr));
        }
        benchmark::DoNotOptimize(x.data());
    }
}

// ---- gel setup files: the largest position files the writer makes (2000 boxes copied of one
// name of 32767 characters of one, two or three bytes) against one plain read of their bytes,
// and files the readers refuse.

QString gelFile(const QString& name, const std::function<QByteArray()>& make)
{
    const QString p = tempDir().filePath(name);
    if (!QFile::exists(p))
        wholefile::Write(p, make());
    return p;
}

// The largest position file in characters of so many bytes, at the widest numbers a box
// read back may hold.
QString largestPositions(int bytes)
{
    return gelFile(QStringLiteral("largest%1.txt").arg(bytes), [bytes] {
        const QChar c = bytes == 1 ? QChar(u'x') : bytes == 2 ? QChar(0x3B1) : QChar(0x4E2D);
        const QString name(modGel::kSegNameMaxLength, c);
        std::vector<gelsetup::Box> boxes(gelsetup::kMaxBoxes);
        for (int i = 0; i < gelsetup::kMaxBoxes; ++i)
            boxes[size_t(i)] = {true, name, 1000000000 + i, 2000000000 + i, 1000000000, 2147483647,
                                -2147483647 - 1, -2147483647 - 1};
        return gelsetup::WritePositions(boxes);
    });
}

// One plain read of the whole file.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// As the load page reads it: the head, then the rest, then the boxes. The counters: the
// file's size, and how far above the bytes and the labels it holds (rssBeyondMB) the resident
// memory reached while it was read; a second copy of the text would show here.
void BM_GelPositionsLargest(benchmark::State& state)
{
    const QString path = largestPositions(int(state.range(0)));
    const qint64 size = QFileInfo(path).size();
    const bool measured = residentmemory::ResetPeak();
    const long before = residentmemory::StatusKB("VmRSS:");
    qint64 labelBytes = 0;
    for (auto _ : state) {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        const auto boxes = gelsetup::LoadPositions(f);
        if (!boxes || boxes->size() != size_t(gelsetup::kMaxBoxes)
            || boxes->back().name.size() != modGel::kSegNameMaxLength)
            state.SkipWithError("the largest position file was not read back");
        else
            labelBytes = qint64(boxes->size()) * boxes->back().name.size() * qint64(sizeof(QChar));
        benchmark::DoNotOptimize(boxes);
    }
    state.counters["fileMB"] = double(size) / 1e6;
    if (measured) {
        const double peak = double(residentmemory::StatusKB("VmHWM:") - before) * 1024;
        state.counters["rssPeakMB"] = peak / 1e6;
        state.counters["rssBeyondMB"] = (peak - double(size + labelBytes)) / 1e6;
    }
}

// The reader alone over the bytes in memory.
void BM_GelPositionsLargestInMemory(benchmark::State& state)
{
    const QByteArray bytes = readAll(largestPositions(int(state.range(0))));
    for (auto _ : state) {
        const auto boxes = gelsetup::ReadPositions(bytes);
        if (!boxes || boxes->size() != size_t(gelsetup::kMaxBoxes))
            state.SkipWithError("the largest position file was not read back");
        benchmark::DoNotOptimize(boxes);
    }
}

void BM_GelPositionsPlainRead(benchmark::State& state)
{
    const QString path = largestPositions(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(readAll(path));
}

// An ordinary position file, 20 boxes with short names, as the load page reads it, beside
// one plain read of its bytes.
QString twentyBoxes()
{
    return gelFile(QStringLiteral("twenty.txt"), [] {
        std::vector<gelsetup::Box> boxes;
        for (int i = 1; i <= 20; ++i)
            boxes.push_back({true, QStringLiteral("Lane %1").arg(i), 40 * i, 40 * i + 30, 20, 480, 0, i});
        return gelsetup::WritePositions(boxes);
    });
}
void BM_GelPositionsTwenty(benchmark::State& state)
{
    const QString path = twentyBoxes();
    for (auto _ : state) {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        const auto boxes = gelsetup::LoadPositions(f);
        if (!boxes || boxes->size() != 20)
            state.SkipWithError("the 20 boxes were not read back");
        benchmark::DoNotOptimize(boxes);
    }
}
void BM_GelPositionsTwentyPlainRead(benchmark::State& state)
{
    const QString path = twentyBoxes();
    for (auto _ : state)
        benchmark::DoNotOptimize(readAll(path));
}

// One byte more than the writer ever makes, its head a position file's: refused once the
// head is judged, the rest unread.
void BM_GelPositionsTooLarge(benchmark::State& state)
{
    const QString path = gelFile(QStringLiteral("toolarge.txt"), [] {
        QByteArray text = gelsetup::WritePositions({{true, QStringLiteral("A"), 1, 5, 1, 5, 0, 0}});
        return text + QByteArray(gelsetup::kMaxPositionsBytes + 1 - text.size(), '\n');
    });
    for (auto _ : state) {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        if (gelsetup::LoadPositions(f) || f.pos() > gelsetup::kHeadBytes)
            state.SkipWithError("a file larger than the writer makes was read");
    }
}

// Files of line breaks after the begin line, as large as each reader takes: refused at their
// second line. The counters say how much the refusals added to the resident memory:
// rssPeakMB at the most while they ran, rssGrowthMB still held after them.
void refusedBreaks(benchmark::State& state, const char* name, const QByteArray& begin, qint64 size, bool positions)
{
    const QString path = gelFile(QString::fromLatin1(name), [&] { return begin + QByteArray(size - begin.size(), '\n'); });
    if (!residentmemory::ResetPeak())
        state.SkipWithError("peak memory cannot be reset here");
    const long before = residentmemory::StatusKB("VmRSS:");
    for (auto _ : state) {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        const bool read = positions ? gelsetup::LoadPositions(f).has_value() : gelsetup::LoadCalibration(f).has_value();
        if (read)
            state.SkipWithError("a file of line breaks was taken");
    }
    state.counters["rssPeakMB"] = double(residentmemory::StatusKB("VmHWM:") - before) / 1024;
    state.counters["rssGrowthMB"] = double(residentmemory::StatusKB("VmRSS:") - before) / 1024;
}
void BM_GelPositionsRefusedBreaks(benchmark::State& s)
{
    refusedBreaks(s, "breaks.txt", "SEGMENT POSITION INFO BEGIN\n", gelsetup::kMaxPositionsBytes, true);
}
void BM_GelCalibrationRefusedBreaks(benchmark::State& s)
{
    refusedBreaks(s, "cbreaks.txt", "INTENSITY CALIBRATION INFO BEGIN\n", gelsetup::kMaxCalibrationBytes, false);
}

} // namespace

// The first load of the process also pays for settling in (allocator, page cache);
// a warm-up takes that charge so the pairs below compare like with like.
void BM_WarmUp(benchmark::State& s) { loadFile(s, fileWith("w.txt", QChar(9))); }
BENCHMARK(BM_WarmUp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadTxt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadTxtBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadCsv)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadCsvBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveTxt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveTxtBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveSettingsInPlace)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveSettingsInPlaceBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewListBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Paste)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PasteBaseline)->Unit(benchmark::kMillisecond);
// In characters of one, two and three bytes.
BENCHMARK(BM_GelPositionsLargest)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GelPositionsLargestInMemory)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GelPositionsPlainRead)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GelPositionsTwenty)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GelPositionsTwentyPlainRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GelPositionsTooLarge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GelPositionsRefusedBreaks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GelCalibrationRefusedBreaks)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QtBench bench(argc, argv);
    return bench.run();
}
