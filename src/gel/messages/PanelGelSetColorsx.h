// PanelGelSetColorsx: the gel screen colours page. Six palette bars (crosshair, box,
// box highlight and three density-profile colours), each stored at the click, and a
// sample picture drawn in the chosen colours.
#pragma once

#include <QWidget>

class MsgLabel;
class QGroupBox;
class QPushButton;
class Canvas;
class Rectangle;

class PanelGelSetColorsx : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBars = 6;
    explicit PanelGelSetColorsx(QWidget* parent = nullptr);

    // Bar k (1 to 6): its group box, the bar and the marker under it.
    QGroupBox* GroupBoxGelSetColors(int k) const { return m_groups[k - 1]; }
    Canvas* PictureBoxGelSetColors(int k) const { return m_bars[k - 1]; }
    Rectangle* PictureBoxGelSetColorsMarker(int k) const { return m_markers[k - 1]; }
    MsgLabel* LabelGelSetColors3() const { return m_sampleLabel; }
    Canvas* PanelGelSetColorSample() const { return m_sample; }
    Rectangle* LinepbGelSetColorCrosshair(int k) const { return m_crosshair[k - 1]; }
    Rectangle* LinepbGelSetColorBox(int k) const { return m_box[k - 1]; }
    Rectangle* LinepbGelSetColorPeak(int k) const { return m_peak[k - 1]; }
    QPushButton* ButtonGelSetColorsOK() const { return m_ok; }
    QPushButton* ButtonGelSetColorsDefault() const { return m_default; }

    // The setting bar k writes (1 to 6) and the index that Default restores to it.
    static int& setting(int k);
    static int defaultIndex(int k);

    // A press at x on bar k stores the colour under it; the press height plays no part.
    bool PictureBoxGelSetColors_MouseDown(int k, int x, int y);
    void ButtonGelSetColorsOK_Action();
    void ButtonGelSetColorsDefault_Action();

private:
    QGroupBox* m_groups[kBars];
    Canvas* m_bars[kBars];
    Rectangle* m_markers[kBars];
    MsgLabel* m_sampleLabel;
    Canvas* m_sample;
    Rectangle *m_crosshair[2], *m_box[4], *m_peak[4];
    QPushButton *m_ok, *m_default;
};
