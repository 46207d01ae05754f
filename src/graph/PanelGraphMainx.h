// PanelGraphMainx: the plot panel of the graph window: the plot canvas, the two cursor
// markers and the eraser box (children of the canvas once the window opens).
#pragma once

#include <QWidget>

class Canvas;
class Rectangle;
class QPainter;

class PanelGraphMainx : public QWidget {
    Q_OBJECT
public:
    explicit PanelGraphMainx(QWidget* parent = nullptr);
    Canvas* PictureBoxGraphMain() const { return picture_; }
    Rectangle* PictureBoxGraphLC() const { return lc_; }
    Rectangle* PictureBoxGraphRC() const { return rc_; }
    Canvas* ShapeGraphEraserBox() const { return eraser_; }
    void setBackColour(const QColor& c);
    // The eraser box's face: its picture stretched over the whole box.
    void ShapeGraphEraserBox_Paint(QPainter& g);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    Canvas* picture_ = nullptr;
    Rectangle* lc_ = nullptr;
    Rectangle* rc_ = nullptr;
    Canvas* eraser_ = nullptr;
};
