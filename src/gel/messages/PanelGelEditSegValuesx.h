// PanelGelEditSegValuesx: the page that edits one box's name, place and size
// (box modGeneral::iMessageSendFlag1); in clone drawing a change of place or size
// applies to every box.
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

class PanelGelEditSegValuesx : public QWidget {
    Q_OBJECT
public:
    explicit PanelGelEditSegValuesx(QWidget* parent = nullptr);

    QLabel* LabelGelEditSegValuesTitle() const { return m_title; }
    QLabel* LabelGelEditSegValuesName() const { return m_nameCaption; }
    QLabel* LabelGelEditSegValues1() const { return m_captions[0]; }
    QLabel* LabelGelEditSegValues2() const { return m_captions[1]; }
    QLineEdit* TextBoxEditSegValuesName() const { return m_name; }
    QLineEdit* TextBoxEditSegValues1() const { return m_fields[0]; } // Left
    QLineEdit* TextBoxEditSegValues2() const { return m_fields[1]; } // Top
    QLineEdit* TextBoxEditSegValues3() const { return m_fields[2]; } // Width
    QLabel* LabelGelEditSegValues3() const { return m_captions[2]; }
    QLabel* LabelGelEditSegValues4() const { return m_captions[3]; }
    QLineEdit* TextBoxEditSegValues4() const { return m_fields[3]; } // Height
    QPushButton* ButtonGelEditSegValuesOK() const { return m_ok; }
    QPushButton* ButtonGelEditSegValuesCancel() const { return m_cancel; }
    QLabel* LabelGelEditSegValues5() const { return m_cloneNote; } // the clone note

    // The field of a focus number: 0 name, 1 Left, 2 Top, 3 Width, 4 Height (null otherwise).
    QLineEdit* field(int number) const;

    void ButtonGelEditSegValuesOK_Action();
    void ButtonGelEditSegValuesCancel_Action();

private:
    // The drawing stage's check and store; false when a refusal keeps the page open.
    bool CheckAndStoreAll(const QString& w);
    // The name as typed, when it may and does change the box's name.
    void StoreName(int n) const;

    QLabel* m_title;
    QLabel* m_nameCaption;
    QLabel* m_captions[4];
    QLineEdit* m_name;
    QLineEdit* m_fields[4];
    QPushButton* m_ok;
    QPushButton* m_cancel;
    QLabel* m_cloneNote;
};
