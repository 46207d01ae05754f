// PanelXYCurrentValuesx: the digitizing window's status strip (status, N, X, Y,
// tool messages and the Erase button).
#pragma once

#include <QHash>
#include <QLabel>
#include <QWidget>

#include "widgets/Controls.h"

// Owns a registry of named controls and the anchor set that places them when the panel is resized.
// The accessors search the registry on each call and throw if the control is absent or of another
// type, so their results need no null check.
class PanelXYCurrentValuesx : public QWidget {
    Q_OBJECT
public:
    explicit PanelXYCurrentValuesx(QWidget* parent = nullptr);

    void Layout();
    // Run once, by the constructor after Layout. A second call would build another set of controls
    // and point the registry at those.
    void CreateControls();
    void _CreateControls0();

    Rectangle* RectangleXYCurrentValues() const;
    QLabel* LabelXYCurrentTitleStatus() const;
    QLabel* LabelXYCurrentStatus() const;
    QLabel* LabelXYCurrentTitleN() const;
    QLabel* LabelXYCurrentTitleX() const;
    QLabel* LabelXYCurrentTitleY() const;
    Rectangle* RectangleXYCurrentValuesN() const;
    QLabel* LabelXYCurrentN() const;
    Rectangle* RectangleXYCurrentValuesX() const;
    QLabel* LabelXYCurrentX() const;
    Rectangle* RectangleXYCurrentValuesY() const;
    QLabel* LabelXYCurrentY() const;
    QLabel* LabelXYMessageOther() const;
    Canvas* ButtonXYErase() const;

    bool ButtonXYErase_MouseDown(Canvas* sender, int x, int y);

    // Locked edges inside the strip (the window re-anchors LabelXYMessageOther on opening).
    AnchorSet& anchorSet() { return anchors_; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    template <class T> T* find(const char* name) const;
    void place(QWidget* w, const char* name, QWidget* parent, int l, int t, int wd, int h,
               bool visible, const char* anchors);
    // Holds plain pointers without ownership, so a registered control must not be deleted while
    // its accessor is still in use.
    QHash<QString, QWidget*> registry_;
    AnchorSet anchors_{this};
};
