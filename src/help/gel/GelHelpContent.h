// The gel help's content and rules as plain data: which routine a page code
// goes to, what each page and topic shows for the analysis mode and its words,
// which topic menus a stage shows and how the mode words the menus' captions.
// No widgets here; formGelHelp puts the results on its pages.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace gelhelp {

enum class PageKind { Mode, Options, MessageMain, General, None };

// The routine a page code goes to. Codes match whole and case-sensitive.
PageKind PageFor(const QString& code);

// What the pages read of the gel's state: the analysis mode (1 lanes,
// 2 segments, 3 dot blots), its four box words and the product's name.
struct Words {
    int scanMode = 0;
    QString t1, t2, t3, t4;
    QString product;
};
// The words as the program holds them now.
Words CurrentWords();
// The box words the gel window sets for a mode ("Lane", "Lanes", ...); empty for others.
Words WordsFor(int scanMode);

// What a page routine writes, in the order picture, title, text, note. A field
// left empty is not written, so the page keeps what it showed; an empty
// picture name clears the picture.
struct PageFill {
    std::optional<QString> windowTitle;
    std::optional<QString> picture;  // picture getter name; "" = no picture
    std::optional<QString> title;
    std::optional<QString> text;
    std::optional<QString> note;     // the mode page's note beside the picture
    bool titleBeforePicture = false;
};

// The page of a code of its group; nullopt when the code is not one of them.
std::optional<PageFill> ModePage(const QString& code);
std::optional<PageFill> OptionPage(const QString& code, const Words& w);
std::optional<PageFill> MessagePage(const QString& code, const Words& w);
std::optional<PageFill> TopicPage(const QString& code, const Words& w);

// The codes of each group in the order the routines compare them.
const QStringList& ModeCodes();
const QStringList& OptionCodes();
const QStringList& MessageCodes();
const QStringList& TopicCodes();

// The four topic menus a stage of the analysis shows.
struct MenuShow {
    bool boxes, density, options, results;
};
MenuShow MenusFor(int progressFlag);
const char* const kMenuNames[4] = {"mnuHelpGelSegmentHelp", "mnuHelpGelDensityProfileHelp",
                                   "mnuHelpGelOptionsHelp", "mnuHelpGelResultsHelp"};

// One caption the mode words decide.
struct Caption {
    const char* entry;
    QString caption;
};
// The 21 mode-worded captions, in menu order.
std::vector<Caption> ModeCaptions(const Words& w);

// Texts several pages and topics show, each kept once.
namespace shared {
QString DrawingText(int scanMode);          // empty outside 1 to 3
QString DistanceToolText();
QString DensityScreenText();
QString ResolvePeaksText();
// Lane boxes in a row, or boxes in columns and rows named by the box words.
QString DrawingMethodText(bool lanes, const Words& w);
QString SavePositionsText(const Words& w);
QString LoadPositionsText(const Words& w);
QString CopyScreenText();
QString HighlightingParagraph(const Words& w);
// Joins paragraphs by runs of carriage returns: runs[i] stands before paras[i + 1].
QString Join(const QStringList& paras, const std::vector<int>& runs = {});
} // namespace shared

} // namespace gelhelp
