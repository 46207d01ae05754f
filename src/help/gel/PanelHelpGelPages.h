// The gel help window's three pages: analysis mode, options (also the gel
// window's instruction and tool pages) and general topics. Each holds a title,
// a text, a picture and a Close button; the mode page adds a note on positive
// or negative images. The window's routines fill them.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>

class PanelHelpGeneralGel : public QWidget {
    Q_OBJECT
public:
    explicit PanelHelpGeneralGel(QWidget* parent = nullptr);
    QLabel* LabelHelpGeneral1() const;
    QLabel* LabelHelpGeneral2() const;
    QPushButton* ButtonHelpGeneral() const;
    QLabel* LabelHelpGeneralSize() const;
    QLabel* PictureBoxHelpGeneral() const;
    void ButtonHelpGeneral_Action();
};

class PanelHelpOptionsGel : public QWidget {
    Q_OBJECT
public:
    explicit PanelHelpOptionsGel(QWidget* parent = nullptr);
    QLabel* LabelHelpOptions1() const;
    QLabel* LabelHelpOptions2() const;
    QPushButton* ButtonHelpOptions() const;
    QLabel* LabelHelpOptionsSize() const;
    QLabel* PictureBoxHelpOptions() const;
    void ButtonHelpOptions_Action();
};

class PanelHelpModeGel : public QWidget {
    Q_OBJECT
public:
    explicit PanelHelpModeGel(QWidget* parent = nullptr);
    QLabel* LabelHelpMode1() const;
    QLabel* LabelHelpMode3() const;
    QLabel* LabelHelpMode2() const;
    QLabel* LabelHelpModeSize() const;
    QLabel* PictureBoxHelpMode() const;
    QPushButton* ButtonHelpMode() const;
    void ButtonHelpMode_Action();
};
