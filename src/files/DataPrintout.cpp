// Printed tables: page layout and drawing.
#include "files/DataPrintout.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "common/CharacterEnds.h"
#include "widgets/TextFit.h"

namespace printout {

namespace {

int round(double v) { return static_cast<int>(std::lround(v)); }

// Rows run down the page; a row that finds the last baseline passed starts a new page, so
// a table that just fills its last page ends there.
class Pager {
public:
    Pager(Job& job, int H, int textSize) : job_(job), top_(round(0.05 * H)), limit_(round(0.95 * H))
    {
        job_.textSize = textSize;
        lh_ = round(1.2 * textSize);
        y_ = top_;
        job_.pages.emplace_back();
    }
    int y() const { return y_; }
    void add(int x, int right, QString text, bool underline, bool figure = false)
    {
        job_.pages.back().push_back({x, y_, right, std::move(text), underline, figure});
    }
    void advance(int lines) { y_ += lines * lh_; }
    void beginRow()
    {
        if (y_ > limit_) {
            job_.pages.emplace_back();
            y_ = top_;
        }
    }

private:
    Job& job_;
    int top_, limit_, lh_ = 0, y_ = 0;
};

// How far a printed text reaches, in the units the table is laid out in: its ink or its
// pen's advance, whichever goes further (an underline runs the advance). Most texts of a
// table are short figures far from their column's end: a sum of their characters' own
// advances, kept once for the font, proves that without laying them out, so only a text
// near its column's end is laid out, and a long one only about as far as its column.
class Reach {
public:
    Reach(const QFont& font, QPaintDevice* device) : fm_(font, device)
    {
        const qreal em = font.pixelSize() > 0 ? font.pixelSize() : fm_.height();
        qreal ink = 0;
        for (int i = 0; i < kAscii; ++i) {
            const QChar c(char16_t(0x20 + i));
            advance_[i] = fm_.horizontalAdvance(c);
            ink = std::max(ink, fm_.boundingRect(c).right() - advance_[i]);
        }
        // Kerning may widen a pair a little (rarely; most pairs it narrows).
        pair_ = kPairSlack * em;
        overhang_ = ink;
    }

    // The width of a blank at the table's size: the least a text leaves before the next column.
    qreal blank() const { return advance_[0]; }

    // How far text reaches, measured only as far as telling it against width needs: no more
    // than width when it stays within (then perhaps a bound, not its reach), its reach when it
    // goes further. A text of printable ASCII is proved within by the sum of its characters'
    // advances, a kerning allowance for each pair and the ink that may hang past the last
    // advance, without a layout; near width, by its advance alone, one layout; only past that
    // is its ink laid out too.
    qreal measure(const QString& text, qreal width) const
    {
        qreal sum = overhang_ - pair_;
        bool ascii = true;
        for (const QChar c : text) {
            const unsigned u = unsigned(c.unicode()) - 0x20u;
            if (u >= unsigned(kAscii)) {
                ascii = false;
                break;
            }
            sum += advance_[u] + pair_;
        }
        if (ascii && sum <= width)
            return sum;
        if (text.isEmpty())
            return 0;
        const qreal advance = fm_.horizontalAdvance(text);
        if (ascii && advance + overhang_ <= width)
            return advance + overhang_;
        return std::max(fm_.boundingRect(text).right(), advance);
    }

