// PanelGelSequenceNamex: the letter page of the ACGT sequence mode: a title line
// and the four letters, one of which becomes the label of lane modGeneral::iMessageSendFlag1.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

class PanelGelSequenceNamex : public QWidget {
    Q_OBJECT
public:
    explicit PanelGelSequenceNamex(QWidget* parent = nullptr);

    QLabel* LabelGelSequenceNameTitle() const { return m_title; }
    QPushButton* ButtonGelSequenceNameA() const { return m_letters[0]; }
    QPushButton* ButtonGelSequenceNameC() const { return m_letters[1]; }
    QPushButton* ButtonGelSequenceNameG() const { return m_letters[2]; }
    QPushButton* ButtonGelSequenceNameT() const { return m_letters[3]; }
    // The button of one letter (any case), or null.
    QPushButton* letterButton(const QString& letter) const;
    // True while at least one letter can still be chosen.
    bool anyLetterOpen() const;

    void ButtonGelSequenceNameA_Action() { Choose(QStringLiteral("A")); }
    void ButtonGelSequenceNameC_Action() { Choose(QStringLiteral("C")); }
    void ButtonGelSequenceNameG_Action() { Choose(QStringLiteral("G")); }
    void ButtonGelSequenceNameT_Action() { Choose(QStringLiteral("T")); }

    // The window's preparation: the clone-drawing title and the letters other boxes bear.
    void Fill();

private:
    void Choose(const QString& letter);
    QLabel* m_title;
    QPushButton* m_letters[4];
};
