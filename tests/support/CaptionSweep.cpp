// The sweep of captions, covers, pictures, cut controls and toolbars (see CaptionSweep.h).
#include "support/CaptionSweep.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <cmath>

#include "common/UiSeam.h"
#include "gel/GelPanels.h"
#include "widgets/Controls.h"

double relativeLuminance(const QColor& c)
{
    auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
}

double contrastRatio(double luminanceA, double luminanceB)
{
    return (std::max(luminanceA, luminanceB) + 0.05) / (std::min(luminanceA, luminanceB) + 0.05);
}

namespace {

QString shown(const QString& caption)
{
    QString t = ui::displayText(caption);
    t.replace(QLatin1String("&&"), QString(QChar(1)));
    t.remove(QLatin1Char('&'));
    t.replace(QChar(1), QLatin1Char('&'));
    return t;
}

int widest(const QFontMetrics& fm, const QString& text)
{
    int w = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        w = std::max(w, fm.horizontalAdvance(line));
    return w;
}

QString where(const QWidget* w)
{
    QStringList path;
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (!p->objectName().isEmpty())
            path.prepend(p->objectName());
    return path.join(QLatin1Char('/'));
}

// The gel window's embedded panels wait hidden at placeholder sizes until its opening
// places them: their captions are checked on the panels themselves, at their own size.
bool inHiddenPanel(const QWidget* w, const QWidget* top)
{
    for (const QWidget* p = w->parentWidget(); p && p != top; p = p->parentWidget())
        if (p->isHidden() && qobject_cast<const GelPanel*>(p))
            return true;
    return false;
}

// Hidden itself or inside a hidden container below top: not on show.
bool offShow(const QWidget* w, const QWidget* top)
{
    for (const QWidget* p = w; p && p != top; p = p->parentWidget())
        if (p->isHidden())
            return true;
    return false;
}

QString captionOf(const QWidget* w)
{
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    return {};
}

QRect textRect(const QRect& room, Qt::Alignment align, const QFontMetrics& fm, const QString& text)
{
    const QRect need = fm.boundingRect(room, int(align), text);
    return need.intersected(room);
}

} // namespace

std::string CaptionSweep::report() const
{
    return (QString::number(misfits_.size()) + QStringLiteral(" misfits:\n") + misfits_.join(QLatin1Char('\n')))
        .toStdString();
}

void CaptionSweep::window(QWidget* top)
{
    const bool onScreen = top->isVisible();
    // Unshown, a window's panels wait at placeholder sizes: what they cut is measured on screen.
    onScreen_ = onScreen;
    for (QWidget* w : top->findChildren<QWidget*>()) {
        // What the design hides (the layout's notes, controls of other states) is not on show.
        if (w->isHidden() || inHiddenPanel(w, top) || (onScreen && offShow(w, top)))
            continue;
        if (auto* l = qobject_cast<QLabel*>(w))
            label(l);
        else if (auto* b = qobject_cast<QAbstractButton*>(w); b && !qobject_cast<QToolButton*>(w))
            button(b);
        else if (auto* t = qobject_cast<QTableView*>(w))
            table(t);
        else if (qobject_cast<Canvas*>(w))
            picture(w);
        if (qobject_cast<QAbstractButton*>(w))
            overlap(w);
        if (auto* bar = qobject_cast<QToolBar*>(w); bar && onScreen)
            toolbar(bar);
    }
}

void CaptionSweep::label(QLabel* l)
{
    if (l->text().trimmed().isEmpty() || !l->pixmap().isNull() || l->textFormat() == Qt::RichText
        || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())))
        return;
    QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    const QString text = shown(l->text());
    const QFontMetrics fm(l->font());
    if (l->wordWrap()) {
        const QRect need =
            fm.boundingRect(QRect(0, 0, room.width(), 100000), int(l->alignment()) | Qt::TextWordWrap, text);
        check(l, text, need.width(), room.width(), need.height() > room.height() + 2 ? "wrapped lines below" : nullptr);
    } else {
        check(l, text, widest(fm, text), room.width());
        // One line that the label's height cuts at its head or foot.
        const int lines = int(text.count(QLatin1Char('\n'))) + 1;
        if (fm.ascent() + fm.descent() + (lines - 1) * fm.lineSpacing() > room.height() + 2)
            check(l, text, 0, 0, "taller than its label");
    }
    const QRect ink = textRect(room, l->alignment(), fm, text);
    covered(l, ink);
    ground(l, ink);
    cut(l, ink);
}

