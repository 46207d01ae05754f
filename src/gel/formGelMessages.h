// formGelMessages: the gel window's message dialog with its pages. Only the page
// "GelSequenceName" exists yet (a lane's sequence letter).
#pragma once

#include <QDialog>
#include <QPointer>

class QPushButton;

class formGelMessages : public QDialog {
    Q_OBJECT
public:
    // The single instance, laid out for the page named in modMenuVariables::cMessagePage.
    static formGelMessages* instance();
    // The letter buttons of the sequence page ("A", "C", "G", "T").
    QPushButton* LetterButton(const QString& letter) const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    explicit formGelMessages(QWidget* parent = nullptr);
    void Choose(const QString& letter);
    static inline QPointer<formGelMessages> s_instance;
};
