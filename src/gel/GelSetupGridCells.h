// The setup grid's cell painter and the watch that writes kept-back rows before the grid
// paints them.
#pragma once

#include <QFont>
#include <QHash>
#include <QPointer>
#include <QStaticText>
#include <QStyledItemDelegate>

class ListBox;
class formGel;

// The setup grid's cells drawn from texts laid out once and kept: the grid is repainted on
// every change of the highlighted box and every step of a clone-set drag, and laying its
// texts out afresh each time was most of that work. A name may hold tens of thousands of
// characters, of which a cell shows a few: what is laid out and kept is the part that can
// show in the cell, placed where the whole text would put it, so the cell shows the pixels
// the whole text drawn in it shows.
class SetupGridCells final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The size of the text as far as a screen could show of it.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The characters the kept layouts hold, over all cells.
    qsizetype keptCharacters() const;

    // A text's identity in the cache: its length and two independent hashes of it (a false
    // match of all three is not to be met), so that the cache holds no copy of a name the
    // grid may long since have replaced; and the placing (left, right, centred) it is cut for.
    struct Key {
        qsizetype size = 0;
        size_t first = 0, second = 0;
        int cut = 0;
        bool operator==(const Key&) const = default;
    };
    // A laid-out text, or the part of it that shows, and where to draw it.
    struct Kept {
        QStaticText laid;
        QSizeF size;       // the whole text's size, which places it in its cell (of a left
                           // cut only the height counts, and is the whole text's)
        int width = 0;     // the cell width it was cut for: a narrower cell shows less of it
        bool whole = true; // the whole text: good for every cell
        qsizetype characters = 0;
        quint64 used = 0;  // when it was last drawn, so the longest unused goes first
    };

private:
    const Kept& kept(const QString& text, int align, int cellWidth) const;
    Kept layOut(const QString& text, int align, int cellWidth) const;
    void keep(const Key& key, Kept laid) const;

    mutable QHash<Key, Kept> cache_;
    mutable QFont font_;
    mutable quint64 clock_ = 0;
    mutable qsizetype characters_ = 0;
};

size_t qHash(const SetupGridCells::Key& key, size_t seed = 0) noexcept;

// Writes the kept-back setup-grid rows the grid is about to paint, so what is seen is what
// an immediate write would show.
class SetupGridPaintWatch final : public QObject {
public:
    SetupGridPaintWatch(ListBox* grid, formGel* w);
    bool eventFilter(QObject*, QEvent* e) override;

private:
    ListBox* grid_;
    QPointer<formGel> w_;
};
