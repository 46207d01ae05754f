// The digitizing window's data grid: a list of up to 100000 rows of three texts held
// in one table model and drawn by a view, so no row or cell costs a widget or an item.
#pragma once

#include <QAbstractTableModel>
#include <QTableView>
#include <array>
#include <functional>
#include <unordered_map>
#include <vector>

// Rows are held as numbers (the point number and two values) and made into text when a
// row is shown or read, so a rebuild of 100000 rows allocates no text at all.
class XYDataGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Row {
        int n = 0;
        float a = 0, b = 0;
        bool values = true; // false: the two value cells are empty
    };
    explicit XYDataGridModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The text of a value (the window's checked conversion).
    void setFormatter(std::function<QString(float)> f) { format_ = std::move(f); }
    void setHeading(int column, const QString& text);
    QString heading(int column) const;
    void setAlignment(int column, Qt::Alignment a);
    // Replaces every row in one step (one reset for the view).
    void setRows(std::vector<Row>&& rows);
    void appendRow(const Row& row);
    void setRowCount(int rows);
    // A cell given as text (kept until its row goes).
    void setCell(int row, int column, const QString& text);
    QString cell(int row, int column) const;

private:
    std::vector<Row> rows_;
    std::unordered_map<qint64, QString> texts_; // row * 3 + column
    std::function<QString(float)> format_;
    std::array<QString, 3> heads_;
    std::array<Qt::Alignment, 3> align_;
};

class XYDataGrid : public QTableView {
    Q_OBJECT
public:
    explicit XYDataGrid(QWidget* parent = nullptr);

    XYDataGridModel* gridModel() const { return model_; }
    // Relative column widths (three columns).
    void setColumnPercents(const std::vector<int>& percents);
    void setHeading(int column, const QString& text) { model_->setHeading(column, text); }
    QString heading(int column) const { return model_->heading(column); }
    void setColumnAlignment(int column, Qt::Alignment a) { model_->setAlignment(column, a); }
    int rowCount() const { return model_->rowCount(); }
    void setRowCount(int rows) { model_->setRowCount(rows); }
    void setCell(int row, int column, const QString& text) { model_->setCell(row, column, text); }
    QString cell(int row, int column) const { return model_->cell(row, column); }
    void setRows(std::vector<XYDataGridModel::Row>&& rows) { model_->setRows(std::move(rows)); }
    void appendRow(const XYDataGridModel::Row& row) { model_->appendRow(row); }
    void setFormatter(std::function<QString(float)> f) { model_->setFormatter(std::move(f)); }
    int listIndex() const;
    void setListIndex(int row); // -1: none; otherwise selects and scrolls it into view
    // The first visible row (the list box's scroll position).
    void setTopRow(int row);
    int topRow() const;

    // Returns true to take the press; false leaves it to the list.
    std::function<bool(int, int)> onMouseDown;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    void fitColumns();
    XYDataGridModel* model_;
    std::vector<int> percents_;
};
