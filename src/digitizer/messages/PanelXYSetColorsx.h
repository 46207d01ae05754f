// PanelXYSetColorsx: the digitizer screen colours page: crosshair colour, point
// colour and point size, each stored at the click, with a sample.
#pragma once

#include <QWidget>

// Declares a settings page that edits the modSettingsXY globals directly, so the class itself
// holds widgets and no setting values. Bars take the clicks, while the markers and sample widgets
// are handed out through accessors so that the owning window can reach them. The owning window has
// to be a formXYMessages for a bar click to have an effect.
class MsgLabel;
class QGroupBox;
class QPushButton;
class Canvas;
class Rectangle;

class PanelXYSetColorsx : public QWidget {
    Q_OBJECT
public:
    explicit PanelXYSetColorsx(QWidget* parent = nullptr);

    QGroupBox* GroupBoxXYSetColors1() const { return m_group1; }
    Canvas* PictureBoxXYSetColors1() const { return m_bar1; }
    Rectangle* PictureBoxXYSetColors1a() const { return m_marker1; }
    QGroupBox* GroupBoxXYSetColors2() const { return m_group2; }
    Canvas* PictureBoxXYSetColors2() const { return m_bar2; }
    Rectangle* PictureBoxXYSetColors2a() const { return m_marker2; }
    QGroupBox* GroupBoxXYSetColors3() const { return m_group3; }
    Rectangle* PictureBoxXYSetColors3a() const { return m_marker3; }
    Canvas* PictureBoxXYSetColors3() const { return m_bar3; }
    MsgLabel* LabelXYSetColors2() const { return m_sampleLabel; }
    Canvas* PictureBoxXYSetColors() const { return m_sample; }
    // k runs from 1 to 4 and is not checked; k = 1 reads m_lines[0].
    Rectangle* LinepbXYSetColors(int k) const { return m_lines[k - 1]; }
    QPushButton* ButtonXYSetColorsOK() const { return m_ok; }
    QPushButton* ButtonXYSetColorsDefault() const { return m_default; }
    MsgLabel* LabelXYSetColors1() const { return m_points; }

    // The three mouse handlers return true on every path, and their y argument is not used.
    bool PictureBoxXYSetColors1_MouseDown(int x, int y);
    bool PictureBoxXYSetColors2_MouseDown(int x, int y);
    bool PictureBoxXYSetColors3_MouseDown(int x, int y);
    void ButtonXYSetColorsOK_Action();
    void ButtonXYSetColorsDefault_Action();

private:
    QGroupBox *m_group1, *m_group2, *m_group3;
    Canvas *m_bar1, *m_bar2, *m_bar3, *m_sample;
    Rectangle *m_marker1, *m_marker2, *m_marker3;
    Rectangle* m_lines[4];
    MsgLabel *m_sampleLabel, *m_points;
    QPushButton *m_ok, *m_default;
};
