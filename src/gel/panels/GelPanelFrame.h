// What the gel window's embedded panels share: the panel itself (its controls
// by name, their locked edges), the up/down arrows, the strips that paint shape
// records, and the growing arrays of plain shapes made from a hidden template.
#pragma once

#include <QHash>
#include <QLabel>
#include <QPoint>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <vector>

#include "common/Errors.h"
#include "widgets/Controls.h"
#include "gel/GelShapes.h"

class formGel;
class QToolButton;

// A panel of the gel window: transparent, no back colour of its own, takes no
// focus. Its controls are found by name; their locked edges follow the panel.
class GelPanel : public QWidget {
    Q_OBJECT
public:
    explicit GelPanel(QWidget* parent = nullptr);

    // Any control of the panel by its exact name (nullptr when there is none).
    QWidget* Control(const QString& name) const { return registry_.value(name); }
    // The locked edges of the panel's controls, within the panel.
    AnchorSet& anchorSet() { return anchors_; }
    AnchorEdges anchorsOf(QWidget* w) const { return anchors_.anchors(w); }

protected:
    // The panel's own look: its design size, then the reference for its anchors.
    void applyLook(int width, int height);
    // Registers w under name, gives it its parent, design place (panel coordinates),
    // visibility and locked edges.
    void place(QWidget* w, const char* name, QWidget* parent, int l, int t, int wd, int h, bool visible,
               const char* anchors);
    template <class T> T* find(const char* name) const;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QHash<QString, QWidget*> registry_;
    AnchorSet anchors_{this};
};

// A pair of up/down arrows without a field of its own; takes no keyboard focus.
class GelUpDownArrows : public QWidget {
    Q_OBJECT
public:
    explicit GelUpDownArrows(QWidget* parent = nullptr);
    QToolButton* upButton() const { return buttons_[0]; }
    QToolButton* downButton() const { return buttons_[1]; }
signals:
    void up();
    void down();

private:
    QToolButton* buttons_[2] = {};
};

// A filled rectangle that also paints the shape records lying on it (the strips
// of peak labels).
class ShapeStrip : public Rectangle {
    Q_OBJECT
public:
    using Rectangle::Rectangle;
    std::function<void(QPainter&)> onPaint;

protected:
    void paintEvent(QPaintEvent* e) override;
};

// A control array of plain shapes: elements 0 to ub, of which 0 stays empty.
// Element n exists from its making to its closing; making it again replaces it,
// so no earlier shape is left drawn out of reach, and closing a missing element
// does nothing.
class ShapeArray {
public:
    ShapeArray(int ub, GelShape templ);

    int ub() const { return int(items_.size()) - 1; }
    size_t size() const { return items_.size(); }
    GelShape& operator[](size_t i) { return items_[i]; }
    const GelShape& operator[](size_t i) const { return items_[i]; }
    const std::vector<GelShape>& items() const { return items_; }
    // The template's design-time settings (what every new element starts from).
    const GelShape& templ() const { return templ_; }
    bool isLive(int n) const { return n >= 1 && n <= ub() && live_[size_t(n)]; }
    // Element n made anew from the template, hidden: false, and nothing made, when n
    // lies outside 1 to ub.
    bool make(int n);
    // Element n closed: hidden and no longer live.
    void close(int n);
    // Every element closed (the array keeps its bounds).
    void clear();
    // The highest visible element whose place holds p (0 for none).
    int indexAt(QPoint p) const;

private:
    GelShape templ_;
    std::vector<GelShape> items_;
    std::vector<char> live_;
};

// Paints the visible elements of the arrays in order, shifted by -origin (the
// arrays hold panel coordinates; the painter is that of a control at origin).
void PaintShapeArrays(QPainter& g, QPoint origin, std::initializer_list<const ShapeArray*> arrays);

// Small builders shared by the panels.
namespace gelpanels {

// A label in the system font: text colour, size in points, alignment.
QLabel* MakeLabel(QWidget* parent, const QString& text, const QColor& colour, double points,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter, bool bold = false);
// A picture button: a canvas showing its picture, never taking focus.
Canvas* MakePictureButton(QWidget* parent, const QPixmap& picture);
// A bevel button showing only an icon (the help buttons of the tool panels).
QToolButton* MakeIconButton(QWidget* parent, const QPixmap& icon);
// The gel window (the panels' handlers act only through it).
formGel* Window();

// The last drag position handed on to the window, across presses: a drag reported
// at that same place is dropped, so the window moves shapes only when the mouse has.
struct DragFilter {
    qint64 iMouseTempX = 0, iMouseTempY = 0;
    bool moved(qint64 x, qint64 y)
    {
        if (x == iMouseTempX && y == iMouseTempY)
            return false;
        iMouseTempX = x;
        iMouseTempY = y;
        return true;
    }
};

} // namespace gelpanels

template <class T> T* GelPanel::find(const char* name) const
{
    T* c = qobject_cast<T*>(registry_.value(QString::fromLatin1(name)));
    if (!c)
        throw zerr::NilObjectException(std::string("panel has no control ") + name);
    return c;
}
