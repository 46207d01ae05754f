// PanelGraphSetColorsx: the graph editor's colours page: six colour bars, two size
// bars, their markers and a sample.
#pragma once

#include <QWidget>

class QPushButton;
class XYCanvas;
class XYRect;

class PanelGraphSetColorsx : public QWidget {
    Q_OBJECT
public:
    explicit PanelGraphSetColorsx(QWidget* parent = nullptr);

    // k = 1..8: background, point, line, cursor, point highlight, line highlight
    // colours, then point size and line size.
    XYCanvas* PictureBoxGraphSetColors(int k) const { return m_bars[k - 1]; }
    XYRect* PictureBoxGraphSetColorsMarker(int k) const { return m_markers[k - 1]; }
    XYCanvas* PictureBoxGraphSetColorsSample() const { return m_sample; }
    QPushButton* ButtonGraphSetColorsOK() const { return m_ok; }

    void ButtonGraphSetColorsOK_Action();

private:
    XYCanvas* m_bars[8];
    XYRect* m_markers[8];
    XYCanvas* m_sample;
    QPushButton* m_ok;
};
