// GraphDataList: the graph window's data list: a table view over a model that holds the
// X and Y texts of every point (row r is point r + 1, its number made on demand), so a
// refill of 100000 points makes no item object per cell and resets the view once.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QTableView>
#include <functional>
#include <vector>

class GraphDataModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

    // Takes three texts per row, in row order, in one reset.
    void setCells(std::vector<QString>&& cells);
    // Takes the X and Y texts of every row, in row order, in one reset; the first column
    // shows the point's number, row + 1.
    void setPointCells(std::vector<QString>&& xyTexts);
    QString cell(int row, int column) const;
    void setHeading(int column, const QString& text);
    QString heading(int column) const { return headings_.value(column); }
    void setAlignment(int column, Qt::Alignment a);

private:
    std::vector<QString> cells_;
    size_t stride_ = 3;  // texts stored per row: 2 when the first column is the row's number
    QStringList headings_{QString(), QString(), QString()};
    Qt::Alignment align_[3] = {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft};
};

class GraphDataList : public QTableView {
    Q_OBJECT
public:
    explicit GraphDataList(QWidget* parent = nullptr);

    GraphDataModel* dataModel() const { return model_; }
    int rowCount() const { return model_->rowCount(); }
    void setCells(std::vector<QString>&& cells) { model_->setCells(std::move(cells)); }
    void setPointCells(std::vector<QString>&& xyTexts) { model_->setPointCells(std::move(xyTexts)); }
    QString cell(int row, int column) const { return model_->cell(row, column); }
    void setHeading(int column, const QString& text) { model_->setHeading(column, text); }
    QString heading(int column) const { return model_->heading(column); }
    void setColumnAlignment(int column, Qt::Alignment a) { model_->setAlignment(column, a); }
    void setColumnPercents(const std::vector<int>& percents);

    // The selected row, or -1.
    int listIndex() const;
    // Selects the row and scrolls it to the top of the list; -1 clears the selection.
    void setListIndex(int row);
    // Deselects every selected row.
    void clearSelectedRows();

    // Every change of the selection.
    std::function<void()> onSelectionChanged;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void fitColumns();
    GraphDataModel* model_;
    std::vector<int> percents_;
};
