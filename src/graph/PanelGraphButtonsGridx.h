// PanelGraphButtonsGridx: the point-edit buttons under the data list (Edit, Insert, Delete).
#pragma once

#include <QWidget>

class XYCanvas;

class PanelGraphButtonsGridx : public QWidget {
    Q_OBJECT
public:
    explicit PanelGraphButtonsGridx(QWidget* parent = nullptr);
    XYCanvas* ButtonGraphEdit() const { return edit_; }
    XYCanvas* ButtonGraphInsert() const { return insert_; }
    XYCanvas* ButtonGraphDelete() const { return delete_; }

private:
    XYCanvas* edit_ = nullptr;
    XYCanvas* insert_ = nullptr;
    XYCanvas* delete_ = nullptr;
};
