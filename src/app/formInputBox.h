// formInputBox: the one-line text input dialog shared by the work windows.
#pragma once

#include <QDialog>
#include <QPointer>

#include "common/CheckedConversions.h"

class QLabel;
class QLineEdit;
class QPushButton;

class formInputBox : public QDialog, public CheckedConversions {
    Q_OBJECT
public:
    // The single instance, created hidden on first use; closing destroys it.
    static formInputBox* instance();
    // True while the instance exists (does not create it).
    static bool exists() { return !s_instance.isNull(); }

    int iLocalExit = 0;

    QPushButton* ButtonInputBoxOK() const { return m_ok; }
    QPushButton* ButtonInputBoxCancel() const { return m_cancel; }
    QLineEdit* TextBoxInputBox() const { return m_text; }
    QLabel* LabelInputBox() const { return m_label; }

    void ButtonInputBoxOK_Action();
    void ButtonInputBoxCancel_Action();
    void Event_Open();

    // The calling protocol of every window's InputBox: fills the dialog, shows
    // it centred over owner and returns modGeneral::cInput.
    static QString Ask(QWidget* owner, const QString& prompt, const QString& title, const QString& defaultText);

protected:
    // Escape and the window manager's close both answer Cancel.
    void reject() override;

private:
    explicit formInputBox(QWidget* parent = nullptr);
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QLineEdit* m_text = nullptr;
    QLabel* m_label = nullptr;
    bool m_answered = false;
    static inline QPointer<formInputBox> s_instance;
};
