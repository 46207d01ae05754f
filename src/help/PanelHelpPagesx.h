// The help window's three pages: mode, options and general. Each holds a title,
// a text, a picture and a Close button; the options and general pages also hold
// a Time/Date button. The pages hold no content: the window's routines fill them.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

namespace helppages {
// Shows a text whose line breaks are CRs; the text as given stays readable
// through PageText.
void SetPageText(QLabel* label, const QString& text);
QString PageText(const QLabel* label);
// Return presses a default button; Esc presses the page's cancel button, which
// the window's key handling finds by this mark.
void MakeDefaultAndCancel(QPushButton* button);
bool IsCancelButton(const QPushButton* button);
// The control of that name on a page; a missing page or control is a nil object.
template <class T> T* Control(const QWidget* page, const char* name);
} // namespace helppages

class PanelHelpGeneralXY : public QWidget {
    Q_OBJECT
public:
    explicit PanelHelpGeneralXY(QWidget* parent = nullptr);
    QLabel* LabelHelpGeneral1() const;
    QLabel* LabelHelpGeneral2() const;
    QToolButton* ButtonHelpGeneralTimeDate() const;
    QPushButton* ButtonHelpGeneral() const;
    QLabel* LabelHelpGeneralSize() const;
    QLabel* PictureBoxHelpGeneral() const;
    void ButtonHelpGeneralTimeDate_Action();
    void ButtonHelpGeneral_Action();

private:
    void Layout();
    void CreateControls();
};

class PanelHelpOptionsXY : public QWidget {
    Q_OBJECT
public:
    explicit PanelHelpOptionsXY(QWidget* parent = nullptr);
    QLabel* LabelHelpOptions1() const;
    QLabel* LabelHelpOptions2() const;
    QToolButton* ButtonHelpOptionsTimeDate() const;
    QPushButton* ButtonHelpOptions() const;
    QLabel* LabelHelpOptionsSize() const;
    QLabel* PictureBoxHelpOptions() const;
    void ButtonHelpOptionsTimeDate_Action();
    void ButtonHelpOptions_Action();

private:
    void Layout();
    void CreateControls();
};

class PanelHelpModeXY : public QWidget {
    Q_OBJECT
public:
    explicit PanelHelpModeXY(QWidget* parent = nullptr);
    QLabel* LabelHelpMode1() const;
    QLabel* LabelHelpMode3() const;
    QLabel* LabelHelpMode2() const;
    QPushButton* ButtonHelpMode() const;
    QLabel* LabelHelpModeSize() const;
    QLabel* PictureBoxHelpMode() const;
    void ButtonHelpMode_Action();

private:
    void Layout();
    void CreateControls();
};
