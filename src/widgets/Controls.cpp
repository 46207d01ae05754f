// Canvas, rectangle, list box, timer and anchors of the digitizing window.
#include "widgets/Controls.h"

#include "common/ListTables.h"
#include "common/UiSeam.h"
#include "widgets/TextFit.h"

#include <QApplication>
#include <QSet>
#include <QEnterEvent>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

// Letters may come in any order and others are skipped: "LR" sets left and right. A null pointer
// gives no edges.
AnchorEdges AnchorEdges::parse(const char* edges)
{
    AnchorEdges a;
    for (const char* p = edges; p && *p; ++p) {
        switch (*p) {
        case 'L': a.l = true; break;
        case 'T': a.t = true; break;
        case 'R': a.r = true; break;
        case 'B': a.b = true; break;
        default: break;
        }
    }
    return a;
}

QFont controlFont(double points, bool bold)
{
    // The layouts were drawn at 72 dots per inch: one point is one pixel.
    QFont f;
    // Qt needs a pixel size above 0, hence the floor of 1: 11.5 becomes 12, and 0.3 rounds to 0
    // and becomes 1.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(points))));
    f.setBold(bold);
    return f;
}

// Sets the colour for all colour groups, so a disabled label keeps it too; setUsableColour is the
// variant that leaves the disabled look alone.
void setTextColour(QWidget* label, const QColor& colour)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
}

// The disabled group is not touched, so the widget still greys out as its palette says.
void setUsableColour(QWidget* w, QPalette::ColorRole role, const QColor& colour)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Active, role, colour);
    pal.setColor(QPalette::Inactive, role, colour);
    w->setPalette(pal);
}

// The white background is registered with the application under the window's class name. The set
// remembers the names done, so later windows of a class skip that step.
void useWhiteWindowPalette(QWidget* window)
{
    static QSet<QByteArray> classes;
    const QByteArray name = window->metaObject()->className();
    if (!classes.contains(name)) {
        QPalette pal = QApplication::palette();
        pal.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xFF));
        // Held as the class's natural palette, not as one set on each window: a set
        // palette is resolved afresh for every widget, which gives each opening new
        // cache keys. Unmarked, the widgets take it as it stands, sharing its key.
        pal.setResolveMask(0);
        QApplication::setPalette(pal, name.constData());
        classes.insert(name);
    }
    // A default palette clears any palette set on this window, which lets it take up the class
    // palette registered above.
    window->setPalette(QPalette());
}

// The palette is fetched again after setUsableColour, so adding the grey for the disabled state
// keeps the colour just set.
void setCaptionColour(QWidget* caption, const QColor& colour)
{
    setUsableColour(caption, QPalette::WindowText, colour);
    QPalette pal = caption->palette();
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    caption->setPalette(pal);
}

// ---------------------------------------------------------------- canvas

Canvas::Canvas(QWidget* parent) : QWidget(parent)
{
    // Without tracking, Qt reports moves only while a button is down, and onMouseMove would not be
    // called.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

void Canvas::setBackdrop(const QPixmap& picture)
{
    backdrop_ = picture;
    update();
}

// Compares cache keys, not pixels: a shared copy of the backdrop matches, while the same image
// loaded twice does not. Null pictures match nothing, not even each other.
bool Canvas::showsPicture(const QPixmap& picture) const
{
    return !backdrop_.isNull() && !picture.isNull() && backdrop_.cacheKey() == picture.cacheKey();
}

void Canvas::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // With drawBackdrop_ off the picture is kept and still answers showsPicture. The hook paints
    // after it and so on top.
    if (!backdrop_.isNull() && drawBackdrop_)
        p.drawPixmap(0, 0, backdrop_);
    if (onPaint)
        onPaint(p);
}

