// formXYHelp: the digitizer and graph help window.
#pragma once

#include <QDialog>
#include <QPointer>

#include "common/CheckedConversions.h"

class QLabel;
class QPushButton;

class formXYHelp : public QDialog, public CheckedConversions {
    Q_OBJECT
public:
    // The single instance, created on first use.
    static formXYHelp* instance();
    // True while the instance exists (does not create it).
    static bool exists() { return !s_instance.isNull(); }

    int iLocalExit = 0;

    // Opens on the page named by modMenuVariables::cHelpPage.
    void Event_Open();
    // The options help page for the code in cHelpPage.
    void ShowXYHelpOptions();
    // Page title of an options help code; empty when the code is not one.
    static QString OptionsPageTitle(const QString& code);
    // The page title shown (options pages).
    QLabel* LabelHelpTitle = nullptr;
    QPushButton* ButtonHelpOK = nullptr;

private:
    explicit formXYHelp(QWidget* parent = nullptr);
    static inline QPointer<formXYHelp> s_instance;
};
