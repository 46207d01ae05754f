// PanelGraphButtonsMainx: the strip of eight operation buttons under the plot; a
// press on a picture or its caption starts the graph window's matching operation.
#pragma once

#include <QWidget>

class QLabel;
class XYCanvas;

class PanelGraphButtonsMainx : public QWidget {
    Q_OBJECT
public:
    explicit PanelGraphButtonsMainx(QWidget* parent = nullptr);

    void Layout();
    void CreateControls();

    XYCanvas* ButtonGraphErase() const;
    QLabel* LabelGraphErase() const;
    XYCanvas* ButtonGraphSort() const;
    QLabel* LabelGraphSort() const;
    XYCanvas* ButtonGraphExpand() const;
    QLabel* LabelGraphExpand() const;
    XYCanvas* ButtonGraphArea() const;
    QLabel* LabelGraphArea() const;
    XYCanvas* ButtonGraphAdjust() const;
    QLabel* LabelGraphAdjust() const;
    XYCanvas* ButtonGraphSmooth() const;
    QLabel* LabelGraphSmooth() const;
    XYCanvas* ButtonGraphDerivative() const;
    QLabel* LabelGraphDerivative() const;
    XYCanvas* ButtonGraphLeast() const;
    QLabel* LabelGraphLeast() const;

    // A press on Expand (picture or caption): contextual asks for the full scale.
    bool Expand_MouseDown(bool contextual);
    void Expand_MouseUp();

private:
    template <class T> T* find(const char* name) const;
};