void Canvas::mousePressEvent(QMouseEvent* e)
{
    // A left press with Control counts as a right press. The flag is set before the handler runs,
    // so it already describes this press.
    contextual_ = e->button() == Qt::RightButton
        || (e->button() == Qt::LeftButton && (e->modifiers() & Qt::ControlModifier));
    const QPoint pt = e->position().toPoint();
    // The handler's answer decides the rest of the gesture: drags and the release are passed on
    // only for a press it took. A refused press goes on to the parent widget.
    held_ = onMouseDown ? onMouseDown(pt.x(), pt.y()) : false;
    if (!held_)
        e->ignore();
}

void Canvas::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint pt = e->position().toPoint();
    // While a button is down, onMouseMove stays silent, also for a press that was refused.
    if (e->buttons() != Qt::NoButton) {
        if (held_ && onMouseDrag)
            onMouseDrag(pt.x(), pt.y());
        return;
    }
    if (onMouseMove)
        onMouseMove(pt.x(), pt.y());
}

void Canvas::mouseReleaseEvent(QMouseEvent* e)
{
    const QPoint pt = e->position().toPoint();
    if (held_) {
        // Cleared before the handler runs, so events that arrive during onMouseUp find the press
        // finished.
        held_ = false;
        if (onMouseUp)
            onMouseUp(pt.x(), pt.y());
    }
    if (doubleClickPending_) {
        doubleClickPending_ = false;
        if (onDoubleClick)
            onDoubleClick(pt.x(), pt.y());
    }
}

void Canvas::mouseDoubleClickEvent(QMouseEvent* e)
{
    // The second press is a press like the first; the double click follows its release.
    mousePressEvent(e);
    // The handlers therefore see down, up, down, up, double click. With another button, or without
    // a double-click handler, nothing is left pending.
    doubleClickPending_ = onDoubleClick && e->button() == Qt::LeftButton;
}

void Canvas::enterEvent(QEnterEvent*)
{
    if (onMouseEnter)
        onMouseEnter();
}

void Canvas::leaveEvent(QEvent*)
{
    if (onMouseExit)
        onMouseExit();
}

void Canvas::wheelEvent(QWheelEvent* e)
{
    if (!onMouseWheel) {
        e->ignore();
        return;
    }
    // Positive deltas move toward the bar's maximum (right, down).
    QPoint d = e->pixelDelta();
    // Devices without pixel steps report angles: a common wheel notch of 120 becomes 3, and is
    // passed on as -3 when the wheel turns away from the user.
    if (d.isNull())
        d = e->angleDelta() / 40;
    const QPoint pt = e->position().toPoint();
    if (!onMouseWheel(pt.x(), pt.y(), -d.x(), -d.y()))
        e->ignore();
}

void Canvas::changeEvent(QEvent* e)
{
    // A disabled canvas lets clicks through to what lies below it.
    if (e->type() == QEvent::EnabledChange)
        setAttribute(Qt::WA_TransparentForMouseEvents, !isEnabled());
    QWidget::changeEvent(e);
}

// ---------------------------------------------------------------- rectangle

Rectangle::Rectangle(QWidget* parent) : QWidget(parent) {}

void Rectangle::setBorder(int width, const QColor& topLeft, const QColor& bottomRight)
{
    borderWidth_ = width;
    borderTL_ = topLeft;
    borderBR_ = bottomRight;
    update();
}

void Rectangle::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    // An oval size in either direction selects the rounded form, which has one outline in the
    // top-left colour. The two-coloured edge belongs to the square form below.
    if (ovalW_ > 0 || ovalH_ > 0) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(fill_);
        if (borderWidth_ > 0)
            p.setPen(QPen(borderTL_, borderWidth_));
        else
            p.setPen(Qt::NoPen);
        // The oval sizes are full diameters, so 10 gives a radius of 5. The half-pixel inset
        // centres a line one pixel wide on the pixels at the edge.
        p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), ovalW_ / 2.0, ovalH_ / 2.0);
        return;
    }
    p.fillRect(r, fill_);
    // Each pass draws a ring one pixel further in. The bottom and right lines come second, so they
    // own the corners they share with the left and top lines.
    for (int i = 0; i < borderWidth_; ++i) {
        p.setPen(borderTL_);
        p.drawLine(r.left() + i, r.top() + i, r.right() - i, r.top() + i);
        p.drawLine(r.left() + i, r.top() + i, r.left() + i, r.bottom() - i);
        p.setPen(borderBR_);
        p.drawLine(r.left() + i, r.bottom() - i, r.right() - i, r.bottom() - i);
        p.drawLine(r.right() - i, r.top() + i, r.right() - i, r.bottom() - i);
    }
}

