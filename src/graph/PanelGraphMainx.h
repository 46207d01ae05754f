// PanelGraphMainx: the plot panel of the graph window: the plot canvas, the two cursor
// markers and the eraser box (children of the canvas once the window opens).
#pragma once

#include <QWidget>

class XYCanvas;
class XYRect;
class QPainter;

class PanelGraphMainx : public QWidget {
    Q_OBJECT
public:
    explicit PanelGraphMainx(QWidget* parent = nullptr);
    XYCanvas* PictureBoxGraphMain() const { return picture_; }
    XYRect* PictureBoxGraphLC() const { return lc_; }
    XYRect* PictureBoxGraphRC() const { return rc_; }
    XYCanvas* ShapeGraphEraserBox() const { return eraser_; }
    void setBackColour(const QColor& c);
    // The eraser box's face: its picture stretched over the whole box.
    void ShapeGraphEraserBox_Paint(QPainter& g);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    XYCanvas* picture_ = nullptr;
    XYRect* lc_ = nullptr;
    XYRect* rc_ = nullptr;
    XYCanvas* eraser_ = nullptr;
};
