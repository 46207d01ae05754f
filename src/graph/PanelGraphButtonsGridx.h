// PanelGraphButtonsGridx: the point-edit buttons under the data list: Edit, Insert and
// Delete, each a picture with a caption; a press on either starts the window's command.
#pragma once

#include <QWidget>

class QLabel;
class XYCanvas;

class PanelGraphButtonsGridx : public QWidget {
    Q_OBJECT
public:
    explicit PanelGraphButtonsGridx(QWidget* parent = nullptr);

    XYCanvas* ButtonGraphEdit() const { return edit_; }
    XYCanvas* ButtonGraphInsert() const { return insert_; }
    XYCanvas* ButtonGraphDelete() const { return delete_; }
    QLabel* LabelGraphEdit() const { return editLabel_; }
    QLabel* LabelGraphInsert() const { return insertLabel_; }
    QLabel* LabelGraphDelete() const { return deleteLabel_; }

    bool ButtonGraphEdit_MouseDown();
    bool ButtonGraphInsert_MouseDown();
    bool ButtonGraphDelete_MouseDown();
    bool LabelGraphEdit_MouseDown();
    bool LabelGraphInsert_MouseDown();
    bool LabelGraphDelete_MouseDown();

private:
    XYCanvas* edit_ = nullptr;
    XYCanvas* insert_ = nullptr;
    XYCanvas* delete_ = nullptr;
    QLabel* editLabel_ = nullptr;
    QLabel* insertLabel_ = nullptr;
    QLabel* deleteLabel_ = nullptr;
};