void Rectangle::enterEvent(QEnterEvent*)
{
    if (onMouseEnter)
        onMouseEnter();
}

// ---------------------------------------------------------------- label

void Label::paintEvent(QPaintEvent* e)
{
    // Text without a carriage return is left to QLabel. The rest is drawn here, where alignment
    // and word wrap have to be handed to drawText as flags.
    if (!text().contains(QChar(13))) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(foregroundRole()));
    p.drawText(contentsRect(), static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0),
               ui::displayText(text()));
}

// ---------------------------------------------------------------- button

namespace {

// Device pixels kept before a caption's picture (left and above the button): a glyph that
// crosses the device's left or top edge is drawn otherwise than one inside it, so the
// picture keeps as much room there as the device has, up to more than any glyph reaches.
int leadRoom(const QFont& font, qreal ratio)
{
    // Four font heights in device pixels plus 8: a height of 15 at ratio 2 gives 128.
    return int(std::ceil(4 * QFontMetricsF(font).height() * ratio)) + 8;
}

// The button as its style draws it on an image of `size` device pixels with the button's
// origin at `origin`, by a painter set up as one on the button is.
QImage drawnButton(QWidget* w, const QStyleOptionButton& option, qreal ratio, QPointF origin, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);  // the style draws for the device's ratio
    image.fill(Qt::transparent);
    QStylePainter p(&image, w);
    p.setLayoutDirection(w->layoutDirection());
    p.setFont(QFont(w->font(), w));
    p.setPen(QPen(w->palette().brush(w->foregroundRole()), 1));
    p.setBackground(w->palette().brush(w->backgroundRole()));
    // The origin is in device pixels, but once the image has a ratio its painter works in logical
    // units, hence the division.
    p.translate(origin / ratio);
    p.drawControl(QStyle::CE_PushButton, option);
    return image;
}

} // namespace

// Splits the button's device position into whole pixels and a fraction. The fraction affects how
// glyphs are smoothed and so becomes part of the cache key; the whole part only shifts the
// finished picture.
Button::Grid Button::gridOf(const QTransform& device, const QFont& font)
{
    Grid g;
    g.ratio = device.m11();
    const QPoint whole(int(std::floor(device.dx())), int(std::floor(device.dy())));
    g.phase = QPointF(device.dx() - whole.x(), device.dy() - whole.y());
    const int room = leadRoom(font, g.ratio);
    // With room 68 and an x of 200.25, phase is 0.25, lead 68 and shift 132. At an x of 10, lead
    // is 10 and shift 0. Lead and shift always add up to the whole position.
    g.lead = QPoint(std::min(whole.x(), room), std::min(whole.y(), room));
    g.shift = whole - g.lead;
    return g;
}

