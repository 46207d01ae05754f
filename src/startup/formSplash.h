// formSplash: the page window of start-up and information pages.
#pragma once

#include <QDialog>
#include <QPointer>

#include "common/CheckedConversions.h"

class QCheckBox;
class QLabel;
class QPushButton;

class formSplash : public QDialog, public CheckedConversions {
    Q_OBJECT
public:
    // The single instance, created hidden on first use.
    static formSplash* instance();
    // True while the instance exists (does not create it).
    static bool exists() { return !s_instance.isNull(); }

    int iLocalExit = 0;

    // The start-up page's choices: 1 analyze a gel, 2 digitize a graph, 3 stay.
    void ChooseStartup(int choice);
    QCheckBox* CheckBoxStartupSkip() const { return m_skip; }
    // The "Adjust" page's link area, in window coordinates.
    static QRect AdjustLinkArea() { return QRect(200, 128, 179, 17); }
    // The accuracy link of the "About" and "Customer" pages, in window coordinates.
    static QRect AccuracyLinkArea() { return QRect(53, 262, 86, 33); }
    void ShowAccuracyInfo();

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void done(int result) override;

private:
    explicit formSplash(QWidget* parent = nullptr);
    void BuildPage(const QString& page);

    QLabel* m_backdrop = nullptr;
    QLabel* m_text = nullptr;
    QCheckBox* m_skip = nullptr;
    QList<QPushButton*> m_choices;
    QString m_page;
    static inline QPointer<formSplash> s_instance;
};
