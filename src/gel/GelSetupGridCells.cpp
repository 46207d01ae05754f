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
// Characters laid out past those that show: what shaping across a cut can change (a
// kerning pair, a ligature, a joining form) lies within a few characters of it.
constexpr int kBeyond = 8;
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

// What a text holds that decides how a part of it can stand for the whole.
struct Scan {
    bool leftToRight = true; // no right-to-left letters, Arabic digits or direction controls
    bool oneLine = true;     // no line or paragraph breaks, no control characters but tabs
    qsizetype firstScript = -1; // the first letter of a script: the digits and blanks before
                                // it are shaped in its script
    // The characters drawn from fallback fonts, each once, which make the line as tall as
    // their fonts are: letters of a script (each drawn from the first fallback font that has
    // it, wherever it stands), unless there are too many of them or others (symbols, marks
    // and joiners, whose font also hangs on their neighbours) are drawn so too.
    QString foreign;
    bool foreignKnown = true;
};

// How many characters from fallback fonts a text's start stands with.
constexpr qsizetype kForeignMost = 256;

enum : quint8 { kSeen = 1, kNotLeftToRight = 2, kBreak = 4, kFallback = 8, kScript = 16 };

quint8 classOf(char32_t c, const QRawFont& face)
{
    quint8 k = kSeen;
    const QChar::Direction direction = QChar::direction(c);
    if (textfit::TurnsDirection(direction))
        k |= kNotLeftToRight;
    else if (direction == QChar::DirB)
        k |= kBreak;
    const QChar::Category category = QChar::category(c);
    if (category == QChar::Other_Control) {
        // Controls are drawn blank, never from another font; a tab is a blank stretch.
        if (c != u'\t')
            k |= kBreak;
    } else if (!face.supportsCharacter(c)) {
        k |= kFallback;
    }
    if (c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
        k |= kBreak;
    if (QChar::script(c) > QChar::Script_Common)
        k |= kScript;
    return k;
}

// One pass over the text, each distinct character of the basic plane looked at once.
Scan scan(const QString& text, const QRawFont& face)
{
    std::vector<quint8> known(0x10000, 0);
    quint8 all = 0;
    Scan s;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        const bool pair = QChar::isHighSurrogate(u) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const char32_t c = pair ? QChar::surrogateToUcs4(u, text.at(i + 1).unicode()) : u;
        const bool first = pair || !known[u];
        const quint8 k = pair ? classOf(c, face) : known[u] ? known[u] : (known[u] = classOf(u, face));
        if (s.firstScript < 0 && (k & kScript))
            s.firstScript = i;
        if ((k & kFallback) && s.foreignKnown) {
            const QStringView unit = QStringView(text).mid(i, pair ? 2 : 1);
            if (!(k & kScript) || QChar::isMark(c) || s.foreign.size() >= kForeignMost)
                s.foreignKnown = false;
            else if (first && !(pair && s.foreign.contains(unit)))
                s.foreign += unit;
        }
        all |= k;
        i += pair ? 1 : 0;
    }
    s.leftToRight = !(all & kNotLeftToRight);
    s.oneLine = !(all & kBreak);
    return s;
}

// The length of the start of a left-to-right text that draws, from its start to reach,
// what the whole text draws there: laid out from the same place, its glyphs stand where
// the whole text's do.
qsizetype startLength(const QString& text, const QFont& font, qreal reach, qsizetype firstScript)
{
    qsizetype n = textfit::CoveringLength(text, QFontMetricsF(font), reach);
    // Digits and blanks at the start are shaped in the script of the first letter after
    // them, wherever it stands: it goes with them.
    if (firstScript >= n)
        n = firstScript + (text.at(firstScript).isHighSurrogate() ? 2 : 1);
    return std::min(n, text.size());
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
    for (int k = 0; k < kBeyond; ++k) {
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
    const Scan s = scan(text, QRawFont::fromFont(font_));
    if (s.oneLine && s.leftToRight && s.foreignKnown && cut == Left) {
        // A font's height past the cell for ink that leans beyond its advance.
        const qsizetype n = startLength(text, font_, cellWidth + QFontMetricsF(font_).height(), s.firstScript);
        if (n >= text.size())
            return wholeText(text, font_);
        // Past what shows, the letters from fallback fonts: the start's line is as tall as
        // the whole text's, and its text stands as high.
        Kept k;
        k.laid = laidOut(text.left(n) + s.foreign, font_);
        k.size = k.laid.size();
        k.width = cellWidth;
        k.whole = false;
        k.characters = n + s.foreign.size();
        return k;
    }
    if (s.oneLine)
        if (std::optional<Kept> k = cutFromWhole(text, font_, cut, cellWidth, s.leftToRight))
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
