// The help window's content and rules as plain data: which page a code opens,
// the mode and option pages (titles, pictures, paragraphs), and which topics the
// digitizing help shows for a setup. No widgets here.
#pragma once

#include <QPixmap>
#include <QString>
#include <vector>

namespace xyhelp {

enum class PageKind { Mode, Options, XYGeneral, Graph, None };

// The page a code opens. Codes match whole and case-sensitive.
PageKind PageFor(const QString& code);

// 1 to 10 for "HelpModeB1" .. "HelpModeB10", else 0.
int ModeFor(const QString& code);

using PictureGetter = QPixmap (*)();

struct ModePage {
    const char* title;
    PictureGetter picture;
    std::vector<const char*> features;  // each begins with two blanks
};
// Mode 1 to 10.
const ModePage& Mode(int mode);
// "Features:" then CR and a feature line per feature, no CR at the end.
QString ModeFeaturesText(int mode);
QString ModeDescription(int mode);

struct Paragraph {
    const char* text;    // the head (where it has one) and the prose
    int crAfter;         // carriage returns after it; 0 for the last
    bool endsInProduct;  // followed by the product name and " File Menu."
};

struct OptionPage {
    const char* code;
    const char* title;
    PictureGetter picture;
    bool showsTimeDate;
    std::vector<Paragraph> paragraphs;
};
// The twenty option pages in the order their codes are tested.
const std::vector<OptionPage>& OptionPages();
// The page of a code, or null.
const OptionPage* OptionPageFor(const QString& code);
// The paragraphs joined by their carriage-return runs.
QString OptionText(const OptionPage& page, const QString& productName);

// The four tick-mark topics, the only general topics with a Time/Date button.
bool IsTickMarkTopic(const QString& entry);

// One visibility write of the digitizing topic entries.
struct MenuWrite {
    const char* entry;
    bool visible;
};
// The 51 entries written to their built (visible) state at every opening.
const std::vector<const char*>& ResettableEntries();
// The writes for a digitizing setup, in the order they are made. Values out of
// range write only the cells that hold in every mode.
std::vector<MenuWrite> GeneralMenuWrites(int mode, int gridFilter, int multiLine, int pointMethod);

} // namespace xyhelp
