// Puts one general help topic on the help window's general page: the steps
// both topic routines share, on the page's controls as the window hands them
// over. Errors (a getter that throws, a missing control) pass to the caller,
// whose guard reports them.
#pragma once

#include <QString>
#include <functional>

class QLabel;
class QWidget;

namespace HelpTopics {

struct GeneralPage {
    QWidget* optionsPage = nullptr;   // stacked with the general page; may be null
    QWidget* generalPage = nullptr;
    QLabel* title = nullptr;
    QLabel* text = nullptr;
    QLabel* picture = nullptr;        // shows the topic picture as its pixmap
    QWidget* timeDate = nullptr;      // the time and date scales button
    // Shows a text whose line breaks are CRs (the page's own text setter).
    std::function<void(QLabel*, const QString&)> setText;
    // Starts the window's single-shot closing timer.
    std::function<void()> startCloseTimer;
};

// The digitizer topic named by modMenuVariables::cHelpPage, its variant by the
// colour type and digitizing mode settings. A code that names no topic starts
// the closing timer; the general page is made visible last either way.
void ShowXYTopic(const GeneralPage& page);
// The same for the graph editor's topics; touches neither the options page nor
// the time and date button.
void ShowGraphTopic(const GeneralPage& page);

} // namespace HelpTopics