    // The longest start of text, ending between whole characters, that reaches no further than
    // width, each candidate measured as itself (a start of a right-to-left or mixed text lays
    // out on its own). wholeTooWide: the whole text is known to reach further. No start longer
    // than kLongest is laid out: so many characters within a column are mostly of no width
    // (marks), and one character that long (a letter under thousands of marks) is cut before.
    qsizetype fittingStart(const QString& text, qreal width, bool wholeTooWide) const
    {
        const qsizetype size = text.size();
        qsizetype fits = 0, over = size;
        if (!wholeTooWide) {
            // A start reaching past width, found by growing a guess: a long text is laid
            // out about as far as its column, never whole.
            const qreal average = std::max<qreal>(1, fm_.averageCharWidth());
            qsizetype n = qsizetype(std::min<qreal>(qreal(size), width / average + 16));
            for (;;) {
                n = std::min(size, textcut::ForwardToCharacterEnd(text, n));
                if (n > kLongest || measure(text.left(n), width) > width) {
                    over = n;
                    break;
                }
                fits = n;
                if (n == size)
                    return size;
                n = std::min(size, 2 * n);
            }
        }
        // Halving between a start that fits and one that does not, on character ends.
        for (;;) {
            qsizetype mid = textcut::BackToCharacterEnd(text, fits + (over - fits) / 2);
            if (mid <= fits)
                mid = textcut::ForwardToCharacterEnd(text, fits + 1);
            if (mid >= over)
                return fits;
            if (mid <= kLongest && measure(text.left(mid), width) <= width)
                fits = mid;
            else
                over = mid;
        }
    }

private:
    static constexpr int kAscii = 0x7f - 0x20;
    static constexpr qreal kPairSlack = 0.1;  // of an em
    static constexpr qsizetype kLongest = 8 * textfit::kWholeChars;
    QFontMetricsF fm_;
    qreal advance_[kAscii] = {};
    qreal pair_ = 0, overhang_ = 0;
};

// Draws t in width from its start: whole where it fits; a figure that does not, whole in the
// size that fits (the painter scaled for it alone, about the start of its baseline); any other
// text as its longest start that fits, unclipped, so no part of a glyph is left.
void drawWithin(QPainter& p, const Reach& reach, const Text& t, qreal width)
{
    // A long name is never measured whole: it is cut, or found to fit, as its starts are measured.
    const bool measureWhole = t.figure || t.text.size() <= textfit::kWholeChars;
    const qreal whole = measureWhole ? reach.measure(t.text, width) : 0;
    if (measureWhole && whole <= width) {
        p.drawText(t.x, t.y, t.text);
        return;
    }
    if (t.figure) {
        const qreal scale = width / whole;
        const QTransform table = p.worldTransform();
        p.setWorldTransform(QTransform(scale, 0, 0, scale, t.x, t.y) * table);
        p.drawText(QPointF(0, 0), t.text);
        p.setWorldTransform(table);
        return;
    }
    const qsizetype n = reach.fittingStart(t.text, width, measureWhole);
    if (n > 0)
        p.drawText(t.x, t.y, t.text.left(n));
}

} // namespace

QString NameStart(const QString& name, qsizetype length)
{
    if (name.size() <= length)
        return name;
    return name.left(textcut::BackToCharacterEnd(name, length));
}

int GelTextSize(int columns)
{
    if (columns <= 5)
        return 10;
    if (columns <= 7)
        return 9;
    if (columns <= 9)
        return 8;
    return 7;
}

Job XYJob(int W, int H, const QString& head1, const QString& head2, std::vector<std::pair<QString, QString>>&& rows)
{
    Job job;
    Pager pager(job, H, 10);
    const int x1 = round(0.05 * W), x2 = round(0.2 * W);
    pager.add(x1, x2, head1, true);
    pager.add(x2, W, head2, true);
    pager.advance(1);
    for (auto& [a, b] : rows) {
        pager.beginRow();
        pager.add(x1, x2, std::move(a), false, true);
        pager.add(x2, W, std::move(b), false, true);
        pager.advance(1);
    }
    return job;
}

Job GelJob(int W, int H, const QString& sequence, const std::vector<QString>& headings,
           std::vector<std::vector<QString>>&& rows)
{
    Job job;
    const int n = static_cast<int>(headings.size()) - 1;
    Pager pager(job, H, GelTextSize(n));
    const int x0 = round(0.02 * W), cw = round(static_cast<double>(W) / (n + 2));
    if (!sequence.isEmpty()) {
        pager.add(x0, W, QStringLiteral("Sequence: ") + sequence, true);
        pager.advance(2);
    }
    // Column k starts at x0 + k cw and ends where the next one starts; the last at the page's edge.
    auto left = [&](size_t k) { return x0 + static_cast<int>(k) * cw; };
    auto right = [&](size_t k) { return static_cast<int>(k) < n ? std::min(left(k + 1), W) : W; };
    for (size_t k = 0; k < headings.size(); ++k)
        pager.add(left(k), right(k), headings[k], true);
    pager.advance(1);
    for (auto& row : rows) {
        pager.beginRow();
        for (size_t k = 0; k < row.size(); ++k)
            pager.add(left(k), right(k), std::move(row[k]), false, k > 0);
        pager.advance(1);
    }
    return job;
}

PagePoints SurfacePoints(const QPagedPaintDevice& device)
{
    return {round(device.width() * 72.0 / device.logicalDpiX()), round(device.height() * 72.0 / device.logicalDpiY())};
}

void Paint(QPagedPaintDevice& device, const Job& job)
{
    QPainter p(&device);
    // One unit a point, whatever the printer's resolution.
    p.scale(device.logicalDpiX() / 72.0, device.logicalDpiY() / 72.0);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(job.textSize);
    font.setBold(false);
    font.setUnderline(true);
    p.setFont(font);
    p.setPen(Qt::black);
    const Reach reach(font, &device);
    bool underline = true;
    for (size_t page = 0; page < job.pages.size(); ++page) {
        if (page > 0)
            device.newPage();
        for (const Text& t : job.pages[page]) {
            if (t.underline != underline) {
                underline = t.underline;
                font.setUnderline(underline);
                p.setFont(font);
            }
            // A blank before the column's end keeps a text from reading on into the next
            // column's (a name as wide as its column, a long sequence line).
            const qreal width = t.right - t.x - reach.blank();
            if (width > 0)
                drawWithin(p, reach, t, width);
        }
    }
}

} // namespace printout
