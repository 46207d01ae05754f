// The folder each file chooser starts in: the one last used for its kind of file, kept
// in the settings file; before any was used the image choosers start among the samples.
#pragma once

#include <QString>

namespace ChooserFolders {

enum class Kind { Images, DataFiles, AxisSetups, GelFiles };

// The kind's last folder while it still exists; else, for images, the "Sample Images"
// folder beside the program; else the user's home folder.
QString StartFolder(Kind kind);

// Keeps the folder of a file the user chose (an empty path, a cancelled chooser, keeps
// the previous one).
void Remember(Kind kind, const QString& chosenFile);

} // namespace ChooserFolders