// Light text over what its holder paints (a picture): the ground under the text must be
// dark enough for it to read.
void CaptionSweep::ground(QLabel* l, const QRect& textInLabel)
{
    const QColor ink = l->palette().color(QPalette::WindowText);
    QWidget* parent = l->parentWidget();
    // A lone character is a colour swatch, whatever its ground.
    if (ink.lightness() < 160 || l->autoFillBackground() || !parent || textInLabel.isEmpty()
        || shown(l->text()).trimmed().size() < 2)
        return;
    const QRect r = textInLabel.translated(l->pos()).intersected(parent->rect());
    if (r.isEmpty())
        return;
    QImage under(r.size(), QImage::Format_RGB32);
    under.fill(parent->palette().color(parent->backgroundRole()));
    parent->render(&under, QPoint(), QRegion(r), QWidget::DrawWindowBackground);
    double sum = 0;
    for (int y = 0; y < under.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(under.constScanLine(y));
        for (int x = 0; x < under.width(); ++x)
            sum += relativeLuminance(QColor(row[x]));
    }
    const double ground = sum / (double(under.width()) * under.height());
    const double text = relativeLuminance(ink);
    const double contrast = contrastRatio(text, ground);
    if (contrast < 3.0)
        misfits_ << QStringLiteral("%1 \"%2\": its text reads at a contrast of %3 on its ground")
                        .arg(where(l), shown(l->text()).left(30))
                        .arg(contrast, 0, 'f', 2);
}

// A button another stacked over it covers in part.
void CaptionSweep::overlap(QWidget* b)
{
    QWidget* parent = b->parentWidget();
    if (!parent)
        return;
    bool above = false;
    for (QObject* o : parent->children()) {
        if (o == b) {
            above = true;
            continue;
        }
        auto* other = qobject_cast<QPushButton*>(o);
        if (above && other && !other->isHidden() && other->geometry().intersects(b->geometry()))
            misfits_ << QStringLiteral("%1: covered in part by %2").arg(where(b), where(other));
    }
}

void CaptionSweep::button(QAbstractButton* b)
{
    // A button made narrower than its caption on purpose shows what fits of it.
    if (b->text().trimmed().isEmpty() || b->property("captionCutByDesign").toBool())
        return;
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    Qt::Alignment align = Qt::AlignCenter;
    if (qobject_cast<QRadioButton*>(b)) {
        contents = QStyle::SE_RadioButtonContents;
        align = Qt::AlignLeft | Qt::AlignVCenter;
    } else if (qobject_cast<QCheckBox*>(b)) {
        contents = QStyle::SE_CheckBoxContents;
        align = Qt::AlignLeft | Qt::AlignVCenter;
    }
    const QRect room = b->style()->subElementRect(contents, &opt, b);
    const QString text = shown(b->text());
    const QFontMetrics fm(b->font());
    const int icon = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
    check(b, text, widest(fm, text) + icon, room.width());
    covered(b, textRect(room, align, fm, text));
    cut(b, qobject_cast<QPushButton*>(b) ? b->rect() : textRect(room, align, fm, text));
}

// The numbers of a grid, each against its column (a cell keeps a few pixels of margin).
void CaptionSweep::table(QTableView* t)
{
    const QAbstractItemModel* m = t->model();
    if (!m)
        return;
    const QFontMetrics fm(t->font());
    for (int r = 0; r < std::min(m->rowCount(), 200); ++r)
        for (int c = 0; c < m->columnCount(); ++c)
            if (const QString text = m->index(r, c).data().toString(); !text.isEmpty() && !t->isColumnHidden(c))
                check(t, text, fm.horizontalAdvance(text) + 6, t->columnWidth(c));
}

namespace {

// The part of a picture that is not transparent: what of it the eye can see.
QRect inkRect(const QPixmap& pixmap)
{
    const QImage img = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    int l = img.width(), t = img.height(), r = -1, b = -1;
    for (int y = 0; y < img.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(row[x]) > 0) {
                l = std::min(l, x), r = std::max(r, x);
                t = std::min(t, y), b = std::max(b, y);
            }
    }
    return r < 0 ? QRect() : QRect(QPoint(l, t), QPoint(r, b));
}

} // namespace

