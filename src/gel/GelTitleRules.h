// The gel window's words as plain rules: the mode words of each analysis mode,
// the mode and stage texts of the title, the title's length forms, the mode icon's
// picture and the help page of each interaction of the message strip.
#pragma once

#include <QPixmap>
#include <QString>
#include <optional>

namespace geltitle {

// The four words of an analysis mode: box word, its plural, and the singular and
// plural box words of prompts and titles. None for a mode outside 1 to 3.
struct ModeWords {
    QString one, many, box, boxes;
};
std::optional<ModeWords> ModeWordsFor(int scanMode);

// "Lane Analysis (Positive)" and the like; empty for a combination that names no mode.
QString ModeText(int scanMode, int negative, int sequenceMode);
// What the user does at a stage; empty for the modal steps and unknown stages.
QString StageText(int progress, const QString& box, const QString& boxes);
// The longest title form of at most kTitleLimit characters; the last form whatever its length.
inline constexpr int kTitleLimit = 100;
QString Title(const QString& modeText, const QString& imageName, const QString& stageText);

// The mode icon's picture getter; none for a combination that names no icon.
using PictureGetter = QPixmap (*)();
PictureGetter ModeIcon(int scanMode, int negative, int sequenceMode);

// The help page of an interaction mode of the message strip; empty when there is none.
QString MessageHelpKey(int helpFlag, int scanMode);

} // namespace geltitle
