// The data grid's model and view.
#include "digitizer/XYDataGrid.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>

#include "common/ListTables.h"

// Holds the grid's rows as numbers and turns them into text only when the view asks for a cell.
// Texts set by hand sit in a sparse map keyed by row * 3 + column; cell() looks there first, then
// formats the stored number, and data() displays what cell() returns. Each change to the row count
// runs between the model's begin and end calls, so the view stays in step. The view adds
// list-style selection, scrolling, column fitting and a mouse hook that can take a press before
// the table sees it.
XYDataGridModel::XYDataGridModel(QObject* parent) : QAbstractTableModel(parent)
{
    align_.fill(Qt::AlignLeft | Qt::AlignVCenter);
}

int XYDataGridModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int XYDataGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 3; }

QVariant XYDataGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= static_cast<int>(rows_.size()) || index.column() > 2)
        return {};
    if (role == Qt::DisplayRole)
        return cell(index.row(), index.column());
    if (role == Qt::TextAlignmentRole)
        return static_cast<int>(align_[static_cast<size_t>(index.column())]);
    return {};
}

QVariant XYDataGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section > 2)
        return {};
    if (role == Qt::DisplayRole)
        return heads_[static_cast<size_t>(section)];
    if (role == Qt::TextAlignmentRole)
        return static_cast<int>(align_[static_cast<size_t>(section)]);
    return {};
}

void XYDataGridModel::setHeading(int column, const QString& text)
{
    if (column < 0 || column > 2)
        return;
    heads_[static_cast<size_t>(column)] = text;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

QString XYDataGridModel::heading(int column) const
{
    return column >= 0 && column <= 2 ? heads_[static_cast<size_t>(column)] : QString();
}

void XYDataGridModel::setAlignment(int column, Qt::Alignment a)
{
    if (column < 0 || column > 2)
        return;
    align_[static_cast<size_t>(column)] = a | Qt::AlignVCenter;
    emit headerDataChanged(Qt::Horizontal, column, column);
    // With no rows the last index would be row -1, so the signal is sent only when there are cells
    // to redraw.
    if (!rows_.empty())
        emit dataChanged(index(0, column), index(static_cast<int>(rows_.size()) - 1, column));
}

void XYDataGridModel::setRows(std::vector<Row>&& rows)
{
    beginResetModel();
    rows_ = std::move(rows);
    // The keys are row positions, so texts left here would cover cells of the new rows.
    texts_.clear();
    endResetModel();
}

void XYDataGridModel::appendRow(const Row& row)
{
    const int r = static_cast<int>(rows_.size());
    beginInsertRows({}, r, r);
    rows_.push_back(row);
    endInsertRows();
}

// Shrinking drops the texts of the removed rows; growing adds rows that read as blank in all three
// columns.
void XYDataGridModel::setRowCount(int rows)
{
    rows = std::max(0, rows);
    const int n = static_cast<int>(rows_.size());
    if (rows == n)
        return;
    if (rows == 0) {
        setRows({});
    } else if (rows < n) {
        beginRemoveRows({}, rows, n - 1);
        rows_.resize(static_cast<size_t>(rows));
        // Key / 3 is the row: cut to 2 rows, key 5 (row 1, column 2) stays and key 6 (row 2,
        // column 0) goes. A text left behind would show again once the grid grew back.
        for (auto it = texts_.begin(); it != texts_.end();)
            it = it->first / 3 >= rows ? texts_.erase(it) : std::next(it);
        endRemoveRows();
    } else {
        beginInsertRows({}, n, rows - 1);
        rows_.resize(static_cast<size_t>(rows), Row{0, 0, 0, false});
        // The false flag blanks only the two value cells; the number cell would show 0, so an
        // empty text covers it.
        for (int r = n; r < rows; ++r)
            texts_[qint64(r) * 3] = QString();
        endInsertRows();
    }
}

void XYDataGridModel::setCell(int row, int column, const QString& text)
{
    if (row < 0 || column < 0 || column > 2)
        return;
    // A row past the end grows the grid: row 4 in a grid of 2 rows makes 5, with the rows between
    // blank.
    if (row >= static_cast<int>(rows_.size()))
        setRowCount(row + 1);
    texts_[qint64(row) * 3 + column] = text;
    const QModelIndex i = index(row, column);
    emit dataChanged(i, i);
}

QString XYDataGridModel::cell(int row, int column) const
{
    if (row < 0 || row >= static_cast<int>(rows_.size()) || column < 0 || column > 2)
        return {};
    if (!texts_.empty()) {
        const auto it = texts_.find(qint64(row) * 3 + column);
        // An empty text counts as found, which is how a cell is kept blank over its number.
        if (it != texts_.end())
            return it->second;
    }
    const Row& r = rows_[static_cast<size_t>(row)];
    if (column == 0)
        return QString::number(r.n);
    if (!r.values)
        return {};
    const float v = column == 1 ? r.a : r.b;
    // Nine significant digits are enough to tell any two floats apart.
    return format_ ? format_(v) : QString::number(static_cast<double>(v), 'g', 9);
}

// ---------------------------------------------------------------- view

XYDataGrid::XYDataGrid(QWidget* parent) : QTableView(parent), model_(new XYDataGridModel(this))
{
    setModel(model_);
    listtables::ApplyListLook(this);
    setFocusPolicy(Qt::NoFocus);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setWordWrap(false);
}

void XYDataGrid::setColumnPercents(const std::vector<int>& percents)
{
    percents_ = percents;
    fitColumns();
}

int XYDataGrid::listIndex() const
{
    // Only rows selected across all columns count, so a single selected cell gives -1.
    const auto rows = selectionModel() ? selectionModel()->selectedRows() : QModelIndexList();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void XYDataGrid::setListIndex(int row)
{
    if (row < 0 || row >= rowCount()) {
        clearSelection();
        // Clearing the selection leaves the current cell in place, so it is reset separately.
        setCurrentIndex(QModelIndex());
        return;
    }
    selectRow(row);
    scrollTo(model_->index(row, 0));
}

void XYDataGrid::setTopRow(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    scrollTo(model_->index(row, 0), QAbstractItemView::PositionAtTop);
}

// Gives -1 when no row lies at the top edge, as in an empty grid.
int XYDataGrid::topRow() const { return rowAt(0); }

void XYDataGrid::resizeEvent(QResizeEvent* e)
{
    QTableView::resizeEvent(e);
    fitColumns();
}

void XYDataGrid::mousePressEvent(QMouseEvent* e)
{
    const QPoint pt = e->position().toPoint();
    const bool taken = onMouseDown ? onMouseDown(pt.x(), pt.y()) : false;
    if (!taken && isEnabled())
        QTableView::mousePressEvent(e);
}

void XYDataGrid::fitColumns() { listtables::FitColumns(this, percents_); }
