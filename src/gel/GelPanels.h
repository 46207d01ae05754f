// The panels embedded in the gel window: the tool panels (drawing, distance,
// density, results), the density views and the results message. Only what the
// window shell and the background regions use exists yet; the panels' own
// controls and events come with the panels themselves.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <vector>

#include "digitizer/formXY_widgets.h"
#include "gel/GelShapes.h"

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
    // The name of the box a clone set is taken from.
    QLineEdit* LabelNumericUpDownCloneFrom() const { return cloneFrom_; }
    // The clone arrows (shown with clone drawing) and the spacing fields.
    QWidget* NumericUpDownCloneFrom() const { return arrows_[0]; }
    QWidget* NumericUpDownCloneHoriz() const { return arrows_[1]; }
    QWidget* NumericUpDownCloneVert() const { return arrows_[2]; }
    QLineEdit* NumericUpDownCloneHorizTextField() const { return spacing_[0]; }
    QLineEdit* NumericUpDownCloneVertTextField() const { return spacing_[1]; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QLabel* label_ = nullptr;
    XYRect* frame_ = nullptr;
    QLineEdit* cloneFrom_ = nullptr;
    QWidget* arrows_[3] = {};
    QLineEdit* spacing_[2] = {};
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
    explicit PanelDensityMainx(QWidget* parent = nullptr);
    // The most peaks a lane's profile holds lines for.
    static constexpr int kPeakLinesUB = 2001;
    // Peak i's baseline and the divider lines at its left and right ends, element i
    // (element 0 unused); end points in the panel's own coordinates.
    std::vector<GelShape> LineShapeDensityBaseline, LineShapeDensityDragVertical1, LineShapeDensityDragVertical2;
    // Makes the lines of peak i (1 to kPeakLinesUB) as element i of the three arrays.
    void CreateDensityShapes(int i);

protected:
    void paintEvent(QPaintEvent* e) override;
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
