// GraphDataList: the graph window's data list on a model of its cell texts.
#include "graph/GraphDataList.h"

#include <QHeaderView>
#include <QItemSelectionModel>

#include "common/ListTables.h"

// A flat table: items have no children, so a valid parent gives 0. Six texts make two rows with a
// stride of 3 and three rows with a stride of 2.
int GraphDataModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(cells_.size() / stride_);
}

// Three columns in both layouts; with a stride of 2 the first one is computed, not stored.
int GraphDataModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 3; }

QVariant GraphDataModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return cell(index.row(), index.column());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(align_[index.column()] | Qt::AlignVCenter);
    return {};
}

QVariant GraphDataModel::headerData(int section, Qt::Orientation o, int role) const
{
    if (o != Qt::Horizontal || section < 0 || section > 2)
        return {};
    if (role == Qt::DisplayRole)
        return headings_.value(section);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(align_[section] | Qt::AlignVCenter);
    return {};
}

// Takes over complete rows of three texts. The stride changes inside the reset, so views never
// combine the new texts with the old row length.
void GraphDataModel::setCells(std::vector<QString>&& cells)
{
    beginResetModel();
    cells_ = std::move(cells);
    stride_ = 3;
    // Drops an incomplete last row: 8 texts are cut to 6, so cell never reads past the end.
    cells_.resize(cells_.size() / stride_ * stride_);
    endResetModel();
}

// Takes two texts for each point; cell supplies the point number for column 0, which saves storing
// it.
void GraphDataModel::setPointCells(std::vector<QString>&& xyTexts)
{
    beginResetModel();
    cells_ = std::move(xyTexts);
    stride_ = 2;
    cells_.resize(cells_.size() / stride_ * stride_);
    endResetModel();
}

QString GraphDataModel::cell(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column > 2)
        return {};
    if (stride_ == 2 && column == 0)
        return QString::number(row + 1);  // the point's number, as myCStr writes a whole number
    // Without a stored number column each text sits one place earlier. Row 4, column 2 is text 4 *
    // 2 + 2 - 1 = 9 with a stride of 2, and 4 * 3 + 2 = 14 with a stride of 3.
    const size_t first = stride_ == 2 ? 1 : 0;
    return cells_[static_cast<size_t>(row) * stride_ + static_cast<size_t>(column) - first];
}

void GraphDataModel::setHeading(int column, const QString& text)
{
    if (column < 0 || column > 2)
        return;
    headings_[column] = text;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

void GraphDataModel::setAlignment(int column, Qt::Alignment a)
{
    if (column < 0 || column > 2)
        return;
    align_[column] = a;
    emit headerDataChanged(Qt::Horizontal, column, column);
    // An empty list has no last row, so there is no valid range to report.
    if (rowCount() > 0)
        emit dataChanged(index(0, column), index(rowCount() - 1, column), {Qt::TextAlignmentRole});
}

// The view is the model's parent and deletes it.
GraphDataList::GraphDataList(QWidget* parent) : QTableView(parent), model_(new GraphDataModel(this))
{
    setModel(model_);
    listtables::ApplyListLook(this);
    horizontalHeader()->setVisible(true);
    setDragEnabled(false);
    setWordWrap(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Must follow setModel, which creates the selection model. A later setModel would bring a new
    // one without this connection.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (onSelectionChanged)
            onSelectionChanged();
    });
}

// The percentages are kept because each resize fits the columns from them again.
void GraphDataList::setColumnPercents(const std::vector<int>& percents)
{
    percents_ = percents;
    fitColumns();
}

// Gives the first selected row, or -1 without a selection; setListIndex takes that -1 back as a
// request to clear.
int GraphDataList::listIndex() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void GraphDataList::setListIndex(int row)
{
    if (row < 0 || row >= rowCount()) {
        clearSelectedRows();
        return;
    }
    scrollTo(model_->index(row, 0), QAbstractItemView::PositionAtTop);
    selectRow(row);
}

void GraphDataList::clearSelectedRows()
{
    // One deselection of every selected row.
    if (selectionModel()->hasSelection())
        selectionModel()->clearSelection();
}

void GraphDataList::resizeEvent(QResizeEvent* e)
{
    // The base class handles the new size first, so the columns are fitted to the updated view.
    QTableView::resizeEvent(e);
    fitColumns();
}

void GraphDataList::fitColumns() { listtables::FitColumns(this, percents_); }
