// The setup grid's cells: each text laid out only as far as it can show in its cell, at the
// place the whole text would put it.
#include "gel/GelSetupGridCells.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintEvent>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <climits>
#include <optional>
#include <vector>

#include "gel/formGel.h"
#include "widgets/Controls.h"
#include "widgets/TextFit.h"

namespace {

using Kept = SetupGridCells::Kept;

constexpr int kMargin = 3;
// What the cache keeps: this many texts, holding this many characters between them. A
// screen of cells takes a few hundred entries of a few dozen characters; the whole texts
// that some names need (below) count in full and are the first to go.
constexpr int kKeptEntries = 512;
constexpr qsizetype kKeptCharacters = qsizetype(1) << 20;
// The widest a size hint measures a text: more than any screen shows at once.
constexpr qreal kHintReach = 8192;
// The line width QStaticText lays plain text out on (the largest its fixed point holds).
constexpr qreal kLineWidth = INT_MAX / 256;

enum Cut { Left = 0, Right = 1, Centre = 2 };

// The placing the cells have always used: right, centred, else left.
int cutOf(Qt::Alignment a) { return (a & Qt::AlignRight) ? Right : (a & Qt::AlignHCenter) ? Centre : Left; }

QStaticText laidOut(const QString& text, const QFont& font, const QTextOption& option = QTextOption())
{
    QStaticText laid(text);
    laid.setTextFormat(Qt::PlainText);
    laid.setTextOption(option);
    laid.prepare(QTransform(), font);
    return laid;
}

Kept wholeText(const QString& text, const QFont& font)
{
    Kept k;
    k.laid = laidOut(text, font);
    k.size = k.laid.size();
    k.characters = text.size();
    return k;
}

// The text laid out as QStaticText lays out plain text (each line its leading included, on
// the widest line there is), so its geometry is that of the drawing.
void layOutLikeStaticText(QTextLayout& layout, const QTextOption& option = QTextOption())
{
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(kLineWidth);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
}

struct Glyph {
    qreal x, y;
    quint32 index;
    QRawFont font;
};

// The glyphs of runs standing between from and to, in the order of their places.
std::vector<Glyph> glyphsBetween(const QList<QGlyphRun>& runs, qreal from, qreal to)
{
    std::vector<Glyph> glyphs;
    for (const QGlyphRun& run : runs) {
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> places = run.positions();
        for (qsizetype i = 0; i < indexes.size() && i < places.size(); ++i)
            if (places[i].x() >= from && places[i].x() <= to)
                glyphs.push_back({places[i].x(), places[i].y(), indexes[i], run.rawFont()});
    }
    std::sort(glyphs.begin(), glyphs.end(), [](const Glyph& a, const Glyph& b) {
        return std::tie(a.x, a.y, a.index) < std::tie(b.x, b.y, b.index);
    });
    return glyphs;
}

bool sameGlyphs(const std::vector<Glyph>& a, const std::vector<Glyph>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Glyph& g, const Glyph& h) {
        return g.x == h.x && g.y == h.y && g.index == h.index && g.font == h.font;
    });
}

// The part of a text that a cell of cellWidth shows under cut, worked out from the whole
// text's own layout and taken only when its glyphs between the cell's edges, and its line's
// height, are those of the whole text. Of a left-to-right text: the characters from a little
// before the cell's left edge to a little past its right one, led by a tab that stops where
// the first of them stands in the whole text, so each glyph lies where the whole text puts
// it. Of a right-to-left text in a cell that shows its left end: the characters from a
// little before the cell's right edge to the text's end, which ends at the left.
std::optional<Kept> cutFromWhole(const QString& text, const QFont& font, int cut, int cellWidth, bool leftToRight)
{
    if (!leftToRight && (cut != Left || !text.isRightToLeft()))
        return std::nullopt;
    QTextLayout whole(text, font);
    layOutLikeStaticText(whole);
    if (whole.lineCount() != 1)
        return std::nullopt;
    const QTextLine line = whole.lineAt(0);
    const QSizeF size = whole.boundingRect().size();
    const qreal content = cellWidth - 2 * kMargin;
    const qreal origin = kMargin + (cut == Right    ? content - size.width()
                                    : cut == Centre ? (content - size.width()) / 2
                                                    : 0);
    const qreal em = QFontMetricsF(font).height();
    const qreal from = -origin - em, to = cellWidth - origin + em;

    int first = line.xToCursor(leftToRight ? std::max<qreal>(0, from) : std::min(size.width(), to),
                               QTextLine::CursorBetweenCharacters);
    int last = leftToRight ? line.xToCursor(std::min(size.width(), to), QTextLine::CursorBetweenCharacters)
                           : int(text.size());
    for (qsizetype k = 0; k < textfit::kBeyond; ++k) {
        first = whole.previousCursorPosition(first);
        last = whole.nextCursorPosition(last);
    }
    QString part = text.mid(first, last - first);
    QTextOption option;
    if (!leftToRight) {
        option.setTextDirection(Qt::RightToLeft);
    } else if (first > 0) {
        part.prepend(QLatin1Char('\t'));
        option.setTabs({QTextOption::Tab(line.cursorToX(first), QTextOption::LeftTab)});
    }
    QTextLayout laid(part, font);
    layOutLikeStaticText(laid, option);
    if (laid.lineCount() != 1 || laid.lineAt(0).ascent() != line.ascent()
        || laid.boundingRect().height() != size.height())
        return std::nullopt;
    if (!sameGlyphs(glyphsBetween(whole.glyphRuns(first, last - first), from, to),
                    glyphsBetween(laid.glyphRuns(), from, to)))
        return std::nullopt;
    Kept k;
    k.laid = laidOut(part, font, option);
    k.size = size;
    k.width = cellWidth;
    k.whole = false;
    k.characters = part.size();
    return k;
}

