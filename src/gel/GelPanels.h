// The panels embedded in the gel window: the tool panels (drawing, distance,
// density, results), the density views and the results message. Only what the
// window shell and the background regions use exists yet; the panels' own
// controls and events come with the panels themselves.
#pragma once

#include <QLabel>
#include <QWidget>

#include "digitizer/formXY_widgets.h"

// A panel of the gel window: transparent, no back colour of its own.
class GelPanel : public QWidget {
    Q_OBJECT
public:
    explicit GelPanel(QWidget* parent = nullptr);
};

class PanelGelToolsDrawx : public GelPanel {
    Q_OBJECT
public:
    explicit PanelGelToolsDrawx(QWidget* parent = nullptr);
    // The caption naming the current step and the highlight frame round it.
    QLabel* LabelGelToolsDrawMessage() const { return label_; }
    XYRect* RectangleLabelGelToolsDrawMessage() const { return frame_; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QLabel* label_ = nullptr;
    XYRect* frame_ = nullptr;
};

class PanelGelToolsDistancex : public GelPanel {
    Q_OBJECT
public:
    explicit PanelGelToolsDistancex(QWidget* parent = nullptr);
    // The read-outs beside the captions "X:", "Y:" and "Z:" ("0" when nothing is measured).
    QLabel* LabelDistanceXValue() const { return values_[0]; }
    QLabel* LabelDistanceYValue() const { return values_[1]; }
    QLabel* LabelDistanceZValue() const { return values_[2]; }

private:
    QLabel* values_[3] = {};
};

class PanelGelToolsDensityx : public GelPanel {
    Q_OBJECT
public:
    explicit PanelGelToolsDensityx(QWidget* parent = nullptr);
    // The Quantify / Continue picture button.
    XYCanvas* ButtonDensityQuantify() const { return quantify_; }

private:
    XYCanvas* quantify_ = nullptr;
};

class PanelGelToolsResultsx : public GelPanel {
    Q_OBJECT
public:
    using GelPanel::GelPanel;
};

class PanelDensityMainx : public GelPanel {
    Q_OBJECT
public:
    using GelPanel::GelPanel;
};

class PanelDensitySidex : public GelPanel {
    Q_OBJECT
public:
    using GelPanel::GelPanel;
};

class PanelACGTx : public GelPanel {
    Q_OBJECT
public:
    explicit PanelACGTx(QWidget* parent = nullptr);
    XYCanvas* PictureBoxACGT() const { return canvas_; }

private:
    XYCanvas* canvas_ = nullptr;
};

class PanelDensityBottomx : public GelPanel {
    Q_OBJECT
public:
    using GelPanel::GelPanel;
};

class PanelGelMessageResultsx : public GelPanel {
    Q_OBJECT
public:
    explicit PanelGelMessageResultsx(QWidget* parent = nullptr);
    void setBackdrop(const QPixmap& picture) { backdrop_ = picture; update(); }
    const QPixmap& backdrop() const { return backdrop_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QPixmap backdrop_;
};
