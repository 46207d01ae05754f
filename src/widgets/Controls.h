// The kinds of control every window and page is built from: canvas, button, label, rectangle,
// list box, timer, and the anchor bookkeeping that keeps locked edges in place.
#pragma once

#include <QFont>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QTransform>
#include <QWidget>
#include <functional>
#include <vector>

class QPainter;
class QStyleOptionButton;

// Locked edges of a control: a locked edge keeps its distance to the same edge
// of the root (the window's client area, or an embedded panel).
struct AnchorEdges {
    bool l = false, t = false, r = false, b = false;
    static AnchorEdges parse(const char* edges); // "LTRB", "LB", ...
};

// A drawing surface with an optional backdrop picture and the mouse contract:
// a press the handler does not take is followed by no drag and no release.
class Canvas : public QWidget {
    Q_OBJECT
public:
    explicit Canvas(QWidget* parent = nullptr);

    void setBackdrop(const QPixmap& picture); // a null picture removes it
    const QPixmap& backdrop() const { return backdrop_; }
    // Same picture object (loaded once and shared), not merely equal pixels.
    bool showsPicture(const QPixmap& picture) const;

    std::function<bool(int, int)> onMouseDown;
    std::function<void(int, int)> onMouseDrag;
    std::function<void(int, int)> onMouseUp;
    std::function<void(int, int)> onMouseMove;
    std::function<void()> onMouseEnter;
    std::function<void()> onMouseExit;
    std::function<bool(int, int, int, int)> onMouseWheel;
    std::function<void(QPainter&)> onPaint;
    // After the release that ends a double click.
    std::function<void(int, int)> onDoubleClick;

    // Whether the backdrop is drawn at its own size under the Paint handler.
    void setDrawBackdrop(bool on) { drawBackdrop_ = on; update(); }

    // The press in progress came as a contextual click (right button or Ctrl+click).
    bool contextualPress() const { return contextual_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    QPixmap backdrop_;
    bool held_ = false;
    bool doubleClickPending_ = false;
    bool contextual_ = false;
    bool drawBackdrop_ = true;
};

// A filled box with a border whose top-left and bottom-right edges may differ.
class Rectangle : public QWidget {
    Q_OBJECT
public:
    explicit Rectangle(QWidget* parent = nullptr);

    void setFill(const QColor& c) { fill_ = c; update(); }
    QColor fill() const { return fill_; }
    void setBorder(int width, const QColor& topLeft, const QColor& bottomRight);
    void setCornerOval(int w, int h) { ovalW_ = w; ovalH_ = h; update(); }
    int borderWidth() const { return borderWidth_; }

    std::function<void()> onMouseEnter;

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent* e) override;

private:
    QColor fill_ = Qt::white;
    int borderWidth_ = 0;
    QColor borderTL_ = Qt::black, borderBR_ = Qt::black;
    int ovalW_ = 0, ovalH_ = 0;
};

// A label whose texts may break lines with carriage returns, as the window's
// instruction texts do; it shows them one under another.
class Label : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* e) override;
};

// A push button whose caption may break lines with carriage returns, as the work
// windows' big command buttons do ("Pause", CR, "(Switch to Manual Mode)"). A caption of
// thousands of characters (a lane's name) shows what the whole caption shows, laid out
// once for the button as it stands rather than at every paint.
class Button : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    // Where the button falls on the device's pixels.
    struct Grid {
        qreal ratio = 0;
        QPointF phase;  // where its origin falls between device pixels
        QPoint lead;    // device pixels before it (left, above) that its pictures hold
        QPoint shift;   // device pixels from a picture's origin to the device's
    };
    // The pixels a long caption adds to the button drawn without it, for one look of the
    // button on one device grid.
    struct CaptionInk {
        QString text;
        QRect rect;
        uint state = 0, features = 0;
        QPalette palette;
        QFont font;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        const QStyle* style = nullptr;
        qreal ratio = 0;
        QPointF phase;
        QPoint lead;
        QImage ink;  // transparent where the caption adds nothing
        QPoint at;   // the ink's place in the picture
        bool whole = false;  // drawn whole at every paint: its pixels depend on what lies behind
    };
    static Grid gridOf(const QTransform& device, const QFont& font);
    const CaptionInk& captionInk(const QStyleOptionButton& option, const Grid& grid);
    std::vector<CaptionInk> inks_;  // the latest first
};

