// The help window's three pages: mode, options and general. Each holds a title,
// a text, a picture and a Close button; the options and general pages also hold
// a Time/Date button. The pages hold no content: the window's routines fill them.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

#include "common/Errors.h"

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
template <class T> T* Control(const QWidget* page, const char* name)
{
    if (!page)
        throw zerr::NilObjectException("help page");
    T* c = page->findChild<T*>(QLatin1String(name));
    if (!c)
        throw zerr::NilObjectException(name);
    return c;
}

// Building blocks of the pages; `at` is in page coordinates, point sizes are pixels.
void SetFont(QWidget* w, double points, bool bold);
// Size, white background, no focus of its own.
void PageLayout(QWidget* page, int width, int height);
QLabel* AddLabel(QWidget* parent, const char* name, QRect at, double points, bool bold, QColor color,
                 Qt::Alignment align, bool wrap, const char* text);
// The teal bold heading and the blue body text.
QLabel* AddTitle(QWidget* parent, const char* name, QRect at, const char* text);
QLabel* AddText(QWidget* parent, const char* name, QRect at);
// The hidden label that states a page's size.
QLabel* AddSizeNote(QWidget* parent, const char* name, const char* text);
// A canvas that shows its picture from the top left corner.
QLabel* AddPicture(QWidget* parent, const char* name, QRect at);
// Close, the default and cancel button.
QPushButton* AddClose(QWidget* parent, const char* name, QPoint at);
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
