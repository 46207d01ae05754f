// The panels embedded in the gel window: the tool panels (drawing, distance,
// density, results), the density views and the results message. Only what the
// window shell and the background regions use exists yet; the panels' own
// controls and events come with the panels themselves.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>
#include <vector>

#include "widgets/Controls.h"
#include "gel/GelShapes.h"

// A panel of the gel window: transparent, no back colour of its own.
class GelPanel : public QWidget {
    Q_OBJECT
public:
    explicit GelPanel(QWidget* parent = nullptr);
};

// A pair of up/down arrows without a field of its own; takes no keyboard focus.
class GelUpDownArrows : public QWidget {
    Q_OBJECT
public:
    explicit GelUpDownArrows(QWidget* parent = nullptr);
signals:
    void up();
    void down();
};

class PanelGelToolsDrawx : public GelPanel {
    Q_OBJECT
public:
    explicit PanelGelToolsDrawx(QWidget* parent = nullptr);
    // The caption naming the current step and the highlight frame round it.
    QLabel* LabelGelToolsDrawMessage() const { return label_; }
    Rectangle* RectangleLabelGelToolsDrawMessage() const { return frame_; }
    // The strip's backdrop and the drawing method's two radio buttons.
    Rectangle* RectangleGelToolsDraw() const { return backdrop_; }
    QRadioButton* RadioButtonDrawStandard() const { return radio_[0]; }
    QRadioButton* RadioButtonDrawClone() const { return radio_[1]; }
    // The captions of the three clone counters.
    QLabel* LabelCloneFrom() const { return captions_[0]; }
    QLabel* LabelCloneHoriz() const { return captions_[1]; }
    QLabel* LabelCloneVert() const { return captions_[2]; }
    // The name of the box a clone set is taken from.
    QLineEdit* LabelNumericUpDownCloneFrom() const { return cloneFrom_; }
    // The clone arrows (shown with clone drawing) and the spacing fields.
    GelUpDownArrows* NumericUpDownCloneFrom() const { return arrows_[0]; }
    GelUpDownArrows* NumericUpDownCloneHoriz() const { return arrows_[1]; }
    GelUpDownArrows* NumericUpDownCloneVert() const { return arrows_[2]; }
    QLineEdit* NumericUpDownCloneHorizTextField() const { return spacing_[0]; }
    QLineEdit* NumericUpDownCloneVertTextField() const { return spacing_[1]; }

    // What the controls do: each calls the gel window.
    static void RadioButtonDrawStandard_Action();
    static void RadioButtonDrawClone_Action();
    static void NumericUpDownCloneFrom_Up();
    static void NumericUpDownCloneFrom_Down();
    static void NumericUpDownCloneHoriz_Up();
    static void NumericUpDownCloneHoriz_Down();
    static void NumericUpDownCloneVert_Up();
    static void NumericUpDownCloneVert_Down();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    Rectangle* backdrop_ = nullptr;
    QRadioButton* radio_[2] = {};
    QLabel* captions_[3] = {};
    QLabel* label_ = nullptr;
    Rectangle* frame_ = nullptr;
    QLineEdit* cloneFrom_ = nullptr;
    GelUpDownArrows* arrows_[3] = {};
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
    Canvas* ButtonDensityQuantify() const { return quantify_; }

private:
    Canvas* quantify_ = nullptr;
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
    Canvas* PictureBoxACGT() const { return canvas_; }

private:
    Canvas* canvas_ = nullptr;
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
