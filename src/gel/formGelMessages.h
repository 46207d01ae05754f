// formGelMessages: the gel window's message dialog with its pages. The pages
// "GelSequenceName" (a lane's sequence letter) and "GelEditSegValues" (the name
// and place of one box) exist yet.
#pragma once

#include <QDialog>
#include <QPointer>

#include "common/CheckedConversions.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The page "GelEditSegValues": the name and place of box modGeneral::iMessageSendFlag1.
class PanelGelEditSegValuesx : public QWidget {
    Q_OBJECT
public:
    explicit PanelGelEditSegValuesx(QWidget* parent);
    QLabel* LabelGelEditSegValuesTitle() const;
    QLabel* LabelGelEditSegValuesName() const;
    QLineEdit* TextBoxEditSegValuesName() const;
    QLineEdit* TextBoxEditSegValues1() const;  // Left
    QLineEdit* TextBoxEditSegValues2() const;  // Top
    QLineEdit* TextBoxEditSegValues3() const;  // Width
    QLineEdit* TextBoxEditSegValues4() const;  // Height
    QPushButton* ButtonGelEditSegValuesOK() const;
    QPushButton* ButtonGelEditSegValuesCancel() const;
    QLabel* LabelGelEditSegValues5() const;    // the clone note
    void ButtonGelEditSegValuesOK_Action();
    void ButtonGelEditSegValuesCancel_Action();

private:
    template <class T> T* Find(const char* name) const;
};

class formGelMessages : public QDialog, public CheckedConversions {
    Q_OBJECT
public:
    // The single instance, laid out for the page named in modMenuVariables::cMessagePage.
    static formGelMessages* instance();
    // The letter buttons of the sequence page ("A", "C", "G", "T").
    QPushButton* LetterButton(const QString& letter) const;
    QWidget* PanelGelSequenceName() const { return sequencePage_; }
    PanelGelEditSegValuesx* PanelGelEditSegValues() const { return editPage_; }
    // Lays the dialog out for the page in modMenuVariables::cMessagePage.
    void ShowGelMessage();
    void CloseFormGelMessages();

private:
    explicit formGelMessages(QWidget* parent = nullptr);
    void Choose(const QString& letter);
    QWidget* sequencePage_ = nullptr;
    PanelGelEditSegValuesx* editPage_ = nullptr;
    static inline QPointer<formGelMessages> s_instance;
};
