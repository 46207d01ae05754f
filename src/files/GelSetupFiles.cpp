// The gel setup files: box positions and intensity calibration.
#include "files/GelSetupFiles.h"

#include <QByteArrayView>
#include <QFile>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <exception>
#include <sys/mman.h>
#include <system_error>
#include <thread>

#include "common/CharacterEnds.h"
#include "common/NumericText.h"

namespace gelsetup {

namespace {

const QByteArray kPositionsBegin(kPositionsBeginLine);
const QByteArray kPositionsEnd(kPositionsEndLine);
const QByteArray kCalibrationBegin = QByteArrayLiteral("INTENSITY CALIBRATION INFO BEGIN");
const QByteArray kCalibrationEnd = QByteArrayLiteral("INTENSITY CALIBRATION INFO INFO END");

// No number these files need is anywhere near this long; a longer line is no number,
// and is refused without being converted.
constexpr qsizetype kLongestNumber = 255;

// What a label line's bytes alone tell of its length. UTF-8 gives at least one UTF-16 unit
// for every three bytes (a character outside the basic plane two for four) and never more
// units than bytes, so a line over three bytes a unit is too long unconverted, one of no more
// bytes than a label's units fits, and one between is known only once converted.
enum class LabelBytes { Fit, TooMany, Undecided };

LabelBytes judgeLabel(QByteArrayView line)
{
    if (line.size() <= modGel::kSegNameMaxLength)
        return LabelBytes::Fit;
    if (line.size() > 3 * modGel::kSegNameMaxLength)
        return LabelBytes::TooMany;
    return LabelBytes::Undecided;
}

bool labelFits(QByteArrayView line)
{
    const LabelBytes b = judgeLabel(line);
    return b == LabelBytes::Fit || (b == LabelBytes::Undecided && QString::fromUtf8(line).size() <= modGel::kSegNameMaxLength);
}

// Below this many label bytes one core converts them all sooner than helpers could start.
constexpr qint64 kBytesToShare = 4 * 1024 * 1024;
constexpr unsigned kMostConverters = 8;

// The labels converted. Converting is most of the work of reading a file of long labels and
// goes at the pace of one core, so a large share is spread over several threads, each taking
// the next label not yet taken; where no thread can be started this one converts them all.
// A conversion reserves a unit for each byte; the label keeps a copy of its own length, and
// the reserve, freed at once, serves the thread's next label rather than being mapped from
// the system and returned for each one (which holds every other thread's page faults up).
// A failure in any thread, or memory lacking to start one, stops them all from taking more
// labels and, once every thread has ended, is thrown from here, as it would be had this
// thread met it alone: the file is refused as any failure of memory while reading is.
std::vector<QString> convertLabels(const std::vector<QByteArrayView>& labels)
{
    std::vector<QString> names(labels.size());
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    std::exception_ptr failure;  // written by the first thread to fail, read once all have ended
    auto fail = [&] {
        if (!failed.exchange(true))
            failure = std::current_exception();
        next.store(labels.size(), std::memory_order_relaxed);
    };
    auto convert = [&]() noexcept {
        try {
            for (size_t i; (i = next.fetch_add(1, std::memory_order_relaxed)) < labels.size();) {
                const QString converted = QString::fromUtf8(labels[i]);
                names[i] = converted.capacity() > converted.size() ? QString(converted.constData(), converted.size())
                                                                   : converted;
            }
        } catch (...) {
            fail();
        }
    };
    qint64 bytes = 0;
    for (const QByteArrayView& l : labels)
        bytes += l.size();
    // The machine is asked for its cores only when there is enough to share.
    qint64 threads = std::min(qint64(kMostConverters), bytes / kBytesToShare + 1);
    if (threads > 1)
        threads = std::min<qint64>(threads, std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::thread> helpers;
    try {
        helpers.reserve(size_t(threads - 1));
        for (qint64 k = 1; k < threads; ++k) {
            try {
                helpers.emplace_back(convert);
            } catch (const std::system_error&) {
                break;  // no thread to be had: fewer hands
            }
        }
    } catch (...) {
        fail();
    }
    convert();
    for (std::thread& t : helpers)
        t.join();
    if (failure)
        std::rethrow_exception(failure);
    return names;
}

// The lines of a text one at a time, whatever its line ends ("\n", "\r\n" or "\r"), so a
// reader takes only the lines its format holds and never splits the rest.
class LineCursor {
public:
    explicit LineCursor(const QByteArray& bytes) : m_at(bytes.constData()), m_end(m_at + bytes.size()) {}
    // The next line, or false past the end (a text ending in a line break has no empty line after it).
    bool next(QByteArrayView& line)
    {
        if (m_done)
            return false;
        const char* start = m_at;
        m_at = lineEnd();
        line = QByteArrayView(start, m_at - start);
        if (m_at == m_end) {
            m_done = true;
            if (start == m_end && m_number > 0)
                return false;
        } else {
            if (*m_at == '\r' && m_at + 1 != m_end && m_at[1] == '\n')
                ++m_at;
            ++m_at;
        }
        ++m_number;
        return true;
    }
    int number() const { return m_number; }

private:
    // The first line break at or after m_at. Each byte is searched once for each kind, and
    // only up to the next line feed, so a reader that stops early touches no more of the text.
    const char* lineEnd()
    {
        auto find = [this](char c, const char* end) {
            const void* p = std::memchr(m_at, c, size_t(end - m_at));
            return p ? static_cast<const char*>(p) : end;
        };
        if (!m_newline || m_newline < m_at)
            m_newline = find('\n', m_end);
        if (!m_return || m_return < m_at)
            m_return = find('\r', m_newline);  // at m_newline: none before it
        return std::min(m_newline, m_return);
    }

    const char* m_at;
    const char* m_end;
    const char* m_newline = nullptr;
    const char* m_return = nullptr;
    int m_number = 0;
    bool m_done = false;
};

// A whole number line: numeric, rounded as myCInt rounds (halves away from zero), and
// within the 32-bit range; beyond it the line is refused rather than read as 0.
bool readInt(QByteArrayView line, int& out)
{
    if (line.size() > kLongestNumber)
        return false;
    double d = 0;
    if (!numeric::ReadWide(QString::fromUtf8(line), d))
        return false;
    const double r = std::round(d);
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        return false;
    out = static_cast<int>(r);
    return true;
}

bool readSingle(QByteArrayView line, float& out)
{
    if (line.size() > kLongestNumber)
        return false;
    const numeric::Reading r = numeric::Read(QString::fromUtf8(line));
    out = r.value;
    return r.kind == numeric::Kind::Number && std::isfinite(out);
}

// True exactly when the line in upper case is "TRUE": four characters, of at most four
// bytes each, so a longer line is never converted.
bool readFlag(QByteArrayView line)
{
    return line.size() <= 16 && QString::fromUtf8(line).toUpper() == QLatin1String("TRUE");
}

void addLine(QString& out, const QString& line)
{
    out += line;
    out += QLatin1Char('\n');
}

bool refuse(Refusal* refusal, int line)
{
    if (refusal)
        refusal->line = line;
    return false;
}

// Asks for the range in large pages where the system has them: one fault for each 2 MiB
// rather than for each 4 KiB, which on some machines costs more than the copying. A hint,
// harmless where it is not taken.
void adviseLargePages(char* begin, qint64 bytes)
{
    constexpr std::uintptr_t kLarge = 2 * 1024 * 1024;
    const std::uintptr_t from = (reinterpret_cast<std::uintptr_t>(begin) + kLarge - 1) & ~(kLarge - 1);
    const std::uintptr_t to = (reinterpret_cast<std::uintptr_t>(begin) + std::uintptr_t(bytes)) & ~(kLarge - 1);
    if (from < to)
        ::madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
}

// Runs reader over file: the head first, then, unless a line the head holds whole
// refuses it, the whole file. Lines are what the readers judge, and the head's whole lines
// are those of the whole file, so a refusal there stands for the whole.
// A file larger than limit is refused once the head has been judged, the rest unread.
template <class Reader>
auto readFile(QFile& file, qint64 limit, Refusal* refusal, const Reader& reader)
    -> decltype(reader(QByteArray(), refusal))
{
    QByteArray bytes(kHeadBytes, Qt::Uninitialized);
    qint64 size = std::max<qint64>(file.read(bytes.data(), kHeadBytes), 0);
    if (size == kHeadBytes) {
        // Up to the last line break; with none the head is part of a first line longer than
        // any begin line, and judged as it is.
        const qsizetype lastBreak = std::max(bytes.lastIndexOf('\n', size - 1), bytes.lastIndexOf('\r', size - 1));
        const qsizetype lines = lastBreak >= 0 ? lastBreak + 1 : size;
        Refusal atHead;
        if (!reader(QByteArray::fromRawData(bytes.constData(), lines), &atHead) && atHead.line > 0) {
            refuse(refusal, atHead.line);
            return std::nullopt;
        }
        // The size of the open file itself.
        const qint64 known = file.size();
        if (known > limit) {
            refuse(refusal, 0);
            return std::nullopt;
        }
        // Room for the file as it stands and a byte more, so a small file costs a small
        // buffer (and no mapping of all a reader takes). A file that filled it grew after
        // its size was read, and gets room for all a reader takes and a byte more, past
        // which the reader refuses it.
        for (const qint64 room : {std::max(known, size) + 1, limit + 1}) {
            if (room <= bytes.size())
                continue;
            QByteArray larger(room, Qt::Uninitialized);
            std::memcpy(larger.data(), bytes.constData(), size_t(size));
            bytes = std::move(larger);
            adviseLargePages(bytes.data() + size, bytes.size() - size);
            size += std::max<qint64>(file.read(bytes.data() + size, bytes.size() - size), 0);
            if (size < bytes.size())
                break;
        }
    }
    bytes.truncate(size);
    return reader(bytes, refusal);
}

} // namespace

std::optional<std::vector<Box>> LoadPositions(QFile& file, ImageSize image, Refusal* refusal)
{
    return readFile(file, kMaxPositionsBytes, refusal,
                    [image](const QByteArray& bytes, Refusal* r) { return ReadPositions(bytes, image, r); });
}

std::optional<Calibration> LoadCalibration(QFile& file, Refusal* refusal)
{
    return readFile(file, kMaxCalibrationBytes, refusal, ReadCalibration);
}

std::vector<Box> CurrentBoxes()
{
    using namespace modGel;
    std::vector<Box> boxes;
    const int n = std::clamp(iGelNum, 0, kMaxBoxes);
    for (int i = 1; i <= n; ++i)
        boxes.push_back({bSegName[i], cSegName[i], iGelBoxLeft[i], iGelBoxRight[i], iGelBoxTop[i],
                         iGelBoxBottom[i], iGelBoxCloneColumn[i], iGelBoxCloneRow[i]});
    return boxes;
}

void StoreBoxes(const std::vector<Box>& boxes)
{
    using namespace modGel;
    const int n = std::min(static_cast<int>(boxes.size()), kMaxBoxes);
    for (int i = 1; i <= n; ++i) {
        const Box& b = boxes[static_cast<size_t>(i - 1)];
        bSegName[i] = b.named;
        cSegName[i] = b.name;
        iGelBoxLeft[i] = b.left;
        iGelBoxRight[i] = b.right;
        iGelBoxTop[i] = b.top;
        iGelBoxBottom[i] = b.bottom;
        iGelBoxCloneColumn[i] = b.cloneColumn;
        iGelBoxCloneRow[i] = b.cloneRow;
    }
    iGelNum = n;
}

QByteArray WritePositions(const std::vector<Box>& boxes)
{
    QString out;
    addLine(out, QString::fromLatin1(kPositionsBegin));
    // Whole numbers in full: through single precision an edge above 2^24 would come back changed.
    const size_t n = std::min(boxes.size(), size_t(kMaxBoxes));
    addLine(out, QString::number(n));
    for (size_t i = 0; i < n; ++i) {
        const Box& b = boxes[i];
        addLine(out, b.named ? QStringLiteral("True") : QStringLiteral("False"));
        // Never longer than a reader takes back.
        QString name = textcut::FitName(b.name, modGel::kSegNameMaxLength);
        name.replace(QLatin1Char('\r'), QLatin1Char(' '));
        name.replace(QLatin1Char('\n'), QLatin1Char(' '));
        addLine(out, name);
        for (int v : {b.left, b.right, b.top, b.bottom, b.cloneColumn, b.cloneRow})
            addLine(out, QString::number(v));
    }
    addLine(out, QString::fromLatin1(kPositionsEnd));
    return out.toUtf8();
}

std::optional<std::vector<Box>> ReadPositions(const QByteArray& bytes, ImageSize image, Refusal* refusal)
{
    if (bytes.size() > kMaxPositionsBytes) {
        refuse(refusal, 0);
        return std::nullopt;
    }
    LineCursor lines(bytes);
    QByteArrayView line;
    if (!lines.next(line) || line != kPositionsBegin) {
        refuse(refusal, 1);
        return std::nullopt;
    }
    int n = 0;
    if (!lines.next(line)) {
        refuse(refusal, 0);
        return std::nullopt;
    }
    if (!readInt(line, n) || n < 0 || n > kMaxBoxes) {
        refuse(refusal, 2);
        return std::nullopt;
    }
    // Numbers and flags first; the labels, which may be long, only once all is well.
    std::vector<Box> boxes(static_cast<size_t>(n));
    std::vector<QByteArrayView> labels(static_cast<size_t>(n));
    std::vector<int> labelLines(static_cast<size_t>(n));
    // The file refused at line, or at the line of an earlier label that turns out too long
    // once converted: the first fault is the one named.
    auto refuseAt = [&](int at, size_t labelsRead) {
        for (size_t k = 0; k < labelsRead; ++k) {
            if (!labelFits(labels[k])) {
                at = labelLines[k];
                break;
            }
        }
        refuse(refusal, at);
        return std::nullopt;
    };
    const bool imageKnown = image.width > 0 && image.height > 0;
    for (size_t i = 0; i < boxes.size(); ++i) {
        Box& b = boxes[i];
        if (!lines.next(line))
            return refuseAt(0, i);
        b.named = readFlag(line);
        if (!lines.next(labels[i]))
            return refuseAt(0, i);
        labelLines[i] = lines.number();
        if (judgeLabel(labels[i]) == LabelBytes::TooMany)
            return refuseAt(lines.number(), i);
        int edgeLine[4] = {};
        int* const values[] = {&b.left, &b.right, &b.top, &b.bottom, &b.cloneColumn, &b.cloneRow};
        for (int k = 0; k < 6; ++k) {
            if (!lines.next(line))
                return refuseAt(0, i + 1);
            if (!readInt(line, *values[k]))
                return refuseAt(lines.number(), i + 1);
            if (k < 4)
                edgeLine[k] = lines.number();
        }
        // The first edge that puts the box where it cannot lie.
        const int bad = b.left < 0                                ? edgeLine[0]
                        : b.right < b.left                        ? edgeLine[1]
                        : b.top < 0                               ? edgeLine[2]
                        : b.bottom < b.top                        ? edgeLine[3]
                        : imageKnown && b.right > image.width     ? edgeLine[1]
                        : imageKnown && b.bottom > image.height   ? edgeLine[3]
                                                                  : 0;
        if (bad != 0)
            return refuseAt(bad, i + 1);
    }
    std::vector<QString> names = convertLabels(labels);
    for (size_t i = 0; i < boxes.size(); ++i) {
        if (names[i].size() > modGel::kSegNameMaxLength) {
            refuse(refusal, labelLines[i]);
            return std::nullopt;
        }
        boxes[i].name = std::move(names[i]);
    }
    return boxes;
}

QByteArray WriteCalibration(const Calibration& c, const ToText& str)
{
    QString out;
    addLine(out, QString::fromLatin1(kCalibrationBegin));
    addLine(out, str(c.a));
    addLine(out, str(c.b));
    addLine(out, str(c.c));
    addLine(out, QString::fromLatin1(kCalibrationEnd));
    return out.toUtf8();
}

QString UnwritableCoefficient(const Calibration& c)
{
    if (!std::isfinite(c.a))
        return QStringLiteral("A");
    if (!std::isfinite(c.b))
        return QStringLiteral("B");
    if (!std::isfinite(c.c))
        return QStringLiteral("C");
    return {};
}

std::optional<Calibration> ReadCalibration(const QByteArray& bytes, Refusal* refusal)
{
    if (bytes.size() > kMaxCalibrationBytes) {
        refuse(refusal, 0);
        return std::nullopt;
    }
    LineCursor lines(bytes);
    QByteArrayView line;
    if (!lines.next(line) || line != kCalibrationBegin) {
        refuse(refusal, 1);
        return std::nullopt;
    }
    Calibration c;
    for (float* v : {&c.a, &c.b, &c.c}) {
        if (!lines.next(line)) {
            refuse(refusal, 0);
            return std::nullopt;
        }
        if (!readSingle(line, *v)) {
            refuse(refusal, lines.number());
            return std::nullopt;
        }
    }
    return c;
}

} // namespace gelsetup
