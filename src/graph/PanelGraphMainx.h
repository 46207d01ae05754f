// PanelGraphMainx: the plot panel of the graph window: the plot canvas, the two cursor
// markers and the eraser box. For now only the controls the window relies on; the
// plot's own drawing and mouse work come with the plot.
#pragma once

#include <QWidget>

class XYCanvas;
class XYRect;

class PanelGraphMainx : public QWidget {
    Q_OBJECT
public:
    explicit PanelGraphMainx(QWidget* parent = nullptr);
    XYCanvas* PictureBoxGraphMain() const { return picture_; }
    XYRect* PictureBoxGraphLC() const { return lc_; }
    XYRect* PictureBoxGraphRC() const { return rc_; }
    XYCanvas* ShapeGraphEraserBox() const { return eraser_; }
    void setBackColour(const QColor& c);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    XYCanvas* picture_ = nullptr;
    XYRect* lc_ = nullptr;
    XYRect* rc_ = nullptr;
    XYCanvas* eraser_ = nullptr;
};
