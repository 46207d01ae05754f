// The general help topics of the digitizer and the graph editor as plain data:
// for a topic code (the name of a help menu item) the picture, title and text
// its page shows. No widgets here; formXYHelp puts the result on its page.
#pragma once

#include <QPixmap>
#include <QString>
#include <QStringList>
#include <optional>

namespace HelpTopics {

// What one topic puts on the general page. An empty picture means the page
// shows none; the text's paragraphs are joined by carriage returns only.
struct Page {
    QString title;
    QString picture;   // picture getter name, e.g. "xyHelpDragging"
    QString text;
    bool timeDate = false;   // the page offers the time and date scales help
};

// One paragraph of a text and the carriage returns that stand before it.
struct Para {
    const char* text;
    int crBefore = 2;
};

// Joins paragraphs: the first one's run is ignored, nothing trails the last.
// "%A" in a paragraph stands for the polar angle sign (U+00D8).
QString joinParagraphs(std::initializer_list<Para> paras);
QString expandAngle(const char* literal);

// The digitizer topic of code. colorType picks the data line colour variant,
// scanMode the variants of the digitizing data and hints topics. nullopt when
// code names no digitizer topic. With a setting out of range a variant topic
// still gives its title (the colour topic also its picture), and nothing that
// only a variant gives: no stale text of an earlier topic stays on the page.
std::optional<Page> xyPage(const QString& code, int colorType, int scanMode);
// The graph editor topic of code; nullopt when code names none.
std::optional<Page> graphPage(const QString& code);

// The picture of a topic through its getter; a null pixmap for an empty or
// unknown name. An error of the getter passes on to the caller.
QPixmap pictureOf(const QString& name);

// The codes in the order the pages test them.
const QStringList& xyCodes();
const QStringList& graphCodes();

} // namespace HelpTopics