// Takes one of three ways: short captions without carriage returns go to QPushButton, other short
// ones are drawn with converted text, and long ones are put together from the bare button and a
// kept caption picture.
void Button::paintEvent(QPaintEvent* e)
{
    const QString& caption = text();
    const bool lines = caption.contains(QChar(13));
    const bool whole = caption.size() <= textfit::kWholeChars;
    if (whole)
        inks_.clear();  // a long caption's pictures are not kept past it
    if (whole && !lines) {
        QPushButton::paintEvent(e);
        return;
    }
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    if (lines)
        option.text = ui::displayText(caption);
    const QTransform device = p.deviceTransform();
    // The picture fits only a grid without rotation, shear, mirroring or unequal scales; on others
    // the caption is drawn directly.
    const bool plainGrid = device.type() <= QTransform::TxScale && device.m11() == device.m22() && device.m11() > 0;
    if (whole || !plainGrid) {
        p.drawControl(QStyle::CE_PushButton, option);
        return;
    }
    // A caption of tens of thousands of characters costs milliseconds to lay out, at every
    // paint of the button (each hover, press and repaint of the window). What it adds to the
    // button without it is kept once drawn, for the button's look and the device grid it
    // falls on, and put over the bare button at later paints.
    const Grid grid = gridOf(device, font());
    const CaptionInk& ink = captionInk(option, grid);
    if (ink.whole) {
        p.drawControl(QStyle::CE_PushButton, option);
        return;
    }
    QStyleOptionButton bare = option;
    bare.text.clear();
    p.drawControl(QStyle::CE_PushButton, bare);
    if (ink.ink.isNull())
        return;
    // One image pixel a device pixel, from the device's origin.
    const QPoint at = grid.shift + ink.at;
    // The translation places the image in device pixels, and the inverse cancels the painter's own
    // device transform. Without it the picture would be scaled and moved a second time.
    p.setWorldTransform(QTransform::fromTranslate(at.x(), at.y()) * device.inverted());
    p.drawImage(QPointF(), ink.ink);
}