SetupGridCells::Key keyOf(const QString& text, int cut)
{
    return {text.size(), qHash(text, size_t(0x9e3779b97f4a7c15ULL)), qHash(text, size_t(0xc2b2ae3d27d4eb4fULL)), cut};
}

} // namespace

size_t qHash(const SetupGridCells::Key& key, size_t seed) noexcept
{
    return qHashMulti(seed, key.size, key.first, key.second, key.cut);
}

void SetupGridCells::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette::ColorGroup group = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (option.state & QStyle::State_Active) ? QPalette::Active
                                                                                : QPalette::Inactive;
    if (selected)
        p->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty())
        return;
    if (option.font != font_) {
        cache_.clear();
        characters_ = 0;
        font_ = option.font;
    }
    const int cut = cutOf(Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt()));
    const Kept& k = kept(text, cut, option.rect.width());
    const QRect r = option.rect.adjusted(kMargin, 0, -kMargin, 0);
    qreal x = r.left();
    if (cut == Right)
        x = r.right() + 1 - k.size.width();
    else if (cut == Centre)
        x = r.left() + (r.width() - k.size.width()) / 2;
    const qreal y = r.top() + (r.height() - k.size.height()) / 2;
    p->save();
    p->setClipRect(option.rect);
    p->setFont(font_);
    p->setPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    p->drawStaticText(QPointF(x, y), k.laid);
    p->restore();
}

QSize SetupGridCells::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.size() <= textfit::kWholeChars)
        return QStyledItemDelegate::sizeHint(option, index);
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    opt.text = text.left(textfit::CoveringLength(text, QFontMetricsF(opt.font), kHintReach));
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    return style->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), option.widget);
}

qsizetype SetupGridCells::keptCharacters() const { return characters_; }

const Kept& SetupGridCells::kept(const QString& text, int cut, int cellWidth) const
{
    const Key key = keyOf(text, cut);
    auto it = cache_.find(key);
    if (it == cache_.end() || !(it->whole || cellWidth <= it->width)) {
        keep(key, layOut(text, cut, cellWidth));
        it = cache_.find(key);
    }
    it->used = ++clock_;
    return *it;
}

SetupGridCells::Kept SetupGridCells::layOut(const QString& text, int cut, int cellWidth) const
{
    if (text.size() <= textfit::kWholeChars)
        return wholeText(text, font_);
    const textfit::StartRule rule = textfit::JudgeStart(text, font_);
    if (cut == Left && rule.drawsByStart(textfit::Drawn::OnALine)) {
        // A font's height past the cell for ink that leans beyond its advance.
        const QFontMetricsF fm(font_);
        const QString start = textfit::StartToDraw(text, rule, fm, cellWidth + fm.height(), textfit::Drawn::OnALine);
        if (start.size() >= text.size())
            return wholeText(text, font_);
        Kept k;
        k.laid = laidOut(start, font_);
        k.size = k.laid.size();
        k.width = cellWidth;
        k.whole = false;
        k.characters = start.size();
        return k;
    }
    if (rule.oneLine())
        if (std::optional<Kept> k = cutFromWhole(text, font_, cut, cellWidth, !rule.turns))
            return *k;
    // Texts of both directions, right-to-left texts in cells that show their right end, and
    // texts that break lines: laid out whole.
    return wholeText(text, font_);
}

void SetupGridCells::keep(const Key& key, Kept laid) const
{
    if (auto old = cache_.find(key); old != cache_.end()) {
        characters_ -= old->characters;
        cache_.erase(old);
    }
    characters_ += laid.characters;
    laid.used = ++clock_;
    cache_.insert(key, std::move(laid));
    while (cache_.size() > 1 && (cache_.size() > kKeptEntries || characters_ > kKeptCharacters)) {
        auto oldest = cache_.end();
        for (auto it = cache_.begin(); it != cache_.end(); ++it)
            if (!(it.key() == key) && (oldest == cache_.end() || it->used < oldest->used))
                oldest = it;
        characters_ -= oldest->characters;
        cache_.erase(oldest);
    }
}

// ---------------------------------------------------------------- paint watch

SetupGridPaintWatch::SetupGridPaintWatch(ListBox* grid, formGel* w) : QObject(grid), grid_(grid), w_(w) {}

bool SetupGridPaintWatch::eventFilter(QObject*, QEvent* e)
{
    if (e->type() == QEvent::Paint && w_) {
        const QRect r = static_cast<QPaintEvent*>(e)->rect();
        int first = grid_->rowAt(r.top());
        int last = grid_->rowAt(r.bottom());
        if (first < 0)
            first = 0;
        if (last < 0)
            last = grid_->rowCount() - 1;
        w_->WriteSetupGridRows(first + 1, last + 1);
    }
    return false;
}
