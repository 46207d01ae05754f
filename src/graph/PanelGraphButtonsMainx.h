// PanelGraphButtonsMainx: the strip of eight operation buttons under the plot; a
// press on a picture or its caption starts the graph window's matching operation.
#pragma once

#include <QWidget>

class QLabel;
class Canvas;

class PanelGraphButtonsMainx : public QWidget {
    Q_OBJECT
public:
    explicit PanelGraphButtonsMainx(QWidget* parent = nullptr);

    void Layout();
    void CreateControls();

    Canvas* ButtonGraphErase() const;
    QLabel* LabelGraphErase() const;
    Canvas* ButtonGraphSort() const;
    QLabel* LabelGraphSort() const;
    Canvas* ButtonGraphExpand() const;
    QLabel* LabelGraphExpand() const;
    Canvas* ButtonGraphArea() const;
    QLabel* LabelGraphArea() const;
    Canvas* ButtonGraphAdjust() const;
    QLabel* LabelGraphAdjust() const;
    Canvas* ButtonGraphSmooth() const;
    QLabel* LabelGraphSmooth() const;
    Canvas* ButtonGraphDerivative() const;
    QLabel* LabelGraphDerivative() const;
    Canvas* ButtonGraphLeast() const;
    QLabel* LabelGraphLeast() const;

    // A press on Expand (picture or caption): contextual asks for the full scale.
    bool Expand_MouseDown(bool contextual);
    void Expand_MouseUp();

private:
    template <class T> T* find(const char* name) const;
};

