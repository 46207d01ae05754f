// PanelGraphButtonsGridx: the point-edit buttons under the data list: Edit, Insert and
// Delete, each a picture with a caption; a press on either starts the window's command.
#pragma once

#include <QWidget>

class QLabel;
class Canvas;

class PanelGraphButtonsGridx : public QWidget {
    Q_OBJECT
public:
    explicit PanelGraphButtonsGridx(QWidget* parent = nullptr);

    Canvas* ButtonGraphEdit() const { return edit_; }
    Canvas* ButtonGraphInsert() const { return insert_; }
    Canvas* ButtonGraphDelete() const { return delete_; }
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
    Canvas* edit_ = nullptr;
    Canvas* insert_ = nullptr;
    Canvas* delete_ = nullptr;
    QLabel* editLabel_ = nullptr;
    QLabel* insertLabel_ = nullptr;
    QLabel* deleteLabel_ = nullptr;
};
