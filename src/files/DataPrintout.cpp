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
    void add(int x, int right, QString text, bool underline)
    {
        job_.pages.back().push_back({x, y_, right, std::move(text), underline});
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

// Whether a text may print past room: any long one, any laid out by rules of its whole line;
// a short one when its letters' boxes or its underline reach within a point of room.
bool mayReach(const QString& text, const QFontMetricsF& fm, qreal room)
{
    if (text.size() > textfit::kWholeChars || !textfit::PrefixDrawsAsWhole(text))
        return true;
    return std::max(fm.boundingRect(text).right(), fm.horizontalAdvance(text)) + 1 > room;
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
        pager.add(x1, x2, std::move(a), false);
        pager.add(x2, W, std::move(b), false);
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
            pager.add(left(k), right(k), std::move(row[k]), false);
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
    const QFontMetricsF fm(font, &device);
    const int H = SurfacePoints(device).H;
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
            // A text runs no further than its column: past it, it would print over the next
            // column's figures (a name as wide as its column, a long sequence line).
            const qreal room = t.right - t.x;
            if (room <= 0)
                continue;
            const bool clip = mayReach(t.text, fm, room);
            if (clip)
                p.setClipRect(QRectF(0, 0, t.right, H));
            else if (p.hasClipping())
                p.setClipping(false);
            // A text whose beginnings draw as it does goes to the printer only as far as its
            // column shows of it; any other (right to left, tabs) is laid out whole.
            const qsizetype n = clip && textfit::PrefixDrawsAsWhole(t.text) ? textfit::CoveringLength(t.text, fm, room)
                                                                             : t.text.size();
            p.drawText(t.x, t.y, n < t.text.size() ? t.text.left(n) : t.text);
        }
    }
}

} // namespace printout
