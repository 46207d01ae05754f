/*
 * Picks the folder a file chooser opens in and records the one a file was chosen from. Both ways
 * go through one reference to the kind's settings variable, so what Remember stores is what
 * StartFolder reads next. Whether the folder still exists is tested at each start, not when it is
 * stored.
 */
#include "common/ChooserFolders.h"

#include <QDir>
#include <QFileInfo>

#include "common/modSettingsGeneral.h"
#include "common/modSettingsGeneralOperating.h"

namespace ChooserFolders {

namespace {

QString& lastFolder(Kind kind)
{
    using namespace modSettingsGeneral;
    switch (kind) {
    case Kind::Images: return cFolderImages;
    case Kind::DataFiles: return cFolderDataFiles;
    case Kind::AxisSetups: return cFolderAxisSetups;
    case Kind::GelFiles: return cFolderGelFiles;
    }
    return cFolderImages;
}

bool isFolder(const QString& path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

} // namespace

QString StartFolder(Kind kind)
{
    if (const QString& last = lastFolder(kind); isFolder(last))
        return last;
    const QString& program = modSettingsGeneralOperating::ApplicationFolderItemMain;
    if (kind == Kind::Images && !program.isEmpty()) {
        const QString samples = QDir(program).filePath(QStringLiteral("Sample Images"));
        if (isFolder(samples))
            return samples;
    }
    return QDir::homePath();
}

void Remember(Kind kind, const QString& chosenFile)
{
    if (chosenFile.isEmpty())
        return;
    // Only the folder is kept, made absolute: /data/gels/a.png leaves /data/gels, and a relative
    // path is resolved against the current directory.
    const QString folder = QFileInfo(chosenFile).absolutePath();
    // One line of the settings file holds the folder: a name that would break the line is not kept.
    if (folder.contains(QLatin1Char('\n')) || folder.contains(QLatin1Char('\r')))
        return;
    lastFolder(kind) = folder;
}

} // namespace ChooserFolders