// A picture drawn at its own size is cut by a canvas smaller than it: the words drawn
// into it lose letters ("End" shows as "Enc"). A drawing buffer larger than any fixed
// picture is a view the canvas shows part of.
void CaptionSweep::picture(QWidget* w)
{
    auto* c = static_cast<Canvas*>(w);
    if (c->backdrop().isNull())
        return;
    const QSize size = c->backdrop().deviceIndependentSize().toSize();
    if (size.width() > 300 || size.height() > 300)
        return;
    const QRect ink = inkRect(c->backdrop());
    if (!c->rect().contains(ink))
        misfits_ << QStringLiteral("%1: its %2 x %3 picture is cut to %4 x %5")
                        .arg(where(c))
                        .arg(size.width())
                        .arg(size.height())
                        .arg(c->width())
                        .arg(c->height());
    cut(c, ink.intersected(c->rect()));
}

// Every button of the toolbar on show, none behind the extension arrow, each whole.
void CaptionSweep::toolbar(QToolBar* bar)
{
    QStringList hidden;
    for (QAction* a : bar->actions()) {
        QWidget* b = bar->widgetForAction(a);
        if (a->isVisible() && !a->isSeparator() && b && !b->isVisible())
            hidden << (a->objectName().isEmpty() ? a->text() : a->objectName());
        if (b && b->isVisible() && b->sizeHint().height() > b->height())
            misfits_ << QStringLiteral("%1/%2: button %3 px high, has %4")
                            .arg(where(bar), a->objectName())
                            .arg(b->sizeHint().height())
                            .arg(b->height());
    }
    if (!hidden.isEmpty())
        misfits_ << QStringLiteral("%1: %2 px wide hides %3 behind its extension")
                        .arg(where(bar))
                        .arg(bar->width())
                        .arg(hidden.join(QStringLiteral(", ")));
}

// What a control shows (its text, the ink of its picture, a push button's face) must lie
// inside every control that holds it, up to the window (scrolled content excepted).
void CaptionSweep::cut(QWidget* w, const QRect& shownInWidget)
{
    QWidget* parent = w->parentWidget();
    if (!onScreen_ || !parent || w->isWindow() || shownInWidget.isEmpty()
        || qobject_cast<QScrollArea*>(parent->parentWidget()))
        return;
    QRect r = shownInWidget.translated(w->pos());
    for (QWidget* holder = parent; holder; holder = holder->parentWidget()) {
        // Wholly outside, it is not on show (a note below a page's shorter form).
        if (!holder->rect().intersects(r))
            return;
        if (!holder->rect().contains(r)) {
            misfits_ << QStringLiteral("%1 \"%2\": cut by %3 (%4 x %5)")
                            .arg(where(w), shown(captionOf(w)).left(30), where(holder))
                            .arg(holder->width())
                            .arg(holder->height());
            return;
        }
        if (holder->isWindow() || !holder->parentWidget())
            return;
        r.translate(holder->pos());
    }
}

// A later sibling (stacked above) that is not hidden must leave the caption's text clear,
// and so must a later sibling of each control that holds it, up to the window.
void CaptionSweep::covered(QWidget* w, const QRect& textInWidget)
{
    // A pixel of a text's box is its glyphs' side bearing, not ink.
    QRect text = textInWidget.adjusted(1, 1, -1, -1);
    if (text.isEmpty())
        return;
    for (QWidget* level = w; level && level->parentWidget() && !level->isWindow(); level = level->parentWidget()) {
        QWidget* parent = level->parentWidget();
        text = text.translated(level->pos()).intersected(parent->rect());
        if (text.isEmpty())
            return;
        bool above = false;
        for (QObject* o : parent->children()) {
            if (o == level) {
                above = true;
                continue;
            }
            auto* s = qobject_cast<QWidget*>(o);
            // A plain label paints no background: only its own text could hide another's.
            const auto* l = qobject_cast<QLabel*>(s);
            if (above && s && !s->isHidden() && !s->isWindow() && !(l && !l->autoFillBackground())
                && s->geometry().intersects(text))
                misfits_ << QStringLiteral("%1 \"%2\": under %3").arg(where(w), shown(captionOf(w)), where(s));
        }
    }
}

void CaptionSweep::check(const QWidget* w, const QString& text, int need, int have, const char* also)
{
    if (need > have)
        misfits_ << QStringLiteral("%1 \"%2\": needs %3 px, has %4").arg(where(w), text).arg(need).arg(have);
    if (also)
        misfits_ << QStringLiteral("%1 \"%2\": %3").arg(where(w), text, QString::fromLatin1(also));
}
