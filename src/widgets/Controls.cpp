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
#include <cmath>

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
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(points))));
    f.setBold(bold);
    return f;
}

void setTextColour(QWidget* label, const QColor& colour)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
}

void setUsableColour(QWidget* w, QPalette::ColorRole role, const QColor& colour)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Active, role, colour);
    pal.setColor(QPalette::Inactive, role, colour);
    w->setPalette(pal);
}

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
    window->setPalette(QPalette());
}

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
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

void Canvas::setBackdrop(const QPixmap& picture)
{
    backdrop_ = picture;
    update();
}

bool Canvas::showsPicture(const QPixmap& picture) const
{
    return !backdrop_.isNull() && !picture.isNull() && backdrop_.cacheKey() == picture.cacheKey();
}

void Canvas::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!backdrop_.isNull() && drawBackdrop_)
        p.drawPixmap(0, 0, backdrop_);
    if (onPaint)
        onPaint(p);
}

void Canvas::mousePressEvent(QMouseEvent* e)
{
    contextual_ = e->button() == Qt::RightButton
        || (e->button() == Qt::LeftButton && (e->modifiers() & Qt::ControlModifier));
    const QPoint pt = e->position().toPoint();
    held_ = onMouseDown ? onMouseDown(pt.x(), pt.y()) : false;
    if (!held_)
        e->ignore();
}

void Canvas::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint pt = e->position().toPoint();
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
    if (ovalW_ > 0 || ovalH_ > 0) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(fill_);
        if (borderWidth_ > 0)
            p.setPen(QPen(borderTL_, borderWidth_));
        else
            p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), ovalW_ / 2.0, ovalH_ / 2.0);
        return;
    }
    p.fillRect(r, fill_);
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

void Button::paintEvent(QPaintEvent* e)
{
    const QString& caption = text();
    const bool whole = caption.size() <= textfit::kWholeChars;
    if (whole && !caption.contains(QChar(13))) {
        QPushButton::paintEvent(e);
        return;
    }
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    if (whole) {
        option.text = ui::displayText(caption);
    } else {
        // A caption far wider than the button (a lane's name of thousands of characters)
        // shows the beginning that fits: laying all of it out at each paint costs what the
        // whole text costs, to show a stretch from its middle.
        const int room = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).width();
        if (fittedCaption_.constData() != caption.constData() || fittedCaption_.size() != caption.size()
            || fittedRoom_ != room || fittedFont_ != font()) {
            fittedLength_ = textfit::FittingLength(caption, QFontMetricsF(font()), room);
            fittedCaption_ = caption;
            fittedRoom_ = room;
            fittedFont_ = font();
        }
        option.text = ui::displayText(caption.left(fittedLength_));
    }
    p.drawControl(QStyle::CE_PushButton, option);
}

// ---------------------------------------------------------------- list box

ListBox::ListBox(QWidget* parent) : QTableWidget(parent)
{
    listtables::ApplyListLook(this);
    setFocusPolicy(Qt::NoFocus);
}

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
    align_[static_cast<size_t>(column)] = a | Qt::AlignVCenter;
    if (QTableWidgetItem* h = horizontalHeaderItem(column))
        h->setTextAlignment(align_[static_cast<size_t>(column)]);
    for (int r = 0; r < rowCount(); ++r)
        if (QTableWidgetItem* it = item(r, column))
            it->setTextAlignment(align_[static_cast<size_t>(column)]);
}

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
    if (beforeRead)
        beforeRead();
    const QTableWidgetItem* it = item(row, column);
    return it ? it->text() : QString();
}

void ListBox::addRow(const QString& first)
{
    const int r = rowCount();
    setRowCount(r + 1);
    setCell(r, 0, first);
}

int ListBox::listIndex() const
{
    const auto rows = selectionModel() ? selectionModel()->selectedRows() : QModelIndexList();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void ListBox::setListIndex(int row)
{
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
    fitColumns();
}

void ListBox::mousePressEvent(QMouseEvent* e)
{
    const QPoint pt = e->position().toPoint();
    const bool taken = onMouseDown ? onMouseDown(pt.x(), pt.y()) : false;
    if (!taken && isEnabled())
        QTableWidget::mousePressEvent(e);
}

void ListBox::fitColumns() { listtables::FitColumns(this, percents_); }

// ---------------------------------------------------------------- timer

Timer::Timer(QObject* parent) : QTimer(parent) {}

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
    const QPoint off = (p && p != root) ? p->mapTo(root, QPoint(0, 0)) : QPoint(0, 0);
    return QRect(w->pos() + off, w->size());
}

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
    const QRect r = rootRect(root, w);
    const bool visible = !w->isHidden();
    w->setParent(newParent ? newParent : root);
    setRootGeometry(root, w, r);
    if (visible)
        w->show();
    w->raise();
}

void AnchorSet::add(QWidget* w, AnchorEdges a)
{
    QWidget* p = w->parentWidget();
    entries_.push_back({w, a, p, p ? p->size() : QSize()});
}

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
        e.parentSize = now;
        if (dw == 0 && dh == 0)
            continue;
        QRect r = e.w->geometry();
        if (e.a.r) {
            if (e.a.l)
                r.setWidth(std::max(0, r.width() + dw));
            else
                r.translate(dw, 0);
        }
        if (e.a.b) {
            if (e.a.t)
                r.setHeight(std::max(0, r.height() + dh));
            else
                r.translate(0, dh);
        }
        if (r != e.w->geometry())
            e.w->setGeometry(r);
    }
    for (AnchorSet* n : nested_)
        n->apply();
}