// A list box used as a grid: columns as percentages of its width, a heading row,
// rows addressed by index (a click on a heading never sorts).
class ListBox : public QTableWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);

    void setColumnPercents(const std::vector<int>& percents);
    void setHeading(int column, const QString& text);
    QString heading(int column) const;
    void setColumnAlignment(int column, Qt::Alignment a);
    void setCell(int row, int column, const QString& text);
    QString cell(int row, int column) const;
    void addRow(const QString& first);
    int listIndex() const;
    void setListIndex(int row); // -1: none

    // Returns true to take the press; false leaves it to the list box.
    std::function<bool(int, int)> onMouseDown;
    // Called before cell() reads, so an owner that writes rows late can write them first.
    std::function<void()> beforeRead;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    void fitColumns();
    std::vector<int> percents_;
    std::vector<Qt::Alignment> align_;
};

// A timer with the three modes of the control tables: 0 off, 1 single shot, 2 repeating.
class Timer : public QTimer {
    Q_OBJECT
public:
    explicit Timer(QObject* parent = nullptr);
    void setMode(int mode);
    int mode() const;
    void setEnabled(bool on); // repeating timers are switched on and off
    bool enabled() const { return isActive(); }
};

// Locked-edge bookkeeping: a locked edge keeps its distance to the same edge of
// the control's parent, so children move with their parents. Controls are kept in
// creation order, so a parent is laid out before its children.
class AnchorSet {
public:
    explicit AnchorSet(QWidget* root) : root_(root) {}
    void add(QWidget* w, AnchorEdges a);
    void set(QWidget* w, AnchorEdges a);
    AnchorEdges anchors(QWidget* w) const;
    // A control whose own children follow their own set (an embedded panel).
    void addNested(AnchorSet* nested) { nested_.push_back(nested); }
    // Applies every change of a parent's size since the last call.
    void apply();
    // Takes the present sizes as the reference.
    void remember();

private:
    struct Entry { QPointer<QWidget> w; AnchorEdges a; QPointer<QWidget> parent; QSize parentSize; };
    QWidget* root_;
    std::vector<Entry> entries_;
    std::vector<AnchorSet*> nested_;
};

// Geometry in root coordinates, whatever the widget's parent.
QRect rootRect(QWidget* root, QWidget* w);
void setRootGeometry(QWidget* root, QWidget* w, const QRect& r);
// Takes w out of its parent and attaches it to newParent (the root when null),
// keeping its place on screen and its visible flag; it lands above its new siblings.
void reattach(QWidget* root, QWidget* w, QWidget* newParent);
// A label's text colour (its palette, which the crosshair read-out also sets).
void setTextColour(QWidget* label, const QColor& colour);
// Gives the control's palette role the colour while the control is usable only: a disabled
// control keeps the style's greyed ground and ink, so it looks as unusable as it is.
void setUsableColour(QWidget* w, QPalette::ColorRole role, const QColor& colour);
// Gives window, and every later window of its class, the application's palette with a
// white window colour. All openings and all their controls share that one palette, so
// the frames the style caches for one opening serve the next instead of piling up in the
// pixmap cache.
void useWhiteWindowPalette(QWidget* window);
// A caption's ink: colour while usable, grey (128, 128, 128) while disabled, so a caption
// disabled with its field (or inside a disabled group) greys with it and still reads.
void setCaptionColour(QWidget* caption, const QColor& colour);
// A font size in points, set in pixels (one point per pixel) so text is not clipped.
QFont controlFont(double points, bool bold = false);
