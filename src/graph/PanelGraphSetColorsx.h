// PanelGraphSetColorsx: the graph editor's Set Graph Colors page: six palette strips, two
// size strips, a marker under the chosen cell of each and a small sample of the plot.
// A click stores its setting at once; Default restores all eight.
#pragma once

#include <QWidget>

class MsgLabel;
class QGroupBox;
class QPushButton;
class Canvas;
class Rectangle;

class PanelGraphSetColorsx : public QWidget {
    Q_OBJECT
public:
    explicit PanelGraphSetColorsx(QWidget* parent = nullptr);

    // k = 1..8: background, point, line, cursor, point highlight, line highlight colours,
    // then point size and line size.
    Canvas* PictureBoxGraphSetColors(int k) const { return m_strips[k - 1]; }
    Rectangle* PictureBoxGraphSetColorsMarker(int k) const { return m_markers[k - 1]; }
    QGroupBox* GroupBoxGraphSetColors(int k) const { return m_groups[k - 1]; }
    QGroupBox* PanelGraphSetColorsSamplea() const { return m_sampleFrame; }
    Rectangle* PanelGraphSetColorsSample() const { return m_sample; }
    Rectangle* PictureBoxGraphSample1() const { return m_sampleLine; }
    Rectangle* PictureBoxGraphSample2() const { return m_sampleCursor; }
    MsgLabel* LabelGraphSetColors1() const { return m_samplePoint; }
    MsgLabel* LabelGraphSetColors2() const { return m_sampleBars; }
    MsgLabel* LabelGraphSetColors3() const { return m_sampleCaption; }
    QPushButton* ButtonGraphSetColorsOK() const { return m_ok; }
    QPushButton* ButtonGraphSetColorsDefault() const { return m_default; }

    // A click at strip column x on strip k stores its setting and repaints.
    bool PictureBoxGraphSetColors_MouseDown(int k, int x, int y);
    void ButtonGraphSetColorsOK_Action();
    void ButtonGraphSetColorsDefault_Action();

    // Markers and sample from the current settings.
    void ShowSettings();

private:
    Canvas* m_strips[8];
    Rectangle* m_markers[8];
    QGroupBox* m_groups[8];
    QGroupBox* m_sampleFrame;
    Rectangle* m_sample;
    Rectangle* m_sampleLine;
    Rectangle* m_sampleCursor;
    MsgLabel* m_samplePoint;
    MsgLabel* m_sampleBars;
    MsgLabel* m_sampleCaption;
    QPushButton* m_ok;
    QPushButton* m_default;
};