// Looks the caption's picture up, or makes it by drawing the button with and without text and
// keeping the pixels that differ. The returned reference points into inks_ and holds only until
// that list changes.
const Button::CaptionInk& Button::captionInk(const QStyleOptionButton& option, const Grid& grid)
{
    const QStyle* look = style();
    // Everything that can alter the drawn pixels has to be compared here. A property left out
    // would bring back a picture made for another look.
    auto same = [&](const CaptionInk& k) {
        return k.rect == option.rect && k.state == uint(option.state) && k.features == uint(option.features)
            && k.direction == option.direction && k.style == look && k.ratio == grid.ratio && k.phase == grid.phase
            && k.lead == grid.lead && k.font == font() && k.palette == option.palette && k.text == option.text;
    };
    for (size_t i = 0; i < inks_.size(); ++i)
        if (same(inks_[i])) {
            // Moves the hit to the front and keeps the order of the others: A B C with a hit on C
            // becomes C A B. The least recently used picture is thus last.
            std::rotate(inks_.begin(), inks_.begin() + std::ptrdiff_t(i), inks_.begin() + std::ptrdiff_t(i) + 1);
            return inks_.front();
        }
    CaptionInk k;
    k.text = option.text;
    k.rect = option.rect;
    k.state = uint(option.state);
    k.features = uint(option.features);
    k.palette = option.palette;
    k.font = font();
    k.direction = option.direction;
    k.style = look;
    k.ratio = grid.ratio;
    k.phase = grid.phase;
    k.lead = grid.lead;
    const QPointF origin = QPointF(grid.lead) + grid.phase;
    // The size includes the lead room and rounds up, so a button ending between device pixels
    // fits: 68.25 plus 100 gives 169. At least one pixel is kept for an empty button.
    const QSize size(std::max(1, int(std::ceil(origin.x() + width() * grid.ratio))),
                     std::max(1, int(std::ceil(origin.y() + height() * grid.ratio))));
    const QImage drawn = drawnButton(this, option, grid.ratio, origin, size);
    QStyleOptionButton bareOption = option;
    bareOption.text.clear();
    const QImage bare = drawnButton(this, bareOption, grid.ratio, origin, size);
    // The bounds start inside out, so the first differing pixel sets all four. If none differs,
    // inked stays empty and no picture is stored.
    int left = size.width(), right = -1, top = size.height(), bottom = -1;
    for (int y = 0; y < size.height(); ++y) {
        const auto* d = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(bare.constScanLine(y));
        for (int x = 0; x < size.width(); ++x)
            if (d[x] != b[x]) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    // Over pixels of the button that let what lies behind it show through, the caption's
    // pixels depend on that too: a caption reaching them (lines overflowing the button, a
    // side cut where the button ends between device pixels) is drawn whole at every paint.
    // The faintest edges of its letters, which may change nothing on the picture, lie within
    // a pixel of what it changes.
    const QRect reach =
        QRect(QPoint(left, top), QPoint(right, bottom)).adjusted(-1, -1, 1, 1).intersected(QRect(QPoint(), size));
    // One pixel of the bare button that is not fully opaque settles it, and the search stops.
    for (int y = reach.top(); y <= reach.bottom() && !k.whole; ++y) {
        const auto* b = reinterpret_cast<const QRgb*>(bare.constScanLine(y));
        for (int x = reach.left(); x <= reach.right(); ++x)
            if (qAlpha(b[x]) != 255) {
                k.whole = true;
                break;
            }
    }
    const QRect inked(QPoint(left, top), QPoint(right, bottom));
    if (!k.whole && !inked.isEmpty()) {
        k.ink = QImage(inked.size(), QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < inked.height(); ++y) {
            const auto* d = reinterpret_cast<const QRgb*>(drawn.constScanLine(inked.top() + y)) + inked.left();
            const auto* b = reinterpret_cast<const QRgb*>(bare.constScanLine(inked.top() + y)) + inked.left();
            // Pixels equal in both drawings become 0, fully transparent, so the bare button shows
            // through them when the picture is put over it.
            auto* out = reinterpret_cast<QRgb*>(k.ink.scanLine(y));
            for (int x = 0; x < inked.width(); ++x)
                out[x] = d[x] != b[x] ? d[x] : 0;
        }
        // Counted from the image's corner, lead room included; paintEvent adds shift. With lead 68
        // and shift 132, an x of 90 lands on device pixel 222, 22 pixels into a button at 200.
        k.at = inked.topLeft();
    }
    constexpr size_t kLooks = 4;  // plain, hovered, pressed, with focus
    // Dropped before the insertion, so the list never grows past kLooks.
    if (inks_.size() >= kLooks)
        inks_.pop_back();
    inks_.insert(inks_.begin(), std::move(k));
    return inks_.front();
}

// ---------------------------------------------------------------- list box

ListBox::ListBox(QWidget* parent) : QTableWidget(parent)
{
    listtables::ApplyListLook(this);
    setFocusPolicy(Qt::NoFocus);
}

// Starts the columns afresh: alignments return to left and headings to empty. Headings and
// alignments therefore have to be set after this call.
void ListBox::setColumnPercents(const std::vector<int>& percents)
{
    percents_ = percents;
    setColumnCount(static_cast<int>(percents.size()));
    align_.assign(percents.size(), Qt::AlignLeft | Qt::AlignVCenter);
    for (int c = 0; c < columnCount(); ++c)
        setHorizontalHeaderItem(c, new QTableWidgetItem(QString()));
    fitColumns();
}

void ListBox::setHeading(int column, const QString& text)
{
    QTableWidgetItem* it = horizontalHeaderItem(column);
    if (!it) {
        it = new QTableWidgetItem;
        setHorizontalHeaderItem(column, it);
    }
    it->setText(text);
}

QString ListBox::heading(int column) const
{
    const QTableWidgetItem* it = horizontalHeaderItem(column);
    return it ? it->text() : QString();
}

void ListBox::setColumnAlignment(int column, Qt::Alignment a)
{
    if (column < 0 || column >= static_cast<int>(align_.size()))
        return;
    // The alignment is also kept in align_, because setCell reads it for cells created later; the
    // loops below reach only the items already there.
    align_[static_cast<size_t>(column)] = a | Qt::AlignVCenter;
    if (QTableWidgetItem* h = horizontalHeaderItem(column))
        h->setTextAlignment(align_[static_cast<size_t>(column)]);
    for (int r = 0; r < rowCount(); ++r)
        if (QTableWidgetItem* it = item(r, column))
            it->setTextAlignment(align_[static_cast<size_t>(column)]);
}

// Rows grow on demand but columns do not: writing to row 5 of a two-row list makes six rows, while
// a column out of range is ignored.
void ListBox::setCell(int row, int column, const QString& text)
{
    if (row < 0 || column < 0 || column >= columnCount())
        return;
    if (row >= rowCount())
        setRowCount(row + 1);
    QTableWidgetItem* it = item(row, column);
    if (!it) {
        it = new QTableWidgetItem;
        if (column < static_cast<int>(align_.size()))
            it->setTextAlignment(align_[static_cast<size_t>(column)]);
        setItem(row, column, it);
    }
    it->setText(text);
}

QString ListBox::cell(int row, int column) const
{
    // Runs before the item is looked up, so whatever the hook fills in is part of this read.
    if (beforeRead)
        beforeRead();
    const QTableWidgetItem* it = item(row, column);
    return it ? it->text() : QString();
}

// The text goes through setCell, so it gets the alignment of column 0. In a list without columns
// the row is added and the text dropped.
void ListBox::addRow(const QString& first)
{
    const int r = rowCount();
    setRowCount(r + 1);
    setCell(r, 0, first);
}

// Counts fully selected rows and returns the first one reported, or -1 without a selection.
int ListBox::listIndex() const
{
    const auto rows = selectionModel() ? selectionModel()->selectedRows() : QModelIndexList();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void ListBox::setListIndex(int row)
{
    // A row out of range, -1 included, means no choice: both the selection and the current cell
    // are cleared.
    if (row < 0 || row >= rowCount()) {
        clearSelection();
        setCurrentCell(-1, -1);
        return;
    }
    selectRow(row);
    scrollToItem(item(row, 0));
}

void ListBox::resizeEvent(QResizeEvent* e)
{
    QTableWidget::resizeEvent(e);
    // Widths are shares of the list's width, so they are worked out again after the base class has
    // handled the new size.
    fitColumns();
}

void ListBox::mousePressEvent(QMouseEvent* e)
{
    const QPoint pt = e->position().toPoint();
    // The handler comes first; when it takes the press, the base class does not see it and the
    // selection stays as it was.
    const bool taken = onMouseDown ? onMouseDown(pt.x(), pt.y()) : false;
    if (!taken && isEnabled())
        QTableWidget::mousePressEvent(e);
}

void ListBox::fitColumns() { listtables::FitColumns(this, percents_); }

// ---------------------------------------------------------------- timer

Timer::Timer(QObject* parent) : QTimer(parent) {}

// Stopping first makes a repeated call begin a full interval. Mode 1 fires once, 2 repeats, and
// other values leave the timer stopped.
void Timer::setMode(int mode)
{
    stop();
    if (mode == 1) {
        setSingleShot(true);
        start();
    } else if (mode == 2) {
        setSingleShot(false);
        start();
    }
}

// Reads the state back from the running timer, so a single shot that has fired reports 0 rather
// than 1.
int Timer::mode() const
{
    if (!isActive())
        return 0;
    return isSingleShot() ? 1 : 2;
}

void Timer::setEnabled(bool on)
{
    if (!on) {
        stop();
        return;
    }
    // start() on a running timer would begin its interval again, so enabling it twice leaves the
    // current one alone.
    if (!isActive())
        start();
}

// ---------------------------------------------------------------- geometry

QRect rootRect(QWidget* root, QWidget* w)
{
    if (!w)
        return {};
    if (w == root)
        return QRect(QPoint(0, 0), w->size());
    QWidget* p = w->parentWidget();
    // The position of w is relative to its parent, so the parent's own offset in root is added.
    // root must be an ancestor of that parent for mapTo to work.
    const QPoint off = (p && p != root) ? p->mapTo(root, QPoint(0, 0)) : QPoint(0, 0);
    return QRect(w->pos() + off, w->size());
}

// The reverse of rootRect: r is given in root coordinates and the parent's offset is taken off
// again.
void setRootGeometry(QWidget* root, QWidget* w, const QRect& r)
{
    QWidget* p = w->parentWidget();
    const QPoint off = (p && p != root) ? p->mapTo(root, QPoint(0, 0)) : QPoint(0, 0);
    w->setGeometry(r.translated(-off));
}

void reattach(QWidget* root, QWidget* w, QWidget* newParent)
{
    if (!w)
        return;
    // Measured before setParent, which resets the position. A control at 10,10 in a parent at
    // 100,50 lies at 110,60 in root; under a new parent at 40,20 it is placed at 70,40.
    const QRect r = rootRect(root, w);
    // isHidden looks at the control's own state, so one whose window is not showing yet still
    // counts as shown. Since setParent hides it, show() is needed afterwards.
    const bool visible = !w->isHidden();
    w->setParent(newParent ? newParent : root);
    setRootGeometry(root, w, r);
    if (visible)
        w->show();
    w->raise();
}

// The parent's present size becomes the reference that apply() measures growth against, so the
// control should already have its place in that layout.
void AnchorSet::add(QWidget* w, AnchorEdges a)
{
    QWidget* p = w->parentWidget();
    entries_.push_back({w, a, p, p ? p->size() : QSize()});
}

// Changing the edges of a known control keeps its reference size; an unknown one is added with the
// present size.
void AnchorSet::set(QWidget* w, AnchorEdges a)
{
    for (auto& e : entries_)
        if (e.w == w) {
            e.a = a;
            return;
        }
    add(w, a);
}

AnchorEdges AnchorSet::anchors(QWidget* w) const
{
    for (const auto& e : entries_)
        if (e.w == w)
            return e.a;
    return {};
}

// Takes the present sizes as the new reference without moving anything, so a later apply() does
// not count earlier changes as growth.
void AnchorSet::remember()
{
    for (auto& e : entries_)
        if (e.w) {
            e.parent = e.w->parentWidget();
            e.parentSize = e.parent ? e.parent->size() : QSize();
        }
    for (AnchorSet* n : nested_)
        n->remember();
}

// Moves or stretches each control by what its parent has grown since the last call. When a parent
// goes from 800 to 900 wide, a control anchored left and right gets 100 wider, one anchored right
// alone moves by 100, and one without the right edge stays.
void AnchorSet::apply()
{
    for (auto& e : entries_) {
        if (!e.w)
            continue;
        QWidget* p = e.w->parentWidget();
        if (!p)
            continue;
        if (p != e.parent) {
            // Re-attached: its new parent's size is the new reference.
            e.parent = p;
            e.parentSize = p->size();
            continue;
        }
        const QSize now = p->size();
        const int dw = now.width() - e.parentSize.width();
        const int dh = now.height() - e.parentSize.height();
        // Updated on every pass, so the next call sees just the further change. With the old
        // reference left in place, the same growth would be applied twice.
        e.parentSize = now;
        if (dw == 0 && dh == 0)
            continue;
        QRect r = e.w->geometry();
        if (e.a.r) {
            // Both edges held means stretching, floored at 0 when the parent shrinks by more than
            // the control's width: 30 wide and a change of -50 gives 0.
            if (e.a.l)
                r.setWidth(std::max(0, r.width() + dw));
            else
                r.translate(dw, 0);
        }
        // Height follows the same rule, with bottom and top in place of right and left.
        if (e.a.b) {
            if (e.a.t)
                r.setHeight(std::max(0, r.height() + dh));
            else
                r.translate(0, dh);
        }
        if (r != e.w->geometry())
            e.w->setGeometry(r);
    }
    // Nested sets come last because their parents may be controls resized above; run earlier, they
    // would measure the old sizes.
    for (AnchorSet* n : nested_)
        n->apply();
}
